// The front-attack wave, the reinforce stance and the rush on the character's skill slot.
#include "SkillFixture.h"

#include "character/FrontAttackSkillObj.h"
#include "character/PlayerKnockbackAttack.h"
#include "character/ReinforceSkillObj.h"
#include "character/RushSkillObj.h"
#include "character/SkillAttackObj.h"
#include "engine/anim/TweenPosition.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/StageRoot.h"

#include <vector>

namespace {

using EFFECT = CharacterSkillData::EFFECT;
using AttackType = AttackEffectObject::AttackType;

// Stands in for an enemy that takes the wave's hits. It keeps the strike's arguments in order of
// arrival, so a test can check both that a hit landed and what it carried.
class PushedEnemy : public EnemyObject {
public:
    struct Hit {
        float damage;
        AttackType attackType;
        int hitCount;
        engine::Vector2 knockback;
    };
    std::vector<Hit> hits;
    // Reports every strike as landed and applies no damage itself. The unnamed arguments are
    // dropped because no check here reads them.
    bool PlayerAttacked(float damage, AttackType attackType, int, int hitCount, bool, engine::Vector2 knockback, int) override {
        hits.push_back({damage, attackType, hitCount, knockback});
        return true;
    }
};

// The run as far as the rush asks it: the stage root it scrolls.
class StageHooks : public charactertest::SkillRunHooks {
public:
    // Not owned here. It stays null until the fixture's SetUp points it at the created stage
    // object.
    engine::GameObject* stage = nullptr;
    engine::GameObject* StageRoot() override { return stage; }
};

// Gives each skill test a character whose run hooks lead to a real StageRoot, so a rush can change
// the scroll speed and the test can read it back from the same object.
class AreaSkillsTest : public charactertest::SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        stage = engine::GameObject::Create("StageRoot")->AddComponent<StageRoot>();
        stageHooks.stage = stage->gameObject();
        // This links only the current character. A test that calls MakeCharacter again has to set
        // the hooks again, as the wave test does.
        character->runHooks = &stageHooks;
    }
    StageHooks stageHooks;
    StageRoot* stage = nullptr;
};

TEST_F(AreaSkillsTest, TheWaveStrikesWhatItCollectedWhenItsTweenEndsPushingGroundAndAirEnemiesApart) {
    struct Case {
        const char* name;
        bool withEnemies;
    };
    // Both enemies are built in either case, but only the second case feeds them to the area. The
    // first case therefore shows that the skill ends through its tween and needs no hit to do so.
    for (const Case& c : {Case{"an empty wave still ends the skill", false}, Case{"a ground and an air enemy", true}}) {
        SCOPED_TRACE(c.name);
        MakeCharacter();
        character->runHooks = &stageHooks;
        // The hooks outlive the loop pass, so the end recorded by the previous case has to be
        // cleared before this one checks for exactly one.
        stageHooks.ended.clear();
        auto* wave = AddSkill<FrontAttackSkillObj>();
        auto* tween = effect->AddComponent<engine::TweenPosition>();
        tween->from = {0, 0, 0};
        tween->to = {6, 0, 0};
        // The half second sits between the two checks below: at 0.3 s the wave is still moving, at
        // 0.6 s it has arrived.
        tween->duration = 0.5f;
        auto* area = effect->AddComponent<SkillAttackObj>();
        Bind(wave, EFFECT::FRONTATTACK, 40);
        EXPECT_FALSE(effect->activeSelf());
        auto ground = charactertest::MakeEnemyWithBody<PushedEnemy>(2);
        ground.enemy->isGround = true;
        auto air = charactertest::MakeEnemyWithBody<PushedEnemy>(3);
        character->ActiveSkill();
        EXPECT_TRUE(effect->activeSelf());
        EXPECT_TRUE(area->skillOn);
        if (c.withEnemies) {
            area->OnTriggerEnter2D(ground.body);
            area->OnTriggerEnter2D(air.body);
        }
        app.RunSeconds(0.3);
        EXPECT_TRUE(character->skillOn) << "the wave still travels";
        // Entering the area only collects an enemy. The strike waits for the end of the tween, so
        // no hit may exist yet.
        EXPECT_TRUE(ground.enemy->hits.empty());
        app.RunSeconds(0.3);
        EXPECT_FALSE(character->skillOn);
        EXPECT_EQ(stageHooks.ended, std::vector<int>{static_cast<int>(EFFECT::FRONTATTACK)});
        EXPECT_FALSE(effect->activeSelf());
        EXPECT_FALSE(area->skillOn);
        // The collected list must be emptied at the end, or the next use would still hold enemies
        // from this one.
        EXPECT_TRUE(area->inrangeEnemyList.empty());
        if (!c.withEnemies) continue;
        ASSERT_EQ(ground.enemy->hits.size(), 1u);
        ASSERT_EQ(air.enemy->hits.size(), 1u);
        EXPECT_EQ(ground.enemy->hits[0].damage, 40);
        EXPECT_EQ(ground.enemy->hits[0].attackType, AttackType::SKILL);
        EXPECT_EQ(ground.enemy->hits[0].hitCount, 1);
        // The push depends on isGround: 16 for the enemy on the ground and 9 for the one in the
        // air, both purely horizontal.
        EXPECT_EQ(ground.enemy->hits[0].knockback, (engine::Vector2{16, 0}));
        EXPECT_EQ(air.enemy->hits[0].knockback, (engine::Vector2{9, 0}));
    }
}

// Each use adds 50 attack speed and 30 defence and returns that same share five seconds later.
// Attack speed goes 50 at 0 s, 50 + 7 + 50 = 107 at 2 s, 57 at 5.1 s once the first use has
// expired, and 7 at 7.1 s once the second has.
TEST_F(AreaSkillsTest, TheReinforceTakesBackOnlyItsOwnShareAndTwoUpdatableUsesStack) {
    auto* stance = AddSkill<ReinforceSkillObj>();
    engine::GameObject* ring = engine::GameObject::Create("Knockback", object, false);
    ring->AddComponent<engine::BoxCollider2D>()->SetTrigger(true);
    stance->knockbackEffect = ring->AddComponent<PlayerKnockbackAttack>();
    stance->reinforceEffect = engine::GameObject::Create("Aura", object, false);
    Bind(stance, EFFECT::REINFORCE, 50, true);
    ASSERT_EQ(stance->skillPower, 50);
    stance->skillDuration = 5;
    EXPECT_EQ(stance->knockbackEffect->characterObject, character);

    character->ActiveSkill();
    EXPECT_FLOAT_EQ(character->buffAtkSpd, 50);
    EXPECT_FLOAT_EQ(character->buffDef, 30);
    EXPECT_TRUE(character->superAmorOn);
    EXPECT_TRUE(character->skillNormalState);
    EXPECT_TRUE(stance->reinforceEffect->activeSelf());
    EXPECT_TRUE(ring->activeSelf()) << "the ring pushes enemies back";
    app.RunSeconds(2);
    // The foreign 7 reveals an ending that resets the buff to zero or restores a saved value
    // instead of subtracting its own share.
    character->AddBuffAtkSpeed(7);  // another buff meanwhile
    character->ActiveSkill();       // updatable: a second use on top
    EXPECT_FLOAT_EQ(character->buffAtkSpd, 107);
    EXPECT_FLOAT_EQ(character->buffDef, 60);

    app.RunSeconds(3.1);
    EXPECT_FLOAT_EQ(character->buffAtkSpd, 57) << "the first use took back its own 50";
    EXPECT_FLOAT_EQ(character->buffDef, 30);
    app.RunSeconds(2);
    EXPECT_FLOAT_EQ(character->buffAtkSpd, 7) << "the other buff's share stays";
    EXPECT_FLOAT_EQ(character->buffDef, 0);
    // The flags and the aura are checked here, after the last of the overlapping uses has run out.
    EXPECT_FALSE(character->superAmorOn);
    EXPECT_FALSE(character->skillNormalState);
    EXPECT_FALSE(character->skillOn);
    EXPECT_FALSE(stance->reinforceEffect->activeSelf());
}

// The power is cut to a whole number, 3.7 to 3, and serves as the duration in seconds. The checks
// at 2.9 s and 3.1 s bracket it, so a rush lasting the full 3.7 s would fail the second one.
TEST_F(AreaSkillsTest, ARushOfRarityPowerThreePointSevenLastsThreeSeconds) {
    auto* rush = AddSkill<RushSkillObj>();
    auto* body = object->GetComponent<engine::Rigidbody2D>();
    if (!body) body = object->AddComponent<engine::Rigidbody2D>();
    character->m_rigidbody = body;
    Bind(rush, EFFECT::RUSH, 3.7f);
    ASSERT_EQ(rush->skillPower, 3);
    // Read before the rush starts, because the scroll speed is 12 while it lasts and must return
    // to this value.
    const float basic = stage->GetBasicMoveSpeed();
    character->ActiveSkill();
    EXPECT_TRUE(character->rushOn);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FLOAT_EQ(stage->GetMoveSpeed(), 12);
    EXPECT_TRUE(effect->activeSelf());
    app.RunSeconds(2.9);
    EXPECT_TRUE(character->rushOn);
    app.RunSeconds(0.2);
    EXPECT_FALSE(character->rushOn);
    EXPECT_FALSE(body->isKinematic());
    // Leaving the kinematic state is not enough: the body also has to carry the character's own
    // gravity again, or it would fall differently after a rush.
    EXPECT_EQ(body->gravityScale(), character->gravityScale);
    EXPECT_FLOAT_EQ(stage->GetMoveSpeed(), basic);
    EXPECT_FALSE(character->skillOn);
    EXPECT_FALSE(effect->activeSelf());
}

}  // namespace
