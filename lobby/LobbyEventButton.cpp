/*
 * Plays a click sound and passes the event type held in eventUid to the tab; the separate OnClick
 * path runs a callback instead, if one is set.
 */
#include "lobby/LobbyEventButton.h"

#include "client/SoundManager.h"
#include "engine/GameObject.h"
#include "lobby/LobbyEventTab.h"

void LobbyEventButton::ButtonClick() {
    if (SoundManager::instance != nullptr) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, 1);
    if (lobbyEventTab != nullptr) lobbyEventTab->EventButtonClick(eventUid);
}

void LobbyEventButton::SetRedDotObjOn(bool on) {
    if (redDotObj != nullptr) redDotObj->SetActive(on);
}

void LobbyEventButton::OnClick() {
    if (onClickAction) onClickAction();
}
