// The start bonus over the sample pack on the embedded back end: the offer opens the choice of
// catalog "10002", the choice starts three days' wait, and the gift is claimed at HERO rarity.
#include "tests/lobby/LobbyFixture.h"

#include "client/PopupObj.h"
#include "data/EquipmentData.h"
#include "engine/ui/UISprite.h"
#include "events/StartBonusRewardUI.h"
#include "events/StartBonusSelectObj.h"
#include "events/StartBonusSelectUI.h"
#include "events/StartBonusUI.h"
#include "online/Timer.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;

// Each case starts signed in at a fixed server time with an unchosen offer in the player's
// bonusDic, and Enter() then builds the lobby from that entry. An entry is three parts split by
// slashes: its kind, the chosen uid and the end date; an empty middle part means nothing is
// chosen. Choosing fills in the uid and date, and claiming moves both under "startBonusEnd". A
// case that needs another entry must write it before Enter(), because the screen's first page is
// picked there.
class StartBonus : public lobbytest::OnlineLobby {
protected:
    StartBonus() {
        // The clock comes first because the last login is worked out from it: one hour before
        // 14:20:05 is 13:20:05 on the same day.
        SetServerTime(DateTime::Of(2027, 3, 1, 14, 20, 5));
        LoginManager::player->lastLoginTime = ServerTime().AddHours(-1);
        // The offer as the lobby tutorial writes it: nothing chosen, the earliest date.
        LoginManager::player->bonusDic.Set("startBonus", "startBonus//1_1_1_0_0_0");
    }
    // A missing key and an empty entry both read as "", so a check against "" accepts either.
    std::string Entry(const char* key) const {
        const std::string* entry = LoginManager::player->bonusDic.Find(key);
        return entry != nullptr ? *entry : "";
    }
};

TEST_F(StartBonus, TheOfferOpensTheChoiceOfTwelveFourToARow) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    StartBonusUI* screen = lobby->startBonusUI;
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsOpen()) << "an offer without a choice is due at every entry";
    StartBonusSelectUI* page = screen->selectUI;
    EXPECT_TRUE(page->gameObject()->activeSelf());
    EXPECT_FALSE(screen->rewardUI->gameObject()->activeSelf());
    ASSERT_EQ(page->selectObjList.size(), 12u);
    // Cells step 200 across from x = -300 and 200 down from y = 0. Index 5 is row 1, column 1, so
    // (-100, -200); index 11 is row 2, column 3, so (300, -400).
    EXPECT_EQ(page->selectObjList[5]->transform().localPosition(), (engine::Vector3{-100, -200, 0}));
    EXPECT_EQ(page->selectObjList[11]->transform().localPosition(), (engine::Vector3{300, -400, 0}));
    for (StartBonusSelectObj* cell : page->selectObjList) {
        ASSERT_NE(cell->equipmentData, nullptr);
        EXPECT_EQ(cell->equipmentData->rarity, ItemData::Rarity::HERO);
        // Of the twelve, only the cell of "sword4" shows its hit mark.
        EXPECT_EQ(cell->hitObj->activeSelf(), cell->equipmentData->uid == "sword4");
    }
    EXPECT_EQ(page->selectButtonSprite->spriteName(), "common_box_103");
    page->SelectButtonClick();
    EXPECT_EQ(page->selectPopupObj, nullptr) << "nothing chosen, nothing to confirm";
    page->selectObjList[2]->ItemClick();
    // The second click must release the first cell, as only one gift can be chosen.
    page->selectObjList[1]->ItemClick();
    EXPECT_FALSE(page->selectObjList[2]->selected);
    EXPECT_TRUE(page->selectObjList[1]->selected);
    EXPECT_EQ(page->selectButtonSprite->spriteName(), "common_box_102");
    page->SelectButtonClick();
    ASSERT_NE(page->selectPopupObj, nullptr);
    page->selectPopupObj->Button2Click();
    EXPECT_EQ(Entry("startBonus"), "startBonus//1_1_1_0_0_0") << "cancel keeps the offer";
}

TEST_F(StartBonus, AChoiceWaitsThreeDaysThenTheGiftIsClaimedAtHero) {
    LobbyUI* lobby = Enter();
    StartBonusSelectUI* page = lobby->startBonusUI->selectUI;
    page->selectObjList[0]->ItemClick();
    // The uid is copied before confirming, so the later checks do not depend on the selection
    // page.
    const std::string uid = page->selectObjList[0]->equipmentData->uid;
    page->SelectButtonClick();
    page->selectPopupObj->Button1Click();
    // The end is the server time of the choice plus three days, written without leading zeros: 1
    // March 14:20:05 gives 2027_3_4_14_20_5.
    EXPECT_EQ(Entry("startBonus"), "startBonus/" + uid + "/2027_3_4_14_20_5");
    StartBonusRewardUI* wait = lobby->startBonusUI->rewardUI;
    EXPECT_TRUE(wait->gameObject()->activeSelf());
    EXPECT_FALSE(wait->timerEnd);
    EXPECT_EQ(wait->boxSprite->spriteName(), "lobby_icon_giftbox");
    EXPECT_EQ(wait->getButtonSprite->spriteName(), "common_box_103");
    wait->GetButtonClick();
    EXPECT_FALSE(wait->getItem) << "a claim before the wait is over does nothing";
    ASSERT_NE(lobby->startBonusTimer, nullptr);
    EXPECT_TRUE(lobby->startBonusTimer->timerOn);
    EXPECT_EQ(lobby->startBonusTimer->endTime, DateTime::Of(2027, 3, 4, 14, 20, 5));

    // The countdown reaching zero with the screen open opens the box at once.
    SetServerTime(DateTime::Of(2027, 3, 4, 14, 20, 6));
    // The clock now stands one second past the end, but the screen changes only when frames run
    // and the countdown looks at it.
    app->RunSeconds(1.5);
    EXPECT_TRUE(wait->timerEnd);
    EXPECT_EQ(wait->boxSprite->spriteName(), "lobby_icon_giftbox_open");
    EXPECT_EQ(wait->getButtonSprite->spriteName(), "common_box_102");
    wait->GetButtonClick();
    app->RunSeconds(3.0);
    EXPECT_EQ(Entry("startBonus"), "");
    // The finished entry keeps the uid and the end date of the wait, not the time of the claim.
    EXPECT_EQ(Entry("startBonusEnd"), "startBonusEnd/" + uid + "/2027_3_4_14_20_5");
    EXPECT_EQ(OwnedOnServer(uid), 1);
    ASSERT_EQ(lobby->purchaseEquipList.size(), 1u);
    EXPECT_EQ(lobby->purchaseEquipList[0].rarity, static_cast<int>(ItemData::Rarity::HERO));
    EXPECT_FALSE(lobby->startBonusUI->IsOpen());
    wait->GetButtonClick();
    app->RunSeconds(2.0);
    EXPECT_EQ(OwnedOnServer(uid), 1) << "a second claim does nothing";
}

TEST_F(StartBonus, AnEntryAfterTheWaitOpensTheScreenWithItsGiftReady) {
    // The wait ended at 05:00:00, over nine hours before the fixture's 14:20:05, so the box must
    // be open with no countdown run.
    LoginManager::player->bonusDic.Set("startBonus", "startBonus/sword5/2027_3_1_5_0_0");
    LobbyUI* lobby = Enter();
    StartBonusUI* screen = lobby->startBonusUI;
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_EQ(screen->selectUid, "sword5");
    EXPECT_TRUE(screen->rewardUI->gameObject()->activeSelf());
    EXPECT_TRUE(screen->rewardUI->timerEnd);
    EXPECT_EQ(screen->rewardUI->boxSprite->spriteName(), "lobby_icon_giftbox_open");
}

}  // namespace
