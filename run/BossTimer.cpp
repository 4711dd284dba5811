/*
 * Shows a countdown and runs an action when it ends. SetTimer fixes the end time, so the time runs
 * from that call and not from TimerOn, which shows the label and lets Update count. SetTimerLabel
 * shows a fixed text instead, which lasts only while counting is off, as Update rewrites the
 * label.
 */
#include "run/BossTimer.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"

#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

namespace {
constexpr engine::Vector3 kCountPosition{-36, 0, 0};
constexpr engine::Vector3 kTextPosition{-56, 0, 0};
}  // namespace

void BossTimer::Awake() {
    // A label assigned beforehand is kept. The other methods use it unchecked, so this must run
    // first.
    if (timerLabel == nullptr) {
        auto* object = engine::GameObject::Create("TimerLabel", gameObject());
        timerLabel = object->AddComponent<engine::UILabel>();
    }
    timerLabel->gameObject()->SetActive(false);
}

void BossTimer::Update() {
    if (!timerOn) return;
    const float left = endTime - engine::Time::fixedTime();
    timerLabel->SetText(FormatSeconds(left));
    if (left <= 0) {
        // Switched off before the action runs, so the action can start a new countdown.
        TimerOff();
        if (timerEndAction) timerEndAction();
    }
}

void BossTimer::SetTimer(float time, const engine::Action& endAction) {
    startTime = engine::Time::fixedTime();
    endTime = startTime + time;
    if (endAction) timerEndAction = endAction;
    timerLabel->transform().SetLocalPosition(kCountPosition);
}

void BossTimer::TimerOn() {
    timerOn = true;
    timerLabel->gameObject()->SetActive(true);
}

void BossTimer::TimerOff() {
    timerOn = false;
    timerLabel->gameObject()->SetActive(false);
}

void BossTimer::TimerStop() { timerOn = false; }

void BossTimer::SetTimerLabel(const std::string& text) {
    timerLabel->SetText(text);
    timerLabel->transform().SetLocalPosition(kTextPosition);
    timerLabel->gameObject()->SetActive(true);
}

std::string BossTimer::FormatSeconds(float seconds) {
    // Rounds to tenths first: 9.96 gives 100 and reads "10". For -0.3 the whole part is 0 and
    // loses the sign, so it is written separately.
    const long long tenths = std::llround(static_cast<double>(seconds) * 10);
    const long long whole = tenths / 10;
    const long long digit = std::llabs(tenths % 10);
    if (digit == 0) return fmt::format("{}", whole);
    return fmt::format("{}{}.{}", tenths < 0 && whole == 0 ? "-" : "", whole, digit);
}
