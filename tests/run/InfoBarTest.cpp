// The info bar's numbers and bars, the boss bar by mode, and the boss fight's countdown.
#include "StageFixture.h"

#include "character/CharacterObject.h"
#include "enemies/EnemyObject.h"
#include "engine/Time.h"
#include "engine/anim/TweenColor.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "run/BossTimer.h"
#include "run/DistanceUI.h"
#include "run/GameInfoUI.h"
#include "run/GameUI.h"
#include "run/MinimapObj.h"
#include "run/RunLoadout.h"
#include "run/SkillStackObj.h"

#include <string>

namespace {

using engine::Decimal;
// The parse result is dereferenced unchecked, so the text must be a valid decimal number.
Decimal D(const char* text) { return *Decimal::Parse(text); }

// Holds a GameInfoUI on an object of its own, outside any GameUI. Tests call its setters directly
// and read the labels and bars back.
class InfoBar : public runtest::StageFixture {
protected:
    InfoBar() { info = engine::GameObject::Create("GameInfoUI")->AddComponent<GameInfoUI>(); }
    // The time scale is global. It is set back to 1 here so that a test that ends while time is
    // stopped does not freeze the next one.
    ~InfoBar() override { engine::Time::SetTimeScale(1); }
    GameInfoUI* info = nullptr;
};

TEST_F(InfoBar, LifeShowsItsWholePartAndASliverAsOneUnlessTheDeathTimerRuns) {
    struct Case {
        const char* life;
        int max;
        bool deadTimer;
        const char* text;
        float bar;
    } const cases[] = {
        {"0.4", 100, false, "1 / 100", 0.004f},
        {"0.4", 100, true, "0 / 100", 0.004f},
        {"0", 100, false, "0 / 100", 0},
        {"523.9", 1000, false, "523 / 1000", 0.5239f},
        {"523.2", 1000, false, "523 / 1000", 0.5232f},  // the same number shown, the bar still moves
        {"1000", 1000, false, "1000 / 1000", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.life + std::string(c.deadTimer ? " with the death timer" : ""));
        // The flag belongs to the run and is not passed to SetLifeLabel, so it has to be set
        // before the call.
        run->deadTimerOn = c.deadTimer;
        info->SetLifeLabel(D(c.life), c.max);
        EXPECT_EQ(info->lifeLabel->text(), c.text);
        EXPECT_NEAR(info->lifeProgressBar->value(), c.bar, 1e-5);
    }
}

// The bar divides by 100 and not by the maximum: 50.7 fills 0.507 of it, although the label reads
// 50 / 200. Anything above 100, such as 150, is held at 1.
TEST_F(InfoBar, SkillPointBarIsFullAtOneHundredWhateverTheMaximum) {
    struct Case {
        const char* sp;
        const char* text;
        float bar;
    } const cases[] = {
        {"150", "150 / 200", 1},
        {"50.7", "50 / 200", 0.507f},
        {"0", "0 / 200", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sp);
        info->SetSPLabel(D(c.sp), 200);
        EXPECT_EQ(info->spLabel->text(), c.text);
        EXPECT_NEAR(info->spProgressBar->value(), c.bar, 1e-5);
    }
}

// The mark needs more than the maximum. 100 of 100 fills the bar without it, and 120 of 100 shows
// it while the bar stays at 1.
TEST_F(InfoBar, ExperiencePastItsMaximumFillsTheBarAndShowsTheLevelUpMark) {
    struct Case {
        int value, max;
        float bar;
        bool mark;
    } const cases[] = {
        {120, 100, 1, true},
        {100, 100, 1, false},
        {30, 120, 0.25f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " of " << c.max);
        info->SetExpLabel(c.value, c.max);
        EXPECT_EQ(info->expLabel->text(), std::to_string(c.value) + " / " + std::to_string(c.max));
        EXPECT_FLOAT_EQ(info->expProgressBar->value(), c.bar);
        EXPECT_EQ(info->expMaxEffect->activeSelf(), c.mark);
    }
    // SetLevelLabel prints the number it is given. The step from the run's level 0 to a displayed
    // 1 is therefore made before this call.
    info->SetLevelLabel(3);
    info->SetGoldLabel(1250);
    EXPECT_EQ(info->levelLabel->text(), "3");
    EXPECT_EQ(info->goldLabel->text(), "1250");
}

TEST_F(InfoBar, StartValuesAndTheTournamentScoreOnlyInTournaments) {
    // The wind field's maximum comes from this setting, which must be in place before SetInfo
    // reads it. It appears below as the 5 in 0 / 5.
    Setting("mode_infinite_windField", "5");
    auto* character = engine::GameObject::Create("Player")->AddComponent<CharacterObject>();
    character->maxLife = Decimal(800);
    character->life = Decimal(800);
    // SetInfo takes the life values from the run's player, so the character is attached first. The
    // pointer is cleared again at the end of the test.
    run->playerObj = character;
    for (int mode : {1, 6}) {
        SCOPED_TRACE(mode);
        LoginManager::stageMode = static_cast<StageMode>(mode);
        info->SetInfo();
        EXPECT_EQ(info->lifeLabel->text(), "800 / 800");
        EXPECT_EQ(info->spLabel->text(), "0 / 200");
        EXPECT_EQ(info->starLabel->text(), "0 / 1");
        EXPECT_EQ(info->enemyLabel->text(), "0 / 1");
        EXPECT_EQ(info->goldLabel->text(), "0");
        EXPECT_EQ(info->distanceLabel->text(), "0");
        EXPECT_EQ(info->windFieldLabel->text(), "0 / 5");
        EXPECT_EQ(info->tournamentScoreObj->activeSelf(), mode == 6);
    }
    run->playerObj = nullptr;
}

TEST_F(InfoBar, InfiniteModeSwapsGoldAndExperienceForTheWindField) {
    info->SetInfiniteMode();
    EXPECT_FALSE(info->goldObj->activeSelf());
    EXPECT_FALSE(info->expObj->activeSelf());
    EXPECT_TRUE(info->windFieldObj->activeSelf());
    // Called after infinite mode, so all three objects have to change back and not merely keep
    // their first state.
    info->SetNormalMode();
    EXPECT_TRUE(info->goldObj->activeSelf());
    EXPECT_TRUE(info->expObj->activeSelf());
    EXPECT_FALSE(info->windFieldObj->activeSelf());
}

// Only mode 6 together with a boss that is not a mid boss gives an empty bar with the endless
// mark. Changing either condition gives a full bar without the mark.
TEST_F(InfoBar, BossBarStartsEmptyWithTheEndlessMarkOnlyForATournamentsFinalBoss) {
    struct Case {
        const char* name;
        int mode;
        bool midBoss;
        float bar;
        bool endless;
    } const cases[] = {
        {"tournament final boss", 6, false, 0, true},
        {"tournament mid boss", 6, true, 1, false},
        {"chapter final boss", 1, false, 1, false},
    };
    auto* boss = engine::GameObject::Create("Boss")->AddComponent<EnemyObject>();
    run->bossObj = boss;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginManager::stageMode = static_cast<StageMode>(c.mode);
        // SetBossUIOn reads the kind of boss from the run's boss object, so the flag is set before
        // the call. Turning the bar off at the end of each round makes the next round show it
        // anew.
        boss->midBoss = c.midBoss;
        info->SetBossUIOn();
        EXPECT_TRUE(info->bossLifeObj->activeSelf());
        EXPECT_FLOAT_EQ(info->bossLifeProgressBar->value(), c.bar);
        EXPECT_EQ(info->bossLimitlessLifeObj->activeSelf(), c.endless);
        info->SetBossUIOff();
        EXPECT_FALSE(info->bossLifeObj->activeSelf());
    }
    run->bossObj = nullptr;
}

TEST_F(InfoBar, TheRunsResourcesReachTheScreensInfoBar) {
    // These are set before Init so that the run starts with 100 experience to a level and adds 50
    // for the next one.
    Setting("stageLevelMaxExp", "100");
    Setting("stageLevelAddExp", "50");
    run->Init();
    auto* screenObject = engine::GameObject::Create("GameUI");
    // The Panel child is in place before GameUI is added, and the assertions below confirm that
    // the screen then has its info bar and timer.
    engine::GameObject::Create("Panel", screenObject);
    auto* screen = screenObject->AddComponent<GameUI>();
    ASSERT_NE(screen->gameInfoUI, nullptr);
    ASSERT_NE(screen->bossTimer, nullptr);
    GameInfoUI* bar = screen->gameInfoUI;

    run->AddGold(7);
    run->AddGold(5);
    EXPECT_EQ(bar->goldLabel->text(), "12");
    run->AddSP(D("42.5"));
    EXPECT_EQ(bar->spLabel->text(), "42 / 200");
    // Fractions are kept in the run and cut only in the label: 42.5 - 20 = 22.5 reads as 22. The
    // shield then asks for 30, more than is left, and the points stop at 0.
    run->UseSkillPoint(20);
    EXPECT_EQ(bar->spLabel->text(), "22 / 200");
    run->UseManaShield(D("30"));
    EXPECT_EQ(bar->spLabel->text(), "0 / 200");
    // Gaining experience does not raise the level by itself; 130 of 100 stays until UseExp. That
    // call takes off 100, leaves 30, and raises the maximum to 100 + 50 = 150.
    run->AddExp(130);
    EXPECT_EQ(bar->expLabel->text(), "130 / 100");
    EXPECT_EQ(bar->levelLabel->text(), "1") << "the run's level 0 reads as level 1";
    EXPECT_TRUE(bar->expMaxEffect->activeSelf());
    run->UseExp();
    EXPECT_EQ(bar->expLabel->text(), "30 / 150");
    EXPECT_EQ(bar->levelLabel->text(), "2");
    EXPECT_FALSE(bar->expMaxEffect->activeSelf());
    run->AddCollection(3);
    EXPECT_EQ(bar->starLabel->text(), "3 / 10");
    run->sp = 150;
    run->AddSkillStack(3);
    EXPECT_EQ(bar->spLabel->text(), "0 / 200") << "a full stack row empties the skill points";
    engine::GameObject::DestroyImmediate(screenObject);
}

// The steps run on one bar and each starts from the state the last one left, so their order
// matters. Growing back in the fourth step, for instance, depends on the third having left the
// second mark half gone.
TEST_F(InfoBar, SkillStackMarksGrowInAndShrinkAwayWithTheStack) {
    // Each step sets the stack, lets the marks' tweens run (or not) and reads every mark: shown
    // ('+'), hidden ('.'), and growing (g), shrinking (s) or at rest (r).
    struct Step {
        const char* name;
        int stack;
        bool settle;
        const char* marks;
    } const steps[] = {
        {"two stacks grow in", 2, false, "+g +g .r"},
        {"and come to rest", 2, true, "+r +r .r"},
        {"one spent: the second shrinks", 1, false, "+r +s .r"},
        {"regained before it has gone: it grows back", 2, false, "+r +g .r"},
        {"and stays", 2, true, "+r +r .r"},
        {"a stack held is not grown again", 2, false, "+r +r .r"},
        {"all spent", 0, true, ".r .r .r"},
        {"more than the marks shows them all", 5, true, "+r +r +r"},
    };
    ASSERT_EQ(info->skillStacks.size(), 3u);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        info->SetSkillStack(step.stack);
        // Thirty frames are enough for the tweens to finish. Without them the marks are read in
        // the state the call itself put them in.
        if (step.settle) app.RunFrames(30);
        std::string marks;
        for (const SkillStackObj* mark : info->skillStacks) {
            if (!marks.empty()) marks += ' ';
            marks += mark->gameObject()->activeSelf() ? '+' : '.';
            // The state is used as an index into the letters: 0 is at rest, 1 growing, 2
            // shrinking. Reordering or extending the states means changing this string too.
            marks += "rgs"[mark->state];
        }
        EXPECT_EQ(marks, step.marks);
    }
}

TEST_F(InfoBar, TheBossBarTakesTheMinimapsPlaceAndIntuitionHidesIt) {
    auto* loadout = engine::GameObject::Create("Loadout")->AddComponent<RunLoadout>();
    run->runLoadout = loadout;
    for (const bool intuition : {false, true}) {
        SCOPED_TRACE(intuition ? "with intuition" : "without intuition");
        loadout->intuitionOn = intuition;
        // The minimap is switched on first, so that the boss bar has something to replace. With
        // intuition the minimap still gives way, but no boss bar appears, and in both rounds it
        // returns when the boss UI goes off.
        info->MinimapOn();
        info->SetBossUIOn();
        EXPECT_FALSE(info->minimapObj->checkOn);
        EXPECT_FALSE(info->minimapObj->gameObject()->activeSelf());
        EXPECT_EQ(info->bossLifeObj->activeSelf(), !intuition);
        info->SetBossUIOff();
        EXPECT_TRUE(info->minimapObj->checkOn);
        EXPECT_TRUE(info->minimapObj->gameObject()->activeSelf());
        EXPECT_FALSE(info->bossLifeObj->activeSelf());
    }
    run->runLoadout = nullptr;
}

TEST_F(InfoBar, TheSceneStartTracksTheMinimapOrInInfiniteModeTheDistance) {
    info->DistanceOn();
    EXPECT_TRUE(info->distanceUI->checkOn);
    // Checked before MinimapOn, to show that tracking the distance does not start the minimap as
    // well.
    EXPECT_FALSE(info->minimapObj->checkOn);
    info->MinimapOn();
    EXPECT_TRUE(info->minimapObj->checkOn);
}

// Uses the bar that belongs to a GameUI, which the run's own calls update. Tests here go through
// the run and read bar, not the separate info object of the base class.
class InfoBarOnScreen : public InfoBar {
protected:
    InfoBarOnScreen() {
        screenObject = engine::GameObject::Create("GameUI");
        engine::GameObject::Create("Panel", screenObject);
        bar = screenObject->AddComponent<GameUI>()->gameInfoUI;
    }
    ~InfoBarOnScreen() override { engine::GameObject::DestroyImmediate(screenObject); }
    engine::GameObject* screenObject = nullptr;
    GameInfoUI* bar = nullptr;
};

TEST_F(InfoBarOnScreen, TheLifeBarBlinksFromTheTimeOutUntilTheTimeOutEnds) {
    ASSERT_NE(bar, nullptr);
    run->TimeOver();
    EXPECT_TRUE(bar->lifeTween->enabled());
    // A few frames have to pass before the tween has moved the colour away from white.
    app.RunFrames(10);
    engine::UIWidget* sprite = bar->lifeProgressBar->foregroundWidget();
    ASSERT_NE(sprite, nullptr);
    EXPECT_NE(sprite->color().g, 1.0f) << "the blink tints the bar";
    run->BossTimerOff();
    // Stopping the tween would by itself leave the bar at whatever tint it had reached, so the
    // colour is checked as well as the switch.
    EXPECT_FALSE(bar->lifeTween->enabled());
    EXPECT_EQ(sprite->color().r, 1.0f);
    EXPECT_EQ(sprite->color().g, 1.0f);
    EXPECT_EQ(sprite->color().a, 1.0f);
}

// Wind energy is spent one full gauge at a time: 60 + 50 = 110 leaves 10. During a dash nothing is
// spent, so 10 + 95 = 105 stands, and the next 5 makes 110 and leaves 10 again.
TEST_F(InfoBarOnScreen, StarsWindEnergyAndTheTournamentScoreReachTheBar) {
    run->AddCollection(2);
    run->AddCollection(1);
    EXPECT_EQ(bar->starLabel->text(), "3 / 10");

    run->infiniteWindFieldMax = 100;
    struct Step {
        const char* name;
        bool dashOn;
        int gain;
        int left;
    } const steps[] = {
        {"filling", false, 60, 60},
        {"a full gauge is spent, the rest stays", false, 50, 10},
        {"during a dash the energy piles up past the gauge", true, 95, 105},
        {"the next gain after the dash spends it", false, 5, 10},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        run->dashOn = step.dashOn;
        run->AddWindFieldItem(step.gain);
        EXPECT_EQ(run->windField, step.left);
        EXPECT_EQ(bar->windFieldLabel->text(), std::to_string(step.left) + " / 100");
    }
    run->dashOn = false;

    run->AddTournamentBossScore(1000);
    run->AddTournamentEnemyScore(200);
    run->AddTournamentMidBossScore(30);
    // The boss, enemy and mid boss scores are kept as one sum: 1000 + 200 + 30 = 1230.
    EXPECT_EQ(run->GetTournamentResultScore(), 1230);
    EXPECT_EQ(bar->tournamentScoreLabel->text(), "1230");
}

// The value is rounded to the nearest tenth and a zero after the point is dropped: 119.96 becomes
// 120.0 and reads 120, and 5.04 becomes 5.0 and reads 5.
TEST(BossTimerFormat, WholeSecondsAndAtMostOneDecimalDigit) {
    struct Case {
        float seconds;
        const char* text;
    } const cases[] = {
        {120, "120"}, {119.9f, "119.9"}, {119.96f, "120"}, {5.04f, "5"}, {0.3f, "0.3"}, {0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(BossTimer::FormatSeconds(c.seconds), c.text);
    }
}

// Each test starts with a 120 second countdown already running. Its end action only counts calls,
// so a time-out that fires twice or not at all shows up in timeOuts.
class BossCountdown : public InfoBar {
protected:
    BossCountdown() {
        timer = engine::GameObject::Create("BossTimer")->AddComponent<BossTimer>();
        timer->SetTimer(120, engine::Action([this] { ++timeOuts; }));
        timer->TimerOn();
        app.RunFrames(1);
    }
    BossTimer* timer = nullptr;
    int timeOuts = 0;
};

TEST_F(BossCountdown, CountsDownFreezesWhilePausedAndTimesOutOnce) {
    EXPECT_TRUE(timer->timerLabel->gameObject()->activeSelf());
    EXPECT_EQ(timer->timerLabel->text(), "120");
    app.RunSeconds(0.1);
    EXPECT_EQ(timer->timerLabel->text(), "119.9");

    // With the time scale at 0 the timer gains no time, although five seconds of frames are run.
    engine::Time::SetTimeScale(0);
    app.RunSeconds(5);
    EXPECT_EQ(timer->timerLabel->text(), "119.9");
    engine::Time::SetTimeScale(1);

    // Runs past the end, so that a timer still firing after its time-out would push the count
    // above 1. The label is hidden along with the time-out.
    app.RunSeconds(121);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_FALSE(timer->timerOn);
    EXPECT_FALSE(timer->timerLabel->gameObject()->activeSelf());
}

TEST_F(BossCountdown, StopKeepsTheLastReadingAndTheTimeOutTextMovesAside) {
    app.RunSeconds(10);
    // Unlike a time-out, a stop leaves the label visible and does not call the end action. The 200
    // seconds that follow are longer than the whole countdown, so a timer still running would have
    // fired.
    timer->TimerStop();
    const std::string last = timer->timerLabel->text();
    app.RunSeconds(200);
    EXPECT_EQ(timer->timerLabel->text(), last);
    EXPECT_TRUE(timer->timerLabel->gameObject()->activeSelf());
    EXPECT_EQ(timeOuts, 0);

    timer->SetTimerLabel("Time out");
    EXPECT_EQ(timer->timerLabel->text(), "Time out");
    EXPECT_FLOAT_EQ(timer->timerLabel->transform().localPosition().x, -56);

    // A new fight without an end action keeps the time-out it had.
    timer->SetTimer(1);
    timer->TimerOn();
    app.RunSeconds(2);
    EXPECT_EQ(timeOuts, 1);
}

}  // namespace
