#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

#include <vector>

class CharacterObject;
class EnemyObject;
class SmallSlimeBoss;

namespace engine {
class Collider2D;
}

// The sight sensor (`rangeCheckObj`): the character coming in calls the enemy's RangeCheck. While
// the character waits at the opening or a reward shop, the call waits until it goes on.
class EnemyRangeCheck : public engine::Component {
public:
    EnemyObject* enemyObject = nullptr;
    bool waitOpening = false;
    CharacterObject* targetCharacter = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void PlayerLockOn();

protected:
    virtual void Check();
    engine::Routine WaitOpening();
};

// The attack-range sensor (`attackRangeCheckObj`): coming in calls AttackRangeCheck, leaving
// AttackRangeOutCheck.
class EnemyAttackRangeCheck : public EnemyRangeCheck {
public:
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void PlayerLost();

protected:
    void Check() override;
};

// Ground pieces in front of the enemy block it.
class EnemyFrontSensor : public engine::Component {
public:
    EnemyObject* m_root = nullptr;
    std::vector<engine::GameObject*> CollideList;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};

// Landing on and leaving ground and blocks.
class EnemyGroundCheck : public engine::Component {
public:
    EnemyObject* enemyObject = nullptr;
    SmallSlimeBoss* smallSlime = nullptr;
    std::vector<engine::Collider2D*> colliderList;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    bool CheckColliderList(const engine::Collider2D* collider) const;
};
