#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The analytics and push-message service. Its dependency answer and its token and message
// notices may arrive on the service's own threads.
class Analytics {
public:
    struct Parameter {
        std::string name;
        std::variant<int64_t, double, std::string> value;
    };
    struct Message {
        std::string from;
        std::map<std::string, std::string> data;
        struct Notification {
            std::string title;
            std::string body;
        };
        std::optional<Notification> notification;
    };

    virtual ~Analytics() = default;
    // Answers later whether the service can run, with the service's status text.
    virtual void CheckDependencies(std::function<void(bool available, std::string status)> answer) = 0;
    virtual void LogEvent(std::string_view name, std::vector<Parameter> parameters = {}) = 0;
    // The service's own name for a finished tutorial.
    virtual std::string TutorialCompleteEventName() const = 0;
    virtual void SetTokenHandler(std::function<void(std::string token)> handler) = 0;
    virtual void SetMessageHandler(std::function<void(const Message& message)> handler) = 0;
};

}  // namespace engine
