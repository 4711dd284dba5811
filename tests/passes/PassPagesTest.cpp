// The pass root screen and its three ladder pages in the sample lobby on the embedded back end: the
// tabs, a growth track bought and claimed, the refusals of each page, and the six dots.
#include "shop/passes/PassRootUI.h"

#include "data/DBManager.h"
#include "data/MultiString.h"
#include "engine/Input.h"
#include "engine/devices/Devices.h"
#include "engine/devices/LocalPurchaseStore.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "events/AchievementData.h"
#include "lobby/GetItemPopup.h"
#include "shop/GrowthPackageData.h"
#include "shop/passes/GrowthPackageUI.h"
#include "shop/passes/HuntingPassUI.h"
#include "shop/passes/PassRewardObj.h"
#include "shop/passes/StagePassUI.h"
#include "tests/passes/PassFixture.h"

namespace {

// Plays the pass screens as a player would: the root is opened from a running lobby, buttons and
// reward cells are tapped through the pointer, and the outcome is read from the player, the
// store's purchase list and the last notice a page showed. `Open` has to come first, since it
// stores the lobby that `Tap` uses to close a received-items popup. Progress is changed between
// entering the lobby and opening the root, so the pages are shown with the new values. The tests
// run from page switching through buying, claiming and refusals to the dots on the root and in the
// lobby.
class PassPagesTest : public passtest::PurchaseLobby {
protected:

    // The lobby entered at the fixture's progress, which `progress` then moves on (as runs would
    // while the lobby stands), and the root opened.
    PassRootUI* Open(std::function<void(Player&)> progress = {}) {
        lobby = Enter();
        // Null tells the calling test to stop at its assertion instead of following a missing
        // screen.
        if (lobby == nullptr || lobby->passRootUI == nullptr) return nullptr;
        if (progress) progress(*LoginManager::player);
        lobby->passRootUI->UIOn();
        app->RunFrames(1);
        return lobby->passRootUI;
    }
    // Closes the items popup of an earlier claim first, so that it cannot take the tap meant for
    // the object under it. The two seconds leave time for a purchase or a grant to be answered
    // before the test looks at the result.
    void Tap(engine::GameObject* object) {
        if (lobby->getItemPopup->IsOpen()) lobby->getItemPopup->UIOff();
        engine::Input::TapPointer(app->ui().WorldToScreen(object->transform().position()));
        app->RunSeconds(2);
    }
    // The tab counts from 0 but the track from 1, so `Cell(growth, 0, 3, 5)` is the second charged
    // track of the first tab. The last argument is the row's threshold, not its position.
    static PassRewardObj* Cell(PassLadderUI* page, int tab, int track, int threshold) {
        return page->tabs[static_cast<std::size_t>(tab)].cells[static_cast<std::size_t>(track - 1)].at(threshold);
    }
    static bool Shown(const PassLadderUI* page) { return page->IsOpen(); }

    LobbyUI* lobby = nullptr;
};

TEST_F(PassPagesTest, TheRootOpensOnStageTabOneAndShowsOnePageATime) {
    PassRootUI* root = Open();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->growthPackageUI, nullptr);
    EXPECT_TRUE(root->IsOpen());
    EXPECT_TRUE(Shown(root->stagePassUI));
    EXPECT_FALSE(Shown(root->growthPackageUI));
    EXPECT_FALSE(Shown(root->huntingPassUI));
    EXPECT_EQ(root->Selected(), PassRootUI::STAGE1);
    Tap(root->tabButtons[PassRootUI::GROWTH2]);
    EXPECT_TRUE(Shown(root->growthPackageUI));
    EXPECT_FALSE(Shown(root->stagePassUI));
    // Growth's second tab has index 1 in the page, and its first tab must be hidden in the same
    // switch.
    EXPECT_TRUE(root->growthPackageUI->tabs[1].page->activeSelf());
    EXPECT_FALSE(root->growthPackageUI->tabs[0].page->activeSelf());
    Tap(root->tabButtons[PassRootUI::HUNTING1]);
    EXPECT_TRUE(Shown(root->huntingPassUI));
    EXPECT_FALSE(Shown(root->growthPackageUI));
    for (std::size_t b = 0; b < root->tabButtons.size(); ++b) {
        const auto* sprite = root->tabButtons[b]->GetComponent<engine::UISprite>();
        // Exactly one button may carry the selected sprite, so the loop also checks that the
        // buttons pressed earlier went back to the plain one.
        EXPECT_EQ(sprite->spriteName(), b == PassRootUI::HUNTING1 ? "common_box_101" : "common_box_103") << b;
    }
    // Closed while on the hunting page, so the return to the stage page comes from the reopening
    // and not from a selection left unchanged.
    root->UIOff();
    root->UIOn();
    EXPECT_EQ(root->Selected(), PassRootUI::STAGE1) << "every opening starts on stage pass tab 1";
    EXPECT_TRUE(Shown(root->stagePassUI));
    EXPECT_FALSE(Shown(root->huntingPassUI));
}

TEST_F(PassPagesTest, AGrowthTrackBoughtOpensItsReachedRowsForClaims) {
    Player& player = *LoginManager::player;
    PassRootUI* root = Open([](Player& p) { p.level = 10; });
    ASSERT_NE(root, nullptr);
    root->GrowthPackageButtonClick();
    GrowthPackageUI* growth = root->growthPackageUI;
    // Level 10 reaches rows 5 and 10, and the index of the last reached row is 1.
    EXPECT_EQ(growth->tabs[0].openIndex, 1);
    PassRewardObj* second = Cell(growth, 0, 3, 5);
    EXPECT_TRUE(second->Locked());
    // Not bought: the purchase is checked first.
    Tap(second->getButton);
    EXPECT_EQ(growth->lastTextPopup, "message_growthPackage_needBuy");
    // The buy buttons count only the charged tracks, from 0: button 1 sells track 3, which is
    // product 2008 here.
    Tap(growth->tabs[0].buyButtons[1]);
    EXPECT_EQ(store->purchases, std::vector<std::string>{"2008"});
    EXPECT_TRUE(player.buyGrowthPacakge2);
    EXPECT_FALSE(player.buyGrowthPacakge1);
    EXPECT_FALSE(growth->tabs[0].buyButtons[1]->activeSelf());
    EXPECT_TRUE(growth->tabs[0].activeButtons[1]->activeSelf());
    EXPECT_TRUE(Cell(growth, 0, 3, 5)->RedDot());
    EXPECT_TRUE(Cell(growth, 0, 3, 10)->RedDot());
    // The purchase lifts only the first of the two conditions: row 15 stays locked at level 10.
    EXPECT_TRUE(Cell(growth, 0, 3, 15)->Locked());
    EXPECT_TRUE(Cell(growth, 0, 2, 5)->Locked()) << "the other track stays closed";
    const int stones = player.GetItemNum("abilityStone");
    Tap(second->getButton);
    EXPECT_EQ(player.GetItemNum("abilityStone"), stones + 5);
    EXPECT_TRUE(second->checkObj->activeSelf());
    EXPECT_FALSE(second->RedDot());
    EXPECT_EQ(*player.getGrowthRewardDic3.Find(5), 1);
    // A repeated tap must end in the notice alone; the stone count below proves that nothing was
    // paid again.
    Tap(second->getButton);
    EXPECT_EQ(growth->lastTextPopup, "message_growthPackage_alreadyGain");
    EXPECT_EQ(player.GetItemNum("abilityStone"), stones + 5);
    // The free track needs no purchase, so the missing level is the reason given.
    Tap(Cell(growth, 0, 1, 15)->getButton);
    EXPECT_EQ(growth->lastTextPopup, "message_growthPackage_needLevel");
}

TEST_F(PassPagesTest, ABoxOnARungOpensIntoEquipmentCountedOnceWhereTheGrantMakesIt) {
    // The sample's rungs pay no box: level 5's free reward is three boxes 101 here.
    GrowthPackageData& rung = **DBManager::instance->GetGrowthPackageDic()->Find(1);
    // The table row itself is changed, and before the lobby is entered, so that the page's ladder
    // is built from the box reward.
    rung.freeRewardUid = "101";
    rung.SetFreeReward(3);
    Player& player = *LoginManager::player;
    PassRootUI* root = Open([](Player& p) { p.level = 5; });
    ASSERT_NE(root, nullptr);
    player.InitAchievement();
    const int equipment = static_cast<int>(AchievementData::ClearCondition::GETEQUIPMENT);
    // Taken after `InitAchievement`, so that nothing this call does to the counter is mistaken for
    // the claim's effect.
    const int before = player.achievementDic.At(equipment);
    const int owned = static_cast<int>(LoginManager::equipDic.Count());
    root->GrowthPackageButtonClick();
    Tap(Cell(root->growthPackageUI, 0, 1, 5)->getButton);
    EXPECT_EQ(*player.getGrowthRewardDic1.Find(5), 1);
    EXPECT_EQ(static_cast<int>(LoginManager::equipDic.Count()), owned + 3) << "each box opened once";
    // The counter follows the lines of the grant and not the items: three boxes giving two merged
    // lines would add 3 to the equipment owned but 2 to the counter. A second count anywhere along
    // the claim would break the equality.
    EXPECT_EQ(player.achievementDic.At(equipment), before + static_cast<int>(lobby->purchaseEquipList.size()))
        << "the grant's merged lines, once";
}

TEST_F(PassPagesTest, TheHuntingAndStagePagesRefuseByTheirOwnRules) {
    Player& player = *LoginManager::player;
    PassRootUI* root = Open([](Player& p) {
        p.achievementDic.Set(static_cast<int>(AchievementData::ClearCondition::KILLENEMY), 50);
        p.nowStage = 3;
        p.nowStageClear = 2;
    });
    ASSERT_NE(root, nullptr);
    root->HuntingPassButtonClick1();
    HuntingPassUI* hunting = root->huntingPassUI;
    Tap(Cell(hunting, 0, 1, 50)->getButton);
    EXPECT_EQ(hunting->lastTextPopup, "message_huntingPass_needHunt") << "50 kills do not pass a hunt of 50";
    // No row is open, shown by index -1, and the background marking the open rows is hidden with
    // it.
    EXPECT_EQ(hunting->tabs[0].openIndex, -1);
    EXPECT_FALSE(hunting->tabs[0].levelOpenBGObj->activeSelf());

    root->StagePassButtonClick();
    StagePassUI* stage = root->stagePassUI;
    // At stage 3 the stages 1 and 2 are passed, so the last open row has index 1. The two maps
    // cleared in stage 3 do not count towards its row.
    EXPECT_EQ(stage->tabs[0].openIndex, 1);
    EXPECT_FLOAT_EQ(stage->tabs[0].levelOpenBGObj->transform().localPosition().x, 450);
    Tap(Cell(stage, 0, 1, 3)->getButton);
    EXPECT_EQ(stage->lastTextPopup, "message_stagePass_needStage");
    // Stage 1 is passed, so the missing purchase is the only thing left to refuse this charged
    // reward.
    Tap(Cell(stage, 0, 2, 1)->getButton);
    EXPECT_EQ(stage->lastTextPopup, "message_stagePass_needBuy");
    const int gold = player.gold;
    Tap(Cell(stage, 0, 1, 2)->getButton);
    EXPECT_EQ(player.gold, gold + 1000);
    EXPECT_EQ(*player.getStagePassRewardDic1.Find(2), 1);
}

TEST_F(PassPagesTest, TheRootsDotsFollowThePagesRewards) {
    Player& player = *LoginManager::player;
    // Below the first row of both growth tabs and with no stage passed, so the dots start dark.
    player.level = 1;
    player.nowStage = 1;
    PassRootUI* root = Open();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->CheckRedDot());
    for (engine::GameObject* dot : root->redDots) EXPECT_FALSE(dot->activeSelf());
    player.level = 5;
    // The page's ladders are replaced with ones built at the new level, in tab order.
    root->growthPackageUI->ladders = {PassLadder::Growth(1), PassLadder::Growth(2)};
    // The call also switches the dot objects, so it has to run before they are read.
    EXPECT_TRUE(root->CheckRedDot());
    EXPECT_TRUE(root->redDots[PassRootUI::GROWTH1]->activeSelf());
    EXPECT_TRUE(root->redDots[PassRootUI::GROWTH2]->activeSelf()) << "tab 2's rows open at level 3";
    EXPECT_FALSE(root->redDots[PassRootUI::STAGE1]->activeSelf());
    // The lobby's own dot is a separate object, refreshed by its own check.
    lobby->CheckPackageRedDot();
    EXPECT_TRUE(lobby->growthFundRedDotObj->activeSelf());
}

}  // namespace
