#pragma once
#include "engine/Component.h"

namespace engine {
class Animator;
}

// The animated character preview of the inventory and patrol screens: the character's animator
// playing its idle and three attack states.
class InvenCharacterObj : public engine::Component {
public:
    static constexpr const char* kController = "character";

    engine::Animator* animator = nullptr;

    // Takes the object's animator, or adds one with the character's controller.
    void Awake() override;
    void IdleStart();
    void Attack1Start();
    void Attack2Start();
    void Attack3Start();
    // The three attack states' speed parameters.
    void SetAttackSpeed(float speed);

private:
    void Bind();
};
