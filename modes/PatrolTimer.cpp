/*
 * Each frame Update subtracts the start given to Init from the server time and writes either
 * Shown's text or, at the cap, SetMax's; it writes nothing until TimerOn has run and a label is
 * set.
 */
#include "modes/PatrolTimer.h"

#include "data/MultiString.h"
#include "engine/ui/UILabel.h"
#include "online/TimeServer.h"

void PatrolTimer::Init(engine::DateTime start, int hours) {
    startTime = start;
    maxHour = hours;
}

void PatrolTimer::SetMax() {
    if (timerLabel != nullptr) timerLabel->SetText(MultiString::Format(MultiString::Text("word_patrol_maxTime"), {std::to_string(maxHour)}));
}

std::string PatrolTimer::Shown(engine::TimeSpan elapsed) {
    const auto part = [](const char* code, int value) { return MultiString::Format(MultiString::Text(code), {std::to_string(value)}); };
    // From the first hour on, hours replace seconds: 59 min 30 s shows 59 and 30, while 1 h 5 min
    // 20 s shows 1 and 5.
    if (elapsed.Hours() == 0) return part("word_minute", elapsed.Minutes()) + " " + part("word_second", elapsed.Seconds());
    return part("word_hours", elapsed.Hours()) + " " + part("word_minute", elapsed.Minutes());
}

void PatrolTimer::Update() {
    if (!timerOn || timerLabel == nullptr) return;
    const engine::DateTime now = TimeServer::instance != nullptr ? TimeServer::instance->GetServerTime() : engine::DateTime::Now();
    const engine::TimeSpan elapsed = now - startTime;
    if (elapsed.TotalHours() >= maxHour) {
        SetMax();
        return;
    }
    timerLabel->SetText(Shown(elapsed));
}
