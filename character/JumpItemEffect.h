#pragma once
#include "engine/Component.h"

#include <vector>

class CharacterObject;

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

// The jump item's hit box around the character: every enemy it meets while shown takes a dash hit.
class JumpItemEffect : public engine::Component {
public:
    CharacterObject* characterObject = nullptr;
    bool on = false;
    int effectN = 0;
    std::vector<engine::GameObject*> slashObj;
    std::vector<engine::Animator*> slashAnimator;
    std::vector<engine::ParticleSystem*> hitEffect;

    void Start() override;
    void SetOn(bool value) { on = value; }
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
