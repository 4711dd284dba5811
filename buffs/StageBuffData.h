#pragma once
#include "buffs/BuffData.h"

// A buff of the buff shop between maps, with its shop weight, the stage it unlocks at and its
// range in a weighted list.
class StageBuffData : public BuffData {
public:
    // The row's own weight; hides the base's unused field of the same name.
    int probability = 0;
    int unlock = 0;
    int pMin = 0;
    int pMax = 0;

    // A run's or a weight list's copy of a row: stacks, weight range and the raise start at 0.
    static StageBuffData CopyOf(const StageBuffData& data);

    void SetProbabilityRange(int min) {
        pMin = min;
        pMax = min + probability - 1;
    }
    bool CheckRandomSelect(int select) const { return pMin <= select && select <= pMax; }
};
