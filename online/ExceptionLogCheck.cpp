/*
 * Listens to the engine's log while the component is enabled and appends errors and exceptions to
 * a list in memory. The first component to awake holds the instance, and another does not register
 * while it stands.
 */
#include "online/ExceptionLogCheck.h"

void ExceptionLogCheck::Awake() {
    if (instance == nullptr) instance = this;
}

void ExceptionLogCheck::OnEnable() {
    if (instance != this || handler != 0) return;
    handler = engine::Log::AddHandler(
        [this](std::string_view message, std::string_view stack, engine::LogType type) { HandleLog(message, stack, type); });
}

// The handler goes with the collector: the log must never call into a destroyed one.
void ExceptionLogCheck::OnDisable() {
    if (handler == 0) return;
    engine::Log::RemoveHandler(handler);
    handler = 0;
}

void ExceptionLogCheck::OnDestroy() {
    // Covers destruction without an earlier disable; after one, the handler is already 0 and the
    // call does nothing.
    OnDisable();
    if (instance == this) instance = nullptr;
}

void ExceptionLogCheck::HandleLog(std::string_view logString, std::string_view stackTrace, engine::LogType type) {
    if (type != engine::LogType::ERROR && type != engine::LogType::EXCEPTION) return;
    errorList.emplace_back(logString);
    errorList.emplace_back(stackTrace);
}
