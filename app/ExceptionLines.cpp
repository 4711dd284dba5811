/*
 * Holds a catch watcher from construction to destruction; its callback captures this, so the
 * destructor must remove it before the object's memory goes.
 */
#include "app/ExceptionLines.h"

#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <string>

ExceptionLines::ExceptionLines(std::function<void(const nlohmann::json&)> print) : print(std::move(print)) {
    watcher = engine::Log::AddCatchWatcher([this](std::string_view where, std::string_view message) {
        ++count;
        this->print({{"event", "exception"}, {"where", std::string(where)}, {"message", std::string(message)}});
    });
}

ExceptionLines::~ExceptionLines() { engine::Log::RemoveCatchWatcher(watcher); }
