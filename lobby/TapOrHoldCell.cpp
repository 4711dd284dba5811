/*
 * A press and its release share pressOn: the hold clears it when the wait ends, so a later release
 * returns early, while an earlier one clears it and stops the coroutine before InfoOn can run.
 */
#include "lobby/TapOrHoldCell.h"

#include "engine/Action.h"
#include "engine/Time.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UIEventTrigger.h"

void TapOrHoldCell::BindPress(engine::GameObject* target) {
    auto* trigger = engine::TakeOrAdd<engine::UIEventTrigger>(target);
    trigger->onPress.Add(engine::Action::Of<TapOrHoldCell>(this, &TapOrHoldCell::ButtonPress));
    trigger->onRelease.Add(engine::Action::Of<TapOrHoldCell>(this, &TapOrHoldCell::ButtonRelease));
}

void TapOrHoldCell::ButtonPress() {
    pressTime = engine::Time::fixedTime();
    // Runs before the coroutine starts, so whatever Dragged compares against is already recorded.
    Pressed();
    pressOn = true;
    pressCoroutine = StartCoroutine(PressCheck());
}

engine::Routine TapOrHoldCell::PressCheck() {
    co_await engine::WaitForSeconds(kHoldSeconds);
    pressOn = false;
    if (!Dragged()) InfoOn();
}

void TapOrHoldCell::ButtonRelease() {
    if (!pressOn) return;
    pressOn = false;
    StopCoroutine(pressCoroutine);
    if (!Dragged()) Tapped();
}
