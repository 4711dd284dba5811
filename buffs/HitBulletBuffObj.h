#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// A sword swing that touches an enemy bullet may break it, once a cool-down.
class HitBulletBuffObj : public EquipmentBuffEffectObject {
public:
    static constexpr int kSound = 77;
    int addChance = 0;
    // Physics time of the last bullet broken, in seconds.
    float lastActiveTime = -10;

    void Init(const EquipmentBuffData& data, SIDE side, engine::GameObject* target, int overlap) override;
    void BuffEffect() override {}
    // The bullet the swing touched.
    void BuffEffect(engine::GameObject* bullet) override;
    void BuffEnd() override {}
    void Upgrade(int chance) { addChance = chance; }
};

// More chance to break bullets.
class HitBulletUpBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
