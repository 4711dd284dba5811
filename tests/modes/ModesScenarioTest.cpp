// The modes as a player meets them, from the sample lobby on the embedded back end to the run: the
// daily dungeon started from its panel on a set day carries the day's two effects into the "Game"
// scene, where the combat ration heals the character.
#include "tests/lobby/LobbyFixture.h"

#include "character/CharacterObject.h"
#include "engine/FindChild.h"
#include "engine/SceneManager.h"
#include "engine/ui/UIButton.h"
#include "modes/CombatRationObj.h"
#include "modes/SpecialDungeonUI.h"
#include "run/GameManager.h"

#include <gtest/gtest.h>

namespace {

class ModesScenario : public lobbytest::OnlineLobby {
protected:
    ~ModesScenario() override { LoginManager::dailyDungenBuff = {}; }
    // A scene load leaves the lobby as the game does, its single managers with it, so that the run
    // builds its own.
    void LeaveLobby() {
        engine::SceneManager::Register("Empty", [] {});
        engine::SceneManager::LoadScene("Empty");
        app->RunFrames(2);
    }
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

}  // namespace
