/*
 * Plays a given attack state on a shadow sprite after a delay set by the shadow's number, then
 * hides it again. Init must come first, since it supplies that number and the animator's
 * controller.
 */
#include "buffs/MultiAttackObj.h"

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"

MultiAttackObj::MultiAttackObj() {
    for (const char* event : {"AttackOn", "AttackOff", "NormalAttackOff", "JumpAttack2On", "JumpAttack2Off", "JumpFrontAttackOn",
                              "JumpFrontAttackOff", "JumpUpperAttackOn", "JumpUpperAttackOff", "ActionOn", "ActionOff",
                              "PreinputOn", "CancelInputOn", "CancelInputOff", "RushFinish"}) {
        RegisterAnimationEvent(event, [] {});
    }
}

void MultiAttackObj::Init(const engine::AnimatorController* controller, int num) {
    multiNum = num;
    if (animator != nullptr) animator->SetController(controller);
    if (spriteRenderer != nullptr) {
        spriteRenderer->sortingOrder = 50 - num;
        // The number must be at least 1. Shadow 2 is drawn at order 48 with alpha 0.35, behind and
        // fainter than shadow 1.
        spriteRenderer->color = {0.7f, 0.7f, 0.7f, 0.7f / static_cast<float>(num)};
    }
}

void MultiAttackObj::SetAttackSpeed(float interval) {
    const float x = interval - 0.01f;
    // An interval of 0.51 gives speed 2; at 0.01 or less the speed is fixed at 10, which avoids
    // dividing by zero or going negative.
    if (animator != nullptr) animator->SetFloat("NormalAttackSpeed", x <= 0 ? 10.0f : 1.0f / x);
}

void MultiAttackObj::BuffEffect(const std::string& state) { StartCoroutine(DelayedAnimation(state)); }

// The state is taken by value because the coroutine outlives the caller's string.
engine::Routine MultiAttackObj::DelayedAnimation(std::string state) {
    co_await engine::WaitForSeconds(static_cast<float>(multiNum) * kDelayEach);
    if (spriteObj != nullptr) spriteObj->SetActive(true);
    if (animator != nullptr) {
        animator->SetEnabled(true);
        animator->Play(state, -1, 0);
    }
    co_await engine::WaitForSeconds(kShown);
    if (animator != nullptr) animator->SetEnabled(false);
    if (spriteObj != nullptr) spriteObj->SetActive(false);
}
