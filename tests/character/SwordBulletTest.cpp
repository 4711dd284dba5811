/*
 * Follows a sword bullet from its launch to its return to the scheme that owns it. A hit goes to
 * the enemy, which logs damage and debuff, and then to the scheme, which counts it and takes the
 * bullet back. A splitting bullet hides instead and goes back only when both of its split bullets
 * have ended, by a hit or at the end of their range. Collisions are mostly made by calling
 * OnTriggerEnter2D directly, while flights need the app to run. The last test covers the decoy,
 * the parry area and the dash trail, which share nothing with the bullet.
 */
#include "CharacterFixture.h"

#include "buffs/AddRangeAtkObj.h"
#include "character/DashObj.h"
#include "character/PlayerDecoyObj.h"
#include "character/PlayerParryingAtk.h"
#include "character/WeaponObj.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

#include <vector>

namespace {

// Adds one entry to each list per hit, so the same index in damages and debuffs belongs to the
// same hit.
class CountingEnemy : public EnemyObject {
public:
    std::vector<int> debuffs;
    std::vector<float> damages;
    bool PlayerAttacked(float damage, AttackEffectObject::AttackType, int, int, bool, engine::Vector2, int debuffUid) override {
        damages.push_back(damage);
        debuffs.push_back(debuffUid);
        return true;
    }
};

class CountingScheme : public WeaponObj {
public:
    std::vector<AddRangeAtkObj*> returned;
    int bulletHits = 0;
    void ReturnBullet(AddRangeAtkObj* bullet) override {
        returned.push_back(bullet);
        // A returned bullet is switched off here, so a test that fires it again has to switch it
        // on first.
        bullet->gameObject()->SetActive(false);
    }
    void HitBullet(engine::GameObject*) override { ++bulletHits; }
};

// A sword bullet of a scheme on the fixture's character, with its two split bullets, and enemies
// whose body sensors count hits and debuffs.
class SwordBulletTest : public charactertest::CharacterTest {
public:
    void SetUp() override {
        charactertest::CharacterTest::SetUp();
        scheme = engine::GameObject::Create("Weapon", object)->AddComponent<CountingScheme>();
        scheme->characterObject = character;
        engine::GameObject* bulletObject = engine::GameObject::Create("Bullet", object);
        bullet = bulletObject->AddComponent<AddRangeAtkObj>();
        bullet->weaponObj = scheme;
        for (int i = 0; i < 2; ++i) {
            // The split bullets start switched off; seeing one active means that the bullet has
            // split.
            auto* split = engine::GameObject::Create("Split", bulletObject, false)->AddComponent<AddRangeAtkObj>();
            // The links run both ways: the bullet launches its split ones through divisionBullet,
            // and they report their end through parentBullet.
            split->parentBullet = bullet;
            bullet->divisionBullet[static_cast<size_t>(i)] = split;
        }
        // Power 40 and a range of 10 units. At a speed of 10 the whole flight takes about 1 s,
        // which the waiting times below rely on.
        bullet->Init({1, 0, 0}, 40, {10, 0}, 10, 0);
    }

    using Enemy = charactertest::EnemyWithBody<CountingEnemy>;
    static Enemy MakeEnemy(float x) { return charactertest::MakeEnemyWithBody<CountingEnemy>(x); }

    CountingScheme* scheme = nullptr;
    AddRangeAtkObj* bullet = nullptr;
};

TEST_F(SwordBulletTest, DebuffChanceGrowsWithTheElementChance) {
    struct Case {
        const char* name;
        int uid;
        int chance;
        int elementChance;
        int applied;  // of 1000 hits
    };
    // Draws from 0 to 99 against a chance: 20 gives 21 in 100, 30 gives 31 in 100.
    const Case cases[] = {{"no debuff uid", 0, 100, 0, 0}, {"chance 20", 2, 20, 0, 210}, {"chance 20 raised by half", 2, 20, 50, 310}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        character->buffElementChance = c.elementChance;
        // Each case starts from the same seed, so its count is the same on every run.
        engine::Random::Global().Seed(11);
        int applied = 0;
        for (int i = 0; i < 1000; ++i) {
            // The hit of the round before gave the bullet back and switched it off, so it is
            // switched on and set up again before each shot.
            bullet->gameObject()->SetActive(true);
            bullet->Init({1, 0, 0}, 40, {10, 0}, 10, 0);
            bullet->SetDebuff(c.uid, c.chance);
            const Enemy target = MakeEnemy(2);
            bullet->OnTriggerEnter2D(target.body);
            // Adds 1 for a debuff that arrived. The test for uid 0 is needed because a hit without
            // a debuff also reports 0 and would otherwise count in the first case.
            applied += target.enemy->debuffs.at(0) == c.uid && c.uid != 0;
            engine::GameObject::DestroyImmediate(target.enemy->gameObject());
        }
        // The tolerance of 45 is about three standard deviations for 1000 hits. It keeps the cases
        // apart: 165 to 255 for chance 20, 265 to 355 for the raised one.
        EXPECT_NEAR(applied, c.applied, 45);
    }
}

TEST_F(SwordBulletTest, AHitEndsTheBulletAndGivesItBack) {
    const Enemy target = MakeEnemy(2);
    bullet->OnTriggerEnter2D(target.body);
    ASSERT_EQ(target.enemy->damages.size(), 1u);
    EXPECT_FLOAT_EQ(target.enemy->damages[0], 40);
    EXPECT_EQ(scheme->bulletHits, 1);
    // Compares the whole list, so a second return of the same bullet would fail as well.
    EXPECT_EQ(scheme->returned, (std::vector<AddRangeAtkObj*>{bullet}));
}

TEST_F(SwordBulletTest, ASplittingBulletSendsTwoOnThatNeverHitItsEnemy) {
    ASSERT_FLOAT_EQ(bullet->startPosition.x, 0);
    // Moved after Init, so the start stays at 0 and 8 of the 10 units count as flown.
    bullet->transform().SetPosition({8, 0, 0});  // 2 units before the end of its range
    bullet->SetDivision(true);
    const Enemy target = MakeEnemy(8);
    bullet->OnTriggerEnter2D(target.body);
    EXPECT_FALSE(bullet->gameObject()->activeSelf()) << "hidden while its split bullets fly";
    EXPECT_TRUE(scheme->returned.empty());
    for (AddRangeAtkObj* split : bullet->divisionBullet) {
        EXPECT_TRUE(split->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(split->range.x, 5) << "the 2 units left and 3 more";
        // Each split bullet keeps the full power; it is not shared between the two.
        EXPECT_FLOAT_EQ(split->power, 40);
        // The split bullets start at the enemy that was just hit, so without this exception they
        // would strike it at once.
        split->OnTriggerEnter2D(target.body);
    }
    EXPECT_EQ(target.enemy->damages.size(), 1u) << "the split bullets pass the enemy that split them";

    const Enemy next = MakeEnemy(10);
    bullet->divisionBullet[0]->OnTriggerEnter2D(next.body);
    EXPECT_TRUE(scheme->returned.empty()) << "one split bullet still flies";
    bullet->divisionBullet[1]->OnTriggerEnter2D(next.body);
    EXPECT_EQ(scheme->returned, (std::vector<AddRangeAtkObj*>{bullet})) << "back once both have hit";
}

// A bullet that flies its whole range goes back to its scheme, a splitting one too; the split
// bullets that fly theirs end as on a hit, so their bullet goes back once both have ended.
TEST_F(SwordBulletTest, BulletsAtTheEndOfTheirRangeGoBackToTheScheme) {
    struct Case {
        const char* name;
        bool division;
    };
    for (const Case& c : {Case{"a plain bullet", false}, Case{"a splitting bullet that met nothing", true}}) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, since the expected list holds the return of that case alone.
        scheme->returned.clear();
        bullet->gameObject()->SetActive(true);
        bullet->Init({1, 0, 0}, 40, {10, 0}, 10, 0);
        bullet->SetDivision(c.division);
        // A little more than the 1 s the full range takes.
        app.RunSeconds(1.1);
        EXPECT_EQ(scheme->returned, (std::vector<AddRangeAtkObj*>{bullet}));
    }

    // Fired from 0, it meets an enemy 2 units before the end of its range.
    scheme->returned.clear();
    bullet->gameObject()->SetActive(true);
    // The move to 0 comes before Init and the move to 8 after it, so the flight counts from 0 and
    // 2 units are left at the hit.
    bullet->transform().SetPosition({0, 0, 0});
    bullet->Init({1, 0, 0}, 40, {10, 0}, 10, 0);
    bullet->transform().SetPosition({8, 0, 0});
    bullet->SetDivision(true);
    const Enemy target = MakeEnemy(8);
    bullet->OnTriggerEnter2D(target.body);
    ASSERT_TRUE(bullet->divisionBullet[0]->gameObject()->activeSelf());
    // At 10 units a second the split bullets have flown 4 of their 5 units. The second wait brings
    // them to 0.8 s, past the end at 0.5 s.
    app.RunSeconds(0.4);
    EXPECT_TRUE(scheme->returned.empty()) << "the bullet waits for both split ones";
    app.RunSeconds(0.4);
    EXPECT_FALSE(bullet->divisionBullet[0]->gameObject()->activeSelf());
    EXPECT_FALSE(bullet->divisionBullet[1]->gameObject()->activeSelf());
    EXPECT_EQ(scheme->returned, (std::vector<AddRangeAtkObj*>{bullet})) << "both flew their 5 units";
}

TEST_F(SwordBulletTest, DecoyParryAreaAndDashTrail) {
    auto* decoy = engine::GameObject::Create("Decoy")->AddComponent<PlayerDecoyObj>();
    decoy->explosionEffect = engine::GameObject::Create("Boom", decoy->gameObject(), false);
    decoy->decoyOn = true;
    decoy->explosion = true;
    decoy->Damaged();
    EXPECT_TRUE(decoy->explosionOn);
    EXPECT_TRUE(decoy->gameObject()->activeSelf());
    // Switched on again by hand, so the second blow meets a decoy that is on while its explosion
    // runs. That blow must not keep the explosion from ending.
    decoy->decoyOn = true;
    decoy->Damaged();  // struck again while the explosion runs
    app.RunSeconds(0.35);
    EXPECT_FALSE(decoy->gameObject()->activeSelf());
    EXPECT_FALSE(decoy->explosionOn);

    auto* parry = engine::GameObject::Create("Parry")->AddComponent<PlayerParryingAtk>();
    parry->Init();
    const Enemy target = MakeEnemy(1);
    parry->OnTriggerEnter2D(target.body);
    // The same enemy entering again must not be listed twice.
    parry->OnTriggerEnter2D(target.body);
    EXPECT_EQ(parry->GetHitEnemyList().size(), 1u);

    auto* dash = engine::GameObject::Create("Dash")->AddComponent<DashObj>();
    dash->dashObject = engine::GameObject::Create("Trail", dash->gameObject(), false);
    auto* sprite = dash->dashObject->AddComponent<engine::SpriteRenderer>();
    dash->DashOn(1);
    EXPECT_TRUE(dash->dashObject->activeSelf());
    // Level 1 tints the trail by lowering its green to 83 of 255; level 0 below has to bring back
    // full green, as the sprite is reused.
    EXPECT_NEAR(sprite->GetColor().g, 0x53 / 255.0f, 1e-6);
    dash->DashOn(0);
    EXPECT_FLOAT_EQ(sprite->GetColor().g, 1);
    dash->DashOff();
    EXPECT_FALSE(dash->dashObject->activeSelf());
}

}  // namespace
