// A new account's play: the first stage runs as its tutorial, the driver reads and closes each
// page, the two fixed buff shops deal their offers, and the last page leads to the lobby with the
// tutorial cleared in place of the result screen; there the equipment tutorial starts, unlocks the
// equipment and starts the next stage.
#include "tests/app/MainJobRun.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(MainJobTutorial, ANewAccountPlaysTheFirstStageAsItsTutorialThenTheEquipmentTutorial) {
    const fs::path folder = fs::temp_directory_path() / ("runslash-mainjob-tutorial-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const runtest::MainJobRun play =
        runtest::RunMainJob("play --resources " + std::string(RUNSLASH_RESOURCE_TREE) + " --data-dir " + folder.string());
    fs::remove_all(folder);
    ASSERT_EQ(play.exitCode, 0) << play.text;

    std::vector<int> pages;
    std::vector<int> itemPages;
    std::vector<std::vector<int>> deals;
    bool cleared = false;
    bool itemCleared = false;
    bool itemUnlocked = false;
    bool resultShown = false;
    std::vector<std::string> scenes;
    for (const auto& line : play.lines) {
        const std::string event = line.value("event", "");
        if (event == "tutorial" && line.value("name", "") == "stage_1") {
            if (line.contains("page")) pages.push_back(line["page"].get<int>());
            if (line.value("cleared", false)) cleared = true;
        }
        if (event == "tutorial" && line.value("name", "") == "unlockItem") {
            if (line.contains("page")) itemPages.push_back(line["page"].get<int>());
            if (line.value("cleared", false)) itemCleared = true;
        }
        if (event == "tutorial" && line.value("unlocked", "") == "ITEM") itemUnlocked = true;
        if (event == "buffDeal") deals.push_back(line["uids"].get<std::vector<int>>());
        if (event == "tap" && line.value("screen", "") == "result") resultShown = true;
        if (event == "scene") scenes.push_back(line["name"].get<std::string>());
    }
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.front(), 0) << "the START page first";
    EXPECT_EQ(pages.back(), 14) << "the last page is the final boss's";
    EXPECT_NE(std::find(pages.begin(), pages.end(), 12), pages.end()) << "the boss's page";
    ASSERT_GE(deals.size(), 2u);
    EXPECT_EQ(deals[0], (std::vector<int>{4, 6, 7}));
    EXPECT_EQ(deals[1], (std::vector<int>{23, 42, 40}));
    EXPECT_TRUE(cleared);
    EXPECT_FALSE(resultShown) << "the tutorial leaves for the lobby without the result screen";
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "Lobby"), 1) << "between the tutorial stage and the next";
    ASSERT_FALSE(scenes.empty());
    ASSERT_FALSE(itemPages.empty());
    EXPECT_EQ(itemPages.front(), 0);
    EXPECT_EQ(itemPages.back(), 7) << "the page that starts the next stage";
    EXPECT_TRUE(itemUnlocked);
    EXPECT_TRUE(itemCleared);
    EXPECT_EQ(scenes.back(), "Game");
}

}  // namespace
