// The timing-challenge layout of the sample in-run screen: its free-standing timing rings, judged
// by the ring's scale between the two circles and parked for reuse, and its buttons' overlays.
#include "tests/run/SampleStageFixture.h"

#include "buffs/BuffShopUI.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenScale.h"
#include "engine/ui/UISprite.h"
#include "run/CircleTimerButton.h"
#include "run/GameUI.h"
#include "run/GameUIButtons.h"

#include <string>
#include <vector>

namespace {

// Drives the timing rings and buttons of the in-run screen directly and checks what each call
// leaves behind. SetUp starts a run, switches the screen to button mode 1 and keeps that mode's
// layout. Ring() then asks the layout for rings whose hit and miss actions append to one shared
// list, so a test can read both which action ran and in what order. The ring tests follow a ring
// from its start through a tap or timeout to its parking and reuse. The last test leaves the rings
// and works the layout's attack and jump buttons.
class TimingRings : public runtest::SampleStage {
protected:
    void SetUp() override {
        Play(1);
        GameUI::instance->SetButtonMode(1);
        layout = GameUI::instance->gameUIButtons[1];
        // A fatal failure in SetUp keeps the test body from running, so the tests use the layout
        // without checking it again.
        ASSERT_NE(layout, nullptr);
        ASSERT_TRUE(layout->IsShown());
    }
    // A ring whose results are noted by name.
    CircleTimerButton* Ring(float from, const std::string& name, float duration = 10) {
        // The first two arguments end up as the tween's duration and starting scale, and 100, 200
        // is the place. The lambdas copy the name, because the actions run long after this call's
        // argument is gone.
        return layout->CircleTimerButtonOn(duration, from, 0.5f, 100, 200, engine::Action([this, name] { noted.push_back(name + " hit"); }),
                                           engine::Action([this, name] { noted.push_back(name + " miss"); }));
    }
    GameUIButtons* layout = nullptr;
    std::vector<std::string> noted;
};

TEST_F(TimingRings, ATapIsAHitWhileTheRingLiesBetweenTheCirclesBothIncluded) {
    struct Case {
        const char* name;
        float scale;
        bool hit;
    };
    // The sample ring's inner circle is 0.8 of the outer one.
    const Case cases[] = {
        {"on the outer circle", 1, true}, {"on the inner circle", 0.8f, true}, {"between", 0.9f, true},
        {"outside", 1.2f, false},         {"inside", 0.79f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        noted.clear();
        // No frame runs between this call and the taps, so the ring is judged at exactly its
        // starting scale: 0.8 still hits, 0.79 misses.
        CircleTimerButton* ring = Ring(c.scale, "ring", 1000);
        ASSERT_NE(ring, nullptr);
        ASSERT_EQ(ring->circleButtonTimingSpriteTween->transform().localScale().x, c.scale) << "tapped as it starts";
        ring->TimingButtonPress();
        // A second action, of either kind, would add a second entry and fail the comparison with
        // the one-entry list.
        ring->TimingButtonPress();
        EXPECT_EQ(noted, std::vector<std::string>{c.hit ? "ring hit" : "ring miss"}) << "a second tap does nothing";
        EXPECT_FALSE(ring->gameObject()->activeSelf());
        // Each case's tap parks the ring, so the next case takes it again and the list stays at
        // one through all five.
        EXPECT_EQ(layout->circleTimerButtonList.size(), 1u) << "the one ring is reused";
    }
}

TEST_F(TimingRings, ARingLeftUntappedEndsItsTweenThenFails) {
    int ends = 0;
    // Installed before the ring starts, so that the end of its tween is noted in the same list as
    // the miss.
    layout->circleButtonTweenScaleEndAction = engine::Action([&] {
        ++ends;
        noted.push_back("end");
    });
    CircleTimerButton* ring = Ring(2, "late", 0.5f);
    ASSERT_NE(ring, nullptr);
    // Through the start map's shop, which stops the run's clock.
    for (int i = 0; i < 300 && noted.empty(); ++i) {
        app->RunFrames(1);
        // While the shop is open the ring's tween cannot run out, so it is closed whenever a frame
        // has opened it.
        if (BuffShopUI* shop = GameUI::instance->buffShopUI; shop != nullptr && shop->IsOpen()) shop->UIOff();
    }
    // The loop stops after the first frame that notes something, so both entries must come from
    // that one frame, the tween's end first.
    EXPECT_EQ(noted, (std::vector<std::string>{"end", "late miss"}));
    EXPECT_FALSE(ring->gameObject()->activeSelf());
    EXPECT_EQ(layout->disableCircleTimerButtonList, std::vector<CircleTimerButton*>{ring});
}

TEST_F(TimingRings, ParkedRingsAreReusedWithTheNewCallsTiming) {
    CircleTimerButton* first = Ring(1, "a");
    CircleTimerButton* second = Ring(1, "b");
    CircleTimerButton* third = Ring(1, "c");
    ASSERT_EQ(layout->circleTimerButtonList.size(), 3u) << "three at once make three";
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    app->RunFrames(1);
    // The order of the taps is the order of parking, which is why the next call gets the first
    // ring. One frame of a ten-second tween leaves the scale between the circles, so all three are
    // hits.
    for (CircleTimerButton* ring : {first, second, third}) ring->TimingButtonPress();
    ASSERT_TRUE(layout->circleSuccessEffect != nullptr);
    EXPECT_TRUE(layout->circleSuccessEffect->isPlaying()) << "the last hit's effect plays";

    CircleTimerButton* fourth = layout->CircleTimerButtonOn(3, 1.5f, 0.5f, -300, 50, engine::Action([this] { noted.push_back("d hit"); }), {});
    EXPECT_EQ(fourth, first) << "the first parked ring";
    EXPECT_EQ(layout->circleTimerButtonList.size(), 3u);
    EXPECT_FALSE(layout->circleSuccessEffect->isPlaying()) << "a new ring ends the last hit's effect";
    EXPECT_TRUE(fourth->gameObject()->activeSelf());
    EXPECT_FALSE(fourth->pressed);
    // The call gives only x and y; the ring itself sits at z 1.
    EXPECT_EQ(fourth->transform().localPosition(), (engine::Vector3{-300, 50, 1}));
    EXPECT_FLOAT_EQ(fourth->circleButtonTimingSpriteTween->duration, 3);
    EXPECT_FLOAT_EQ(fourth->circleButtonTimingSpriteTween->from.x, 1.5f);
    // Drops the three hits above, so that the list can show whether the fourth ring notes
    // anything.
    noted.clear();
    app->RunFrames(1);
    fourth->TimingButtonPress();
    EXPECT_TRUE(noted.empty()) << "1.5 is outside, and this call gave no fail action";
}

TEST_F(TimingRings, TheButtonsPressesAndOverlays) {
    layout->AttackButtonPress();
    EXPECT_EQ(layout->attackButtonSprite->spriteName(), "btn_attack_02") << "no installed action: only the face";
    int jumps = 0;
    // The action holds a reference to the local counter, so it must not be called once this test
    // has returned.
    layout->jumpButtonAction = engine::Action([&] { ++jumps; });
    layout->JumpButtonPress();
    EXPECT_EQ(jumps, 1);
    layout->SetJumpButtonFail();
    ASSERT_NE(layout->jumpButtonClickResult, nullptr);
    EXPECT_TRUE(layout->jumpButtonClickResult->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(layout->jumpButtonClickResult->color().r, 1);
    // Turning the timing on moves the jump button to the given place and clears the fail overlay
    // left by the previous press.
    layout->SetTimingButtonOn(true, -600, -300);
    EXPECT_FALSE(layout->jumpButtonClickResult->gameObject()->activeSelf());
    EXPECT_EQ(layout->jumpButton->transform().localPosition(), (engine::Vector3{-600, -300, 0}));
    app->RunFrames(1);
    // A ring at 2 around a face at 1 gives a gap of 1; the tolerance covers what the first frame
    // takes off.
    EXPECT_NEAR(layout->GetTimingScaleGap(), 1, 0.05f) << "the ring starts at twice the face";
    layout->SetButtonMode(2);
    EXPECT_FALSE(layout->attackButton->activeSelf());
    // Changing the mode also undoes the move to -600, -300 made for the timing.
    EXPECT_EQ(layout->jumpButton->transform().localPosition(), (engine::Vector3{800, -400, 0}));
}

}  // namespace
