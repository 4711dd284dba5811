/*
 * Holds one coming moment per waiting mail in ascending order, so Update compares the server clock
 * with the front alone. Init fills the list, and CheckNextTimer removes the passed moment and
 * updates the lobby's red dot. An open box is not redrawn but flagged, so that closing it brings
 * up the expiry warning.
 */
#include "events/PostTimer.h"

#include "engine/GameObject.h"
#include "events/PostData.h"
#include "events/PostUI.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

#include <algorithm>

void PostTimer::Init() {
    endTimeList.clear();
    const engine::DateTime now = Player::ServerTime();
    for (const auto& post : LoginManager::postList) {
        if (post == nullptr || !post->CheckRemain() || PostUI::PostState(post->uid) > 1) continue;
        if (post->endDate <= now) continue;
        // A mail not yet started waits for its start, a running one for its end.
        const engine::DateTime t = post->startDate > now ? post->startDate : post->endDate;
        endTimeList.insert(std::upper_bound(endTimeList.begin(), endTimeList.end(), t), t);
    }
    timerOn = !endTimeList.empty();
}

void PostTimer::Update() {
    if (!timerOn || endTimeList.empty()) return;
    if (Player::ServerTime() > endTimeList.front()) CheckNextTimer();
}

void PostTimer::CheckNextTimer() {
    if (!endTimeList.empty()) endTimeList.erase(endTimeList.begin());
    timerOn = !endTimeList.empty();
    if (LobbyUI::instance != nullptr) LobbyUI::instance->CheckPostRedDot();
    if (postUI == nullptr) return;
    if (postUI->IsOpen()) {
        postUI->postEndCheck = true;
    } else {
        postUI->RefreshList(false);
    }
}
