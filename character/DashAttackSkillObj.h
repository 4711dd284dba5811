#pragma once
#include "character/SkillObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

class DashTargetSensor;
class EnemyObject;

// In slowed time the character dashes from enemy to enemy of the area ahead, leftmost first,
// striking each, and comes back to the run. In a boss fight it dashes once, returns to where it
// started and gives every enemy it found two closing blows.
class DashAttackSkillObj : public SkillObject {
public:
    DashTargetSensor* dashTargetSensor = nullptr;
    bool dashAttackOn = false;
    bool dashAttackFinish = true;
    float dashAttackSpeed = 0;
    float dashAttackDuration = 0.4f;
    float dashAttackStartTime = 0;
    engine::Vector3 dashAttackStartPosition;
    engine::Vector3 dashAttackFinishPosition;
    float dashAttackMapSpeed = 0;
    float dashAttackXSpeed = 0;
    float dashAttackYSpeed = 0;
    bool dashAttackMove = false;
    float dashAttackTimeScale = 0.2f;
    float targetEnemyCount = 0;
    float skillAttackCount = 0;
    std::vector<engine::Handle<EnemyObject>> targetEnemyList;
    std::string finishEffect;
    std::vector<engine::GameObject*> unuseFinishEffect;
    engine::RoutineHandle dashAttackEndCoroutine;

    void Init(std::shared_ptr<CharacterSkillData> row) override;
    void UseSkill() override;
    void EndSkill() override;
    void FixedUpdate() override;

private:
    bool frontSensorWasOn = true;
    // Run at the first use and again for every chained target.
    void DashAttackStart();
    void DashToward(engine::Vector3 target);
    void DashAttackHit();
    void StartDashAttackEnd();
    engine::Routine DashAttackEnd();
    // The end of a sequence outside a boss fight: the listed enemies released, everything given back.
    void CloseSequence(const std::vector<engine::Handle<EnemyObject>>& release);
    // The boss fight's way back has ended.
    void ReturnEnd();
    engine::Routine FinishAttack();
    void FinishBlows(int percent);
    void ReleaseTargets();
    engine::GameObject* TakeFinishEffect();
    // The character upright, still, and its body solid under gravity again.
    void SettleCharacter();
    bool BossFight() const;
    // The share of the character's attack that a hit of this percent strikes for, skill damage added.
    float Damage(int percent) const;
    void SetFinish(bool finish);
};
