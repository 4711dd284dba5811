// The run's time held at once by the buff shop and by a first-appearance card, in the sample Game
// scene: neither lets the run go on under the other, and whichever lets go last lets it go on.
#include "tests/run/SampleStageFixture.h"

#include "buffs/BuffShopButton.h"
#include "buffs/BuffShopUI.h"
#include "engine/Time.h"
#include "online/LoginManager.h"
#include "run/GameUI.h"
#include "run/NewInfoUI.h"

#include <gtest/gtest.h>

namespace {

// The water gimmick's card, which the infinite run met just after a pick.
constexpr int kGimmickCard = 2;
constexpr const char* kWater = "4";

class TimeHolds : public runtest::SampleStage {
protected:
    void SetUp() override {
        Play(1);
        shop = GameUI::instance->BuffShop();
        card = GameUI::instance->newInfoUI;
        ASSERT_TRUE(app->RunUntil([this] { return shop->IsOpen(); }, 3)) << "the opening shop";
        Pick();
        ASSERT_FALSE(shop->IsOpen());
        ASSERT_FLOAT_EQ(engine::Time::timeScale(), 1);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        SampleStage::TearDown();
    }

    // The shop of a new infinite-mode level, shown once its cover has come down.
    void OpenNewLevelShop() {
        LoginManager::stageMode = StageMode::INFINITE;
        run->clearChapter = 1;
        run->RewardShopOn(0, {});
        ASSERT_TRUE(app->RunUntil([this] { return shop->ui->activeSelf(); }, 3)) << "the panel past its cover";
        ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0);
    }
    // The first offer taken, as a tap on it does, to the end of its pick animation.
    void Pick() {
        shop->offerButtons[0]->SelectBuff();
        app->RunSeconds(BuffShopButton::kPickSeconds + 0.1);
    }
    void WaitForTheLiftingCover() {
        ASSERT_TRUE(app->RunUntil([this] { return !shop->fadeInObj->activeSelf(); }, 3)) << "the cover lifted";
    }
    void ShowCard() {
        run->ShowNewAppearInfo(kGimmickCard, kWater);
        ASSERT_TRUE(card->IsOpen());
        ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0);
    }
    // As a player closes it, once its opening is over.
    void CloseCard() {
        app->RunSeconds(1);
        card->UIOff();
        ASSERT_FALSE(card->IsOpen());
    }

    BuffShopUI* shop = nullptr;
    NewInfoUI* card = nullptr;
};

TEST_F(TimeHolds, TheShopAndACardLetTheRunGoOnOnlyOnceBothHaveClosed) {
    enum class Order { CARD_AFTER_THE_PICK, CARD_CLOSED_FIRST, SHOP_LETS_GO_FIRST };
    struct Case {
        const char* name;
        Order order;
    };
    const Case cases[] = {{"a card opened as the run goes on after a new level's pick", Order::CARD_AFTER_THE_PICK},
                          {"a card over the shop, closed before the pick", Order::CARD_CLOSED_FIRST},
                          {"a card opened while the shop's cover lifts", Order::SHOP_LETS_GO_FIRST}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != &cases[0]) {
            Boot();
            SetUp();
            if (HasFatalFailure()) return;
        }
        OpenNewLevelShop();
        if (HasFatalFailure()) return;
        switch (c.order) {
            case Order::CARD_AFTER_THE_PICK:
                Pick();
                WaitForTheLiftingCover();
                EXPECT_FALSE(shop->IsOpen()) << "the shop let go";
                EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
                ShowCard();
                CloseCard();
                break;
            case Order::CARD_CLOSED_FIRST:
                ShowCard();
                CloseCard();
                EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << "the shop still holds the run";
                Pick();
                WaitForTheLiftingCover();
                break;
            case Order::SHOP_LETS_GO_FIRST:
                Pick();
                ASSERT_TRUE(shop->fadeInObj->activeSelf()) << "the cover lifting";
                ShowCard();
                WaitForTheLiftingCover();
                EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << "the card still holds the run";
                CloseCard();
                break;
        }
        if (HasFatalFailure()) return;
        EXPECT_FALSE(shop->IsOpen());
        EXPECT_FALSE(run->pause);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "the run goes on";
        const float before = engine::Time::time();
        app->RunSeconds(0.5);
        EXPECT_GT(engine::Time::time(), before);
    }
}

}  // namespace
