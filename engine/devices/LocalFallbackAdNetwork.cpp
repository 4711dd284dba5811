/*
 * Plays the ad network from a few flags: Initialize and Load decide their outcome from them, and
 * Show needs a placement that an earlier Load put in the loaded set. State changes at once, during
 * the call, while the listener hears of it later through the delivery member. Outcomes are
 * captured by value, so flags changed in between do not affect a pending report.
 */
#include "engine/devices/LocalFallbackAdNetwork.h"

namespace engine {

void LocalFallbackAdNetwork::Initialize(std::string_view id, bool test, InitListener listener) {
    gameId = std::string(id);
    testMode = test;
    initialized = initSucceeds;
    const bool ok = initSucceeds;
    delivery.Deliver([listener = std::move(listener), ok] {
        if (ok && listener.onComplete) listener.onComplete();
        if (!ok && listener.onFailed) listener.onFailed(InitError::INTERNAL_ERROR, "initialisation failed");
    });
}

void LocalFallbackAdNetwork::Load(std::string_view placement, LoadListener listener) {
    loads.emplace_back(placement);
    const bool ok = initialized && ready;
    // The set holds a name once, so loading a placement twice before showing it still allows only
    // one show.
    if (ok) loaded.emplace(placement);
    delivery.Deliver([listener = std::move(listener), name = std::string(placement), ok] {
        if (ok && listener.onLoaded) listener.onLoaded(name);
        if (!ok && listener.onFailed) listener.onFailed(name, LoadError::NO_FILL, "no ad to show");
    });
}

void LocalFallbackAdNetwork::Show(std::string_view placement, ShowListener listener) {
    std::string name(placement);
    const auto it = loaded.find(placement);
    if (!initialized || it == loaded.end()) {
        // Missing initialisation is reported ahead of a missing load: before a successful
        // Initialize the error is NOT_INITIALIZED, even for a placement never loaded.
        const ShowError error = initialized ? ShowError::NOT_READY : ShowError::NOT_INITIALIZED;
        delivery.Deliver([listener = std::move(listener), name = std::move(name), error] {
            if (listener.onFailure) listener.onFailure(name, error, "placement not ready");
        });
        return;
    }
    // Showing uses the load up, so a second Show of the same placement reports NOT_READY until
    // Load succeeds again.
    loaded.erase(it);
    // Recorded before the name is moved into the callback below, which leaves the local string
    // unspecified.
    shown.push_back(name);
    const Completion state = completes ? Completion::COMPLETED : Completion::SKIPPED;
    // Start and completion come in order, from the same thread.
    delivery.Deliver([listener = std::move(listener), name = std::move(name), state] {
        if (listener.onStart) listener.onStart(name);
        if (listener.onComplete) listener.onComplete(name, state);
    });
}

}  // namespace engine
