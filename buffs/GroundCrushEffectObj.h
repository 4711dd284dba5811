#pragma once
#include "buffs/HitEffectPool.h"
#include "engine/Component.h"

#include <vector>

class GroundCrushMasterEffectObj;

namespace engine {
class FrameAnimation;
class GameObject;
}  // namespace engine

// One crush of the ground crush: it strikes each enemy in it once and throws the ordinary ones
// up; its frame animation's end hands it back to its wave.
class GroundCrushEffectObj : public engine::Component {
public:
    static constexpr float kLift = 8;
    GroundCrushMasterEffectObj* groundCrushMasterEffectObj = nullptr;
    engine::FrameAnimation* spriteAnimation = nullptr;
    // Kept for the run: a crush taken again reuses its particles.
    HitEffectPool hitEffects;
    std::vector<engine::GameObject*> hitList;
    int atk = 0;

    void Init(int attack);
    void SetFirstSetting();
    void AnimationStart();
    void EffectEnd();
    void ShowHitEffect(engine::Vector3 position) { hitEffects.Show(position); }
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
