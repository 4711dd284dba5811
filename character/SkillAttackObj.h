#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

#include <vector>

class EnemyObject;

// A skill's area on its visual: while on, it lists the enemies whose bodies come into it. An
// enemy with two body colliders is listed once per collider, so each of them counts.
class SkillAttackObj : public engine::Component {
public:
    // Handles: an enemy may be pooled or destroyed while it stays listed.
    std::vector<engine::Handle<EnemyObject>> inrangeEnemyList;
    bool skillOn = false;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};
