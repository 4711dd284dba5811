#include "bosses/BossKinds.h"

#include "enemies/EnemyKindRegistry.h"

void RegisterBossKinds(EnemyKindRegistry&) {
    // The boss kinds register here as they are written; until then boss maps stand empty.
}
