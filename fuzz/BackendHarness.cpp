/*
 * Gives each fuzz input a backend in the same known state. SetUpOnce seeds a template database
 * with two players and their items and keeps its bytes in memory; each harness writes them to a
 * file, opens a backend on it and signs both players in. SetUpOnce must therefore run before the
 * first harness. The dumps, Balance, QueryInt and Write use SQLite connections of their own beside
 * the backend's, so they work on the stored data rather than on the backend's answers.
 */
#include "fuzz/BackendHarness.h"

#include "engine/Resources.h"
#include "fuzz/FuzzSupport.h"

#include <nlohmann/json.hpp>
#include <fstream>
#include <iterator>
#include <sqlite3.h>

namespace fuzz {
namespace {

// The clock is set to this moment for the template and for each copy, so results don't depend on
// when the fuzzer runs.
constexpr backend::UtcMillis kServerNow = 1'773'144'000'000;  // 2026-03-10 12:00 UTC
const char* kIdentities[] = {"fuzz-device-a", "fuzz-device-b"};

std::filesystem::path TemplatePath() { return Scratch() / "backend-template.db"; }

// The signed-in template database, copied for every input. Streams, unlike copy_file, retry a
// system call that libFuzzer's timer signal interrupts.
std::string& TemplateBytes() {
    // Built on first use and shared by all harnesses in the process.
    static std::string bytes;
    return bytes;
}

backend::BackendSettings Settings() {
    backend::BackendSettings settings;
    // A fixed seed, so that generated ids don't differ from run to run for want of the same start.
    settings.idSeed = 19;
    return settings;
}

// The sample seed, with a free-currency balance to spend and items that cost some, and a charged
// currency with a balance whose prices lie near the 32-bit range, so that a total that wraps
// shows.
std::string FuzzSeed() {
    const auto text = engine::Resources::LoadText(backend::EmbeddedBackend::kSeedAsset);
    if (!text) Fail("no sample seed");
    auto seed = nlohmann::json::parse(*text);
    for (auto& currency : seed["currencies"]) {
        if (currency["code"] == "FR") currency["initial"] = 1000;
    }
    seed["currencies"].push_back({{"code", BackendHarness::kCharged}, {"initial", 1000}, {"recordedOnly", false}});
    for (auto& item : seed["catalogs"]["1"]) {
        // 100 of these cost 4,294,967,300, which is 2^32 + 4: a total kept in 32 bits would wrap
        // to 4 and look affordable against a balance of 1000.
        if (item["itemId"] == "sword2") item["prices"] = {{"FR", 30}, {"JW", 10}, {BackendHarness::kCharged, 42'949'673}};
        // The price is 2^31, one more than a signed 32-bit integer holds, and two of them make
        // 2^32, which wraps to 0.
        if (item["itemId"] == "armor2") item["prices"] = {{"FR", 7}, {"GD", 50}, {BackendHarness::kCharged, 2'147'483'648u}};
        // Covers the plain cases: a price of zero, and one where a single item fits the balance of
        // 1000 but two, at 1200, don't.
        if (item["itemId"] == "ring2") item["prices"] = {{"FR", 0}, {BackendHarness::kCharged, 600}};
    }
    return seed.dump();
}

// Opened read-only, so a dump can't change the state it reports. It sees only what the backend has
// committed.
struct Connection {
    explicit Connection(const std::filesystem::path& path) {
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) Fail("cannot open the copy");
    }
    ~Connection() { sqlite3_close(db); }

    // Each row as "a|b|c" lines.
    std::string Rows(const std::string& sql, const std::optional<std::int64_t>& argument = std::nullopt) const {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            Fail(fmt::format("dump query {}: {}", sql, sqlite3_errmsg(db)));
        // The argument, if given, fills ?1; a query without parameters leaves it out.
        if (argument) sqlite3_bind_int64(stmt, 1, *argument);
        std::string out;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const auto* text = sqlite3_column_text(stmt, c);
                out += c == 0 ? "" : "|";
                // A null column prints as NULL, which keeps it apart from an empty text.
                out += text ? reinterpret_cast<const char*>(text) : "NULL";
            }
            out += '\n';
        }
        sqlite3_finalize(stmt);
        return out;
    }

    sqlite3* db = nullptr;
};

std::vector<std::string> Tables(const Connection& c) {
    std::vector<std::string> names;
    // Sorted by name, so two dumps list their tables in the same order.
    const std::string rows = c.Rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    std::size_t start = 0;
    for (std::size_t end; (end = rows.find('\n', start)) != std::string::npos; start = end + 1)
        names.push_back(rows.substr(start, end - start));
    return names;
}

// Signs in and notes the ticket and the item ids, in inventory order, which is the order Expand
// numbers them in. With create false a missing account ends in Fail instead of being made anew.
BackendHarness::Player SignIn(backend::EmbeddedBackend& backend, const char* identity, bool create) {
    const auto login = backend.Login(backend::IdentityKind::CUSTOM, {backend.Settings().titleId, identity, create, {}});
    if (!login.Ok()) Fail(fmt::format("sign-in of {} failed", identity));
    BackendHarness::Player player;
    player.playerId = login.Value().playerId;
    player.ticket = login.Value().sessionTicket;
    const auto inventory = backend.GetUserInventory(player.ticket);
    if (!inventory.Ok()) Fail("no inventory");
    for (const auto& item : inventory.Value().inventory) player.items.push_back(item.itemInstanceId);
    return player;
}

}  // namespace

void BackendHarness::SetUpOnce() {
    std::filesystem::remove(TemplatePath());
    {
        // The inner scope closes the backend before the file is read, so that its data has been
        // written out to the database file.
        backend::EmbeddedBackend backend(TemplatePath().string(), Settings());
        backend.Clock().SetNow(kServerNow);
        if (!backend.LoadSeed(FuzzSeed()).Ok()) Fail("the fuzz seed does not load");
        for (const char* identity : kIdentities) {
            const auto player = SignIn(backend, identity, true);
            for (const char* item : {"sword1", "sword2", "armor1", "skillmain1"}) {
                if (!backend.AdminGrantItem(player.playerId, "1", item, {{"itemLevel", "1"}}).Ok()) Fail("no grant");
            }
        }
    }
    std::ifstream in(TemplatePath(), std::ios::binary);
    TemplateBytes().assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) Fail("cannot read the template database");
}

BackendHarness::BackendHarness() : path(Scratch() / "backend.db") {
    // The side files go too: SQLite would otherwise take a write-ahead log left by the previous
    // input as belonging to the new copy.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
    std::ofstream(path, std::ios::binary).write(TemplateBytes().data(), static_cast<std::streamsize>(TemplateBytes().size()));
    // Opened only after the copy is written. The players sign in again below, so each harness
    // works with tickets from its own backend.
    backend = std::make_unique<backend::EmbeddedBackend>(path.string(), Settings());
    backend->Clock().SetNow(kServerNow);
    a = SignIn(*backend, kIdentities[0], false);
    b = SignIn(*backend, kIdentities[1], false);
    // The value is read without a check because the sign-in just above has shown that the account
    // exists.
    a.accountId = *QueryInt("SELECT id FROM accounts WHERE player_id = ?1", {a.playerId});
    b.accountId = *QueryInt("SELECT id FROM accounts WHERE player_id = ?1", {b.playerId});
}

BackendHarness::~BackendHarness() = default;

std::string BackendHarness::DumpAll() const {
    const Connection c(path);
    std::string out;
    for (const auto& table : Tables(c)) {
        // Sorting by the first two columns makes equal contents give equal text. It also requires
        // every table to have at least two columns, as the query fails otherwise.
        out += "== " + table + "\n" + c.Rows("SELECT * FROM \"" + table + "\" ORDER BY 1, 2");
    }
    return out;
}

// Collects the rows belonging to one account: its accounts row, the tables with an account_id
// column, then two tables that are reached through a join.
std::string BackendHarness::DumpAccount(std::int64_t accountId) const {
    const Connection c(path);
    std::string out = c.Rows("SELECT * FROM accounts WHERE id = ?1", accountId);
    for (const auto& table : Tables(c)) {
        const std::string columns = c.Rows("SELECT name FROM pragma_table_info('" + table + "')");
        // Column names come one to a line, so the newline in the search text keeps out names that
        // merely start with account_id.
        if (columns.find("account_id\n") == std::string::npos) continue;
        out += "== " + table + "\n" + c.Rows("SELECT * FROM \"" + table + "\" WHERE account_id = ?1 ORDER BY 1, 2", accountId);
    }
    // These rows are tied to an account only through their item, and the order lines below through
    // their order.
    out += "== item_data\n" + c.Rows("SELECT d.* FROM item_data d JOIN items i ON i.instance_id = d.instance_id "
                                     "WHERE i.account_id = ?1 ORDER BY 1, 2",
                                     accountId);
    out += "== order_lines\n" + c.Rows("SELECT l.* FROM order_lines l JOIN orders o ON o.order_id = l.order_id "
                                       "WHERE o.account_id = ?1 ORDER BY 1, 2",
                                       accountId);
    return out;
}

// An account without a row for this currency gives no value, which is different from a stored
// balance of 0.
std::optional<std::int64_t> BackendHarness::Balance(std::int64_t accountId, const std::string& code) const {
    const Connection c(path);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(c.db, "SELECT balance FROM currencies WHERE account_id = ?1 AND code = ?2", -1, &stmt, nullptr);
    sqlite3_bind_int64(stmt, 1, accountId);
    sqlite3_bind_text(stmt, 2, code.c_str(), -1, SQLITE_TRANSIENT);
    std::optional<std::int64_t> balance;
    if (sqlite3_step(stmt) == SQLITE_ROW) balance = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return balance;
}

// Returns the first column of the first row, or no value when there is no row or the column is
// null. Arguments are bound as text, arguments[0] to ?1.
std::optional<std::int64_t> BackendHarness::QueryInt(const std::string& sql,
                                                     const std::vector<std::string>& arguments) const {
    const Connection c(path);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(c.db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) Fail("query " + sql);
    for (std::size_t i = 0; i < arguments.size(); ++i)
        sqlite3_bind_text(stmt, static_cast<int>(i + 1), arguments[i].c_str(), -1, SQLITE_TRANSIENT);
    std::optional<std::int64_t> value;
    if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL)
        value = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return value;
}

// Runs one statement straight on the file, past the backend's own rules. It must finish in a
// single step: a statement that returns a row, or meets a lock, counts as a failure.
void BackendHarness::Write(const std::string& sql, const std::vector<std::string>& arguments) const {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) Fail("cannot open the copy");
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) Fail("write " + sql);
    for (std::size_t i = 0; i < arguments.size(); ++i)
        sqlite3_bind_text(stmt, static_cast<int>(i + 1), arguments[i].c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(stmt) != SQLITE_DONE) Fail(fmt::format("write {}: {}", sql, sqlite3_errmsg(db)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// Lets input text name ids that exist only at run time: @A0 to @A9 become player a's item ids, @a
// that player's id, and @B0 and @b the same for player b. A number past the player's last item
// stays as written.
std::string BackendHarness::Expand(std::string text) const {
    auto replace = [&](const std::string& token, const std::string& value) {
        // The search goes on after the inserted value, so a value containing the token can't cause
        // an endless loop.
        for (std::size_t at = 0; (at = text.find(token, at)) != std::string::npos; at += value.size())
            text.replace(at, token.size(), value);
    };
    for (const Player* player : {&a, &b}) {
        const char letter = player == &a ? 'A' : 'B';
        // Stopping at ten keeps item tokens to one digit; otherwise replacing @A1 would also hit
        // the start of @A10.
        for (std::size_t i = 0; i < player->items.size() && i < 10; ++i)
            replace(fmt::format("@{}{}", letter, i), player->items[i]);
        replace(fmt::format("@{}", static_cast<char>(letter - 'A' + 'a')), player->playerId);
    }
    return text;
}

}  // namespace fuzz
