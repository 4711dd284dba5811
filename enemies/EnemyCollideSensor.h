#pragma once
#include "character/AttackEffectObject.h"
#include "engine/Component.h"
#include "engine/Math.h"

class EnemyObject;
class SmallSlimeBoss;

// An enemy's body sensor, on the object tagged "Enemy" (or "Boss"): every player hit on an enemy
// enters here.
class EnemyCollideSensor : public engine::Component {
public:
    EnemyObject* enemyObject = nullptr;
    SmallSlimeBoss* smallSlimeBoss = nullptr;
    engine::GameObject* playerFrontSensor = nullptr;
    bool ignoreEnemyObj = false;

    // damageType is a damage number kind (none, critical, the elements, heal); `onlyDamage` is not
    // handed on. Hits on a slime boss part wait for the bosses.
    virtual void PlayerAttacked(float damage, AttackEffectObject::AttackType attackType, int damageType, int hitCount,
                                bool onlyDamage, bool magic, int debuffUid, engine::Vector2 knockback);
    // It has an enemy standing on the ground.
    bool CheckGround() const;
};
