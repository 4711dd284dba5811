#pragma once
#include "character/AttackEffectObject.h"

// An enemy's bullet. The character's swing recognises it; its flight comes with the enemies.
class EnemyLongAtk : public AttackEffectObject {
public:
    void ActiveEffect() override;
};
