#pragma once
#include "engine/Component.h"

class MeteorBuffObj;

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

// The falling meteor: one down for every two forward, until its owner's blast or y -8.
class MeteorEffectObj : public engine::Component {
public:
    static constexpr float kBottom = -8;

    MeteorBuffObj* meteorBuffObj = nullptr;
    engine::GameObject* meteorObj = nullptr;
    engine::Collider2D* meteorCollider = nullptr;
    bool moveOn = false;
    float moveSpeed = 0;

    void MoveStart();
    void MoveStop() { moveOn = false; }
    void SetMoveSpeed(float speed) { moveSpeed = speed; }
    void ColliderOff();
    void Update() override;
};
