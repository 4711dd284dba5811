// The ice shock of an equipped item in the real "Game" scene: the sample row that carries it on the
// fire shock's trigger, its burst, freeze chance and knock-back.
#include "OptionSceneFixture.h"

#include "buffs/FreezingImpactBuffEffectObj.h"
#include "buffs/FreezingImpactBuffObj.h"
#include "enemies/StandEnemyObj.h"
#include "engine/Decimal.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <cstdint>

namespace {

using engine::Decimal;
using Effect = BuffData::EFFECT;

// The ice shock has its own row number but answers to Effect::FIREIMPACT, so the tests wear it and
// end it through that effect. The debuff number is the key looked up in an enemy's debuffDic.
constexpr float kIceImpact = 76;
constexpr int kIceDebuff = 2;

class IceImpact : public runtest::OptionScene {
protected:
    FreezingImpactBuffObj* WearIce() { return StartWearing<FreezingImpactBuffObj>(Effect::FIREIMPACT, {kIceImpact}); }
    // The next draw of the game's generator will be `draw`.
    static void NextDraw(int draw) {
        // Tries seeds on a private generator until the first draw matches, then gives that seed to
        // the global one. Only the first global draw afterwards is fixed, so call this right
        // before the code under test. A number that Range(0, 100) cannot give would keep the loop
        // running forever.
        for (uint64_t seed = 1;; ++seed) {
            engine::Random peek(seed);
            if (peek.Range(0, 100) != draw) continue;
            engine::Random::Global().Seed(seed);
            return;
        }
    }
};

TEST_F(IceImpact, ARealSwingOfTheOwnSwingClassLetsOffTheBurstWhichStaysSpentUntilItsEnd) {
    // The template is chosen before WearIce, because that call also starts the scene with the
    // character.
    characterTemplate = kOwnSwingCharacter;
    FreezingImpactBuffObj* ice = WearIce();
    ASSERT_NE(ice, nullptr) << "the sample row carries the ice shock on the fire shock's number";
    ASSERT_NE(ice->effectObj, nullptr);
    StandEnemyObj* struck = Sturdy(1.5f);
    StandEnemyObj* behind = Sturdy(-1.5f);
    ASSERT_TRUE(struck != nullptr && behind != nullptr);
    Seconds(0.3);

    character->InputAttack();
    ASSERT_TRUE(Until([&] { return ice->effectObj->activeSelf(); }, 0.5)) << "the swing's first hit";
    const double shown = Now();
    ASSERT_TRUE(Until([&] { return !ice->effectObj->activeSelf(); }, 1));
    // The burst's end is seen by polling frames, so the measured time may be off by two frames at
    // 60 per second.
    EXPECT_NEAR(Now() - shown, FreezingImpactBuffObj::kShown, 2.0 / 60);
    const int power = store->GetEquipmentBuffData(static_cast<int>(kIceImpact))->power;
    // This loss holds the swing and the burst together. The second swing, made while the burst is
    // spent, gives the swing alone, and the difference is the burst's own damage. Both swings must
    // therefore do equal damage.
    const Decimal first = Lost(*behind);

    // The swing reaches behind too; the burst does not come again.
    Seconds(1);
    character->InputAttack();
    Seconds(0.5);
    EXPECT_FALSE(ice->effectObj->activeSelf()) << "spent";
    const Decimal swing = Lost(*behind) - first;
    EXPECT_EQ(first - swing, Decimal(character->GetAdditionalAtk(static_cast<float>(power)))) << "the burst's own hit";
    // Ending the effect is what arms the burst again; the second that passed before the last swing
    // did not.
    character->InactiveEquipmentBuff(static_cast<int>(Effect::FIREIMPACT));
    character->InputAttack();
    EXPECT_TRUE(Until([&] { return ice->effectObj->activeSelf(); }, 0.5)) << "armed again by its end";
}

// The bonus raises the chance in proportion: 20 with a bonus of 50 becomes 20 * 1.5 = 30. A draw
// equal to the chance still freezes, so 30 does and 31 does not, and without a bonus 20 does and
// 21 does not.
TEST_F(IceImpact, TheBurstFreezesByItsChanceAndTheElementBonusAndKnocksBackByFooting) {
    struct Case {
        const char* name;
        int bonus;  // the character's element chance bonus, percent
        int draw;
        bool airborne;
        bool freezes;
        float push;
    } cases[] = {
        {"chance 20, bonus 50: a draw of 30 freezes", 50, 30, false, true, 14},
        {"chance 20, bonus 50: a draw of 31 does not", 50, 31, false, false, 14},
        {"chance 20 alone: 21 does not", 0, 21, false, false, 14},
        {"in the air the push is half", 0, 20, true, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        FreezingImpactBuffObj* ice = WearIce();
        ASSERT_NE(ice, nullptr);
        // Out of the burst's reach, so that only the contact under test strikes it.
        StandEnemyObj* enemy = Sturdy(8);
        ASSERT_NE(enemy, nullptr);
        Seconds(0.3);
        character->buffElementChance = c.bonus;
        ice->BuffEffect();
        auto* burst = ice->effectObj->GetComponent<FreezingImpactBuffEffectObj>();
        ASSERT_NE(burst, nullptr);
        // The expected draws in the table are worked out from a row chance of 20, so the test
        // stops here if the row says otherwise.
        ASSERT_EQ(burst->chance, 20);
        // Footing and draw are set with no frame run before the contact. A frame in between could
        // update the footing or use up the prepared draw.
        enemy->isGround = !c.airborne;
        NextDraw(c.draw);
        burst->OnTriggerEnter2D(enemy->bodyCollider);
        EXPECT_EQ(enemy->debuffDic.count(kIceDebuff) != 0, c.freezes);
        EXPECT_FLOAT_EQ(enemy->m_rigidbody->velocity().x, c.push);
    }
}

TEST_F(IceImpact, OnlyTheBurstWithoutCriticalsNeverStrikesCritically) {
    struct Case {
        const char* name;
        bool plain;
        float multiplier;
    } cases[] = {{"the burst the row carries", false, 0}, {"the burst without criticals", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        Start();
        StandEnemyObj* enemy = Sturdy(4);
        ASSERT_NE(enemy, nullptr);
        character->criticalRate = 10000;  // every hit that may be critical is
        // The burst is built on a bare object without the option, so Init alone gives it its
        // values and the contact is made by hand.
        engine::GameObject* holder = engine::GameObject::Create("Burst");
        FreezingImpactBuffEffectObj* burst = c.plain ? holder->AddComponent<FreezingImpactuffEffectObj>()
                                                     : holder->AddComponent<FreezingImpactBuffEffectObj>();
        burst->Init(100, -100);
        burst->OnTriggerEnter2D(enemy->bodyCollider);
        // The ordinary burst is measured against the character's own critical factor, so the 0 in
        // its table row is never read. The expected damage is 100 times the factor with the
        // fraction cut off.
        const float multiplier = c.plain ? c.multiplier : character->GetCritialDatameEfficient();
        EXPECT_EQ(Lost(*enemy), Decimal(static_cast<int>(100 * multiplier)));
        engine::GameObject::Destroy(holder);
    }
}

}  // namespace
