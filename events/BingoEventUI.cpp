#include "events/BingoEventUI.h"

#include "engine/SingleInstance.h"

void BingoEventUI::Awake() { engine::ClaimInstance(instance, this, false); }

void BingoEventUI::OnDestroy() { engine::ReleaseInstance(instance, this); }
