/*
 * Registers the shared holder of atlas names on Awake and releases it on OnDestroy.
 */
#include "client/AtlasManager.h"

#include "engine/SingleInstance.h"

void AtlasManager::Awake() { engine::ClaimInstance(instance, this); }

void AtlasManager::OnDestroy() { engine::ReleaseInstance(instance, this); }
