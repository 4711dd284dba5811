#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class CapsuleCollider2D;
class Rigidbody2D;
}  // namespace engine

// The keyboard demo's character base: jumps, a drop-through jump, and the landing check.
class PlayerController : public engine::Component {
public:
    bool IsSit = false;
    int currentJumpCount = 0;
    bool isGrounded = false;
    bool OnceJumpRayCheck = false;
    bool Is_DownJump_GroundCheck = false;
    float m_MoveX = 0;
    engine::Rigidbody2D* m_rigidbody = nullptr;
    engine::CapsuleCollider2D* m_CapsulleCollider = nullptr;
    engine::Animator* m_Anim = nullptr;
    float MoveSpeed = 6;
    int JumpCount = 2;
    float jumpForce = 13;
    engine::Vector2 RayDir{0, -1};
    float PretmpY = 0;
    float GroundCheckUpdateTic = 0;
    float GroundCheckUpdateTime = 0.01f;

    void prefromJump();
    void DownJump();
    // Once a jump has stopped rising on the ground: the landing, and the jumps counted anew.
    void GroundCheckUpdate();
    virtual void LandingEvent() = 0;

    // Standing is a contact whose normal points up.
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

protected:
    void PlayState(const char* state);

private:
    engine::Routine ColliderBack();
    void CheckStanding(const engine::Collision2D& collision);
};
