#pragma once
#include "engine/Component.h"
#include "modes/DailyDungeonEffectData.h"

// A daily dungeon effect that acts on the character during the run, kept by the character under
// its row's uid. The kinds with a timer run it only once `timerOn` is set.
class DailyDungeonEffectObj : public engine::Component {
public:
    DailyDungeonEffectData data;
    bool timerOn = false;

    virtual void Init(const DailyDungeonEffectData& row) { data = row; }
};
