/*
 * Finds the components the base class works with, then moves the character along its local x each
 * frame. A set moveOn comes first and walks it forward at MoveSpeed; otherwise a grounded runner
 * slides back toward local x 0.
 */
#include "character/PlayerCharacterBase.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kDriftSpeed = 5;
}

void PlayerCharacterBase::Start() {
    if (auto* capsule = GetComponent<engine::CapsuleCollider2D>()) m_CapsulleCollider = capsule;
    if (engine::Transform* model = transform().Find("model")) {
        if (auto* animator = model->gameObject()->GetComponent<engine::Animator>()) m_Anim = animator;
    }
    m_rigidbody = GetComponent<engine::Rigidbody2D>();
    moveOn = false;
}

void PlayerCharacterBase::Update() {
    CheckInput();
    const float dt = engine::Time::deltaTime();
    engine::Vector3 local = transform().localPosition();
    if (moveOn) {
        local.x += MoveSpeed * dt;
    } else if (run && isGrounded && local.x != 0) {
        // The step is capped at the distance left, so the slide ends on 0 instead of swinging
        // around it: at x 0.05 with dt 0.02 the step is 0.05, not 0.1.
        const float step = std::min(dt * kDriftSpeed, std::fabs(local.x));
        local.x += local.x > 0 ? -step : step;
    } else {
        return;
    }
    transform().SetLocalPosition(local);
}
