/*
 * Pins the character's attack numbers by setting its raw fields and comparing the results with
 * values worked out by hand. The power formulas, the dash attack and the critical roll are read
 * straight from the character, while attack speeds are also followed into the animator's
 * parameters. Expected values are chosen so that rounding and the order of the steps show in the
 * result.
 */
#include "CharacterFixture.h"

#include "character/WeaponObj.h"
#include "engine/Random.h"

#include <functional>

namespace {

class AttackPowerTest : public charactertest::CharacterTest {};

TEST_F(AttackPowerTest, Formulas) {
    struct Case {
        const char* name;
        std::function<void(CharacterObject&)> arrange;
        std::function<int(const CharacterObject&)> formula;
        int expected;
    };
    // The flat part is 100 + 20 + 3 * 4 = 132, with the fraction of the 20.7 buff dropped.
    auto fury = [](CharacterObject& c) {
        c.atk = 100;
        c.buffAtk = 20.7f;
        c.furyAtk = 3;
        c.furyLevel = 4;
    };
    // The two bonuses add up to 15 percent: 132 * 1.5 * 1.15 = 227.7, cut to 227. Multiplying them
    // one after the other, or keeping the 0.7 of the buff, would give 228.
    auto furyAndDamage = [fury](CharacterObject& c) {
        fury(c);
        c.abilityDamageUp = 10;
        c.buffAllDamage = 5;
    };
    // The debuff brings 132 down to 100 for the basic and character attacks. The element attack
    // starts from atk alone and adds its 20 to the other bonuses, 100 * 1.35 = 135; the additional
    // attack is 50 * 1.15 = 57.5, cut to 57.
    auto debuffed = [furyAndDamage](CharacterObject& c) {
        furyAndDamage(c);
        c.debuffBasicAtk = -32;
        c.buffElementDamage = 20;
    };
    const Case cases[] = {
        {"final attack", fury, [](auto& c) { return c.GetFinalAtk(); }, 132},
        {"basic attack", fury, [](auto& c) { return c.GetBasicAttackAtk(); }, 132},
        {"character attack", furyAndDamage, [](auto& c) { return c.GetCharacterAtk(150); }, 227},
        {"debuff lowers the basic attack", debuffed, [](auto& c) { return c.GetBasicAttackAtk(); }, 100},
        {"debuff lowers the character attack", debuffed, [](auto& c) { return c.GetCharacterAtk(100); }, 115},
        {"debuff leaves the final attack", debuffed, [](auto& c) { return c.GetFinalAtk(); }, 132},
        {"element attack on atk alone", debuffed, [](auto& c) { return c.GetElementAtk(100); }, 135},
        {"additional attack on atk alone", debuffed, [](auto& c) { return c.GetAdditionalAtk(50); }, 57},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new character for each case keeps one case's buffs out of the next.
        MakeCharacter();
        c.arrange(*character);
        EXPECT_EQ(c.formula(*character), c.expected);
    }
}

TEST_F(AttackPowerTest, DashAttackScalesByTheWeapon) {
    character->atk = 120;
    EXPECT_EQ(character->GetDashAtk(), 0) << "no weapon, no dash attack";
    auto* weapon = engine::GameObject::Create("Weapon", object)->AddComponent<WeaponObj>();
    weapon->dashCoefficient = 2.5f;
    character->weaponObj = weapon;
    EXPECT_EQ(character->GetDashAtk(), 300);
}

TEST_F(AttackPowerTest, CriticalRollBoundsAndDamageFactor) {
    // A fixed seed makes the rolls repeat from run to run.
    engine::Random::Global().Seed(7);
    character->criticalRate = 0;
    for (int i = 0; i < 200; ++i) ASSERT_FALSE(character->CheckCritical());
    // The four rates are summed: 5000 + 4000 + 500 + 499 = 9999.
    character->criticalRate = 5000;
    character->abilityCritical = 4000;
    character->skillCriticalUp = 500;
    character->buffCrt = 499;
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(character->CheckCritical());
    EXPECT_FLOAT_EQ(character->GetCritialDatameEfficient(), 2.0f);
    // The buff is in percent and is added to the base factor of 2, so 50 gives 2.5.
    character->buffCriDamage = 50;
    EXPECT_FLOAT_EQ(character->GetCritialDatameEfficient(), 2.5f);
}

TEST_F(AttackPowerTest, AttackSpeedsReachTheAnimator) {
    struct Case {
        const char* name;
        float atkSpeed;
        float buffAtkSpd;
        float normalAttackSpeed;
        float finalAtkSpeed;
    };
    // The buff divides the time, 0.5 / 1.25 = 0.4, and the animator gets 1 / (0.4 - 0.01). At
    // 0.005 that subtraction would go below zero, so the animator gets 10 instead. A speed of 0
    // counts as 0.1.
    const Case cases[] = {
        {"buffed", 0.5f, 25, 1 / 0.39f, 0.4f},
        {"too fast for the correction", 0.005f, 0, 10, 0.005f},
        {"no speed", 0, 0, 1 / 0.09f, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        character->atkSpeed = c.atkSpeed;
        character->buffAtkSpd = c.buffAtkSpd;
        character->SetAttackSpeed();
        EXPECT_NEAR(animator->GetFloat("NormalAttackSpeed"), c.normalAttackSpeed, 1e-3);
        EXPECT_NEAR(character->GetFinalAtkSpeed(), c.finalAtkSpeed, 1e-6);
    }
    // The numbered and jump speeds are plain inverses without the 0.01 correction, 1 / 0.25 = 4,
    // and a zero time gives 10 rather than a division by zero.
    character->SetAttackSpeed(3, 0);
    EXPECT_FLOAT_EQ(animator->GetFloat("NormalAttackSpeed3"), 10);
    character->SetAttackSpeed(2, 0.25f);
    EXPECT_FLOAT_EQ(animator->GetFloat("NormalAttackSpeed2"), 4);
    character->SetJumpAttackSpeed(0.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("JumpAttackSpeed"), 2);
}

}  // namespace
