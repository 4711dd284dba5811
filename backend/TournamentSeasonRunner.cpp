/*
 * Runs tournament seasons by the server clock: ends weeks, ranks groups of players and bots, moves
 * players between tiers and lays out the next groups. The progress is kept in the database as
 * title data, player records and versioned statistics that serve as boards. CatchUp works through
 * what is due; WeekEnd places newcomers and brings bot scores up to date before it ranks, then
 * opens new score boards and calls Regroup. Regroup reads the tiers back from the records, so
 * these must be written first.
 */
#include "backend/TournamentSeasonRunner.h"

#include "backend/EmbeddedBackend.h"
#include "backend/TournamentRecord.h"

#include "engine/Log.h"
#include "engine/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

namespace backend {
namespace {

constexpr UtcMillis kHour = 3'600'000;
constexpr UtcMillis kDay = 24 * kHour;
constexpr UtcMillis kWeek = 7 * kDay;
// The server clock the game reads is universal time plus nine hours.
constexpr UtcMillis kGameClockOffset = 9 * kHour;
// The back end's weekly count takes the last hours before a week boundary.
constexpr UtcMillis kCountingTime = 4 * kHour;
// Upper limit for the weeks that Schedule works out from a season's dates.
constexpr int kMaxWeeks = 5;
// Board values count down from here, so a board's order is its layout.
constexpr std::int32_t kTopOfBoard = 1'000'000'000;
constexpr const char* kRecordKey = "TournamentTier";
// A user_data row under this key marks an account as a bot; Bots finds its accounts by it.
constexpr const char* kBotKey = "TournamentBot";
// An account with a value above zero here has joined, and PlaceNewcomers gives it a place.
constexpr const char* kJoinStatistic = "JoinTournament";

std::vector<std::string> Split(const std::string& text, char separator) { return TournamentRecord::Split(text, separator); }
std::optional<int> Int(const std::string& text) { return TournamentRecord::Number(text); }

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so that a leap day comes last; January and February belong to
    // the year before.
    y -= m <= 2;
    // Division rounds towards zero, so negative years are shifted by 399 to land in the right
    // 400-year era.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // With months counted from March, (153 * month + 2) / 5 gives the days before a month: April
    // is 1 and gives 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and 719468 moves day zero from 1 March of year 0 to 1970-01-01. For
    // 1970-01-01 the era is 4 and doe is 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// "2027_1_4_5_0_0" on the game's clock, as game-clock milliseconds.
std::optional<UtcMillis> DateOf(const std::string& text) {
    // The result is comparable with GameNow, not with the universal time of clock.Now().
    const auto parts = Split(text, '_');
    if (parts.size() != 6) return std::nullopt;
    std::array<int, 6> n{};
    for (std::size_t i = 0; i < 6; ++i) {
        const auto value = Int(parts[i]);
        if (!value) return std::nullopt;
        n[i] = *value;
    }
    // Checked before the casts to unsigned below, where a negative month or day would become a
    // huge number.
    if (n[1] < 1 || n[1] > 12 || n[2] < 1 || n[2] > 31) return std::nullopt;
    return DaysFromCivil(n[0], static_cast<unsigned>(n[1]), static_cast<unsigned>(n[2])) * kDay + n[3] * kHour +
           n[4] * 60'000 + n[5] * 1000;
}

// The inverse of DateOf: numbers are written without leading zeros, and milliseconds are dropped.
std::string DateText(UtcMillis gameMillis) {
    std::int64_t z = gameMillis / kDay + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out of the day count before dividing by 365, which gives the year within
    // the era.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month counted from March, 0 to 11; the next lines turn it back into 1 to 12 and give January
    // and February the following year.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
    const UtcMillis inDay = gameMillis % kDay;
    return fmt::format("{}_{}_{}_{}_{}_{}", y, m, d, inDay / kHour, inDay % kHour / 60'000, inDay % 60'000 / 1000);
}

// Progress through the schedule. Season 0 means that none has started; end is set once the
// season's last week has been ranked.
struct State {
    int season = 0;
    int week = 0;
    bool end = false;
};

// Week 2 of season 3 is stored as "3/2/False". ReadState splits the same three fields.
std::string TextOf(const State& s) { return fmt::format("{}/{}/{}", s.season, s.week, s.end ? "True" : "False"); }

// Board 1 holds players and board 2 bots: tier 2 has the scores "Silver1" and "Silver2", and the
// layouts "SilverGroup1" and "SilverGroup2". The tier must be 1 to 4, as it indexes the names.
std::string BoardName(int tier, int board) {
    return fmt::format("{}{}", TournamentSeasonRunner::kTierNames[static_cast<std::size_t>(tier - 1)], board);
}
std::string GroupBoardName(int tier, int board) {
    return fmt::format("{}Group{}", TournamentSeasonRunner::kTierNames[static_cast<std::size_t>(tier - 1)], board);
}

}  // namespace

const std::array<const char*, 4> TournamentSeasonRunner::kTierNames = {"Bronze", "Silver", "Gold", "Platinum"};

// One row of the schedule, with its start and end in game-clock milliseconds.
struct TournamentSeasonRunner::Season {
    int season = 0;
    UtcMillis start = 0;
    UtcMillis end = 0;
    int weeks = 1;
};

// An entry of a group board with its score of the week.
struct TournamentSeasonRunner::Entry {
    // The position is the zero-based place on the group board; divided by the tier's player count
    // it gives the group.
    std::int64_t account = 0;
    std::int64_t position = 0;
    std::int32_t score = 0;
    bool bot = false;
};

// Reads and writes the back end's tables for the runner, inside the caller's transaction.
struct TournamentSeasonRunner::Tables {
    EmbeddedBackend& b;

    // For schedule dates and a record's save date. The tables' own time columns take clock.Now()
    // without the offset.
    UtcMillis GameNow() const { return b.clock.Now() + kGameClockOffset; }

    // A missing key reads as an empty text, from which Schedule gets no seasons and ReadState the
    // default state.
    std::string Title(const char* key) {
        auto s = b.db.Query("SELECT value FROM title_data WHERE key = ?", key);
        return s.Step() ? s.Text(0) : std::string();
    }
    void SetTitle(const char* key, const std::string& value) {
        b.db.Run("INSERT INTO title_data(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                 key, value);
    }

    // A row takes seven fields, of which the first three are used: number, start and end. A "-" in
    // place of a number ends the list, and a row that does not read ends it too, but the rows
    // before it stay in use.
    std::vector<Season> Schedule() {
        std::vector<Season> seasons;
        const auto fields = Split(Title("TournamentSchedule"), '/');
        for (std::size_t i = 0; i + 7 <= fields.size() && fields[i] != "-"; i += 7) {
            const auto number = Int(fields[i]);
            const auto start = DateOf(fields[i + 1]);
            const auto end = DateOf(fields[i + 2]);
            if (!number || !start || !end || *end < *start) {
                engine::Log::Error("backend: the tournament schedule row {} does not read", i / 7 + 1);
                break;
            }
            // Half a week is added to round to the nearest whole week: a season that ends an hour
            // short of 28 days still counts as 4 weeks.
            const int weeks = static_cast<int>((*end - *start + kWeek / 2) / kWeek);
            seasons.push_back({*number, *start, *end, std::clamp(weeks, 1, kMaxWeeks)});
        }
        return seasons;
    }

    State ReadState() {
        const auto fields = Split(Title("NowTournamentSeason"), '/');
        State state;
        // Without a stored state the season stays 0, so CatchUp takes a running season with a
        // higher number as new.
        if (fields.size() < 3) return state;
        state.season = Int(fields[0]).value_or(0);
        state.week = Int(fields[1]).value_or(1);
        std::string end = fields[2];
        std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        state.end = end == "true";
        return state;
    }

    // A missing record and a damaged one both come back with season -1, so callers that compare
    // seasons treat them alike.
    TournamentRecord Record(std::int64_t account) {
        auto s = b.db.Query("SELECT value FROM user_data WHERE account_id = ? AND key = ?", account, kRecordKey);
        return s.Step() ? TournamentRecord::Parse(s.Text(0)) : TournamentRecord{};
    }
    // Also changes the caller's record, whose save date becomes the present game time.
    void Write(std::int64_t account, TournamentRecord& record) {
        record.saveDate = DateText(GameNow());
        b.db.Run("INSERT INTO user_data(account_id, key, value, updated_ms) VALUES(?, ?, ?, ?) "
                 "ON CONFLICT(account_id, key) DO UPDATE SET value = excluded.value, updated_ms = excluded.updated_ms",
                 account, kRecordKey, record.Text(), b.clock.Now());
    }

    // A board's current entries in order, each with its score on another statistic's current version.
    std::vector<Entry> Board(const std::string& board, const std::string& scores, bool bot) {
        std::vector<Entry> entries;
        // The left join keeps entries that have no score yet and gives them 0. Since values count
        // down from kTopOfBoard, descending order is ascending position, and subtracting the value
        // gives the position back.
        auto s = b.db.Query(
            "SELECT g.account_id, g.value, COALESCE(sc.value, 0) FROM statistics g "
            "LEFT JOIN statistics sc ON sc.account_id = g.account_id AND sc.name = ? AND sc.version = ? "
            "WHERE g.name = ? AND g.version = ? ORDER BY g.value DESC, g.seq",
            scores, b.CurrentStatisticVersion(scores), board, b.CurrentStatisticVersion(board));
        while (s.Step()) {
            entries.push_back({s.Int(0), kTopOfBoard - s.Int(1), static_cast<std::int32_t>(s.Int(2)), bot});
        }
        return entries;
    }

    // Starts a board afresh without deleting rows: older values stay under their version, and
    // Board asks for the current one.
    void NewVersion(const std::string& name) {
        b.db.Run("INSERT INTO statistic_versions(name, version, activated_ms) VALUES(?, 1, ?) "
                 "ON CONFLICT(name) DO UPDATE SET version = version + 1, activated_ms = excluded.activated_ms",
                 name, b.clock.Now());
    }
};

TournamentSeasonRunner::TournamentSeasonRunner(TournamentRules rules_) : rules(rules_) {}

void TournamentSeasonRunner::CatchUp(EmbeddedBackend& backend) {
    Database::Transaction tx(backend.db);
    Tables io{backend};
    const auto seasons = io.Schedule();
    if (seasons.empty()) return;
    State state = io.ReadState();
    const UtcMillis now = io.GameNow();
    auto find = [&](int number) -> const Season* {
        const auto it = std::find_if(seasons.begin(), seasons.end(), [&](const Season& s) { return s.season == number; });
        return it != seasons.end() ? &*it : nullptr;
    };
    bool changed = false;
    // One pass handles one event, so a long gap is made up in order: the old season's due weeks
    // first, then the new season, then its own due weeks. Each pass raises the week, ends the
    // season or moves to a higher season number, so the loop comes to an end.
    for (;;) {
        const Season* running = find(state.season);
        if (running != nullptr && !state.end && state.week >= 1) {
            // The week closes four hours before its boundary. With a start on 4 January at 5:00,
            // week 1 ends on 11 January at 1:00.
            const UtcMillis weekEnd = running->start + state.week * kWeek - kCountingTime;
            if (now >= weekEnd) {
                // Passes the planned end and not the present time, so bots gain no points for the
                // delay when the catch-up comes late.
                WeekEnd(backend, *running, state.week, weekEnd);
                if (state.week >= running->weeks) state.end = true;
                else ++state.week;
                changed = true;
                continue;
            }
        }
        const auto current = std::find_if(seasons.begin(), seasons.end(),
                                          [&](const Season& s) { return s.start <= now && now <= s.end; });
        // Asking for a higher number keeps a finished season from starting again while its dates
        // still hold. A season that passed entirely between two calls is skipped.
        if (current != seasons.end() && current->season > state.season) {
            state = {current->season, 1, false};
            StartNewVersions(backend, true);
            // Opens fresh group boards for the new season. Players with an older record get their
            // place later, through PlaceNewcomers.
            Regroup(backend, state.season, now);
            changed = true;
            continue;
        }
        break;
    }
    if (changed) io.SetTitle("NowTournamentSeason", TextOf(state));
    // With nothing more due, the running week is brought up to the present. The week is at least
    // 1, as week 0 would put its start seven days before the season's.
    if (const Season* running = find(state.season); running != nullptr && !state.end && state.season > 0) {
        PlaceNewcomers(backend, state.season, now);
        GrowBots(backend, *running, std::max(state.week, 1), now);
    }
    tx.Commit();
}

// Ends the current week at once, whatever the clock says. The next week still closes by its
// number: if week 1 ends early, week 2 runs until two weeks after the season's start less the
// counting time, and its bots stay at 0 until its regular start.
void TournamentSeasonRunner::ChangeTier(EmbeddedBackend& backend) {
    Database::Transaction tx(backend.db);
    Tables io{backend};
    const auto seasons = io.Schedule();
    State state = io.ReadState();
    const auto running = std::find_if(seasons.begin(), seasons.end(), [&](const Season& s) { return s.season == state.season; });
    if (running == seasons.end() || state.end) return;
    WeekEnd(backend, *running, std::max(state.week, 1), io.GameNow());
    if (state.week >= running->weeks) state.end = true;
    else ++state.week;
    io.SetTitle("NowTournamentSeason", TextOf(state));
    tx.Commit();
}

void TournamentSeasonRunner::AddTierPlayers(EmbeddedBackend& backend, const std::string& leaderboardName,
                                            const std::vector<std::string>& playerIds) {
    int tier = 0;
    for (int t = 1; t <= 4; ++t) {
        // The name must be that of a player score board: "Gold1" gives tier 3, while "Gold2" and
        // "GoldGroup1" give none.
        if (leaderboardName == BoardName(t, 1)) tier = t;
    }
    if (tier == 0) {
        engine::Log::Error("backend: {} is no tier's score board", leaderboardName);
        return;
    }
    Database::Transaction tx(backend.db);
    Tables io{backend};
    const int season = io.ReadState().season;
    for (const std::string& id : playerIds) {
        const auto account = backend.AccountByPlayerId(id);
        if (!account) continue;
        TournamentRecord record = io.Record(account->id);
        // Accounts without a record of this season are passed over; PlaceNewcomers starts those in
        // the lowest tier.
        if (record.season != season) continue;
        record.tier = tier;
        io.Write(account->id, record);
    }
    // Runs once after the loop, as it deals out groups from the records just written. The week's
    // scores stay, because it renews the group boards alone.
    Regroup(backend, season, io.GameNow());
    tx.Commit();
}

void TournamentSeasonRunner::MarkPaid(EmbeddedBackend& backend, const std::string& playerId,
                                      const std::string& rewardString) {
    const auto account = backend.AccountByPlayerId(playerId);
    if (!account || rewardString.empty()) return;
    Tables io{backend};
    TournamentRecord record = io.Record(account->id);
    bool changed = false;
    // "3_1_2/3_2_1" marks rank 2 of week 1 and rank 1 of week 2, both in season 3. Entries that do
    // not read are passed over.
    for (const std::string& entry : Split(rewardString, '/')) {
        const auto parts = Split(entry, '_');
        if (parts.size() != 3) continue;
        const auto season = Int(parts[0]);
        const auto week = Int(parts[1]);
        const auto rank = Int(parts[2]);
        // MarkPaid must stand left of the "or": on the right it would no longer run once an
        // earlier entry had been marked.
        if (season && week && rank) changed = record.MarkPaid(*season, *week, *rank) || changed;
    }
    if (changed) io.Write(account->id, record);
}

// Closes one week as of the time given. Ranking needs the current versions of the boards, so new
// ones are opened at the end.
void TournamentSeasonRunner::WeekEnd(EmbeddedBackend& backend, const Season& season, int week, UtcMillis at) {
    Tables io{backend};
    // An account that joined after the last catch-up has played the week on its tier's board all
    // the same: it is placed first, so that its runs are ranked.
    PlaceNewcomers(backend, season.season, at);
    GrowBots(backend, season, week, at);
    for (int tier = 1; tier <= 4; ++tier) {
        const int players = rules.players[static_cast<std::size_t>(tier - 1)];
        const int bots = rules.groupSize - players;
        std::map<std::int64_t, std::vector<Entry>> groups;
        for (const Entry& e : io.Board(GroupBoardName(tier, 1), BoardName(tier, 1), false)) {
            // With 20 players to a group, positions 0 to 19 make group 0 and position 20 opens
            // group 1.
            groups[e.position / players].push_back(e);
        }
        if (bots > 0) {
            for (const Entry& e : io.Board(GroupBoardName(tier, 2), BoardName(tier, 2), true)) {
                // The bot board has as many places per group as the player board, but the group
                // takes just its first "bots" places. With 20 players and 10 bots, places 0 to 9
                // of each 20 count. Groups without players are left out.
                if (e.position % players < bots && groups.count(e.position / players)) {
                    groups[e.position / players].push_back(e);
                }
            }
        }
        for (auto& [group, entries] : groups) {
            // Players were put first, so on equal scores they stand above the bots.
            std::stable_sort(entries.begin(), entries.end(),
                             [](const Entry& a, const Entry& b) { return a.score > b.score; });
            for (std::size_t i = 0; i < entries.size(); ++i) {
                // Bots get no record but still take up a rank: a player behind two bots is third.
                if (entries[i].bot) continue;
                const int rank = static_cast<int>(i) + 1;
                TournamentRecord record = io.Record(entries[i].account);
                if (record.season != season.season) continue;
                // Stored with the tier in which the rank was won, before the tier changes below;
                // the last 0 means not yet paid.
                record.placements.push_back({season.season, week, tier, rank, 0});
                record.scores.clear();
                record.tier = MovedTier(tier, rank, rules);
                io.Write(entries[i].account, record);
            }
        }
    }
    // Must come after the ranking, since Board would find the new versions empty. The new week
    // starts without scores.
    StartNewVersions(backend, true);
    Regroup(backend, season.season, io.GameNow());
}

// Deals out each tier's members anew from the records, in order of account, without gaps between
// positions.
void TournamentSeasonRunner::Regroup(EmbeddedBackend& backend, int season, UtcMillis /*now*/) {
    Tables io{backend};
    std::array<std::vector<std::pair<std::int64_t, TournamentRecord>>, 4> tiers;
    {
        // The block closes this query before the loop below writes to the same table.
        auto s = backend.db.Query("SELECT account_id, value FROM user_data WHERE key = ? ORDER BY account_id", kRecordKey);
        while (s.Step()) {
            TournamentRecord record = TournamentRecord::Parse(s.Text(1));
            if (record.season != season) continue;
            // The clamp keeps the index valid: a record whose tier is still -1 goes to tier 1.
            tiers[static_cast<std::size_t>(std::clamp(record.tier, 1, 4) - 1)].emplace_back(s.Int(0), std::move(record));
        }
    }
    StartNewVersions(backend, false);
    for (int tier = 1; tier <= 4; ++tier) {
        auto& members = tiers[static_cast<std::size_t>(tier - 1)];
        const int players = rules.players[static_cast<std::size_t>(tier - 1)];
        const std::string board = GroupBoardName(tier, 1);
        for (std::size_t i = 0; i < members.size(); ++i) {
            auto& [account, record] = members[i];
            // With 20 players to a group and 45 members, member 41 gets group 2, start 40, group
            // size min(20, 45 - 40) = 5 and board value 999999959.
            const int group = static_cast<int>(i) / players;
            record.tier = tier;
            record.tierIndex = group;
            record.minRank = group * players;
            record.groupCount = std::min<int>(players, static_cast<int>(members.size()) - group * players);
            // The mask keeps the lower 31 bits, so the stored seed is never negative.
            record.seed = static_cast<int>(rules.botSeed & 0x7FFFFFFF);
            io.Write(account, record);
            backend.SetStatistic(account, board, kTopOfBoard - static_cast<std::int32_t>(i));
        }
        // Rounds up, so that a part-filled last group gets bots too: (45 + 19) / 20 = 3.
        const int groups = (static_cast<int>(members.size()) + players - 1) / players;
        LayOutBots(backend, tier, groups);
    }
}

// Gives joined accounts without a record of this season the next places in tier 1, leaving the
// players already there where they are.
void TournamentSeasonRunner::PlaceNewcomers(EmbeddedBackend& backend, int season, UtcMillis /*now*/) {
    Tables io{backend};
    std::vector<std::pair<std::int64_t, TournamentRecord>> newcomers;
    {
        // The left join also finds accounts that have joined but have no record at all.
        auto s = backend.db.Query(
            "SELECT s.account_id, u.value FROM statistics s LEFT JOIN user_data u ON u.account_id = s.account_id AND u.key = ? "
            "WHERE s.name = ? AND s.value > 0 ORDER BY s.account_id",
            kRecordKey, kJoinStatistic);
        while (s.Step()) {
            TournamentRecord record = s.IsNull(1) ? TournamentRecord{} : TournamentRecord::Parse(s.Text(1));
            if (record.season != season) newcomers.emplace_back(s.Int(0), std::move(record));
        }
    }
    if (newcomers.empty()) return;
    const int players = rules.players[0];
    const std::string board = GroupBoardName(1, 1);
    // Positions run from 0 without gaps, so the number of entries is the next free position.
    std::int64_t position = static_cast<std::int64_t>(io.Board(board, BoardName(1, 1), false).size());
    for (auto& [account, record] : newcomers) {
        // An earlier season moves into the "before" fields, where its placements can still be
        // marked paid. A fresh record has season -1 and nothing to keep.
        if (record.season > 0) {
            record.beforeSeason = record.season;
            record.beforePlacements = std::move(record.placements);
        }
        // Needed after the move above too, which leaves the list in an unspecified state.
        record.placements.clear();
        record.scores.clear();
        record.season = season;
        record.tier = 1;
        const int group = static_cast<int>(position / players);
        record.tierIndex = group;
        record.minRank = group * players;
        record.groupCount = static_cast<int>(position % players) + 1;
        record.seed = static_cast<int>(rules.botSeed & 0x7FFFFFFF);
        io.Write(account, record);
        backend.SetStatistic(account, board, kTopOfBoard - static_cast<std::int32_t>(position));
        // A newcomer at the start of a group opens it, so the bot board must grow by one group;
        // later members find its bots in place.
        if (position % players == 0) LayOutBots(backend, 1, group + 1);
        ++position;
    }
}

// Works out each total anew from its seed instead of adding to the stored one, so repeated calls
// with the same time change nothing.
void TournamentSeasonRunner::GrowBots(EmbeddedBackend& backend, const Season& season, int week, UtcMillis at) {
    Tables io{backend};
    const UtcMillis weekStart = season.start + (week - 1) * kWeek;
    for (int tier = 1; tier <= 4; ++tier) {
        const int players = rules.players[static_cast<std::size_t>(tier - 1)];
        const int bots = rules.groupSize - players;
        if (bots <= 0) continue;
        const std::string scores = BoardName(tier, 2);
        for (const Entry& e : io.Board(GroupBoardName(tier, 2), scores, true)) {
            // These places are on the board but WeekEnd does not rank them, so they need no score.
            if (e.position % players >= bots) continue;
            const int score = BotScore(BotSeedOf(e.account, season.season, week, tier), rules, weekStart, at);
            if (score != e.score) backend.SetStatistic(e.account, scores, score);
        }
    }
}

// Returns the existing bot accounts and creates the rest; the list can be longer than asked for.
std::vector<std::int64_t> TournamentSeasonRunner::Bots(EmbeddedBackend& backend, std::size_t count) {
    std::vector<std::int64_t> bots;
    {
        auto s = backend.db.Query("SELECT account_id FROM user_data WHERE key = ? ORDER BY account_id", kBotKey);
        while (s.Step()) bots.push_back(s.Int(0));
    }
    if (bots.size() >= count) return bots;
    Tables io{backend};
    auto names = Split(io.Title("TournamentBotNames"), '/');
    auto avatars = Split(io.Title("TournamentBotAvatars"), ',');
    // Split turns a missing name list into one empty name, which is replaced here.
    if (names.size() == 1 && names[0].empty()) names = {"Bot"};
    while (bots.size() < count) {
        const std::size_t n = bots.size();
        std::string name = names[n % names.size()];
        // When the names run out they start again with a number: with three names, the fourth bot
        // gets the first name followed by 2.
        if (n >= names.size()) name += std::to_string(n / names.size() + 1);
        // A player may hold the name already; display names are unique.
        for (int suffix = 2;; ++suffix) {
            auto taken = backend.db.Query("SELECT 1 FROM accounts WHERE display_name = ?", name);
            if (!taken.Step()) break;
            name = names[n % names.size()] + "_" + std::to_string(suffix);
        }
        // Split returns at least one piece, so the remainder is never taken by zero.
        const std::string avatar = avatars[n % avatars.size()];
        bots.push_back(backend.CreateBotAccount(name, avatar));
        // Without this row the next call would not find the account and would create another bot.
        backend.db.Run("INSERT INTO user_data(account_id, key, value, updated_ms) VALUES(?, ?, '1', ?)", bots.back(),
                       kBotKey, backend.clock.Now());
    }
    return bots;
}

// Each tier takes its bots from the start of the same list, so one account can stand in several
// tiers. BotSeedOf includes the tier, which gives it a separate seed in each.
void TournamentSeasonRunner::LayOutBots(EmbeddedBackend& backend, int tier, int groups) {
    const int players = rules.players[static_cast<std::size_t>(tier - 1)];
    if (rules.groupSize - players <= 0 || groups <= 0) return;
    // The bots of a group stand from the group's start on the bot board, as its players do on theirs.
    const std::size_t count = static_cast<std::size_t>(groups) * static_cast<std::size_t>(players);
    const auto bots = Bots(backend, count);
    const std::string board = GroupBoardName(tier, 2);
    for (std::size_t i = 0; i < count; ++i) {
        backend.SetStatistic(bots[i], board, kTopOfBoard - static_cast<std::int32_t>(i));
    }
}

// True renews the score boards and false the group boards, for players and bots of all four tiers.
// The two are apart so that groups can change while the week's scores stay.
void TournamentSeasonRunner::StartNewVersions(EmbeddedBackend& backend, bool scores) {
    Tables io{backend};
    for (int tier = 1; tier <= 4; ++tier) {
        for (int board = 1; board <= 2; ++board) io.NewVersion(scores ? BoardName(tier, board) : GroupBoardName(tier, board));
    }
}

// The same bot, season, week and tier give the same seed again, so a bot's daily draws need not be
// stored. The shifts keep tier, week and season in separate bits as long as the season is below
// 4096.
std::uint64_t TournamentSeasonRunner::BotSeedOf(std::int64_t bot, int season, int week, int tier) const {
    return rules.botSeed ^ (static_cast<std::uint64_t>(bot) << 20) ^ (static_cast<std::uint64_t>(season) << 8) ^
           (static_cast<std::uint64_t>(week) << 4) ^ static_cast<std::uint64_t>(tier);
}

// If the top 5 rise and ranks from 21 drop, rank 5 in tier 2 goes to tier 3, rank 21 to tier 1 and
// rank 6 stays. Tiers 1 and 4 are the limits.
int TournamentSeasonRunner::MovedTier(int tier, int rank, const TournamentRules& rules) {
    if (rank <= rules.promoted) return std::min(tier + 1, 4);
    if (rank >= rules.droppedFrom) return std::max(tier - 1, 1);
    return tier;
}

// Adds up one score a day, each counted from its own drawn hour. The seed fixes the draws, so a
// later time reveals more of the same week.
int TournamentSeasonRunner::BotScore(std::uint64_t seed, const TournamentRules& rules, UtcMillis weekStart,
                                     UtcMillis now) {
    engine::Random hours(seed);
    // A second generator keeps the scores' sequence apart from that of the hours.
    engine::Random scores(seed ^ 0x9E3779B97F4A7C15ull);
    int total = 0;
    for (int i = 0; i < 7; ++i) {
        const int hour = hours.Range(rules.botHourMin, rules.botHourMax);
        const int score = scores.Range(rules.botScoreMin, rules.botScoreMax);
        const UtcMillis day = weekStart + i * kDay;
        // Days are counted from the week's start time, so a day that begins at 5:00 is not reached
        // at 4:00.
        if (day > now) break;
        // Once the calendar day is over its score counts whatever its hour. On the same day it
        // waits for the hour: with a start at 5:00 and a drawn hour of 14, it is missing at 13:59
        // and counts from 14:00.
        if (day / kDay < now / kDay) total += score;
        else if (day % kDay / kHour < hour && now % kDay / kHour >= hour) total += score;
    }
    return total;
}

}  // namespace backend
