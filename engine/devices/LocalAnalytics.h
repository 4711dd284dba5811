#pragma once
#include "engine/devices/Analytics.h"
#include "engine/devices/CallbackDelivery.h"

#include <mutex>

namespace engine {

// Sends nothing; keeps every event logged. Tests push a token or a message through SendToken
// and SendMessage, delivered like the dependency answer through `delivery`.
class LocalAnalytics : public Analytics {
public:
    struct Event {
        std::string name;
        std::vector<Parameter> parameters;
    };

    void CheckDependencies(std::function<void(bool available, std::string status)> answer) override;
    void LogEvent(std::string_view name, std::vector<Parameter> parameters = {}) override;
    std::string TutorialCompleteEventName() const override { return "tutorial_complete"; }
    void SetTokenHandler(std::function<void(std::string token)> handler) override;
    void SetMessageHandler(std::function<void(const Message& message)> handler) override;

    void SendToken(std::string token);
    void SendMessage(Message message);
    std::vector<Event> Events() const;

    bool available = true;
    CallbackDelivery delivery;

private:
    mutable std::mutex mutex;
    std::vector<Event> events;
    std::function<void(std::string)> tokenHandler;
    std::function<void(const Message&)> messageHandler;
};

}  // namespace engine
