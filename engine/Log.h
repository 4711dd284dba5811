#pragma once
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { ERROR, ASSERT, WARNING, LOG, EXCEPTION };

// The engine log. When switched off nothing is delivered, as the game expects at start-up.
class Log {
public:
    using Handler = std::function<void(std::string_view message, std::string_view stack, LogType type)>;

    static void SetEnabled(bool on);
    static bool Enabled();
    // Console output on stderr; off by default so that tests and the driver's stdout stay clean.
    static void SetConsole(bool on);

    static int AddHandler(Handler handler);
    static void RemoveHandler(int id);

    // An exception that one of the engine's boundaries caught (the main-thread queue, the frame
    // loop's component calls, a routine): every catch watcher sees it, whether the log is on or
    // off, and then the log has it as an exception "where: message".
    using CatchWatcher = std::function<void(std::string_view where, std::string_view message)>;
    static int AddCatchWatcher(CatchWatcher watcher);
    static void RemoveCatchWatcher(int id);
    static void Caught(std::string_view where, std::string_view message);

    static void Write(LogType type, std::string_view message, std::string_view stack = {});
    static void Info(std::string_view message) { Write(LogType::LOG, message); }
    static void Warning(std::string_view message) { Write(LogType::WARNING, message); }
    static void Error(std::string_view message) { Write(LogType::ERROR, message); }
    static void Exception(std::string_view message, std::string_view stack = {}) {
        Write(LogType::EXCEPTION, message, stack);
    }

    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        if (Enabled()) Write(LogType::LOG, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        if (Enabled()) Write(LogType::WARNING, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        if (Enabled()) Write(LogType::ERROR, fmt::format(f, std::forward<Args>(args)...));
    }
};

const char* LogTypeName(LogType type);

}  // namespace engine
