#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/anim/AnimationEventReceiver.h"

#include <string>

namespace engine {
class Animator;
struct AnimatorController;
class GameObject;
class SpriteRenderer;
}  // namespace engine

// One shadow of the character: it replays the character's attacks a little later, fainter the
// further back it stands. The character's clip events reach it and do nothing.
class MultiAttackObj : public engine::Component, public engine::AnimationEventReceiver {
public:
    static constexpr float kDelayEach = 0.3f;
    static constexpr float kShown = 0.2f;

    engine::Animator* animator = nullptr;
    engine::GameObject* spriteObj = nullptr;
    engine::SpriteRenderer* spriteRenderer = nullptr;
    int multiNum = 0;

    MultiAttackObj();
    void Init(const engine::AnimatorController* controller, int num);
    void SetAttackSpeed(float interval);
    void BuffEffect(const std::string& state);

private:
    engine::Routine DelayedAnimation(std::string state);
};
