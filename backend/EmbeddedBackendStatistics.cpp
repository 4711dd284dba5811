// EmbeddedBackend: statistics with versions, leaderboards and the administrative calls.
#include "backend/EmbeddedBackend.h"

#include "backend/EmbeddedBackendInternal.h"
#include "backend/InputLimits.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace backend {
namespace {

// Keeps one score per player and statistic, and ranks the scores that belong to the statistic's
// current version. Writes go through SetStatistic, which stamps each row with that version and a
// sequence number; the leaderboards filter on the version and sort by value, then by sequence
// number. Raising the version therefore empties a board without deleting a row. Player calls
// authenticate a ticket first, while the administrative ones take a player id instead. Names and
// page sizes are checked before they reach a query.
std::optional<ErrorReport> CheckStatisticName(const std::string& name) {
    if (name.empty()) return InvalidParams("a statistic name is empty");
    return limits::kStatisticNameBytes.Check(name.size());
}

// The lower bound has to be tested before the cast: -1 converted to size_t would become an
// enormous count. An empty optional means the page size is accepted.
std::optional<ErrorReport> CheckPage(std::int32_t count) {
    if (count < 1) return InvalidParams("a page holds at least one entry");
    return limits::kLeaderboardPage.Check(static_cast<std::size_t>(count));
}

// A version read from the file; one outside the 32-bit range was never written by this back end.
std::uint32_t StoredVersion(std::int64_t stored) {
    // The cast below would silently wrap. 4294967295 still passes, while 4294967296 would turn
    // into version 0 and bring old scores back, so it throws instead.
    if (stored < 0 || stored > static_cast<std::int64_t>(UINT32_MAX))
        throw DatabaseError(fmt::format("a statistic version in the database is out of range: {}", stored));
    return static_cast<std::uint32_t>(stored);
}

}  // namespace

// A statistic without a row is at version 0. IncrementPlayerStatisticVersion relies on this when
// it inserts 1 as the first stored version.
std::uint32_t EmbeddedBackend::CurrentStatisticVersion(const std::string& name) {
    auto s = db.Query("SELECT version FROM statistic_versions WHERE name = ?", name);
    return s.Step() ? StoredVersion(s.Int(0)) : 0;
}

// The rows come back in name order, not in the order of the request, and an empty list of names
// selects every statistic. A name the player has no row for is left out rather than reported as
// zero. The version is the one the score was written under, which may be older than the current
// one.
std::vector<StatisticValue> EmbeddedBackend::ReadStatistics(std::int64_t accountId, const std::vector<std::string>& names) {
    std::vector<StatisticValue> values;
    auto s = db.Query("SELECT name, value, version FROM statistics WHERE account_id = ? ORDER BY name", accountId);
    while (s.Step()) {
        StatisticValue v{s.Text(0), static_cast<std::int32_t>(s.Int(1)), static_cast<std::uint32_t>(s.Int(2))};
        if (names.empty() || std::find(names.begin(), names.end(), v.statisticName) != names.end())
            values.push_back(std::move(v));
    }
    return values;
}

// Replaces the score even when the new value is lower; no maximum is kept. The table holds one row
// per account and name, so a score from an earlier version is overwritten. Several statements run
// here, and UpdatePlayerStatistics and AdminSetStatistic both open a transaction around the call.
void EmbeddedBackend::SetStatistic(std::int64_t accountId, const std::string& name, std::int32_t value) {
    const std::uint32_t version = CurrentStatisticVersion(name);
    // Stays empty when there is no row, which keeps a first score of 0 apart from an unchanged 0:
    // the first one must still be inserted.
    std::optional<std::int64_t> oldValue;
    std::uint32_t oldVersion = 0;
    {
        auto s = db.Query("SELECT value, version FROM statistics WHERE account_id = ? AND name = ?", accountId, name);
        if (s.Step()) {
            oldValue = s.Int(0);
            oldVersion = static_cast<std::uint32_t>(s.Int(1));
        }
    }
    // An unchanged value keeps its place among equal scores.
    if (oldValue && *oldValue == value && oldVersion == version) return;
    // Reached for a new value, a first score, or the same value under a newer version: 500 stored
    // at version 2 is written again once the version is 3. Ties go to the lower number, so a
    // player who reached 500 with 7 stands before one who reached it with 9.
    const std::int64_t seq = NextCounter("statistic");
    db.Run("INSERT INTO statistics(account_id, name, version, value, seq) VALUES(?, ?, ?, ?, ?) "
           "ON CONFLICT(account_id, name) DO UPDATE SET version = excluded.version, value = excluded.value, seq = excluded.seq",
           accountId, name, version, static_cast<std::int64_t>(value), seq);
}

Result<Empty> EmbeddedBackend::UpdatePlayerStatistics(const std::string& ticket, const UpdateStatisticsRequest& request) {
    return Guarded<Empty>([&]() -> Result<Empty> {
        const auto auth = Authenticate(ticket);
        if (!auth.Ok()) return auth.Error();
        if (request.statistics.empty()) return InvalidParams("no statistic to update");
        if (auto past = limits::kStatisticsPerUpdate.Check(request.statistics.size())) return *past;
        // All names are checked before the first write, so a bad third entry cannot follow two
        // stored ones.
        for (const auto& u : request.statistics) {
            if (auto refused = CheckStatisticName(u.statisticName)) return *refused;
        }
        Database::Transaction tx(db);
        // Entries are applied in request order. If a name appears twice, the later value stays.
        for (const auto& u : request.statistics) SetStatistic(auth.Value().id, u.statisticName, u.value);
        tx.Commit();
        return Empty{};
    });
}

// Reads the caller's own scores only. Names are not validated here, because an unknown one simply
// matches no row.
Result<std::vector<StatisticValue>> EmbeddedBackend::GetPlayerStatistics(const std::string& ticket,
                                                                        const std::vector<std::string>& names) {
    return Guarded<std::vector<StatisticValue>>([&]() -> Result<std::vector<StatisticValue>> {
        const auto auth = Authenticate(ticket);
        if (!auth.Ok()) return auth.Error();
        return ReadStatistics(auth.Value().id, names);
    });
}

Result<std::vector<StatisticVersion>> EmbeddedBackend::GetPlayerStatisticVersions(const std::string& ticket,
                                                                                 const std::string& name) {
    return Guarded<std::vector<StatisticVersion>>([&]() -> Result<std::vector<StatisticVersion>> {
        const auto auth = Authenticate(ticket);
        if (!auth.Ok()) return auth.Error();
        if (auto refused = CheckStatisticName(name)) return *refused;
        // Versions are numbered from 0; the latest ones up to the current are listed, the current last.
        std::vector<StatisticVersion> versions;
        auto s = db.Query("SELECT version, activated_ms FROM statistic_versions WHERE name = ?", name);
        // Kept in 64 bits for the loop below: at version 4294967295 a 32-bit counter would wrap to
        // 0 after the last step and never exceed the current version.
        std::uint64_t current = 0;
        UtcMillis activated = 0;
        // One row per statistic holds only the latest activation time, so earlier versions are
        // listed with 0. A statistic that was never incremented yields the single version 0, also
        // with time 0.
        if (s.Step()) {
            current = StoredVersion(s.Int(0));
            activated = s.Int(1);
        }
        const std::uint64_t listed = limits::kStatisticVersionsListed.max;
        // With a limit of 10 and version 12 the list starts at 12 - 10 + 1 = 3 and runs to 12, ten
        // entries. At version 4 it starts at 0 and has five. The comparison comes first because
        // the unsigned subtraction would wrap for small versions.
        for (std::uint64_t v = current >= listed ? current - listed + 1 : 0; v <= current; ++v)
            versions.push_back(StatisticVersion{name, static_cast<std::uint32_t>(v), v == current ? activated : 0});
        return versions;
    });
}

// Builds one row for both leaderboard calls. The linked accounts are dropped whatever the
// constraints ask for, and this applies to the caller's own entry too.
LeaderboardEntry EmbeddedBackend::ReadEntry(std::int64_t accountId, const std::string& playerId, std::int32_t position,
                                            std::int32_t value, const ProfileConstraints& constraints) {
    LeaderboardEntry entry;
    entry.playerId = playerId;
    entry.position = position;
    entry.statValue = value;
    PlayerProfile profile = ReadProfile(accountId, constraints);
    // Other players' linked identities are private.
    profile.linkedAccounts.reset();
    // Copied before the profile is moved from on the next line.
    entry.displayName = profile.displayName;
    entry.profile = std::move(profile);
    return entry;
}

// Returns one page of the current version's ranking. A start position past the last score gives an
// empty list, still with the version filled in.
Result<LeaderboardResult> EmbeddedBackend::GetLeaderboard(const std::string& ticket, const LeaderboardRequest& request) {
    return Guarded<LeaderboardResult>([&]() -> Result<LeaderboardResult> {
        const auto auth = Authenticate(ticket);
        if (!auth.Ok()) return auth.Error();
        if (auto refused = CheckStatisticName(request.statisticName)) return *refused;
        if (request.startPosition < 0) return InvalidParams("the start position is negative");
        if (auto refused = CheckPage(request.maxResultsCount)) return *refused;
        LeaderboardResult result;
        result.version = CurrentStatisticVersion(request.statisticName);
        // The rows are collected first and the query object is closed, so no ranking query is open
        // while ReadEntry loads each profile.
        std::vector<std::tuple<std::int64_t, std::string, std::int32_t>> rows;
        {
            auto s = db.Query(
                "SELECT s.account_id, a.player_id, s.value FROM statistics s JOIN accounts a ON a.id = s.account_id "
                "WHERE s.name = ? AND s.version = ? ORDER BY s.value DESC, s.seq LIMIT ? OFFSET ?",
                request.statisticName, result.version, request.maxResultsCount, request.startPosition);
            while (s.Step()) rows.emplace_back(s.Int(0), s.Text(1), static_cast<std::int32_t>(s.Int(2)));
        }
        // Positions count from 0 over the whole board: a page starting at 20 numbers its entries
        // 20, 21 and so on.
        std::int32_t position = request.startPosition;
        for (const auto& [accountId, playerId, value] : rows)
            result.leaderboard.push_back(ReadEntry(accountId, playerId, position++, value, request.profileConstraints));
        return result;
    });
}

// Finds the caller's rank by counting the scores ahead, then reads a page with the caller near its
// middle. Both steps must use the same order, value descending and then seq ascending, or the page
// would be numbered wrongly.
Result<LeaderboardResult> EmbeddedBackend::GetLeaderboardAroundPlayer(const std::string& ticket,
                                                                      const LeaderboardAroundPlayerRequest& request) {
    return Guarded<LeaderboardResult>([&]() -> Result<LeaderboardResult> {
        const auto auth = Authenticate(ticket);
        if (!auth.Ok()) return auth.Error();
        if (auto refused = CheckStatisticName(request.statisticName)) return *refused;
        if (auto refused = CheckPage(request.maxResultsCount)) return *refused;
        const Account& me = auth.Value();
        LeaderboardResult result;
        result.version = CurrentStatisticVersion(request.statisticName);
        std::optional<std::pair<std::int64_t, std::int64_t>> mine;  // value, seq
        {
            auto s = db.Query("SELECT value, seq FROM statistics WHERE account_id = ? AND name = ? AND version = ?", me.id,
                              request.statisticName, result.version);
            // A score left over from an earlier version does not match the query, so its owner is
            // treated as having no score.
            if (s.Step()) mine = std::make_pair(s.Int(0), s.Int(1));
        }
        std::int64_t myPosition = 0;
        {
            // Counts the rows that sort before the caller's. With a score of 500 and seq 9,
            // against 700, 500 with seq 4, 500 with seq 12 and 300, two rows are ahead and the
            // position is 2. Without a score, all rows are counted.
            auto s = mine ? db.Query("SELECT COUNT(*) FROM statistics WHERE name = ? AND version = ? AND "
                                     "(value > ? OR (value = ? AND seq < ?))",
                                     request.statisticName, result.version, mine->first, mine->first, mine->second)
                          : db.Query("SELECT COUNT(*) FROM statistics WHERE name = ? AND version = ?",
                                     request.statisticName, result.version);
            if (s.Step()) myPosition = s.Int(0);
        }
        // This answer has one entry and no neighbours, whatever page size was asked for.
        if (!mine) {
            // A player without a score stands after everyone, with no value.
            result.leaderboard.push_back(
                ReadEntry(me.id, me.playerId, static_cast<std::int32_t>(myPosition), 0, request.profileConstraints));
            return result;
        }
        // At position 10 a page of 5 starts at 10 - 2 = 8 and covers 8 to 12. A page of 4 starts
        // at 9, with one entry above the caller and two below. Position 1 would give -1 and is
        // held at 0. Near the bottom the page is not moved up, so the last player of 20, asking
        // for 5, gets positions 17 to 19.
        const std::int64_t start = std::max<std::int64_t>(0, myPosition - (request.maxResultsCount - 1) / 2);
        std::vector<std::tuple<std::int64_t, std::string, std::int32_t>> rows;
        {
            auto s = db.Query(
                "SELECT s.account_id, a.player_id, s.value FROM statistics s JOIN accounts a ON a.id = s.account_id "
                "WHERE s.name = ? AND s.version = ? ORDER BY s.value DESC, s.seq LIMIT ? OFFSET ?",
                request.statisticName, result.version, request.maxResultsCount, start);
            while (s.Step()) rows.emplace_back(s.Int(0), s.Text(1), static_cast<std::int32_t>(s.Int(2)));
        }
        std::int32_t position = static_cast<std::int32_t>(start);
        for (const auto& [accountId, playerId, value] : rows)
            result.leaderboard.push_back(ReadEntry(accountId, playerId, position++, value, request.profileConstraints));
        return result;
    });
}

Result<SegmentResult> EmbeddedBackend::GetPlayersInSegment(const std::string& ticket, const std::string& segmentId) {
    return Guarded<SegmentResult>([&]() -> Result<SegmentResult> {
        const auto auth = Authenticate(ticket);
        if (!auth.Ok()) return auth.Error();
        // Tested before the segment name, so a player who is not a tester gets NotAuthorized for
        // any segment.
        if (!IsTester(auth.Value())) return ErrorReport::Make(ErrorCode::NotAuthorized, "testers only");
        // The one segment of the embedded back end: every account.
        if (segmentId != "AllPlayers") return ErrorReport::Make(ErrorCode::InvalidParams, "unknown segment");
        SegmentResult result;
        auto s = db.Query("SELECT player_id, display_name FROM accounts ORDER BY id");
        while (s.Step()) {
            SegmentPlayer p{s.Text(0), std::nullopt};
            // A NULL name leaves the optional empty, which keeps it distinct from an empty text.
            if (!s.IsNull(1)) p.displayName = s.Text(1);
            result.players.push_back(std::move(p));
        }
        return result;
    });
}

// Starts a new round of a statistic. The old scores stay in their rows, where GetPlayerStatistics
// still finds them with their old version, but both leaderboards stop seeing them at once.
Result<StatisticVersion> EmbeddedBackend::IncrementPlayerStatisticVersion(const std::string& ticket,
                                                                         const std::string& name) {
    return Guarded<StatisticVersion>([&]() -> Result<StatisticVersion> {
        const auto auth = Authenticate(ticket);
        if (!auth.Ok()) return auth.Error();
        if (!IsTester(auth.Value())) return ErrorReport::Make(ErrorCode::NotAuthorized, "testers only");
        if (auto refused = CheckStatisticName(name)) return *refused;
        // One more step would store a number StoredVersion refuses, and every later read of this
        // statistic's version would throw.
        if (CurrentStatisticVersion(name) == UINT32_MAX) return InvalidParams("the statistic is at its last version");
        const UtcMillis now = clock.Now();
        // The first call inserts 1, since a missing row already stands for version 0; later calls
        // add 1 to the stored number. RETURNING hands back the new version from the same
        // statement, so no second read is needed.
        auto s = db.Query(
            "INSERT INTO statistic_versions(name, version, activated_ms) VALUES(?, 1, ?) "
            "ON CONFLICT(name) DO UPDATE SET version = version + 1, activated_ms = excluded.activated_ms RETURNING version",
            name, now);
        if (!s.Step()) throw DatabaseError("version did not answer");
        return StatisticVersion{name, StoredVersion(s.Int(0)), now};
    });
}

// Sets the score of any player without a ticket. It shares SetStatistic with the player's own
// update, so version and tie order follow the same rules.
Result<Empty> EmbeddedBackend::AdminSetStatistic(const std::string& playerId, const std::string& name, std::int32_t value) {
    return Guarded<Empty>([&]() -> Result<Empty> {
        const auto account = AccountByPlayerId(playerId);
        if (!account) return ErrorReport::Make(ErrorCode::AccountNotFound, "no such player");
        if (auto refused = CheckStatisticName(name)) return *refused;
        Database::Transaction tx(db);
        SetStatistic(account->id, name, value);
        tx.Commit();
        return Empty{};
    });
}

// Creates the key or overwrites its value and time; the player's other keys are untouched. It is a
// single statement, so no explicit transaction is opened.
Result<Empty> EmbeddedBackend::AdminSetUserData(const std::string& playerId, const std::string& key,
                                                const std::string& value) {
    return Guarded<Empty>([&]() -> Result<Empty> {
        const auto account = AccountByPlayerId(playerId);
        if (!account) return ErrorReport::Make(ErrorCode::AccountNotFound, "no such player");
        db.Run("INSERT INTO user_data(account_id, key, value, updated_ms) VALUES(?, ?, ?, ?) "
               "ON CONFLICT(account_id, key) DO UPDATE SET value = excluded.value, updated_ms = excluded.updated_ms",
               account->id, key, value, clock.Now());
        return Empty{};
    });
}

}  // namespace backend
