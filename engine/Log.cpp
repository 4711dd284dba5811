/*
 * Passes each message to the registered handlers, and each caught exception first to the catch
 * watchers and then on as an ordinary message. All state sits in one LogState behind a mutex.
 * Write and Caught copy the callbacks under the lock and call them after letting it go, because
 * the mutex isn't recursive and a callback may use Log itself.
 */
#include "engine/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool enabled = true;
    bool console = false;
    // Shared by both maps, so a handler and a watcher never have the same id. The maps' ascending
    // order calls callbacks in the order they were added.
    int nextId = 1;
    std::map<int, Log::Handler> handlers;
    std::map<int, Log::CatchWatcher> watchers;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::ERROR: return "Error";
        case LogType::ASSERT: return "Assert";
        case LogType::WARNING: return "Warning";
        case LogType::LOG: return "Log";
        case LogType::EXCEPTION: return "Exception";
    }
    return "Log";
}

void Log::SetEnabled(bool on) {
    std::lock_guard lock(State().mutex);
    State().enabled = on;
}

bool Log::Enabled() {
    std::lock_guard lock(State().mutex);
    return State().enabled;
}

void Log::SetConsole(bool on) {
    std::lock_guard lock(State().mutex);
    State().console = on;
}

int Log::AddHandler(Handler handler) {
    std::lock_guard lock(State().mutex);
    const int id = State().nextId++;
    State().handlers.emplace(id, std::move(handler));
    return id;
}

void Log::RemoveHandler(int id) {
    std::lock_guard lock(State().mutex);
    // An unknown id is ignored. A Write that has already made its copy still calls the removed
    // handler.
    State().handlers.erase(id);
}

int Log::AddCatchWatcher(CatchWatcher watcher) {
    std::lock_guard lock(State().mutex);
    const int id = State().nextId++;
    State().watchers.emplace(id, std::move(watcher));
    return id;
}

void Log::RemoveCatchWatcher(int id) {
    std::lock_guard lock(State().mutex);
    State().watchers.erase(id);
}

void Log::Caught(std::string_view where, std::string_view message) {
    std::map<int, CatchWatcher> watchers;
    {
        std::lock_guard lock(State().mutex);
        watchers = State().watchers;
    }
    for (const auto& [id, watcher] : watchers) watcher(where, message);
    // Watchers have run even with logging off; only the message depends on the flag. Asking first
    // saves the formatting, which joins "Load" and "bad file" into "Load: bad file".
    if (Enabled()) Write(LogType::EXCEPTION, fmt::format("{}: {}", where, message));
}

void Log::Write(LogType type, std::string_view message, std::string_view stack) {
    std::map<int, Handler> handlers;
    {
        std::lock_guard lock(State().mutex);
        if (!State().enabled) return;
        if (State().console) {
            // The view may lack a terminating NUL, so its length is passed.
            std::fprintf(stderr, "[%s] %.*s\n", LogTypeName(type), static_cast<int>(message.size()), message.data());
        }
        handlers = State().handlers;  // a handler may add or remove handlers
    }
    for (const auto& [id, handler] : handlers) handler(message, stack, type);
}

}  // namespace engine
