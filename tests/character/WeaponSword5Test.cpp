/*
 * Checks the close-range scheme WeaponSword5Obj, whose combo goes from Attack1 straight to Attack3
 * and which fires no bullets. The tests play steps with EndStep and Attack, then read the animator
 * state, the sounds and the notes that raised buffs leave behind. With the EARTHQUAKE effect each
 * finishing blow leaves one note, and without it none.
 */
#include "SchemeFixture.h"

#include "character/AttackSensor.h"
#include "character/WeaponSword5Obj.h"
#include "engine/Time.h"

#include <string>
#include <vector>

namespace {

class WeaponSword5Test : public charactertest::SchemeTest<WeaponSword5Obj> {
public:
    // The scheme writes its short reach of 4.4 into this sensor at set-up, so the sensor must
    // exist by then.
    void BeforeInit() override {
        engine::GameObject* sensor = engine::GameObject::Create("MeleeSensor", object);
        sensor->AddComponent<engine::BoxCollider2D>()->SetTrigger(true);
        character->meleeAttackSensor = sensor->AddComponent<AttackSensor>();
    }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }
};

TEST_F(WeaponSword5Test, SetUpValues) {
    EXPECT_FLOAT_EQ(scheme->meleeAttackCoefficient, 0.9f);
    EXPECT_FLOAT_EQ(scheme->jumpAttackCoefficient, 1.2f);
    EXPECT_FLOAT_EQ(scheme->upperAttackCoefficient, 1.35f);
    EXPECT_FLOAT_EQ(scheme->dashCoefficient, 2.4f);
    EXPECT_FLOAT_EQ(character->meleeAttackSensor->range, 4.4f) << "taps only with an enemy close by";
    EXPECT_NEAR(animator->GetFloat("NormalAttackSpeed3"), 1 / 0.4f, 1e-4);
    EXPECT_NEAR(animator->GetFloat("JumpAttackSpeed"), 1 / 0.58f, 1e-4);
}

TEST_F(WeaponSword5Test, TheComboRunsOneThreeAndTheFinishingBlowsShakeTheGround) {
    EquipmentBuff(Effect::EARTHQUAKE);
    std::vector<std::string> states;
    // Holds the running total of notes after each blow, so a quake shows as a step up: 0, 1, 1, 2
    // means blows two and four.
    std::vector<size_t> quakes;
    for (int i = 0; i < 4; ++i) {
        EndStep();
        scheme->Attack();
        states.push_back(State());
        quakes.push_back(notes.size());
        // Stays below the 0.6 s pause, so the combo carries on to its next step.
        app.RunSeconds(0.3);
    }
    EXPECT_EQ(states, (std::vector<std::string>{"Attack1", "Attack3", "Attack1", "Attack3"}));
    EXPECT_EQ(quakes, (std::vector<size_t>{0, 1, 1, 2})) << "the second and the fourth blow";
    EXPECT_EQ(hooks.sounds, (std::vector<int>{24, 25, 24, 25}));
    EXPECT_TRUE(Bullets().empty()) << "no bullets";

    app.RunSeconds(0.4);
    EndStep();
    scheme->Attack();
    EXPECT_EQ(State(), "Attack1") << "a pause over 0.6 s restarts the combo";
}

// AttackOn(0) and AttackOn() arm the same box with different power, 1.2 and 0.9 times an attack of
// 100. The finishing box has 1.5 times.
TEST_F(WeaponSword5Test, TheFirstBoxAndTheFinishingBox) {
    scheme->AttackOn(0);
    EXPECT_FLOAT_EQ(scheme->atkEffectList[0]->power, 120);
    scheme->AttackOn(2);
    EXPECT_FLOAT_EQ(scheme->atkEffectList[2]->power, 150);
    EXPECT_FLOAT_EQ(scheme->atkEffectList[2]->range.x, 4);
    scheme->AttackOn();
    EXPECT_FLOAT_EQ(scheme->atkEffectList[0]->power, 90);
    scheme->JumpUpperAtkOn();
    EXPECT_FLOAT_EQ(scheme->jumpUpperAtkEffect->range.x, 4.2f);
}

// Two steps are enough to reach the finishing blow; the state check proves that it was played
// before the empty notes are taken as a result.
TEST_F(WeaponSword5Test, WithoutTheEarthquakeTheFinishingBlowFiresNothing) {
    for (int i = 0; i < 2; ++i) {
        EndStep();
        scheme->Attack();
    }
    EXPECT_EQ(State(), "Attack3");
    EXPECT_TRUE(notes.empty());
}

}  // namespace
