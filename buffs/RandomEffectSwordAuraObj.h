#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

#include <vector>

class EnemyCollideSensor;
class RandomEffectBuffObj;

namespace engine {
class Animator;
class Collider2D;
}  // namespace engine

// The random effect's wind blade: it flies ahead of the character for its range, striking each
// enemy it meets once, and goes back to its owner's idle list.
class RandomEffectSwordAuraObj : public engine::Component {
public:
    RandomEffectBuffObj* randomEffectBuffObj = nullptr;
    std::vector<EnemyCollideSensor*> hitEnemyList;
    engine::Vector3 startPosition;
    engine::Vector3 direction;
    float power = 0;
    engine::Vector2 range;
    float speed = 0;
    engine::Animator* swordWindAnimator = nullptr;
    engine::Animator* swordWindSpriteAnimator1 = nullptr;
    engine::Animator* swordWindSpriteAnimator2 = nullptr;

    // Sets off from where it stands; the angle is not used.
    void Init(engine::Vector3 heading, float damage, engine::Vector2 reach, float pace, float angle);
    void AnimationOn();
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
