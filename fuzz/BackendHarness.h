#pragma once
#include "backend/EmbeddedBackend.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The embedded back end for the back-end targets: a database file made once from the sample seed
// (with a free-currency balance and priced items, and a charged currency whose prices lie near the
// 32-bit range, so prices and their totals are tested) and two signed-in
// accounts with a few items each, copied afresh for every input, and read through a connection of
// its own so that a target can compare the database before and after a call.
namespace fuzz {

class BackendHarness {
public:
    struct Player {
        std::string playerId;
        std::string ticket;
        std::int64_t accountId = 0;
        std::vector<std::string> items;  // instance ids
    };

    // The charged currency, 1000 to each account at first.
    static constexpr const char* kCharged = "CR";

    // Makes the template database; once per process.
    static void SetUpOnce();

    // A back end over a fresh copy of the template, with both accounts signed in.
    BackendHarness();
    ~BackendHarness();

    backend::EmbeddedBackend& Backend() { return *backend; }
    const Player& A() const { return a; }
    const Player& B() const { return b; }

    // Every row of every table, in a fixed order, as text.
    std::string DumpAll() const;
    // The rows that belong to one account (its account, identities, data, currencies, items and
    // their data, orders, purchases, statistics, records...).
    std::string DumpAccount(std::int64_t accountId) const;
    // An account's balance of a currency as it stands in the database (none without a row).
    std::optional<std::int64_t> Balance(std::int64_t accountId, const std::string& code) const;
    // A single integer a query answers, or none for no row or a null; arguments bind as texts.
    std::optional<std::int64_t> QueryInt(const std::string& sql, const std::vector<std::string>& arguments) const;

    // Runs one statement on the database as a hand or a damaged disk would write it, outside the
    // back end; arguments bind as texts (an INTEGER column takes a number text as a number).
    void Write(const std::string& sql, const std::vector<std::string>& arguments) const;

    // Replaces "@A0".."@A9" and "@B0".."@B9" by the accounts' item instance ids, "@a" and "@b" by
    // their player ids.
    std::string Expand(std::string text) const;

private:
    std::filesystem::path path;
    std::unique_ptr<backend::EmbeddedBackend> backend;
    Player a, b;
};

}  // namespace fuzz
