#pragma once
#include "buffs/HealBuffObj.h"
#include "engine/Routine.h"

// A heal of per mille of the max life for every stretch of scrolled distance; the row's delay
// column is the stretch in world units.
class RunRecoverBuffObj : public HealBuffObj {
public:
    static constexpr float kCheckSeconds = 0.1f;

    float recoverDistance = 0;
    float checkX = 0;
    int healPower = 0;

    void Init(const EquipmentBuffData& data, SIDE side, engine::GameObject* target, int overlap) override;
    void BuffEffect() override;
    void BuffEnd() override {}
    // Percent of the row's stretch.
    void Upgrade(int distance) { recoverDistance = delay * static_cast<float>(distance) / 100; }

private:
    float StageX() const;
    engine::Routine Recover();
};
