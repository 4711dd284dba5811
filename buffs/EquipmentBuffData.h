#pragma once
#include "buffs/BuffData.h"

// A buff an equipment option grants during a run; the run holds the store's rows themselves.
class EquipmentBuffData : public BuffData {
public:
    EquipmentBuffData() { passiveOverlap = 0; }
};
