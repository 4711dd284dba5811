// The modes as a player meets them, from the sample lobby on the embedded back end to the run and
// back: the daily dungeon started from its panel on a set day carries the day's two effects into the
// "Game" scene, where the combat ration heals the character; a hard stage started from the hard-mode
// screen and won pays its one-time reward there; an infinite run started from its panel raises the
// account's row of the ranking.
#include "tests/lobby/LobbyFixture.h"

#include "app/AutoPlay.h"
#include "character/CharacterObject.h"
#include "engine/FindChild.h"
#include "engine/SceneManager.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "lobby/GetItemPopup.h"
#include "lobby/ModeUI.h"
#include "modes/CombatRationObj.h"
#include "modes/HardListObj.h"
#include "modes/HardModeUI.h"
#include "modes/InfiniteModeRankUI.h"
#include "modes/InfiniteModeUI.h"
#include "modes/SpecialDungeonUI.h"
#include "run/GameManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

using Content = Player::UnlockContents;

constexpr int kSeasonedLevel = 10;

class ModesScenario : public lobbytest::OnlineLobby {
protected:
    ModesScenario() {
        engine::SceneManager::Register("Empty", [] {});
        // Where the result screen's confirm leads; the test builds the lobby there.
        engine::SceneManager::Register("Loading", [] {});
        engine::SceneManager::Register("Lobby", [] {});
    }
    ~ModesScenario() override {
        driver.reset();
        LoginManager::dailyDungenBuff = {};
        engine::Time::SetTimeScale(1);
    }
    // A scene load leaves the lobby as the game does, its single managers with it, so that the run
    // builds its own.
    void LeaveLobby() {
        engine::SceneManager::LoadScene("Empty");
        app->RunFrames(2);
    }
    // The run the lobby started, played by the driver's player through the in-run screens until
    // `until` answers true, then on to its result and out of the scene, within `seconds` of game time.
    std::optional<GameManager::RunResult> PlayWithTheDriver(double seconds, const std::function<bool()>& until = {}) {
        LeaveLobby();
        PlayChosen();
        std::optional<GameManager::RunResult> ended;
        if (run == nullptr) return ended;
        run->onRunEnd = [&ended](const GameManager::RunResult& result) { ended = result; };
        driver = std::make_unique<AutoPlay>();
        driver->Start();
        const double end = engine::Time::time() + seconds;
        if (until) {
            while (engine::Time::time() < end && !ended && !until()) app->RunFrames(1);
            // The character falls to a hit far beyond its life once it can be hit.
            while (engine::Time::time() < end && !ended && GameManager::instance != nullptr && run->playerObj != nullptr &&
                   run->playerObj->GetLife() > engine::Decimal(0)) {
                CharacterObject& character = *run->playerObj;
                character.SetInvincibleOn(false);
                character.CharacterDamaged(nullptr, character.maxLife * engine::Decimal(10), false,
                                           AttackEffectObject::AttackType::TRAP, false, false);
                app->RunFrames(1);
            }
        }
        while (engine::Time::time() < end && !(ended && GameManager::instance == nullptr)) app->RunFrames(1);
        return ended;
    }
    // The lobby the result screen leads back to, its entry checks run.
    LobbyUI* BackToTheLobby() {
        LobbyUI* lobby = Enter();
        app->RunSeconds(1);
        return lobby;
    }
    static void Unlock(Content content) { LoginManager::player->UnlockContent(static_cast<int>(content)); }
    // An account some levels up, as one that has played its way to the modes: past the equipment
    // tutorial and its first lost run's tutorial.
    static void Seasoned(int level) {
        Player& player = *LoginManager::player;
        player.level = player.beforeLevel = level;
        player.SetLevelStat();
        player.firstDead = 2;
        player.unlockList.assign(Player::kUnlockCount, false);
        Unlock(Content::ITEM);
    }

    std::unique_ptr<AutoPlay> driver;
};

TEST_F(ModesScenario, ADailyDungeonRunCarriesTheDaysEffectsAndTheRationHeals) {
    // 8 January 2027: the combat ration (every 10 s, 5 %) and the fireproof suit.
    SetServerTime(engine::DateTime::Of(2027, 1, 8, 12));
    Player& player = *LoginManager::player;
    player.dailyDungeonCount = 1;
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    lobby->specialDungeonUI->UIOn();
    auto* start = engine::FindChildComponent<engine::UIButton>(lobby->specialDungeonUI->ui, "DailyButton");
    ASSERT_NE(start, nullptr);
    start->OnClick();
    ASSERT_EQ(LoadingSceneController::nextScene, "Game");
    EXPECT_EQ(LoginManager::dailyDungenBuff, (std::array<int, 2>{5, 8}));

    LeaveLobby();
    PlayChosen();
    GameManager& game = *run;
    EXPECT_EQ(LoginManager::stageMode, StageMode::DAILYDUNGEON);
    EXPECT_TRUE(game.enemyElementImmune[0]) << "the fireproof suit";
    ASSERT_NE(game.playerObj, nullptr) << "the run made its character";
    CharacterObject& character = *game.playerObj;
    ASSERT_EQ(character.dailyEffectObjDic.count(5), 1u);
    auto* ration = dynamic_cast<CombatRationObj*>(character.dailyEffectObjDic.at(5));
    ASSERT_NE(ration, nullptr);
    EXPECT_TRUE(ration->timerOn);

    // Hurt, the character gets its share back once a period has passed.
    character.life = character.maxLife / engine::Decimal(2);
    const float created = ration->lastActiveTime;
    engine::Decimal before = character.GetLife();
    ASSERT_TRUE(app->RunUntil(
        [&] {
            if (ration->lastActiveTime != created) return true;
            before = character.GetLife();
            return false;
        },
        12));
    EXPECT_NEAR(ration->lastActiveTime - created, 10, 0.05) << "one period of physics time";
    EXPECT_GT(character.GetLife(), before) << "healed";
}

TEST_F(ModesScenario, AHardStageWonFromItsScreenPaysItsRewardOnceThere) {
    Player& player = *LoginManager::player;
    // Hard stages hit harder than their chapter stages: an account a little further on wins the first.
    Seasoned(kSeasonedLevel + 5);
    Unlock(Content::HARDMODE);
    player.nowHardStage = 1;
    // As a loaded profile holds them: one state a hard stage.
    for (int stage = 1; stage <= 5; ++stage) player.hardModeRewardDic.Set(stage, 0);
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    lobby->hardModeButton->OnClick();
    HardModeUI& screen = *lobby->hardStageUI;
    ASSERT_TRUE(screen.IsOpen());
    ASSERT_EQ(screen.nowHardStage, 1);
    EXPECT_FALSE(lobby->hardModeRedDotObj->activeSelf()) << "nothing cleared yet";
    screen.button->OnClick();
    ASSERT_EQ(LoadingSceneController::nextScene, "Game");

    const auto ended = PlayWithTheDriver(300);
    ASSERT_TRUE(ended.has_value()) << "the run did not end";
    ASSERT_TRUE(ended->win);
    EXPECT_EQ(player.nowHardStage, 2) << "the next hard stage opens";
    EXPECT_EQ(player.hardModeRewardDic.At(1), 1) << "the reward waits";

    lobby = BackToTheLobby();
    ASSERT_NE(lobby, nullptr);
    EXPECT_TRUE(lobby->hardModeRedDotObj->activeSelf());
    lobby->hardModeButton->OnClick();
    HardListObj& cleared = *lobby->hardStageUI->Cell(1);
    EXPECT_TRUE(cleared.rewardButtonRedDot->activeSelf());
    EXPECT_FALSE(cleared.lockStage);
    EXPECT_FALSE(lobby->hardStageUI->Cell(2)->lockStage);
    const int jewels = player.GetJewel();
    const int swords = OwnedOnServer("sword2");
    cleared.rewardButton->OnClick();
    app->RunSeconds(2);
    EXPECT_EQ(player.GetJewel(), jewels + 50);
    EXPECT_EQ(OwnedOnServer("sword2"), swords + 1);
    ASSERT_NE(lobby->getItemPopup, nullptr);
    EXPECT_TRUE(lobby->getItemPopup->IsOpen()) << "the items received";
    EXPECT_EQ(player.hardModeRewardDic.At(1), 2);
    EXPECT_FALSE(cleared.rewardButtonRedDot->activeSelf());
    EXPECT_FALSE(lobby->hardModeRedDotObj->activeSelf());

    cleared.rewardButton->OnClick();
    app->RunSeconds(2);
    EXPECT_EQ(player.GetJewel(), jewels + 50) << "paid once";
}

TEST_F(ModesScenario, AnInfiniteRunFromItsPanelRaisesTheAccountsRankingRow) {
    Player& player = *LoginManager::player;
    Seasoned(kSeasonedLevel);
    Unlock(Content::INFINITEDUNGEON);
    ASSERT_EQ(player.infiniteModeDistance, 0);
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    lobby->infiniteDungeonButton->OnClick();
    ASSERT_TRUE(lobby->modeUI->IsOpen());
    lobby->modeUI->InfiniteModeButtonClick();
    InfiniteModeUI& panel = *lobby->infiniteModeUI;
    ASSERT_TRUE(panel.IsOpen());
    auto* play = engine::FindChildComponent<engine::UIButton>(panel.ui, "PlayButton");
    ASSERT_NE(play, nullptr);
    play->OnClick();
    ASSERT_EQ(LoadingSceneController::nextScene, "Game");

    // Through the first section into the second, where the character falls.
    int section = 0;
    const auto ended = PlayWithTheDriver(400, [&] {
        if (GameManager::instance != nullptr) section = GameManager::instance->infiniteLevel;
        return section >= 2;
    });
    ASSERT_GE(section, 2) << "the run passed its first section";
    ASSERT_TRUE(ended.has_value());
    EXPECT_FALSE(ended->win);
    const int distance = ended->distance;
    EXPECT_GT(distance, 0);
    EXPECT_EQ(player.infiniteModeDistance, distance) << "the best distance";

    // The lobby's entry sends the distance to the leaderboard, and the ranking lists it.
    lobby = BackToTheLobby();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(Statistic(InfiniteModeRankUI::kLeaderboard), distance);
    lobby->infiniteDungeonButton->OnClick();
    lobby->modeUI->InfiniteModeButtonClick();
    EXPECT_EQ(lobby->infiniteModeUI->distanceLabel->text(), std::to_string(distance) + " M");
    lobby->infiniteModeUI->RankButtonClick();
    app->RunFrames(3);
    InfiniteModeRankUI& ranking = *InfiniteModeUI::LobbyRanking();
    const auto rows = ranking.ShownRows();
    ASSERT_EQ(rows.size(), 1u) << "the only account on the board";
    EXPECT_EQ(rows[0]->rankLabel->text(), "1");
    EXPECT_EQ(rows[0]->scoreLabel->text(), std::to_string(distance));
    ASSERT_NE(ranking.myRankObj, nullptr);
    EXPECT_EQ(ranking.myRankObj->scoreLabel->text(), std::to_string(distance));
}

}  // namespace
