#pragma once
#include "engine/Component.h"
#include "engine/DateTime.h"

#include <string>

namespace engine {
class UILabel;
}

// The countdown beside the stamina counter, and the only place stamina recovers: while the lobby
// shows and stamina is below the maximum, one point per recovery period on the server clock, with
// the whole periods of an absence granted at once.
class StaminaRecoverTimer : public engine::Component {
public:
    engine::UILabel* timerLabel = nullptr;
    bool timerOn = false;
    // Minutes per regained point.
    int recoverDelay = 5;
    // The start of the running recovery period, copied from the profile.
    engine::DateTime recoverStartTime;

    void Update() override;
    // On while `on` and stamina is below "stamina_max"; else off and hidden.
    void CheckTimer(bool on, engine::DateTime startTime, int delayMinutes);
    void TimerOn(bool on, engine::DateTime startTime, int delayMinutes);
    // The recovery step and the countdown label.
    void SetTimerLabel();
    // "MM : SS" left of the current period, elapsed into it.
    static std::string RemainText(engine::TimeSpan elapsed, int delayMinutes);
};
