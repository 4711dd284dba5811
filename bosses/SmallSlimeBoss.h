#pragma once
#include "enemies/EnemyObject.h"

// A part of the slime boss. Player hits on a part enter through Attacked, which the slime boss
// leaves empty: hits on the parts do nothing.
class SmallSlimeBoss : public EnemyObject {
public:
    enum class Type { SUB = 0, MAIN = 1 };

    Type type = Type::SUB;
    int patternNum = 0;

    virtual void Attacked(float power, AttackEffectObject::AttackType attackType, int damageType, int hitCount, bool magic,
                          engine::Vector2 knockback, int debuffUid);
};
