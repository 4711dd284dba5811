/*
 * Sets up the orbiting balls of one element and spaces them against the other elements held. Each
 * Init works out which of fire, ice and lightning are present and sets the angle of every one of
 * them, so a newly bought element also moves those already circling.
 */
#include "buffs/MagicBallBuffObj.h"

#include "buffs/BuffHits.h"
#include "buffs/MagicBallSelfObj.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"

namespace {

constexpr int kFire = static_cast<int>(BuffData::EFFECT::MAGICBALLF);
constexpr int kIce = static_cast<int>(BuffData::EFFECT::MAGICBALLI);
constexpr int kLightning = static_cast<int>(BuffData::EFFECT::MAGICBALLL);

// Null when the element is not held or its object has no such component.
MagicBallBuffObj* Held(const CharacterObject& character, int effect) {
    const auto found = character.buffObjDic.find(effect);
    return found != character.buffObjDic.end() && found->second != nullptr ? found->second->GetComponent<MagicBallBuffObj>()
                                                                          : nullptr;
}

}  // namespace

// Fire stays at 0 and the rest share a half turn: two elements sit at 0 and 90, all three at 0, 60
// and 120. Ice with lightning but no fire gives 0 and 90.
float MagicBallBuffObj::AngleOf(int effect, bool fire, bool ice, bool lightning) {
    if (effect == kFire) return 0;
    if (effect == kIce) return fire ? (lightning ? 60.0f : 90.0f) : 0.0f;
    if (ice) return fire ? 120.0f : 90.0f;
    return fire ? 90.0f : 0.0f;
}

void MagicBallBuffObj::Init(const StageBuffData& data, SIDE ownerSide, engine::GameObject* targetObject, int newOverlap) {
    StageBuffEffectObject::Init(data, ownerSide, targetObject, newOverlap);
    const CharacterObject* character = buffhits::Character();
    if (selfObj != nullptr) {
        // Without a character the balls get an attack of 0, and the spacing below is skipped.
        selfObj->Init(character != nullptr ? character->GetAdditionalAtk(static_cast<float>(data.power)) : 0, data.chance1);
    }
    if (character == nullptr) return;
    // This pair may not be filed yet on its first stack.
    const int own = static_cast<int>(data.effect);
    MagicBallBuffObj* pairs[] = {Held(*character, kFire), Held(*character, kIce), Held(*character, kLightning)};
    const int effects[] = {kFire, kIce, kLightning};
    for (int i = 0; i < 3; ++i) {
        // Counting this object as present keeps the angles right from the first stack.
        if (effects[i] == own) pairs[i] = this;
    }
    const bool fire = pairs[0] != nullptr;
    const bool ice = pairs[1] != nullptr;
    const bool lightning = pairs[2] != nullptr;
    for (int i = 0; i < 3; ++i) {
        if (pairs[i] != nullptr) pairs[i]->Phase(AngleOf(effects[i], fire, ice, lightning));
    }
}

void MagicBallBuffObj::Phase(float degrees) {
    if (selfObj != nullptr) selfObj->SetRotation(degrees);
}

void MagicBallBuffObj::UpgradeBall(int addSpeed, int addScale) {
    // Speed and size are added to the current values, so repeated upgrades build up.
    if (selfObj == nullptr) return;
    selfObj->AddRotateSpeed(addSpeed);
    selfObj->AddBallScale(addScale);
}
