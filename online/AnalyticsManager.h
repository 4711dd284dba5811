#pragma once
#include "engine/Component.h"
#include "engine/devices/Analytics.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// Hands the game's events to the analytics service once the service has said it can run; until
// then, and for the whole run when it cannot, events are dropped. The service's answers and its
// token and message notices may come from its own threads: they only touch the shared state.
class AnalyticsManager : public engine::Component {
public:
    static inline AnalyticsManager* instance = nullptr;
    static AnalyticsManager* s_instance() { return instance; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, std::string_view parameterName, int value);
    void LogEvent(std::string_view name, std::string_view parameterName, float value);
    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value);
    void LogEvent(std::string_view name, std::vector<engine::Analytics::Parameter> parameters);

    // "clear_stage" with "normal" or "hard" and the stage number.
    void LogStageClear(bool hardMode, int stage);
    // The service's tutorial-complete event with the parameter of a finished lobby tutorial.
    void LogLobbyTutorial(int tutorial);
    // The first stage tutorial finished, or skipped.
    void LogStageTutorial(bool skipped);
    // "lobby_<n>", except tutorial 10, which reports as "lobby_12".
    static std::string LobbyTutorialParameter(int tutorial);

    // Whether the service confirmed it can run.
    bool Ready() const { return state->app.load() != nullptr; }
    // "TITLE: ...\nBODY: ...\n" of the last notification received while the game runs.
    std::string LastMessage() const;

private:
    struct State {
        std::atomic<engine::Analytics*> app{nullptr};
        mutable std::mutex mutex;
        std::string lastMsg;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};
