#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

#include <string>

class TargetSensor;

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class TweenPosition;
}  // namespace engine

// One element meteor of the meteor shower: it falls somewhere ahead, striking everything it met
// on the way at every new contact, and its blast lands its element on what it holds at the end.
class MeteorObj : public engine::Component {
public:
    static constexpr float kLeftmost = 2;
    static constexpr float kRightmost = 14;
    static constexpr float kLowest = -2.5f;
    static constexpr float kHighest = 2.5f;
    static constexpr int kDropSound = 57;
    static constexpr int kExplosionSound = 58;
    static constexpr float kExplosionLead = 0.05f;
    static constexpr int kLightning = 3;
    static constexpr int kLightningRow = 3;

    engine::Animator* animator = nullptr;
    // The falling meteor, under the stage root.
    engine::GameObject* meteorEffectObj = nullptr;
    // The chain lightning of the lightning meteor.
    engine::GameObject* meteorEffectObj2 = nullptr;
    engine::SpriteRenderer* effectObjSpriteRenderer = nullptr;
    TargetSensor* targetSensor = nullptr;
    engine::TweenPosition* effectTween = nullptr;
    engine::ParticleSystem* explosionEffect = nullptr;
    std::string targetTag;
    int debuffUid = 1;
    bool explosionOn = false;
    int power = 0;
    int debuffChance = 0;
    int powerUp = 0;

    // The meteor taken under the stage root, hidden, its sensor armed.
    void Prepare();
    void Init(int meteorPower, int chance) {
        power = meteorPower;
        debuffChance = chance;
    }
    // Callers have no place to keep clear of and pass 9999 for both.
    void MeteorDrop(float x1, float x2);
    void EffectTweenEnd() { ExplosionStart(); }
    void ExplosionStart();
    void HitEnemy();

private:
    engine::Routine Explosion();
    void SensorOn(bool on);
    const char* FallClip() const;
};
