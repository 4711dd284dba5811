#pragma once
#include "character/AttackEffectObject.h"

#include <vector>

class CharacterObject;
class EnemyObject;

// The landing of a down attack: pushes enemies aside and breaks blocks, but hurts no enemy.
class PlayerCrashAtk : public AttackEffectObject {
public:
    CharacterObject* characterObject = nullptr;
    std::vector<EnemyObject*> enemyList;

    void Init(engine::Vector3 direction, float power, engine::Vector2 range, float speed, float angle) override;
    void ActiveEffect() override {}
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
