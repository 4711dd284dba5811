#pragma once
#include "engine/Action.h"
#include "engine/Component.h"

#include <string>

namespace engine {
class UILabel;
}

// The boss fight's countdown label. It counts on the physics-step clock, so pauses and panels that
// stop the time scale stop it too.
class BossTimer : public engine::Component {
public:
    engine::UILabel* timerLabel = nullptr;
    bool timerOn = false;
    float startTime = 0;
    float endTime = 0;
    engine::Action timerEndAction;

    void Awake() override;
    void Update() override;

    // Starts from now; an empty end action keeps the one set before.
    void SetTimer(float time, const engine::Action& endAction = {});
    void TimerOn();
    // Hidden and idle.
    void TimerOff();
    // Idle, the last reading left on the label.
    void TimerStop();
    void SetTimerLabel(const std::string& text);

    // Seconds left as the label writes them: at most one decimal digit, none when it is zero.
    static std::string FormatSeconds(float seconds);
};
