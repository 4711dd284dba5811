/*
 * Turns each enemy entering the burst's trigger into a hit that may also shock, and starts at most
 * one chain lightning per burst. Init sets the attack and the shock chance and rearms the chain,
 * and EffectOn shows the particles. Trigger entries then roll the shock, call ElectricTarget on
 * success and finish with StrikeHit.
 */
#include "buffs/AutoLightningImpactBuffEffectObj.h"

#include "buffs/BuffHits.h"
#include "buffs/ElementLightningObj.h"
#include "buffs/StageBuffData.h"
#include "character/CharacterObject.h"
#include "data/DBManager.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/anim/ParticleSystem.h"

void AutoLightningImpactBuffEffectObj::Init(int attack, int shockChance) {
    atk = attack;
    chance = shockChance;
    electricOn = false;
    engine::GameObject* root = buffhits::StageRootObject();
    if (lightnigObj != nullptr && root != nullptr && lightnigObj->transform().parent() != &root->transform())
        lightnigObj->transform().SetParent(&root->transform(), true);
}

void AutoLightningImpactBuffEffectObj::EffectOn() {
    if (particleEffect == nullptr) return;
    particleEffect->gameObject()->SetActive(true);
    particleEffect->Play();
}

void AutoLightningImpactBuffEffectObj::OnTriggerEnter2D(engine::Collider2D* other) {
    EnemyCollideSensor* sensor = buffhits::EnemySensorOf(other);
    if (sensor == nullptr) return;
    CharacterObject* character = buffhits::Character();
    const int roll = engine::Random::Global().Range(0, 100);
    const int c = chance + debuffUp;
    const int elementChance = character != nullptr ? character->buffElementChance : 0;
    int debuff = -1;
    // elementChance scales the chance by percent: chance 20 plus debuffUp 10 gives 30, and
    // elementChance 50 makes it 30 + 15 = 45, so a roll up to 45 shocks.
    if (c + elementChance * c / 100 >= roll) {
        if (character != nullptr) buffhits::UseElement(*character);
        ElectricTarget(*sensor->enemyObject);
        debuff = kLightningDebuff;
    }
    buffhits::StrikeHit(*sensor, static_cast<float>(atk), true, debuff, {0, 0});
}

void AutoLightningImpactBuffEffectObj::ElectricTarget(EnemyObject& target) {
    // electricOn stays set until the next Init, so later shocked enemies of this burst still get
    // the debuff but no chain.
    if (electricOn || lightnigObj == nullptr) return;
    auto* chain = lightnigObj->GetComponent<ElementLightningObj>();
    const CharacterObject* character = buffhits::Character();
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetStageBuffData(kLightningRow) : nullptr;
    if (chain == nullptr || character == nullptr || row == nullptr) return;
    // Set only once every lookup has succeeded, so a failed try leaves the chain to the next
    // shocked enemy.
    electricOn = true;
    lightnigObj->transform().SetPosition(target.transform().position());
    lightnigObj->SetActive(true);
    chain->Init(&target, character->GetElementAtk(static_cast<float>(row->power)), row->target);
    chain->Active();
}
