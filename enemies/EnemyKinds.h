#pragma once

class EnemyKindRegistry;

// Registers the ordinary enemy kinds.
void RegisterEnemyKinds(EnemyKindRegistry& registry);
