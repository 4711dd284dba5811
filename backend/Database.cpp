/*
 * Wraps one SQLite connection so that callers pass fixed SQL and values and see a failed call as a
 * DatabaseError. Prepare lends a statement from the cache and the Statement gives it back on
 * destruction, so a Statement must not outlive its Database. Transaction sends its own statements
 * through the same path. The connection is opened without SQLite's mutex, so one thread at a time
 * may use it.
 */
#include "backend/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <atomic>

namespace backend {
namespace {

std::atomic<void (*)()> beforeCommit{nullptr};

}  // namespace

// The flag lives in a cache entry; unordered_map never moves its elements, so the pointer survives
// later insertions.
Statement::Statement(sqlite3_stmt* stmt, bool* busy) : stmt(stmt), busy(busy) {
    if (busy) *busy = true;
}

// Empties the source, so that its destructor does not mark the statement free while the new owner
// still reads.
Statement::Statement(Statement&& other) noexcept : stmt(other.stmt), busy(other.busy) {
    other.stmt = nullptr;
    other.busy = nullptr;
}

Statement::~Statement() {
    if (!stmt) return;
    if (!busy) {
        sqlite3_finalize(stmt);
        return;
    }
    // Resetting ends any read still open on an unfinished query. Bindings outlive a reset, so they
    // are cleared as well, or the next borrower would inherit the values.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    *busy = false;
}

Statement& Statement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(stmt, index, value) != SQLITE_OK) throw DatabaseError("bind failed");
    return *this;
}

Statement& Statement::Bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text now; the caller's string may be gone before Step
    // runs.
    if (sqlite3_bind_text(stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        throw DatabaseError("bind failed");
    return *this;
}

Statement& Statement::Bind(int index, const std::optional<std::string>& value) {
    if (value) return Bind(index, std::string_view(*value));
    if (sqlite3_bind_null(stmt, index) != SQLITE_OK) throw DatabaseError("bind failed");
    return *this;
}

bool Statement::Step() {
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw DatabaseError(fmt::format("step failed: {}", sqlite3_errmsg(sqlite3_db_handle(stmt))));
}

void Statement::Run() {
    while (Step()) {
    }
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt, column); }

std::string Statement::Text(int column) const {
    // The text is fetched before its size, because the fetch may convert the value and so change
    // the byte count. A NULL reads as an empty string; IsNull tells the two apart.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (!text) return {};
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
}

bool Statement::IsNull(int column) const { return sqlite3_column_type(stmt, column) == SQLITE_NULL; }

Database::Database(const std::string& path) {
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        db = nullptr;
        throw DatabaseError(fmt::format("cannot open the database: {}", message));
    }
    sqlite3_busy_timeout(db, 2000);
    // Every commit, a statement's own included, passes here before it is written.
    sqlite3_commit_hook(
        db,
        [](void*) {
            if (auto* hook = beforeCommit.load()) hook();
            return 0;
        },
        nullptr);
    try {
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=NORMAL");
        // Off by default and set per connection; without it ON DELETE CASCADE would do nothing.
        Exec("PRAGMA foreign_keys=ON");
    } catch (const DatabaseError&) {
        // No destructor runs for a constructor that throws.
        sqlite3_close(db);
        db = nullptr;
        throw;
    }
}

Database::~Database() {
    // sqlite3_close refuses while statements remain, so the cache goes first.
    for (auto& [sql, cached] : cache) sqlite3_finalize(cached.stmt);
    sqlite3_close(db);
}

void Database::Check(int rc, const char* what) const {
    if (rc != SQLITE_OK) throw DatabaseError(fmt::format("{}: {}", what, sqlite3_errmsg(db)));
}

Statement Database::Prepare(const char* sql) {
    auto it = cache.find(sql);
    if (it == cache.end()) {
        sqlite3_stmt* stmt = nullptr;
        Check(sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr), "prepare failed");
        it = cache.emplace(sql, Cached{stmt, false}).first;
    }
    if (!it->second.busy) return Statement(it->second.stmt, &it->second.busy);
    sqlite3_stmt* own = nullptr;
    Check(sqlite3_prepare_v2(db, sql, -1, &own, nullptr), "prepare failed");
    return Statement(own, nullptr);
}

void Database::Exec(const char* sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const std::string text = message ? message : "unknown";
        sqlite3_free(message);
        throw DatabaseError(fmt::format("exec failed: {}", text));
    }
}

int Database::Changes() const { return sqlite3_changes(db); }

std::int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(db); }

int Database::UserVersion() {
    auto s = Query("PRAGMA user_version");
    return s.Step() ? static_cast<int>(s.Int(0)) : 0;
}

void Database::SetUserVersion(int version) {
    // PRAGMA takes no bound parameters; the version is a number of the code, not an input.
    Exec(fmt::format("PRAGMA user_version={}", version).c_str());
}

// Autocommit is off while a transaction is open, which is how an inner one knows to take a
// savepoint. BEGIN IMMEDIATE takes the write lock here rather than at the first write.
Database::Transaction::Transaction(Database& db) : db(db), nested(sqlite3_get_autocommit(db.db) == 0) {
    db.Run(nested ? "SAVEPOINT nested" : "BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    if (done) return;
    try {
        if (nested) {
            // ROLLBACK TO undoes the work but keeps the savepoint open; RELEASE removes it.
            db.Run("ROLLBACK TO nested");
            db.Run("RELEASE nested");
        } else {
            db.Run("ROLLBACK");
        }
    } catch (const DatabaseError&) {
        // Nothing to roll back: the failure already ended the transaction.
    }
}

void Database::SetBeforeCommit(void (*hook)()) { beforeCommit.store(hook); }

// An inner commit only merges into the outer transaction and is still lost if that one rolls back.
// `done` is set last, so a COMMIT that throws is rolled back by the destructor.
void Database::Transaction::Commit() {
    db.Run(nested ? "RELEASE nested" : "COMMIT");
    done = true;
}

}  // namespace backend
