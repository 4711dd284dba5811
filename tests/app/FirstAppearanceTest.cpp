// `runslash play --stage 1` twice on one account: the first play opens the card of each enemy kind
// and of the heart it meets once, and the driver closes it; the second play has seen them all.
#include "tests/app/MainJobRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class FirstAppearance : public ::testing::Test {
protected:
    FirstAppearance() { fs::remove_all(root); }
    ~FirstAppearance() override { fs::remove_all(root); }

    runtest::MainJobRun Play(const std::string& options) {
        return runtest::RunMainJob("play --resources " + std::string(RUNSLASH_RESOURCE_TREE) + " --data-dir " +
                                   (root / "account").string() + " " + options);
    }

    fs::path root = fs::temp_directory_path() / ("runslash-appear-" + std::to_string(::getpid()));
};

TEST_F(FirstAppearance, EachEnemyKindsCardOpensOnceAndASecondPlayShowsNone) {
    ASSERT_EQ(Play("--max-maps 1").exitCode, 0);
    const runtest::MainJobRun first = Play("--stage 1");
    ASSERT_EQ(first.exitCode, 0) << first.text;
    std::set<std::string> spawned;
    std::set<std::string> carded;
    bool cardOpen = false;
    bool won = false;
    for (const auto& line : first.lines) {
        const std::string event = line.value("event", "");
        if (event == "spawn") spawned.insert(line.at("uid").get<std::string>());
        if (event == "firstAppearance") {
            EXPECT_FALSE(cardOpen) << "a card opens only once the last one is closed";
            const std::string uid = line.at("uid").get<std::string>();
            if (line.at("kind") == "item") {
                EXPECT_EQ(uid, "heart");
            } else {
                EXPECT_EQ(line.at("kind"), "enemy");
                EXPECT_TRUE(spawned.count(uid)) << uid << " is a kind that joined the run";
            }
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
    EXPECT_FALSE(carded.empty()) << first.text;
    EXPECT_TRUE(carded.count("heart")) << "the heart potion of the stage's maps";
    EXPECT_FALSE(cardOpen) << "the driver closed the last card";
    EXPECT_TRUE(won) << "the cards held the run only while they were open";

    const runtest::MainJobRun second = Play("--stage 1");
    ASSERT_EQ(second.exitCode, 0) << second.text;
    for (const auto& line : second.lines) {
        EXPECT_NE(line.value("event", ""), "firstAppearance") << line.dump();
    }
}

}  // namespace
