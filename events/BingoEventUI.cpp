#include "events/BingoEventUI.h"

#include "engine/SingleInstance.h"

void BingoEventUI::Awake() {
    if (engine::ClaimInstance(instance, this, false)) LobbyPanel::Awake();
}

void BingoEventUI::OnDestroy() { engine::ReleaseInstance(instance, this); }
