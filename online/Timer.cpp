/*
 * Turns the time left on the server clock into label text while the timer is switched on. Each
 * update chooses between the midnight text and the countdown to the end time, and the result goes
 * through Show, which keeps the string and the label the same. Passing the end time switches the
 * timer off, so the end action runs once until the timer is switched on again.
 */
#include "online/Timer.h"

#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "online/TimeServer.h"

#include <fmt/format.h>

#include <utility>

namespace {

// Without a text table the code itself is shown.
std::string Text(const std::string& code) {
    return MultiString::instance != nullptr ? MultiString::instance->GetString(code) : code;
}

// A format text of the table with its one number.
std::string With(const std::string& code, int number) {
    std::string text = Text(code);
    const size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(number));
    return text;
}

std::string Two(const std::string& first, const std::string& second) { return first + "  " + second; }

engine::DateTime Now() {
    return TimeServer::instance != nullptr ? TimeServer::instance->GetServerTime() : engine::DateTime::MinValue();
}

}  // namespace

// Shows two neighbouring units and cuts off the rest: 1 day 5 hours 20 minutes gives 1 day and 5
// hours, 5 minutes gives 0 hours and 5 minutes, 42 seconds gives 0 minutes and 42 seconds.
std::string Timer::RemainText(engine::TimeSpan remain) {
    if (remain.TotalDays() >= 1.0) return Two(With("word_days", remain.Days()), With("word_hours", remain.Hours()));
    if (remain.TotalMinutes() >= 1.0) {
        return Two(With("word_hours", remain.Hours()), With("word_minute", remain.Minutes()));
    }
    return Two(With("word_minute", remain.Minutes()), With("word_second", remain.Seconds()));
}

// Seconds are ignored, so the time left is rounded up to a full minute. At 22:15 it gives 23 - 22
// = 1 hour and 60 - 15 = 45 minutes; at 22:00 it gives 2 hours and 0 minutes.
std::string Timer::UntilMidnightText(engine::DateTime now) {
    const int h = now.Hour();
    const int m = now.Minute();
    const int hours = m > 0 ? 23 - h : 24 - h;
    const int minutes = m > 0 ? 60 - m : 0;
    return Two(With("word_hours", hours), With("word_minute", minutes));
}

void Timer::Update() {
    if (!timerOn) return;
    const engine::DateTime now = Now();
    if (checkTomorrow) {
        Show(UntilMidnightText(now));
        return;
    }
    if (now > endTime) {
        TimerEnd();
        return;
    }
    Show(RemainText(endTime - now));
}

void Timer::TimerEnd() {
    Show(Text("word_end"));
    // Switched off before the action runs, so an action that starts a new countdown is not undone.
    timerOn = false;
    if (endAction) endAction();
}

// Leaves timerOn alone, so a running timer writes over this text at its next update.
void Timer::SetFinish() { Show(Two(With("word_minute", 0), With("word_second", 0))); }

void Timer::Show(std::string text) {
    timerLabel = std::move(text);
    if (auto* label = gameObject()->GetComponent<engine::UILabel>()) label->SetText(timerLabel);
}
