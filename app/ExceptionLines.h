#pragma once
#include <functional>

#include <nlohmann/json_fwd.hpp>

// Every exception the engine's boundaries catch while it lives, as an `exception` line (where and
// message), counted. The engine's log may be off (the start scene switches it off); its catch
// watchers are not, so a play sees every exception the game code throws.
class ExceptionLines {
public:
    explicit ExceptionLines(std::function<void(const nlohmann::json&)> print);
    ~ExceptionLines();
    ExceptionLines(const ExceptionLines&) = delete;
    ExceptionLines& operator=(const ExceptionLines&) = delete;

    int Count() const { return count; }

private:
    std::function<void(const nlohmann::json&)> print;
    int count = 0;
    int watcher = 0;
};
