// `runslash play --stage 1` twice on one account: the first play opens the card of each enemy kind,
// map gimmick kind and of the heart it meets once, and the driver closes it; the second play opens
// none of those again.
#include "tests/app/MainJobRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Plays one account folder several times and replays the printed events in order: spawns and
// launches fill sets, and each opened card is checked against what came before it. The order of
// the plays matters, because each one starts from the data the previous one left in the folder.
// The kinds carded in the first stage play become the list the second must not repeat.
class FirstAppearance : public ::testing::Test {
protected:
    // Also cleared on the way in, since a process that died earlier with the same id would have
    // left its folder behind.
    FirstAppearance() { fs::remove_all(root); }
    ~FirstAppearance() override { fs::remove_all(root); }

    runtest::MainJobRun Play(const std::string& options) {
        return runtest::RunMainJob("play --resources " + std::string(RUNSLASH_RESOURCE_TREE) + " --data-dir " +
                                   (root / "account").string() + " " + options);
    }

    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("runslash-appear-" + std::to_string(::getpid()));
};

TEST_F(FirstAppearance, EachKindsCardOpensOnceAndASecondPlayShowsNoneOfThemAgain) {
    // The gimmicks' record keys by the names their launch lines give them.
    const std::map<std::string, std::string> gimmickKeys{{"bonusBox", "0"}, {"leaf", "1"},  {"sandstorm", "2"},
                                                         {"rock", "3"},     {"water", "4"}, {"meteor", "5"}};
    const runtest::MainJobRun signedIn = Play("--max-maps 1");
    ASSERT_TRUE(runtest::StoppedAtMapLimit(signedIn)) << signedIn.text;
    const runtest::MainJobRun first = Play("--stage 1");
    ASSERT_EQ(first.exitCode, 0) << first.text;
    std::set<std::string> spawned;
    std::set<std::string> launched;
    std::set<std::string> carded;
    bool cardOpen = false;
    bool won = false;
    for (const auto& line : first.lines) {
        const std::string event = line.value("event", "");
        if (event == "spawn") spawned.insert(line.at("uid").get<std::string>());
        if (event == "gimmickLaunch" || event == "bonusBoxLaunch") {
            // Cards carry the key, not the name: a "leaf" launch is stored as "1", the uid its
            // card shows. A name the map lacks makes at() throw and fails the test.
            launched.insert(gimmickKeys.at(line.at("gimmick").get<std::string>()));
        }
        if (event == "firstAppearance") {
            EXPECT_FALSE(cardOpen) << "a card opens only once the last one is closed";
            const std::string uid = line.at("uid").get<std::string>();
            if (line.at("kind") == "item") {
                EXPECT_EQ(uid, "heart");
            } else if (line.at("kind") == "gimmick") {
                EXPECT_TRUE(launched.count(uid)) << uid << " is a gimmick the run sent";
            } else {
                EXPECT_EQ(line.at("kind"), "enemy");
                // The sets grow as lines are read, so a card printed before its enemy's spawn line
                // fails here.
                EXPECT_TRUE(spawned.count(uid)) << uid << " is a kind that joined the run";
            }
            // insert gives false in second when the uid is already there. Items, gimmicks and
            // enemies share this set.
            EXPECT_TRUE(carded.insert(uid).second) << uid << "'s card opened twice";
            cardOpen = true;
        }
        if (event == "tap" && line.value("screen", "") == "newInfo") {
            EXPECT_TRUE(cardOpen);
            EXPECT_EQ(line.at("button"), "close");
            cardOpen = false;
        }
        if (event == "runEnd") won = line.at("win").get<bool>();
    }
    // With no cards recorded, the check on the second play would pass without testing anything.
    EXPECT_FALSE(carded.empty()) << first.text;
    EXPECT_TRUE(carded.count("heart")) << "the heart potion of the stage's maps";
    EXPECT_TRUE(carded.count("1")) << "the falling leaf of the stage's background";
    EXPECT_FALSE(cardOpen) << "the driver closed the last card";
    EXPECT_TRUE(won) << "the cards held the run only while they were open";

    const runtest::MainJobRun second = Play("--stage 1");
    ASSERT_EQ(second.exitCode, 0) << second.text;
    for (const auto& line : second.lines) {
        if (line.value("event", "") == "firstAppearance") {
            // A kind met for the first time in this play may still open its card; only a repeat
            // fails.
            EXPECT_FALSE(carded.count(line.at("uid").get<std::string>())) << line.dump();
        }
    }
}

}  // namespace
