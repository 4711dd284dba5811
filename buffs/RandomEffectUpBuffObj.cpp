/*
 * Launches the random effect's meteor from a random point and tells the random effect that its
 * raise is held. Init makes that link, and BuffEffect later passes the launch on to the meteor
 * object.
 */
#include "buffs/RandomEffectUpBuffObj.h"

#include "buffs/RandomEffectBuffObj.h"
#include "character/CharacterObject.h"
#include "engine/Random.h"

void RandomEffectUpMeteorObj::Start() {
    // EffectOn calls Start itself, so the meteor is ready even before the engine starts it; the
    // flag keeps Init from running twice.
    if (!ready) Init();
    ready = true;
}

void RandomEffectUpMeteorObj::EffectOn() {
    Start();
    engine::Random& random = engine::Random::Global();
    const float x = random.Range(-3.0f, 1.0f);
    const float y = random.Range(2.5f, 4.0f);
    MeteorOn({x, y, 0}, {});
}

const char* RandomEffectUpMeteorObj::FallClip() const {
    switch (effectType) {
        case BuffData::EFFECT::METEORL: return "07_fx_meteo_lightning";
        case BuffData::EFFECT::METEORI: return "07_fx_meteo_ice";
        // METEORF falls with this clip, and so does any value other than the two above.
        default: return "07_fx_meteo_fire";
    }
}

int RandomEffectUpMeteorObj::BlastBase(const CharacterObject& character) const { return character.GetAdditionalAtk(kPower); }

void RandomEffectUpBuffObj::Init(const EquipmentBuffData& data, SIDE ownerSide, engine::GameObject* targetObject, int newOverlap) {
    EquipmentBuffEffectObject::Init(data, ownerSide, targetObject, newOverlap);
    // The link is made here because BuffEffect is already the launch. If the random effect is not
    // held, nothing is linked.
    if (auto* roll = HeldBase<RandomEffectBuffObj>(static_cast<int>(BuffData::EFFECT::RANDOMEFFECT))) roll->randomEffectUpBuffObj = this;
}

void RandomEffectUpBuffObj::BuffEffect() {
    if (randomEffectUpMeteorObj != nullptr) randomEffectUpMeteorObj->EffectOn();
}
