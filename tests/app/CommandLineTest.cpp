#include "tests/app/MainJob.h"
#include "tests/engine-util/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testutil::RunMainJob;

class CommandLineTest : public testutil::TempDataFolder {};

// Every value the parser cannot take is refused before the play boots: exit 2, nothing on stdout
// and one line on stderr that names the option, so a script sees the mistake and nothing else.
TEST_F(CommandLineTest, BadValuesAreRefusedWithOneLineNamingTheOption) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* named;  // what the line must name
    };
    const Case cases[] = {
        {"stage below 1", {"play", "--stage", "-1"}, "--stage"},
        {"stage zero", {"play", "--stage", "0"}, "--stage"},
        {"stage not a number", {"play", "--stage", "abc"}, "--stage"},
        {"stage with a fraction", {"play", "--stage", "1.5"}, "--stage"},
        {"stage beyond an int", {"play", "--stage", "99999999999"}, "--stage"},
        {"stage without a value", {"play", "--stage"}, "--stage"},
        {"stage twice", {"play", "--stage", "1", "--stage", "2"}, "--stage"},
        {"hard stage zero", {"play", "--hard-stage", "0"}, "--hard-stage"},
        {"hard stage with a chapter stage", {"play", "--stage", "1", "--hard-stage", "1"}, "--hard-stage"},
        {"unknown dungeon", {"play", "--dungeon", "fire"}, "--dungeon"},
        {"dungeon with a hard stage", {"play", "--hard-stage", "1", "--dungeon", "gold"}, "--dungeon"},
        {"infinite with a chapter stage", {"play", "--stage", "1", "--infinite"}, "--infinite"},
        {"infinite with a dungeon", {"play", "--dungeon", "gold", "--infinite"}, "--infinite"},
        {"weapon the pack lacks", {"play", "--stage", "3", "--weapon", "sword99"}, "--weapon"},
        {"weapon that is armour", {"play", "--stage", "3", "--weapon", "armor1"}, "--weapon"},
        {"weapon without a run", {"play", "--weapon", "sword4"}, "--weapon"},
        {"skill book the pack lacks", {"play", "--stage", "3", "--skill", "skillmain99"}, "--skill"},
        {"skill book that is a weapon", {"play", "--stage", "3", "--skill", "sword4"}, "--skill"},
        {"skill book without a run", {"play", "--skill", "skillmain1"}, "--skill"},
        {"negative seed", {"play", "--seed", "-5"}, "--seed"},
        {"seed beyond 64 bits", {"play", "--seed", "18446744073709551616"}, "--seed"},
        {"negative max seconds", {"play", "--max-seconds", "-3"}, "--max-seconds"},
        {"zero max seconds", {"play", "--max-seconds", "0"}, "--max-seconds"},
        {"max seconds not a number", {"play", "--max-seconds", "nan"}, "--max-seconds"},
        {"endless max seconds", {"play", "--max-seconds", "inf"}, "--max-seconds"},
        {"max seconds beyond a day", {"play", "--max-seconds", "86401"}, "--max-seconds"},
        {"stage seconds with a unit", {"play", "--stage-seconds", "30s"}, "--stage-seconds"},
        {"zero maps", {"play", "--max-maps", "0"}, "--max-maps"},
        {"wait without a unit", {"play", "--wait", "8"}, "--wait"},
        {"lobby wait beyond a year", {"play", "--lobby-wait", "367d"}, "--lobby-wait"},
        {"negative client version", {"play", "--client-version", "-1"}, "--client-version"},
        {"empty data folder", {"play", "--data-dir", ""}, "--data-dir"},
        {"empty resource tree", {"play", "--resources", ""}, "--resources"},
        {"empty tables resource tree", {"tables", "--resources", ""}, "--resources"},
        {"unknown option", {"play", "--stages", "1"}, "--stages"},
        {"stray argument", {"play", "extra"}, "extra"},
        {"no subcommand", {}, "subcommand"},
        {"unknown subcommand", {"plya", "--stage", "1"}, "'plya'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.args;
        // A data folder of its own, so a value that slipped through could not touch a real one.
        if (!args.empty() && args[0] == "play") {
            args.insert(args.begin() + 1, {"--data-dir", (folder / "data").string()});
        }
        const testutil::MainJobRun run = RunMainJob(args);
        EXPECT_EQ(run.exitCode, 2) << run.Describe();
        EXPECT_TRUE(run.out.empty()) << run.Describe();
        ASSERT_EQ(run.err.size(), 1u) << run.Describe();
        EXPECT_NE(run.err[0].find(c.named), std::string::npos) << run.err[0];
        EXPECT_FALSE(std::filesystem::exists(folder / "data")) << "a refused command line wrote the data folder";
    }
}

// The kill test's crash point is read from the environment and refused as an option is.
TEST_F(CommandLineTest, ACrashPointThatNamesNoActIsRefused) {
    for (const char* value : {"disk:3", "write", "write:0", "commit:-1", "line:2x", ""}) {
        SCOPED_TRACE(value);
        const testutil::MainJobRun run = RunMainJob({"play", "--data-dir", (folder / "data").string()},
                                                    {std::string("RUNSLASH_KILL_AT=") + value});
        EXPECT_EQ(run.exitCode, 2) << run.Describe();
        EXPECT_TRUE(run.out.empty()) << run.Describe();
        ASSERT_EQ(run.err.size(), 1u) << run.Describe();
        EXPECT_NE(run.err[0].find("RUNSLASH_KILL_AT"), std::string::npos) << run.err[0];
        EXPECT_FALSE(std::filesystem::exists(folder / "data"));
    }
}

// The help is the one way to learn each option's valid values: it names them, and asking for it
// is not a mistake.
TEST_F(CommandLineTest, HelpShowsEachOptionsRangeAndExitsZero) {
    const testutil::MainJobRun run = RunMainJob({"play", "--help"});
    EXPECT_EQ(run.exitCode, 0) << run.Describe();
    std::string help;
    for (const std::string& line : run.out) help += line + "\n";
    struct Case {
        const char* option;
        const char* range;
    };
    const Case cases[] = {
        {"--seed", "from 0 to 18446744073709551615"},
        {"--stage ", "from 1 to 2147483647"},
        {"--hard-stage", "from 1 to 2147483647"},
        {"--dungeon KIND", "gold, scroll or daily"},
        {"--max-maps", "from 1 to 2147483647"},
        {"--max-seconds", "more than 0 and at most 86400"},
        {"--stage-seconds", "more than 0 and at most 86400"},
        {"--wait", "at most 366d"},
        {"--lobby-wait", "at most 366d"},
        {"--client-version", "from 0 to 2147483647"},
        {"--data-dir", "a folder path"},
        {"--resources", "a folder path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        const std::size_t at = help.find(c.option);
        ASSERT_NE(at, std::string::npos) << help;
        // The range closes the option's own entry, before the next option starts.
        const std::size_t next = help.find("\n  -", at);
        const std::string entry = help.substr(at, next == std::string::npos ? std::string::npos : next - at);
        EXPECT_NE(entry.find(c.range), std::string::npos) << entry;
    }
    // From boot, not from the sign-in: the bound includes the sign-in.
    EXPECT_NE(help.find("from boot"), std::string::npos) << help;
}

// The bound on the way to the first scene counts from boot: a limit shorter than the sign-in stops
// the play short of it, with the summary and the exit code of a play that fell short.
TEST_F(CommandLineTest, MaxSecondsCountsFromBoot) {
    const testutil::MainJobRun run =
        RunMainJob({"play", "--data-dir", folder.string(), "--stage", "1", "--max-seconds", "0.05"});
    EXPECT_EQ(run.exitCode, 1) << run.Describe();
    EXPECT_TRUE(run.Events("signin").empty()) << run.Describe();
    const auto summary = run.Events("summary");
    ASSERT_EQ(summary.size(), 1u) << run.Describe();
    EXPECT_EQ(summary[0]["scene"], "Start");
    const auto stops = run.Events("stop");
    ASSERT_EQ(stops.size(), 1u) << run.Describe();
    EXPECT_EQ(stops[0]["reason"], "maxSeconds");
}

// A run's limits stop the play in the run, short of its result: one `stop` line names the limit,
// the summary still closes the play, and the exit code is that of a play that fell short.
TEST_F(CommandLineTest, ARunLimitStopsThePlayShortWithALineNamingIt) {
    struct Case {
        const char* name;
        std::vector<std::string> limit;
        const char* reason;
    };
    const Case cases[] = {
        {"maps", {"--max-maps", "2"}, "maxMaps"},
        {"seconds", {"--stage-seconds", "4"}, "stageSeconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args{"play", "--data-dir", (folder / c.name).string(), "--stage", "1"};
        args.insert(args.end(), c.limit.begin(), c.limit.end());
        const testutil::MainJobRun run = RunMainJob(args);
        EXPECT_EQ(run.exitCode, 1) << run.Describe();
        EXPECT_TRUE(run.Events("runEnd").empty()) << run.Describe();
        const auto stops = run.Events("stop");
        ASSERT_EQ(stops.size(), 1u) << run.Describe();
        EXPECT_EQ(stops[0]["reason"], c.reason);
        const auto summary = run.Events("summary");
        ASSERT_EQ(summary.size(), 1u) << run.Describe();
        EXPECT_EQ(summary[0]["scene"], "Game");
        EXPECT_EQ(stops[0]["maps"], summary[0]["mapsChained"]);
        // Maps placed in the same frame count together.
        if (std::string(c.reason) == "maxMaps") {
            EXPECT_GE(summary[0]["mapsChained"].get<int>(), 2);
        }
    }
}

}  // namespace
