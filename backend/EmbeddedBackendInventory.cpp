// EmbeddedBackend: per-player data, inventory, catalogs and purchases.
#include "backend/EmbeddedBackend.h"

#include "backend/EmbeddedBackendInternal.h"
#include "backend/InputLimits.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <set>

namespace backend {
namespace {

// Balances are 32-bit and never negative.
constexpr std::uint64_t kMaxBalance = INT32_MAX;
// Items and orders are numbered by separate counters, so the same number comes up in both; each
// kind passes its own salt to MakeId.
constexpr std::uint64_t kInstanceIdSalt = 0x4954454Dull;
constexpr std::uint64_t kOrderIdSalt = 0x4F524445ull;
// StartPurchase puts this name into each payment option, and PayForPurchase expects it back
// unchanged.
constexpr const char* kProviderName = "TitleVirtualCurrency";

// The numbers are stored in orders.state, so changing them would alter the meaning of existing
// rows. An order only moves forward: StartPurchase writes 0, PayForPurchase 1 and ConfirmPurchase
// 2.
enum OrderState { ORDER_STARTED = 0, ORDER_PAID = 1, ORDER_CONFIRMED = 2 };

// Parsing runs with exceptions off, so text that is not a JSON object gives an empty map, which
// callers treat as not sold in any currency. A price that is not a number still throws, and inside
// an operation Guarded turns that into an internal error.
std::map<std::string, std::uint32_t> ParsePrices(const std::string& text) {
    std::map<std::string, std::uint32_t> prices;
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_object()) {
        for (const auto& [code, price] : j.items()) prices[code] = price.get<std::uint32_t>();
    }
    return prices;
}

// Returns nullopt when there is no JSON object to read, which marks the item as having no such
// contents. An object with neither key gives a BundleContents that is present but empty.
std::optional<BundleContents> ParseContents(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    BundleContents contents;
    if (j.contains("items")) contents.items = j["items"].get<std::vector<std::string>>();
    if (j.contains("currencies")) {
        for (const auto& [code, amount] : j["currencies"].items()) contents.virtualCurrencies[code] = amount.get<std::uint32_t>();
    }
    return contents;
}

}  // namespace

Result<UserDataResult> EmbeddedBackend::GetUserData(const std::string& ticket, const std::vector<std::string>& keys) {
    return Guarded<UserDataResult>([&]() -> Result<UserDataResult> {
        const auto auth = Authenticate(ticket);
        if (!auth.Ok()) return auth.Error();
        if (auto past = limits::kUserDataKeysPerCall.Check(keys.size())) return *past;
        UserDataResult result;
        result.data = ReadUserData(auth.Value().id, keys);
        // This is the counter that UpdateUserData raises; a client can compare it with the one it
        // last saw to learn whether the data has moved on.
        auto s = db.Query("SELECT data_version FROM accounts WHERE id = ?", auth.Value().id);
        if (s.Step()) result.dataVersion = static_cast<std::uint32_t>(s.Int(0));
        return result;
    });
}

// Every argument is checked before the transaction opens, so a refused request has written
// nothing. The answer carries the new version only; its data map stays empty.
Result<UserDataResult> EmbeddedBackend::UpdateUserData(const std::string& ticket, const UpdateUserDataRequest& request) {
    return Guarded<UserDataResult>([&]() -> Result<UserDataResult> {
        const auto auth = Authenticate(ticket);
        if (!auth.Ok()) return auth.Error();
        // Written and removed keys share one allowance, so splitting a call between the two does
        // not raise the limit.
        if (auto past = limits::kUserDataKeysPerCall.Check(request.data.size() + request.keysToRemove.size())) return *past;
        for (const auto& [key, value] : request.data) {
            if (key.empty()) return InvalidParams("a data key is empty");
            if (auto past = limits::kUserDataKeyBytes.Check(key.size())) return *past;
            if (auto past = limits::kUserDataValueBytes.Check(value.size())) return *past;
        }
        for (const auto& key : request.keysToRemove) {
            if (auto past = limits::kUserDataKeyBytes.Check(key.size())) return *past;
        }
        for (const auto& key : request.keysToRemove) {
            // Removals run after the writes, so without this check a key in both lists would be
            // written and then silently deleted.
            if (request.data.count(key)) return InvalidParams(fmt::format("the key {} is both written and removed", key));
        }
        const std::int64_t id = auth.Value().id;
        const UtcMillis now = clock.Now();
        Database::Transaction tx(db);
        for (const auto& [key, value] : request.data) {
            // The upsert keeps one row per account and key; "excluded" is the row that the insert
            // tried to add. All keys of the call get the same time, since now was read once.
            db.Run("INSERT INTO user_data(account_id, key, value, updated_ms) VALUES(?, ?, ?, ?) "
                   "ON CONFLICT(account_id, key) DO UPDATE SET value = excluded.value, updated_ms = excluded.updated_ms",
                   id, key, value, now);
        }
        // A key that is not stored, or is listed twice, deletes nothing and is no error.
        for (const auto& key : request.keysToRemove) db.Run("DELETE FROM user_data WHERE account_id = ? AND key = ?", id, key);
        UserDataResult result;
        {
            // The version rises by one per call, however many keys it touches: from 4, a call that
            // writes three keys gives 5. RETURNING hands back the raised value without a second
            // query.
            auto s = db.Query("UPDATE accounts SET data_version = data_version + 1 WHERE id = ? RETURNING data_version", id);
            if (s.Step()) result.dataVersion = static_cast<std::uint32_t>(s.Int(0));
        }
        tx.Commit();
        return result;
    });
}

Result<InventoryResult> EmbeddedBackend::GetUserInventory(const std::string& ticket) {
    return Guarded<InventoryResult>([&]() -> Result<InventoryResult> {
        const auto auth = Authenticate(ticket);
        if (!auth.Ok()) return auth.Error();
        return InventoryResult{ReadInventory(auth.Value().id), ReadCurrencies(auth.Value().id)};
    });
}

// An unknown catalog version gives an empty list, not an error, and GetCatalogItems passes that on
// as success.
std::vector<CatalogItem> EmbeddedBackend::ReadCatalog(const std::string& catalogVersion) {
    std::vector<CatalogItem> items;
    // The loop below reads the columns by index, so a change to this list must be made there as
    // well.
    auto s = db.Query(
        "SELECT item_id, item_class, display_name, custom_data, prices, bundle, container FROM catalog_items "
        "WHERE catalog_version = ? ORDER BY position",
        catalogVersion);
    while (s.Step()) {
        CatalogItem item;
        item.itemId = s.Text(0);
        item.itemClass = s.Text(1);
        item.catalogVersion = catalogVersion;
        item.displayName = s.Text(2);
        item.customData = s.Text(3);
        item.virtualCurrencyPrices = ParsePrices(s.Text(4));
        item.bundle = ParseContents(s.Text(5));
        item.container = ParseContents(s.Text(6));
        items.push_back(std::move(item));
    }
    return items;
}

Result<std::vector<CatalogItem>> EmbeddedBackend::GetCatalogItems(const std::string& ticket,
                                                                    const std::string& catalogVersion) {
    return Guarded<std::vector<CatalogItem>>([&]() -> Result<std::vector<CatalogItem>> {
        const auto auth = Authenticate(ticket);
        if (!auth.Ok()) return auth.Error();
        return ReadCatalog(catalogVersion);
    });
}

// Writes the item without looking at the catalog, so the caller has to supply the right class. It
// stores no custom data either; Login and AdminGrantItem add those rows themselves, using the
// instance id returned here.
ItemInstance EmbeddedBackend::GrantItem(std::int64_t accountId, const std::string& catalogVersion,
                                        const std::string& itemId, const std::string& itemClass) {
    const std::int64_t n = NextCounter("item");
    ItemInstance item;
    item.itemId = itemId;
    item.itemInstanceId = MakeId(n, kInstanceIdSalt);
    item.itemClass = itemClass;
    item.catalogVersion = catalogVersion;
    item.purchaseDate = clock.Now();
    // The counter value serves as the source of the id and as seq. Items of one confirm can share
    // a purchase time, and seq still tells the order in which they were made.
    db.Run("INSERT INTO items(instance_id, account_id, item_id, item_class, catalog_version, purchase_ms, seq) "
           "VALUES(?, ?, ?, ?, ?, ?, ?)",
           item.itemInstanceId, accountId, itemId, itemClass, catalogVersion, item.purchaseDate, n);
    return item;
}

// Returns nullopt when the price is accepted and a refusal otherwise. It opens no transaction, so
// the caller must hold one that also covers whatever is being paid for.
std::optional<ErrorReport> EmbeddedBackend::Charge(std::int64_t accountId, const std::string& currency,
                                                   std::uint32_t price) {
    bool recordedOnly = false;
    std::int64_t initial = 0;
    {
        auto s = db.Query("SELECT initial, recorded_only FROM currency_defs WHERE code = ?", currency);
        if (!s.Step()) return InvalidParams(fmt::format("unknown currency {}", currency));
        initial = s.Int(0);
        recordedOnly = s.Int(1) != 0;
    }
    // Leaves before any balance is read, so a recorded-only currency or a price of 0 can never
    // fail for lack of funds and creates no currencies row.
    if (recordedOnly || price == 0) return std::nullopt;
    // An account has no row for a currency until its first charge, and until then its balance is
    // the currency's initial amount. With an initial 100 and a price of 30, the first charge
    // stores 70; a following charge of 80 is then refused.
    std::int64_t balance = initial;
    {
        auto s = db.Query("SELECT balance FROM currencies WHERE account_id = ? AND code = ?", accountId, currency);
        if (s.Step()) balance = s.Int(0);
    }
    // The price widens to 64 bits for the comparison. Passing it guarantees that the difference
    // stored below is not negative.
    if (balance < price) return ErrorReport::Make(ErrorCode::InsufficientFunds, fmt::format("not enough {}", currency));
    db.Run("INSERT INTO currencies(account_id, code, balance) VALUES(?, ?, ?) "
           "ON CONFLICT(account_id, code) DO UPDATE SET balance = excluded.balance",
           accountId, currency, balance - price);
    return std::nullopt;
}

// First step of a three-step purchase: checks the cart, works out which currencies can pay for all
// of it, and stores the order with its lines. Nothing is charged or granted until PayForPurchase
// and ConfirmPurchase.
Result<StartPurchaseResult> EmbeddedBackend::StartPurchase(const std::string& ticket, const StartPurchaseRequest& request) {
    return Guarded<StartPurchaseResult>([&]() -> Result<StartPurchaseResult> {
        const auto auth = Authenticate(ticket);
        if (!auth.Ok()) return auth.Error();
        if (request.items.empty()) return InvalidParams("a purchase names at least one item");
        if (auto past = limits::kOrderLines.Check(request.items.size())) return *past;
        std::size_t made = 0;
        for (const auto& line : request.items) {
            // Has to come before the casts to size_t below, which would turn a negative quantity
            // into a huge one.
            if (line.quantity < 1) return InvalidParams("a quantity is at least 1");
            if (auto past = limits::kLineQuantity.Check(static_cast<std::size_t>(line.quantity))) return *past;
            // Both the number of lines and each quantity are already bounded here, which keeps
            // this sum small.
            made += static_cast<std::size_t>(line.quantity);
        }
        // A confirm makes every item of the order at once.
        if (auto past = limits::kOrderItems.Check(made)) return *past;
        StartPurchaseResult result;
        // Currencies that price every item, summed wide: 32-bit sums wrapped to a few coins.
        std::optional<std::map<std::string, std::uint64_t>> totals;
        // Each pass keeps only the currencies that also price the present line. Two of an item at
        // A 10 and B 50 give A 20 and B 100; three of an item at A 5 then give A 35, and B drops
        // out.
        for (const auto& line : request.items) {
            auto s = db.Query("SELECT item_class, prices FROM catalog_items WHERE catalog_version = ? AND item_id = ?",
                              request.catalogVersion, line.itemId);
            // One unknown item refuses the whole cart; no order has been written yet.
            if (!s.Step())
                return ErrorReport::Make(ErrorCode::ItemNotFound,
                                         fmt::format("{} is not in catalog {}", line.itemId, request.catalogVersion));
            CartItem cart{line.itemId, s.Text(0), line.quantity, ParsePrices(s.Text(1))};
            std::map<std::string, std::uint64_t> next;
            for (const auto& [code, price] : cart.virtualCurrencyPrices) {
                // Widened before multiplying: 3,000,000,000 times 2 is 6,000,000,000, which 32
                // bits cannot hold.
                const std::uint64_t cost = std::uint64_t{price} * static_cast<std::uint64_t>(line.quantity);
                // An unset totals marks the first line, where every currency is a candidate. An
                // empty map is different: it means that earlier lines have no currency in common,
                // and it must stay empty.
                if (!totals) next[code] = cost;
                else if (totals->count(code)) next[code] = (*totals)[code] + cost;
            }
            totals = std::move(next);
            result.contents.push_back(std::move(cart));
        }
        // The cart has at least one line, so totals is set by now and can be dereferenced.
        if (totals->empty()) return InvalidParams("no currency prices every item of the purchase");
        // A total no balance can reach is not offered.
        for (const auto& [code, total] : *totals) {
            // The bound also makes the narrowing to 32 bits below exact.
            if (total <= kMaxBalance)
                result.paymentOptions.push_back(PaymentOption{code, kProviderName, static_cast<std::uint32_t>(total)});
        }
        if (result.paymentOptions.empty()) return InvalidParams("the purchase's total is past every currency's range");

        // Opened only after every check has passed, so a refused cart uses up no order number.
        Database::Transaction tx(db);
        result.orderId = MakeId(NextCounter("order"), kOrderIdSalt);
        db.Run("INSERT INTO orders(order_id, account_id, catalog_version, state, created_ms) VALUES(?, ?, ?, ?, ?)",
               result.orderId, auth.Value().id, request.catalogVersion, static_cast<int>(ORDER_STARTED), clock.Now());
        int lineNumber = 0;
        for (const auto& cart : result.contents) {
            nlohmann::json prices = nlohmann::json::object();
            for (const auto& [code, price] : cart.virtualCurrencyPrices) prices[code] = price;
            // Stores the class and prices as they are now. Paying and confirming read these rows
            // and not the catalog, so loading another catalog in between does not change what an
            // open order costs or grants.
            db.Run("INSERT INTO order_lines(order_id, line, item_id, item_class, prices, quantity) VALUES(?, ?, ?, ?, ?, ?)",
                   result.orderId, lineNumber++, cart.itemId, cart.itemClass, prices.dump(), cart.quantity);
        }
        tx.Commit();
        return result;
    });
}

// Second step: adds up the order's stored lines in the chosen currency, charges the sum and marks
// the order paid, all in one transaction.
Result<PayForPurchaseResult> EmbeddedBackend::PayForPurchase(const std::string& ticket,
                                                             const PayForPurchaseRequest& request) {
    return Guarded<PayForPurchaseResult>([&]() -> Result<PayForPurchaseResult> {
        const auto auth = Authenticate(ticket);
        if (!auth.Ok()) return auth.Error();
        const std::int64_t id = auth.Value().id;
        Database::Transaction tx(db);
        int state = 0;
        std::string paidCurrency;
        std::uint32_t paidPrice = 0;
        {
            // Another account's order answers as an unknown one.
            auto s = db.Query("SELECT state, currency, price FROM orders WHERE order_id = ? AND account_id = ?",
                              request.orderId, id);
            if (!s.Step()) return ErrorReport::Make(ErrorCode::OrderNotFound, "no such order");
            state = static_cast<int>(s.Int(0));
            // Currency and price carry meaning only once the order is paid; StartPurchase does not
            // set them, and the code uses them only past ORDER_STARTED.
            paidCurrency = s.Text(1);
            paidPrice = static_cast<std::uint32_t>(s.Int(2));
        }
        // This covers confirmed orders as well as paid ones, so a late repeat gets the same answer
        // with the price that was charged.
        if (state != ORDER_STARTED) {
            // Paying again charges nothing more; a resume may ask twice.
            if (paidCurrency != request.currency)
                return ErrorReport::Make(ErrorCode::InvalidPaymentState, "the order was paid in another currency");
            return PayForPurchaseResult{request.orderId, paidCurrency, paidPrice};
        }
        if (request.providerName != kProviderName)
            return ErrorReport::Make(ErrorCode::InvalidPaymentState, "unknown payment provider");
        std::uint64_t total = 0;
        {
            auto s = db.Query("SELECT quantity, prices FROM order_lines WHERE order_id = ? ORDER BY line", request.orderId);
            while (s.Step()) {
                const auto prices = ParsePrices(s.Text(1));
                const auto it = prices.find(request.currency);
                // The currency must price every line, the same condition by which StartPurchase
                // chose its payment options; one line without it refuses the order.
                if (it == prices.end())
                    return ErrorReport::Make(ErrorCode::InvalidPaymentState,
                                             fmt::format("the order cannot be paid in {}", request.currency));
                const std::int64_t quantity = s.Int(0);
                // StartPurchase stored only quantities within this range, so anything else means
                // bad stored data, not a bad request. The exception becomes an internal error, and
                // the cast below stays valid.
                if (quantity < 1 || quantity > static_cast<std::int64_t>(limits::kLineQuantity.max))
                    throw DatabaseError("an order line's quantity is out of range");
                total += std::uint64_t{it->second} * static_cast<std::uint64_t>(quantity);
                // Checking inside the loop means that the sum never exceeds the limit by more than
                // one line, so the 64-bit total cannot wrap.
                if (total > kMaxBalance)
                    return ErrorReport::Make(ErrorCode::InvalidPaymentState,
                                             fmt::format("the order's total is past the range of {}", request.currency));
            }
        }
        const auto price = static_cast<std::uint32_t>(total);
        // A refusal returns before Commit and leaves the order started, so the player can pay
        // again later, in another currency if need be.
        if (auto refused = Charge(id, request.currency, price)) return *refused;
        // Stored in the same transaction as the charge: if either fails, neither the balance nor
        // the order changes. The currency and price kept here answer a repeated call.
        db.Run("UPDATE orders SET state = ?, currency = ?, price = ? WHERE order_id = ?", static_cast<int>(ORDER_PAID),
               request.currency, price, request.orderId);
        tx.Commit();
        return PayForPurchaseResult{request.orderId, request.currency, price};
    });
}

// Last step: turns a paid order into item instances and closes it. The state decides what a call
// may do, so an order grants its items once.
Result<ConfirmPurchaseResult> EmbeddedBackend::ConfirmPurchase(const std::string& ticket, const std::string& orderId) {
    return Guarded<ConfirmPurchaseResult>([&]() -> Result<ConfirmPurchaseResult> {
        const auto auth = Authenticate(ticket);
        if (!auth.Ok()) return auth.Error();
        const std::int64_t id = auth.Value().id;
        Database::Transaction tx(db);
        int state = 0;
        std::string catalog;
        {
            auto s = db.Query("SELECT state, catalog_version FROM orders WHERE order_id = ? AND account_id = ?", orderId, id);
            if (!s.Step()) return ErrorReport::Make(ErrorCode::OrderNotFound, "no such order");
            state = static_cast<int>(s.Int(0));
            catalog = s.Text(1);
        }
        ConfirmPurchaseResult result;
        result.orderId = orderId;
        result.purchaseDate = clock.Now();
        // A repeated confirm succeeds with an empty item list, since nothing is made this time.
        if (state == ORDER_CONFIRMED) return result;  // the items exist already
        if (state != ORDER_PAID) return ErrorReport::Make(ErrorCode::InvalidPaymentState, "the order is not paid");
        // The lines are collected first, so the statement reading them is finished before
        // GrantItem starts to write.
        std::vector<std::tuple<std::string, std::string, std::int32_t>> lines;
        {
            auto s = db.Query("SELECT item_id, item_class, quantity FROM order_lines WHERE order_id = ? ORDER BY line",
                              orderId);
            std::int64_t made = 0;
            while (s.Step()) {
                const std::int64_t quantity = s.Int(2);
                made += quantity;
                // Tests the running sum, so the limit holds for the whole order and is enforced
                // before the first item is made.
                if (quantity < 1 || made > static_cast<std::int64_t>(limits::kOrderItems.max))
                    throw DatabaseError("an order's quantities are out of range");
                lines.emplace_back(s.Text(0), s.Text(1), static_cast<std::int32_t>(quantity));
            }
        }
        for (const auto& [itemId, itemClass, quantity] : lines) {
            // Each unit becomes an instance with its own id: a line with quantity 3 adds three
            // entries to the answer.
            for (std::int32_t i = 0; i < quantity; ++i) result.items.push_back(GrantItem(id, catalog, itemId, itemClass));
        }
        // Committed together with the items. If anything fails before that, the order is still
        // paid and has no items, so confirming again grants the full set.
        db.Run("UPDATE orders SET state = ? WHERE order_id = ?", static_cast<int>(ORDER_CONFIRMED), orderId);
        tx.Commit();
        return result;
    });
}

// Buys one unit in a single call, without an orders row. For an item listed at 100, a sent price
// of 80 is refused with WrongPrice in an ordinary currency, but recorded as 80 in a recorded-only
// one.
Result<PurchaseItemResult> EmbeddedBackend::PurchaseItem(const std::string& ticket, const PurchaseItemRequest& request) {
    return Guarded<PurchaseItemResult>([&]() -> Result<PurchaseItemResult> {
        const auto auth = Authenticate(ticket);
        if (!auth.Ok()) return auth.Error();
        const std::int64_t id = auth.Value().id;
        std::string itemClass;
        std::map<std::string, std::uint32_t> prices;
        {
            auto s = db.Query("SELECT item_class, prices FROM catalog_items WHERE catalog_version = ? AND item_id = ?",
                              request.catalogVersion, request.itemId);
            if (!s.Step())
                return ErrorReport::Make(ErrorCode::ItemNotFound,
                                         fmt::format("{} is not in catalog {}", request.itemId, request.catalogVersion));
            itemClass = s.Text(0);
            prices = ParsePrices(s.Text(1));
        }
        bool recordedOnly = false;
        {
            // The flag is needed before Charge reads it again for itself, because it decides
            // whether the sent price must equal the listed one.
            auto s = db.Query("SELECT recorded_only FROM currency_defs WHERE code = ?", request.virtualCurrency);
            if (!s.Step()) return InvalidParams(fmt::format("unknown currency {}", request.virtualCurrency));
            recordedOnly = s.Int(0) != 0;
        }
        // Only an item its catalog sells in the currency is bought. A currency the profile keeps
        // (gold) is priced by the client, discounts included, so its price is recorded as sent; any
        // other must match the catalog.
        const auto price = prices.find(request.virtualCurrency);
        if (price == prices.end())
            return ErrorReport::Make(ErrorCode::WrongPrice, fmt::format("{} of catalog {} is not sold in {}", request.itemId,
                                                                        request.catalogVersion, request.virtualCurrency));
        if (!recordedOnly && price->second != request.price)
            return ErrorReport::Make(ErrorCode::WrongPrice, "the price does not match the catalog");
        Database::Transaction tx(db);
        // The charge, the purchases row and the item share one transaction, so a player is never
        // charged without getting the item, or the reverse.
        if (auto refused = Charge(id, request.virtualCurrency, request.price)) return *refused;
        db.Run("INSERT INTO purchases(account_id, catalog_version, item_id, currency, price, purchase_ms) "
               "VALUES(?, ?, ?, ?, ?, ?)",
               id, request.catalogVersion, request.itemId, request.virtualCurrency, request.price, clock.Now());
        PurchaseItemResult result;
        result.items.push_back(GrantItem(id, request.catalogVersion, request.itemId, itemClass));
        tx.Commit();
        return result;
    });
}

// Runs outside Guarded, so a storage failure reaches the caller as an exception. An unknown player
// gives an empty list, just like one without purchases.
std::vector<EmbeddedBackend::PurchaseRecord> EmbeddedBackend::AdminPurchaseRecords(const std::string& playerId) {
    std::vector<PurchaseRecord> records;
    const auto account = AccountByPlayerId(playerId);
    if (!account) return records;
    auto s = db.Query("SELECT catalog_version, item_id, currency, price FROM purchases WHERE account_id = ? ORDER BY id",
                      account->id);
    while (s.Step()) records.push_back({s.Text(0), s.Text(1), s.Text(2), static_cast<std::uint32_t>(s.Int(3))});
    return records;
}

// Grants without charging and leaves no purchases row. The item must be in the named catalog,
// which also supplies its class.
Result<ItemInstance> EmbeddedBackend::AdminGrantItem(const std::string& playerId, const std::string& catalogVersion,
                                                     const std::string& itemId,
                                                     const std::map<std::string, std::string>& customData) {
    return Guarded<ItemInstance>([&]() -> Result<ItemInstance> {
        const auto account = AccountByPlayerId(playerId);
        if (!account) return ErrorReport::Make(ErrorCode::AccountNotFound, "no such player");
        std::string itemClass;
        {
            auto s = db.Query("SELECT item_class FROM catalog_items WHERE catalog_version = ? AND item_id = ?",
                              catalogVersion, itemId);
            if (!s.Step())
                return ErrorReport::Make(ErrorCode::ItemNotFound, fmt::format("{} is not in catalog {}", itemId, catalogVersion));
            itemClass = s.Text(0);
        }
        Database::Transaction tx(db);
        ItemInstance item = GrantItem(account->id, catalogVersion, itemId, itemClass);
        for (const auto& [key, value] : customData) {
            db.Run("INSERT INTO item_data(instance_id, key, value) VALUES(?, ?, ?)", item.itemInstanceId, key, value);
        }
        // GrantItem returned the item without custom data, so it is filled in here to make the
        // answer match the rows just stored.
        item.customData = customData;
        tx.Commit();
        return item;
    });
}

}  // namespace backend
