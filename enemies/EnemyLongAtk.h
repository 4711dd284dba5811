#pragma once
#include "character/AttackEffectObject.h"

class EnemyObject;

// The enemy hit boxes. All damage goes through the character's damage entry; the decoy takes a hit
// meant for the character when it is touched instead.

// A melee or body box, a child of its enemy and live while its object is on.
class EnemyAttack : public AttackEffectObject {
public:
    void ActiveEffect() override {}
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// A bullet flying straight from its owner's pool back to it.
class EnemyLongAtk : public AttackEffectObject {
public:
    EnemyObject* enemyObject = nullptr;

    void ActiveEffect() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    // Back to the owner's pool and off (the character's bullet break uses it).
    void DisableObj();
    void SetEnemyObject(EnemyObject* owner) { enemyObject = owner; }
    void SetStop(bool value) { stop = value; }
};

// A thrown object that its owner moves.
class EnemyThrowAtk : public AttackEffectObject {
public:
    void ActiveEffect() override {}
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
