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
#include <future>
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
        std::vector<std::string> args{"play", "--data-dir", data.string()};
        if (withStage) args.insert(args.end(), {"--stage", stage});
        const MainJobRun run = testutil::RunMainJob(args, env);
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

    // The same account's knowledge, for plays on a copy of its folder.
    Chain On(fs::path copy) const {
        Chain chain = *this;
        chain.data = std::move(copy);
        return chain;
    }
    // Whether the last play pressed the auto-fuse, and the items the fuse lines of it named consumed.
    bool pressedFuseAll = false;
    std::set<std::string> lastConsumed;
    // The owned equipment of the last play's first stageStart line, and the items of its first
    // inventory line.
    std::optional<Owned> lastStart;
    std::optional<std::set<std::string>> lastInventory;
    // Whether the plays start a stage as `--stage` does, else play as a new player does.
    bool withStage = true;

    // Plays of one stage differ a little with what the account owns and has seen.
    Lengths lengths;

private:
    void Check(const MainJobRun& run, bool killed) {
        reportedBeforeLast = reported;
        pressedFuseAll = false;
        lastConsumed.clear();
        lastStart.reset();
        for (const auto& tap : run.Events("tap")) {
            pressedFuseAll = pressedFuseAll || (tap.at("screen") == "fuse" && tap.at("button") == "autoFuse");
        }
        for (const auto& fuse : run.Events("fuse")) {
            if (!fuse.contains("consumed")) continue;
            for (const auto& instance : fuse.at("consumed")) lastConsumed.insert(instance.get<std::string>());
        }
        if (const auto starts = run.Events("stageStart"); !starts.empty()) lastStart = OwnedOf(starts.front());
        lastInventory.reset();
        if (const auto opened = run.Events("inventory"); !opened.empty()) {
            lastInventory.emplace();
            for (const auto& item : opened.front().at("items")) lastInventory->insert(item.value("instanceId", ""));
            for (const auto& [slot, item] : opened.front().at("equipped").items()) {
                lastInventory->insert(item.value("instanceId", ""));
            }
        }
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
        // The starting items are known from a stageStart line only.
        if (starting.empty()) return;
        const Counts levels = LevelRewardsUpTo(topLevel);
        for (const auto& [item, count] : CountByItem(owned)) {
            const auto at = [item = item](const Counts& counts) { return counts.count(item) ? counts.at(item) : 0; };
            // A cut run may have dropped an item no reported run dropped: one of it at least.
            EXPECT_LE(count, at(starting) + at(reported) + at(levels) + cutRuns * std::max(1, at(perRun)))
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

// Each file write of a new account's first three plays, as a new player plays them, killed in turn,
// each on a copy of the folder as the play found it: the next play loses nothing reported, grants
// nothing twice, and a fuse-all whose press was saved is not undone by an older copy of the profile,
// however close the saves.
TEST_F(KillTest, EveryWriteOfANewAccountsFirstThreePlaysIsKilledInTurn) {
    constexpr int kPlays = 3;
    // Plays on copies of their own run side by side.
    constexpr int kAtOnce = 4;
    Chain reference(folder / "reference", {});
    reference.withStage = false;
    fs::create_directories(folder / "reference");
    std::vector<Chain> before;
    std::vector<std::set<std::string>> consumed;
    for (int p = 0; p < kPlays; ++p) {
        before.push_back(reference.On(folder / ("before" + std::to_string(p))));
        fs::copy(folder / "reference", folder / ("before" + std::to_string(p)), fs::copy_options::recursive);
        reference.Play("");
        consumed.push_back(reference.lastConsumed);
    }
    struct Killed {
        bool ran = false;  // killed, then played again
        bool pressed = false;
        std::optional<std::set<std::string>> inventory;
    };
    int checked = 0;
    for (int p = 0; p < kPlays; ++p) {
        SCOPED_TRACE("play " + std::to_string(p + 1));
        // The first write killed after the press is the press's own save; from the next one on the
        // fuse is in the local file.
        std::optional<int> pressSave;
        bool end = false;
        for (int first = 1; !end; first += kAtOnce) {
            std::vector<std::future<Killed>> runs;
            for (int n = first; n < first + kAtOnce; ++n) {
                runs.push_back(std::async(std::launch::async, [&, p, n] {
                    SCOPED_TRACE("write " + std::to_string(n));
                    const fs::path copy = folder / ("p" + std::to_string(p) + "w" + std::to_string(n));
                    fs::copy(folder / ("before" + std::to_string(p)), copy, fs::copy_options::recursive);
                    Chain chain = before[p].On(copy);
                    Killed killed;
                    if (chain.Play("write:" + std::to_string(n)) != Chain::Phase::NOT_KILLED) {
                        killed.ran = true;
                        killed.pressed = chain.pressedFuseAll;
                        chain.Play("");
                        killed.inventory = chain.lastInventory;
                    }
                    fs::remove_all(copy);
                    return killed;
                }));
            }
            for (int i = 0; i < kAtOnce; ++i) {
                const Killed killed = runs[static_cast<std::size_t>(i)].get();
                const int n = first + i;
                if (end || !killed.ran) {
                    end = true;
                    continue;
                }
                if (!killed.pressed) continue;
                if (!pressSave) {
                    pressSave = n;
                    continue;
                }
                if (consumed[static_cast<std::size_t>(p)].empty() || !killed.inventory) continue;
                ++checked;
                for (const std::string& instance : consumed[static_cast<std::size_t>(p)]) {
                    EXPECT_EQ(killed.inventory->count(instance), 0u)
                        << "write " << n << ": " << instance << ": a saved fuse-all was undone";
                }
            }
        }
    }
    EXPECT_GT(checked, 0) << "no kill fell after a saved fuse-all press";
}

}  // namespace
