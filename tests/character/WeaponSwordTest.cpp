/*
 * Covers the basic sword scheme WeaponSwordObj: which taps attack, how the combo advances, what
 * buffs add to it, and how guards, bullets, boxes and jumps behave. Tests either tap through
 * AttackClick and GuardClick, which apply the input rules, or call Attack, Jump and the box
 * methods directly. Time windows are tested by running the app or by moving a stored time into the
 * past. Buff effects show up as entries in notes and sounds as entries in hooks.
 */
#include "SchemeFixture.h"

#include "buffs/AddRangeAtkObj.h"
#include "buffs/BuffData.h"
#include "buffs/MeteorBuffObj.h"
#include "character/PlayerShortAtk.h"
#include "character/PlayerUpperAtk.h"
#include "character/WeaponSwordObj.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/content/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/StageRoot.h"

#include <string>
#include <vector>

namespace {

using Action = CharacterObject::NOWACTION;
using Effect = BuffData::EFFECT;

// The basic sword scheme on the fixture's character.
class WeaponSwordTest : public charactertest::SchemeTest<WeaponSwordObj> {
public:
    // The alias is taken after the base set-up, because the scheme does not exist before it.
    // Rebuilding the scheme inside a test would leave sword pointing at the old one.
    void SetUp() override {
        SchemeTest::SetUp();
        sword = scheme;
    }
    WeaponSwordObj* sword = nullptr;
};

TEST_F(WeaponSwordTest, SetUpValues) {
    EXPECT_FLOAT_EQ(sword->rangedAttackCoefficient, 0.3f);
    EXPECT_FLOAT_EQ(sword->upperAttackCoefficient, 1.2f);
    EXPECT_FLOAT_EQ(sword->dashCoefficient, 2);
    EXPECT_EQ(sword->maxAttack, 3);
    EXPECT_FLOAT_EQ(sword->guardCooltime, 1.1f);
    EXPECT_FLOAT_EQ(sword->attackContinuousTime, 0.6f);
    // The casts rely on the fixture building these boxes as PlayerShortAtk and PlayerUpperAtk.
    // Both must know the character they strike for.
    EXPECT_EQ(static_cast<PlayerShortAtk*>(sword->atkEffectList[0])->characterObject, character);
    EXPECT_EQ(static_cast<PlayerUpperAtk*>(sword->jumpUpperAtkEffect)->characterObject, character);
    EXPECT_NEAR(animator->GetFloat("NormalAttackSpeed3"), 1 / 0.33f, 1e-4);
    EXPECT_NEAR(animator->GetFloat("JumpAttackSpeed"), 1 / 0.42f, 1e-4);
}

// A tap has three outcomes: it attacks, it is kept in preInput for later, or it is dropped. The
// pre-input window alone does not decide: the same flags buffer during ATTACK, attack at once
// during UPPER and drop during DOWN.
TEST_F(WeaponSwordTest, AttackTapsByActionAndWindow) {
    struct Case {
        const char* name;
        Action action;
        bool actionOn;
        bool preInputOn;
        bool cancelInputOn;
        bool rest;
        bool attacks;
        bool buffers;
    };
    const Case cases[] = {
        {"idle", Action::NONE, false, false, false, false, true, false},
        {"falling", Action::FALL, false, false, false, false, true, false},
        {"pre-input during an attack buffers", Action::ATTACK, true, true, false, false, false, true},
        {"pre-input while rising attacks at once", Action::UPPER, true, true, false, false, true, false},
        {"pre-input during a down attack drops", Action::DOWN, true, true, false, false, false, false},
        {"acting outside the windows drops", Action::UPPER, true, false, false, false, false, false},
        {"cancel window lets it through", Action::UPPER, true, false, true, false, true, false},
        {"down attack while resting", Action::DOWN, false, false, false, true, true, false},
        {"down attack without rest", Action::DOWN, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        character->nowAction = c.action;
        character->actionOn = c.actionOn;
        character->preInputOn = c.preInputOn;
        character->cancelInputOn = c.cancelInputOn;
        character->rest = c.rest;
        // Without this reset, the tap buffered by one row would still be there and count for the
        // rows after it.
        character->preInput = CharacterObject::INPUT::NONE;
        // An old attack time and a count of 1 make each row start a new combo, so an attack that
        // goes through always leaves the count at 2.
        sword->lastAttackTime = -10;
        sword->attackCount = 1;
        sword->AttackClick();
        EXPECT_EQ(sword->attackCount == 2, c.attacks);
        EXPECT_EQ(character->preInput == CharacterObject::INPUT::ATTACK, c.buffers);
    }
}

// attackCount holds the step to play next. After the first attack it is 2; at 0.59 s step 2 plays
// and leaves 3, at 0.61 s the combo restarts, step 1 plays and leaves 2.
TEST_F(WeaponSwordTest, ComboContinuesWithinItsPauseAndRestartsAfter) {
    struct Case {
        const char* name;
        double pause;
        int step;
    };
    const Case cases[] = {{"0.59 s later", 0.59, 2}, {"0.61 s later", 0.61, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sword->attackCount = 1;
        sword->lastAttackTime = -10;
        EndStep();
        sword->Attack();
        ASSERT_EQ(sword->attackCount, 2);
        EndStep();
        // Moves the last attack into the past instead of running the app, which gives an exact
        // pause on either side of 0.6 s.
        sword->lastAttackTime = engine::Time::fixedTime() - static_cast<float>(c.pause);
        sword->Attack();
        EXPECT_EQ(sword->attackCount, c.step + 1) << "the step played was " << c.step;
    }
}

// With all three sword buffs owned the throws take turns, one kind at a time, and the fourth throw
// returns to the first kind.
TEST_F(WeaponSwordTest, EveryThirdGroundAttackThrowsASword) {
    Buff(Effect::THROWSWORDF);
    Buff(Effect::THROWSWORDI);
    Buff(Effect::THROWSWORDL);
    std::vector<int> thrownAt;
    for (int attack = 1; attack <= 12; ++attack) {
        EndStep();
        const size_t before = notes.size();
        sword->Attack();
        // A throw is recognised by notes having grown during this attack.
        if (notes.size() > before) thrownAt.push_back(attack);
    }
    EXPECT_EQ(thrownAt, (std::vector<int>{3, 6, 9, 12}));
    EXPECT_EQ(notes, (std::vector<std::string>{"THROWSWORDF", "THROWSWORDI", "THROWSWORDL", "THROWSWORDF"}));
}

TEST_F(WeaponSwordTest, StepsFireTheMultiHitBuffsAndTheThirdShoots) {
    Buff(Effect::MULTI1);
    for (int step = 1; step <= 3; ++step) {
        EndStep();
        sword->Attack();
    }
    EXPECT_EQ(notes, (std::vector<std::string>{"MULTI1:Attack1", "MULTI1:Attack2", "MULTI1:Attack3"}));
    EXPECT_EQ(character->nowAction, Action::ATTACK);
    EXPECT_EQ(hooks.sounds, (std::vector<int>{15, 16, 17}));
    int bullets = 0;
    // The comparison with null adds 1 for a child that carries a bullet and 0 for the others.
    for (engine::Transform* child : object->transform().Children()) bullets += child->gameObject()->GetComponent<AddRangeAtkObj>() != nullptr;
    EXPECT_EQ(bullets, 1) << "the third step fired a sword bullet";
}

TEST_F(WeaponSwordTest, GuardWaitsForItsCoolDown) {
    // Gets past the 1.1 s cool-down, so the first guard is not held back by it.
    app.RunSeconds(2);
    sword->GuardClick();
    EXPECT_TRUE(character->isGuard);
    // Cleared by hand, so that the flag can only be set again by a new guard. The next taps come
    // 1.0 s and 1.2 s after the first, around the 1.1 s limit.
    character->isGuard = false;
    app.RunSeconds(1.0);
    sword->GuardClick();
    EXPECT_FALSE(character->isGuard) << "1.0 s after the last guard";
    app.RunSeconds(0.2);
    sword->GuardClick();
    EXPECT_TRUE(character->isGuard);
}

TEST_F(WeaponSwordTest, BulletsAreReusedInTheOrderTheyCameBack) {
    sword->BulletOn();
    sword->BulletOn();
    std::vector<AddRangeAtkObj*> fired;
    for (engine::Transform* child : object->transform().Children()) {
        if (auto* bullet = child->gameObject()->GetComponent<AddRangeAtkObj>()) fired.push_back(bullet);
    }
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_FLOAT_EQ(fired[0]->power, 30) << "0.3 of the basic attack";
    EXPECT_EQ(fired[0]->weaponObj, sword);
    // Returned in the reverse of firing order, which tells the two reuse rules apart: first back,
    // first out picks fired[1], while last back, first out would pick fired[0].
    sword->ReturnBullet(fired[1]);
    sword->ReturnBullet(fired[0]);
    sword->BulletOn();
    EXPECT_TRUE(fired[1]->gameObject()->activeSelf());
    EXPECT_FALSE(fired[0]->gameObject()->activeSelf());
    // The first of these shots takes the idle fired[0]. The second finds no idle bullet and makes
    // the third one.
    sword->BulletOn();
    sword->BulletOn();
    int bullets = 0;
    for (engine::Transform* child : object->transform().Children()) bullets += child->gameObject()->GetComponent<AddRangeAtkObj>() != nullptr;
    EXPECT_EQ(bullets, 3) << "a new bullet only when none is idle";
}

// Cutting a box short is the rising slash's own: the forward jump attack's box, ended by its clip,
// still swings out its time, while the rising one stops at once.
TEST_F(WeaponSwordTest, OnlyTheRisingBoxIsCutShort) {
    sword->JumpFrontAtkOn();
    AttackEffectObject* front = sword->jumpFrontAtkEffect;
    ASSERT_TRUE(front->gameObject()->activeSelf());
    sword->JumpFrontAtkOff();
    EXPECT_TRUE(front->gameObject()->activeSelf());
    // The swing lasts 0.5 s scaled by the character's attack speed, and the extra 0.05 s puts the
    // check clearly after its end.
    app.RunSeconds(0.5 * character->atkSpeed + 0.05);
    EXPECT_FALSE(front->gameObject()->activeSelf()) << "its swing time is up";

    sword->JumpUpperAtkOn();
    ASSERT_TRUE(sword->jumpUpperAtkEffect->gameObject()->activeSelf());
    sword->JumpUpperAtkOff();
    EXPECT_FALSE(sword->jumpUpperAtkEffect->gameObject()->activeSelf());
}

// Two stacks at half a unit each widen the box from 4 to 5. Arming a box also raises the effect
// once, so the two boxes leave two notes.
TEST_F(WeaponSwordTest, SwordAuraWidensTheBoxes) {
    Buff(Effect::SWORDAURA, 2);
    sword->AttackOn(1);
    EXPECT_FLOAT_EQ(sword->atkEffectList[1]->range.x, 5) << "4 and half a unit a stack";
    EXPECT_FLOAT_EQ(sword->atkEffectList[1]->power, 100);
    EXPECT_TRUE(sword->atkEffectList[1]->gameObject()->activeSelf());
    sword->JumpFrontAtkOn();
    EXPECT_FLOAT_EQ(sword->jumpFrontAtkEffect->range.x, 5);
    EXPECT_TRUE(character->jumpFrontAttackOn);
    EXPECT_EQ(notes, (std::vector<std::string>{"SWORDAURA#1", "SWORDAURA#1"}));
}

TEST_F(WeaponSwordTest, KnockBackBySpeedCapsAtFortyMaps) {
    engine::GameObject* stage = engine::GameObject::Create("StageRoot");
    auto* stageRoot = stage->AddComponent<StageRoot>();
    struct HooksWithStage : charactertest::FakeRunHooks {
        engine::GameObject* root = nullptr;
        engine::GameObject* StageRoot() override { return root; }
    } stageHooks;
    stageHooks.root = stage;
    character->runHooks = &stageHooks;
    stageRoot->moveSpeed = 10;
    struct Case {
        int clearedMaps;
        float factor;
    };
    for (const Case& c : {Case{50, 0.4f}, Case{10, 0.1f}}) {
        SCOPED_TRACE(c.clearedMaps);
        sword->SetAddKnockBackBySpeed(c.clearedMaps, 60);
        EXPECT_FLOAT_EQ(sword->atkEffectList[0]->speedKnockback, c.factor);
        EXPECT_FLOAT_EQ(sword->jumpUpperAtkEffect->speedKnockback, c.factor);
        EXPECT_FLOAT_EQ(sword->jumpAtk1Effect->speedKnockback, 0) << "the jump boxes keep theirs";
    }
    // stageHooks dies with this test body, so the character must be given back the fixture's hooks
    // before the fixture is torn down.
    character->runHooks = &hooks;
}

TEST_F(WeaponSwordTest, JumpsAndTheAirJump) {
    character->jumpable = true;
    auto* meteor = engine::GameObject::Create("Meteor", object)->AddComponent<MeteorBuffObj>();
    meteor->buffOn = true;
    // With the last drop far back and a delay of 1 s the meteor is ready from the start, so only
    // the kind of jump decides whether it falls.
    meteor->lastBuffTime = -10;
    meteor->delay = 1;
    character->AddMeteorBuff(meteor);
    sword->Jump();
    EXPECT_EQ(meteor->lastBuffTime, -10) << "a ground jump drops no meteor";
    EXPECT_EQ(character->currentJumpCount, 1);
    EXPECT_EQ(character->nowAction, Action::UPPER);
    EXPECT_EQ(character->lastAttackType, 2);
    EXPECT_NEAR(body->velocity().y, character->jumpForce, 1e-3);
    EXPECT_EQ(hooks.sounds.back(), 18);
    sword->Jump();
    EXPECT_EQ(character->currentJumpCount, 2);
    // The velocity is set and not added: the second jump leaves 0.75 of jumpForce, whatever speed
    // the first one gave.
    EXPECT_NEAR(body->velocity().y, character->jumpForce * 0.75f, 1e-3) << "the air jump has less force";
    EXPECT_EQ(hooks.sounds.back(), 19);
    EXPECT_EQ(meteor->lastBuffTime, engine::Time::fixedTime()) << "the air jump drops the meteor";
    // No time passes between the two readings, so an unchanged speed means that the third jump
    // applied no force.
    const float before = body->velocity().y;
    sword->Jump();
    EXPECT_EQ(character->currentJumpCount, 2) << "two jumps at most";
    EXPECT_FLOAT_EQ(body->velocity().y, before);
}

}  // namespace
