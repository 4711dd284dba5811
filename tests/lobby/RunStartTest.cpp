// The lobby's chapter stage starter: what it writes for the run, what it spends, when it refuses.
#include "data/DBManager.h"
#include "data/GameSettingData.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "lobby/LobbyUI.h"
#include "online/LoadingSceneController.h"
#include "online/LoginManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"
#include "run/StageData.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds by hand the few tables a start reads, without a lobby screen or the sample pack.
// LobbyUI's starters are called as static functions, and their results are read from LoginManager,
// the settings store and nextScene.
class RunStart : public ::testing::Test {
protected:
    RunStart() {
        store = engine::GameObject::Create("DBManager")->AddComponent<DBManager>();
        clock = engine::GameObject::Create("TimeServer")->AddComponent<TimeServer>();
        clock->local = true;
        store->gameSettingDic = std::make_shared<RowDic<std::string, GameSettingData>>();
        store->stageDic = std::make_shared<RowDic<int, StageData>>();
        store->stageTypeDic = std::make_shared<NestedIndex<std::string, int, StageData>>();
        Setting("inventory_equipment_max", "200");
        // The uids differ from the stage numbers, and chapter stage 3 and hard stage 3 share a
        // number. The uid found in selectStage therefore shows which row a start picked.
        Stage(7, StageData::MapType::STAGE, 3, 5);
        Stage(207, StageData::MapType::HARD, 3, 8);
        Stage(205, StageData::MapType::GOLD, 1, 6);
        LoginManager::player = std::make_shared<Player>();
        LoginManager::player->stamina = 30;
        LoginManager::player->maxStamina = 30;
        LoginManager::SetPlayerId("P1");
        // Mode, tutorial name, refresh mark and selected stage begin with values that a chapter
        // start must replace, so a write that is left out shows up in the checks.
        LoginManager::stageMode = StageMode::INFINITE;
        LoginManager::tutorialName = "stage_1";
        LoginManager::achievementRefresh = false;
        engine::SettingsStore::Main().SetInt("selectStage", 0);
        LoadingSceneController::nextScene.clear();
        // One frame lets the new components start before a test uses them.
        app.RunFrames(1);
    }
    // These statics outlive the fixture; without the reset the next test would see this player and
    // mode.
    ~RunStart() override {
        LoginManager::player.reset();
        LoginManager::stageMode = StageMode::CHAPTER;
        LoginManager::tutorialName.clear();
        LoginManager::SetPlayerId("");
    }
    // Puts a new row under the key in place of the former one, which lets RefusalsStopTheStart
    // change the limit between its cases.
    void Setting(const std::string& key, const std::string& value) {
        auto row = std::make_shared<GameSettingData>();
        row->key = key;
        row->value = value;
        store->gameSettingDic->Set(key, row);
    }
    // Files the same row in both tables: by uid in stageDic, and by type name and then stage
    // number in stageTypeDic. A starter looks up the number and stores the uid, so a row missing
    // from either table would leave the two out of step.
    void Stage(int uid, StageData::MapType type, int number, int stamina) {
        auto row = std::make_shared<StageData>();
        row->uid = uid;
        row->mapType = type;
        row->stage = number;
        row->stamina = stamina;
        store->stageDic->Set(uid, row);
        InnerOf(*store->stageTypeDic, std::string(EnumName(type))).Set(number, row);
    }

    // Members are built before the constructor's body runs, so the application is there when the
    // body creates game objects and runs a frame.
    engine::Application app;
    // Belongs to its game object, as does clock; the fixture borrows both and deletes neither.
    DBManager* store = nullptr;
    TimeServer* clock = nullptr;
};

TEST_F(RunStart, ChapterStageWritesTheRunsChoiceAndSpendsItsStamina) {
    EXPECT_TRUE(LobbyUI::StartChapterStage(3));
    EXPECT_EQ(LobbyUI::lastRefusal, "");
    EXPECT_EQ(LoginManager::stageMode, StageMode::CHAPTER);
    EXPECT_EQ(LoginManager::tutorialName, "");
    EXPECT_EQ(LoginManager::bossTestMode, 0);
    // Two different numbers are kept: the uid 7 for the run to load, and the stage number 3 under
    // a key that ends in the player id.
    EXPECT_EQ(engine::SettingsStore::Main().GetInt("selectStage"), 7);
    EXPECT_EQ(engine::SettingsStore::Main().GetInt("lastPlayStageP1"), 3);
    // The row costs 5, so 30 becomes 25.
    EXPECT_EQ(LoginManager::player->stamina, 25);
    EXPECT_TRUE(LoginManager::achievementRefresh);
    EXPECT_EQ(LoadingSceneController::nextScene, "Game");
    EXPECT_EQ(LoginManager::stageStartTime, clock->GetServerTime());
}

// The hard stage and the gold dungeon start without a lobby screen too, as the driver starts them.
TEST_F(RunStart, HardStageAndGoldDungeonStartWithoutTheLobbyScreen) {
    struct Case {
        const char* name;
        std::function<bool()> start;
        int stageMode;
        int selectStage;
        int stamina;
    } const cases[] = {
        {"hard stage 3, no stamina", [] { return LobbyUI::StartHardStage(3); }, 1, 207, 30},
        {"gold dungeon", [] { return LobbyUI::StartGoldDungeon(); }, 2, 205, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stamina and the next scene are set back for each case, so a cost or a scene left by the
        // case before cannot pass for this one's.
        LoginManager::player->stamina = 30;
        LoadingSceneController::nextScene.clear();
        EXPECT_TRUE(c.start());
        EXPECT_EQ(LobbyUI::lastRefusal, "");
        // A hard stage runs under the same mode value, 1, as a chapter stage; the uid 207 is what
        // tells them apart.
        EXPECT_EQ(static_cast<int>(LoginManager::stageMode), c.stageMode);
        EXPECT_EQ(engine::SettingsStore::Main().GetInt("selectStage"), c.selectStage);
        // The hard row carries a stamina value of 8, yet the start takes nothing. The gold row's 6
        // is taken: 30 - 6 = 24.
        EXPECT_EQ(LoginManager::player->stamina, c.stamina);
        EXPECT_EQ(LoadingSceneController::nextScene, "Game");
    }
    // Read after the gold dungeon has started too, so it also shows that the later start left this
    // key alone.
    EXPECT_EQ(engine::SettingsStore::Main().GetInt("lastPlayHardP1"), 3);
    EXPECT_FALSE(LobbyUI::StartHardStage(4)) << "no hard stage 4";
    EXPECT_EQ(LobbyUI::lastRefusal, "message_stageUnavailable");
    // One point less than the gold row's cost of 6.
    LoginManager::player->stamina = 5;
    EXPECT_FALSE(LobbyUI::StartGoldDungeon());
    EXPECT_EQ(LobbyUI::lastRefusal, "message_notEnoughStamina");
}

// The cases show how far a start gets before it stops. Full equipment is found first, so mode 5
// and stage 0 stay. A missing row is found after the mode is written, giving 1 and 0. Short
// stamina comes last, when the row's uid is stored as well, giving 1 and 7.
TEST_F(RunStart, RefusalsStopTheStart) {
    struct Case {
        const char* name;
        int stage;
        int stamina;
        const char* equipmentMax;
        const char* refusal;
        int stageMode;
        int selectStage;
    } const cases[] = {
        // The mode and the chosen stage are written before the stamina is spent.
        {"stamina short", 3, 4, "200", "message_notEnoughStamina", 1, 7},
        {"equipment full", 3, 30, "0", "message_equipment_full", 5, 0},
        {"no stage row", 4, 30, "200", "message_stageUnavailable", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A refused start can leave its mode and stage behind, so both are set back before each
        // case.
        LoginManager::stageMode = StageMode::INFINITE;
        engine::SettingsStore::Main().SetInt("selectStage", 0);
        LoginManager::player->stamina = c.stamina;
        // With a limit of 0 even an empty inventory counts as full, so no equipment has to be
        // added.
        Setting("inventory_equipment_max", c.equipmentMax);
        LoadingSceneController::nextScene.clear();
        EXPECT_FALSE(LobbyUI::StartChapterStage(c.stage));
        EXPECT_EQ(LobbyUI::lastRefusal, c.refusal);
        EXPECT_EQ(static_cast<int>(LoginManager::stageMode), c.stageMode);
        EXPECT_EQ(engine::SettingsStore::Main().GetInt("selectStage"), c.selectStage);
        // Whatever the reason, a refusal takes no stamina.
        EXPECT_EQ(LoginManager::player->stamina, c.stamina);
        EXPECT_EQ(LoadingSceneController::nextScene, "");
    }
}

}  // namespace
