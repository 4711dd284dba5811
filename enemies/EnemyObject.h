#pragma once
#include "character/AttackEffectObject.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

// Base of every enemy and boss on the stage. Only what the character asks of it so far.
class EnemyObject : public engine::Component {
public:
    bool isBoss = false;
    // Carries the body sensor and the body box.
    engine::GameObject* bodyObj = nullptr;
    bool dead = false;
    // A dead enemy that can still be hit.
    bool deadHit = false;
    bool isGround = false;
    float knockBackSpeed = 0;

    virtual bool IsBoss() const { return isBoss; }
    // A player's hit; answers whether it landed. The kinds bring the damage and the reaction.
    virtual bool PlayerAttacked(float /*damage*/, AttackEffectObject::AttackType /*attackType*/, int /*damageType*/,
                                int /*hitCount*/, bool /*magic*/, engine::Vector2 /*knockback*/, int /*debuffUid*/) {
        return false;
    }
    // Shrugs off magic (magic true) or physical hits.
    virtual bool CheckImmune(bool /*magic*/) const { return false; }
    // A push without damage.
    virtual void AddForce(engine::Vector3 /*force*/) {}
    // The player jumped; the bosses that judge jump timing answer it.
    virtual void JumpInputCheck() {}
};
