#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

#include <string>
#include <vector>

class AttackExplosionEffectObj;

// Every critical hit of the character's sword boxes explodes at the struck enemy; the explosions
// are kept and taken again once they are over.
class AttackExplosionBuffObj : public EquipmentBuffEffectObject {
public:
    std::vector<AttackExplosionEffectObj*> effectList;
    // The template an explosion is made from when every kept one is showing.
    std::string explosionPrefab;

    void BuffEffect() override {}
    // The struck enemy's collider object.
    void BuffEffect(engine::GameObject* target) override;
    void BuffEnd() override { buffActive = false; }
    // The first kept explosion that is over, or -1.
    int CheckExplosionEffect() const;

private:
    AttackExplosionEffectObj* MakeExplosion();
};
