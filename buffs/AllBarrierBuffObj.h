#pragma once
#include "buffs/EquipmentBuffEffectObject.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

class AllBarrierNearEnemySensor;
class AllBarrierPurificationObj;
class EnemyObject;

namespace engine {
class Animator;
}

// A shield that swallows one hit. With its raises it comes back after a delay, and breaking it
// may purify the ordinary enemies near the character and strikes the bosses there.
class AllBarrierBuffObj : public EquipmentBuffEffectObject {
public:
    static constexpr float kPurifySeconds = 0.1f;
    // The hit on a boss: three times the attack with its damage bonuses.
    static constexpr float kBossHit = 300;

    bool barrierRecover = false;
    bool purifyOn = false;
    float recoverDelay = 0;
    int purifyChance = 0;
    engine::Animator* animator = nullptr;
    engine::Animator* animator_sub1 = nullptr;
    engine::Animator* animator_sub2 = nullptr;
    AllBarrierNearEnemySensor* enemySensor = nullptr;
    std::string purifyPrefab;
    std::vector<AllBarrierPurificationObj*> purifyObjList;

    void Init(const EquipmentBuffData& data, SIDE side, engine::GameObject* target, int overlap) override;
    // The shield takes a hit.
    void BuffEffect() override;
    void BuffEnd() override {}
    void Purification(EnemyObject* enemy);
    void PurificationEnd(AllBarrierPurificationObj* flash);
    void Upgrade(bool recover, float delaySeconds) {
        barrierRecover = recover;
        recoverDelay = delaySeconds;
    }
    void Upgrade2(int chance);
    // The boss hit of a break, through the enemy's body sensor.
    static void StrikeBoss(engine::GameObject& bodyObject);

private:
    engine::Routine PurifyEnemy();
    engine::Routine Recover();
    AllBarrierPurificationObj* TakeFlash();
};
