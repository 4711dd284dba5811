/*
 * Carries a character through jumps, drops and landings. Collision callbacks keep isGrounded,
 * prefromJump clears it and arms OnceJumpRayCheck, and GroundCheckUpdate, while armed, waits for
 * the landing that resets the jump count.
 */
#include "character/PlayerController.h"

#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
constexpr float kDropForce = 10;
constexpr float kDropThroughTime = 0.3f;
// A contact this steep or flatter is ground to stand on.
constexpr float kStandingNormalY = 0.5f;
}  // namespace

void PlayerController::PlayState(const char* state) {
    if (m_Anim) m_Anim->Play(state);
}

void PlayerController::prefromJump() {
    PlayState("Jump");
    if (m_rigidbody) {
        // The old velocity goes first, so a jump begun while falling rises as high as one from the
        // ground.
        m_rigidbody->SetVelocity({0, 0});
        m_rigidbody->AddForce({0, jumpForce}, engine::Rigidbody2D::ForceMode::Impulse);
    }
    isGrounded = false;
    OnceJumpRayCheck = true;
    ++currentJumpCount;
}

void PlayerController::DownJump() {
    if (!isGrounded || Is_DownJump_GroundCheck) return;
    PlayState("Jump");
    if (m_rigidbody) m_rigidbody->AddForce({0, -kDropForce});
    isGrounded = false;
    // With the collider off the character falls through what it stands on; ColliderBack turns it
    // on again after 0.3 seconds. A drop neither counts as a jump nor arms the landing check.
    if (m_CapsulleCollider) m_CapsulleCollider->SetEnabled(false);
    StartCoroutine(ColliderBack());
}

engine::Routine PlayerController::ColliderBack() {
    co_await engine::WaitForSeconds(kDropThroughTime);
    if (m_CapsulleCollider) m_CapsulleCollider->SetEnabled(true);
}

void PlayerController::GroundCheckUpdate() {
    if (!OnceJumpRayCheck) return;
    GroundCheckUpdateTic += engine::Time::deltaTime();
    if (GroundCheckUpdateTic <= GroundCheckUpdateTime) return;
    GroundCheckUpdateTic = 0;
    const float y = transform().position().y;
    // Heights are compared between samples more than GroundCheckUpdateTime apart, and a rise
    // between them is no landing. Clearing OnceJumpRayCheck lets LandingEvent run once for each
    // arming.
    if (PretmpY != 0 && y <= PretmpY && isGrounded) {
        currentJumpCount = 0;
        LandingEvent();
        OnceJumpRayCheck = false;
    }
    PretmpY = y;
}

void PlayerController::CheckStanding(const engine::Collision2D& collision) {
    for (const engine::ContactPoint2D& contact : collision.contacts()) {
        // One such contact is enough. A unit normal with y 0.5 leans 60 degrees from upright, so
        // gentler slopes hold the character while a wall, with y near 0, does not.
        if (contact.normal.y >= kStandingNormalY) {
            isGrounded = true;
            return;
        }
    }
}

void PlayerController::OnCollisionEnter2D(const engine::Collision2D& collision) { CheckStanding(collision); }

void PlayerController::OnCollisionStay2D(const engine::Collision2D& collision) {
    // Not at the very start of a jump, which leaves the ground.
    if (OnceJumpRayCheck && m_rigidbody && m_rigidbody->velocity().y > 0) return;
    CheckStanding(collision);
}

// Leaving one collider clears the flag even if another still carries the character; the next stay
// contact can set it again.
void PlayerController::OnCollisionExit2D(const engine::Collision2D&) { isGrounded = false; }
