// The prototype movesets in the "Game" scene over the sample pack: the run creates the class the
// chosen character template carries, and the keys Z, X, C and V drive it through the engine's input.
#include "tests/run/SkillStageFixture.h"

#include "character/AttackEffectObject.h"
#include "character/CharacterData.h"
#include "character/FrontSensor.h"
#include "character/PlayerCharacterBase.h"
#include "character/PlayerPirate1.h"
#include "character/PlayerSwordMan.h"
#include "character/PlayerX.h"
#include "character/PlayerZero.h"
#include "character/PlayerZero2.h"
#include "character/PlayerZero3.h"
#include "character/PlayerZero4.h"
#include "character/RushFrontSensor.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/GameSceneManager.h"
#include "run/StageRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Action = CharacterObject::NOWACTION;
using MoveType = StageRoot::MOVETYPE;
using engine::KeyCode;

// Fixture for tests that play a real stage. A test first calls PlayAs, which starts stage one with
// the named template and fills `stage`. After that it drives the character by keys or by direct
// calls, and reads the results through the helpers below and the members inherited from
// SkillStage.
class MovesetRun : public runtest::SkillStage {
protected:
    // Both template names have to be set before PlayStageOne, since the stage start is what
    // creates the character from them. With the bare weapon in place of a real one, the powers the
    // tests read depend on the character alone.
    void PlayAs(const char* characterTemplateName) {
        characterTemplate = characterTemplateName;
        noWeaponTemplate = "Weapon/Bare";
        PlayStageOne();
        // A failed ASSERT inside PlayStageOne leaves only that function, so without this check the
        // next line could read a scene that was never made. Callers of PlayAs face the same rule:
        // they either repeat the check or assert on the character before using it.
        if (HasFatalFailure()) return;
        stage = scene->stageRoot;
        ASSERT_NE(stage, nullptr);
        // No lucky critical moves a power the test reads.
        character->criticalRate = 0;
    }

    double Now() const { return engine::Time::ToSeconds(engine::Time::TimeTicks()); }

    // Frames until `done`, at most `seconds` of game time; answers whether it came.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        // The deadline is counted in game time from the call. `done` is asked before the first
        // frame, so a condition that already holds costs no frame. It is then asked again after
        // each frame, which lets several tests put per-frame work, such as moving an enemy or
        // tapping a key, inside the predicate.
        const double end = Now() + seconds;
        while (!done()) {
            if (Now() > end) return false;
            app->RunFrames(1);
        }
        return true;
    }

    // Two frames run after the tap, so a caller sees the state the key led to, and any time it
    // measures from here starts up to two frames late.
    void Press(KeyCode key) {
        engine::Input::TapKey(key);
        app->RunFrames(2);
    }

    // Looks at animator layer 0 only. A character without an animator answers false, so the
    // expectation fails instead of the test crashing.
    bool InState(const char* state) const {
        return character->m_Anim != nullptr && character->m_Anim->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    // Positive while rising, negative while falling. The jump tests use its sign to pick the phase
    // of a jump in which they act.
    float RiseSpeed() const { return character->m_rigidbody->velocity().y; }

    // Null until PlayAs has succeeded.
    StageRoot* stage = nullptr;
};

// ---------------------------------------------------------------------------------------------
// The evading moveset

TEST_F(MovesetRun, XEvadesBehindTheDecoyForAMomentOncePerCooldownAndRefusesEverythingElseMeanwhile) {
    PlayAs("Player/Zero4");
    auto* zero = dynamic_cast<PlayerZero4*>(character);
    ASSERT_NE(zero, nullptr) << "the run made the template's class";
    ASSERT_NE(zero->decoy, nullptr);
    EXPECT_EQ(zero->decoy->transform().parent(), &stage->transform()) << "the decoy scrolls with the stage";
    run->AddSP(engine::Decimal(1000));
    // The player swings at what comes into reach meanwhile, so no blow lands during the evade.
    ASSERT_TRUE(RunUntil([&] {
        // The predicate also plays: it taps Z on each frame in which an enemy is in melee reach
        // and no action is under way. The wait itself ends once the fixed clock is one whole
        // cool-down plus 0.05 s along, so the first evade cannot be refused for being too early.
        if (character->meleeAtkOn && character->nowAction == Action::NONE) engine::Input::TapKey(KeyCode::Z);
        return engine::Time::fixedTime() > character->guardCooltime + 0.05f;
    }, 3));
    // Taken before the evade, because the decoy is expected where the player stood when X was
    // pressed. Half a unit of slack covers the scrolling during the two frames of Press.
    const float at = character->transform().position().x;

    Press(KeyCode::X);
    ASSERT_TRUE(zero->evadeOn);
    // Read after the two frames of Press, so the duration measured from here comes out slightly
    // shorter than the evade itself. The 0.05 s tolerance around 0.23 s further down absorbs that.
    const double began = Now();
    EXPECT_TRUE(zero->invincibleOn);
    EXPECT_TRUE(zero->frontIgnore);
    EXPECT_TRUE(zero->decoy->activeSelf());
    EXPECT_NEAR(zero->decoy->transform().position().x, at, 0.5f);
    EXPECT_EQ(stage->GetMoveType(), MoveType::BACKSTEP);
    EXPECT_TRUE(scene->blackOutObj->activeSelf());

    // All three keys go down together while the evade runs. The ASSERT after the three frames
    // proves that the evade is still on, so the missing swing, jump and skill are due to the evade
    // and not to keys that came after its end.
    for (KeyCode refused : {KeyCode::Z, KeyCode::C, KeyCode::V}) engine::Input::TapKey(refused);
    app->RunFrames(3);
    ASSERT_TRUE(zero->evadeOn);
    EXPECT_EQ(character->nowAction, Action::NONE) << "no swing, no jump";
    EXPECT_TRUE(character->isGrounded);
    EXPECT_TRUE(uses.empty()) << "no skill";

    ASSERT_TRUE(RunUntil([&] { return !zero->evadeOn; }, 1));
    EXPECT_NEAR(Now() - began, 0.23, 0.05);
    EXPECT_FALSE(zero->invincibleOn);
    EXPECT_FALSE(zero->frontIgnore);
    EXPECT_NE(stage->GetMoveType(), MoveType::BACKSTEP);
    EXPECT_FALSE(scene->blackOutObj->activeSelf());
    EXPECT_TRUE(zero->decoy->activeSelf()) << "left where it was";

    // A refused press must leave this stamp untouched. If it were renewed by each press, tapping X
    // repeatedly would keep pushing the next evade away. The wait below counts from the same
    // stamp: 2.3 s of cool-down plus 0.05 s of margin.
    const float first = zero->lastGuardTime;
    Press(KeyCode::X);
    EXPECT_FALSE(zero->evadeOn) << "within its cool-down";
    EXPECT_EQ(zero->lastGuardTime, first);
    ASSERT_TRUE(RunUntil([&] { return engine::Time::fixedTime() > first + 2.35f; }, 3));
    Press(KeyCode::X);
    EXPECT_TRUE(zero->evadeOn) << "ready again 2.3 s after the first";
    ASSERT_TRUE(RunUntil([&] { return !zero->evadeOn; }, 1));
    ASSERT_TRUE(RunUntil([&] { return character->isGrounded; }, 2)) << "back on the ground";
    Press(KeyCode::V);
    EXPECT_FALSE(uses.empty()) << "the skill key fires once the evade is over";
}

// A swing or a rising jump that starts during an evade (a buffered tap the clip's end feeds) ends
// it at once, and the evade gives back all it took.
TEST_F(MovesetRun, ASwingOrARisingJumpThatCutsTheEvadeShortGivesBackWhatTheEvadeTook) {
    PlayAs("Player/Zero4");
    auto* zero = dynamic_cast<PlayerZero4*>(character);
    ASSERT_NE(zero, nullptr);
    // Each case pairs the call that interrupts the evade with the action the character must be in
    // straight afterwards.
    struct Case {
        const char* name;
        std::function<void()> start;
        Action action;
    };
    const Case cases[] = {
        {"a swing", [&] { zero->Attack(); }, Action::ATTACK},
        {"a rising jump", [&] { zero->Jump(); }, Action::UPPER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second case needs a new evade, so the loop waits until the character stands on the
        // ground and the cool-down of the previous round's evade is over.
        ASSERT_TRUE(RunUntil([&] { return zero->isGrounded && engine::Time::fixedTime() > zero->lastGuardTime + 2.35f; }, 5));
        // Whatever the run's enemies drew it into.
        zero->ActionStop();
        zero->InputGuard();
        app->RunFrames(1);
        ASSERT_TRUE(zero->evadeOn);
        // No frame runs between this call and the checks, so they show that Attack and Jump
        // themselves undo the invincibility, the ignored front, the blackout and the backstep,
        // without help from a later update.
        c.start();
        EXPECT_EQ(zero->nowAction, c.action);
        EXPECT_FALSE(zero->evadeOn);
        EXPECT_FALSE(zero->invincibleOn);
        EXPECT_FALSE(zero->frontIgnore);
        EXPECT_FALSE(scene->blackOutObj->activeSelf());
        EXPECT_NE(stage->GetMoveType(), MoveType::BACKSTEP);
    }
}

// Steps 1 to 3 play the states Attack1 to Attack3, and step n strikes with the box at index n - 1
// of atkEffectList. Two different attack values are involved: the shot takes 0.3 of GetAtk, the
// box 0.7 of GetFinalAtk.
TEST_F(MovesetRun, ZSwingsTheComboShootingWithEachStepAndATapInTheWindowChainsTheNext) {
    PlayAs("Player/Zero4");
    ASSERT_EQ(character->atkEffectList.size(), 4u);
    const int finalAtk = character->GetFinalAtk();
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        const std::string state = "Attack" + std::to_string(step);
        // Only the first swing is started here. Steps 2 and 3 come from the tap made at the end of
        // the previous pass, so a broken chain shows up as a timeout on the next state.
        if (step == 1) Press(KeyCode::Z);
        ASSERT_TRUE(RunUntil([&] { return InState(state.c_str()); }, 1.5));
        // The step's shot leaves at once.
        int shots = 0;
        // bulletList also holds shots that are not flying, so only active ones are counted. A
        // total of one means that this step has fired and that the shot of the step before is
        // already gone.
        for (AttackEffectObject* shot : character->bulletList) {
            if (shot->gameObject()->activeSelf()) {
                ++shots;
                EXPECT_FLOAT_EQ(shot->power, 0.3f * static_cast<float>(character->GetAtk()));
            }
        }
        EXPECT_EQ(shots, 1);
        AttackEffectObject* box = character->atkEffectList[static_cast<size_t>(step - 1)];
        ASSERT_TRUE(RunUntil([&] { return box->gameObject()->activeSelf(); }, 1));
        EXPECT_FLOAT_EQ(box->power, 0.7f * static_cast<float>(finalAtk));
        EXPECT_FLOAT_EQ(box->range.x, 2.4f);
        // After the third step no tap follows, and attackCount must then be back at 1. While
        // preInputOn is set a tap is buffered rather than acted on at once, so the test waits for
        // it before pressing.
        if (step < 3) {
            // A tap in the buffer window: the clip's end swings the next step.
            ASSERT_TRUE(RunUntil([&] { return character->preInputOn; }, 1.5));
            Press(KeyCode::Z);
        }
    }
    EXPECT_EQ(character->attackCount, 1) << "back to the first step after the third";
}

// Jump is called directly after the first key press, so each velocity can be compared before a
// frame of gravity changes it. That is why the two refused jumps can be checked for exactly equal
// speeds.
TEST_F(MovesetRun, TheFirstJumpRisesAsAnUpperAttackTheSecondWithThreeQuartersAndANearLandingIsReserved) {
    PlayAs("Player/Zero4");
    const float force = character->jumpForce;
    Press(KeyCode::C);
    EXPECT_EQ(character->nowAction, Action::UPPER);
    EXPECT_TRUE(InState("JumpUpperAttack"));
    EXPECT_EQ(stage->GetMoveType(), MoveType::UPPERATTACK);
    EXPECT_EQ(character->currentJumpCount, 1);

    // The second jump needs clearance: within reach of the ground it would be reserved instead of
    // made. The speed is then 0.75 of jumpForce whatever rise was left from the first jump, so the
    // jump replaces the vertical speed and does not add to it.
    ASSERT_TRUE(RunUntil([&] { return RiseSpeed() > 0 && !character->CheckNearGround(1.2f); }, 1));
    character->Jump();
    EXPECT_NEAR(RiseSpeed(), 0.75f * force, 1e-3f);
    EXPECT_EQ(character->currentJumpCount, 2);
    EXPECT_NE(character->nowAction, Action::UPPER) << "one upper attack a jump";
    EXPECT_TRUE(InState("Jump"));

    // Falling but still more than 0.6 above the ground, so the refusal below can come only from
    // the two jumps already spent and not from a near landing.
    ASSERT_TRUE(RunUntil([&] { return RiseSpeed() < 0 && !character->CheckNearGround(0.6f); }, 2));
    const float falling = RiseSpeed();
    character->Jump();
    EXPECT_EQ(RiseSpeed(), falling) << "no third jump";

    ASSERT_TRUE(RunUntil([&] { return RiseSpeed() < 0 && character->CheckNearGround(0.5f); }, 2));
    // Hands one jump back. With a jump available, nearness to the ground is the one remaining
    // reason for the refusal, and the request has to be kept in reserveJump until the landing.
    character->currentJumpCount = 1;
    const float near = RiseSpeed();
    character->Jump();
    EXPECT_EQ(RiseSpeed(), near) << "too near the ground to jump";
    EXPECT_TRUE(character->reserveJump);
    ASSERT_TRUE(RunUntil([&] { return RiseSpeed() > 0; }, 1)) << "the landing makes the reserved jump";
    EXPECT_FALSE(character->reserveJump);
}

// ---------------------------------------------------------------------------------------------
// The shooting moveset

TEST_F(MovesetRun, TheShooterFiresWhileAnEnemyIsInReachEveryThirdShotBiggerAndStronger) {
    PlayAs("Player/X");
    ASSERT_NE(dynamic_cast<PlayerX*>(character), nullptr);
    EXPECT_EQ(character->controlMode, 2);
    EnemyObject* enemy = SpawnStandEnemy(character->transform().position() + engine::Vector3{6, 0.4f, 0});
    ASSERT_NE(enemy, nullptr);
    app->RunFrames(1);
    // Enough life to outlast all six shots, as the shooter fires only while an enemy is in reach.
    enemy->life = engine::Decimal(1000000);

    struct Shot {
        float power;
        float scale;
    };
    // `fired` keeps power and scale in firing order, while `flying` holds the shots active at the
    // last look. Both are needed because the same shot objects are used again.
    std::vector<Shot> fired;
    std::vector<AttackEffectObject*> flying;
    ASSERT_TRUE(RunUntil([&] {
        // The enemy keeps its distance ahead: the run would carry a standing one past.
        enemy->transform().SetPosition(character->transform().position() + engine::Vector3{6, 0.4f, 0});
        for (AttackEffectObject* shot : character->bulletList) {
            const bool active = shot->gameObject()->activeSelf();
            const bool known = std::find(flying.begin(), flying.end(), shot) != flying.end();
            // A shot counts at the moment it turns active. Once it is seen inactive it leaves
            // `flying`, so its next launch is recorded as a new shot; without that removal a
            // reused object would be counted once only.
            if (active && !known) {
                flying.push_back(shot);
                fired.push_back({shot->power, shot->transform().localScale().x});
            } else if (!active && known) {
                flying.erase(std::find(flying.begin(), flying.end(), shot));
            }
        }
        return fired.size() >= 6;
    }, 20)) << fired.size() << " shots";
    const float atk = static_cast<float>(character->GetAtk());
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Indexes start at 0, so i % 3 == 2 picks 2 and 5, the third and the sixth shot. With an
        // attack of 100 the six powers would be 100, 100, 150, 100, 100, 150.
        const bool third = i % 3 == 2;
        EXPECT_FLOAT_EQ(fired[i].power, third ? 1.5f * atk : atk);
        EXPECT_FLOAT_EQ(fired[i].scale, third ? 1.5f : 1.0f);
    }
    EXPECT_LT(enemy->life, engine::Decimal(1000000)) << "the shots strike";
}

// The ground sensor's stamp (an enemy met below the feet) hits hard and bounces the shooter up.
TEST_F(MovesetRun, TheShooterStampsTheEnemyBelowItAndBouncesOff) {
    PlayAs("Player/X");
    // No shot and no automatic swing to strike first.
    character->controlMode = 1;
    run->autoAttackCheck = false;
    EnemyObject* enemy = SpawnStandEnemy(character->transform().position() + engine::Vector3{3, 0.4f, 0});
    ASSERT_NE(enemy, nullptr);
    app->RunFrames(1);
    auto* sensor = enemy->GetComponentInChildren<EnemyCollideSensor>();
    ASSERT_NE(sensor, nullptr);
    // One plain air hit of the final attack on the same enemy, to weigh the stamp against.
    enemy->life = engine::Decimal(1000000);
    // The reference is measured, not calculated: this hit passes through the enemy's own damage
    // handling just as the stamp does, so whatever that handling does applies to both. Life is put
    // back afterwards, and the stamp must then cost exactly three times as much. The critical rate
    // of 0 set in PlayAs keeps both amounts fixed.
    sensor->PlayerAttacked(static_cast<float>(character->GetFinalAtk()), AttackEffectObject::AttackType::JUMPMELEE, 0, 1, false,
                           false, -1, {24, 0});
    const engine::Decimal plain = engine::Decimal(1000000) - enemy->life;
    ASSERT_GT(plain, engine::Decimal(0));
    enemy->life = engine::Decimal(1000000);
    character->Jump();
    // The stamp is made on the way down, so an upward speed of 11 right after the call can come
    // only from the bounce.
    ASSERT_TRUE(RunUntil([&] { return RiseSpeed() < 0; }, 2));
    character->StampEnemyObj(sensor);
    EXPECT_NEAR(RiseSpeed(), 11, 1e-3f) << "bounced off";
    EXPECT_EQ(engine::Decimal(1000000) - enemy->life, plain * engine::Decimal(3)) << enemy->life.ToFloat();
}


// ---------------------------------------------------------------------------------------------
// The charging moveset

TEST_F(MovesetRun, ZReleasedSwingsOrRushesByTheLevelItsHoldReached) {
    PlayAs("Player/Zero3");
    auto* zero = dynamic_cast<PlayerZero3*>(character);
    ASSERT_NE(zero, nullptr);
    // No hit of the stage's enemies cuts a charge short.
    character->SetSuperAmorOn(true);
    const double step = character->character.atkDelay;
    ASSERT_GT(step, 0);
    struct Case {
        const char* name;
        double hold;  // seconds from the press to the release
        int level;
    };
    // Charging starts 0.1 s after the press and gains a level per attack delay. Each hold ends
    // halfway between two levels, so a frame more or less cannot change the result. With a delay
    // of 0.6 s the holds are 1.0, 1.6 and 2.2 s, for levels 1, 2 and 3.
    const Case cases[] = {
        {"a tap under the charge's 0.1 s start", 0, 0},
        {"past one attack delay", 0.1 + 1.5 * step, 1},
        {"past two", 0.1 + 2.5 * step, 2},
        {"past three", 0.1 + 3.5 * step, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The attack of the previous case has to be over and its charge gone, or the new press
        // would fall into it.
        ASSERT_TRUE(RunUntil([&] { return character->isGrounded && character->nowAction == Action::NONE && !zero->chargeOn; }, 5));
        engine::Input::PressKey(KeyCode::Z);
        const double pressed = Now();
        // One frame passes with the key down even for the tap, whose hold of 0 s ends the wait
        // below at once. Press and release therefore never fall into the same frame.
        app->RunFrames(1);
        RunUntil([&] { return Now() - pressed >= c.hold; }, c.hold + 1);
        if (c.hold > 0.3) {
            EXPECT_TRUE(zero->chargeOn);
            EXPECT_TRUE(zero->chargeSpriteRoot->activeSelf()) << "the gauge shows after 0.2 s";
        }
        engine::Input::ReleaseKey(KeyCode::Z);
        ASSERT_TRUE(RunUntil([&] { return character->nowAction == Action::ATTACK || character->nowAction == Action::CHARGEATTACK; }, 1));
        EXPECT_EQ(character->chargeLevel, c.level);
        EXPECT_EQ(character->nowAction, c.level == 0 ? Action::ATTACK : Action::CHARGEATTACK);
        EXPECT_TRUE(InState(c.level == 0 ? "Attack" : "Rush"));
        // The plain swing comes at once; a charged one 0.1 s after the release.
        EXPECT_LT(Now() - pressed, c.hold + (c.level == 0 ? 0.1 : 0.2));
        EXPECT_FALSE(zero->chargeSpriteRoot->activeSelf());
    }
}

// Covers the one way a charge ends by itself. The expected time adds up the 0.1 s start, three
// attack delays, the 5 s at full charge and the 0.1 s before the rush; with a delay of 0.6 s that
// makes 7.0 s.
TEST_F(MovesetRun, AFullChargeHeldFiveSecondsRushesWithoutTheRelease) {
    PlayAs("Player/Zero3");
    auto* zero = dynamic_cast<PlayerZero3*>(character);
    ASSERT_NE(zero, nullptr);
    character->SetSuperAmorOn(true);
    const double step = character->character.atkDelay;
    engine::Input::PressKey(KeyCode::Z);
    const double pressed = Now();
    ASSERT_TRUE(RunUntil([&] { return character->nowAction == Action::CHARGEATTACK; }, 3 * step + 6));
    EXPECT_NEAR(Now() - pressed, 0.1 + 3 * step + 5 + 0.1, 0.1);
    EXPECT_EQ(character->chargeLevel, 3);
    EXPECT_TRUE(engine::Input::GetKey(KeyCode::Z)) << "still held";
    engine::Input::ReleaseKey(KeyCode::Z);
}

// Follows one rush from start to end with a single enemy 1.5 units ahead. Automatic attacks are
// off, so each loss of life comes from the rush.
TEST_F(MovesetRun, TheRushHitsWhatStaysInFrontOnceHoldsItAheadAndEndsWithAFinishingBlow) {
    PlayAs("Player/Zero3");
    auto* zero = dynamic_cast<PlayerZero3*>(character);
    ASSERT_NE(zero, nullptr);
    run->autoAttackCheck = false;
    EnemyObject* enemy = SpawnStandEnemy(character->transform().position() + engine::Vector3{1.5f, 0.4f, 0});
    ASSERT_NE(enemy, nullptr);
    app->RunFrames(1);
    const engine::Decimal full(1000000);
    enemy->life = full;
    // The charge is set up by hand instead of held: a start 1.5 attack delays in the past lies
    // between one and two delays and gives level 1 at once. ChargeCancel follows ChargeAttack so
    // that the charging state does not carry on beside the rush.
    zero->chargeOn = true;
    zero->chargeStartTime = engine::Time::fixedTime() - 1.5f * character->character.atkDelay;
    zero->ChargeAttack();
    zero->ChargeCancel();
    ASSERT_EQ(character->nowAction, Action::CHARGEATTACK);
    ASSERT_EQ(character->chargeLevel, 1);
    std::vector<engine::Decimal> lives{full};
    // The 200 frames are only a limit in case the rush does not end. `lives` starts with the full
    // value and gains an entry at each change, so a size of 2 after the loop means exactly one
    // damaging hit.
    for (int i = 0; i < 200 && character->nowAction == Action::CHARGEATTACK; ++i) {
        app->RunFrames(1);
        if (lives.back() != enemy->life) lives.push_back(enemy->life);
        // The action is checked again because the frame just run may have ended the rush, and an
        // enemy is held one unit ahead only while it lasts.
        if (!zero->hitEnemyList.empty() && character->nowAction == Action::CHARGEATTACK) {
            EXPECT_NEAR(zero->hitEnemyList.front().Get()->transform().position().x, character->transform().position().x + 1, 0.05f)
                << "held ahead";
        }
    }
    // One damaging push while in front, then only empty ones; the finishing blow at the end.
    EXPECT_EQ(lives.size(), 2u);
    // Two more frames let the finishing blow land, which is then compared with the last life seen
    // during the rush.
    app->RunFrames(2);
    EXPECT_LT(enemy->life, lives.back()) << "the finishing blow";
    // The rush works with its own front sensor. Afterwards that one must be off and the ordinary
    // one on again, or the character would go on running without noticing what is ahead.
    EXPECT_FALSE(zero->rushFrontSensor->gameObject()->activeSelf());
    EXPECT_TRUE(character->frontSensor->gameObject()->activeSelf());
}

// ---------------------------------------------------------------------------------------------
// Every moveset plays the start of a stage by keys

// The sample's ranged character row names the shooting moveset's template by its index: a profile
// whose character is that row plays it.
TEST_F(MovesetRun, TheRangedCharacterRowPlaysTheShootingMoveset) {
    const std::shared_ptr<CharacterData> ranged = store->GetCharacter(2);
    ASSERT_NE(ranged, nullptr);
    EXPECT_EQ(ranged->attackType, CharacterData::AttackType::RANGED);
    // The profile has to be changed before the stage starts, because the character is created from
    // it then. PlayAs is not used here, as it would set a template by name and bypass the row this
    // test is about.
    LoginManager::player->GetCharacter(1)->index = ranged->index;
    PlayStageOne();
    if (HasFatalFailure()) return;
    EXPECT_NE(dynamic_cast<PlayerX*>(character), nullptr);
}

// The running clip takes over at once from a state that has done its part, and leaves a death, a
// dash under way and an action still playing (or looping) alone. (A parry plays on by its own rule.)
TEST_F(MovesetRun, TheRunTakesOverFromAStateOnlyOnceItHasDoneItsPart) {
    PlayAs("Player/CharacterBase");
    if (HasFatalFailure()) return;
    struct Case {
        const char* state;
        float startAt;  // passes of the clip already played
        bool dashing;
        bool kept;  // an action's clip that loops is kept whatever it played
    };
    const Case cases[] = {
        {"Die", 0, false, true},
        {"Revival", 0, false, true},
        {"Dash", 0, true, true},
        {"Dash", 0, false, false},
        {"Jump", 0, false, false},  // standing on the ground
        {"JumpDown", 0, false, false},
        {"Attack", 0, false, true},
        {"Attack1", 0, false, true},
        {"Attack2", 0, false, true},
        {"Attack3", 0, false, true},
        {"JumpUpperAttack", 0, false, true},
        {"JumpFrontAttack", 0, false, true},
        {"Guard", 0, false, true},
        {"Rush", 0, false, true},
        {"JumpAttack2", 0, false, true},
        {"Attack", 5, false, false},
        {"JumpAttack2", 5, false, false},
        {"Idle", 0, false, false},
    };
    engine::Animator* animator = character->m_Anim;
    ASSERT_NE(animator, nullptr);
    int played = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " from " + std::to_string(c.startAt));
        // A state that the controller lacks is skipped, not failed. `played` counts the rows that
        // did run, and the minimum of 12 at the end, out of 18 rows, keeps the test from passing
        // on an almost empty controller.
        if (!animator->HasState(0, c.state)) continue;
        // Standing and running are the conditions under which the run clip tries to take over, so
        // each row starts from them.
        ASSERT_TRUE(RunUntil([&] { return character->isGrounded && character->run; }, 2));
        ++played;
        character->dashOn = c.dashing;
        animator->Play(c.state, -1, c.startAt);
        const bool loops = animator->GetCurrentAnimatorStateInfo(0).loop;
        app->RunFrames(1);
        // For example, Attack started at 5 has played its clip five times over: if the clip does
        // not loop, Run replaces it within one frame, and if it loops, it stays. `loops` is read
        // before that frame, while the state is sure to be the one under test.
        const bool kept = c.kept || (c.startAt > 1 && loops);
        EXPECT_TRUE(InState(kept ? c.state : "Run")) << "now in " << animator->GetCurrentAnimatorStateInfo(0).name;
        character->dashOn = false;
        animator->Play("Run");
    }
    EXPECT_GE(played, 12) << "the character's controller has most of the states";
}

// A broad check over nine templates: each must carry its class, survive a fixed series of keys,
// get past the maps laid at the start and remain on screen.
TEST_F(MovesetRun, EachMovesetPlaysOnByItsKeysUntilTheNextMaps) {
    struct Case {
        const char* name;
        bool (*carries)(CharacterObject*);
    };
    const Case cases[] = {
        {"Player/CharacterBase", [](CharacterObject* c) { return dynamic_cast<PlayerCharacterBase*>(c) != nullptr; }},
        {"Player/SwordMan1", [](CharacterObject* c) { return dynamic_cast<PlayerSwordMan1*>(c) != nullptr; }},
        {"Player/SwordMan2", [](CharacterObject* c) { return dynamic_cast<PlayerSwordMan2*>(c) != nullptr; }},
        {"Player/Pirate1", [](CharacterObject* c) { return dynamic_cast<PlayerPirate1*>(c) != nullptr; }},
        {"Player/X", [](CharacterObject* c) { return dynamic_cast<PlayerX*>(c) != nullptr; }},
        {"Player/Zero", [](CharacterObject* c) { return dynamic_cast<PlayerZero*>(c) != nullptr; }},
        {"Player/Zero2", [](CharacterObject* c) { return dynamic_cast<PlayerZero2*>(c) != nullptr; }},
        {"Player/Zero3", [](CharacterObject* c) { return dynamic_cast<PlayerZero3*>(c) != nullptr; }},
        {"Player/Zero4", [](CharacterObject* c) { return dynamic_cast<PlayerZero4*>(c) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new boot per template, so no moveset inherits life, level or map progress from the one
        // before.
        Boot();
        int chained = 0;
        onMapChained = [&](const std::string&, int) { ++chained; };
        PlayAs(c.name);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(c.carries(character));
        // Starting the stage may chain maps of its own. The count is taken after PlayAs, so only
        // maps reached while playing satisfy the check below.
        const int before = chained;
        // C and Space jump (Space the pistol's), Z swings, X guards or evades, V fires the skill.
        const KeyCode script[] = {KeyCode::Z, KeyCode::C, KeyCode::Space, KeyCode::Z, KeyCode::X, KeyCode::C, KeyCode::Space, KeyCode::V};
        // Fifty taps with 0.4 s after each give about 20 s of play, a little over six rounds of
        // the eight keys.
        for (int i = 0; i < 50; ++i) {
            engine::Input::TapKey(script[i % 8]);
            // The kills' orbs buy a level, and a stop's shop holds the run until it is closed.
            RunUntil(
                [this] {
                    // This predicate never answers true, so the wait always lasts its full 0.4 s
                    // and its result is not used. Its purpose is to look for an open shop on each
                    // frame; left open, the shop would stop the run and no further map would come.
                    if (BuffShopUI* shop = screen->buffShopUI; shop != nullptr && shop->IsOpen()) shop->UIOff();
                    return false;
                },
                0.4);
        }
        EXPECT_GT(chained, before) << "the stage scrolled on to further maps";
        EXPECT_GT(character->GetLife(), engine::Decimal(0));
        EXPECT_LT(std::fabs(character->transform().localPosition().x), 8) << "kept on screen";
    }
}

}  // namespace
