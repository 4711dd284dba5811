#pragma once
#include "buffs/HitEffectPool.h"
#include "engine/Component.h"
#include "engine/anim/AnimationEventReceiver.h"

#include <vector>

class StageBuffEffectObject;

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// The explosion of an element master where its element landed: every enemy it touches is hit
// once, and may be given the element in turn. Its clip's end hands it back to its buff.
class MasterExplosionObj : public engine::Component, public engine::AnimationEventReceiver {
public:
    engine::Animator* animator = nullptr;
    engine::Animator* centerAnimator = nullptr;
    // Kept for the run: one list of hit particles per explosion object.
    HitEffectPool hitEffects;
    std::vector<engine::GameObject*> hitList;
    int atk = 0;
    // Percent.
    int chance = 0;

    void Awake() override;
    void Init(int attack, int elementChance);
    void EffectOn();
    void EffectEndEvent();
    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    virtual StageBuffEffectObject* Owner() const = 0;
    // The element's debuff uid.
    virtual int DebuffUid() const = 0;
    virtual void PlayClips() = 0;
    // A hit found no particle to show.
    virtual void NoHitEffect() {}
};
