#pragma once
#include "character/BoostField.h"
#include "engine/Component.h"
#include "engine/Routine.h"

#include <vector>

class CharacterObject;
class MagnetSelfObj;

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

// Infinite mode's wind field: for its duration the stage scrolls fast while the invincible
// character pulls items in, strikes every enemy it meets and breaks breakable blocks.
class InfiniteWindFieldObj : public engine::Component {
public:
    CharacterObject* characterObject = nullptr;
    engine::GameObject* effectObj = nullptr;
    MagnetSelfObj* magnetObj = nullptr;
    engine::RoutineHandle dashCoroutine;
    engine::RoutineHandle bossHitCoroutine;
    int haveMagnetBuff = 0;
    engine::Animator* dashEffectAnimator = nullptr;
    std::vector<engine::GameObject*> slashObj;
    std::vector<engine::Animator*> slashAnimator;
    std::vector<engine::ParticleSystem*> hitEffect;
    int effectN = 0;
    bool on = false;
    float duration = 0;

    void Awake() override;
    void Start() override;
    void UseSkill();
    // Ends the wind field at once, giving everything back as its own end does.
    void EndSkill();
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    boostfield::FieldBox fieldBox;

    engine::Routine Dash();
    // What both ends share: the strikes stopped, the way ahead sensed again, the visuals hidden.
    void StopStrikes();
    void ReleaseCharacter();
    // A strike's damage, worked out in decimal from the dash attack and the skill bonus; a field
    // meets a whole crowd with the same two.
    float StrikeDamage();
    struct Strike {
        int atk = 0;
        int bonus = 0;
        float damage = 0;
        bool known = false;
    } strike;
};
