#pragma once
#include "enemies/EnemyObject.h"

// A piece of the slime boss. Player hits on a piece enter through Attacked, which the slime boss
// leaves empty: hits on the pieces do nothing.
class SmallSlimeBoss : public EnemyObject {
public:
    enum class Type { SUB = 0, MAIN = 1 };

    Type type = Type::SUB;
    int patternNum = 0;
    // The piece's fallen check has started.
    bool fallenCheckOn = false;

    virtual void Attacked(float power, AttackEffectObject::AttackType attackType, int damageType, int hitCount, bool magic,
                          engine::Vector2 knockback, int debuffUid);
    // Starts the piece's fallen check, once.
    void GroundEnterCheck() override;
};
