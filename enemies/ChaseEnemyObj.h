#pragma once
#include "enemies/EnemyObject.h"

// The chaser: it never attacks by itself; once it sees the character or lands it runs at it, and
// when the character gets behind it, it slows, turns about and runs back, faster to the right. It
// hurts only through its body-contact box.
class ChaseEnemyObj : public EnemyObject {
public:
    float addSpeed = 0;
    // -1 left, +1 right, between while turning.
    float direction = -1;
    float checkDirectionDelay = 1;
    bool checkDirectionOn = true;

    void Awake() override;
    void Update() override;
    void SetData(std::shared_ptr<EnemyData> row) override;
    void Active() override;
    void Stop() override;
    void RangeCheck() override;
    void GroundEnterCheck() override;
    void GroundExitCheck() override;
    void MoveStart();
    void MoveStop() { moveOn = false; }
    engine::Routine CheckDirection();

    // The extra speed after a turn toward the right.
    static constexpr float kRightBonus = 6;
};
