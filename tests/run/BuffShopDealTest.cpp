// The buff shop's deals: the pool and its weighted draws, the masters joining it, the picks with
// their free picks and levels, the ten-offer pick, rerolls, and what it shows under each offer.
#include "LoadoutFixture.h"

#include "buffs/BuffCombiList.h"
#include "buffs/BuffCombination.h"
#include "buffs/BuffShopButton.h"
#include "buffs/BuffSelectPopupObj.h"
#include "buffs/BuffShopMultiButton.h"
#include "buffs/BuffShopUI.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/tutorials/StageTutorial1Obj.h"
#include "run/GameUI.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>

namespace {

using Effect = BuffData::EFFECT;
using Rarity = BuffData::BuffRarity;

// Runs the shop against a store whose rows each test writes itself. Row puts a row in the store,
// Shop rebuilds the pool from the store, and picks end in the loadout, so a row made after Shop
// stays out of the pool until Shop is called again. InPool and Shown read the pointer that Shop
// fills, so Shop has to come first. Own bypasses the deal, so a test that then looks at the pool
// calls RefreshBuffList for the bought uid before it does.
class ShopDeal : public loadouttest::LoadoutTest {
public:
    void SetUp() override {
        LoadoutTest::SetUp();
        // A fixed seed repeats the same draws in each run, so checks on counts and random deals do
        // not pass or fail by chance.
        engine::Random::Global().Seed(11);
        // The unlock values in the tests are measured against stage 10: a row of unlock 10 is in
        // reach, rows of 11 and 12 are not.
        LoginManager::player->SetNowStage(10);
        run->maxExp = 100;
        run->levelAddExp = 50;
        screen = engine::GameObject::Create("GameUI")->AddComponent<GameUI>();
        app.RunFrames(1);
    }
    // An open shop holds the global time scale at 0, and some tests end with it open, so it is set
    // back before the next test runs.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        LoadoutTest::TearDown();
    }

    // Makes a row that can be drawn unless its weight, price, unlock or effect is changed
    // afterwards; the returned pointer is the row the store holds, so such changes count at the
    // next Shop.
    std::shared_ptr<StageBuffData> Row(int uid, int weight, Rarity rarity = Rarity::NORMAL, int maxOverlap = 3) {
        // The effect takes the uid's own number, so uid 20 has effect 20. The uids 54, 55, 58 and
        // those above 58 get effect 0, and 58 is given its effect by name on the next line.
        auto row = StageBuff(uid, static_cast<Effect>(uid <= 58 && uid != 54 && uid != 55 && uid != 58 ? uid : 0), 10, maxOverlap);
        if (uid == 58) row->effect = Effect::GROUNDCRUSH;
        row->probability = weight;
        row->buffRarity = rarity;
        row->price = 100;
        // The icon name carries the uid, which lets the recipe test compare icon lists by uid.
        row->iconName = "buff_icon_" + std::to_string(uid);
        return row;
    }
    // The shop of a run, its pool built from the rows made so far.
    BuffShopUI& Shop() {
        // The shop is fetched once and kept, while its pool is rebuilt on each call. Calling this
        // again after changing the store is how a test swaps the pool halfway.
        if (shop == nullptr) shop = screen->BuffShop();
        shop->SetStageBuffDic();
        return *shop;
    }
    void Own(int uid) { loadout->AddStageBuff(*store->GetStageBuffData(uid), false); }
    bool InPool(int uid) const { return shop->shopBuffDic.ContainsKey(uid); }
    // Gives one entry for each offer place in order, with 0 for a hidden place, so a lone offer of
    // uid 4 reads as 4, 0, 0.
    std::vector<int> Shown() const {
        std::vector<int> uids;
        for (const BuffShopButton* button : shop->offerButtons)
            uids.push_back(button->gameObject()->activeSelf() ? button->buffUid : 0);
        return uids;
    }
    // Ends the pick animation as the screen's real-time clock would.
    void FinishPick() { app.RunSeconds(BuffShopButton::kPickSeconds + 0.1); }

    GameUI* screen = nullptr;
    BuffShopUI* shop = nullptr;
};

TEST_F(ShopDeal, WeightedRangesDrawInProportionAndAnEmptyRangeDrawsNothing) {
    Row(1, 5);
    Row(2, 0);
    Row(3, 5);
    BuffShopUI& s = Shop();
    ASSERT_EQ(s.shopBuffProbabilityList.size(), 3u);
    const auto& list = s.shopBuffProbabilityList;
    // The ranges are inclusive and laid end to end. Weight 5 takes 1 to 5, weight 0 would start at
    // 6 but ends at 5 and so holds no number, and the next weight 5 takes 6 to 10.
    EXPECT_EQ(std::make_pair(list[0]->pMin, list[0]->pMax), std::make_pair(1, 5));
    EXPECT_EQ(std::make_pair(list[1]->pMin, list[1]->pMax), std::make_pair(6, 5)) << "weight 0: empty";
    EXPECT_EQ(std::make_pair(list[2]->pMin, list[2]->pMax), std::make_pair(6, 10));
    std::map<int, int> wins;
    for (int i = 0; i < 2000; ++i) ++wins[s.GetRandomShopBuffData_Probability()->uid];
    // Asked with count, because indexing the map would itself add an entry for uid 2.
    EXPECT_EQ(wins.count(2), 0u);
    // Each row holds 5 of the 10 numbers, so 2000 draws give about 1000. The standard deviation is
    // about 22, which puts the tolerance of 120 beyond five of them.
    EXPECT_NEAR(wins[1], 1000, 120);
    EXPECT_NEAR(wins[3], 1000, 120);

    // Every weight 0: nothing to draw, and no offer.
    store->stageBuffDic->Clear();
    Row(4, 0);
    // Rebuilds the pool inside the same shop object, so the reference s taken earlier stays valid.
    Shop();
    EXPECT_EQ(s.GetRandomShopBuffData_Probability(), nullptr);
    EXPECT_EQ(s.GetRandomBuff(0), nullptr);
}

TEST_F(ShopDeal, ThePoolLeavesOutUndrawableRowsMastersAndLockedRows) {
    struct Case {
        const char* name;
        int price;
        int unlock;
        Effect effect;
        bool pooled;
    };
    // Each case changes only row 4. The last two show that the unlock limit is inclusive at stage
    // 10.
    const Case cases[] = {
        {"a drawable row", 100, 1, Effect::ATKUP, true},
        {"price -1", -1, 1, Effect::ATKUP, false},
        {"a master", 100, 1, Effect::FIREMASTER, false},
        {"the ground crush master", 100, 1, Effect::GROUNDCRUSH, false},
        {"unlocked past the current stage", 100, 11, Effect::ATKUP, false},
        {"unlocked at the current stage", 100, 10, Effect::ATKUP, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the rows of the case before, so the pool holds only what this case makes.
        store->stageBuffDic->Clear();
        auto row = Row(4, 10);
        row->price = c.price;
        row->unlock = c.unlock;
        row->effect = c.effect;
        Row(5, 10);
        Row(6, 10);
        Shop();
        EXPECT_EQ(InPool(4), c.pooled);
        // Three rows fill three places, so a pooled row 4 has to appear in each deal. That is why
        // a single deal can be checked both for its presence and for its absence.
        for (int deal = 0; deal < 20; ++deal) {
            shop->SetBuff(false);
            const auto shown = Shown();
            EXPECT_EQ(std::count(shown.begin(), shown.end(), 4) > 0, c.pooled);
        }
    }
}

TEST_F(ShopDeal, ABuffAtItsCapLeavesThePoolAndIsNeverOfferedAgain) {
    // Only uid 4 has a cap of two, so two purchases remove it while the other rows stay.
    for (int uid = 1; uid <= 5; ++uid) Row(uid, 10, Rarity::NORMAL, uid == 4 ? 2 : 3);
    Shop();
    Own(4);
    shop->RefreshBuffList(4);
    EXPECT_TRUE(InPool(4)) << "one of two stacks";
    Own(4);
    shop->RefreshBuffList(4);
    EXPECT_FALSE(InPool(4));
    for (int deal = 0; deal < 30; ++deal) {
        shop->SetBuff(false);
        const auto shown = Shown();
        EXPECT_EQ(std::count(shown.begin(), shown.end(), 4), 0);
        // Four rows are left for three places, so a repeated offer would make the set smaller than
        // three.
        EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), 3u) << "three different offers";
    }
}

TEST_F(ShopDeal, MastersJoinWhenTheirRecipesHold) {
    for (int uid : {1, 4, 15, 16, 20, 23, 26, 38, 41, 5}) Row(uid, 10);
    // The masters have a weight like the other rows, so it is the unmet recipe that keeps them out
    // at first, not an empty range.
    for (int master : {47, 48, 49, 50, 58}) Row(master, 10, Rarity::MASTER, 1);
    store->GetStageBuffData(58)->unlock = 12;
    Shop();

    // Three of the fire set make the fire master drawable; taking it closes the element masters.
    for (int uid : {1, 20}) {
        Own(uid);
        shop->RefreshBuffList(uid);
    }
    // The recipe holds 1, 20, 23 and 38, and only 1 and 20 are owned so far.
    EXPECT_FALSE(InPool(47)) << "two of four";
    Own(23);
    shop->RefreshBuffList(23);
    EXPECT_TRUE(InPool(47));
    Own(47);
    shop->RefreshBuffList(47);
    EXPECT_FALSE(InPool(47));
    EXPECT_FALSE(InPool(48));
    // The fourth fire ingredient makes the shop look at the recipe again, now complete, and the
    // master already taken must still keep 47 out.
    Own(38);
    shop->RefreshBuffList(38);
    EXPECT_FALSE(InPool(47)) << "one element master a run";

    // MULTI2 bought three times makes the kunai master drawable.
    for (int i = 1; i <= 3; ++i) {
        Own(15);
        shop->RefreshBuffList(15);
        // Row gave uid 15 the default cap of 3, so the master joins with the purchase that fills
        // the cap and not before.
        EXPECT_EQ(InPool(50), i == 3) << i;
    }

    // The ground crush needs its three ingredients and the stage of its unlock.
    for (int uid : {4, 26, 41}) {
        Own(uid);
        shop->RefreshBuffList(uid);
    }
    EXPECT_FALSE(InPool(58)) << "stage 10 is short of unlock 12";
    LoginManager::player->SetNowStage(12);
    // Nothing is bought here. Refreshing an ingredient already owned checks the recipe again, and
    // this time stage 12 meets the unlock.
    shop->RefreshBuffList(4);
    EXPECT_TRUE(InPool(58));
}

TEST_F(ShopDeal, TwoTapsInOneDealGiveOnlyTheFirst) {
    for (int uid = 4; uid <= 6; ++uid) Row(uid, 10);
    Shop();
    run->RewardShopOn(0, {});
    // Copied before the taps, since the checks need the uids of this deal. Three rows for three
    // places also make the first two differ, without which the count of 0 could not hold.
    const auto shown = Shown();
    shop->offerButtons[0]->SelectBuff();
    // This tap lands while the first pick's animation is still running, and it must not buy a
    // second buff.
    shop->offerButtons[1]->SelectBuff();
    EXPECT_EQ(loadout->stageBuffDic.count(shown[0]), 1u);
    EXPECT_EQ(loadout->stageBuffDic.count(shown[1]), 0u);
    FinishPick();
    EXPECT_FALSE(shop->IsOpen()) << "no level to buy: the shop closes";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(ShopDeal, AFreePickBuysTheLevelsTheRunCanPayFor) {
    struct Case {
        const char* name;
        int levels;  // levels the run's experience pays for
        int deals;   // deals this opening makes
    };
    // The free pick uses up the first level itself, so one level adds no deal, and two levels
    // leave one over for a second deal.
    const Case cases[] = {{"no level", 0, 1}, {"one level", 1, 1}, {"two levels", 2, 2}};
    // Six rows with a cap of 3 hold 18 stacks, far more than the cases pick, so no deal runs dry
    // and ends the shop early.
    for (int uid = 4; uid <= 9; ++uid) Row(uid, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shop();
        // Takes away experience left by the case before, so only the cost added below decides how
        // many levels can be paid.
        run->AddExp(-run->GetExp());
        int cost = 0;
        // Each level costs more than the last, so the sum follows the level as it rises. From
        // level 1, two levels cost 150 + 200 = 350.
        for (int l = 0; l < c.levels; ++l) cost += run->maxExp + (run->level + l) * run->levelAddExp;
        run->AddExp(cost);
        shop->SetFreeCount(1);
        const int before = shop->getBuffCount;
        run->RewardOn(true, {});
        // The bound of four ends the loop even if the shop stays open, and the check after it then
        // reports that.
        for (int pick = 0; pick < 4 && shop->IsOpen(); ++pick) {
            shop->GetBuff(0, true);
            FinishPick();
        }
        EXPECT_EQ(shop->getBuffCount - before, c.deals);
        EXPECT_FALSE(shop->IsOpen());
    }
}

TEST_F(ShopDeal, InfiniteModePastItsPickLimitOffersOnlyTheLastTwo) {
    for (int uid : {4, 5, 6, 54, 55}) Row(uid, 10);
    Shop();
    LoginManager::stageMode = StageMode::INFINITE;
    run->infiniteSkillMax = 1;
    // One pick already made against a limit of one puts the run past its limit before the shop
    // opens.
    shop->buyCount = 1;
    run->RewardShopOn(0, {});
    // Rows 4, 5 and 6 are still drawable, yet only 55 and 54 are offered, in that order, and the
    // third place is hidden.
    EXPECT_EQ(Shown(), (std::vector<int>{55, 54, 0}));
    EXPECT_FLOAT_EQ(shop->rewardBuffButtons[0]->transform().localPosition().x, -269.5f);
    EXPECT_FLOAT_EQ(shop->rewardBuffButtons[1]->transform().localPosition().x, 269.5f);
}

TEST_F(ShopDeal, TheTutorialFixesTheFirstOffersAndAMissingRowIsDrawnInstead) {
    for (int uid : {4, 6, 7, 8, 9, 10}) Row(uid, 10);
    Shop();
    auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<StageTutorial1Obj>();
    // Its first page is the START page 0, which fixes the first offers.
    tutorial->ReadPages(nlohmann::json::parse(R"({"pages": [{"check": "START"}]})"));
    tutorial->Init();
    EXPECT_TRUE(tutorial->CheckTutorial(TutorialObj::TutoCheck::START));
    shop->SetBuff(false);
    // Six rows are in the pool, so this exact order comes from the tutorial's fixed uids and not
    // from a draw.
    EXPECT_EQ(Shown(), (std::vector<int>{4, 6, 7}));

    screen->fixedBuffUid = {4, 99, 0};
    shop->SetBuff(false);
    const auto shown = Shown();
    EXPECT_EQ(shown[0], 4);
    EXPECT_NE(shown[1], 0) << "no row 99: a drawn offer";
    // The missing uid is also named in a log line, so the replacement does not pass unnoticed.
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const Line& l) { return l.text.find("99") != std::string::npos; }));
}

TEST_F(ShopDeal, APoolShortOfOffersHidesPlacesAndAnEmptyDealClosesAsTheCloseButton) {
    Row(4, 10);
    Row(5, 0);
    Shop();
    bool closed = false;
    run->RewardShopOn(0, engine::Action([&closed] { closed = true; }));
    EXPECT_EQ(Shown(), (std::vector<int>{4, 0, 0})) << "a row of weight 0 is never offered";
    shop->UIOff();

    store->stageBuffDic->Clear();
    Shop();
    // Closing the first deal may have run its action, so the flag is cleared to let the second
    // deal prove its own.
    closed = false;
    run->RewardShopOn(0, engine::Action([&closed] { closed = true; }));
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_TRUE(closed);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "the run goes on";
}

TEST_F(ShopDeal, TheTenOfferPickConfirmsThreeOrCancels) {
    for (int uid = 1; uid <= 12; ++uid) Row(uid, 10);
    Shop();
    LoginManager::stageMode = StageMode::SCROLLDUNGEON;
    run->MultiRewardOn({});
    ASSERT_EQ(shop->buffShopMultiButtonList.size(), 10u);
    // Looks the button up in the list on each call, so after the second opening below it reaches
    // that deal's buttons.
    const auto offer = [this](int i) { return shop->buffShopMultiButtonList[static_cast<size_t>(i)]; };
    for (int i : {0, 1, 2}) offer(i)->SelectBuff();
    EXPECT_TRUE(shop->buffSelectPopup->ui->activeSelf());
    shop->buffSelectPopup->CancelClick();
    // Cancelling must clear the marks as well as the index list, or the next choice would start
    // with picks already counted.
    for (int i : {0, 1, 2}) EXPECT_FALSE(offer(i)->selectObj->activeSelf());
    EXPECT_TRUE(shop->multiSelectIndexList.empty());

    // The places are out of order and share only place 1 with the cancelled choice, so leftovers
    // of that choice would show.
    for (int i : {3, 1, 4}) offer(i)->SelectBuff();
    shop->buffSelectPopup->ConfirmClick();
    for (int i : {3, 1, 4}) EXPECT_EQ(loadout->stageBuffDic.count(offer(i)->buffData->uid), 1u);
    // Exactly three entries prove that the cancelled places 0 and 2 bought nothing.
    EXPECT_EQ(loadout->stageBuffDic.size(), 3u);
    EXPECT_FALSE(shop->IsOpen());

    // Two offers in all: the pick asks for two.
    store->stageBuffDic->Clear();
    Row(20, 10);
    Row(21, 10);
    Shop();
    run->MultiRewardOn({});
    offer(0)->SelectBuff();
    // With only two offers the popup must wait for the second choice; asking for three could never
    // be met.
    EXPECT_FALSE(shop->buffSelectPopup->ui->activeSelf());
    offer(1)->SelectBuff();
    EXPECT_TRUE(shop->buffSelectPopup->ui->activeSelf());
}

TEST_F(ShopDeal, TheRerollButtonShowsWhatIsLeftAndDealsAgain) {
    for (int uid = 4; uid <= 12; ++uid) Row(uid, 10);
    Shop();
    shop->abilityResetMaxCount = 3;
    shop->abilityResetCount = 2;
    run->RewardShopOn(0, {});
    EXPECT_TRUE(shop->resetButton->gameObject()->activeSelf());
    EXPECT_EQ(shop->resetLabel1->text(), "2 / 3");
    const int deals = shop->getBuffCount;
    shop->ResetButtonClick();
    shop->ResetButtonClick();
    // Each reroll is a deal of its own and counts as one, so the two left are used up here.
    EXPECT_EQ(shop->getBuffCount, deals + 2);
    EXPECT_FALSE(shop->resetButton->gameObject()->activeSelf()) << "never a count of 0";
    // Hiding the button is not enough: a click that still arrives with no rerolls left must not
    // deal.
    shop->ResetButtonClick();
    EXPECT_EQ(shop->getBuffCount, deals + 2);
}

TEST_F(ShopDeal, AnOfferShowsTheRecipesItBelongsTo) {
    for (int uid : {1, 4, 20, 21, 22, 23, 26, 38, 41}) Row(uid, 10);
    Row(47, 0, Rarity::MASTER, 1);
    Row(58, 0, Rarity::MASTER, 1)->unlock = 12;
    Shop();
    BuffShopButton& button = *shop->offerButtons[0];
    BuffCombination& display = *button.buffCombination;
    const auto icons = [](std::initializer_list<int> uids) {
        std::vector<std::string> names;
        for (int uid : uids) names.push_back("buff_icon_" + std::to_string(uid));
        return names;
    };
    // Fills the button directly without a draw, which is how the masters of weight 0 can be shown
    // here.
    const auto offer = [&](int uid) { button.SetBuff(0, *store->GetStageBuffData(uid), false); };

    // Uid 20 belongs to two recipes, but a recipe is shown once another of its buffs is owned.
    // With 21 owned, only the one of 20, 21 and 22 appears, and the offered uid itself is left
    // out.
    Own(21);
    offer(20);
    ASSERT_TRUE(display.gameObject()->activeSelf());
    EXPECT_EQ(display.iconList1, icons({21, 22}));
    EXPECT_TRUE(display.iconList2.empty());
    Own(1);
    offer(20);
    // Owning 1 brings in the fire recipe, which takes the first row and moves the other to the
    // second.
    EXPECT_EQ(display.iconList1, icons({1, 23, 38}));
    EXPECT_EQ(display.iconList2, icons({21, 22}));
    EXPECT_TRUE(display.buffCombiLists[1]->gameObject()->activeSelf()) << "two rows take turns";

    offer(47);
    // A master's own offer lists its whole recipe, including 23 and 38, which are not owned.
    EXPECT_EQ(display.iconList1, icons({1, 20, 23, 38}));
    EXPECT_EQ(display.buffCombiLists[0]->bgSprite->width(), 302) << "four icons, the width of three";

    Own(26);
    offer(4);
    EXPECT_FALSE(display.gameObject()->activeSelf()) << "before the ground crush unlocks";
    LoginManager::player->SetNowStage(12);
    // The display is worked out when the offer is set, so the same uid is offered again after the
    // stage changes.
    offer(4);
    EXPECT_EQ(display.iconList1, icons({26, 41}));
}

}  // namespace
