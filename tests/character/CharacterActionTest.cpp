/*
 * Drives a character on a simulated stage through jumps, attacks, dashes, rests and falls. Tests
 * write the character's public fields to set up a situation, call the action, then read back the
 * fields, the hooks or the body's speed. The tables run their cases on one and the same character,
 * so every case first resets what an earlier one may have changed. Cool-downs are tested by moving
 * the time stamp of the last action back from the fixed time, while coroutines and landings are
 * reached by really advancing the simulation with Steps.
 */
#include "MovementFixture.h"

#include "buffs/BuffData.h"
#include "character/DashObj.h"

#include <memory>

using charactertest::CountingHitBox;
using charactertest::MovementTest;

namespace {

class CharacterActionTest : public MovementTest {
public:
    void SetUp() override {
        MovementTest::SetUp();
        StandAndRun();
    }
    // Read straight after Jump with no step between, so gravity has not yet changed the speed.
    float Rise() const { return body->velocity().y; }
};

// Each tap of a sequence: the rise it gives (0: no jump) and whether it turned into a down attack.
TEST_F(CharacterActionTest, JumpsCountFromTheGroundWithTheSecondAtHalfForce) {
    struct Tap {
        float rise;
        bool downAttack;
    };
    struct Case {
        const char* name;
        bool fromFall;
        bool dashing;
        int buffJumps;
        std::vector<Tap> taps;
    };
    // The full force is 15.5 and half of it 7.75. A dash and a buff jump each add one more
    // half-force tap, and the first tap beyond the allowance becomes the down attack. Out of a
    // fall the full jump counts as already used, so only one half jump is left.
    const Case cases[] = {
        {"two jumps, then a down attack", false, false, 0, {{15.5f, false}, {7.75f, false}, {0, true}}},
        {"a dash allows a third", false, true, 0, {{15.5f, false}, {7.75f, false}, {7.75f, false}, {0, true}}},
        {"a buff jump is another half one", false, false, 1, {{15.5f, false}, {7.75f, false}, {7.75f, false}, {0, true}}},
        {"a jump out of a fall is the second", true, false, 0, {{7.75f, false}, {0, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One character runs all the cases. A down attack left over from the previous case, for
        // example, would fail the very first tap of the next.
        character->currentJumpCount = 0;
        character->isGrounded = !c.fromFall;
        character->dashOn = c.dashing;
        character->buffJumpCount = c.buffJumps;
        character->downAttacks = 0;
        for (size_t i = 0; i < c.taps.size(); ++i) {
            SCOPED_TRACE(i);
            // Falling at 3 before each tap shows that a jump replaces the speed instead of adding
            // to it: the first tap must give 15.5, not 12.5. A down attack leaves the -3 as it
            // was.
            body->SetVelocity({0, -3});
            character->Jump();
            EXPECT_NEAR(Rise(), c.taps[i].rise == 0 ? -3 : c.taps[i].rise, 1e-4f);
            // The count runs on through the case, and as only the last tap attacks downwards it is
            // 0 until then and 1 after it.
            EXPECT_EQ(character->downAttacks, c.taps[i].downAttack ? 1 : 0);
            if (c.taps[i].rise != 0) {
                EXPECT_TRUE(character->OnceJumpRayCheck);
                EXPECT_FALSE(character->isGrounded);
            }
        }
    }
}

TEST_F(CharacterActionTest, JumpsAndAttacksAreRefusedWhileTheCharacterCannotAct) {
    struct Case {
        const char* name;
        // Takes the hooks as well as the character because some of the blocking states are kept by
        // the run side.
        std::function<void(charactertest::TestCharacter&, charactertest::MoveHooks&)> set;
        bool jumpRefused;
        bool attackRefused;
    };
    // The last two rows block the jump alone. The runStopped flag of the hooks is not the same
    // state as the character's own RunStop, which does refuse the attack in a later test.
    const Case cases[] = {
        {"no control", [](auto& ch, auto&) { ch.control = false; }, true, true},
        {"stage opening", [](auto& ch, auto&) { ch.opening = true; }, true, true},
        {"hit stun", [](auto& ch, auto&) { ch.stiffOn = true; }, true, true},
        {"after a fall", [](auto& ch, auto&) { ch.fallInputDelayOn = true; }, true, true},
        {"dash attack running", [](auto&, auto& h) { h.dashAttackFinish = false; }, true, true},
        {"resting after a down attack", [](auto& ch, auto&) { ch.rest = true; }, true, false},
        {"run stopped", [](auto&, auto& h) { h.runStopped = true; }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        character->control = true;
        // Every state a row can set is cleared again, so each case has exactly one reason to
        // refuse.
        character->opening = character->stiffOn = character->fallInputDelayOn = character->rest = false;
        hooks.dashAttackFinish = true;
        hooks.runStopped = false;
        character->currentJumpCount = 0;
        // Far enough back that the cool-down cannot be what refuses the attack.
        character->lastAttack = engine::Time::fixedTime() - 10;
        character->isAttack = false;
        c.set(*character, hooks);
        character->Jump();
        // A refused jump is seen by the count staying at 0, a refused attack by isAttack staying
        // false.
        EXPECT_EQ(character->currentJumpCount == 0, c.jumpRefused);
        character->Attack();
        EXPECT_EQ(!character->isAttack, c.attackRefused);
    }
}

// The cool-down shrinks with the attack speed buff and the fury; a character with no buff still
// counts a speed-up of 1 percent.
TEST_F(CharacterActionTest, TheAttackCoolDownFollowsTheSpeedBuffs) {
    struct Case {
        const char* name;
        float buffAtkSpd;
        int furyAtkSpd;
        int furyLevel;
        float elapsed;
        bool attacks;
    };
    // The delay of 0.5 s is multiplied by what the percentages leave. No buff gives 0.5 x 0.99 =
    // 0.495, a buff of 50 gives 0.5 x 0.5 = 0.25 without the extra 1, and fury gives 1 + 2 x 10 =
    // 21 percent, so 0.5 x 0.79 = 0.395.
    const Case cases[] = {
        {"no buff, just before 0.495 s", 0, 0, 0, 0.49f, false},
        {"no buff, past 0.495 s", 0, 0, 0, 0.5f, true},
        {"50 percent faster, past 0.25 s", 50, 0, 0, 0.26f, true},
        {"50 percent faster, before 0.25 s", 50, 0, 0, 0.24f, false},
        {"fury 2 x 10 percent, past 0.395 s", 0, 10, 2, 0.4f, true},
        {"fury 2 x 10 percent, before 0.395 s", 0, 10, 2, 0.39f, false},
    };
    character->attackDelay = 0.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        character->buffAtkSpd = c.buffAtkSpd;
        character->furyAtkSpd = c.furyAtkSpd;
        character->furyLevel = c.furyLevel;
        character->isAttack = false;
        // Kept in a variable because a refused attack must leave the stamp exactly as it was,
        // while an accepted one moves it to the current fixed time.
        const float before = engine::Time::fixedTime() - c.elapsed;
        character->lastAttack = before;
        character->Attack();
        EXPECT_EQ(character->isAttack, c.attacks);
        EXPECT_EQ(character->lastAttack, c.attacks ? engine::Time::fixedTime() : before);
    }
}

TEST_F(CharacterActionTest, AnAttackRefusedForNotRunningStillSpendsItsTurn) {
    character->RunStop();
    // The cool-down is long over, so only the stopped run can refuse this attack.
    character->lastAttack = engine::Time::fixedTime() - 10;
    character->Attack();
    EXPECT_FALSE(character->isAttack);
    EXPECT_EQ(character->lastAttack, engine::Time::fixedTime());
    // The next tap waits the whole cool-down again, even once the character runs.
    character->RunStart();
    // No step has passed since the refused tap, so the elapsed time is 0 and the cool-down refuses
    // this one.
    character->Attack();
    EXPECT_FALSE(character->isAttack);
}

TEST_F(CharacterActionTest, TheBasicAttackReusesASwitchedOffHitBoxInFrontOfTheCharacter) {
    engine::GameObject* boxObject = engine::GameObject::Create("HitBox");
    auto* box = boxObject->AddComponent<CountingHitBox>();
    // Being switched off is what marks the box as free for the attack to take.
    boxObject->SetActive(false);
    character->atkEffectList = {box};
    character->atk = 40;
    character->buffAtk = 5.9f;
    character->furyAtk = 2.5f;
    character->furyLevel = 3;
    character->atkRange = 2.5f;
    // Without critical hits the power below is a fixed number.
    character->criticalRate = 0;
    character->lastAttack = engine::Time::fixedTime() - 10;
    character->Attack();
    ASSERT_TRUE(boxObject->activeSelf());
    EXPECT_EQ(box->starts, 1);
    // Each part is cut to a whole number before adding: 5.9 gives 5 and 2.5 x 3 = 7.5 gives 7, so
    // 52. Adding first would give 53.4 and a power of 53.
    EXPECT_EQ(box->power, 40 + 5 + 7);
    EXPECT_FLOAT_EQ(box->range.x, 2.5f);
    EXPECT_FLOAT_EQ(box->transform().localPosition().x, object->transform().localPosition().x + 0.55f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
}

TEST_F(CharacterActionTest, GroundHitBoxesWidenWithTheSwordAura) {
    engine::GameObject* boxObject = engine::GameObject::Create("HitBox");
    auto* box = boxObject->AddComponent<CountingHitBox>();
    boxObject->SetActive(false);
    character->atkEffectList = {box};
    // Entry 0 belongs to AttackOn(0), which puts the box at this place.
    character->attackEffectPos = {{1.2f, 0.3f, 0}};
    engine::GameObject* aura = engine::GameObject::Create("Aura", object);
    aura->AddComponent<StageBuffEffectObject>()->overlap = 4;
    // The character finds the aura by its effect number, and the stack count of 4 on that object
    // is what the expected range of 5 by 3.2 depends on.
    character->buffObjDic[static_cast<int>(BuffData::EFFECT::SWORDAURA)] = aura;
    character->AttackOn(0);
    EXPECT_FLOAT_EQ(box->range.x, 5);
    EXPECT_FLOAT_EQ(box->range.y, 3.2f);
    EXPECT_FLOAT_EQ(box->transform().localPosition().x, 1.2f);
    EXPECT_TRUE(boxObject->activeSelf());
    character->AttackOff(0);
    EXPECT_FALSE(boxObject->activeSelf());
}

// The dash hits what the body touches once, and a dash already running ignores the cool-down.
TEST_F(CharacterActionTest, ADashHitsTouchingEnemiesOnceAndIgnoresTheCoolDownWhileRunning) {
    // Keeps the damage of each hit in order and reports every hit as taken.
    class CountingEnemy : public EnemyObject {
    public:
        std::vector<float> hits;
        bool PlayerAttacked(float damage, AttackEffectObject::AttackType, int, int, bool, engine::Vector2, int) override {
            hits.push_back(damage);
            return true;
        }
    };
    engine::GameObject* root = engine::GameObject::Create("Enemy");
    auto* enemy = root->AddComponent<CountingEnemy>();
    auto* sensor = root->AddComponent<EnemyCollideSensor>();
    sensor->enemyObject = enemy;
    // Listed by hand in place of a physics contact. The dash goes from the sensor to its
    // enemyObject, so that link has to be set first.
    character->enemyCollideSensorList.emplace_back(sensor);
    character->dashObject = engine::GameObject::Create("Dash", object)->AddComponent<DashObj>();
    engine::GameObject* trail = engine::GameObject::Create("Trail", object);
    trail->SetActive(false);
    character->dashObject->dashObject = trail;
    character->atk = 30;
    character->buffAtk = 100;  // the dash hits with the plain attack
    // The last dash was 1 s ago: a delay of 5 refuses the first try and a delay of 0 lets the
    // second through. Setting 5 again later shows that the running dash is what lets the third
    // pass.
    character->dashDelay = 5;
    character->lastDash = engine::Time::fixedTime() - 1;
    EXPECT_FALSE(character->DashStart(0)) << "inside the cool-down";
    character->dashDelay = 0;
    EXPECT_TRUE(character->DashStart(0));
    EXPECT_TRUE(trail->activeSelf());
    EXPECT_EQ(enemy->hits, std::vector<float>{30});
    // The dash empties the list of touched sensors, which is why starting it again does not hit
    // the same enemy twice.
    EXPECT_TRUE(character->enemyCollideSensorList.empty());
    character->dashDelay = 5;
    EXPECT_TRUE(character->DashStart(0)) << "a running dash ignores the cool-down";
    EXPECT_EQ(enemy->hits.size(), 1u);
    character->DashStop();
    EXPECT_FALSE(character->dashOn);
    EXPECT_FALSE(trail->activeSelf());
    // With the dash over, the delay of 5 counts again.
    EXPECT_FALSE(character->CheckDashCoolTime());
}

TEST_F(CharacterActionTest, TheRestAfterADownAttackHoldsTheScrollThenLetsItGo) {
    // The stage has to be moving first, or finding it stopped below would prove nothing about the
    // rest.
    stageRoot->MoveStart();
    character->restCoroutine = character->StartCoroutine(character->Rest(0.3f));
    EXPECT_TRUE(character->rest);
    EXPECT_FALSE(stageRoot->moveOn);
    EXPECT_EQ(stageRoot->GetMoveType(), StageRoot::MOVETYPE::STOP);
    // Ten steps fall short of the 0.3 s and the six after them go past it.
    Steps(10);
    EXPECT_TRUE(character->rest);
    Steps(6);
    EXPECT_FALSE(character->rest);
    EXPECT_TRUE(stageRoot->moveOn);
    EXPECT_EQ(stageRoot->GetMoveType(), StageRoot::MOVETYPE::RUN);
}

TEST_F(CharacterActionTest, LandingEndsTheInputLockOfAFall) {
    // The lock would last 5 s by itself, much longer than the steps below, so only the landing can
    // have ended it.
    character->fallInputDelayCoroutine = character->StartCoroutine(character->FallInputDelay(5));
    ASSERT_TRUE(character->fallInputDelayOn);
    character->Jump();
    EXPECT_EQ(character->currentJumpCount, 0);
    // Fall from a little height onto the ground.
    const engine::Vector3 at = object->transform().localPosition();
    object->transform().SetLocalPosition({at.x, 1.5f, at.z});
    body->SetVelocity({0, 0});
    Steps(40);
    EXPECT_TRUE(character->isGrounded);
    EXPECT_FALSE(character->fallInputDelayOn);
    character->Jump();
    EXPECT_EQ(character->currentJumpCount, 1);
}

// A real jump off the ground: up, down, and the landing gives the jumps back.
TEST_F(CharacterActionTest, AJumpLandsAndGivesTheJumpsBack) {
    character->Jump();
    // The second jump sets the speed to the half force, so the body leaves the ground with that
    // and not with the sum of both.
    character->Jump();
    EXPECT_EQ(character->currentJumpCount, 2);
    Steps(5);
    EXPECT_GT(object->transform().position().y, 0.5f);
    EXPECT_FALSE(character->isGrounded);
    bool landed = false;
    // The limit makes a character that never lands fail the test instead of hanging it.
    for (int i = 0; i < 200 && !landed; ++i) {
        Steps(1);
        // A jump sets OnceJumpRayCheck and clears isGrounded, so the landing is complete only when
        // both have turned back.
        landed = character->isGrounded && !character->OnceJumpRayCheck;
    }
    EXPECT_TRUE(landed);
    EXPECT_EQ(character->currentJumpCount, 0);
    EXPECT_NEAR(object->transform().position().y, 0, 0.05f);
}

}  // namespace
