/*
 * Loads the shock wave with the character's element attack at power 300, brings it to its parent's
 * origin, switches it on and sets it off. The sound plays even when something needed is absent and
 * no quake follows.
 */
#include "buffs/RandomEffectEarthquakeObj.h"

#include "buffs/BuffHits.h"
#include "buffs/EarthquakeBuffEffectObj.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"

void RandomEffectEarthquakeObj::EffectOn() {
    buffhits::PlaySound(kSound);
    const CharacterObject* character = buffhits::Character();
    if (character == nullptr || quake == nullptr || effectObj == nullptr) return;
    quake->Init(character->GetElementAtk(kPower), 100);
    effectObj->transform().SetLocalPosition({0, 0, 0});
    effectObj->SetActive(true);
    quake->EffectOn();
}
