/*
 * Checks the shooting sword scheme WeaponSword4Obj: its set-up numbers, its bullets and their
 * upgrades, its two-step combo and its boxes. BeforeInit adds a melee sensor because the scheme
 * writes its reach there. Most tests fire through BulletOn, Attack or Jump and then inspect what
 * Bullets() returns, and the bullet cycle also hands each bullet back with ReturnBullet so that
 * the next shot can reuse it.
 */
#include "SchemeFixture.h"

#include "character/AttackSensor.h"
#include "character/WeaponSword4Obj.h"
#include "engine/Random.h"
#include "engine/Time.h"

#include <string>
#include <vector>

namespace {

class WeaponSword4Test : public charactertest::SchemeTest<WeaponSword4Obj> {
public:
    // The sensor has to be on the character before the scheme initialises, as the scheme sets its
    // range to 8.7.
    void BeforeInit() override {
        engine::GameObject* sensor = engine::GameObject::Create("MeleeSensor", object);
        sensor->AddComponent<engine::BoxCollider2D>()->SetTrigger(true);
        character->meleeAttackSensor = sensor->AddComponent<AttackSensor>();
    }
};

TEST_F(WeaponSword4Test, SetUpValues) {
    EXPECT_EQ(scheme->maxAttack, 2);
    EXPECT_FLOAT_EQ(scheme->meleeAttackCoefficient, 0.7f);
    EXPECT_FLOAT_EQ(scheme->jumpAttackCoefficient, 0.7f);
    EXPECT_FLOAT_EQ(scheme->upperAttackCoefficient, 1.05f);
    EXPECT_FLOAT_EQ(scheme->dashCoefficient, 1.6f);
    EXPECT_FLOAT_EQ(character->meleeAttackSensor->range, 8.7f);
    // The animation speeds are one over the length in seconds, so a step of 0.26 s plays at about
    // 3.85.
    EXPECT_NEAR(animator->GetFloat("NormalAttackSpeed1"), 1 / 0.26f, 1e-4);
    EXPECT_NEAR(animator->GetFloat("JumpAttackSpeed"), 1 / 0.46f, 1e-4);
    EXPECT_FALSE(scheme->upgradeBigBullet);
    EXPECT_EQ(scheme->addBulletChange, 0);
}

// With a count of 5, bullets 1 to 4 are small, 5 to 10 are big and the pattern begins again at 11.
// A cycle upgrade of 2 shortens the small run from four to two and leaves the big run at six, so
// the pattern repeats from bullet 9.
TEST_F(WeaponSword4Test, TheBigBulletCycle) {
    struct Case {
        const char* name;
        int bigAtk;      // 0: no UpgradeBullet
        int bigCount;
        int cycleUpgrade;
        const char* bigByBullet;  // of bullets 1 to 12
    };
    const Case cases[] = {
        {"no upgrade", 0, 0, 0, "............"},
        {"UpgradeBullet(200, 5)", 200, 5, 0, "....######.."},
        {"and a cycle upgrade of 2", 200, 5, 2, "..######..##"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The position in the cycle belongs to the scheme, so each case needs a new one to begin
        // at bullet 1.
        MakeCharacter();
        MakeScheme();
        if (c.bigAtk > 0) scheme->UpgradeBullet(c.bigAtk, c.bigCount);
        // Called for every case, so it also shows that an upgrade of 0 changes nothing.
        scheme->UpgradeBullet2(c.cycleUpgrade);
        std::string seen;
        for (int i = 0; i < 12; ++i) {
            scheme->BulletOn();
            const std::vector<AddRangeAtkObj*> fired = Bullets();
            ASSERT_EQ(fired.size(), 1u);
            AddRangeAtkObj* bullet = fired.front();
            // Size marks a big bullet, 1 against 0.7. Its power must agree: 200 percent of 30 is
            // 60.
            const bool big = bullet->transform().localScale().x == 1;
            seen += big ? '#' : '.';
            EXPECT_FLOAT_EQ(bullet->power, big ? 60 : 30);
            EXPECT_FLOAT_EQ(bullet->range.x, 7);
            if (!big) {
                EXPECT_FLOAT_EQ(bullet->transform().localScale().x, 0.7f);
            }
            // A bullet parented to the character would be dragged along by its movement.
            EXPECT_EQ(bullet->transform().parent(), object->transform().parent()) << "it flies on its own";
            scheme->ReturnBullet(bullet);
            // A returned bullet is hidden, and the next one reuses it.
            ASSERT_FALSE(bullet->gameObject()->activeSelf());
        }
        EXPECT_EQ(seen, c.bigByBullet);
    }
}

// An extra range of 2 takes the bullet from 7 to 9, while the sensor gains 3 and goes from 8.7 to
// 11.7.
TEST_F(WeaponSword4Test, ALongerFlightAndALongerReach) {
    scheme->AddBulletRange(2);
    scheme->UpgradeIceBullet(30);
    scheme->UpgradeBulletDivision();
    scheme->BulletOn();
    ASSERT_EQ(Bullets().size(), 1u);
    const AddRangeAtkObj* bullet = Bullets().front();
    EXPECT_FLOAT_EQ(bullet->range.x, 9);
    EXPECT_FLOAT_EQ(character->meleeAttackSensor->range, 11.7f);
    EXPECT_EQ(bullet->debuffUid, 2) << "ice";
    EXPECT_EQ(bullet->debuffChance, 30);
    EXPECT_TRUE(bullet->division);
}

// The extra bullet is not there right after the attack even at chance 100; it appears within the
// next 0.15 s. Chances of 0 and 100 keep the outcome free of luck.
TEST_F(WeaponSword4Test, EveryStepShootsAndTheChanceAddsASecondBulletLater) {
    struct Case {
        const char* name;
        int chance;
        size_t atOnce;
        size_t later;
    };
    const Case cases[] = {{"chance 0", 0, 1, 1}, {"chance 100", 100, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeCharacter();
        MakeScheme();
        scheme->AddBullet(c.chance);
        scheme->Attack();
        EXPECT_EQ(Bullets().size(), c.atOnce);
        app.RunSeconds(0.15);
        EXPECT_EQ(Bullets().size(), c.later);
    }
}

TEST_F(WeaponSword4Test, TheTwoStepComboAndTheShootingAirJump) {
    EquipmentBuff(Effect::DODGEUPJUMPATK);
    // The third pass checks the wrap: with maxAttack at 2, step 3 plays Attack1 and its sound
    // again.
    for (int step = 1; step <= 3; ++step) {
        EndStep();
        scheme->Attack();
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, step == 2 ? "Attack2" : "Attack1");
    }
    EXPECT_EQ(hooks.sounds, (std::vector<int>{20, 21, 20}));
    EXPECT_EQ(Bullets().size(), 3u) << "one a step";

    // Drops the combo's sounds, so the lists below hold those of the jumps alone.
    hooks.sounds.clear();
    character->jumpable = true;
    EndStep();
    scheme->Jump();
    EXPECT_EQ(hooks.sounds, (std::vector<int>{18})) << "the first jump";
    EXPECT_EQ(notes, (std::vector<std::string>{})) << "without the jump-attack dodge";
    // The second jump happens in the air and acts as an attack too: it adds three sounds, raises
    // the dodge effect under two names and fires the fourth bullet.
    scheme->Jump();
    EXPECT_EQ(hooks.sounds, (std::vector<int>{18, 28, 22, 23}));
    EXPECT_EQ(notes, (std::vector<std::string>{"DODGEUPJUMPATK:JumpAttack", "DODGEUPJUMPATK:DoubleJump"}));
    EXPECT_EQ(Bullets().size(), 4u) << "the air jump shoots";
}

TEST_F(WeaponSword4Test, ABoxReachesLessFarAndLessHigh) {
    scheme->AttackOn(1);
    EXPECT_FLOAT_EQ(scheme->atkEffectList[1]->range.x, 3);
    EXPECT_FLOAT_EQ(scheme->atkEffectList[1]->range.y, 2.6f);
    EXPECT_FLOAT_EQ(scheme->atkEffectList[1]->power, 70);
    // Without an argument the first box is used, which reaches higher than the second, 3.2 against
    // 2.6.
    scheme->AttackOn();
    EXPECT_FLOAT_EQ(scheme->atkEffectList[0]->range.y, 3.2f);
    scheme->JumpUpperAtkOn();
    EXPECT_FLOAT_EQ(scheme->jumpUpperAtkEffect->range.x, 3);
}

}  // namespace
