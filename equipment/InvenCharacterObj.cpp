/*
 * Plays the preview character's idle and attack states; each call binds the animator first, so it
 * also works before Awake has run.
 */
#include "equipment/InvenCharacterObj.h"

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"

void InvenCharacterObj::Awake() { Bind(); }

void InvenCharacterObj::Bind() {
    if (animator != nullptr) return;
    animator = GetComponent<engine::Animator>();
    if (animator == nullptr) animator = gameObject()->AddComponent<engine::Animator>();
    // A controller already set on the animator stays; kController only fills an empty one, so an
    // object can bring its own animation set.
    if (animator->runtimeAnimatorController() == nullptr) animator->SetController(kController);
}

void InvenCharacterObj::IdleStart() {
    Bind();
    animator->Play("Idle");
}

void InvenCharacterObj::Attack1Start() {
    Bind();
    animator->Play("Attack1");
}

void InvenCharacterObj::Attack2Start() {
    Bind();
    animator->Play("Attack2");
}

void InvenCharacterObj::Attack3Start() {
    Bind();
    animator->Play("Attack3");
}

void InvenCharacterObj::SetAttackSpeed(float speed) {
    Bind();
    for (const char* parameter : {"NormalAttackSpeed1", "NormalAttackSpeed2", "NormalAttackSpeed3"}) {
        animator->SetFloat(parameter, speed);
    }
}
