#include "enemies/EnemyLongAtk.h"

void EnemyLongAtk::ActiveEffect() {}
