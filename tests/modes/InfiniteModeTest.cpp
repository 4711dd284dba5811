// The infinite-mode panel's play button over the sample lobby.
#include "tests/lobby/LobbyFixture.h"

#include "engine/FindChild.h"
#include "engine/ui/UIButton.h"
#include "modes/InfiniteModeUI.h"

#include <gtest/gtest.h>

namespace {

class InfiniteMode : public lobbytest::SampleLobby {};

TEST_F(InfiniteMode, ThePlayButtonStartsTheInfiniteStageWithoutStamina) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby->infiniteModeUI, nullptr);
    lobby->infiniteModeUI->UIOn();
    LoadingSceneController::nextScene.clear();
    const int stamina = LoginManager::player->stamina;
    auto* play = engine::FindChildComponent<engine::UIButton>(lobby->infiniteModeUI->ui, "PlayButton");
    ASSERT_NE(play, nullptr);
    play->OnClick();
    EXPECT_EQ(LoginManager::stageMode, StageMode::INFINITE);
    EXPECT_EQ(engine::SettingsStore::Main().GetInt("selectStage", 0),
              DBManager::instance->GetStageData(static_cast<int>(StageData::MapType::INFINITE), 1)->uid);
    EXPECT_EQ(LoadingSceneController::nextScene, "Game");
    EXPECT_EQ(LoginManager::player->stamina, stamina);
}

}  // namespace
