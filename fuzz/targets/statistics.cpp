// The back end's statistics, versions and leaderboards, called by a signed-in tester account with
// any arguments, over a version of "Tier" that the database file holds as written by hand: the
// first line is that version (any whole number text), the rest a JSON array of calls, each
// {"op": "update" | "versions" | "increment" | "board" | "around", "name", "value", "start",
// "count"}. Every call answers; a refused one changes nothing; a version list holds at most its
// limit, the current version last; a version out of the 32-bit range is answered as damaged
// data, never listed or moved on; the other account's statistics stay as they were.
#include "backend/InputLimits.h"
#include "fuzz/BackendHarness.h"
#include "fuzz/FuzzSupport.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace {

using nlohmann::json;

// A key that is missing or holds another type reads as the empty string, so a call whose "op" is a
// number matches no branch and is passed over.
std::string Str(const json& call, const char* key) {
    const auto it = call.find(key);
    return it != call.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The number is read in 64 bits and cut to 32, so 4294967297 arrives as 1; a missing key, a
// fraction or a string arrives as 0.
std::int32_t Int(const json& call, const char* key) {
    const auto it = call.find(key);
    return it != call.end() && it->is_number_integer() ? static_cast<std::int32_t>(it->get<std::int64_t>()) : 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpProcess();
    fuzz::BackendHarness::SetUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Logs::Clear();
    const std::string input(fuzz::Text(data, size));
    const auto cut = input.find('\n');
    // Without a newline cut is npos, so the whole input is the version text and the call list
    // below becomes "[]".
    const std::string versionText = input.substr(0, cut);
    std::int64_t stored = 0;
    const auto [end, error] = std::from_chars(versionText.data(), versionText.data() + versionText.size(), stored);
    // from_chars stops at the first character it cannot use, so the end test is what turns away
    // "12x"; an empty line or a number beyond 64 bits fails through error.
    if (error != std::errc() || end != versionText.data() + versionText.size()) return 0;
    // With exceptions off, malformed JSON comes back as a discarded value, which is no array, so
    // the run ends before a harness is built.
    const auto calls = json::parse(cut == std::string::npos ? "[]" : input.substr(cut + 1), nullptr, false);
    if (!calls.is_array()) return 0;

    fuzz::BackendHarness harness;
    auto& backend = harness.Backend();
    const auto& a = harness.A();
    const auto& b = harness.B();
    backend.SetTesterPlayerIds({a.playerId});
    FUZZ_CHECK(backend.AdminSetStatistic(b.playerId, "Tier", 7).Ok(), "the other account's score");
    // Binds the text as written, not the parsed number, so a form such as "007" reaches the insert
    // unchanged.
    harness.Write("INSERT INTO statistic_versions(name, version, activated_ms) VALUES('Tier', ?1, 0)", {versionText});
    // 4294967295 is the highest version that counts as sound; 4294967296 and -1 are both damaged.
    const bool damaged = stored < 0 || stored > static_cast<std::int64_t>(UINT32_MAX);

    int count = 0;
    for (const auto& call : calls) {
        // The first element that is no object ends the run, and so does the seventeenth call;
        // calls with an unknown "op" use up the sixteen too.
        if (!call.is_object() || ++count > 16) break;
        const std::string op = Str(call, "op");
        const std::string name = Str(call, "name");
        // Both dumps and the version must be taken before the call, as the checks after the
        // branches compare against them.
        const std::string before = harness.DumpAll();
        const std::string other = harness.DumpAccount(b.accountId);
        const auto current = harness.QueryInt("SELECT version FROM statistic_versions WHERE name = ?1", {name});
        std::optional<backend::ErrorReport> refusal;
        if (op == "update") {
            backend::UpdateStatisticsRequest request;
            // Repeats one name within a single request to try duplicates: a count of 0 or -5 still
            // sends one entry, and 1000 sends 64.
            for (int i = 0; i < std::max(1, Int(call, "count")) && i < 64; ++i) request.statistics.push_back({name, Int(call, "value")});
            const auto result = backend.UpdatePlayerStatistics(a.ticket, request);
            if (!result.Ok()) refusal = result.Error();
        } else if (op == "versions") {
            const auto result = backend.GetPlayerStatisticVersions(a.ticket, name);
            if (!result.Ok()) {
                refusal = result.Error();
            } else {
                const auto& versions = result.Value();
                // Must come before the next check, since back() needs a list that is not empty.
                FUZZ_CHECK(!versions.empty() && versions.size() <= backend::limits::kStatisticVersionsListed.max,
                           "{} versions listed", versions.size());
                // A name without a version row counts as being at version 0.
                FUZZ_CHECK(static_cast<std::int64_t>(versions.back().version) == current.value_or(0),
                           "the last version listed is {}, not the current", versions.back().version);
                for (std::size_t i = 1; i < versions.size(); ++i)
                    FUZZ_CHECK(versions[i].version == versions[i - 1].version + 1, "the versions listed are not in a row");
            }
        } else if (op == "increment") {
            const auto result = backend.IncrementPlayerStatisticVersion(a.ticket, name);
            if (!result.Ok()) refusal = result.Error();
            else FUZZ_CHECK(static_cast<std::int64_t>(result.Value().version) == current.value_or(0) + 1, "the version moved by other than one");
        } else if (op == "board") {
            backend::LeaderboardRequest request;
            request.statisticName = name;
            request.startPosition = Int(call, "start");
            request.maxResultsCount = Int(call, "count");
            const auto result = backend.GetLeaderboard(a.ticket, request);
            if (!result.Ok()) refusal = result.Error();
        } else if (op == "around") {
            backend::LeaderboardAroundPlayerRequest request;
            request.statisticName = name;
            request.maxResultsCount = Int(call, "count");
            const auto result = backend.GetLeaderboardAroundPlayer(a.ticket, request);
            if (!result.Ok()) refusal = result.Error();
        } else {
            continue;
        }
        if (refusal) FUZZ_CHECK(harness.DumpAll() == before, "the refused {} ({}) changed the database", op, refusal->errorMessage);
        // Updates are left out: one may succeed or be refused while the stored version is damaged,
        // but the other operations must refuse.
        if (name == "Tier" && damaged && op != "update") FUZZ_CHECK(refusal.has_value(), "the {} used a damaged version", op);
        FUZZ_CHECK(harness.DumpAccount(b.accountId) == other, "the {} changed the other account", op);
        const auto after = harness.QueryInt("SELECT version FROM statistic_versions WHERE name = ?1", {name});
        // An unchanged version passes even when damaged. A changed one must still exist and lie
        // within 32 bits, so a call that removed the row would fail here.
        FUZZ_CHECK(after == current || (after && *after >= 0 && *after <= static_cast<std::int64_t>(UINT32_MAX)),
                   "the {} left the version at {}", op, after.value_or(-1));
    }
    return 0;
}
