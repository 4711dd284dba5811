#pragma once
#include "engine/Component.h"
#include "modes/DailyDungeonEffectData.h"

// A daily dungeon effect that acts on the character during the run, kept by the character under
// its row's uid. The kinds with a timer run it only once `timerOn` is set.
class DailyDungeonEffectObj : public engine::Component {
public:
    DailyDungeonEffectData data;
    bool timerOn = false;
    // Physics-step time of the last act.
    float lastActiveTime = 0;

    virtual void Init(const DailyDungeonEffectData& row) { data = row; }
    virtual void ActiceEffect() {}
    void SetTimer(bool on) { timerOn = on; }
};
