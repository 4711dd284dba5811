#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <vector>

class CharacterObject;
class EnemyCollideSensor;

namespace engine {
class GameObject;
}

// The counter shot of a ranged parry: flies at the attacker and strikes when it reaches it,
// hitting every enemy it touched on the way, then ends the parry.
class RangedParryingAtk : public engine::Component {
public:
    CharacterObject* playerObj = nullptr;
    // A handle: the attacker may be gone before the shot arrives.
    engine::Handle<engine::GameObject> targetObj;
    int atk = 0;
    float speed = 0;
    engine::Vector3 startPosition;
    engine::Vector3 direction;
    float range = 0;
    bool moveOn = false;
    std::vector<EnemyCollideSensor*> hitEnemys;

    void Init(int atk, float speed);
    void SetDirection();
    void SetPlayerObj(CharacterObject* character) { playerObj = character; }
    void SetTargetObj(engine::GameObject* target);
    void Shoot() { moveOn = true; }
    void HitTarget();

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    void AddHit(EnemyCollideSensor* sensor);
};
