#include "events/MainQuestUI.h"

#include "engine/SingleInstance.h"

void MainQuestUI::Awake() { engine::ClaimInstance(instance, this, false); }

void MainQuestUI::OnDestroy() { engine::ReleaseInstance(instance, this); }
