/*
 * Issues a fresh code on each successful sign-in and revokes the identity's codes on sign-out.
 */
#include "engine/devices/LocalGamesSignIn.h"

namespace engine {

void LocalGamesSignIn::Authenticate(std::function<void(bool success)> answer) {
    ++authenticateCalls;
    // Copied here so the answer reports this call's outcome, even if the setting changes before
    // delivery.
    const bool ok = authenticateSucceeds;
    if (ok) {
        authenticated = true;
        currentCode = IssueCode(identity, email);
    }
    delivery.Deliver([answer = std::move(answer), ok] {
        if (answer) answer(ok);
    });
}

void LocalGamesSignIn::SignOut() {
    ++signOutCalls;
    if (authenticated) Revoke(identity);
    authenticated = false;
    currentCode.clear();
}

}  // namespace engine
