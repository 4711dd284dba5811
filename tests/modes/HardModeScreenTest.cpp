// The hard-mode screen over the sample lobby on the embedded back end: the hard stages in the
// snapping row, their locks and reward previews, the play button, and the one-time rewards with the
// red dot.
#include "tests/lobby/LobbyFixture.h"

#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/GameSettingData.h"
#include "data/MultiString.h"
#include "engine/SettingsStore.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "modes/HardListObj.h"
#include "modes/HardModeData.h"
#include "modes/HardModeRewardItemObj.h"
#include "modes/HardModeUI.h"

#include <gtest/gtest.h>

namespace {

using Type = ItemData::ItemType;

// Opens the hard-mode screen from an online lobby for a player at a chosen hard stage. The
// equipment cap lives in the shared settings table, so it is read on construction and written back
// on destruction, whatever a test did to it.
class HardMode : public lobbytest::OnlineLobby {
protected:
    // The tables stay loaded for the next test.
    ~HardMode() override { EquipmentCap(sampleCap); }
    // The player's stage is set before the lobby is entered, because the screen picks its stage
    // and locks from it when it opens. The lobby is kept in the member so that tests can also
    // check its red dot and its last popup.
    HardModeUI& Open(int nowHardStage) {
        LoginManager::player->nowHardStage = nowHardStage;
        lobby = Enter();
        EXPECT_NE(lobby, nullptr);
        lobby->HardModeButtonClick();
        return *lobby->hardStageUI;
    }
    // Changes the loaded settings row in place, as text like the rest of that table; the change
    // outlives the test unless it is put back.
    static void EquipmentCap(int cap) {
        DBManager::instance->GetGameSettingData("inventory_equipment_max")->value = std::to_string(cap);
    }
    LobbyUI* lobby = nullptr;
    // Initialised with the fixture, before a test body can change the cap, so it holds the value
    // to restore.
    const int sampleCap = LobbyUI::SettingInt("inventory_equipment_max", 0);
};

TEST_F(HardMode, OpensOnThePlayersHardStageAndTheLastOnceAllAreCleared) {
    HardModeUI& hard = Open(2);
    ASSERT_TRUE(hard.IsOpen());
    ASSERT_EQ(hard.maxStage, 5) << "the sample's hard stages";
    EXPECT_EQ(hard.nowHardStage, 2);
    // Cells lie 700 units apart with stage 1 at 0, so stage 2 rests at -700 and stage 5 at -4 x
    // 700 = -2800.
    EXPECT_FLOAT_EQ(hard.Position(), -700);
    EXPECT_TRUE(hard.button->gameObject()->activeSelf());
    // The player's current stage is open as well as those before it: with stage 2, cells 1 and 2
    // are unlocked and 3 to 5 locked.
    for (int stage = 1; stage <= 5; ++stage) EXPECT_EQ(hard.Cell(stage)->lockStage, stage > 2) << stage;
    EXPECT_EQ(hard.Cell(3)->nameLabel->text(), "Stage 3");

    // Every hard stage cleared: the player's stage is past the table.
    hard.UIOff();
    LoginManager::player->nowHardStage = 6;
    // Opening again reads the player's stage afresh; 6 is beyond the five stages, so the screen
    // settles on the last one.
    hard.UIOn();
    EXPECT_EQ(hard.nowHardStage, 5);
    EXPECT_FLOAT_EQ(hard.Position(), -2800);
}

TEST_F(HardMode, ThePlayButtonStartsTheCentredHardStage) {
    HardModeUI& hard = Open(3);
    // The scene name is static and may still hold a value from earlier, so it is emptied to make
    // sure that this press sets it.
    LoadingSceneController::nextScene.clear();
    hard.StageSelect(2);
    // The selection takes time to settle. The wait ends when clickStart drops, or after 2 seconds
    // at most, and the next assertion catches a move that did not arrive.
    app->RunUntil([&] { return !hard.clickStart; }, 2);
    ASSERT_EQ(hard.nowHardStage, 2);
    hard.PlayButtonClick();
    EXPECT_EQ(LoadingSceneController::nextScene, "Game");
    // The stage is saved under a key that ends in the player's id. It is the centred stage 2, not
    // the player's own stage 3.
    EXPECT_EQ(engine::SettingsStore::Main().GetInt("lastPlayHard" + LoginManager::GetPlayerId()), 2) << "an earlier hard stage replays";
    EXPECT_EQ(LoginManager::player->stamina, 30) << "hard runs spend no stamina";
}

TEST_F(HardMode, EachCellPreviewsItsRewardsInTheirFrames) {
    HardModeUI& hard = Open(1);
    const HardListObj& first = *hard.Cell(1);
    ASSERT_EQ(first.rewardItems.size(), 3u);
    EXPECT_EQ(first.rewardInfoBG->width(), 318);
    struct Shown {
        const char* icon;
        const char* frame;
        const char* count;
    };
    // The rewards in the order the cell shows them. The third icon entry is an equipment uid and
    // not a sprite name, so the loop skips it and the check after the loop looks up its icon in
    // the equipment table.
    const Shown shown[] = {{"icon_jewel", "equipment_frame_blue", "50"},
                           {"icon_abilityStone", "equipment_frame_blue", "5"},
                           {"sword2", "equipment_frame_purple", "1"}};
    for (std::size_t i = 0; i < 3; ++i) {
        const HardModeRewardItemObj& item = *first.rewardItems[i];
        // The items stand in a row at x 0, 100 and 200.
        EXPECT_FLOAT_EQ(item.transform().localPosition().x, 100.0f * static_cast<float>(i));
        EXPECT_EQ(item.bgSprite->spriteName(), shown[i].frame) << i;
        EXPECT_EQ(item.quantityLabel->text(), shown[i].count) << i;
        if (i < 2) {
            EXPECT_EQ(item.iconSprite->spriteName(), shown[i].icon) << i;
        }
    }
    EXPECT_EQ(first.rewardItems[2]->iconSprite->spriteName(), DBManager::instance->GetEquipmentData("sword2")->iconName);

    // A reward not cleared yet: its tap shows the strip.
    EXPECT_FALSE(first.rewardInfoObj->activeSelf());
    hard.Cell(1)->RewardClick();
    EXPECT_TRUE(first.rewardInfoObj->activeSelf());
}

TEST_F(HardMode, TheRewardListIsAsLongAsTheShortestColumn) {
    HardModeData row;
    // The columns hold 3, 2, 4 and 3 cells, so only two rewards have a value in each column. The
    // second is read across them as MONEY, jewel, 3 and 20, and the third MONEY-column cell is
    // dropped for want of a uid.
    row.rewardTypeListString = "MONEY/MONEY/MATERIAL";
    row.rewardUidListString = "gold/jewel";
    row.rewardRarityListString = "1/3/3/3";
    row.rewardQuantityListString = "10/20/30";
    row.SetRewardList();
    ASSERT_EQ(row.rewardList.size(), 2u);
    EXPECT_EQ(row.rewardList[1].uid, "jewel");
    EXPECT_EQ(row.rewardList[1].quantity, 20);
}

TEST_F(HardMode, ARandomBoxPaysOnePieceWhateverItsCount) {
    // The reward lines come from a static call, so the grant can be checked without opening the
    // screen or paying anything.
    const RewardLines grant = HardModeUI::GetRewardLines(4);
    ASSERT_EQ(grant.types.size(), 2u) << "the box line and the jewels";
    EXPECT_EQ(grant.types[0], Type::EQUIPMENT);
    EXPECT_EQ(grant.counts[0], 1) << "listed twice, drawn once";
    // The box's piece is drawn at random, so the test can only ask that its uid names a real row
    // of the equipment table.
    EXPECT_NE(DBManager::instance->GetEquipmentData(grant.uids[0]), nullptr);
    EXPECT_TRUE(grant.equipment);
    EXPECT_FALSE(HardModeUI::GetRewardLines(5).equipment) << "items only";
}

TEST_F(HardMode, ClearedRewardsArePaidOnceAndTheDotFollowsThem) {
    Player& player = *LoginManager::player;
    // The states are 0 for not cleared, 1 for waiting and 2 for taken. Every stage is reset first,
    // because a waiting reward on another stage would keep the dot lit after stage 1 is paid.
    for (int stage = 1; stage <= 5; ++stage) player.hardModeRewardDic.Set(stage, 0);
    player.hardModeRewardDic.Set(1, 1);
    HardModeUI& hard = Open(2);
    ASSERT_NE(lobby->hardModeRedDotObj, nullptr);
    EXPECT_TRUE(hard.CheckRedDot());
    HardListObj& first = *hard.Cell(1);
    EXPECT_EQ(first.clear, 1);
    EXPECT_TRUE(first.rewardButtonRedDot->activeSelf());
    // The waiting box wobbles until it is taken, then stands upright at its size.
    const engine::Transform& box = first.rewardButton->transform();
    app->RunSeconds(0.1);
    EXPECT_NE(box.localRotation(), 0);

    // The amounts owned before the tap are noted, so the checks measure what the reward adds and
    // do not depend on what the sample player starts with.
    const int jewels = player.GetJewel();
    // Counted on the back end rather than in the local player, so a sword that was only added
    // locally would not pass.
    const int swords = OwnedOnServer("sword2");
    first.RewardClick();
    // Time for the back end to answer, since the sword count is read from there.
    app->RunSeconds(2);
    EXPECT_EQ(player.hardModeRewardDic.At(1), 2);
    EXPECT_EQ(player.GetJewel(), jewels + 50);
    EXPECT_EQ(OwnedOnServer("sword2"), swords + 1) << "created on the back end";
    EXPECT_EQ(first.clear, 2);
    EXPECT_EQ(first.rewardButton->normalSprite(), "lobby_icon_giftbox_open");
    EXPECT_FLOAT_EQ(first.rewardButton->defaultColor().r, 0.6f);
    EXPECT_FALSE(first.rewardButtonRedDot->activeSelf());
    EXPECT_EQ(box.localRotation(), 0);
    EXPECT_EQ(box.localScale().x, 1);
    EXPECT_FALSE(hard.CheckRedDot());
    // The lobby's own dot has to follow the screen's: stage 1 held the only waiting reward, so
    // both go out together.
    EXPECT_FALSE(lobby->hardModeRedDotObj->activeSelf());

    // Taken: a second tap only says so.
    first.RewardClick();
    app->RunFrames(2);
    EXPECT_EQ(player.GetJewel(), jewels + 50);
    EXPECT_EQ(lobby->lastTextPopup, MultiString::Text("message_chapterReward_getAll"));

    // A waiting reward far off screen lights the dot too.
    player.hardModeRewardDic.Set(5, 1);
    // The screen was opened on stage 2, so this shows that the check reads the player's rewards
    // and not just the cells in view.
    EXPECT_TRUE(hard.CheckRedDot());
    app->RunSeconds(3);  // the checked save's answer, before the back end goes
}

TEST_F(HardMode, AFullInventoryRefusesOnlyRewardsWithEquipment) {
    Player& player = *LoginManager::player;
    player.hardModeRewardDic.Set(4, 1);
    player.hardModeRewardDic.Set(5, 1);
    HardModeUI& hard = Open(6);
    // A cap of 0 makes the inventory full whatever the player owns. It is set after the lobby has
    // been entered, and the fixture's destructor puts the sample value back.
    EquipmentCap(0);
    const int jewels = player.GetJewel();
    // Reward 4 holds both equipment and jewels. It is refused as a whole: the jewels are not paid
    // either and the state stays 1, so it can still be claimed later.
    hard.GetReward(4);
    app->RunFrames(2);
    EXPECT_EQ(player.hardModeRewardDic.At(4), 1) << "left waiting";
    EXPECT_EQ(lobby->lastTextPopup, MultiString::Text("message_equipment_full"));
    EXPECT_EQ(player.GetJewel(), jewels);
    // Reward 5 has no equipment line, so the same full inventory does not stop it.
    hard.GetReward(5);
    app->RunFrames(2);
    EXPECT_EQ(player.hardModeRewardDic.At(5), 2);
    EXPECT_EQ(player.GetJewel(), jewels + 250);
}

}  // namespace
