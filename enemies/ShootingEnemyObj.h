#pragma once
#include "engine/physics/Rigidbody2D.h"
#include "enemies/EnemyObject.h"

// The shooter: once it sees the character it fires a bullet every attack delay along the row's
// angle, its aim line tracking the character and blinking before each shot.
class ShootingEnemyObj : public EnemyObject {
public:
    std::string attackObj = "Bullet/Enemy";

    void Awake() override;
    void Update() override;
    void SetData(std::shared_ptr<EnemyData> row) override;
    void AttackStart() override;
    void Active() override;
    void Stop() override;
    void RangeCheck() override;
    void GroundEnterCheck() override;
    void AttackPlay();
    // The clip event of "Attack" that launches the shot, by the name the clips call.
    void Attatk();
    engine::Routine AttackWarningOn(float delay);

    // The "AttackSpeed" of a row whose attack delay leaves no time for the clip.
    static constexpr float kFallbackSpeed = 10;
};

// The thrower: the same volley, throwing an object that flies in an arc.
class ThrowEnemyObj : public EnemyObject {
public:
    std::string attackObj = "Bullet/EnemyThrow";
    float power = 20;
    engine::Rigidbody2D::ForceMode mode = engine::Rigidbody2D::ForceMode::Impulse;

    void Awake() override;
    void Update() override;
    void SetData(std::shared_ptr<EnemyData> row) override;
    void AttackStart() override;
    void Active() override;
    void Stop() override;
    void RangeCheck() override;
    void GroundExitCheck() override { RunStop(); }
    void AttackPlay();
    void Attatk();

    // Thrown objects below this height are done and wait to be thrown again.
    static constexpr float kRetireY = -8;
};
