// The back end's purchases, called by a signed-in account with any arguments: the input is a JSON
// array of calls, each {"op": "start" | "pay" | "confirm" | "buy", ...}; "@O" names the order the
// last start made, "@o" the other account's order. A refused call changes nothing; no call
// touches the other account or a gold or jewel balance; a charged currency (the free one and one
// priced near the 32-bit range) changes only by exactly the catalog prices of what was paid for,
// summed without wrapping, and never below 0; a paid order's price is the sum of its lines; no
// order holds more lines or makes more items than their limits.
#include "backend/InputLimits.h"
#include "fuzz/BackendHarness.h"
#include "fuzz/FuzzSupport.h"

#include <nlohmann/json.hpp>

#include <map>

namespace {

using nlohmann::json;

std::string Str(const json& call, const char* key) {
    const auto it = call.find(key);
    return it != call.end() && it->is_string() ? it->get<std::string>() : std::string();
}

template <typename T>
T Number(const json& call, const char* key) {
    const auto it = call.find(key);
    if (it == call.end() || !it->is_number_integer()) return T{};
    return static_cast<T>(it->get<std::int64_t>());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpProcess();
    fuzz::BackendHarness::SetUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Logs::Clear();
    const auto calls = json::parse(fuzz::Text(data, size), nullptr, false);
    if (!calls.is_array()) return 0;
    fuzz::BackendHarness harness;
    auto& backend = harness.Backend();
    const auto& a = harness.A();
    const auto& b = harness.B();

    // The other account has an order of its own to aim at.
    const auto otherOrder = backend.StartPurchase(b.ticket, {"1", {{"sword2", 1}}});
    FUZZ_CHECK(otherOrder.Ok(), "the other account's order");
    std::string lastOrder;

    int count = 0;
    for (const auto& call : calls) {
        if (!call.is_object() || ++count > 16) break;
        auto expand = [&](std::string text) {
            if (text == "@O") return lastOrder;
            if (text == "@o") return otherOrder.Value().orderId;
            return harness.Expand(std::move(text));
        };
        const std::string op = Str(call, "op");
        const std::string before = harness.DumpAll();
        const std::string other = harness.DumpAccount(b.accountId);
        const std::string charged[] = {"FR", fuzz::BackendHarness::kCharged};
        std::map<std::string, std::int64_t> balances;
        for (const auto& code : charged) balances[code] = harness.Balance(a.accountId, code).value_or(1000);
        std::string paidIn;                 // the currency the call may charge
        std::optional<std::int64_t> price;  // and what it may go down by
        bool ok = false;
        std::string refusal;
        if (op == "start") {
            backend::StartPurchaseRequest request{Str(call, "catalog"), {}};
            if (call.contains("items") && call["items"].is_array()) {
                for (const auto& line : call["items"]) {
                    if (line.is_object()) request.items.push_back({Str(line, "itemId"), Number<std::int32_t>(line, "quantity")});
                }
            }
            const auto result = backend.StartPurchase(a.ticket, request);
            ok = result.Ok();
            if (ok) lastOrder = result.Value().orderId;
            else refusal = result.Error().errorMessage;
        } else if (op == "pay") {
            const std::string order = expand(Str(call, "order"));
            const std::string currency = Str(call, "currency");
            // An order pays the sum of its lines' prices in the currency, once; SQLite sums in 64 bits.
            paidIn = currency;
            price = harness.QueryInt("SELECT CASE WHEN o.state = 0 THEN SUM(json_extract(l.prices, '$.' || ?2) * l.quantity) "
                                     "ELSE 0 END FROM orders o JOIN order_lines l ON l.order_id = o.order_id "
                                     "WHERE o.order_id = ?1",
                                     {order, currency});
            const auto result = backend.PayForPurchase(a.ticket, {order, currency, Str(call, "provider")});
            ok = result.Ok();
            if (!ok) refusal = result.Error().errorMessage;
        } else if (op == "confirm") {
            const auto result = backend.ConfirmPurchase(a.ticket, expand(Str(call, "order")));
            ok = result.Ok();
            if (!ok) refusal = result.Error().errorMessage;
        } else if (op == "buy") {
            backend::PurchaseItemRequest request{Str(call, "catalog"), Str(call, "itemId"), Str(call, "currency"),
                                                 Number<std::uint32_t>(call, "price")};
            paidIn = request.virtualCurrency;
            price = harness.QueryInt("SELECT json_extract(prices, '$.' || ?3) FROM catalog_items "
                                     "WHERE catalog_version = ?1 AND item_id = ?2",
                                     {request.catalogVersion, request.itemId, request.virtualCurrency});
            const auto result = backend.PurchaseItem(a.ticket, request);
            ok = result.Ok();
            if (!ok) refusal = result.Error().errorMessage;
        } else {
            continue;
        }

        if (!ok) FUZZ_CHECK(harness.DumpAll() == before, "the refused {} ({}) changed the database", op, refusal);
        FUZZ_CHECK(harness.DumpAccount(b.accountId) == other, "the {} changed the other account", op);
        for (const auto* player : {&a, &b}) {
            for (const char* code : {"GD", "JW"}) {
                FUZZ_CHECK(!harness.Balance(player->accountId, code).has_value(), "the {} gave a {} balance", op, code);
            }
        }
        for (const auto& code : charged) {
            const std::int64_t before = balances[code];
            const auto after = harness.Balance(a.accountId, code).value_or(1000);
            FUZZ_CHECK(after == before || (code == paidIn && price && after == before - *price),
                       "the {} took {} {} (the price is {})", op, before - after, code, price ? *price : -1);
            FUZZ_CHECK(after >= 0, "the {} left {} {}", op, after, code);
        }
        FUZZ_CHECK(harness.QueryInt("SELECT COUNT(*) FROM orders o WHERE o.state > 0 AND o.price IS NOT "
                                    "(SELECT SUM(json_extract(l.prices, '$.' || o.currency) * l.quantity) "
                                    "FROM order_lines l WHERE l.order_id = o.order_id)",
                                    {}) == 0,
                   "after the {} a paid order's price is not the sum of its lines", op);
        FUZZ_CHECK(harness.QueryInt("SELECT COALESCE(MAX(n), 0) FROM (SELECT COUNT(*) AS n FROM order_lines GROUP BY order_id)",
                                    {}) <= static_cast<std::int64_t>(backend::limits::kOrderLines.max),
                   "after the {} an order holds more lines than its limit", op);
        FUZZ_CHECK(harness.QueryInt("SELECT COALESCE(MAX(n), 0) FROM (SELECT SUM(quantity) AS n FROM order_lines "
                                    "GROUP BY order_id)",
                                    {}) <= static_cast<std::int64_t>(backend::limits::kOrderItems.max),
                   "after the {} an order makes more items than its limit", op);
    }
    return 0;
}
