/*
 * Deals an explosion's damage to the enemies it touches. Init stores damage and chance, EffectOn
 * starts a new round, trigger contacts deal the hits, and the event at the clip's end calls the
 * owner's BuffEnd.
 */
#include "buffs/MasterExplosionObj.h"

#include "buffs/BuffHits.h"
#include "buffs/StageBuffEffectObject.h"
#include "character/CharacterObject.h"
#include "enemies/EnemyCollideSensor.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/Collider2D.h"

#include <algorithm>

namespace {

constexpr int kMeteorShower = 59;

}  // namespace

// The clip's event finds its handler by this name, so the two must match.
void MasterExplosionObj::Awake() { RegisterAnimationEvent("EffectEndEvent", [this] { EffectEndEvent(); }); }

void MasterExplosionObj::Init(int attack, int elementChance) {
    atk = attack;
    chance = elementChance;
}

void MasterExplosionObj::EffectOn() {
    // Without this, enemies hit by the last explosion would be passed over in the next.
    hitList.clear();
    PlayClips();
}

void MasterExplosionObj::EffectEndEvent() {
    if (StageBuffEffectObject* owner = Owner()) owner->BuffEnd();
}

void MasterExplosionObj::OnTriggerEnter2D(engine::Collider2D* other) {
    EnemyCollideSensor* sensor = buffhits::EnemySensorOf(other);
    if (sensor == nullptr) return;
    engine::GameObject* hit = other->gameObject();
    // An object that enters again in the same round is ignored.
    if (std::find(hitList.begin(), hitList.end(), hit) != hitList.end()) return;
    hitList.push_back(hit);
    CharacterObject* character = buffhits::Character();
    const int bonus = character != nullptr ? character->buffElementChance : 0;
    int debuff = 0;
    if (StageBuffEffectObject::RollInclusive(StageBuffEffectObject::RaisedChance(chance, bonus))) {
        if (character != nullptr) character->ActiveEquipmentBuff(kMeteorShower);
        debuff = DebuffUid();
    }
    buffhits::ExtraHit(*sensor, static_cast<float>(atk), true, debuff);
    // Show reports whether a particle was shown; if not, the subclass may react.
    if (!hitEffects.Show(other->transform().position())) NoHitEffect();
}
