// The in-run screen's skill and dash buttons, its button layouts and the jump input guide.
#include "GameUIFixture.h"

#include "buffs/BuffShopUI.h"
#include "enemies/EnemyObject.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/anim/TweenScale.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/UISprite.h"
#include "run/BlockObject.h"
#include "run/GameSceneManager.h"
#include "run/GameUIButtons.h"
#include "run/MapObject.h"
#include "run/StageRoot.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using runtest::GameUITest;

// Each row after the first changes one condition and expects the press to do nothing, so every
// condition must block by itself. The last row needs a boss fight that is on with a boss whose
// bossAppear is still false.
TEST_F(GameUITest, SkillButtonFiresTheSkillOnlyWhenTheRunAllowsIt) {
    struct Case {
        const char* name;
        bool paused = false, playing = true, stop = false, opening = false, parrying = false;
        bool bossNotYetIn = false;
        int skills;
    };
    const Case cases[] = {
        {.name = "playing", .skills = 1},
        {.name = "paused", .paused = true, .skills = 0},
        {.name = "run over", .playing = false, .skills = 0},
        {.name = "run held (boss warning)", .stop = true, .skills = 0},
        {.name = "stage opening", .opening = true, .skills = 0},
        {.name = "parry counter under way", .parrying = true, .skills = 0},
        {.name = "boss not in yet", .bossNotYetIn = true, .skills = 0},
    };
    MakeScreen();
    auto* boss = GameObject::Create("Boss")->AddComponent<EnemyObject>();
    engine::UIButton* button = Button("SkillButton");
    ASSERT_NE(button, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One player and one run serve all rows, so the count and every flag are set afresh each
        // time; a flag left from the row before would block the wrong case.
        player->skills = 0;
        run->pause = c.paused;
        run->gamePlaying = c.playing;
        run->stop = c.stop;
        player->opening = c.opening;
        player->parryingSuccess = c.parrying;
        run->bossOn = c.bossNotYetIn;
        run->bossObj = c.bossNotYetIn ? boss : nullptr;
        boss->bossAppear = false;
        // Goes through the button's own callback and not a method of the screen, so a button that
        // is not wired up fails as well.
        button->onPress.Execute();
        EXPECT_EQ(player->skills, c.skills);
    }
    // Drops the run's link to the boss made in this test before the fixture is taken down.
    run->bossObj = nullptr;
}

// The stage root and the character root of a scene, so a dash has a scroll to speed up.
class DashTest : public GameUITest {
protected:
    // The base set-up comes first because it provides the run that is linked here, and the screen
    // is made last, when the scene, stage and map are all in place.
    void SetUp() override {
        GameUITest::SetUp();
        stage = GameObject::Create("StageRoot")->AddComponent<StageRoot>();
        // Basic and current speed start equal, so that going back to 8 after a dash can be told
        // from staying at the dash speed.
        stage->SetBasicMoveSpeed(8);
        stage->SetMoveSpeed(8);
        GameObject* bottom = GameObject::Create("BottomClearBlock");
        floor = bottom->AddComponent<engine::BoxCollider2D>();
        // A trigger collider lets things through and one that is not a trigger is solid. Both
        // covers start as triggers, and the checks read !isTrigger() as closed.
        floor->SetTrigger(true);
        stage->bottomClearBlock = bottom->AddComponent<ClearBlockObj>();
        // Off so that its start-up sequence stays out of the way; the run only reads its links.
        scene = GameObject::Create("GameSceneManager", nullptr, false)->AddComponent<GameSceneManager>();
        scene->stageRoot = stage;
        scene->playerRoot = GameObject::Create("PlayerRoot");
        // The two places differ in x, so the root's position alone tells which one a dash has
        // chosen.
        scene->playerRootPosition = {-5, 0, 0};
        scene->playerRootBossDashPosition = {-2, 0, 0};
        scene->playerRoot->transform().SetLocalPosition(scene->playerRootPosition);
        run->gameSceneManager = scene;
        // The current map with a clear block over its pit.
        auto* map = GameObject::Create("Map")->AddComponent<MapObject>();
        GameObject* cover = GameObject::Create("ClearBlock", map->gameObject());
        pitCover = cover->AddComponent<engine::BoxCollider2D>();
        pitCover->SetTrigger(true);
        map->clearBlockList.push_back(cover->AddComponent<ClearBlockObj>());
        run->mapObjects.push_back(map);
        run->mapUseNum = 1;
        MakeScreen();
    }
    Vector3 PlayerRoot() const { return scene->playerRoot->transform().localPosition(); }

    StageRoot* stage = nullptr;
    engine::BoxCollider2D* floor = nullptr;
    engine::BoxCollider2D* pitCover = nullptr;
    GameSceneManager* scene = nullptr;
};

// A request goes through in two stages. With no dash running, the pit cover closes and, at a boss,
// the root moves to its boss-dash place, even if the character then refuses. Speed, floor, dashOn
// and the count change only once it accepts. A dash already under way stops the request before any
// of this, so the last row finds everything untouched.
TEST_F(DashTest, DashButtonStartsADashUnlessOneRunsOrTheCharacterRefuses) {
    struct Case {
        const char* name;
        bool bossOn, refused, alreadyOn;
        int dashes;
        bool dashOn, dashSpeed, scrollMoving;
        Vector3 playerRoot;
        bool floorSolid, pitCovered;
    };
    const Case cases[] = {
        {"dash", false, false, false, 1, true, true, true, {-5, 0, 0}, true, true},
        {"dash in a boss fight", true, false, false, 1, true, true, false, {-2, 0, 0}, true, true},
        {"refused by the cool-down", false, true, false, 0, false, false, false, {-5, 0, 0}, false, true},
        {"refused at a boss keeps the boss-dash place", true, true, false, 0, false, false, false, {-2, 0, 0}, false, true},
        {"a dash already runs", false, false, true, 0, true, false, false, {-5, 0, 0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything a dash may alter is put back first, because the rows share one scene and a
        // refused dash leaves some of its changes behind.
        scene->playerRoot->transform().SetLocalPosition(scene->playerRootPosition);
        stage->SetMoveSpeed(8);
        stage->MoveStop();
        floor->SetTrigger(true);
        pitCover->SetTrigger(true);
        player->dashes = 0;
        player->refuseDash = c.refused;
        run->bossOn = c.bossOn;
        run->dashOn = c.alreadyOn;
        run->dashCount = 0;
        screen->DashButtonClick();
        EXPECT_EQ(player->dashes, c.dashes);
        EXPECT_EQ(run->dashOn, c.dashOn);
        EXPECT_EQ(run->dashCount, c.dashes);
        EXPECT_EQ(stage->GetMoveSpeed(), c.dashSpeed ? stage->dashSpeed : 8);
        // The stage is stopped before each row, so true here means that the dash itself set it
        // moving; in a boss fight it stays at rest although its speed is raised.
        EXPECT_EQ(stage->moveOn, c.scrollMoving);
        EXPECT_EQ(PlayerRoot(), c.playerRoot);
        EXPECT_EQ(!floor->isTrigger(), c.floorSolid);
        EXPECT_EQ(!pitCover->isTrigger(), c.pitCovered);
    }
}

// A dash from the button has no end time, so DashStop has to end it: speed back to 8, count to 0,
// and the character told once.
TEST_F(DashTest, AButtonDashLastsUntilItIsStopped) {
    screen->DashButtonClick();
    app.RunSeconds(3);
    EXPECT_TRUE(run->dashOn) << "a dash with no added time never ends by itself";
    EXPECT_EQ(player->dashStops, 0);

    // The dash began outside a boss fight, so the boss state and the root's shifted place are set
    // by hand to show that DashStop moves the root back.
    run->bossOn = true;
    scene->playerRoot->transform().SetLocalPosition(scene->playerRootBossDashPosition);
    run->DashStop();
    EXPECT_FALSE(run->dashOn);
    EXPECT_EQ(run->dashCount, 0);
    EXPECT_EQ(player->dashStops, 1);
    EXPECT_EQ(stage->GetMoveSpeed(), 8);
    EXPECT_EQ(PlayerRoot(), scene->playerRootPosition) << "the character root goes back to its base place";

    run->DashStop();
    EXPECT_EQ(player->dashStops, 1) << "no dash, nothing to stop";
    run->bossOn = false;
    screen->DashButtonClick();
    // The character receives the count from before the new dash: 0 here, although an accepted dash
    // then raises dashCount to 1.
    EXPECT_EQ(player->lastDashCount, 0) << "the count starts over after each end";
}

// A dash of 0.5 seconds is still on at 0.4 and over by 0.6. Running out restores the speed and
// clears the count as DashStop does, but the root stays at its boss-dash place, so code that
// relies on the base place has to restore it separately.
TEST_F(DashTest, ATimedDashEndsByItselfAndLeavesTheCharacterRoot) {
    run->bossOn = true;
    run->Dash(0.5f);
    app.RunSeconds(0.4);
    EXPECT_TRUE(run->dashOn);
    app.RunSeconds(0.2);
    EXPECT_FALSE(run->dashOn);
    EXPECT_EQ(run->dashCount, 0);
    EXPECT_EQ(player->dashStops, 1);
    EXPECT_EQ(stage->GetMoveSpeed(), 8);
    EXPECT_EQ(PlayerRoot(), scene->playerRootBossDashPosition);
}

// Modes 1 and 2 each swap the five normal parts for one special group, and 0 brings them back.
// Asking for 0 twice running must change nothing, and an unknown mode, 7, hides all three layouts
// while still being stored in buttonMode.
TEST_F(GameUITest, ButtonModeShowsOneLayout) {
    MakeScreen();
    ASSERT_NE(screen->gameUIButtons[1], nullptr);
    ASSERT_NE(screen->gameUIButtons[2], nullptr);
    const char* const normalParts[] = {"AttackButton", "JumpButton", "GuardButton", "SkillButton", "SpGauge"};
    const auto normalShown = [&] {
        int shown = 0;
        // Each visible part adds 1, so the expected total is 5 or 0 and a half-hidden layout
        // fails.
        for (const char* part : normalParts) shown += Part(part)->activeSelf();
        return shown;
    };
    struct Case {
        int mode;
        bool normal, timing, struggle;
    };
    const Case cases[] = {{1, false, true, false}, {2, false, false, true}, {0, true, false, false},
                          {0, true, false, false}, {7, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        screen->SetButtonMode(c.mode);
        EXPECT_EQ(screen->buttonMode, c.mode);
        EXPECT_EQ(normalShown(), c.normal ? 5 : 0);
        EXPECT_EQ(Part("TimingButtons")->activeSelf(), c.timing);
        EXPECT_EQ(Part("StruggleButtons")->activeSelf(), c.struggle);
    }
}

// Mode 1 hides the normal parts, and going back to 0 must restore what was visible before, not
// switch on all five. The attack button shows that the rest does return.
TEST_F(GameUITest, TheNormalLayoutKeepsAHiddenSkillButtonHidden) {
    MakeScreen();
    Part("SkillButton")->SetActive(false);  // a tutorial page hid it
    screen->SetButtonMode(1);
    screen->SetButtonMode(0);
    EXPECT_FALSE(Part("SkillButton")->activeSelf());
    EXPECT_TRUE(Part("AttackButton")->activeSelf());
}

// Modes 1 and 2 share layout 0 and differ only in where the gauge sits; 3 uses layout 1, and 4 as
// well as the unknown 9 use layout 2. Mode 3 follows mode 2, so it also shows the gauge returning
// from (530, -130).
TEST_F(GameUITest, ControlModeChoosesTheLayoutAndTheGaugePlace) {
    struct Case {
        int mode;
        int buttonsUse;
        Vector3 gauge;
    };
    const Case cases[] = {{1, 0, {236, -415, 0}}, {2, 0, {530, -130, 0}}, {3, 1, {236, -415, 0}},
                          {4, 2, {236, -415, 0}}, {9, 2, {236, -415, 0}}};
    MakeScreen();
    // Moved away from both expected places, so the first row passes only if the gauge is really
    // positioned.
    screen->spGauge->transform().SetLocalPosition({0, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        screen->SetControlMode(c.mode);
        EXPECT_EQ(screen->buttonsUse, c.buttonsUse);
        EXPECT_EQ(screen->spGauge->transform().localPosition(), c.gauge);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(screen->gameUIButtons[i]->IsShown(), i == c.buttonsUse) << i;
    }
    EXPECT_EQ(screen->buttonMode, 0) << "the control mode leaves the button mode alone";
}

// The guide goes through three states on the same sprite and tweens: a red pulse towards 1.1 while
// on, a white shrink to 0.9 on success, and at rest when switched off.
TEST_F(GameUITest, JumpInputGuidePulsesRedWhileOn) {
    MakeScreen();
    GameObject* guide = screen->jumpInputGuide;
    ASSERT_NE(guide, nullptr);
    auto* sprite = guide->GetComponent<engine::UISprite>();
    auto* scale = guide->GetComponent<engine::TweenScale>();
    auto* alpha = guide->GetComponent<engine::TweenAlpha>();
    const engine::Color red{1, 0, 0, 0.7f}, white{1, 1, 1, 0.7f};

    screen->SwitchJumpInputGuide(true);
    EXPECT_EQ(sprite->color(), red);
    EXPECT_TRUE(scale->enabled());
    EXPECT_EQ(scale->to, (Vector3{1.1f, 1.1f, 1.1f}));
    // Lets the pulse grow past 1 before the success call; without it, a shrink that always began
    // at 1 could not be told from one that begins at the current size.
    app.RunSeconds(0.15);
    EXPECT_GT(guide->transform().localScale().x, 1);

    screen->TimingJumpInputSuccess();
    EXPECT_EQ(sprite->color(), white);
    EXPECT_GT(scale->from.x, 1) << "the shrink starts where the pulse stood";
    EXPECT_EQ(scale->to, (Vector3{0.9f, 0.9f, 0.9f}));

    // Switched on by hand, so that finding it off below shows that turning the guide off stops the
    // fade too. The scale must also be back at 1, although the shrink was cut short.
    alpha->SetEnabled(true);
    screen->SwitchJumpInputGuide(false);
    EXPECT_EQ(sprite->color(), white);
    EXPECT_FALSE(scale->enabled());
    EXPECT_FALSE(alpha->enabled());
    EXPECT_EQ(guide->transform().localScale(), Vector3::One());
}

TEST_F(GameUITest, TheOpenBuffShopRefusesThePause) {
    MakeScreen();
    screen->RewardUIOn(false, {});
    ASSERT_TRUE(screen->buffShopUI->IsOpen());
    // Recorded and not assumed: the point is that the pause button changes nothing while the shop
    // is open, whatever state the shop itself left the run in.
    const bool pausedByShop = run->pause;
    screen->PauseButtonClick();
    EXPECT_EQ(run->pause, pausedByShop);
    EXPECT_FALSE(PauseOpen());
}

}  // namespace
