#include "lobby/PlayerInfoUI.h"

#include "engine/SingleInstance.h"

void PlayerInfoUI::Awake() { engine::ClaimInstance(instance, this, false); }

void PlayerInfoUI::OnDestroy() { engine::ReleaseInstance(instance, this); }
