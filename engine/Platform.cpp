/*
 * Keeps one process-wide set of settings behind a single mutex, which each accessor here holds for
 * its whole call. Two calls in a row may still see a change made in between.
 */
#include "engine/Platform.h"

#include <mutex>

namespace engine {
namespace {

struct Settings {
    Platform::Kind kind = Platform::Kind::ANDROID;
    std::string appVersion = "1.0.0";
    Platform::Language language = Platform::Language::ENGLISH;
};

// Read from foreign threads too (analytics and ad callbacks log the platform).
std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

Settings& State() {
    static Settings settings;
    return settings;
}

}  // namespace

Platform::Kind Platform::Current() {
    const std::lock_guard lock(Mutex());
    return State().kind;
}

void Platform::Set(Kind kind) {
    const std::lock_guard lock(Mutex());
    State().kind = kind;
}

std::string Platform::AppVersion() {
    const std::lock_guard lock(Mutex());
    // The copy is made before the lock is released, so a later SetAppVersion can't change the
    // caller's string.
    return State().appVersion;
}

void Platform::SetAppVersion(std::string version) {
    const std::lock_guard lock(Mutex());
    State().appVersion = std::move(version);
}

Platform::Language Platform::SystemLanguage() {
    const std::lock_guard lock(Mutex());
    return State().language;
}

void Platform::SetSystemLanguage(Language language) {
    const std::lock_guard lock(Mutex());
    State().language = language;
}

void Platform::Reset() {
    const std::lock_guard lock(Mutex());
    // Assigning a fresh Settings restores the defaults declared in the struct, so they are written
    // only there.
    State() = Settings();
}

}  // namespace engine
