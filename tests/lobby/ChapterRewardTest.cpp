// The lobby's chapter reward box on the sample lobby: which reward it shows and how, the claim with
// its stones and popup lines, the preview before the reward is reached, and the claimed-all message.
#include "tests/lobby/LobbyFixture.h"

#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "lobby/ChapterRewardButtonObj.h"
#include "lobby/ChapterRewardData.h"
#include "lobby/ChapterRewardItemObj.h"
#include "lobby/ChapterRewardUI.h"
#include "lobby/GetItemListObj.h"
#include "lobby/GetItemPopup.h"

#include <gtest/gtest.h>

namespace {

// The player's reward states are filled from the table before the lobby is entered; a case then
// sets the player's stage and edits table rows to make a reward reached or pending. The box shows
// the earliest unclaimed reward, and a click either pays it through the lobby's popup or opens its
// preview. The stored state is 0 while unclaimed and 2 once claimed; whether a reward is reached
// follows from the player's progress. Rows are changed in place, so the lobby sees the edits.
class ChapterRewards : public lobbytest::SampleLobby {
protected:
    ChapterRewards() { LoginManager::player->InitChapterRewardData(); }
    // The table row of a stage's chapter, to give it the rewards a case needs.
    ChapterRewardData& Row(int stage, int chapter) {
        // The result is a reference into the store's own table, and the stage and chapter must
        // exist there because the lookup is dereferenced directly.
        return **store->GetChapterReward_StageData(stage)->Find(chapter);
    }
    ChapterRewardButtonObj* Box(LobbyUI* lobby) const { return lobby->chapterRewardUI->chapterRewardButtonObjs.front(); }
    static bool Yellow(const ChapterRewardButtonObj& box) {
        const engine::Color c = box.rewardButton->defaultColor();
        // White has green and blue at 1 and fails both limits; the margins allow for rounding in
        // the colour.
        return c.g < 0.95f && c.b < 0.1f;
    }
    std::vector<std::string> PopupIcons(LobbyUI* lobby) const {
        std::vector<std::string> icons;
        // The loop is bounded by itemCount, the number of lines in use, and not by the size of the
        // list.
        for (int i = 0; i < lobby->getItemPopup->itemCount; ++i) icons.push_back(lobby->getItemPopup->getItemList[i]->iconSprite->spriteName());
        return icons;
    }
};

TEST_F(ChapterRewards, AnEarlierStagesUnclaimedRewardIsReachedAndClaimedOnce) {
    Player& player = *LoginManager::player;
    // Stage 2 with nothing cleared puts every chapter of stage 1 behind the player, so chapter 1
    // of stage 1 is the earliest reward due.
    player.nowStage = 2;
    player.nowStageClear = 0;
    // Type, uid and value are parallel lists: the same index in each describes one reward.
    Row(1, 1).rewardType = {ItemData::ItemType::MONEY};
    Row(1, 1).rewardUid = {"gold"};
    Row(1, 1).rewardValue = {500};
    LobbyUI* lobby = Enter();
    ChapterRewardButtonObj* box = Box(lobby);
    EXPECT_EQ(box->stage, 1);
    EXPECT_EQ(box->chapter, 1);
    EXPECT_EQ(box->clear, 0) << "stored state still pending";
    EXPECT_TRUE(box->redDotObj->activeSelf());
    EXPECT_TRUE(Yellow(*box));
    const int gold = player.GetGold();
    box->RewardClick();
    EXPECT_EQ(player.GetGold(), gold + 500);
    EXPECT_EQ(player.chapterRewardDic.At(1).clear, 2);
    EXPECT_EQ(PopupIcons(lobby), (std::vector<std::string>{"gold"})) << "gold only: one line";
    EXPECT_EQ(lobby->goldRewards, 1);
    EXPECT_EQ(lobby->jewelRewards, 0);
    EXPECT_EQ(box->chapter, 2) << "the box moves on";
    // Calling the claim directly goes around the box, which has moved on, so the refusal must come
    // from the claim itself.
    lobby->chapterRewardUI->GetReward(1, 1);
    EXPECT_EQ(player.GetGold(), gold + 500) << "a claimed reward never pays again";
}

TEST_F(ChapterRewards, StoneRewardsFillTheirKindsAndListThemInOrder) {
    Player& player = *LoginManager::player;
    player.nowStage = 3;
    // Each case takes its own chapter, because a reward pays only once.
    struct Case {
        const char* name;
        int chapter;
        std::vector<std::string> uids;
        std::vector<int> values;
        int stones;
    } const cases[] = {
        {"gloveUp 3", 1, {"gloveUp"}, {3}, 3},
        {"randomUp 5", 2, {"randomUp"}, {5}, 5},
    };
    LobbyUI* lobby = Enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row is rewritten after the lobby was entered, so the claim must read the table when
        // it pays.
        ChapterRewardData& row = Row(2, c.chapter);
        row.rewardType.assign(c.uids.size(), ItemData::ItemType::MATERIAL);
        row.rewardUid = c.uids;
        row.rewardValue = c.values;
        // Stone types run from 1 to 6; slot 0 stays unused so a type can serve as the index here
        // and in the names below.
        std::array<int, 7> before{};
        for (int type = 1; type <= 6; ++type) before[type] = player.GetUpgradeStone(type);
        lobby->chapterRewardUI->GetReward(2, c.chapter);
        int gained = 0;
        std::vector<std::string> expected;
        const char* names[] = {"", "weaponUp", "armorUp", "gloveUp", "bootsUp", "ringUp", "necklaceUp"};
        // "randomUp" may land on any mix of kinds, so the expected lines are built from what was
        // gained. If five stones fall as two of type 1 and three of type 4, the popup must list
        // weaponUp, then bootsUp.
        for (int type = 1; type <= 6; ++type) {
            const int got = player.GetUpgradeStone(type) - before[type];
            gained += got;
            if (got > 0) expected.push_back(names[type]);
        }
        EXPECT_EQ(gained, c.stones);
        EXPECT_EQ(PopupIcons(lobby), expected) << "the kinds that received any, in order";
        if (c.uids.front() == "gloveUp") {
            EXPECT_EQ(player.GetUpgradeStone(3) - before[3], 3) << "equipment type 3";
        }
        lobby->getItemPopup->UIOff();
    }
}

TEST_F(ChapterRewards, APendingRewardShowsItsPreviewAndAllClaimedShowTheLastGrey) {
    Player& player = *LoginManager::player;
    player.nowStage = 1;
    player.nowStageClear = 0;
    LobbyUI* lobby = Enter();
    ChapterRewardButtonObj* box = Box(lobby);
    EXPECT_FALSE(box->redDotObj->activeSelf());
    box->RewardClick();
    EXPECT_TRUE(lobby->chapterRewardUI->rewardInfoObj->activeSelf());
    const std::size_t n = Row(1, 1).rewardUid.size();
    // The background is 110 wide for each reward plus 8 of margin, so two rewards give 228.
    EXPECT_EQ(lobby->chapterRewardUI->rewardInfoBg->width(), static_cast<int>(n * 110 + 8));
    EXPECT_EQ(lobby->chapterRewardUI->chapterRewardItemObjList.size(), n);
    EXPECT_FALSE(lobby->getItemPopup->IsOpen()) << "a preview pays nothing";

    // All states are set to claimed directly, without paying; SetChapterUI then makes the box
    // choose again.
    for (auto& [uid, reward] : player.chapterRewardDic) reward.clear = 2;
    lobby->SetChapterUI();
    EXPECT_EQ(box->clear, 2);
    // With nothing left to claim the box stays on a reward of the last stage, in grey, and a click
    // gives a message instead of a preview.
    EXPECT_EQ(box->stage, 10);
    EXPECT_LT(box->rewardButton->defaultColor().r, 0.7f) << "grey";
    box->RewardClick();
    EXPECT_EQ(lobby->chapterRewardUI->lastTextPopup, MultiString::Text("message_chapterReward_getAll"));
}

}  // namespace
