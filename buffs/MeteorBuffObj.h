#pragma once
#include "buffs/StageBuffEffectObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <optional>
#include <string>
#include <vector>

class CharacterObject;
class MeteorEffectObj;
class TargetSensor;

namespace engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

// A meteor stage buff (fire, ice or lightning): the character's double jumps take turns at
// dropping its meteor, which bursts on the first enemy, ground, wall or trap block it meets and
// hits every enemy in its blast.
class MeteorBuffObj : public StageBuffEffectObject {
public:
    static constexpr float kMoveSpeed = 17;
    static constexpr int kLaunchSound = 57;
    static constexpr int kExplosionSound = 58;
    static constexpr float kExplosionLead = 0.05f;
    static constexpr int kLightningDebuff = 3;

    MeteorEffectObj* meteorEffectObj = nullptr;
    engine::Animator* animator = nullptr;
    TargetSensor* targetSensor = nullptr;
    // The flight tween of a template that has one; the impact switches it off.
    engine::Component* effectTween = nullptr;
    engine::SpriteRenderer* meteorSpriteRenderer = nullptr;
    engine::ParticleSystem* explosionEffect = nullptr;
    // The lightning meteor's chain lightning.
    engine::GameObject* effectObj2 = nullptr;
    std::string targetTag;
    int debuffUid = -1;
    engine::Vector2 searchCenter{3, -1};
    engine::Vector2 searchExtent{12, 6};
    bool randomTarget = false;
    // The stage stands still; the character sets it as the scroll stops and starts.
    bool screenFixed = false;
    float fixedRevision = -4;
    bool explosionOn = false;
    engine::Vector3 startPosition;
    engine::Vector3 targetPosition;
    // Set while the meteor master fires this meteor instead.
    bool stop = false;
    // Physics time of the last launch of its own turn, in seconds.
    float lastBuffTime = 0;

    void Init(const StageBuffData& data, SIDE side, engine::GameObject* target, int overlap) override;
    // The meteor set-up alone, as the master takes the meteor over.
    void Init();
    void Update() override {}
    bool CheckCooltime() override;
    void SetTargetPosition(engine::Vector3 start, engine::Vector3 target);
    // A launch when the cool-down allows it.
    void BuffEffect() override;
    // A launch from there, whatever the cool-down.
    void MeteorOn(engine::Vector3 start, engine::Vector3 target);
    void SetScaleUp(float addScale);
    void HitTarget();
    void ExplosionStart();
    void EffectTweenEnd();
    void SetStop(bool value) { stop = value; }
    void SetRandomTarget(bool value) { randomTarget = value; }
    // The chain lightning ended.
    void BuffEnd() override;
    // The blast itself, on what the meteor's area holds now.
    void Explode();
    // A blast of `base` on what it struck: each lands the debuff by `chance`, or always without
    // one; a lightning blast starts the chain its holder carries on the first enemy it lands on.
    static void Strike(const std::vector<engine::Handle<engine::GameObject>>& struck, int base, int debuff, std::optional<int> chance,
                       engine::GameObject* chain);

protected:
    virtual const char* FallClip() const;
    // The blast's damage before the throwing bonus, and the chance its element lands by (always
    // without one).
    virtual int BlastBase(const CharacterObject& character) const;
    virtual std::optional<int> BlastChance() const { return stageBuffData.chance1; }

private:
    engine::Routine Explosion();
};
