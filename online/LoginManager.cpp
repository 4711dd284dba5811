#include "online/LoginManager.h"

#include "engine/SingleInstance.h"

void LoginManager::Awake() { engine::ClaimInstance(instance, this); }

void LoginManager::OnDestroy() { engine::ReleaseInstance(instance, this); }
