/*
 * Runs the back end in process on a SQLite database. The constructor brings the schema up to date,
 * restores the clock from the stored stamps and registers the scripts. Authenticate turns a
 * session ticket into an Account, whose row id the Read methods use to collect profile, data,
 * items and balances. New ids come from counters kept in the database and scrambled by MakeId, and
 * the server time is saved so that it does not run back between plays.
 */
#include "backend/EmbeddedBackend.h"

#include "backend/EmbeddedBackendInternal.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>



namespace backend {
namespace {

// The tables of schema version 1. Items keep their grant order in `seq`; statistics keep the
// order in which values were received in `seq`, which orders equal scores on a leaderboard. An
// order keeps its lines' classes and prices, so a new seed cannot change an order under way.
constexpr const char* kSchemaV1 = R"sql(
CREATE TABLE counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL);
CREATE TABLE accounts (
  id INTEGER PRIMARY KEY,
  player_id TEXT NOT NULL UNIQUE,
  display_name TEXT UNIQUE,
  avatar_url TEXT,
  created_ms INTEGER NOT NULL,
  last_login_ms INTEGER,
  data_version INTEGER NOT NULL DEFAULT 0);
CREATE TABLE identities (
  kind INTEGER NOT NULL,
  identity TEXT NOT NULL,
  account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  email TEXT,
  PRIMARY KEY (kind, identity),
  UNIQUE (account_id, kind));
CREATE TABLE user_data (
  account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  updated_ms INTEGER NOT NULL,
  PRIMARY KEY (account_id, key)) WITHOUT ROWID;
CREATE TABLE currency_defs (code TEXT PRIMARY KEY, initial INTEGER NOT NULL, recorded_only INTEGER NOT NULL);
CREATE TABLE currencies (
  account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  code TEXT NOT NULL,
  balance INTEGER NOT NULL,
  PRIMARY KEY (account_id, code)) WITHOUT ROWID;
CREATE TABLE items (
  instance_id TEXT PRIMARY KEY,
  account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  item_id TEXT NOT NULL,
  item_class TEXT NOT NULL,
  catalog_version TEXT NOT NULL,
  purchase_ms INTEGER NOT NULL,
  seq INTEGER NOT NULL);
CREATE INDEX items_by_account ON items(account_id, seq);
CREATE TABLE item_data (
  instance_id TEXT NOT NULL REFERENCES items(instance_id) ON DELETE CASCADE,
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY (instance_id, key)) WITHOUT ROWID;
CREATE TABLE catalog_items (
  catalog_version TEXT NOT NULL,
  item_id TEXT NOT NULL,
  position INTEGER NOT NULL,
  item_class TEXT NOT NULL,
  display_name TEXT NOT NULL,
  custom_data TEXT NOT NULL,
  prices TEXT NOT NULL,
  bundle TEXT,
  container TEXT,
  PRIMARY KEY (catalog_version, item_id));
CREATE TABLE orders (
  order_id TEXT PRIMARY KEY,
  account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  catalog_version TEXT NOT NULL,
  state INTEGER NOT NULL,
  currency TEXT,
  price INTEGER,
  created_ms INTEGER NOT NULL);
CREATE TABLE order_lines (
  order_id TEXT NOT NULL REFERENCES orders(order_id) ON DELETE CASCADE,
  line INTEGER NOT NULL,
  item_id TEXT NOT NULL,
  item_class TEXT NOT NULL,
  prices TEXT NOT NULL,
  quantity INTEGER NOT NULL,
  PRIMARY KEY (order_id, line)) WITHOUT ROWID;
CREATE TABLE purchases (
  id INTEGER PRIMARY KEY,
  account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  catalog_version TEXT NOT NULL,
  item_id TEXT NOT NULL,
  currency TEXT NOT NULL,
  price INTEGER NOT NULL,
  purchase_ms INTEGER NOT NULL);
CREATE TABLE statistic_versions (name TEXT PRIMARY KEY, version INTEGER NOT NULL, activated_ms INTEGER NOT NULL);
CREATE TABLE statistics (
  account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  version INTEGER NOT NULL,
  value INTEGER NOT NULL,
  seq INTEGER NOT NULL,
  PRIMARY KEY (account_id, name)) WITHOUT ROWID;
CREATE INDEX statistics_board ON statistics(name, version, value DESC, seq);
CREATE TABLE title_data (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE title_news (news_id TEXT PRIMARY KEY, position INTEGER NOT NULL, title TEXT NOT NULL, body TEXT NOT NULL, timestamp_ms INTEGER NOT NULL);
CREATE TABLE coupons (code TEXT PRIMARY KEY, catalog_version TEXT NOT NULL, item_id TEXT NOT NULL);
CREATE TABLE coupon_redemptions (
  code TEXT NOT NULL,
  account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  redeemed_ms INTEGER NOT NULL,
  PRIMARY KEY (code, account_id));
CREATE TABLE push_registrations (
  account_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
  device_token TEXT NOT NULL,
  registered_ms INTEGER NOT NULL);
CREATE TABLE script_records (
  id INTEGER PRIMARY KEY,
  account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  function_name TEXT NOT NULL,
  argument TEXT NOT NULL,
  recorded_ms INTEGER NOT NULL);
CREATE INDEX script_records_by_account ON script_records(account_id, id);
)sql";

// Version 2 keeps the server time between plays: one row, never moved back.
constexpr const char* kSchemaV2 = R"sql(
CREATE TABLE server_clock (id INTEGER PRIMARY KEY CHECK (id = 1), now_ms INTEGER NOT NULL);
)sql";

// Version 3 keeps the store transactions whose receipts were accepted, each once for good.
constexpr const char* kSchemaV3 = R"sql(
CREATE TABLE store_receipts (
  transaction_id TEXT PRIMARY KEY,
  account_id INTEGER NOT NULL,
  product_id TEXT NOT NULL,
  validated_ms INTEGER NOT NULL);
)sql";

// The latest time the back end has kept or stamped on anything it stored.
constexpr const char* kLatestStamp = R"sql(
SELECT MAX(t) FROM (
  SELECT now_ms AS t FROM server_clock
  UNION ALL SELECT MAX(created_ms) FROM accounts
  UNION ALL SELECT MAX(last_login_ms) FROM accounts
  UNION ALL SELECT MAX(updated_ms) FROM user_data
  UNION ALL SELECT MAX(purchase_ms) FROM items
  UNION ALL SELECT MAX(created_ms) FROM orders
  UNION ALL SELECT MAX(purchase_ms) FROM purchases
  UNION ALL SELECT MAX(activated_ms) FROM statistic_versions
  UNION ALL SELECT MAX(redeemed_ms) FROM coupon_redemptions
  UNION ALL SELECT MAX(registered_ms) FROM push_registrations
  UNION ALL SELECT MAX(recorded_ms) FROM script_records
  UNION ALL SELECT MAX(validated_ms) FROM store_receipts)
)sql";

// Each step can be undone on 64 bits: the addition wraps, the shifts are XORed in and the
// multipliers are odd. So no two inputs share an output, which MakeId relies on.
std::uint64_t SplitMix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}


}  // namespace


EmbeddedBackend::EmbeddedBackend(const std::string& databasePath, BackendSettings settings)
    : settings(std::move(settings)), db(databasePath), clock(ServerClock::EngineUnscaledSeconds) {
    // The order matters: RestoreClock reads server_clock and store_receipts, which a new or older
    // file has only after Migrate.
    Migrate();
    RestoreClock();
    RegisterBuiltInScripts();
}

EmbeddedBackend::~EmbeddedBackend() = default;

void EmbeddedBackend::Migrate() {
    const int version = db.UserVersion();
    // A newer file is refused before anything is written, since its tables may not have the shape
    // these queries expect.
    if (version > kSchemaVersion) {
        throw DatabaseError(fmt::format("the database has schema version {}, newer than this build's {}", version,
                                        kSchemaVersion));
    }
    if (version == kSchemaVersion) return;
    // A new file reports version 0 and takes all three scripts; one at version 1 takes only
    // kSchemaV2 and kSchemaV3. The version number is written in the same transaction as the
    // tables, so a failed or interrupted step leaves the old number with the old tables and the
    // next start tries again.
    Database::Transaction tx(db);
    if (version < 1) db.Exec(kSchemaV1);
    if (version < 2) db.Exec(kSchemaV2);
    if (version < 3) db.Exec(kSchemaV3);
    // Later versions migrate here, one step per version.
    db.SetUserVersion(kSchemaVersion);
    tx.Commit();
}

void EmbeddedBackend::RestoreClock() {
    // A play killed before it saved the clock still starts after every stamp it wrote: a clock
    // moved back would make an older copy of the save look newer.
    auto s = db.Query(kLatestStamp);
    // MAX over empty tables is a row holding NULL, so a new database leaves the clock alone.
    // Otherwise the clock only moves forward: at 1000 with a latest stamp of 5000 it is set to
    // 5000, and with a latest stamp of 900 it stays at 1000.
    if (s.Step() && !s.IsNull(0) && s.Int(0) > clock.Now()) clock.SetNow(s.Int(0));
}

Result<Empty> EmbeddedBackend::SaveClock() {
    return Guarded<Empty>([&]() -> Result<Empty> {
        // One upsert creates row 1 or raises it; a stored 5000 stays when the clock says 4000.
        db.Run("INSERT INTO server_clock(id, now_ms) VALUES(1, ?) "
               "ON CONFLICT(id) DO UPDATE SET now_ms = MAX(now_ms, excluded.now_ms)",
               clock.Now());
        return Empty{};
    });
}

// A span of zero is allowed and just saves the clock. The running clock is moved before the save,
// so the result tells whether the new time was stored, not whether it was applied.
Result<Empty> EmbeddedBackend::LetTimePass(UtcMillis span) {
    if (span < 0) return InvalidParams("time does not run back");
    clock.SetNow(clock.Now() + span);
    return SaveClock();
}

void EmbeddedBackend::SetAuthCodeVerifier(std::shared_ptr<const engine::GamesAuthVerifier> v) { verifier = std::move(v); }
void EmbeddedBackend::SetReceiptVerifier(std::shared_ptr<const engine::ReceiptVerifier> v) {
    receiptVerifier = std::move(v);
}
void EmbeddedBackend::SetGameCenterVerifier(std::shared_ptr<const engine::GamesAuthVerifier> v) {
    gameCenterVerifier = std::move(v);
}

void EmbeddedBackend::SetTournamentRunner(std::shared_ptr<TournamentRunner> r) { runner = std::move(r); }

void EmbeddedBackend::CatchUpTournament() {
    if (runner == nullptr) return;
    // A failing pass is rolled back and tried again at the next call; the answer goes on.
    try {
        // Anything derived from std::exception stops here and is only logged; another thrown type
        // would pass through to the caller.
        runner->CatchUp(*this);
    } catch (const std::exception& e) {
        engine::Log::Error("backend: the tournament runner failed: {}", e.what());
    }
}

void EmbeddedBackend::RegisterScript(const std::string& name, Script script, bool testerOnly) {
    scripts[name] = ScriptEntry{std::move(script), testerOnly};
}

// Answers 1 for a new name, then 2, 3 and so on, with no separate read that another writer could
// slip behind. The count is part of the caller's transaction: after a rollback the same number is
// handed out again.
std::int64_t EmbeddedBackend::NextCounter(const char* name) {
    auto s = db.Query(
        "INSERT INTO counters(name, value) VALUES(?, 1) "
        "ON CONFLICT(name) DO UPDATE SET value = value + 1 RETURNING value",
        name);
    if (!s.Step()) throw DatabaseError("counter did not answer");
    return s.Int(0);
}

// Different salts give different ids for the same counter value; distinct counters are told apart
// only among ids that share a salt and the seed, so a changed idSeed ends the guarantee against
// ids already stored. The text is padded to 16 upper-case hex digits: a mixed value of 255 would
// read 00000000000000FF.
std::string EmbeddedBackend::MakeId(std::int64_t counter, std::uint64_t salt) const {
    // SplitMix is a bijection, so distinct counters give distinct ids.
    const std::uint64_t mixed = SplitMix(static_cast<std::uint64_t>(counter) ^ SplitMix(settings.idSeed ^ salt));
    return fmt::format("{:016X}", mixed);
}

// Looks the ticket up in `sessions` without touching the database. An empty ticket is refused even
// if the map had an entry for it.
Result<EmbeddedBackend::Account> EmbeddedBackend::Authenticate(const std::string& ticket) {
    const auto it = sessions.find(ticket);
    if (ticket.empty() || it == sessions.end())
        return ErrorReport::Make(ErrorCode::NotAuthenticated, "no signed-in session");
    return it->second;
}

bool EmbeddedBackend::IsTester(const Account& account) const {
    return settings.testerPlayerIds.count(account.playerId) > 0;
}

std::optional<EmbeddedBackend::Account> EmbeddedBackend::AccountByPlayerId(const std::string& playerId) {
    auto s = db.Query("SELECT id FROM accounts WHERE player_id = ?", playerId);
    if (!s.Step()) return std::nullopt;
    return Account{s.Int(0), playerId};
}

PlayerInfoPayload EmbeddedBackend::ReadPayload(const Account& account, const PlayerInfoRequest& request) {
    PlayerInfoPayload payload;
    if (request.getPlayerProfile) payload.playerProfile = ReadProfile(account.id, request.profileConstraints);
    if (request.getUserAccountInfo) payload.accountInfo = ReadAccountInfo(account.id);
    if (request.getPlayerStatistics) payload.playerStatistics = ReadStatistics(account.id, {});
    if (request.getUserData) payload.userData = ReadUserData(account.id, request.userDataKeys);
    if (request.getUserInventory) payload.userInventory = ReadInventory(account.id);
    // Asking for the inventory brings the currency balances along, even with
    // getUserVirtualCurrency false.
    if (request.getUserInventory || request.getUserVirtualCurrency) payload.userVirtualCurrency = ReadCurrencies(account.id);
    return payload;
}

// Fills the player id whatever the constraints say. A column that is NULL is left alone, just like
// one not asked for, so the caller cannot tell the two apart. For an unknown account the profile
// comes back with its defaults.
PlayerProfile EmbeddedBackend::ReadProfile(std::int64_t accountId, const ProfileConstraints& c) {
    PlayerProfile profile;
    auto s = db.Query("SELECT player_id, display_name, avatar_url, created_ms, last_login_ms FROM accounts WHERE id = ?",
                      accountId);
    if (!s.Step()) return profile;
    profile.playerId = s.Text(0);
    if (c.showDisplayName && !s.IsNull(1)) profile.displayName = s.Text(1);
    if (c.showAvatarUrl && !s.IsNull(2)) profile.avatarUrl = s.Text(2);
    if (c.showCreated) profile.created = s.Int(3);
    if (c.showLastLogin && !s.IsNull(4)) profile.lastLogin = s.Int(4);
    if (c.showStatistics) profile.statistics = ReadStatistics(accountId, {});
    // Asked-for locations are answered with an empty list, since the schema stores none.
    if (c.showLocations) profile.locations = std::vector<std::string>{};
    if (c.showLinkedAccounts) {
        std::vector<LinkedAccount> linked;
        auto l = db.Query("SELECT kind, identity, email FROM identities WHERE account_id = ? ORDER BY kind", accountId);
        while (l.Step()) {
            LinkedAccount a;
            a.platform = static_cast<IdentityKind>(l.Int(0));
            // A device entry names its platform but leaves platformUserId alone; custom, Google
            // and Game Center entries carry their identity. A missing email is read as an empty
            // string by Text.
            const bool device = a.platform == IdentityKind::ANDROID_DEVICE || a.platform == IdentityKind::IOS_DEVICE;
            if (!device) a.platformUserId = l.Text(1);
            a.email = l.Text(2);
            linked.push_back(std::move(a));
        }
        profile.linkedAccounts = std::move(linked);
    }
    return profile;
}

AccountInfo EmbeddedBackend::ReadAccountInfo(std::int64_t accountId) {
    AccountInfo info;
    {
        auto s = db.Query("SELECT player_id, display_name, created_ms FROM accounts WHERE id = ?", accountId);
        if (!s.Step()) return info;
        info.playerId = s.Text(0);
        if (!s.IsNull(1)) info.titleDisplayName = s.Text(1);
        info.created = s.Int(2);
    }
    auto s = db.Query("SELECT kind, identity, email FROM identities WHERE account_id = ?", accountId);
    while (s.Step()) {
        // UNIQUE (account_id, kind) allows one row per kind, so no case overwrites an earlier one.
        // Device kinds set only a flag, without their identity. A stored number outside these
        // cases is skipped.
        switch (static_cast<IdentityKind>(s.Int(0))) {
            case IdentityKind::ANDROID_DEVICE: info.androidDeviceLinked = true; break;
            case IdentityKind::IOS_DEVICE: info.iosDeviceLinked = true; break;
            case IdentityKind::CUSTOM: info.customId = s.Text(1); break;
            case IdentityKind::GOOGLE:
                info.googleId = s.Text(1);
                info.googleEmail = s.Text(2);
                break;
            case IdentityKind::GAME_CENTER: info.gameCenterId = s.Text(1); break;
        }
    }
    return info;
}

UserDataMap EmbeddedBackend::ReadUserData(std::int64_t accountId, const std::vector<std::string>& keys) {
    UserDataMap data;
    if (keys.empty()) {
        auto s = db.Query("SELECT key, value, updated_ms FROM user_data WHERE account_id = ?", accountId);
        while (s.Step()) data[s.Text(0)] = UserDataRecord{s.Text(1), s.Int(2)};
        return data;
    }
    // Every pass runs the same SQL, and `s` ends with the pass, so one cached statement can serve
    // all keys. A key without a row adds nothing, and a key named twice fills the same entry.
    for (const auto& key : keys) {
        auto s = db.Query("SELECT value, updated_ms FROM user_data WHERE account_id = ? AND key = ?", accountId, key);
        if (s.Step()) data[key] = UserDataRecord{s.Text(0), s.Int(1)};
    }
    return data;
}

// Reads items and their custom data in two queries instead of one per item, and joins them in
// memory. The map holds positions rather than pointers, because the vector moves its elements as
// it grows.
std::vector<ItemInstance> EmbeddedBackend::ReadInventory(std::int64_t accountId) {
    std::vector<ItemInstance> items;
    std::unordered_map<std::string, size_t> byInstance;
    {
        auto s = db.Query(
            "SELECT instance_id, item_id, item_class, catalog_version, purchase_ms FROM items "
            "WHERE account_id = ? ORDER BY seq",
            accountId);
        while (s.Step()) {
            ItemInstance item;
            item.itemInstanceId = s.Text(0);
            item.itemId = s.Text(1);
            item.itemClass = s.Text(2);
            item.catalogVersion = s.Text(3);
            item.purchaseDate = s.Int(4);
            // The size before the push is the position the item will get: the third item is stored
            // under 2. This comes before the move, which may empty the id.
            byInstance[item.itemInstanceId] = items.size();
            items.push_back(std::move(item));
        }
    }
    auto s = db.Query(
        "SELECT d.instance_id, d.key, d.value FROM item_data d JOIN items i ON i.instance_id = d.instance_id "
        "WHERE i.account_id = ?",
        accountId);
    while (s.Step()) {
        // The rows come in no set order, hence the lookup; a row whose item the first query did
        // not see is passed over.
        const auto it = byInstance.find(s.Text(0));
        if (it != byInstance.end()) items[it->second].customData[s.Text(1)] = s.Text(2);
    }
    return items;
}

// The definitions drive the result, so every defined currency is listed. With an initial of 100,
// an account without a row gets 100, while a stored balance of 0 stays 0, as COALESCE replaces
// only NULL. The account test must stay in the ON clause; in WHERE it would drop the currencies
// without a row.
CurrencyMap EmbeddedBackend::ReadCurrencies(std::int64_t accountId) {
    CurrencyMap balances;
    auto s = db.Query(
        "SELECT d.code, COALESCE(c.balance, d.initial) FROM currency_defs d "
        "LEFT JOIN currencies c ON c.code = d.code AND c.account_id = ?",
        accountId);
    while (s.Step()) balances[s.Text(0)] = static_cast<std::int32_t>(s.Int(1));
    return balances;
}

}  // namespace backend
