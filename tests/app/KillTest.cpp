// Plays killed outright at moments spread over the sign-in, the run, the reward grant and the save:
// each next play on the folder signs into the same account and shows all that the plays before it
// reported as saved, and no item is granted twice.
#include "tests/app/MainJob.h"
#include "tests/engine-util/TempFolder.h"

#include <gtest/gtest.h>

#include <utility>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testutil::MainJobRun;

// Owned equipment, instance id to item, as a stageStart or profileSaved line shows it.
using Owned = std::map<std::string, std::string>;
using Counts = std::map<std::string, int>;

Counts CountByItem(const Owned& owned) {
    Counts counts;
    for (const auto& [instance, item] : owned) ++counts[item];
    return counts;
}

Owned OwnedOf(const nlohmann::json& line) { return line.at("equipment").get<Owned>(); }

// The equipment the sample's player levels up to `level` pay, by item.
Counts LevelRewardsUpTo(int level) {
    static const nlohmann::json rows = [] {
        std::ifstream file(std::string(RUNSLASH_SOURCE_DIR) + "/Resources/Json/24.json");
        return nlohmann::json::parse(file);
    }();
    const auto split = [](const std::string& text) {
        std::vector<std::string> parts;
        std::stringstream in(text);
        for (std::string part; std::getline(in, part, '/');) parts.push_back(part);
        return parts;
    };
    Counts rewards;
    for (const auto& row : rows) {
        if (std::stoi(row.at("LEVEL").get<std::string>()) > level) continue;
        const auto types = split(row.at("REWARDTYPE"));
        const auto uids = split(row.at("REWARDUID"));
        const auto counts = split(row.at("REWARDQUANTITY"));
        for (std::size_t i = 0; i < types.size() && i < uids.size() && i < counts.size(); ++i) {
            if (types[i] == "EQUIPMENT") rewards[uids[i]] += std::stoi(counts[i]);
        }
    }
    return rewards;
}

// Per stage, how many lines the last unkilled play of it printed.
using Lengths = std::map<std::string, int>;

// One account's plays on one data folder, each checked against what the ones before it reported.
class Chain {
public:
    // Starts from the lengths of another account's plays, until its own plays show theirs.
    Chain(fs::path data, Lengths lengths) : lengths(std::move(lengths)), data(std::move(data)) {}

    // Where a killed play was: before its stage started, in its run, or past its runEnd line in
    // the reward grant and the save.
    enum class Phase { NOT_KILLED, SIGN_IN, RUN, GRANT_AND_SAVE };

    // Plays stage 2 (which drops an item) once stage 1 is saved as cleared, else stage 1; killed
    // at the point, if one is given.
    Phase Play(const std::string& point) {
        SCOPED_TRACE(point.empty() ? "the play after the kills" : "killed at " + point);
        const std::string stage = NextStage();
        std::vector<std::string> env;
        if (!point.empty()) env.push_back("RUNSLASH_KILL_AT=" + point);
        const MainJobRun run = testutil::RunMainJob({"play", "--data-dir", data.string(), "--stage", stage}, env);
        const bool killed = run.signal == SIGKILL;
        EXPECT_TRUE(killed || run.exitCode == 0) << run.Describe();
        if (point.empty()) {
            EXPECT_EQ(run.exitCode, 0) << run.Describe();
        }
        Check(run, killed);
        if (!killed) lengths[stage] = static_cast<int>(run.out.size());
        if (!killed) return Phase::NOT_KILLED;
        if (run.Events("stageStart").empty()) return Phase::SIGN_IN;
        return run.Events("runEnd").empty() ? Phase::RUN : Phase::GRANT_AND_SAVE;
    }

    // The play after the last kill: every reported drop is owned by the end of its run, or was
    // reported fused away.
    void ExpectNothingLost() const {
        ASSERT_TRUE(saved.has_value()) << "no play got as far as its save";
        const Counts owned = CountByItem(OwnedOf(*saved));
        const auto at = [](const Counts& counts, const std::string& item) {
            return counts.count(item) ? counts.at(item) : 0;
        };
        for (const auto& [item, count] : reportedBeforeLast) {
            EXPECT_GE(at(owned, item) + at(fusedAway, item), at(starting, item) + count)
                << item << ": a reported drop was not granted";
        }
    }

    // Where the next play's profileSaved line falls, from the same play on a copy of the folder:
    // a play is the same on the same files.
    int NextSavedLine(const fs::path& copy) const {
        fs::copy(data, copy, fs::copy_options::recursive);
        const MainJobRun run = testutil::RunMainJob({"play", "--data-dir", copy.string(), "--stage", NextStage()});
        for (size_t i = 0; i < run.out.size(); ++i) {
            if (run.out[i].find("\"profileSaved\"") != std::string::npos) return static_cast<int>(i + 1);
        }
        ADD_FAILURE() << "the copy's play saved nothing\n" << run.Describe();
        return 0;
    }

    std::string NextStage() const { return saved && saved->at("nowStage").get<int>() >= 2 ? "2" : "1"; }

    // Plays of one stage differ a little with what the account owns and has seen.
    Lengths lengths;

private:
    void Check(const MainJobRun& run, bool killed) {
        reportedBeforeLast = reported;
        for (const auto& signin : run.Events("signin")) {
            if (!playerId) {
                playerId = signin.at("playerId").get<std::string>();
                continue;
            }
            EXPECT_EQ(signin.at("playerId"), *playerId) << "signed into another account\n" << run.Describe();
            EXPECT_EQ(signin.at("account"), "returning") << run.Describe();
        }
        const auto starts = run.Events("stageStart");
        for (const auto& start : starts) {
            EXPECT_TRUE(start.at("started").get<bool>()) << run.Describe();
            topLevel = std::max(topLevel, start.at("level").get<int>());
            const Owned owned = OwnedOf(start);
            if (starting.empty()) {
                // A new account's starting items, each once.
                starting = CountByItem(owned);
                for (const auto& [item, count] : starting) EXPECT_EQ(count, 1) << item << " granted twice";
            }
            ExpectNotTwice(owned, run);
            if (!saved) continue;
            // The profile read: nothing below the last save reported.
            EXPECT_GE(start.at("gold").get<long long>(), saved->at("gold").get<long long>()) << run.Describe();
            // A level gained in the lobby spends the experience it took.
            EXPECT_GE(std::pair(start.at("level").get<long long>(), start.at("exp").get<long long>()),
                      std::pair(saved->at("level").get<long long>(), saved->at("exp").get<long long>()))
                << run.Describe();
            const Counts kinds = CountByItem(OwnedOf(*saved));
            for (const auto& [instance, item] : OwnedOf(*saved)) {
                // Fused away, as reported or by a fuse-all that a kill cut short of its lines.
                if (consumed.count(instance) || (fuseCut && kinds.at(item) >= 3)) continue;
                EXPECT_EQ(owned.count(instance), 1u) << item << " " << instance << " lost\n" << run.Describe();
            }
        }
        fuseCut = false;
        for (const char* event : {"lobby", "summary"}) {
            for (const auto& line : run.Events(event)) {
                if (line.contains("level")) topLevel = std::max(topLevel, line.at("level").get<int>());
            }
        }
        bool fuseReported = false;
        for (const auto& fuse : run.Events("fuse")) {
            fuseReported = fuseReported || fuse.contains("result");
            if (!fuse.contains("consumed")) continue;
            for (const auto& instance : fuse.at("consumed")) {
                if (consumed.insert(instance.get<std::string>()).second) ++fusedAway[fuse.at("uid").get<std::string>()];
            }
        }
        for (const auto& tap : run.Events("tap")) {
            if (killed && tap.at("screen") == "fuse" && tap.at("button") == "autoFuse") fuseCut = !fuseReported;
        }
        const auto ends = run.Events("runEnd");
        for (const auto& end : ends) {
            Counts drops;
            for (const auto& item : end.at("drops").at("equipment")) ++drops[item.get<std::string>()];
            for (const auto& [item, count] : drops) {
                reported[item] += count;
                perRun[item] = std::max(perRun[item], count);
            }
        }
        // Killed between its stage's start and its runEnd line: its drops may be granted unreported.
        if (killed && !starts.empty() && ends.empty()) ++cutRuns;
        for (const auto& line : run.Events("profileSaved")) {
            ExpectNotTwice(OwnedOf(line), run);
            saved = line;
        }
    }

    // No item is owned more often than the starting items, the reported drops, the levels reached
    // and the drops of the cut runs allow.
    void ExpectNotTwice(const Owned& owned, const MainJobRun& run) const {
        const Counts levels = LevelRewardsUpTo(topLevel);
        for (const auto& [item, count] : CountByItem(owned)) {
            const auto at = [item = item](const Counts& counts) { return counts.count(item) ? counts.at(item) : 0; };
            EXPECT_LE(count, at(starting) + at(reported) + at(levels) + cutRuns * at(perRun))
                << item << " granted more often than reported\n" << run.Describe();
        }
    }

    fs::path data;
    std::optional<std::string> playerId;
    // The last profileSaved line of the plays so far.
    std::optional<nlohmann::json> saved;
    Counts starting;
    // Drops by item over every runEnd line; the most of one item a single run reported.
    Counts reported;
    Counts perRun;
    // The drops reported by the plays before the latest one.
    Counts reportedBeforeLast;
    int cutRuns = 0;
    // The highest player level the plays showed, whose rewards may have been paid.
    int topLevel = 1;
    // Items the fuse lines reported consumed; a killed play that pressed the auto-fuse before its
    // lines may have consumed some unreported.
    std::set<std::string> consumed;
    Counts fusedAway;
    bool fuseCut = false;
};

class KillTest : public testutil::TempDataFolder {};

TEST_F(KillTest, AKilledPlayLosesNothingItReportedAndGrantsNothingTwice) {
    // An account that plays both stages unkilled: how long each play's output is, for the first
    // kills of the accounts below.
    Chain reference(folder / "reference", {});
    reference.Play("");
    reference.Play("");
    ASSERT_EQ(reference.lengths.size(), 2u) << "the reference account did not reach stage 2";
    // A fixed list: the same seed, the same points. The writes and commits ranges are about one
    // play's back-end acts, the lines range is the whole of the stage's last play; a point past a
    // play's last act lets it play to its end.
    std::mt19937 random(2);
    const struct {
        const char* kind;
        int most;
    } backEndKinds[] = {{"write", 8}, {"commit", 18}};
    // A new account has stamina for six runs: a few kills, then the play that checks the last.
    constexpr int kChains = 3;
    constexpr int kKillsPerChain = 4;
    std::map<Chain::Phase, int> kills;
    for (int c = 0; c < kChains; ++c) {
        SCOPED_TRACE("account " + std::to_string(c + 1));
        Chain chain(folder / std::to_string(c), reference.lengths);
        for (int k = 0; k < kKillsPerChain; ++k) {
            const unsigned pick = random() % (std::size(backEndKinds) + 1);
            const bool line = pick == std::size(backEndKinds);
            const char* kind = line ? "line" : backEndKinds[pick].kind;
            const int most = line ? chain.lengths[chain.NextStage()] : backEndKinds[pick].most;
            const int n = 1 + static_cast<int>(random() % static_cast<unsigned>(most));
            ++kills[chain.Play(std::string(kind) + ":" + std::to_string(n))];
        }
        // The sharpest moment: just after the line that says the rewards are saved.
        const int savedLine = chain.NextSavedLine(folder / ("copy" + std::to_string(c)));
        const Chain::Phase sharpest = chain.Play("line:" + std::to_string(savedLine));
        EXPECT_EQ(sharpest, Chain::Phase::GRANT_AND_SAVE);
        ++kills[sharpest];
        chain.Play("");
        chain.ExpectNothingLost();
    }
    // The list is fixed; this says it still reaches every part of a play as the play changes.
    for (const auto phase : {Chain::Phase::SIGN_IN, Chain::Phase::RUN, Chain::Phase::GRANT_AND_SAVE}) {
        EXPECT_GE(kills[phase], 2) << "too few kills in phase " << static_cast<int>(phase);
    }
}

}  // namespace
