// The combat ration's periodic heal on the character it sits on.
#include "tests/character/CharacterFixture.h"

#include "modes/CombatRationObj.h"

namespace {

// Supplies rations to the character that the base fixture sets up. A ration heals nothing by
// itself: both the elapsed period and SetTimer(true) are needed, and the two tests reach these
// conditions in opposite orders.
class CombatRation : public charactertest::CharacterTest {
protected:
    // Fills the effect row by hand instead of reading a table, so each test picks its own period
    // in seconds (value1) and percentage (value2). The timer is left untouched for the caller to
    // set.
    CombatRationObj* Ration(int period, int percent) {
        DailyDungeonEffectData row;
        row.uid = 5;
        row.effect = DailyDungeonEffectData::Effect::COMBATRATION;
        row.value1 = period;
        row.value2 = percent;
        auto* ration = engine::GameObject::Create("Ration", object)->AddComponent<CombatRationObj>();
        ration->Init(row);
        return ration;
    }
};

TEST_F(CombatRation, HealsItsShareOfTheMaximumLifeEveryPeriodOfPhysicsTime) {
    character->maxLife = engine::Decimal(999);
    character->life = engine::Decimal(100);
    Ration(10, 5)->SetTimer(true);
    // Stopping at 9.9 and then 10.1 seconds brackets the 10-second mark, so the check does not
    // hang on the exact physics step.
    app.RunSeconds(9.9);
    EXPECT_TRUE(hooks.healTexts.empty()) << "nothing before the first period";
    app.RunSeconds(0.2);
    EXPECT_EQ(hooks.healTexts, std::vector<int>{49}) << "999 x 5 / 100, whole points";
    EXPECT_EQ(character->GetLife(), engine::Decimal(149));
    // This reaches 20.1 seconds, so exactly one more period has ended.
    app.RunSeconds(10);
    EXPECT_EQ(hooks.healTexts, (std::vector<int>{49, 49}));
    EXPECT_EQ(character->GetLife(), engine::Decimal(198));
}

TEST_F(CombatRation, WaitsForItsTimerAndNeverHealsPastTheMaximum) {
    character->maxLife = engine::Decimal(999);
    character->life = engine::Decimal(990);
    CombatRationObj* ration = Ration(10, 5);
    app.RunSeconds(12);
    EXPECT_TRUE(hooks.healTexts.empty()) << "the run sets the timer on";
    ration->SetTimer(true);
    app.RunSeconds(0.1);
    EXPECT_EQ(hooks.healTexts, std::vector<int>{49}) << "the period counts from its creation";
    // 990 + 49 would be 1039, so life stops at 999; the text still shows the full share of 49, not
    // the 9 points gained.
    EXPECT_EQ(character->GetLife(), engine::Decimal(999));
}

}  // namespace
