#pragma once
#include "character/AttackEffectObject.h"
#include "engine/Component.h"
#include "engine/Math.h"

// Base of every enemy and boss on the stage. Only what the character asks of it so far.
class EnemyObject : public engine::Component {
public:
    bool isBoss = false;
    bool dead = false;
    // A dead enemy that can still be hit.
    bool deadHit = false;
    float knockBackSpeed = 0;

    virtual bool IsBoss() const { return isBoss; }
    // A player's hit; answers whether it landed. The kinds bring the damage and the reaction.
    virtual bool PlayerAttacked(int /*damage*/, AttackEffectObject::AttackType /*attackType*/, int /*damageType*/, int /*hitCount*/,
                                bool /*magic*/, engine::Vector2 /*knockback*/, int /*debuffUid*/) {
        return false;
    }
};
