#include "run/GameManager.h"

#include "engine/SingleInstance.h"

void GameManager::Awake() { engine::ClaimInstance(instance, this, false); }

void GameManager::OnDestroy() { engine::ReleaseInstance(instance, this); }
