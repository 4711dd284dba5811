#pragma once
#include "enemies/EnemyObject.h"

// The rusher: still until it sees the character, then it runs left without stopping and hurts by
// contact; off a ledge and below the stage it goes back to its pool.
class RushEnemyObj : public EnemyObject {
public:
    void Awake() override;
    void Update() override;
    void SetData(std::shared_ptr<EnemyData> row) override;
    engine::Routine KnockBackCoroutine(bool immune, engine::Vector2 knockback, bool attackCancel) override;
    void Active() override;
    void Stop() override;
    void RangeCheck() override;
    void GroundEnterCheck() override;
    void GroundExitCheck() override;
    void MoveStart();
    void MoveStop() { moveOn = false; }

    static constexpr float kFallY = -8;
};

// The puller: the first time it sees the character it changes the stage's scroll speed by the
// row's attack speed and switches its pull on; its clip event pulls the character back.
class PullingEnemyObj : public EnemyObject {
public:
    engine::GameObject* attackObj = nullptr;
    float attackSpeed = 0;
    bool playerHit = false;

    void SetData(std::shared_ptr<EnemyData> row) override;
    void AttackStart() override;
    void Active() override;
    void Stop() override;
    void RangeCheck() override;
    void RangeOutCheck() override;
    void GroundExitCheck() override { RunStop(); }
    bool Dead() override;
    void OnDisable() override;
    void Attatk();
    void Awake() override;
};
