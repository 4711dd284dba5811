#pragma once
#include "character/AttackEffectObject.h"

#include <vector>

class EnemyCollideSensor;

// A flying slash or shot: travels `range.x` along `direction`, pushes harder the nearer the
// shooter, and ends at its first contact unless it pierces.
class PlayerLongAtk : public AttackEffectObject {
public:
    std::vector<EnemyCollideSensor*> hitEnemyList;

    void Init(engine::Vector3 direction, float power, engine::Vector2 range, float speed, float angle) override;
    void ActiveEffect() override {}
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
