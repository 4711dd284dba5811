/*
 * Drops the asked mark once no grant is running or waiting.
 */
#include "lobby/GrantWait.h"

#include "online/LoginManager.h"

bool GrantWait::Waiting() {
    if (asked && (LoginManager::recordedGrantRunning || !LoginManager::waitingGrants.empty())) return true;
    asked = false;
    return false;
}
