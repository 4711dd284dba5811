// The lobby's run starters over the sample pack's stage rows: what each checks, spends and writes,
// and what a refusal shows.
#include "tests/lobby/LobbyFixture.h"

#include "client/TextPopup.h"
#include "data/EquipmentData.h"
#include "data/GameSettingData.h"
#include "data/MultiString.h"
#include "engine/ui/UILabel.h"
#include "lobby/PlayerInfoUI.h"
#include "lobby/StaminaPopup.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using lobbytest::SampleLobby;
using MapType = StageData::MapType;

// Calls the starters on a real lobby over the sample pack, so that the toasts and the refill popup
// that follow a refusal can be checked along with the writes.
class RunStarters : public SampleLobby {
protected:
    RunStarters() {
        lobby = Enter();
        // The sample's dungeon rows cost nothing; these ones cost enough to be refused.
        for (const MapType type : {MapType::DAILY, MapType::GOLD, MapType::SCROLL, MapType::TOURNAMENT}) {
            DBManager::instance->GetStageData(static_cast<int>(type), 1)->stamina = 6;
        }
        // The lobby has been entered by now; clearing the name makes a later "Game" the work of a
        // starter.
        LoadingSceneController::nextScene.clear();
    }
    // Changes the value inside an existing row, so the key has to be in the sample pack.
    void Setting(const char* key, const std::string& value) { DBManager::instance->GetGameSettingData(key)->value = value; }
    // Lowers the limit to the number of items held instead of adding items: with three held, the
    // limit becomes "3", and reaching it already counts as full.
    void FillEquipment() {
        Setting("inventory_equipment_max", std::to_string(LoginManager::equipDic.Count()));
    }
    // Reads the newest toast. With none shown it gives an empty string, since back() must not be
    // called on an empty list.
    std::string LastToast() const {
        return lobby->textPopupList.empty() ? std::string() : lobby->textPopupList.back()->bodyLabel->text();
    }
    int Selected() const { return engine::SettingsStore::Main().GetInt("selectStage", 0); }

    LobbyUI* lobby = nullptr;
};

TEST_F(RunStarters, EachStarterWritesItsModeAndRowAndLoadsTheRun) {
    struct Case {
        const char* name;
        std::function<bool(LobbyUI&)> start;
        int stageMode;
        MapType type;
        int stamina;  // spent
    };
    // The last column is what the player pays, which need not be the row's cost: the free
    // tournament uses the same row as the paid one, priced at 6, and takes nothing.
    const Case cases[] = {
        {"chapter stage 1", [](LobbyUI& l) { return l.PlayButtonClick(); }, 1, MapType::STAGE, 5},
        {"hard stage 1", [](LobbyUI& l) { return l.HardPlayButtonClick(1); }, 1, MapType::HARD, 0},
        {"daily dungeon", [](LobbyUI& l) { return l.DailyDungeonButtonClick(); }, 4, MapType::DAILY, 6},
        {"gold dungeon", [](LobbyUI& l) { return l.GoldDungeonButtonClick(); }, 2, MapType::GOLD, 6},
        {"scroll dungeon", [](LobbyUI& l) { return l.ScrollDungeonButtonClick(); }, 3, MapType::SCROLL, 6},
        {"tournament", [](LobbyUI& l) { return l.StartTournament(false, 1); }, 6, MapType::TOURNAMENT, 6},
        {"free tournament", [](LobbyUI& l) { return l.StartTournament(true, 1); }, 6, MapType::TOURNAMENT, 0},
        {"infinite mode", [](LobbyUI& l) { return l.PlayInfiniteMode(); }, 5, MapType::INFINITE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player& player = *LoginManager::player;
        // The cases run one after another in the same lobby, and some use up an entry, so stamina
        // and entries are refilled for each.
        player.stamina = 30;
        player.dailyDungeonCount = 1;
        player.tournamentFreeCount = 1;
        LoadingSceneController::nextScene.clear();
        ASSERT_TRUE(c.start(*lobby));
        EXPECT_EQ(static_cast<int>(LoginManager::stageMode), c.stageMode);
        // The expected uid is looked up by type and stage 1, so the check holds whatever uids the
        // sample pack uses.
        EXPECT_EQ(Selected(), DBManager::instance->GetStageData(static_cast<int>(c.type), 1)->uid);
        EXPECT_EQ(player.stamina, 30 - c.stamina);
        EXPECT_EQ(LoadingSceneController::nextScene, "Game");
        EXPECT_TRUE(LoginManager::tutorialName.empty());
    }
    // The free case in the table has used its entry, so another is given here to watch the count
    // go from 1 to 0.
    LoginManager::player->tournamentFreeCount = 1;
    ASSERT_TRUE(lobby->StartTournament(true, 1));
    EXPECT_EQ(LoginManager::player->tournamentFreeCount, 0) << "the free entry is used";
    // The clock moves on between the start and this line, so the use date is compared within a
    // second and not for equality.
    EXPECT_LT((ServerTime() - LoginManager::player->tournamentFreeUseDate).TotalSeconds(), 1.0);
}

TEST_F(RunStarters, FullEquipmentRefusesTheChapterHardAndDailyStartsOnly) {
    struct Case {
        const char* name;
        std::function<bool(LobbyUI&)> start;
        bool refused;
    };
    const Case cases[] = {
        {"chapter", [](LobbyUI& l) { return l.PlayButtonClick(); }, true},
        {"hard", [](LobbyUI& l) { return l.HardPlayButtonClick(1); }, true},
        {"daily", [](LobbyUI& l) { return l.DailyDungeonButtonClick(); }, true},
        {"gold", [](LobbyUI& l) { return l.GoldDungeonButtonClick(); }, false},
        {"scroll", [](LobbyUI& l) { return l.ScrollDungeonButtonClick(); }, false},
    };
    // Done once before the loop, as the full inventory holds for all five cases, including the two
    // that must still start.
    FillEquipment();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stamina and a daily entry are plentiful, which leaves the equipment as the reason for a
        // refusal.
        LoginManager::player->stamina = 30;
        LoginManager::player->dailyDungeonCount = 1;
        LoadingSceneController::nextScene.clear();
        EXPECT_EQ(c.start(*lobby), !c.refused);
        if (c.refused) {
            EXPECT_EQ(LastToast(), MultiString::Text("message_equipment_full"));
            // The scene was cleared at the top of the case, so an empty name shows that the run
            // was not loaded.
            EXPECT_TRUE(LoadingSceneController::nextScene.empty());
        }
    }
}

TEST_F(RunStarters, TheDailyDungeonCountsOnlyWhileTheSettingDoes) {
    LoginManager::player->dailyDungeonCount = 0;
    EXPECT_FALSE(lobby->DailyDungeonButtonClick());
    EXPECT_EQ(LastToast(), MultiString::Text("message_notEnough_dailyDungeonCount"));
    // The player's own count is still 0. Just the setting changes between the two calls, so the
    // different answer comes from it.
    Setting("dailyDungeon_count", "0");
    EXPECT_TRUE(lobby->DailyDungeonButtonClick()) << "a daily setting of 0 counts nothing";
}

TEST_F(RunStarters, ARefusedChapterStartKeepsItsWritesAndOpensTheRefill) {
    // One point is less than the stage costs, so the start fails at its last step, after the mode,
    // the row and the last played stage have been written.
    LoginManager::player->stamina = 1;
    LoginManager::stageMode = StageMode::INFINITE;
    // Picks a stage other than the first, so the uid and the number 2 below can come only from
    // this choice.
    lobby->SelectStage(2);
    EXPECT_FALSE(lobby->PlayButtonClick());
    EXPECT_EQ(LoginManager::stageMode, StageMode::CHAPTER);
    EXPECT_EQ(Selected(), DBManager::instance->GetStageData(static_cast<int>(MapType::STAGE), 2)->uid);
    EXPECT_EQ(engine::SettingsStore::Main().GetInt("lastPlayStage" + LoginManager::GetPlayerId(), 0), 2);
    EXPECT_EQ(LastToast(), MultiString::Text("message_notEnoughStamina"));
    EXPECT_TRUE(lobby->playerInfoUI->staminaPopup->IsOpen());
    // The point that was there is kept: a cost is taken whole or not at all.
    EXPECT_EQ(LoginManager::player->stamina, 1);
}

// With ads removed, the ad button starts the run within the call, which is why the count and the
// mode can be checked without running frames. What it costs is one gold dungeon entry.
TEST_F(RunStarters, AdDungeonsWithRemoveAdsStartAtOnceAndTakeAnEntry) {
    Player& player = *LoginManager::player;
    player.removeAdsOn = true;
    player.goldDungeonCount = 1;
    // The gold row costs 6 in this fixture, so an ordinary start would leave 24.
    player.stamina = 30;
    EXPECT_TRUE(lobby->AdsGoldDungeonButtonClick());
    EXPECT_EQ(player.goldDungeonCount, 0);
    EXPECT_EQ(player.stamina, 30) << "an ad entry costs no stamina";
    EXPECT_EQ(LoginManager::stageMode, StageMode::GOLDDUNGEON);
    // The first start left "Game" here. It is cleared so that the second call, with no entries
    // left, can be seen to load nothing.
    LoadingSceneController::nextScene.clear();
    EXPECT_FALSE(lobby->AdsGoldDungeonButtonClick());
    EXPECT_EQ(LastToast(), MultiString::Text("message_notEnough_goldDungeonCount"));
    EXPECT_TRUE(LoadingSceneController::nextScene.empty());
}

}  // namespace
