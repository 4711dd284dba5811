/*
 * Interface for showing a rewarded video in three steps: Initialize, then Load for a placement,
 * then Show for it. Each step takes a listener whose functions report the outcome. The load and
 * show reports carry the placement's name, so a caller can tell several placements apart.
 */
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The fallback rewarded-video network: placements are loaded by name and report through
// listeners, which may be called on the network's own threads.
class FallbackAdNetwork {
public:
    enum class InitError { INTERNAL_ERROR, INVALID_ARGUMENT };
    enum class LoadError { NO_FILL, INTERNAL_ERROR };
    enum class ShowError { NOT_READY, NOT_INITIALIZED, INTERNAL_ERROR };
    // A skipped video also ends in onComplete rather than onFailure, so a caller has to check for
    // COMPLETED before it grants a reward.
    enum class Completion { COMPLETED, SKIPPED };

    struct InitListener {
        std::function<void()> onComplete;
        std::function<void(InitError error, std::string message)> onFailed;
    };
    struct LoadListener {
        std::function<void(std::string placement)> onLoaded;
        std::function<void(std::string placement, LoadError error, std::string message)> onFailed;
    };
    struct ShowListener {
        std::function<void(std::string placement, ShowError error, std::string message)> onFailure;
        std::function<void(std::string placement)> onStart;
        std::function<void(std::string placement)> onClick;
        std::function<void(std::string placement, Completion state)> onComplete;
    };

    // Virtual because Devices owns the network through a pointer to this interface and deletes it
    // that way.
    virtual ~FallbackAdNetwork() = default;
    virtual void Initialize(std::string_view gameId, bool testMode, InitListener listener) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Load(std::string_view placement, LoadListener listener) = 0;
    virtual void Show(std::string_view placement, ShowListener listener) = 0;
};

}  // namespace engine
