// The buff shop of the sample Game scene when a deal finds nothing left to offer: whichever deal it
// is, the shop closes as its close button does and the run goes on.
#include "tests/run/SampleStageFixture.h"

#include "buffs/BuffShopButton.h"
#include "buffs/BuffShopUI.h"
#include "buffs/StageBuffData.h"
#include "engine/Time.h"
#include "run/GameUI.h"
#include "run/RunLoadout.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The one stage buff the sample table keeps, taken once at most.
constexpr int kOnlyBuff = 4;

class EmptyDeal : public runtest::SampleStage {
protected:
    void SetUp() override {
        auto only = std::make_shared<StageBuffData>(StageBuffData::CopyOf(*store->GetStageBuffData(kOnlyBuff)));
        only->maxOverlap = 1;
        only->unlock = 0;
        only->probability = 10;
        store->stageBuffDic->Clear();
        store->stageBuffDic->TryAdd(kOnlyBuff, only);
        Play(1);
        shop = GameUI::instance->BuffShop();
        for (int i = 0; i < 180 && !shop->IsOpen(); ++i) app->RunFrames(1);
        ASSERT_TRUE(shop->IsOpen()) << "the opening shop";
        ASSERT_EQ(shop->DealUids().front(), kOnlyBuff);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        SampleStage::TearDown();
    }
    // The shop's one offer taken, as a tap on it does, to the end of its pick animation.
    void Pick() {
        shop->offerButtons[0]->SelectBuff();
        app->RunSeconds(BuffShopButton::kPickSeconds + 0.1);
    }
    // The row owned at its cap, as a pick in an earlier deal leaves it.
    void OwnAtCap() { run->runLoadout->AddStageBuff(*store->GetStageBuffData(kOnlyBuff), false); }

    BuffShopUI* shop = nullptr;
};

TEST_F(EmptyDeal, EveryDealThatOffersNothingClosesTheShopAndTheRunGoesOn) {
    enum class Deal { FREE_PICK_FOLLOW_UP, LEVEL_BOUGHT, REROLL, TEN_OFFER_REROLL };
    struct Case {
        const char* name;
        Deal deal;
    };
    const Case cases[] = {{"the next deal of a free pick", Deal::FREE_PICK_FOLLOW_UP},
                          {"the deal of a level bought after a pick", Deal::LEVEL_BOUGHT},
                          {"a reroll", Deal::REROLL},
                          {"a reroll of the ten-offer deal", Deal::TEN_OFFER_REROLL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != &cases[0]) {
            Boot();
            SetUp();
            if (HasFatalFailure()) return;
        }
        const int deals = shop->getBuffCount;
        switch (c.deal) {
            case Deal::FREE_PICK_FOLLOW_UP:
                shop->SetFreeCount(2);
                Pick();
                EXPECT_EQ(shop->getBuffCount, deals + 1) << "a follow-up deal was made";
                break;
            case Deal::LEVEL_BOUGHT:
                shop->SetFreeCount(1);
                // Experience for levels past the one the pick pays.
                run->AddExp(10 * run->LevelExp());
                Pick();
                EXPECT_EQ(shop->getBuffCount, deals + 1) << "the level's deal was made";
                break;
            case Deal::REROLL:
                OwnAtCap();
                shop->abilityResetCount = 1;
                shop->ResetButtonClick();
                EXPECT_EQ(shop->getBuffCount, deals + 1) << "the reroll dealt";
                break;
            case Deal::TEN_OFFER_REROLL:
                shop->UIOff();
                LoginManager::stageMode = StageMode::SCROLLDUNGEON;
                run->MultiRewardOn({});
                ASSERT_TRUE(shop->IsOpen()) << "the ten-offer deal shows its one offer";
                OwnAtCap();
                shop->abilityResetCount = 1;
                shop->ResetButtonClick();
                break;
        }
        EXPECT_FALSE(shop->IsOpen());
        EXPECT_FALSE(run->rewardOn);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "the run goes on";
    }
}

}  // namespace
