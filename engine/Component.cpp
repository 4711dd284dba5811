/*
 * Passes a component's own requests to the current Application, which runs its routines, sends
 * activation callbacks and pairs trigger layers.
 */
#include "engine/Component.h"

#include "engine/Application.h"

namespace engine {

uint32_t detail::NewComponentTypeNumber() {
    // Counting starts at 1 because ComponentAs takes 0 as unnumbered and falls back to
    // dynamic_cast.
    static uint32_t last = 0;
    return ++last;
}

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabledFlag == enabled || IsDestroyed()) {
        enabledFlag = enabled;
        return;
    }
    // Set before the notice, so a callback reading enabled() sees the new state.
    enabledFlag = enabled;
    if (!owner->activeInHierarchy()) return;
    if (enabled) {
        Application::NotifyActivated(this);
    } else {
        Application::NotifyDisable(this);
    }
}

void Component::ActOnLayers(uint32_t layers) {
    triggerLayers = layers;
    if (TakesTriggers() && !IsDestroyed()) Application::Current()->RetakeTriggerLayers(owner, nullptr);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return Application::Current()->StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { Application::Current()->StopRoutine(handle); }

void Component::StopAllCoroutines() { Application::Current()->StopRoutines(this); }

}  // namespace engine
