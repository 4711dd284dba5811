#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class EnemyObject;
class SkillObject;

namespace engine {
class GameObject;
}

// A chain-lightning strike: hits its first enemy, then jumps to the nearest other enemy within
// reach until it has struck its number of targets or finds none, and tells its owner it is over.
class ElementLightningObj : public engine::Component {
public:
    // The skill that launched it, told at the chain's end; none for other owners.
    SkillObject* parantSkillObj = nullptr;
    engine::Handle<engine::GameObject> beforeTarget;
    engine::Handle<EnemyObject> target;
    int atk = 0;
    int chain = 0;
    int targetNum = 0;
    // A next target was found: it is struck on the next frame.
    bool chaseOn = false;
    int atkBuff = 0;

    void Init(EnemyObject* first, int atk, int targetNum);
    void Active();
    void Update() override;
    void DelayedOff(float delay);

private:
    void Strike();
    EnemyObject* NextTarget() const;
    void End();
    engine::Routine DelayedOffRoutine(float delay);

    engine::RoutineHandle delayedOffCoroutine;
};
