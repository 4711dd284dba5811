// The bonus box in the "Game" scene over the sample pack: sent across the screen by map chaining,
// caught by the character's touch up to the run's cap, lost past the left edge, drawn at the end.
#include "tests/run/SampleStageFixture.h"

#include "buffs/BuffShopUI.h"
#include "run/GameUI.h"
#include "run/Gimmick_bonusBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Plays a stage of the sample pack and keeps a log of the gimmick acts the run reports. The tests
// steer the box through the run's own counters: bonusBoxCount for launches, bonusBoxGetNum for
// catches.
class BonusBoxScene : public runtest::SampleStage {
protected:
    // Chapter stage 1 past its opening shop, every gimmick act recorded.
    void Start(int chapterStage = 1, StageData::MapType type = StageData::MapType::STAGE) {
        // The hook is set once Play has made the run, and from then on acts grows until the test
        // ends.
        Play(chapterStage, type);
        run->onGimmick = [this](const GameManager::GimmickAct& act) { acts.push_back(act); };
        // The shop may open at any point in these frames, so it is looked for after each one and
        // closed. The time scale is then set to 1, whatever the shop left behind, since the box
        // would not move in stopped time.
        for (int i = 0; i < 120; ++i) {
            app->RunFrames(1);
            if (BuffShopUI* shop = GameUI::instance->buffShopUI; shop != nullptr && shop->IsOpen()) shop->UIOff();
        }
        engine::Time::SetTimeScale(1);
    }
    // A launch as map chaining sends one: the check with a sure chance, then its delay.
    Gimmick_bonusBox* Launch() {
        run->bonusBoxChance = 1000;
        // The launch comes some frames after the check, so a rise of the count is what tells it
        // from a check that sent nothing. After 30 frames without one the answer is null, even if
        // a box from an earlier launch still exists.
        const int launched = run->bonusBoxCount;
        run->BonusBoxGimmickCheck();
        for (int i = 0; i < 30 && run->bonusBoxCount == launched; ++i) app->RunFrames(1);
        // No more from map chaining meanwhile.
        run->bonusBoxChance = 0;
        return run->bonusBoxCount > launched ? run->gimmick_bonusBox : nullptr;
    }
    int Count(const std::string& event) const {
        int n = 0;
        for (const GameManager::GimmickAct& act : acts) n += act.event == event ? 1 : 0;
        return n;
    }

    std::vector<GameManager::GimmickAct> acts;
};

TEST_F(BonusBoxScene, ABoxFliesInFromTheRightBobbingAndTheCharacterCatchesIt) {
    Start();
    Gimmick_bonusBox* box = Launch();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(run->bonusBoxCount, 1);
    EXPECT_EQ(Count("bonusBoxLaunch"), 1);
    EXPECT_EQ(box->transform().parent(), &scene->objectRoot->transform());
    // Launch returns on the frame the count rises, so the box has not moved from its starting 15
    // yet. The height is drawn from a range, so only its limits are checked.
    EXPECT_FLOAT_EQ(box->transform().localPosition().x, 15);
    EXPECT_GE(box->transform().localPosition().y, 1.5f);
    EXPECT_LE(box->transform().localPosition().y, 3.5f);
    EXPECT_TRUE(box->moveOn);
    // The sample speed: 6 left, bobbing between -1 and 1 at 2 a second.
    EXPECT_FLOAT_EQ(box->speedX, 6);
    // One full bob goes from -1 to 1 and back, 4 units of speed at 2 a second, so 2 seconds are
    // just enough to meet both limits. In that time the box covers 6 * 2 = 12 to the left.
    float lowest = box->nowSpeedY, highest = box->nowSpeedY;
    const float startX = box->transform().position().x;
    const float start = engine::Time::time();
    while (engine::Time::time() - start < 2) {
        app->RunFrames(1);
        lowest = std::min(lowest, box->nowSpeedY);
        highest = std::max(highest, box->nowSpeedY);
    }
    EXPECT_NEAR(startX - box->transform().position().x, 12, 0.3f);
    EXPECT_NEAR(lowest, -1, 0.1f) << "turns at the lower limit";
    EXPECT_NEAR(highest, 1, 0.1f) << "and at the upper one";

    // The catch needs a real touch, so the box is put on the character's body, 0.8 above its
    // position, and two frames let the contact be noticed.
    box->transform().SetPosition(run->playerObj->transform().position() + engine::Vector3{0, 0.8f, 0});
    app->RunFrames(2);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    EXPECT_FALSE(box->moveOn);
    EXPECT_EQ(run->bonusBoxGetNum, 1);
    EXPECT_EQ(Count("bonusBoxCatch"), 1);
}

// Leaving the screen switches the box off as a catch does, but only the launch counter keeps a
// trace of it.
TEST_F(BonusBoxScene, ABoxPastTheLeftEdgeIsLostButCountedAsLaunched) {
    Start();
    Gimmick_bonusBox* box = Launch();
    ASSERT_NE(box, nullptr);
    // High above the character's reach, all the way out.
    box->transform().SetPosition({box->transform().position().x, 30, 0});
    // From 15 to -15 is 30 units, 5 seconds at speed 6. The loop allows 360 frames, 6 seconds at
    // 60 a second, and stops as soon as the box is off.
    for (int i = 0; i < 60 * 6 && box->gameObject()->activeSelf(); ++i) app->RunFrames(1);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    EXPECT_LT(box->transform().position().x, -15);
    EXPECT_EQ(run->bonusBoxGetNum, 0);
    EXPECT_EQ(run->bonusBoxCount, 1);

    // The next launch brings the same box back in from the right.
    EXPECT_EQ(Launch(), box);
    EXPECT_FLOAT_EQ(box->transform().localPosition().x, 15);
    EXPECT_TRUE(box->gameObject()->activeSelf());
}

TEST_F(BonusBoxScene, ACatchAtTheCapCountsNothing) {
    Start();
    run->bonusBoxGetNum = run->bonusBoxGetMax;
    Gimmick_bonusBox* box = Launch();
    EXPECT_EQ(box, nullptr) << "no launch at the cap";
    // One below the cap a box may still go. The cap is then reached while it flies, which is the
    // only way to have a touch with nothing left to count.
    run->bonusBoxGetNum = run->bonusBoxGetMax - 1;
    box = Launch();
    ASSERT_NE(box, nullptr);
    run->bonusBoxGetNum = run->bonusBoxGetMax;
    box->transform().SetPosition(run->playerObj->transform().position() + engine::Vector3{0, 0.8f, 0});
    app->RunFrames(2);
    EXPECT_FALSE(box->gameObject()->activeSelf()) << "still caught";
    EXPECT_EQ(run->bonusBoxGetNum, run->bonusBoxGetMax);
}

// Each case starts from a state in which a sure launch would go and changes one thing, so that
// thing alone must hold the box back.
TEST_F(BonusBoxScene, TheCheckSendsNoBoxWhereTheRunAllowsNone) {
    struct Case {
        const char* name;
        std::function<void(GameManager&)> set;
    };
    const Case cases[] = {
        {"a hard stage", [](GameManager& r) { r.hard = true; }},
        {"the launch limit reached", [](GameManager& r) { r.bonusBoxCount = r.maxBonusBox; }},
        {"the catch limit reached", [](GameManager& r) { r.bonusBoxGetNum = r.bonusBoxGetMax; }},
        {"a box on screen that would reach the limit",
         [](GameManager& r) {
             // A box on screen is reckoned as a catch to come: one short of the cap plus this one
             // already makes the cap.
             r.bonusBoxGetNum = r.bonusBoxGetMax - 1;
             r.gimmick_bonusBox->inCamera = true;
         }},
        {"a chance of 0", [](GameManager& r) { r.bonusBoxChance = 0; }},
    };
    Start();
    // The box object exists only after a first launch, and both the reset below and one of the
    // cases write to it.
    ASSERT_NE(Launch(), nullptr) << "a box is made";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run->hard = false;
        run->bonusBoxCount = 1;
        run->bonusBoxGetNum = 0;
        run->bonusBoxChance = 1000;
        run->gimmick_bonusBox->inCamera = false;
        c.set(*run);
        // Taken after the case has been applied, because the launch limit case raises the count
        // itself.
        const int launched = run->bonusBoxCount;
        const int chance = run->bonusBoxChance;
        run->BonusBoxGimmickCheck();
        app->RunSeconds(0.1);
        EXPECT_EQ(run->bonusBoxCount, launched);
        run->bonusBoxChance = chance;
    }
}

TEST_F(BonusBoxScene, EachCaughtBoxIsOneDrawAtTheRunsEnd) {
    Start();
    // The catches are set directly, with no box ever launched, so a launch count of 0 at the end
    // shows that the pending one was dropped. The two draws follow from this number alone.
    run->bonusBoxGetNum = 2;
    // A launch on its way when the run ends never comes.
    run->bonusBoxChance = 1000;
    run->BonusBoxGimmickCheck();
    bool ended = false;
    run->onRunEnd = [&ended](const GameManager::RunResult&) { ended = true; };
    run->GameEnd(true);
    for (int i = 0; i < 30 * 10 && !ended; ++i) app->RunFrames(1);
    ASSERT_TRUE(ended);
    EXPECT_EQ(run->bonusBoxCount, 0);
    EXPECT_EQ(Count("bonusBoxDraw"), 2);
}

}  // namespace
