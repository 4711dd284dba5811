#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

class JumpAttackSubBuffObj;
class JumpAttackSubExplosion;

namespace engine {
class Animator;
class GameObject;
class Rigidbody2D;
}  // namespace engine

// A thrown bomb: it bursts on the first enemy it touches, or when its fuse runs out, and is idle
// again 0.4 s after.
class JumpAttackSubObj : public engine::Component {
public:
    static constexpr int kBlastSound = 81;
    static constexpr float kBlastSeconds = 0.4f;

    JumpAttackSubBuffObj* buffRoot = nullptr;
    engine::GameObject* spriteRootObj = nullptr;
    engine::GameObject* enemyCheckObj = nullptr;
    JumpAttackSubExplosion* jumpAttackSubExplosion = nullptr;
    engine::Animator* animator = nullptr;
    engine::Rigidbody2D* body = nullptr;
    int atk = 0;
    bool explosion = false;
    // The fuse, in seconds.
    float duration = 0;

    virtual void Init(int attack, float fuse);
    void Shot();
    // An enemy touched it.
    void EnemyEnter();

protected:
    // Back to its owner's idle list.
    virtual void Retire();

private:
    engine::RoutineHandle autoCoroutine;
    engine::Routine AutoExplosion();
    void Explode();
    engine::Routine Disable();
};
