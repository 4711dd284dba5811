#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

class EarthquakeBuffEffectObj;

// The earthquake sword's third step may set off a ground quake around the character.
class EarthquakeBuffObj : public EquipmentBuffEffectObject {
public:
    static constexpr int kSound = 76;

    EarthquakeBuffEffectObj* quake = nullptr;

    void BuffEffect() override;
    void BuffEnd() override;
};
