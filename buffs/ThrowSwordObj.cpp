/*
 * Adds an element, sounds and the enemy hit to the base class's flight. Init stores the element
 * and its chance beside the base's values, Retire hands the sword back to its pool, and each enemy
 * sensor it enters takes an extra hit and shows a hit effect.
 */
#include "buffs/ThrowSwordObj.h"

#include "buffs/BuffHits.h"
#include "buffs/ThrowSwordBuffObj.h"
#include "character/CharacterObject.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/Collider2D.h"

void ThrowSwordObj::Init(EnemyObject* aim, int attack, float wait, int swordElement, int elementChance) {
    FlyingSwordObj::Init(aim, attack, wait);
    element = swordElement;
    chance = elementChance;
}

void ThrowSwordObj::OnWait() { buffhits::PlaySound(kWaitSound); }

void ThrowSwordObj::OnShot() { buffhits::PlaySound(kShotSound); }

void ThrowSwordObj::Retire() {
    if (buffRoot != nullptr) buffRoot->DisableSwordObj(this);
}

void ThrowSwordObj::LightningEffectOff() {
    if (lightningEffectObj != nullptr) lightningEffectObj->SetActive(false);
}

void ThrowSwordObj::OnTriggerEnter2D(engine::Collider2D* other) {
    EnemyCollideSensor* sensor = buffhits::EnemySensorOf(other);
    if (sensor == nullptr) return;
    CharacterObject* character = buffhits::Character();
    // Stays -1 when the element does not land; the hit itself is dealt either way.
    int debuff = -1;
    // The draw is 0 to 99 and equality counts, so a chance of 30 lands on 31 draws of 100.
    if (chance >= engine::Random::Global().Range(0, 100)) {
        debuff = element;
        if (character != nullptr) buffhits::UseElement(*character);
    }
    buffhits::ExtraHit(*sensor, static_cast<float>(atk), true, debuff);
    buffhits::PlaySound(kHitSound);
    // One chain at a time: while the effect is still showing, further enemies on the path take the
    // hit but start no new chain.
    if (element == kLightning && lightningEffectObj != nullptr && !lightningEffectObj->activeSelf()) {
        buffhits::MoveUnder(*lightningEffectObj, buffhits::StageRootObject());
        buffhits::StartChain(*lightningEffectObj, *sensor->enemyObject, other->transform().position());
    }
    hitEffects.Show(other->transform().position());
}
