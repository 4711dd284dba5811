// EmbeddedBackend: the seed, title data and news, coupons, push registration and the clock.
#include "backend/EmbeddedBackend.h"

#include "backend/EmbeddedBackendInternal.h"
#include "backend/InputLimits.h"

#include "engine/Resources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>
#include <chrono>

namespace backend {
namespace {

// A date text ("2027_1_5_3_0_0") read as universal time.
std::optional<UtcMillis> ParseDateText(const std::string& text) {
    // Year, month, day, hour, minute and second, in that order. Each is filled before it is read,
    // because the loop returns at the first part that does not parse.
    int f[6];
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 6; ++i) {
        // A part with no digits, or with a number too large for an int, sets an error code. The
        // result points just past the digits, where the separator is expected.
        const auto [next, ec] = std::from_chars(p, end, f[i]);
        if (ec != std::errc()) return std::nullopt;
        p = next;
        if (i < 5) {
            // The end is tested before the character is read, so a text that stops early, such as
            // "2027_1_5", is refused without reading past it.
            if (p == end || *p != '_') return std::nullopt;
            ++p;
        }
    }
    using namespace std::chrono;
    const year_month_day date{year{f[0]}, month{static_cast<unsigned>(f[1])}, day{static_cast<unsigned>(f[2])}};
    // The calendar check also knows month lengths: 30 February is refused. It must come before the
    // conversion to days, which expects a valid date.
    if (!date.ok() || f[3] < 0 || f[3] > 23 || f[4] < 0 || f[4] > 59 || f[5] < 0 || f[5] > 59) return std::nullopt;
    const auto at = sys_days{date} + hours{f[3]} + minutes{f[4]} + seconds{f[5]};
    // For "2027_1_5_3_0_0" this gives 20823 days and 3 hours after the epoch, or 1799118000000
    // milliseconds.
    return duration_cast<milliseconds>(at.time_since_epoch()).count();
}

// A JSON string is stored as its bare text, since dump would wrap it in quotes. Other values are
// stored as JSON text, so the number 5 and the string "5" both become 5.
std::string TextOf(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

}  // namespace

// Replaces currencies, catalogs, title data, news and coupons as one unit, then the list of
// new-account items in memory. Every refusal returns before the Commit. Coupon redemptions are not
// cleared, so a code that returns in a new seed stays used for the accounts that redeemed it.
Result<Empty> EmbeddedBackend::LoadSeed(std::string_view seedJson) {
    return Guarded<Empty>([&]() -> Result<Empty> {
        const auto seed = nlohmann::json::parse(seedJson, nullptr, false);
        // Text that does not parse gives a discarded value, which is not an object either, so this
        // one test covers both cases.
        if (!seed.is_object()) return InvalidParams("the seed is not a JSON object");
        try {
            Database::Transaction tx(db);
            // The old rows go first, so entries dropped from the seed disappear and the plain
            // INSERTs below start from empty tables.
            for (const char* sql : {"DELETE FROM currency_defs", "DELETE FROM catalog_items", "DELETE FROM title_data",
                                    "DELETE FROM title_news", "DELETE FROM coupons"})
                db.Run(sql);
            for (const auto& c : seed.value("currencies", nlohmann::json::array())) {
                // The parser stores whole numbers from 0 up as unsigned and negative ones as
                // signed, so the range test needs a branch for each. The default built here from
                // an int 0 takes the signed branch. A value such as 100.0 or "100" is neither and
                // is refused.
                const nlohmann::json initial = c.value("initial", nlohmann::json(0));
                // Balances are 32-bit: a number outside that would be cut to another value.
                const bool fits = initial.is_number_unsigned()
                                      ? initial.get<std::uint64_t>() <= INT32_MAX
                                      : initial.is_number_integer() && initial.get<std::int64_t>() >= INT32_MIN &&
                                            initial.get<std::int64_t>() <= INT32_MAX;
                if (!fits) return InvalidParams("a currency's initial balance is not a 32-bit whole number");
                db.Run("INSERT INTO currency_defs(code, initial, recorded_only) VALUES(?, ?, ?)",
                       c.at("code").get<std::string>(), initial.get<std::int64_t>(), c.value("recordedOnly", false) ? 1 : 0);
            }
            // Kept in a named variable because items() only refers to the object. Calling it on
            // the temporary in the loop header could leave the loop reading a destroyed value.
            const nlohmann::json catalogs = seed.value("catalogs", nlohmann::json::object());
            for (const auto& [version, items] : catalogs.items()) {
                // Restarts for each catalog and records the order of its items in the seed.
                int position = 0;
                for (const auto& item : items) {
                    nlohmann::json prices = item.value("prices", nlohmann::json::object());
                    for (const auto& [code, price] : prices.items()) {
                        // Negative and fractional prices fail the first test. 4294967295 is the
                        // highest price that passes.
                        if (!price.is_number_unsigned() || price.get<std::uint64_t>() > UINT32_MAX)
                            return InvalidParams("a catalog price is not a 32-bit whole number");
                    }
                    // An absent key gives an empty optional, while a present one is kept as JSON
                    // text.
                    const auto contents = [&](const char* key) -> std::optional<std::string> {
                        if (!item.contains(key)) return std::nullopt;
                        return item[key].dump();
                    };
                    const std::string customData = item.contains("customData") ? TextOf(item["customData"]) : "";
                    db.Run("INSERT INTO catalog_items(catalog_version, item_id, position, item_class, display_name, "
                           "custom_data, prices, bundle, container) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           version, item.at("itemId").get<std::string>(), position++, item.value("itemClass", ""),
                           item.value("displayName", ""), customData, prices.dump(), contents("bundle"),
                           contents("container"));
                }
            }
            const nlohmann::json titleData = seed.value("titleData", nlohmann::json::object());
            for (const auto& [key, value] : titleData.items())
                db.Run("INSERT INTO title_data(key, value) VALUES(?, ?)", key, TextOf(value));
            // Remembers the seed order, which GetTitleNews uses to sort items with the same time
            // stamp.
            int position = 0;
            for (const auto& news : seed.value("titleNews", nlohmann::json::array())) {
                const auto stamp = ParseDateText(news.at("timestamp").get<std::string>());
                if (!stamp) return InvalidParams("a news time stamp is not a date text");
                db.Run("INSERT INTO title_news(news_id, position, title, body, timestamp_ms) VALUES(?, ?, ?, ?, ?)",
                       news.at("newsId").get<std::string>(), position++, news.value("title", ""),
                       news.contains("body") ? TextOf(news["body"]) : "", *stamp);
            }
            for (const auto& c : seed.value("coupons", nlohmann::json::array())) {
                const std::string catalog = c.value("catalogVersion", "Coupon");
                const std::string itemId = c.at("itemId").get<std::string>();
                // Works only after the catalogs were inserted above; being in the same
                // transaction, the query sees those rows. RedeemCoupon joins coupons to catalog
                // items, so a coupon without its item would load but never be found.
                auto s = db.Query("SELECT 1 FROM catalog_items WHERE catalog_version = ? AND item_id = ?", catalog, itemId);
                if (!s.Step()) return InvalidParams(fmt::format("coupon item {} is not in catalog {}", itemId, catalog));
                db.Run("INSERT INTO coupons(code, catalog_version, item_id) VALUES(?, ?, ?)", c.at("code").get<std::string>(),
                       catalog, itemId);
            }
            // Gathered in a local list so that a refusal further on leaves the current
            // newAccountItems as they are.
            std::vector<NewAccountItem> letters;
            for (const auto& given : seed.value("newAccountItems", nlohmann::json::array())) {
                NewAccountItem item{given.at("catalogVersion").get<std::string>(), given.at("itemId").get<std::string>(), "", {}};
                auto s = db.Query("SELECT item_class FROM catalog_items WHERE catalog_version = ? AND item_id = ?",
                                  item.catalogVersion, item.itemId);
                if (!s.Step()) {
                    return InvalidParams(
                        fmt::format("new-account item {} is not in catalog {}", item.itemId, item.catalogVersion));
                }
                // The class is taken from the catalog row, so the seed does not repeat it.
                item.itemClass = s.Text(0);
                const nlohmann::json data = given.value("customData", nlohmann::json::object());
                for (const auto& [key, value] : data.items()) {
                    // Only strings are accepted here, unlike the values that pass through TextOf.
                    // A number or object throws and ends in the malformed answer below.
                    item.customData[key] = value.get<std::string>();
                }
                letters.push_back(std::move(item));
            }
            tx.Commit();
            // Replaced only after the Commit, so an exception from it keeps the old list next to
            // the old tables.
            newAccountItems = std::move(letters);
        } catch (const nlohmann::json::exception& e) {
            // Also reached when a required field is missing, since at() throws for an absent key,
            // and when a field has the wrong type.
            return InvalidParams(fmt::format("the seed is malformed: {}", e.what()));
        }
        return Empty{};
    });
}

// Fetches the text of a packaged asset and leaves all checking to LoadSeed. A missing asset is
// answered before any table is touched.
Result<Empty> EmbeddedBackend::LoadSeedResource(std::string_view assetPath) {
    const auto text = engine::Resources::LoadText(assetPath);
    if (!text) return InvalidParams(fmt::format("no seed asset {}", assetPath));
    return LoadSeed(*text);
}

Result<std::map<std::string, std::string>> EmbeddedBackend::GetTitleData(const std::string& ticket,
                                                                        const std::vector<std::string>& keys) {
    return Guarded<std::map<std::string, std::string>>([&]() -> Result<std::map<std::string, std::string>> {
        const auto auth = Authenticate(ticket);
        if (!auth.Ok()) return auth.Error();
        // Runs before either read, so the data is fetched after it has finished.
        CatchUpTournament();
        std::map<std::string, std::string> data;
        // No keys means all title data. With a list, unknown keys are left out of the map and
        // repeated ones appear once.
        if (keys.empty()) {
            auto s = db.Query("SELECT key, value FROM title_data");
            while (s.Step()) data[s.Text(0)] = s.Text(1);
            return data;
        }
        for (const auto& key : keys) {
            auto s = db.Query("SELECT value FROM title_data WHERE key = ?", key);
            if (s.Step()) data[key] = s.Text(0);
        }
        return data;
    });
}

Result<std::vector<TitleNewsItem>> EmbeddedBackend::GetTitleNews(const std::string& ticket, int count) {
    return Guarded<std::vector<TitleNewsItem>>([&]() -> Result<std::vector<TitleNewsItem>> {
        const auto auth = Authenticate(ticket);
        if (!auth.Ok()) return auth.Error();
        // Tested before the cast below, which would turn a negative count into a huge one.
        if (count < 1) return InvalidParams("ask for at least one news item");
        if (auto past = limits::kNewsCount.Check(static_cast<std::size_t>(count))) return *past;
        std::vector<TitleNewsItem> news;
        auto s = db.Query(
            "SELECT news_id, title, body, timestamp_ms FROM title_news ORDER BY timestamp_ms DESC, position LIMIT ?",
            count);
        while (s.Step()) news.push_back(TitleNewsItem{s.Text(0), s.Text(1), s.Text(2), s.Int(3)});
        return news;
    });
}

// Grants a coupon's item once per account. The code is not used up for others: the redemption is
// looked up by code and account together.
Result<RedeemCouponResult> EmbeddedBackend::RedeemCoupon(const std::string& ticket, const RedeemCouponRequest& request) {
    return Guarded<RedeemCouponResult>([&]() -> Result<RedeemCouponResult> {
        const auto auth = Authenticate(ticket);
        if (!auth.Ok()) return auth.Error();
        // An overlong code gets the same answer as an unknown one and never reaches a query.
        if (request.couponCode.empty() || request.couponCode.size() > limits::kCouponBytes.max)
            return ErrorReport::Make(ErrorCode::CouponNotFound, "no such coupon");
        const std::int64_t id = auth.Value().id;
        // Covers the check, the redemption row and the grant. If GrantItem throws, the Commit is
        // not reached, so a code is not committed as used without its item.
        Database::Transaction tx(db);
        std::string itemId, itemClass;
        {
            // The catalog must match too: a valid code sent with another catalog version is not
            // found.
            auto s = db.Query(
                "SELECT c.item_id, i.item_class FROM coupons c JOIN catalog_items i "
                "ON i.catalog_version = c.catalog_version AND i.item_id = c.item_id "
                "WHERE c.code = ? AND c.catalog_version = ?",
                request.couponCode, request.catalogVersion);
            if (!s.Step()) return ErrorReport::Make(ErrorCode::CouponNotFound, "no such coupon");
            itemId = s.Text(0);
            itemClass = s.Text(1);
        }
        {
            auto s = db.Query("SELECT 1 FROM coupon_redemptions WHERE code = ? AND account_id = ?", request.couponCode, id);
            if (s.Step()) return ErrorReport::Make(ErrorCode::CouponAlreadyRedeemed, "the coupon was redeemed already");
        }
        db.Run("INSERT INTO coupon_redemptions(code, account_id, redeemed_ms) VALUES(?, ?, ?)", request.couponCode, id,
               clock.Now());
        RedeemCouponResult result;
        result.grantedItems.push_back(GrantItem(id, request.catalogVersion, itemId, itemClass));
        tx.Commit();
        return result;
    });
}

// Accepts a store transaction once and records it. It grants nothing itself; the caller gets back
// the product and transaction ids.
Result<ValidateReceiptResult> EmbeddedBackend::ValidateReceipt(const std::string& ticket,
                                                               const ValidateReceiptRequest& request) {
    return Guarded<ValidateReceiptResult>([&]() -> Result<ValidateReceiptResult> {
        const auto auth = Authenticate(ticket);
        if (!auth.Ok()) return auth.Error();
        // Without a verifier the result is empty, so every receipt is refused.
        const auto proven = receiptVerifier != nullptr ? receiptVerifier->VerifyReceipt(request.receipt) : std::nullopt;
        // The verified product must be the one requested, or a receipt for one product could pass
        // for another. An empty transaction id is refused because reuse is detected by that id.
        if (!proven || proven->productId != request.productId || proven->transactionId.empty())
            return ErrorReport::Make(ErrorCode::InvalidReceipt, "the store issued no such receipt for this product");
        Database::Transaction tx(db);
        {
            // Searched by transaction id alone, so a receipt accepted for one account is refused
            // for every other account as well.
            auto s = db.Query("SELECT 1 FROM store_receipts WHERE transaction_id = ?", proven->transactionId);
            if (s.Step()) return ErrorReport::Make(ErrorCode::ReceiptAlreadyUsed, "the transaction was accepted already");
        }
        // The ids come from the verifier's answer, not from the request.
        db.Run("INSERT INTO store_receipts(transaction_id, account_id, product_id, validated_ms) VALUES(?, ?, ?, ?)",
               proven->transactionId, auth.Value().id, proven->productId, clock.Now());
        tx.Commit();
        return ValidateReceiptResult{proven->productId, proven->transactionId};
    });
}

// Keeps one device per account: a new token replaces the previous one, and registering the same
// token again only renews its time.
Result<Empty> EmbeddedBackend::RegisterForAndroidPush(const std::string& ticket, const PushRegistrationRequest& request) {
    return Guarded<Empty>([&]() -> Result<Empty> {
        const auto auth = Authenticate(ticket);
        if (!auth.Ok()) return auth.Error();
        if (request.deviceToken.empty()) return InvalidParams("the device token is empty");
        if (auto past = limits::kDeviceTokenBytes.Check(request.deviceToken.size())) return *past;
        db.Run("INSERT INTO push_registrations(account_id, device_token, registered_ms) VALUES(?, ?, ?) "
               "ON CONFLICT(account_id) DO UPDATE SET device_token = excluded.device_token, "
               "registered_ms = excluded.registered_ms",
               auth.Value().id, request.deviceToken, clock.Now());
        return Empty{};
    });
}

// Gives signed-in callers the back end's own clock, the one that also stamps redemptions, receipts
// and registrations here.
Result<ServerTimeResult> EmbeddedBackend::GetTime(const std::string& ticket) {
    const auto auth = Authenticate(ticket);
    if (!auth.Ok()) return auth.Error();
    return ServerTimeResult{clock.Now()};
}

}  // namespace backend
