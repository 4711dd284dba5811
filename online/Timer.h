#pragma once
#include "engine/Component.h"
#include "engine/DateTime.h"

#include <functional>
#include <string>

// The shared countdown of the screens: the time left until an end time on the server clock, in two
// parts joined by two blanks, then the end word and the end action. In midnight mode it counts to
// the next midnight and never ends.
class Timer : public engine::Component {
public:
    void Update() override;

    void TimerSwitch(bool on) { timerOn = on; }
    void SetEndTime(engine::DateTime time) { endTime = time; }
    void SetEndAction(std::function<void()> action) { endAction = std::move(action); }
    void SetTomorrowCheck() { checkTomorrow = true; }
    void TimerEnd();
    // A run-out countdown that has not ended.
    void SetFinish();

    // The label text for a time left, and for midnight mode at a clock time.
    static std::string RemainText(engine::TimeSpan remain);
    static std::string UntilMidnightText(engine::DateTime now);

    // What the label beside it on its object shows.
    std::string timerLabel;
    bool timerOn = false;
    bool checkTomorrow = false;
    engine::DateTime endTime;
    std::function<void()> endAction;

private:
    void Show(std::string text);
};
