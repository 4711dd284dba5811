// A new account's play: the first stage runs as its tutorial, the driver reads and closes each
// page, the two fixed buff shops deal their offers, and the last page leads to the lobby with the
// tutorial cleared in place of the result screen; there the equipment tutorial starts, unlocks the
// equipment and starts the next stage, which is played to its result. Back in the lobby the driver
// opens the inventory and equips the stronger sword; the plays after it show it kept.
#include "tests/app/MainJobRun.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class MainJobTutorial : public ::testing::Test {
protected:
    MainJobTutorial() { fs::remove_all(root); }
    ~MainJobTutorial() override { fs::remove_all(root); }

    runtest::MainJobRun Play(const fs::path& folder, const std::string& options = "") {
        return runtest::RunMainJob("play --resources " + std::string(RUNSLASH_RESOURCE_TREE) + " --data-dir " +
                                   folder.string() + " " + options);
    }

    fs::path root = fs::temp_directory_path() / ("runslash-mainjob-tutorial-" + std::to_string(::getpid()));
};

TEST_F(MainJobTutorial, ANewAccountPlaysTheTutorialsThenTheNextStageAndEquipsItsStrongerSword) {
    const runtest::MainJobRun play = Play(root / "account");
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
        const bool inTheTutorialStage = std::find(scenes.begin(), scenes.end(), "Lobby") == scenes.end();
        if (event == "tap" && line.value("screen", "") == "result" && inTheTutorialStage) resultShown = true;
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
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "Lobby"), 2) << "after the tutorial stage and the next";
    ASSERT_FALSE(scenes.empty());
    ASSERT_FALSE(itemPages.empty());
    EXPECT_EQ(itemPages.front(), 0);
    EXPECT_EQ(itemPages.back(), 7) << "the page that starts the next stage";
    EXPECT_TRUE(itemUnlocked);
    EXPECT_TRUE(itemCleared);
    EXPECT_EQ(scenes.back(), "Lobby");
    // Level 2 pays 1000 gold and a sword; the sword goes to the back end and the line names it.
    std::vector<nlohmann::json> levelUps;
    for (const auto& grant : play.Events("grant")) {
        if (grant.value("popup", "") == "levelUp") levelUps.push_back(grant);
    }
    ASSERT_FALSE(levelUps.empty()) << play.text;
    EXPECT_EQ(levelUps[0].at("level"), "2");
    EXPECT_EQ(levelUps[0].at("equipment"), nlohmann::json::parse(R"([{"uid": "sword1", "count": 1, "rarity": 1}])"));
    const auto runs = play.Events("runEnd");
    ASSERT_EQ(runs.size(), 1u) << "the next stage's; the tutorial stage ends without one\n" << play.text;
    EXPECT_TRUE(runs[0].at("win").get<bool>());

    // Back in the lobby: the tutorial equipped the second sword, a stronger one is put on.
    std::map<std::string, std::string> owned;
    const auto saved = play.Events("profileSaved");
    ASSERT_FALSE(saved.empty());
    for (const auto& [instance, uid] : saved.back().at("equipment").items()) owned[uid] = instance;
    const auto opened = play.Events("inventory");
    ASSERT_EQ(opened.size(), 1u) << play.text;
    EXPECT_EQ(opened[0].at("equipped").at("1").at("instanceId"), owned["sword2"]);
    // The run's drops may bring pieces for other slots, which the driver equips as well.
    std::vector<nlohmann::json> equips;
    for (const auto& line : play.Events("equip")) {
        if (line.at("slot") == 1) equips.push_back(line);
    }
    ASSERT_EQ(equips.size(), 1u) << play.text;
    // The strongest is the gift mail's sword, which the lobby's mail claim brought.
    EXPECT_EQ(equips[0].at("item").at("uid"), "sword3");
    EXPECT_EQ(equips[0].at("item").at("rarity"), "HERO");
    EXPECT_EQ(equips[0].at("replaced"), owned["sword2"]);
    EXPECT_TRUE(play.Events("levelUp").empty()) << "equipment upgrade is not unlocked yet";
    ASSERT_EQ(play.Events("summary").size(), 1u);
    EXPECT_EQ(play.Events("summary")[0].at("scene"), "Lobby");

    // The plays after it, on two copies of the folder: the sword stays equipped, and the same seed on
    // the same files plays the same lines.
    fs::copy(root / "account", root / "copy", fs::copy_options::recursive);
    const runtest::MainJobRun again = Play(root / "account");
    const runtest::MainJobRun copy = Play(root / "copy");
    ASSERT_EQ(again.exitCode, 0) << again.text;
    EXPECT_EQ(again.lines, copy.lines);
    // The first play's quit kept the stage it moved on to, which the lobby shows and plays.
    ASSERT_FALSE(again.Events("lobby").empty()) << again.text;
    EXPECT_EQ(again.Events("lobby")[0].at("stage"), 2);
    const auto reopened = again.Events("inventory");
    ASSERT_EQ(reopened.size(), 1u) << again.text;
    EXPECT_EQ(reopened[0].at("equipped").at("1").at("instanceId"), equips[0].at("item").at("instanceId"));
    // A better piece for another slot a later run dropped may be put on; the sword stays.
    for (const auto& equip : again.Events("equip")) {
        EXPECT_NE(equip.at("slot"), 1) << again.text;
    }
}

// Stage 2 cleared, the level-up tutorial levels the weapon and leaves the inventory and its fuse
// popup open, and closing them opens the start bonus panel, which opens again at each lobby entry:
// the driver closes them all, and the next play's play button still starts its stage.
TEST_F(MainJobTutorial, ThePanelsTheLevelUpTutorialLeavesAreClosedAndThePlaysGoOn) {
    const fs::path folder = root / "account";
    ASSERT_EQ(Play(folder).exitCode, 0);
    const runtest::MainJobRun levelUp = Play(folder, "--stage 2");
    ASSERT_EQ(levelUp.exitCode, 0) << levelUp.text;
    bool unlocked = false;
    for (const auto& line : levelUp.Events("tutorial")) unlocked = unlocked || line.value("unlocked", "") == "ITEMUP";
    EXPECT_TRUE(unlocked) << levelUp.text;
    EXPECT_TRUE(levelUp.Events("stop").empty()) << levelUp.text;
    ASSERT_EQ(levelUp.Events("inventory").size(), 1u) << "opened again through its button\n" << levelUp.text;
    EXPECT_EQ(levelUp.Events("inventory")[0].at("equipped").at("1").at("level"), 2) << "the tutorial's free level";

    const runtest::MainJobRun next = Play(folder);
    ASSERT_EQ(next.exitCode, 0) << next.text;
    std::vector<std::string> taps;
    for (const auto& line : next.Events("tap")) {
        taps.push_back(line.at("screen").get<std::string>() + "/" + line.at("button").get<std::string>());
    }
    // Other panels of the entry (the event panels whose dot is lit) may come between.
    const auto closed = std::find(taps.begin(), taps.end(), "startBonus/close");
    ASSERT_NE(closed, taps.end()) << next.text;
    EXPECT_NE(std::find(closed, taps.end(), "lobby/play"), taps.end()) << "play pressed after the close\n" << next.text;
    EXPECT_EQ(next.Events("runEnd").size(), 1u) << next.text;
}

// An account played on play after play: each goes on with the stage the last moved on to. The
// second's level-up tutorial unlocks the fuse, and the starting sword with the level 2 and 3 rewards
// fuses into one; the third's win of stage 3 unlocks the abilities and the driver buys one. Each
// play after shows what the one before kept.
TEST_F(MainJobTutorial, AnAccountPlayedOnFusesItsFirstSwordsAndBuysAbilitiesThatTheNextPlaysKeep) {
    const fs::path folder = root / "account";
    ASSERT_EQ(Play(folder).exitCode, 0);
    const runtest::MainJobRun second = Play(folder);
    ASSERT_EQ(second.exitCode, 0) << second.text;
    ASSERT_FALSE(second.Events("lobby").empty());
    EXPECT_EQ(second.Events("lobby")[0].at("stage"), 2);
    const auto fuses = second.Events("fuse");
    ASSERT_EQ(fuses.size(), 2u) << "one fuse and its result\n" << second.text;
    EXPECT_EQ(fuses[0].at("uid"), "sword1");
    EXPECT_EQ(fuses[0].at("from"), "COMMON");
    EXPECT_EQ(fuses[0].at("to"), "UNCOMMON");
    const std::string fused = fuses[0].at("main");
    const auto consumed = fuses[0].at("consumed").get<std::vector<std::string>>();
    ASSERT_EQ(consumed.size(), 2u);
    ASSERT_EQ(fuses[1].at("result").size(), 1u);
    EXPECT_EQ(fuses[1].at("result")[0].at("instanceId"), fused);
    EXPECT_TRUE(second.Events("ability").empty()) << "not unlocked yet";

    const runtest::MainJobRun third = Play(folder);
    ASSERT_EQ(third.exitCode, 0) << third.text;
    EXPECT_EQ(third.Events("lobby")[0].at("stage"), 3);
    EXPECT_TRUE(third.Events("fuse").empty()) << "no three identical items left";
    const auto opened = third.Events("inventory");
    ASSERT_EQ(opened.size(), 1u) << third.text;
    std::map<std::string, std::string> rarities;
    for (const auto& item : opened[0].at("items")) rarities[item.at("instanceId")] = item.at("rarity");
    EXPECT_EQ(rarities[fused], "UNCOMMON") << "the fuse kept";
    for (const std::string& gone : consumed) EXPECT_EQ(rarities.count(gone), 0u) << gone;
    bool unlocked = false;
    for (const auto& line : third.Events("tutorial")) unlocked = unlocked || line.value("unlocked", "") == "ABILITY";
    EXPECT_TRUE(unlocked) << "stage 3 won\n" << third.text;
    const auto bought = third.Events("ability");
    ASSERT_EQ(bought.size(), 1u) << third.text;
    EXPECT_EQ(bought[0].at("learned"), 0);
    EXPECT_EQ(bought[0].at("gold"), std::stoi(bought[0].at("price").get<std::string>()));

    // Stage 3 again: no content unlocks on the way, so the lobby goes straight to the acts.
    const runtest::MainJobRun fourth = Play(folder, "--stage 3");
    ASSERT_EQ(fourth.exitCode, 0) << fourth.text;
    const auto next = fourth.Events("ability");
    ASSERT_EQ(next.size(), 1u) << fourth.text;
    EXPECT_EQ(next[0].at("learned"), 1) << "the third play's purchase kept";
    EXPECT_EQ(next[0].at("order"), bought[0].at("order").get<int>() + 1);
}

// A first lost run: the first-death tutorial's key opens box 102 in the shop, whose draw the play
// names; the driver confirms the level-up popup the entry opened over it, taps the box away, and
// only then goes on to the lobby's panels and closes the shop.
TEST_F(MainJobTutorial, TheFirstLostRunsKeyBoxIsTappedAwayBeforeTheLobbysPanels) {
    const fs::path folder = root / "lost";
    ASSERT_EQ(Play(folder).exitCode, 0);
    const runtest::MainJobRun lost = Play(folder, "--stage 10 --seed 4");
    ASSERT_EQ(lost.exitCode, 0) << lost.text;
    ASSERT_EQ(lost.Events("randomBoxDraw").size(), 1u) << lost.text;
    std::vector<std::string> after;
    bool drawn = false;
    for (const auto& line : lost.lines) {
        drawn = drawn || line.value("event", "") == "randomBoxDraw";
        if (drawn && line.value("event", "") == "tap") after.push_back(line.value("screen", "") + "/" + line.value("button", ""));
    }
    const auto box = std::find(after.begin(), after.end(), "randomBox/box");
    ASSERT_NE(box, after.end()) << lost.text;
    EXPECT_LT(box, std::find(after.begin(), after.end(), "lobby/sevenDay"));
    EXPECT_LT(box, std::find(after.begin(), after.end(), "shop/close"));
    EXPECT_NE(std::find(after.begin(), after.end(), "shop/close"), after.end());
}

}  // namespace
