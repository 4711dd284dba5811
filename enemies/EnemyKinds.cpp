#include "enemies/EnemyKinds.h"

#include "enemies/EnemyKindRegistry.h"

void RegisterEnemyKinds(EnemyKindRegistry&) {
    // The enemy kinds register here as they are written; until then maps skip their enemies.
}
