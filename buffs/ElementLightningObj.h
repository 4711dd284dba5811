#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <vector>

class ElementLightningLineObj;
class EnemyObject;
class EquipmentBuffEffectObject;
class SkillObject;
class StageBuffEffectObject;

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// A chain lightning: it strikes an enemy, then the nearest other enemy within reach of the last
// one, until it has struck its number of targets or finds none, and then hands the end back to
// whichever owner launched it (a stage buff, an equipment option or a skill).
class ElementLightningObj : public engine::Component {
public:
    static constexpr float kReach = 8;
    static constexpr float kHideDelay = 0.15f;

    StageBuffEffectObject* parantObj = nullptr;
    EquipmentBuffEffectObject* parantEquipmentObj = nullptr;
    SkillObject* parantSkillObj = nullptr;
    engine::Handle<engine::GameObject> beforeTarget;
    engine::Handle<EnemyObject> target;
    engine::GameObject* basicEffect = nullptr;
    engine::GameObject* activeEffect = nullptr;
    // One strike visual per struck target and one bolt between each two; a chain without visuals
    // strikes all its targets.
    std::vector<engine::Animator*> attackObjAnimators;
    std::vector<ElementLightningLineObj*> elementLightningLineObjs;
    std::vector<engine::Vector3> targetVectors;
    int atk = 0;
    int chain = 0;
    int targetNum = 0;
    // A next target was found: it is struck on the next frame.
    bool chaseOn = false;
    // Element damage bonus percent.
    int atkBuff = 0;
    int atkAbility = 0;

    void Init(EnemyObject* first, int attack, int targets);
    void Active();
    void Update() override;
    void DelayedOff(float delay);

private:
    void Strike();
    // Counts the strike and looks for the next target, or ends.
    void Advance(EnemyObject& struck);
    // The chain has struck all it may: the owner that waits for it is told, else it hides.
    void Finish();
    void HideVisuals();
    void EndOwner();
    EnemyObject* NextTarget() const;
    engine::Routine HideAfter(float delay);
    engine::RoutineHandle delayedOffCoroutine;
};
