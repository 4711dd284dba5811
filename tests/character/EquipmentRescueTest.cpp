// The revival and wing options with their raises, and the defence and healing options, as the
// character's triggers fire them.
#include "CharacterFixture.h"

#include "buffs/BarrierBuffObj.h"
#include "buffs/EquipmentBuffData.h"
#include "buffs/GetBuffRecoverHpBuffObj.h"
#include "buffs/KillHPAddBuffObj.h"
#include "buffs/KillHPAddUpBuffObj.h"
#include "buffs/ReflectDamageBuffObj.h"
#include "buffs/ReflectDamageUpBuffObj.h"
#include "buffs/Revival2BuffObj.h"
#include "buffs/Revival2UpBuffObj.h"
#include "buffs/Revival2Up2BuffObj.h"
#include "buffs/Wing2BuffObj.h"
#include "buffs/Wing2UpBuffObj.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Effect = BuffData::EFFECT;

// An enemy that keeps the plain damage it is dealt.
class DamageLog : public EnemyObject {
public:
    // Each call to Damaged adds one entry to both lists, so the same index in each describes the
    // same hit until a test clears one of them.
    std::vector<float> damages;
    std::vector<int> debuffs;
    // Does not call the base version, so the enemy loses no life here and can take hundreds of
    // hits.
    void Damaged(float damage, int, bool, bool, int debuffUid) override {
        damages.push_back(damage);
        debuffs.push_back(debuffUid);
    }
};

// Fixture that gives the character equipment options and fires them by hand: Option builds a row,
// adds the buff object and binds the two, and the test then calls SetBuffOn or BuffEffect where
// play would trigger them. The order of the Option calls matters, since a raise acts on a base
// option the character already holds.
class EquipmentRescue : public charactertest::CharacterTest {
public:
    // An option's object held by the character, bound to a row of its own.
    template <typename T>
    T* Option(Effect effect, int power, float duration = 0, int chance1 = 0, int maxOverlap = 1) {
        auto row = std::make_shared<EquipmentBuffData>();
        row->effect = effect;
        row->power = power;
        row->duration = duration;
        row->chance1 = chance1;
        row->maxOverlap = maxOverlap;
        // Init takes the row by reference, so the fixture keeps it alive for the whole test
        // instead of letting it end with this call.
        rows.push_back(row);
        T* buff = AddBuffObject<T>(static_cast<int>(effect));
        buff->Init(*row, GameManager::SIDE::PLAYER, object, 1);
        return buff;
    }
    std::vector<std::shared_ptr<EquipmentBuffData>> rows;
};

TEST_F(EquipmentRescue, TheRevivalOptionRestoresItsShareOnceAndItsRaisesAddInvincibility) {
    auto* revival = Option<Revival2BuffObj>(Effect::REVIVAL2, 30);
    revival->SetBuffOn();
    character->life = engine::Decimal(0);
    Option<Revival2UpBuffObj>(Effect::REVIVAL2UP, 0, 2.5f)->BuffEffect();
    EXPECT_FLOAT_EQ(revival->invincibleTime, 2) << "whole seconds only";
    revival->BuffEffect();
    // 30 percent of the 1000 maximum life.
    EXPECT_FLOAT_EQ(character->GetLife().ToFloat(), 300);
    EXPECT_FALSE(revival->buffOn) << "spent for the run";
    EXPECT_FALSE(character->GetInvincibleOn()) << "the invincibility starts 0.99 s later";
    app.RunSeconds(1.1);
    EXPECT_TRUE(character->GetInvincibleOn());
    app.RunSeconds(0.5);
    EXPECT_FALSE(revival->gameObject()->activeSelf()) << "the object goes 0.4 s after the revival";
}

TEST_F(EquipmentRescue, AnUpEntryRaisesOnlyABaseAlreadyHeldAndOnlyOnce) {
    auto* wingUp = Option<Wing2UpBuffObj>(Effect::WING2UP, 10);
    wingUp->BuffEffect();
    auto* wing = Option<Wing2BuffObj>(Effect::WING2, 30);
    EXPECT_EQ(wing->costDown, 0) << "the base came later: nothing raised";
    // The same entry fires again now that the base exists; its first call used it up even though
    // it found nothing to raise.
    wingUp->BuffEffect();
    EXPECT_EQ(wing->costDown, 0) << "spent";
    Option<Wing2UpBuffObj>(Effect::WING2UP, 10)->BuffEffect();
    EXPECT_EQ(wing->costDown, 10);

    // The price: 30 - 10 percent of the current life, as automatic damage.
    wing->SetBuffOn();
    wing->BuffEffect();
    // 20 percent of 1000 is 200, which leaves 800; without the raise the price would be 300.
    EXPECT_FLOAT_EQ(character->GetLife().ToFloat(), 800);
    EXPECT_FALSE(wing->buffOn);
}

TEST_F(EquipmentRescue, TheRevivalsSecondRaiseOpensFreePicks) {
    auto* revival = Option<Revival2BuffObj>(Effect::REVIVAL2, 30);
    Option<Revival2Up2BuffObj>(Effect::REVIVAL2UP2, 2)->BuffEffect();
    // The raise's power is the number of picks.
    EXPECT_EQ(revival->addBuffNum, 2);
}

TEST_F(EquipmentRescue, ReflectFreezesOnItsRollAndGivesBackUpToItsShareOfTheAttack) {
    auto enemy = charactertest::MakeEnemyWithBody<DamageLog>(3);
    auto* reflect = Option<ReflectDamageBuffObj>(Effect::REFLECTDAMAGE, 0, 0, 30);
    // A fixed seed makes the rolls repeat from run to run. At a chance of 30 percent, 200 calls
    // should freeze about 60 times, well inside the bounds of 40 and 85.
    engine::Random::Global().Seed(3);
    for (int i = 0; i < 200; ++i) reflect->BuffEffect(enemy.enemy->gameObject(), 300);
    const auto frozen = std::count(enemy.enemy->debuffs.begin(), enemy.enemy->debuffs.end(), 2);
    EXPECT_GT(frozen, 40);
    EXPECT_LT(frozen, 85);
    // The freeze travels as the debuff of a Damaged call, so each reflect still reaches the enemy
    // as a hit, only with 0 damage.
    EXPECT_EQ(std::count(enemy.enemy->damages.begin(), enemy.enemy->damages.end(), 0.0f), 200) << "no damage back without the raise";

    Option<ReflectDamageUpBuffObj>(Effect::REFLECTDAMAGEUP, 50)->BuffEffect();
    // Half of the final attack in whole numbers, so a fraction is dropped.
    const int cap = character->GetFinalAtk() * 50 / 100;
    enemy.enemy->damages.clear();
    // Hits on both sides of the cap: the larger one is cut down to the cap, the smaller one comes
    // back in full.
    reflect->BuffEffect(enemy.enemy->gameObject(), cap + 100);
    reflect->BuffEffect(enemy.enemy->gameObject(), cap / 2);
    EXPECT_EQ(enemy.enemy->damages, (std::vector<float>{static_cast<float>(cap), static_cast<float>(cap / 2)}));
    // An attacker without an enemy component is passed over, and the log keeps its two entries.
    reflect->BuffEffect(engine::GameObject::Create("NoEnemy"), 300);
    EXPECT_EQ(enemy.enemy->damages.size(), 2u);
}

TEST_F(EquipmentRescue, KillHealsCountTheRunsFirstKillsAndTheRaiseAddsMaxLifeOnTheLast) {
    character->baseLife = engine::Decimal(1000);
    // The power of 20 is the life per kill, and the maximum overlap of 10 is the number of kills
    // that heal.
    auto* heal = Option<KillHPAddBuffObj>(Effect::KILLHPADD, 20, 0, 0, 10);
    Option<KillHPAddUpBuffObj>(Effect::KILLHPADDUP, 100)->BuffEffect();
    character->life = engine::Decimal(500);
    for (int kill = 1; kill <= 9; ++kill) heal->BuffEffect();
    EXPECT_FLOAT_EQ(character->GetLife().ToFloat(), 500 + 9 * 20);
    EXPECT_EQ(character->GetMaxLife(), 1000);
    heal->BuffEffect();
    EXPECT_EQ(character->GetMaxLife(), 1100) << "the tenth kill, right after its heal";
    // Read back instead of computed, so the check on the eleventh kill holds whatever the raise
    // did to the current life.
    const float life = character->GetLife().ToFloat();
    heal->BuffEffect();
    EXPECT_FLOAT_EQ(character->GetLife().ToFloat(), life) << "the eleventh heals nothing";
}

TEST_F(EquipmentRescue, AShopHealTopsUpTheMissingLifeAndNothingAtFullLife) {
    auto* heal = Option<GetBuffRecoverHpBuffObj>(Effect::GETBUFFRECOVERHP, 100, 0, 50);
    heal->BuffEffect();
    EXPECT_TRUE(hooks.sounds.empty()) << "full life: no heal, no sound";
    character->life = engine::Decimal(950);
    heal->BuffEffect();
    // The full heal of 100 would reach 1050, so it is cut to the 50 missing below the maximum.
    EXPECT_FLOAT_EQ(character->GetLife().ToFloat(), 1000);
    EXPECT_EQ(heal->recoverHp, 50) << "only what was missing";
    character->life = engine::Decimal(500);
    heal->BuffEffect();
    // The whole 100 again: the cut made for the previous heal does not carry over.
    EXPECT_FLOAT_EQ(character->GetLife().ToFloat(), 600);
}

TEST_F(EquipmentRescue, ABarrierAbsorbsOneWholeHitAndLetsTheNextThrough) {
    auto* barrier = AddBuffObject<BarrierBuffObj>(static_cast<int>(Effect::BARRIER));
    // The barrier is added without a row or Init, so switching it on is the only setup it gets.
    barrier->SetBuffOn();
    // Five times the character's life, so surviving at 1000 shows that the hit was swallowed whole
    // and not just reduced.
    character->CharacterDamaged(nullptr, engine::Decimal(5000), false, AttackEffectObject::AttackType::MELEE, false, false);
    EXPECT_FLOAT_EQ(character->GetLife().ToFloat(), 1000) << "any size";
    EXPECT_FALSE(barrier->buffOn);
    app.RunSeconds(3);
    character->CharacterDamaged(nullptr, engine::Decimal(100), false, AttackEffectObject::AttackType::MELEE, false, false);
    // Checks only that some life is lost, leaving the exact amount to the damage rules.
    EXPECT_LT(character->GetLife().ToFloat(), 1000) << "the next hit goes through";
}

}  // namespace
