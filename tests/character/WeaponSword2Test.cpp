/*
 * Drives WeaponSword2Obj on a fixture character through taps, attack steps and simulated time, and
 * checks its evade, its bullets and its attacks in the air. BeforeInit gives the scheme a decoy, a
 * bullet template name and a stage root, and points the character's run hooks at an EvadeRun,
 * which hands out that stage and records the enemy stops it is asked for. The tests then read the
 * outcome from the character, the stage, the hooks and the scheme's bullet list.
 */
#include "SchemeFixture.h"

#include "buffs/StageBuffData.h"
#include "character/PlayerLongAtk.h"
#include "character/WeaponSword2Obj.h"
#include "engine/Time.h"
#include "run/StageRoot.h"

#include <memory>
#include <vector>

namespace {

// The run of the evade: a stage root to scroll backwards, and what it was asked.
class EvadeRun : public charactertest::FakeRunHooks {
public:
    // Null until BeforeInit fills it, so StageRoot() has nothing to hand out before then.
    engine::GameObject* root = nullptr;
    // Keeps every call in order, so a test can compare the whole sequence: a finished evade leaves
    // exactly {true, false}.
    std::vector<bool> enemyStops;
    engine::GameObject* StageRoot() override { return root; }
    void MapEnemyStop(bool stop) override { enemyStops.push_back(stop); }
};

class WeaponSword2Test : public charactertest::SchemeTest<WeaponSword2Obj> {
public:
    // The template is registered ahead of the base set-up, so the name that BeforeInit stores in
    // bulletPrefab already resolves when the scheme comes to shoot.
    void SetUp() override {
        app.templates().Register("Test/EvadeBullet", [](engine::GameObject* parent) {
            engine::GameObject* bullet = engine::GameObject::Create("Bullet", parent);
            bullet->AddComponent<engine::BoxCollider2D>()->SetTrigger(true);
            bullet->AddComponent<PlayerLongAtk>();
            return bullet;
        });
        SchemeTest::SetUp();
    }
    // Needs the character, its object and the scheme to exist already, as it writes into all of
    // them.
    void BeforeInit() override {
        stage = engine::GameObject::Create("StageRoot")->AddComponent<StageRoot>();
        run.root = stage->gameObject();
        character->runHooks = &run;
        // Starts as a child of the character; SetUpValuesAndTheStageSpeeds expects the scheme to
        // have moved it under the stage.
        scheme->decoy = engine::GameObject::Create("Decoy", object, false);
        scheme->bulletPrefab = "Test/EvadeBullet";
    }
    // Stores the row under the same key as its uid before raising the effect, so the row with its
    // power is in place when the scheme looks for it.
    void Multi1(int power) {
        auto row = std::make_shared<BuffData>();
        row->uid = 14;
        row->effect = Effect::MULTI1;
        row->power = power;
        character->characterBuffDic[14] = row;
        Buff(Effect::MULTI1);
    }
    // The list also keeps bullets that are switched off, so only the active ones count. List order
    // is preserved, which lets a test match bullets to expected values by index.
    std::vector<AttackEffectObject*> Flying() const {
        std::vector<AttackEffectObject*> flying;
        for (AttackEffectObject* bullet : scheme->bulletList) {
            if (bullet->gameObject()->activeSelf()) flying.push_back(bullet);
        }
        return flying;
    }

    StageRoot* stage = nullptr;
    EvadeRun run;
};

TEST_F(WeaponSword2Test, SetUpValuesAndTheStageSpeeds) {
    EXPECT_FLOAT_EQ(scheme->guardCooltime, 2.3f);
    EXPECT_FLOAT_EQ(scheme->meleeAttackCoefficient, 0.7f);
    EXPECT_FLOAT_EQ(scheme->attackContinuousTime, 0.3f);
    EXPECT_EQ(scheme->jumpFrontAttackCount, 2);
    EXPECT_FLOAT_EQ(stage->attack2MoveSpeed, 5);
    EXPECT_FLOAT_EQ(stage->jumpFrontAttackMoveSpeed, 8);
    EXPECT_FLOAT_EQ(stage->backstepMoveSpeed, -10);
    EXPECT_EQ(scheme->decoy->transform().parent(), &stage->transform()) << "the decoy stays behind on the stage";
}

// The two waits lie on either side of the 2.3 s cool-down, 0.1 s away from it each.
TEST_F(WeaponSword2Test, AnEvadeWaitsForItsCoolDown) {
    struct Case {
        const char* name;
        double after;
        bool evades;
    };
    app.RunSeconds(3);
    scheme->GuardClick();
    ASSERT_TRUE(character->evadeOn);
    // Lets the first evade run out, so that evadeOn seen later can only come from a new one.
    app.RunSeconds(0.5);
    for (const Case& c : {Case{"2.2 s after", 2.2, false}, Case{"2.4 s after", 2.4, true}}) {
        SCOPED_TRACE(c.name);
        // Waiting is measured from the scheme's own record of the last guard. As long as the
        // refused tap leaves that record alone, the second case runs only the remaining 0.2 s.
        const float evadedAt = scheme->lastGuardTime;
        while (engine::Time::fixedTime() - evadedAt < c.after - 1e-3) app.RunFrames(1);
        scheme->GuardClick();
        EXPECT_EQ(character->evadeOn, c.evades);
    }
}

// Checks the same set of switches twice, right after the tap and once the evade is over, so that
// anything turned on but not turned back shows up.
TEST_F(WeaponSword2Test, DuringAnEvadeNothingHurtsTapsAreRefusedAndTheStageRunsBack) {
    app.RunSeconds(3);
    scheme->GuardClick();
    EXPECT_TRUE(scheme->decoy->activeSelf());
    EXPECT_TRUE(character->invincibleOn);
    EXPECT_TRUE(run.blackOut);
    EXPECT_EQ(run.enemyStops, std::vector<bool>{true});
    EXPECT_EQ(stage->GetMoveType(), StageRoot::MOVETYPE::BACKSTEP);
    EXPECT_FLOAT_EQ(stage->GetMoveSpeed(), -10);
    const engine::Decimal life = character->GetLife();
    character->CharacterDamaged(nullptr, engine::Decimal(100), false, AttackEffectObject::AttackType::MELEE, false, false);
    EXPECT_EQ(character->GetLife(), life);
    scheme->AttackClick();
    scheme->JumpClick();
    // The count still names the first step, so the attack tap started nothing.
    EXPECT_EQ(scheme->attackCount, 1);
    EXPECT_EQ(character->currentJumpCount, 0);

    // By 0.45 s the evade must have undone itself, with no further input.
    app.RunSeconds(0.45);
    EXPECT_FALSE(character->evadeOn);
    EXPECT_FALSE(character->invincibleOn);
    EXPECT_FALSE(run.blackOut);
    EXPECT_EQ(run.enemyStops, (std::vector<bool>{true, false}));
    EXPECT_EQ(stage->GetMoveType(), StageRoot::MOVETYPE::RUN);
}

// At power 50 the basic bullet of 30 becomes two of 30 * 0.5 = 15, so the total stays 30. The
// second one starts 0.8 units behind the first, at -0.25 instead of 0.55.
TEST_F(WeaponSword2Test, EveryStepShootsTwoHalfBulletsWithTheMultiHit) {
    struct Case {
        const char* name;
        int multi1;  // 0: not owned
        std::vector<float> powers;
        std::vector<float> offsets;
    };
    const Case cases[] = {{"without MULTI1", 0, {30}, {0.55f}}, {"MULTI1 at power 50", 50, {15, 15}, {0.55f, -0.25f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh character and scheme for each case keep the bullets of one case out of the next
        // one's count.
        MakeCharacter();
        MakeScheme();
        if (c.multi1 > 0) Multi1(c.multi1);
        // Without critical hits the power is an exact number.
        character->criticalRate = 0;
        scheme->Attack();
        const std::vector<AttackEffectObject*> flying = Flying();
        ASSERT_EQ(flying.size(), c.powers.size());
        for (size_t i = 0; i < flying.size(); ++i) {
            EXPECT_FLOAT_EQ(flying[i]->power, c.powers[i]);
            EXPECT_FLOAT_EQ(flying[i]->transform().localPosition().x, c.offsets[i]);
            EXPECT_EQ(flying[i]->userObj, object);
        }
    }
}

// An attack counts as done when it raises currentJumpFrontAttackCount, so a refused one shows as
// false without looking at the animation.
TEST_F(WeaponSword2Test, TwoJumpFrontAttacksAnAirtime) {
    character->isGrounded = false;
    character->currentJumpCount = 1;
    std::vector<bool> done;
    for (int i = 0; i < 3; ++i) {
        // The same gap comes before all three attempts, so the third is refused for its number and
        // not for its timing.
        app.RunSeconds(0.35);
        EndStep();
        const int before = scheme->currentJumpFrontAttackCount;
        scheme->Attack();
        done.push_back(scheme->currentJumpFrontAttackCount > before);
    }
    EXPECT_EQ(done, (std::vector<bool>{true, true, false})) << "a third is refused";
    EXPECT_EQ(Flying().size(), 2u) << "each one shoots";

    scheme->currentJumpFrontAttackCount = 0;  // as the ground sensor does on landing
    app.RunSeconds(0.35);
    EndStep();
    scheme->Attack();
    EXPECT_EQ(scheme->currentJumpFrontAttackCount, 1);
}

// No jump has been used, as after walking off an edge. The attack itself takes the count from 0 to
// 1, so it costs the character one jump.
TEST_F(WeaponSword2Test, AnAttackOffALedgeIsAJumpFrontAttackAtOnce) {
    character->isGrounded = false;
    character->currentJumpCount = 0;
    scheme->Attack();
    EXPECT_EQ(character->currentJumpCount, 1);
    EXPECT_EQ(character->nowAction, Action::JUMPDASH);
    EXPECT_EQ(scheme->currentJumpFrontAttackCount, 1);
}

}  // namespace
