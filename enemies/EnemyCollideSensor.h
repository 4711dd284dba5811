#pragma once
#include "character/AttackEffectObject.h"
#include "engine/Component.h"
#include "engine/Math.h"

class EnemyObject;
class SmallSlimeBoss;

// An enemy's body sensor, on the object tagged "Enemy" (or "Boss"): every player hit on an enemy
// enters here, and the body's contacts go on to the enemy.
class EnemyCollideSensor : public engine::Component {
public:
    EnemyObject* enemyObject = nullptr;
    SmallSlimeBoss* smallSlimeBoss = nullptr;
    engine::GameObject* playerFrontSensor = nullptr;
    // The sensor belongs to a slime boss piece, not to an enemy.
    bool ignoreEnemyObj = false;

    void Awake() override;
    // Hands it the enemy whose check its enters go to.
    void Serve(EnemyObject* enemy);
    // damageType is a damage number kind (none, critical, the elements, heal); `onlyDamage` is not
    // handed on.
    virtual void PlayerAttacked(float damage, AttackEffectObject::AttackType attackType, int damageType, int hitCount,
                                bool onlyDamage, bool magic, int debuffUid, engine::Vector2 knockback);
    void AddDebuff(int debuffUid);
    // It has an enemy standing on the ground.
    bool CheckGround() const;
    // It has an enemy whose body falls.
    bool CheckGroundType() const;
    bool GetFreezeOn() const;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};
