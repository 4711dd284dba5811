/*
 * Adds the straight fall to the shared flying-sword behaviour and passes retirement and
 * purification flashes back to the buff that launched the sword.
 */
#include "buffs/HolySwordObj.h"

#include "buffs/HolySwordBuffObj.h"
#include "character/CharacterObject.h"

void HolySwordObj::Init(EnemyObject* aim, int attack, float wait, bool falling) {
    FlyingSwordObj::Init(aim, attack, wait);
    vertical = falling;
}

// A fall starting at y 4 ends at 4 - 10 = -6, pointing down at -90 degrees; Arrived then compares
// height alone.
SwordAim HolySwordObj::Flight(engine::Vector3 at) const {
    if (!vertical) return FlyingSwordObj::Flight(at);
    return {at - engine::Vector3{0, kFall, 0}, {0, -1, 0}, -90};
}

bool HolySwordObj::Arrived(engine::Vector3 at) const { return vertical ? at.y <= endPosition.y : FlyingSwordObj::Arrived(at); }

void HolySwordObj::Retire() {
    if (buffRoot != nullptr) buffRoot->DisableSwordObj(this);
}

int HolySwordObj::BossExtra(const CharacterObject& character) const { return character.GetAdditionalAtk(static_cast<float>(powerUp)); }

void HolySwordObj::ShowPurification(engine::Vector3 position) {
    if (buffRoot != nullptr) buffRoot->Purification(position);
}
