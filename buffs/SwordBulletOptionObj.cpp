/*
 * Looks for the bullet sword among the carrier's components and hands it to the option's Apply; a
 * missing carrier, character or weapon ends the call quietly.
 */
#include "buffs/SwordBulletOptionObj.h"

#include "buffs/EquipmentBuffData.h"
#include "character/CharacterObject.h"
#include "character/WeaponSword4Obj.h"
#include "engine/GameObject.h"

void SwordBulletOptionObj::BuffEffect() {
    if (!FirstRaise()) return;
    const auto* character = target != nullptr ? target->GetComponent<CharacterObject>() : nullptr;
    if (auto* scheme = character != nullptr ? dynamic_cast<WeaponSword4Obj*>(character->weaponObj) : nullptr) Apply(*scheme);
}

// Without a row the chance reads as 0.
int SwordBulletOptionObj::Chance1() const { return equipmentBuffData != nullptr ? equipmentBuffData->chance1 : 0; }
