// The level reward panel on the sample lobby: a point per player level with its reward, the next
// reward marked, the check popup of one level, and the back key closing the popup, then the panel.
#include "tests/lobby/LobbyFixture.h"

#include "engine/GameObject.h"
#include "data/PlayerLevelData.h"
#include "engine/Input.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/LevelRewardCheckPopup.h"
#include "lobby/LevelRewardItemObj.h"
#include "lobby/LevelRewardPointObj.h"
#include "lobby/LevelRewardUI.h"

#include <gtest/gtest.h>

namespace {

// Opens the level reward panel on the sample lobby and reads back its points, its next-reward mark
// and its one-level popup. The tests call the handlers directly, except for the back key, which
// goes through simulated input and the frame loop. A test that depends on the player's level sets
// it before Enter, and the points are read after the panel has been opened.
class LevelRewards : public lobbytest::SampleLobby {
protected:
    // Press and release get a frame each, so a second call is a new key press and not a key still
    // held.
    void PressBack() {
        engine::Input::PressKey(engine::KeyCode::Escape);
        app->RunFrames(1);
        engine::Input::ReleaseKey(engine::KeyCode::Escape);
        app->RunFrames(1);
    }
};

TEST_F(LevelRewards, TheLobbysLevelRewardButtonOpensThePanel) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby->levelRewardButton, nullptr) << "the lobby template holds the button";
    ASSERT_FALSE(lobby->levelRewardUI->IsOpen());
    lobby->levelRewardButton->onClick.Execute();
    EXPECT_TRUE(lobby->levelRewardUI->IsOpen());
    EXPECT_FALSE(lobby->levelRewardUI->points.empty());
}

TEST_F(LevelRewards, ThePanelMarksTheNextRewardAndItsPopupShowsOneLevel) {
    LoginManager::player->level = 3;
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby->levelRewardUI, nullptr);
    LevelRewardUI& panel = *lobby->levelRewardUI;
    EXPECT_FALSE(panel.IsOpen());
    panel.UIOn();
    // Fatal on a mismatch, because the lines below index into this list.
    ASSERT_EQ(panel.points.size(), store->GetPlayerLevelDic()->Count()) << "a point per level";
    int marked = 0;
    for (const LevelRewardPointObj* point : panel.points) {
        if (point->nextRewardLabel->activeSelf()) {
            ++marked;
            EXPECT_EQ(point->level, LevelRewardUI::NextRewardLevel(3));
        }
    }
    // The loop alone would pass with no label shown at all; the count makes it fail for none as
    // well as for several.
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(LevelRewardUI::NextRewardLevel(3), 4) << "every sample level rewards";
    EXPECT_TRUE(panel.points[0]->rewardObj->activeSelf());

    // Index 11 is level 12, since the points start at level 1. The popup shows the first quantity
    // of that level's row.
    panel.points[11]->CheckReward();
    LevelRewardCheckPopup& popup = *panel.levelRewardCheckPopup;
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_EQ(popup.levelLabel->text(), "Lv.12");
    const auto row = store->GetPlayerLevelData(12);
    EXPECT_EQ(popup.levelRewardItemObj->quantityLabel->text(), std::to_string(row->rewardQuantity.front()));

    PressBack();
    EXPECT_FALSE(popup.IsOpen()) << "the popup closes first";
    EXPECT_TRUE(panel.IsOpen());
    PressBack();
    EXPECT_FALSE(panel.IsOpen());
}

TEST_F(LevelRewards, APointHidesItsMarksAsItIsSet) {
    LobbyUI* lobby = Enter();
    LevelRewardUI& panel = *lobby->levelRewardUI;
    panel.UIOn();
    LevelRewardPointObj& point = *panel.points[0];
    point.SetLevelLabel(1, false);
    EXPECT_FALSE(point.nextRewardLabel->activeSelf());
    point.SetReward(false, "icon_gold", 1000);
    EXPECT_FALSE(point.rewardObj->activeSelf()) << "whatever icon and number are given";
}

}  // namespace
