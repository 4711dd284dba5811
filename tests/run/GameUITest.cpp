// The in-run screen: taps to the character, auto attack, pause with its cool-down and the
// run's back-key stack.
#include "GameUIFixture.h"

#include "character/CharacterObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/content/Content.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "lobby/TutorialObj.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/GameManager.h"
#include "run/GameResultUI.h"
#include "run/GameUI.h"
#include "run/RunLoadout.h"
#include "run/PauseUI.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using runtest::GameUITest;
using runtest::TapCounter;

// Creating the screen has to register it as the instance, link its buttons and panel, and start
// auto attack, all before any frame is run by the test. The attack count of 1 proves that the
// repeat begins with a hit and not with a wait. Tests below that count attacks must allow for this
// first one.
TEST_F(GameUITest, CreationLinksThePanelAndSwitchesAutoAttackOn) {
    MakeScreen();
    EXPECT_EQ(GameUI::instance, screen);
    for (const char* path : {"AttackButton", "JumpButton", "GuardButton", "PauseButton", "SkillButton"}) {
        EXPECT_NE(Button(path), nullptr) << path;
    }
    ASSERT_NE(screen->pauseUI, nullptr);
    EXPECT_TRUE(screen->autoAttackOn);
    EXPECT_TRUE(screen->jumpActive);
    EXPECT_EQ(screen->fixedBuffUid, (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(screen->autoAttackButton->activeSelf()) << "the toggle stays hidden";
    EXPECT_EQ(player->attacks, 1) << "the repeat attacks at once";
    // A link that fails during creation may show up as a logged error and not as a null field, so
    // the captured log is searched too.
    for (const Line& line : logs) EXPECT_NE(line.type, engine::LogType::ERROR) << line.text;

    GameUI* second = GameObject::Create("GameUI2")->AddComponent<GameUI>();
    (void)second;
    EXPECT_EQ(GameUI::instance, screen) << "the first screen stays the one";
}

// Each case presses one button on a fresh screen and compares all three counters, so a press that
// reaches the wrong action fails as well as one that is lost. With auto attack on, the attack
// button acts as a second jump button, which is why its cases expect jumps and a jump face.
TEST_F(GameUITest, ButtonsReachTheCharacterOnlyWhenTheRunTakesInput) {
    struct Case {
        const char* name;
        const char* button;
        bool autoAttack, paused, playing, jumpActive;
        int attacks, jumps, guards;
        const char* attackFace;  // the attack face's sprite, or the right-hand jump face with auto attack
    };
    const Case cases[] = {
        {"attack", "AttackButton", false, false, true, true, 1, 0, 0, "btn_attack_02"},
        {"attack while paused", "AttackButton", false, true, true, true, 0, 0, 0, "btn_attack_02"},
        {"attack after the run ended", "AttackButton", false, false, false, true, 0, 0, 0, "btn_attack_02"},
        {"attack button jumps with auto attack", "AttackButton", true, false, true, true, 0, 1, 0, "btn_jump_02"},
        {"attack button with auto attack, jump locked", "AttackButton", true, false, true, false, 0, 0, 0, "btn_jump_02"},
        {"jump", "JumpButton", false, false, true, true, 0, 1, 0, nullptr},
        {"jump locked by a tutorial", "JumpButton", false, false, true, false, 0, 0, 0, nullptr},
        {"jump while paused", "JumpButton", false, true, true, true, 0, 0, 0, nullptr},
        {"guard", "GuardButton", false, false, true, true, 0, 0, 1, nullptr},
        {"guard while paused", "GuardButton", false, true, true, true, 0, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GameUI::instance keeps the first screen, so the previous case's screen has to be gone
        // before MakeScreen builds the next. DestroyImmediate removes it at once, without waiting
        // for a frame.
        if (screen) GameObject::DestroyImmediate(screen->gameObject());
        // The previous case may have left the run paused or ended. Both flags go back to a running
        // game before the screen is created, and the case's own values are applied later.
        run->pause = false;
        run->gamePlaying = true;
        MakeScreen();
        // A new screen starts with auto attack on, so one click switches it off for the cases that
        // need the plain attack button.
        if (!c.autoAttack) screen->AutoAttackClick();
        // Creation has already attacked once. The counters are cleared after it, so that they hold
        // nothing but the effect of the press below.
        player->attacks = player->jumps = player->guards = 0;
        run->pause = c.paused;
        run->gamePlaying = c.playing;
        screen->jumpActive = c.jumpActive;
        engine::UIButton* button = Button(c.button);
        ASSERT_NE(button, nullptr);
        button->onPress.Execute();
        EXPECT_EQ(player->attacks, c.attacks);
        EXPECT_EQ(player->jumps, c.jumps);
        EXPECT_EQ(player->guards, c.guards);
        // The face follows the finger and not the outcome: "attack while paused" expects no attack
        // but still the pressed sprite btn_attack_02, and release brings back btn_attack_01. Cases
        // with a null face skip this check.
        if (c.attackFace) {
            engine::UISprite* face = c.autoAttack ? screen->rightJumpButtonSprite : screen->attackButtonSprite;
            EXPECT_EQ(face->spriteName(), c.attackFace);
            button->onRelease.Execute();
            EXPECT_EQ(face->spriteName(), c.autoAttack ? "btn_jump_01" : "btn_attack_01");
        }
    }
}

// Counted from creation, the attacks fall at about 0, 0.1 and 0.6 s. A new delay leaves the wait
// already running alone and applies from the next one, so the checks at 0.15, 0.55 and 0.7 s see
// 2, 2 and 3 attacks.
TEST_F(GameUITest, AutoAttackRepeatsAtTheWeaponsPace) {
    MakeScreen();
    EXPECT_EQ(player->attacks, 1);
    screen->SetAutoAttackDelay(0.5f);
    app.RunSeconds(0.15);  // the wait set before the delay changed: 0.1 s
    EXPECT_EQ(player->attacks, 2);
    app.RunSeconds(0.4);
    EXPECT_EQ(player->attacks, 2);
    app.RunSeconds(0.15);
    EXPECT_EQ(player->attacks, 3);

    screen->RestartAttackRepeat();
    EXPECT_EQ(player->attacks, 4) << "an enemy in reach is attacked at once";
    // With autoAttackCheck off, a restart must not even make its immediate attack. The second that
    // follows is two delays of 0.5 s long, so a repeat that was still alive would show up in the
    // count.
    run->autoAttackCheck = false;
    screen->RestartAttackRepeat();
    app.RunSeconds(1);
    EXPECT_EQ(player->attacks, 4) << "a boss pattern holding the buttons stops the repeat";

    run->autoAttackCheck = true;
    screen->RestartAttackRepeat();
    screen->AutoAttackClick();  // off
    // The restart two lines above may attack before the toggle goes off, so the reference count is
    // taken after the click.
    const int before = player->attacks;
    app.RunSeconds(1);
    EXPECT_EQ(player->attacks, before);
    screen->RestartAttackRepeat();
    app.RunSeconds(1);
    EXPECT_EQ(player->attacks, before) << "an enemy coming into reach does not switch it back on";
}

// The back key has three outcomes here, depending on state: with an empty action list it opens the
// pause, with the panel open it runs the panel's close, and during the cool-down it is refused.
TEST_F(GameUITest, BackKeyPausesResumesThenWaitsOutTheCoolDown) {
    MakeScreen();
    // The run's own speed is set to something other than 1, so that a resume which simply restored
    // normal speed would fail. The engine's scale is set to match, as it would be while the effect
    // runs.
    run->timeScale = 0.5f;  // a slow-motion effect runs
    engine::Time::SetTimeScale(0.5f);

    BackKey();
    EXPECT_TRUE(run->pause);
    EXPECT_TRUE(PauseOpen());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Opening the panel pushed its close action. The next back key finds it there and resumes the
    // run through it.
    ASSERT_EQ(screen->escActionList.size(), 1u);

    BackKey();
    EXPECT_FALSE(run->pause);
    EXPECT_FALSE(PauseOpen());
    EXPECT_EQ(engine::Time::timeScale(), 0.5f) << "the run's own speed comes back";
    EXPECT_TRUE(screen->escActionList.empty());
    EXPECT_TRUE(screen->pauseDelayOn);

    BackKey();
    EXPECT_FALSE(run->pause) << "within the cool-down the back key does nothing";
    EXPECT_FALSE(PauseOpen());
}

// The steps are times since the resume, so the loop runs only the difference: 0.3, then 0.6, then
// 0.2 s. The cool-down must still refuse at 0.9 s and be over at 1.1 s.
TEST_F(GameUITest, PauseCoolDownEmptiesItsOverlayOverOneSecond) {
    MakeScreen();
    screen->PauseButtonClick();
    screen->pauseUI->PauseUIOff();  // the panel's continue
    ASSERT_TRUE(screen->pauseDelayOn);
    struct Step {
        double seconds;  // since the resume
        bool refused;
    };
    const Step steps[] = {{0.3, true}, {0.9, true}, {1.1, false}};
    double at = 0;
    float lastFill = 1;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.seconds);
        app.RunSeconds(s.seconds - at);
        at = s.seconds;
        EXPECT_EQ(screen->pauseDelayOn, s.refused);
        // The comparison is strict and starts from a full overlay of 1, so the fill has to shrink
        // between the steps and not drop in one go at the end.
        EXPECT_LT(screen->pauseButtonCooltime->fillAmount(), lastFill);
        lastFill = screen->pauseButtonCooltime->fillAmount();
    }
    EXPECT_LE(lastFill, 0);
    screen->PauseButtonClick();
    EXPECT_TRUE(run->pause) << "after the cool-down the pause works again";
}

// The newest action sits at the front of the list. Pushing a again after b neither adds a second
// entry nor moves a forward, so b still gets the key.
TEST_F(GameUITest, BackKeyRunsTheNewestCloseAndLeavesItToThePanel) {
    MakeScreen();
    int first = 0, second = 0;
    const engine::Action a([&first] { ++first; });
    const engine::Action b([&second] { ++second; });
    screen->AddEscActionList(a);
    screen->AddEscActionList(b);
    screen->AddEscActionList(a);
    ASSERT_EQ(screen->escActionList.size(), 2u) << "an action pushed twice stays once";
    EXPECT_EQ(screen->escActionList.front(), b);

    // The back key runs the front action without removing it; taking it off is up to the panel,
    // through DelEscActionList. Neither callback here removes itself, so both presses reach b, and
    // the filled list keeps them from pausing the run.
    BackKey();
    BackKey();  // a panel that refuses to close keeps its action
    EXPECT_EQ(second, 2);
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(run->pause);

    screen->DelEscActionList(b);
    BackKey();
    EXPECT_EQ(first, 1);
}

// The tutorial is recognised by the run's tutorialObj pointer. Clearing it is enough for the same
// key to pause again, which shows that the first press was refused for that reason alone.
TEST_F(GameUITest, BackKeyDoesNothingWhileATutorialRuns) {
    MakeScreen();
    run->tutorialObj = GameObject::Create("Tutorial")->AddComponent<TutorialObj>();
    BackKey();
    EXPECT_FALSE(run->pause);
    run->tutorialObj = nullptr;
    BackKey();
    EXPECT_TRUE(run->pause);
}

// PauseUIOff is the same call that resumes the run after a normal pause. Opened through
// BuffPauseUIOn, the panel must leave the pause flag and the zero time scale to the shop that set
// them, and start no cool-down.
TEST_F(GameUITest, BuffShopPausePanelClosesWithoutResumingTheRun) {
    MakeScreen();
    run->pause = true;  // the buff shop stopped the run
    engine::Time::SetTimeScale(0);
    screen->pauseUI->BuffPauseUIOn();
    EXPECT_TRUE(PauseOpen());
    // In this mode the panel pushes no close action, unlike the normal pause, which adds one.
    EXPECT_TRUE(screen->escActionList.empty());
    screen->pauseUI->PauseUIOff();
    EXPECT_FALSE(PauseOpen());
    EXPECT_TRUE(run->pause);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(screen->pauseDelayOn);
}

TEST_F(GameUITest, LeaveButtonOnlyOnceTheFirstTutorialStageIsCleared) {
    struct Case {
        const char* name;
        bool hasPlayer, cleared;
        bool shown;
    };
    const Case cases[] = {
        {"first tutorial stage", true, false, false},
        {"tutorial cleared", true, true, true},
        {"no profile", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (screen) GameObject::DestroyImmediate(screen->gameObject());
        // The profile is static and would carry over from one case to the next, so it is dropped
        // first. It is set up before MakeScreen because the button's visibility is checked right
        // after creation.
        LoginManager::player.reset();
        if (c.hasPlayer) {
            LoginManager::player = std::make_shared<Player>();
            LoginManager::player->tutorialClearDic.Set("stage_1", Player::TutorialClear{1, c.cleared});
        }
        MakeScreen();
        ASSERT_NE(screen->pauseUI->lobbyButtonObj, nullptr);
        EXPECT_EQ(screen->pauseUI->lobbyButtonObj->activeSelf(), c.shown);
    }
}

// The checks put the flash's length between 0.7 and 0.9 s. Had the second hit not restarted it,
// the first hit's flash would have ended before the check at 1.2 s.
TEST_F(GameUITest, EveryHitRestartsTheFlash) {
    MakeScreen();
    screen->DamagedEffectOn();
    app.RunSeconds(0.5);
    screen->DamagedEffectOn();
    app.RunSeconds(0.7);
    EXPECT_TRUE(screen->damagedEffectObj->activeSelf()) << "1.2 s after the first hit, 0.7 after the second";
    app.RunSeconds(0.2);
    EXPECT_FALSE(screen->damagedEffectObj->activeSelf());
}

}  // namespace

namespace {

// What blocks the pause is the result panel being active, not the run having a GameResultUI:
// hiding ui while run->gameResultUI stays set lets the next click through.
TEST_F(GameUITest, TheOpenResultScreenRefusesThePause) {
    MakeScreen();
    auto* result = GameObject::Create("GameResultUI")->AddComponent<GameResultUI>();
    result->ui = GameObject::Create("ResultPanel", result->gameObject());
    run->gameResultUI = result;
    screen->PauseButtonClick();
    EXPECT_FALSE(run->pause);
    result->ui->SetActive(false);
    screen->PauseButtonClick();
    EXPECT_TRUE(run->pause);
}

}  // namespace

namespace {

// The character reaches the screen through the run loadout's side of it.
TEST_F(GameUITest, TheCharacterPacesAndFlashesTheScreenThroughTheLoadout) {
    MakeScreen();
    auto* loadout = run->gameObject()->AddComponent<RunLoadout>();
    // The calls go through the interface reference, so the test covers the path the character uses
    // and not the screen's own methods.
    CharacterRunHooks& hooks = *loadout;
    hooks.SetAutoAttackDelay(0.7f);
    EXPECT_EQ(screen->autoAttackDelay, 0.7f);
    hooks.DamagedEffectOn();
    EXPECT_TRUE(screen->damagedEffectObj->activeSelf());
    hooks.SetSkillButtonVisible(false);
    EXPECT_FALSE(screen->skillButton->gameObject()->activeSelf());
    // Creating the screen has already attacked, so the restart is measured as a difference of one.
    const int before = player->attacks;
    hooks.RestartAttackRepeat();
    EXPECT_EQ(player->attacks, before + 1);
}

}  // namespace
