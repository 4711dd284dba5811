/*
 * Passes game events to the analytics service through a pointer kept in shared state. Start stores
 * that pointer once the dependency check succeeds, and then registers the token and message
 * handlers. The LogEvent overloads all end in the one taking a vector, which drops the event while
 * the pointer is null. Push tokens go on to LoginManager, while the text of the last message is
 * kept under a mutex.
 */
#include "online/AnalyticsManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/devices/Devices.h"
#include "online/LoginManager.h"

// The first manager stays across scenes; a later one destroys its whole game object and must
// return at once, before it can take over instance.
void AnalyticsManager::Awake() {
    if (instance != nullptr && instance != this) {
        engine::GameObject::DestroyImmediate(gameObject());
        return;
    }
    instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void AnalyticsManager::OnDestroy() {
    // A duplicate destroyed in Awake comes through here too and must not clear the pointer to the
    // first manager.
    if (instance == this) instance = nullptr;
}

void AnalyticsManager::Start() {
    engine::Analytics* service = engine::Devices::Main().analytics.get();
    if (service == nullptr) return;
    // The answer may come after this manager is gone: it holds the state, not the manager.
    const std::shared_ptr<State> shared = state;
    service->CheckDependencies([shared, service](bool available, std::string status) {
        if (!available) {
            engine::Log::Error("analytics: the service cannot run: {}", status);
            return;
        }
        // From here on Ready is true and events go out; the atomic store lets the game's thread
        // see the pointer even if this answer runs on another one.
        shared->app.store(service);
        service->SetTokenHandler([](std::string token) { LoginManager::SetPushToken(std::move(token)); });
        service->SetMessageHandler([shared](const engine::Analytics::Message& message) {
            engine::Log::Info("push message from {}", message.from);
            std::string text;
            for (const auto& [key, value] : message.data) engine::Log::Info("push data {}: {}", key, value);
            if (message.notification) {
                text = "TITLE: " + message.notification->title + "\n" + "BODY: " + message.notification->body + "\n";
            }
            // The text is built before the lock, which then covers just the move. A message
            // without a notification part stores an empty text over the former one.
            const std::lock_guard lock(shared->mutex);
            shared->lastMsg = std::move(text);
        });
    });
}

std::string AnalyticsManager::LastMessage() const {
    const std::lock_guard lock(state->mutex);
    return state->lastMsg;
}

void AnalyticsManager::LogEvent(std::string_view name) { LogEvent(name, std::vector<engine::Analytics::Parameter>{}); }

void AnalyticsManager::LogEvent(std::string_view name, std::string_view parameterName, int value) {
    // The inner braces make a single parameter and the outer ones the vector, so this reaches the
    // last overload. The number is widened to the 64-bit type the parameter holds.
    LogEvent(name, {{std::string(parameterName), static_cast<int64_t>(value)}});
}

void AnalyticsManager::LogEvent(std::string_view name, std::string_view parameterName, float value) {
    LogEvent(name, {{std::string(parameterName), static_cast<double>(value)}});
}

void AnalyticsManager::LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) {
    LogEvent(name, {{std::string(parameterName), std::string(value)}});
}

void AnalyticsManager::LogEvent(std::string_view name, std::vector<engine::Analytics::Parameter> parameters) {
    // Loaded once, so the null test and the call use the same pointer.
    engine::Analytics* app = state->app.load();
    if (app == nullptr) return;
    app->LogEvent(name, std::move(parameters));
}

void AnalyticsManager::LogStageClear(bool hardMode, int stage) {
    // The mode is the parameter's name and the stage its value: hard stage 12 is sent as
    // "clear_stage" with "hard" = 12.
    LogEvent("clear_stage", hardMode ? "hard" : "normal", stage);
}

std::string AnalyticsManager::LobbyTutorialParameter(int tutorial) {
    return "lobby_" + std::to_string(tutorial == 10 ? 12 : tutorial);
}

void AnalyticsManager::LogLobbyTutorial(int tutorial) {
    // The event's name comes from the service itself, so the pointer is needed here, before
    // LogEvent makes its own check.
    engine::Analytics* app = state->app.load();
    if (app == nullptr) return;
    LogEvent(app->TutorialCompleteEventName(), LobbyTutorialParameter(tutorial), 1);
}

void AnalyticsManager::LogStageTutorial(bool skipped) {
    engine::Analytics* app = state->app.load();
    if (app == nullptr) return;
    LogEvent(app->TutorialCompleteEventName(), skipped ? "stage_1_skip" : "stage_1", 1);
}
