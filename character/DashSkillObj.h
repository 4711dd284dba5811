#pragma once
#include "character/BoostField.h"
#include "character/SkillObject.h"
#include "engine/Routine.h"

#include <vector>

class MagnetSelfObj;

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

// The dash item's dash: the stage scrolls at dash speed while the invincible character strikes
// every enemy it touches, breaks breakable blocks and pulls items in.
class DashSkillObj : public SkillObject {
public:
    MagnetSelfObj* magnetObj = nullptr;
    engine::RoutineHandle dashCoroutine;
    engine::RoutineHandle bossHitCoroutine;
    int haveMagnetBuff = 0;
    engine::ParticleSystem* dustObj = nullptr;
    std::vector<engine::GameObject*> slashObj;
    std::vector<engine::Animator*> slashAnimator;
    std::vector<engine::ParticleSystem*> hitEffect;
    int effectN = 0;

    void Start() override;
    void UseSkill() override;
    void EndSkill() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    // The jump item's window keeps the box quiet while its own one strikes.
    void QuietBox(bool quiet);

private:
    boostfield::FieldBox fieldBox;
    bool boxQuiet = false;

    engine::Routine DashRoutine();
    // The magnet field back to rest and the MAGNET buff's own picture shown again.
    void ResetMagnet();
    // What both ends give back to the character: its skill and lock flags, its state, its melee sensor.
    void ReleaseCharacter();
    void PlayHitVisual();
};
