#pragma once
#include "character/AttackEffectObject.h"
#include "engine/Routine.h"

#include <array>
#include <vector>

class CharacterObject;
class EnemyCollideSensor;
class SmallSlimeBoss;

// The rising slash: hits each enemy once while `damageOn`, with the critical its owner rolled,
// and lasts until it is switched off.
class PlayerUpperAtk : public AttackEffectObject {
public:
    CharacterObject* characterObject = nullptr;
    bool initPosition = false;
    std::vector<EnemyCollideSensor*> enemyList;
    std::vector<EnemyCollideSensor*> hitEnemyList;
    std::vector<EnemyCollideSensor*> enemyKnockbackList;
    std::vector<SmallSlimeBoss*> slimeList;
    std::vector<SmallSlimeBoss*> hitSlimeList;
    engine::RoutineHandle slowCoroutine;
    std::array<engine::GameObject*, 3> upperHitEffects{};
    bool damageOn = false;
    float lastDamageTime = 0;
    float damageDelay = 0;
    bool slowOn = false;
    int hitCount = 0;
    bool fireImpactOn = false;

    void Init(engine::Vector3 direction, float power, engine::Vector2 range, float speed, float angle) override;
    void ActiveEffect() override {}
    void Inactive() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    int UpperHitEffectCount() const;
    // The next of the upper hit effects, played where the collider is.
    void ShowUpperHitEffect(engine::Collider2D* other);
    void AdvanceHitCount();
    void HitSlime(engine::Collider2D* other, SmallSlimeBoss& slime);
};
