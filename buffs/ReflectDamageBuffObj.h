#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// An enemy that hits the character may be frozen; with the raise it also takes back part of the
// damage, up to a percent of the character's final attack.
class ReflectDamageBuffObj : public EquipmentBuffEffectObject {
public:
    static constexpr int kIceDebuff = 2;

    bool addAtk = false;
    int addMaxDamage = 0;

    void Init(const EquipmentBuffData& data, SIDE side, engine::GameObject* target, int overlap) override;
    void BuffEffect() override {}
    // The attacker and the incoming damage.
    void BuffEffect(engine::GameObject* attacker, int damage) override;
    void BuffEnd() override {}
    void Upgrade(int maxDamage) { addMaxDamage = maxDamage; }
};
