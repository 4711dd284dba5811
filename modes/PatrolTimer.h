#pragma once
#include "engine/Component.h"
#include "engine/DateTime.h"

namespace engine {
class UILabel;
}

// The patrol screen's time patrolled so far, refreshed every frame while it is on and shown: minutes
// and seconds in the first hour, then hours and minutes, and the cap once it is reached.
class PatrolTimer : public engine::Component {
public:
    engine::UILabel* timerLabel = nullptr;
    bool timerOn = false;
    engine::DateTime startTime;
    int maxHour = 0;

    void Init(engine::DateTime start, int hours);
    void TimerOn() { timerOn = true; }
    void TimerOff() { timerOn = false; }
    void SetMax();
    void Update() override;
    // The label for an elapsed time under the cap.
    static std::string Shown(engine::TimeSpan elapsed);
};
