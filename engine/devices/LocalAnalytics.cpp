/*
 * Records logged events in memory and passes test-made tokens and messages to the handlers the
 * game has set. One mutex guards the events and both handlers, since calls may come from several
 * threads. Everything reported back goes through the delivery member, which picks the thread.
 */
#include "engine/devices/LocalAnalytics.h"

namespace engine {

void LocalAnalytics::CheckDependencies(std::function<void(bool available, std::string status)> answer) {
    // Read now, so that changing the flag later does not alter an answer already under way.
    const bool ok = available;
    delivery.Deliver([answer = std::move(answer), ok] {
        if (answer) answer(ok, ok ? "Available" : "UnavailableOther");
    });
}

void LocalAnalytics::LogEvent(std::string_view name, std::vector<Parameter> parameters) {
    const std::lock_guard lock(mutex);
    events.push_back({std::string(name), std::move(parameters)});
}

std::vector<LocalAnalytics::Event> LocalAnalytics::Events() const {
    // The caller gets a copy made under the lock, which later LogEvent calls cannot change.
    const std::lock_guard lock(mutex);
    return events;
}

void LocalAnalytics::SetTokenHandler(std::function<void(std::string token)> handler) {
    const std::lock_guard lock(mutex);
    tokenHandler = std::move(handler);
}

void LocalAnalytics::SetMessageHandler(std::function<void(const Message& message)> handler) {
    const std::lock_guard lock(mutex);
    messageHandler = std::move(handler);
}

void LocalAnalytics::SendToken(std::string token) {
    std::function<void(std::string)> handler;
    {
        // The handler is copied under the lock and called without it, so it may call
        // SetTokenHandler or LogEvent itself without deadlocking.
        const std::lock_guard lock(mutex);
        handler = tokenHandler;
    }
    if (!handler) return;
    delivery.Deliver([handler = std::move(handler), token = std::move(token)] { handler(token); });
}

void LocalAnalytics::SendMessage(Message message) {
    std::function<void(const Message&)> handler;
    {
        const std::lock_guard lock(mutex);
        handler = messageHandler;
    }
    // A message sent while no handler is set is dropped, not kept for a later one.
    if (!handler) return;
    delivery.Deliver([handler = std::move(handler), message = std::move(message)] { handler(message); });
}

}  // namespace engine
