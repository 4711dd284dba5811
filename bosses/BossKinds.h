#pragma once

class EnemyKindRegistry;

// Registers the boss kinds.
void RegisterBossKinds(EnemyKindRegistry& registry);
