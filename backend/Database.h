#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

// A failed SQLite call; caught at the operation boundary and answered as an internal error.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A prepared statement borrowed from the database's cache; it is reset and given back when it goes
// out of scope. Values are always bound, never written into the SQL text.
class Statement {
public:
    // `busy` marks the cached statement as lent; a null `busy` means the statement is this
    // borrower's own and is finalised with it.
    Statement(sqlite3_stmt* stmt, bool* busy);
    Statement(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, int value) { return Bind(index, static_cast<std::int64_t>(value)); }
    Statement& Bind(int index, std::uint32_t value) { return Bind(index, static_cast<std::int64_t>(value)); }
    Statement& Bind(int index, std::string_view value);
    Statement& Bind(int index, const std::string& value) { return Bind(index, std::string_view(value)); }
    Statement& Bind(int index, const char* value) { return Bind(index, std::string_view(value)); }
    Statement& Bind(int index, const std::optional<std::string>& value);

    // True while a row is available.
    bool Step();
    // Steps to the end; for statements that return no rows.
    void Run();

    std::int64_t Int(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

private:
    sqlite3_stmt* stmt;
    bool* busy;
};

// One SQLite database: WAL with synchronous=NORMAL, foreign keys on, statements cached.
class Database {
public:
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The SQL must be a fixed text of the code; every value goes through the arguments.
    template <typename... Args>
    Statement Query(const char* sql, const Args&... args) {
        Statement s = Prepare(sql);
        int index = 1;
        (s.Bind(index++, args), ...);
        return s;
    }
    template <typename... Args>
    void Run(const char* sql, const Args&... args) {
        Query(sql, args...).Run();
    }

    void Exec(const char* sql);
    int Changes() const;
    std::int64_t LastInsertId() const;

    // Called before each commit is written, a single statement's own included: where the
    // driver's crash points stop a play. None by default.
    static void SetBeforeCommit(void (*hook)());

    int UserVersion();
    void SetUserVersion(int version);

    // An immediate transaction that rolls back unless committed; inside another one it is a
    // savepoint, so that code called from a script may open its own.
    class Transaction {
    public:
        explicit Transaction(Database& db);
        ~Transaction();
        void Commit();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        Database& db;
        bool nested = false;
        bool done = false;
    };

private:
    struct Cached {
        sqlite3_stmt* stmt = nullptr;
        bool busy = false;
    };

    // The cached statement, or a statement of its own while the cached one is still lent out (a
    // query run while the same query's rows are being read).
    Statement Prepare(const char* sql);
    void Check(int rc, const char* what) const;

    sqlite3* db = nullptr;
    std::unordered_map<std::string, Cached> cache;
};

}  // namespace backend
