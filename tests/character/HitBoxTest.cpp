/*
 * Checks what the player's attack boxes do to whatever they touch: damage, criticals, knock-back,
 * how often one activation may hit, and when a box ends. A test builds a box with MakeBox, gives
 * it its character, arms it with Init and in most cases starts it with ActiveEffect, then hands an
 * enemy collider straight to OnTriggerEnter2D. One test leaves that contact to the physics step
 * instead. The recording enemies, slime, skill and buff override the entries the boxes call, so
 * each test reads the arguments that arrived and not their consequences.
 */
#include "CharacterFixture.h"

#include "bosses/SmallSlimeBoss.h"
#include "buffs/BuffData.h"
#include "character/SkillObject.h"
#include "character/PlayerCrashAtk.h"
#include "character/PlayerKnockbackAttack.h"
#include "character/PlayerLongAtk.h"
#include "character/PlayerShortAtk.h"
#include "character/PlayerUpperAtk.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyLongAtk.h"
#include "enemies/EnemyObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <memory>
#include <vector>

namespace {

using AttackType = AttackEffectObject::AttackType;

struct Hit {
    float damage;
    AttackType attackType;
    int damageType;
    engine::Vector2 knockback;
};

// Overrides the enemy's hit entry without calling the base, so no life is lost and one enemy can
// take any number of hits within a test. It answers true to each hit.
class RecordingEnemy : public EnemyObject {
public:
    std::vector<Hit> hits;
    std::vector<engine::Vector3> pushes;
    bool PlayerAttacked(float damage, AttackType attackType, int damageType, int, bool, engine::Vector2 knockback,
                        int) override {
        hits.push_back({damage, attackType, damageType, knockback});
        return true;
    }
    // The force is noted and not applied, so the pushes can be compared exactly with what the box
    // asked for.
    void AddForce(engine::Vector3 force) override { pushes.push_back(force); }
};

// The slime is hit through Attacked, a different entry from the PlayerAttacked of ordinary
// enemies. A box that chose the wrong entry therefore leaves this list empty.
class RecordingSlime : public SmallSlimeBoss {
public:
    std::vector<Hit> hits;
    void Attacked(float power, AttackType attackType, int damageType, int, bool, engine::Vector2 knockback, int) override {
        hits.push_back({power, attackType, damageType, knockback});
    }
};

// Keeps the two overloads apart: a use without a target raises the counter, a use with a target is
// listed. A test can so tell which of the two entries fired the skill.
class CountingSkill : public SkillObject {
public:
    int uses = 0;
    std::vector<engine::GameObject*> targets;
    void UseSkill() override { ++uses; }
    void UseSkill(engine::GameObject* target) override { targets.push_back(target); }
};

// An equipment buff that notes the objects it was fired at.
class TargetNotingBuff : public charactertest::CountingEquipmentBuff {
public:
    std::vector<engine::GameObject*> targets;
    void BuffEffect(engine::GameObject* target) override { targets.push_back(target); }
};

// The character of the fixture with its hit boxes, and enemies whose body sensors note each hit.
class HitBoxTest : public charactertest::CharacterTest {
public:
    // Builds a box as a trigger child of the character's object. The knock-back pairs are written
    // directly, while power, size and time come from Init, which the caller still has to call
    // after setting the box's character.
    template <typename Box>
    Box* MakeBox(AttackType attackType, engine::Vector2 knockback, engine::Vector2 airKnockback) {
        engine::GameObject* boxObject = engine::GameObject::Create("HitBox", object);
        // The layer matters where the physics step finds the contact; a direct call of
        // OnTriggerEnter2D does not pass through the layer filter.
        boxObject->layer = 8;
        auto* collider = boxObject->AddComponent<engine::BoxCollider2D>();
        collider->SetTrigger(true);
        Box* box = boxObject->AddComponent<Box>();
        box->attackType = attackType;
        box->knockback = knockback;
        box->airKnockback = airKnockback;
        return box;
    }

    using Enemy = charactertest::EnemyWithBody<RecordingEnemy>;
    // The grounded flag decides which knock-back pair of the box applies: with (4, 2) and (6, 3),
    // a grounded enemy is pushed from the first and an airborne one from the second.
    static Enemy MakeEnemy(float x, bool grounded = true, const char* tag = "Enemy") {
        const Enemy made = charactertest::MakeEnemyWithBody<RecordingEnemy>(x, tag);
        made.enemy->isGround = grounded;
        return made;
    }

    // The multi-hit needs two things on the character: a buff object under the effect's number and
    // a data row that carries the power. The row's key and its uid are both 14. The power works as
    // a percentage of each hit: at 50, a swing of 200 lands as two hits of 100.
    void Multi1(int power) {
        AddBuffObject<charactertest::CountingStageBuff>(static_cast<int>(BuffData::EFFECT::MULTI1));
        auto row = std::make_shared<BuffData>();
        row->uid = 14;
        row->effect = BuffData::EFFECT::MULTI1;
        row->power = power;
        character->characterBuffDic[14] = row;
    }
};

// Only x is scaled: 4 * 1.5 * 1.1 = 6.6 on the ground and 6 * 1.5 * 1.1 = 9.9 in the air, while y
// stays 2 or 3. A critical doubles the damage and sets the damage type to 1. In a multi-hit both
// parts share the critical, but only the first one pushes.
TEST_F(HitBoxTest, SwingDamageCriticalAndKnockback) {
    struct Case {
        const char* name;
        float criticalRate;
        int multi1;  // 0 for none
        bool grounded;
        std::vector<Hit> hits;
    };
    // Knock-back (4, 2) on the ground and (6, 3) in the air, speed factor 0.5: x times 1.5 times 1.1.
    const Case cases[] = {
        {"plain hit", 0, 0, true, {{200, AttackType::MELEE, 0, {6.6f, 2}}}},
        {"critical doubles", 10000, 0, true, {{400, AttackType::MELEE, 1, {6.6f, 2}}}},
        {"airborne enemy", 0, 0, false, {{200, AttackType::MELEE, 0, {9.9f, 3}}}},
        {"multi-hit at 50", 0, 50, true, {{100, AttackType::MELEE, 0, {6.6f, 2}}, {100, AttackType::MELEE, 0, {0, 0}}}},
        {"multi-hit critical", 10000, 50, true,
         {{200, AttackType::MELEE, 1, {6.6f, 2}}, {200, AttackType::MELEE, 1, {0, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new character for each row, so that the critical rate, the multi-hit buff and the
        // noted sounds of one row do not reach the next.
        MakeCharacter();
        character->criticalRate = c.criticalRate;
        if (c.multi1) Multi1(c.multi1);
        auto* swing = MakeBox<PlayerShortAtk>(AttackType::MELEE, {4, 2}, {6, 3});
        swing->characterObject = character;
        swing->Init({1, 0, 0}, 200, {4, 3.2f}, 0.25f, 0);
        // Written after Init, so the value stands whatever arming does to the field, and before
        // the contact, where the push is handed over.
        swing->speedKnockback = 0.5f;
        swing->ActiveEffect();
        const Enemy target = MakeEnemy(2, c.grounded);
        swing->OnTriggerEnter2D(target.body);
        // The second entry must add nothing: the expected count stays one, or two for the
        // multi-hit, whose two hits both come from the first entry.
        swing->OnTriggerEnter2D(target.body);  // leaving and entering again
        ASSERT_EQ(target.enemy->hits.size(), c.hits.size());
        for (size_t i = 0; i < c.hits.size(); ++i) {
            EXPECT_FLOAT_EQ(target.enemy->hits[i].damage, c.hits[i].damage);
            EXPECT_EQ(target.enemy->hits[i].attackType, c.hits[i].attackType);
            EXPECT_EQ(target.enemy->hits[i].damageType, c.hits[i].damageType);
            // The x push is a product of several float factors, so it gets a small absolute
            // tolerance; y is passed through and compared more tightly.
            EXPECT_NEAR(target.enemy->hits[i].knockback.x, c.hits[i].knockback.x, 1e-4);
            EXPECT_FLOAT_EQ(target.enemy->hits[i].knockback.y, c.hits[i].knockback.y);
        }
        // Exactly one critical sound is expected even for the multi-hit critical, which lands two
        // hits. The count would also be wrong if sounds of an earlier row were still in the list.
        const bool criticalSound = std::count(hooks.sounds.begin(), hooks.sounds.end(), 31) == 1;
        EXPECT_EQ(criticalSound, c.criticalRate > 0);
    }
}

// The swing is armed for 0.1 s: after 0.05 s it is still active, and after 0.15 s it has switched
// itself off. The second half shows that Init forgets whom the box has already hit.
TEST_F(HitBoxTest, ASwingEndsAfterItsTimeAndReArmingHitsAgain) {
    auto* swing = MakeBox<PlayerShortAtk>(AttackType::MELEE, {4, 2}, {4, 2});
    swing->characterObject = character;
    swing->Init({1, 0, 0}, 50, {4, 3.2f}, 0.1f, 0);
    swing->ActiveEffect();
    app.RunSeconds(0.05);
    EXPECT_TRUE(swing->gameObject()->activeSelf());
    app.RunSeconds(0.1);
    EXPECT_FALSE(swing->gameObject()->activeSelf()) << "no off-event needed";

    const Enemy target = MakeEnemy(2);
    // The box switched its own object off when its time ran out, so it has to be made active again
    // before it is armed anew.
    swing->gameObject()->SetActive(true);
    swing->Init({1, 0, 0}, 50, {4, 3.2f}, 0.1f, 0);
    swing->OnTriggerEnter2D(target.body);
    // Without this second arming the next entry would be ignored as a repeat. The changed power of
    // 60 proves that the second hit uses the new values.
    swing->Init({1, 0, 0}, 60, {4, 3.2f}, 0.1f, 0);
    swing->OnTriggerEnter2D(target.body);
    ASSERT_EQ(target.enemy->hits.size(), 2u) << "each activation hits the enemy once";
    EXPECT_FLOAT_EQ(target.enemy->hits[1].damage, 60);
}

// A rising slash reads its own critical flag, where a swing decides by the character's rate. Its
// push is 4 * 1.5 = 6, without the further 1.1 of the swing.
TEST_F(HitBoxTest, RisingSlashUsesTheArmedCriticalAndNoExtraFactor) {
    auto* upper = MakeBox<PlayerUpperAtk>(AttackType::UPPER, {4, 2}, {6, 3});
    upper->characterObject = character;
    // A rate at which the swing's critical rows do turn critical, so the damage type 0 below can
    // only come from the flag being false.
    character->criticalRate = 10000;  // the box itself never rolls
    upper->Init({1, 0, 0}, 120, {3.5f, 3}, 0.4f, 0);
    upper->speedKnockback = 0.5f;
    upper->critical = false;
    const Enemy first = MakeEnemy(1);
    upper->OnTriggerEnter2D(first.body);
    upper->OnTriggerEnter2D(first.body);
    ASSERT_EQ(first.enemy->hits.size(), 1u);
    EXPECT_FLOAT_EQ(first.enemy->hits[0].damage, 120);
    EXPECT_EQ(first.enemy->hits[0].damageType, 0);
    EXPECT_FLOAT_EQ(first.enemy->hits[0].knockback.x, 6);

    upper->critical = true;
    // A second enemy is needed because the box is not armed again in between, and the first enemy
    // has already had its one hit.
    const Enemy second = MakeEnemy(2);
    upper->OnTriggerEnter2D(second.body);
    ASSERT_EQ(second.enemy->hits.size(), 1u);
    EXPECT_EQ(second.enemy->hits[0].damageType, 1);
    EXPECT_FLOAT_EQ(second.enemy->hits[0].damage, 120) << "power is passed on unchanged";

    upper->Inactive();
    // Again an enemy the box has not met, so that the empty list is due to the box being off and
    // not to the once-per-activation rule.
    const Enemy late = MakeEnemy(3);
    upper->OnTriggerEnter2D(late.body);
    EXPECT_TRUE(late.enemy->hits.empty()) << "no damage once switched off";
}

// For a shot, the x of the size given to Init is its range. An enemy at 5 of a range of 10 is
// pushed by 2 * (1 + 5 / 10) = 3. The first hit ends a plain shot, while a piercing one stays
// active for further enemies.
TEST_F(HitBoxTest, ShotsPushByDistanceAndEndUnlessTheyPierce) {
    struct Case {
        const char* name;
        bool pierce;
        bool activeAfterFirst;
    };
    const Case cases[] = {{"plain shot", false, false}, {"piercing shot", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeCharacter();
        auto* shot = MakeBox<PlayerLongAtk>(AttackType::RANGED, {2, 1}, {2, 1});
        shot->userObj = object;
        shot->pierce = c.pierce;
        shot->Init({1, 0, 0}, 80, {10, 0}, 10, 0);
        const Enemy near = MakeEnemy(5);
        shot->OnTriggerEnter2D(near.body);
        ASSERT_EQ(near.enemy->hits.size(), 1u);
        EXPECT_FLOAT_EQ(near.enemy->hits[0].damage, 80);
        EXPECT_FLOAT_EQ(near.enemy->hits[0].knockback.x, 3) << "1.5 times the push at half the range";
        EXPECT_EQ(shot->gameObject()->activeSelf(), c.activeAfterFirst);
        // Neither kind hits the same enemy twice: the plain shot has already ended, and the
        // piercing one remembers whom it struck.
        shot->OnTriggerEnter2D(near.body);
        EXPECT_EQ(near.enemy->hits.size(), 1u);
    }
}

// For a shot the fourth argument of Init is a speed, not a duration. A range of 2 at speed 10
// takes 0.2 s, so the shot is still flying after 0.1 s and gone after 0.3 s.
TEST_F(HitBoxTest, AShotFliesItsRangeAndEnds) {
    auto* shot = MakeBox<PlayerLongAtk>(AttackType::RANGED, {2, 1}, {2, 1});
    shot->Init({1, 0, 0}, 80, {2, 0}, 10, 0);
    app.RunSeconds(0.1);
    EXPECT_TRUE(shot->gameObject()->activeSelf());
    app.RunSeconds(0.2);
    EXPECT_FALSE(shot->gameObject()->activeSelf());
}

// The armed power of 500 must never arrive as a hit; the crash calls AddForce instead. The enemy
// at -2 is pushed with an x of 12, the one at 0.5 with 8 and a lift of 6.
TEST_F(HitBoxTest, CrashPushesAndNeverHurts) {
    auto* crash = MakeBox<PlayerCrashAtk>(AttackType::DOWN, {0, 0}, {0, 0});
    crash->characterObject = character;
    crash->Init({1, 0, 0}, 500, {4, 2}, 0.3f, 0);
    const Enemy behind = MakeEnemy(-2);
    const Enemy ahead = MakeEnemy(0.5f);
    // The boss stands ahead and within reach like the pushed enemy, and is told apart by its tag.
    const Enemy boss = MakeEnemy(1, true, "Boss");
    for (const Enemy& e : {behind, ahead, boss}) crash->OnTriggerEnter2D(e.body);
    EXPECT_TRUE(behind.enemy->hits.empty());
    EXPECT_TRUE(ahead.enemy->hits.empty());
    ASSERT_EQ(behind.enemy->pushes.size(), 1u);
    EXPECT_FLOAT_EQ(behind.enemy->pushes[0].x, 12);
    ASSERT_EQ(ahead.enemy->pushes.size(), 1u);
    EXPECT_FLOAT_EQ(ahead.enemy->pushes[0].x, 8);
    EXPECT_FLOAT_EQ(ahead.enemy->pushes[0].y, 6);
    EXPECT_TRUE(boss.enemy->pushes.empty());
}

// Unlike the swing, this box keeps no memory of whom it has hit, so two entries give two hits. The
// damage type stays 0 in spite of the critical rate, and the push is 5 * 1.1 = 5.5.
TEST_F(HitBoxTest, KnockbackBoxHitsOnEveryEntryAndNeverCriticals) {
    character->criticalRate = 10000;
    auto* push = MakeBox<PlayerKnockbackAttack>(AttackType::KNOCKBACK, {5, 2}, {5, 2});
    push->SetCharacterObject(character);
    push->Init({1, 0, 0}, 30, {3, 2}, 0.2f, 0);
    push->ActiveEffect();
    const Enemy target = MakeEnemy(1);
    push->OnTriggerEnter2D(target.body);
    push->OnTriggerEnter2D(target.body);
    ASSERT_EQ(target.enemy->hits.size(), 2u);
    EXPECT_EQ(target.enemy->hits[1].damageType, 0);
    EXPECT_FLOAT_EQ(target.enemy->hits[1].knockback.x, 5.5f);
    app.RunSeconds(0.3);
    EXPECT_FALSE(push->gameObject()->activeSelf());
}

// Here nobody calls OnTriggerEnter2D by hand: the contact has to come out of the layers, the
// trigger and the bodies. The swing lasts a whole second so that it outlives the three frames, and
// staying in contact over those frames still counts as one hit.
TEST_F(HitBoxTest, ASwingOnLayerEightReachesAnEnemyBodyThroughThePhysicsStep) {
    // A kinematic body takes part in the physics without falling, so the swing stays where it was
    // placed.
    object->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::Rigidbody2D::BodyType::Kinematic);
    auto* swing = MakeBox<PlayerShortAtk>(AttackType::MELEE, {4, 2}, {4, 2});
    swing->characterObject = character;
    swing->Init({1, 0, 0}, 75, {4, 3.2f}, 1, 0);
    swing->ActiveEffect();
    const Enemy target = MakeEnemy(1);
    auto* enemyBody = target.enemy->gameObject()->AddComponent<engine::Rigidbody2D>();
    // Without this the enemy's dynamic body would begin to fall during the frames.
    enemyBody->SetGravityScale(0);
    app.RunFrames(3);
    ASSERT_EQ(target.enemy->hits.size(), 1u);
    EXPECT_FLOAT_EQ(target.enemy->hits[0].damage, 75);
}

// The slime boss's parts take the hit through their own entry, whichever way they are reached,
// and never through an enemy body sensor.
TEST_F(HitBoxTest, SlimeBossPartsTakeSwingsAndRisingSlashesThroughTheirOwnEntry) {
    // The collider that is touched belongs to a part, while the slime sits on the parent. A box
    // gets to it from an untagged-sensor part, through the link held by a sensor, or from a part
    // with its own tag.
    enum class Reach { PART_WITHOUT_SENSOR, SENSOR_LINKING_A_PART, ENEMY_PARTS_TAG };
    struct Case {
        const char* name;
        Reach reach;
        bool rising;
    };
    const Case cases[] = {
        {"swing, part without a sensor", Reach::PART_WITHOUT_SENSOR, false},
        {"swing, sensor linking a part", Reach::SENSOR_LINKING_A_PART, false},
        {"swing, a part tagged as enemy parts", Reach::ENEMY_PARTS_TAG, false},
        {"rising slash, part without a sensor", Reach::PART_WITHOUT_SENSOR, true},
        {"rising slash, a part tagged as enemy parts", Reach::ENEMY_PARTS_TAG, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeCharacter();
        engine::GameObject* slimeRoot = engine::GameObject::Create("Slime");
        auto* slime = slimeRoot->AddComponent<RecordingSlime>();
        engine::GameObject* part = engine::GameObject::Create("Part", slimeRoot);
        part->tag = c.reach == Reach::ENEMY_PARTS_TAG ? "EnemyParts" : "Enemy";
        auto* collider = part->AddComponent<engine::BoxCollider2D>();
        RecordingEnemy* linked = nullptr;
        // The sensor links both an enemy and the slime. The enemy is a separate object that
        // records its hits, so a box that served both, or the wrong one, would be noticed.
        if (c.reach == Reach::SENSOR_LINKING_A_PART) {
            auto* sensor = part->AddComponent<EnemyCollideSensor>();
            linked = engine::GameObject::Create("Linked")->AddComponent<RecordingEnemy>();
            sensor->enemyObject = linked;
            sensor->smallSlimeBoss = slime;
        }
        // Held by the base type so that both kinds of box run through the same arming, contact and
        // checks.
        AttackEffectObject* box = nullptr;
        if (c.rising) {
            auto* upper = MakeBox<PlayerUpperAtk>(AttackType::UPPER, {1, 8}, {1, 6});
            upper->characterObject = character;
            box = upper;
        } else {
            auto* swing = MakeBox<PlayerShortAtk>(AttackType::MELEE, {3, 2}, {2, 4});
            swing->characterObject = character;
            box = swing;
        }
        box->Init({1, 0, 0}, 120, {4, 3.2f}, 1, 0);
        box->ActiveEffect();

        box->OnTriggerEnter2D(collider);
        if (c.rising) box->OnTriggerEnter2D(collider);  // once per activation

        ASSERT_EQ(slime->hits.size(), 1u);
        EXPECT_FLOAT_EQ(slime->hits[0].damage, 120);
        EXPECT_EQ(slime->hits[0].attackType, box->attackType);
        // The slime gets no sideways push, although both boxes carry one (3 for the swing, 1 for
        // the rising slash). The power of 120 arrives unchanged.
        EXPECT_FLOAT_EQ(slime->hits[0].knockback.x, 0);
        if (linked) {
            EXPECT_TRUE(linked->hits.empty()) << "the linked enemy is not hit besides";
        }
    }
}

// A bullet is known by its EnemyLongAtk component. The stone has only a collider, and comparing
// the whole target list shows that it fired nothing.
TEST_F(HitBoxTest, ASwingThroughAnEnemyBulletFiresTheHitBulletBuffAtIt) {
    auto* buff = AddBuffObject<TargetNotingBuff>(77);
    auto* swing = MakeBox<PlayerShortAtk>(AttackType::MELEE, {3, 2}, {2, 4});
    swing->characterObject = character;
    swing->Init({1, 0, 0}, 50, {4, 3.2f}, 1, 0);
    swing->ActiveEffect();
    engine::GameObject* bullet = engine::GameObject::Create("Bullet");
    bullet->AddComponent<EnemyLongAtk>();
    engine::GameObject* stone = engine::GameObject::Create("Stone");
    swing->OnTriggerEnter2D(stone->AddComponent<engine::BoxCollider2D>());
    swing->OnTriggerEnter2D(bullet->AddComponent<engine::BoxCollider2D>());
    EXPECT_EQ(buff->targets, std::vector<engine::GameObject*>{bullet});
    // The rising slash leaves bullets alone.
    auto* upper = MakeBox<PlayerUpperAtk>(AttackType::UPPER, {1, 8}, {1, 6});
    upper->characterObject = character;
    upper->Init({1, 0, 0}, 50, {4, 3}, 1, 0);
    // The same bullet is offered again, so the count of one left by the swing must not rise.
    upper->OnTriggerEnter2D(bullet->GetComponent<engine::BoxCollider2D>());
    EXPECT_EQ(buff->targets.size(), 1u);
}

// A passive main skill fires with the enemy a swing hits, and never over a running skill.
TEST_F(HitBoxTest, ASwingFiresThePassiveSkillAtTheEnemyItHits) {
    struct Case {
        const char* name;
        bool checkPassiveAttack, passiveRow, skillOn;
        bool fires;
    };
    const Case cases[] = {
        {"passive skill on attack", true, true, false, true},
        {"no passive on attack", false, true, false, false},
        {"an active skill row", true, false, false, false},
        {"a skill already running", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeCharacter();
        auto* skill = engine::GameObject::Create("Skill", object)->AddComponent<CountingSkill>();
        character->skillObject = skill;
        character->skill.passive = c.passiveRow;
        character->checkPassiveAttack = c.checkPassiveAttack;
        character->skillOn = c.skillOn;
        auto* swing = MakeBox<PlayerShortAtk>(AttackType::MELEE, {3, 2}, {2, 4});
        swing->characterObject = character;
        swing->Init({1, 0, 0}, 50, {4, 3.2f}, 1, 0);
        swing->ActiveEffect();
        const Enemy target = MakeEnemy(1);
        swing->OnTriggerEnter2D(target.body);
        // The hit itself lands in every row; the conditions decide about the skill alone.
        EXPECT_EQ(target.enemy->hits.size(), 1u);
        EXPECT_EQ(skill->targets, c.fires ? std::vector<engine::GameObject*>{target.enemy->gameObject()}
                                         : std::vector<engine::GameObject*>{});
        EXPECT_EQ(skill->uses, 0);
        // This entry uses the overload without a target and does not ask for the passive check on
        // attacks: in the second row the swing fires nothing, yet this call uses the skill once.
        character->PassiveSkillOn();
        EXPECT_EQ(skill->uses, c.passiveRow && !c.skillOn ? 1 : 0) << "a skill-point gain's entry";
    }
}

}  // namespace
