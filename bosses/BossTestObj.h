#pragma once
#include "character/AttackEffectObject.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "enemies/EnemyObject.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace engine {
class Rigidbody2D;
class TweenPosition;
class TweenScale;
}  // namespace engine

// A developer's boss built on tweens of its body: it bobs twice, then fires a falling shot and
// charges in turn. It has no entrance and leaves the run's end alone; its death lets the stage
// scroll on without ending a chapter.
class BossTestObj : public EnemyObject {
public:
    // --- content ---
    std::string attackPrefab;
    std::string attackWarningPrefab;
    std::string pattern2Prefab;
    // The body's position tween, which every move plays.
    engine::TweenPosition* bodyTween = nullptr;

    // --- state ---
    int moveCount = 0;
    bool patternOn = false;
    // 0 the shot, 1 the charge, anything else a pause of one more delay.
    int patternNum = -1;
    float patternDelay = 3;
    float lastPatternTime = 0;
    int pattern1Count = 0;
    int pattern1Num = 3;
    float pattern1Delay = 2;
    float lastPattern1Time = 0;

    static constexpr int kNoRowAttack = 4;
    static constexpr int kNoRowLife = 300;

    static void Configure(BossTestObj& boss, const nlohmann::json& data);
    static const std::vector<std::string>& ContentFields();

    void Awake() override;
    void Init() override;
    void AppearFinish();
    void Move1();
    void Move1End();
    void Move2();
    void Move2End();
    void PatternStart();
    engine::Routine StartRandomPattern();
    // A volley of count-down warnings; no step of the fight starts it.
    engine::Routine Pattern1();
    engine::Routine Pattern2();

    // --- enemy base ---
    void AttackStart() override;
    void Active() override { attackOn = true; }
    void Stop() override { attackOn = false; }
    bool Dead() override;
    void ColliderCheck(engine::Collider2D* collider) override;
    uint32_t ColliderCheckLayers() const override { return ~0u; }  // by tag: any layer
    void RangeCheck() override;
    void GroundEnterCheck() override {}
    void GroundExitCheck() override {}

private:
    // The body's tween from `from` to `to` over half a second after `delay`, then `then`.
    void Tween(engine::Vector3 from, engine::Vector3 to, float delay, void (BossTestObj::*then)());
    engine::RoutineHandle patternCoroutine;
};

// The test boss's shot: it grows, falls once grown, and rolls along the ground it lands on until
// it hits the character or has rolled its range.
class BossTestPattern2Obj : public AttackEffectObject {
public:
    engine::TweenPosition* tweenPosition = nullptr;
    engine::TweenScale* tweenScale = nullptr;
    engine::Rigidbody2D* rigidbody2D = nullptr;
    // 0 falling, 1 rolling.
    int patternCount = 0;

    static constexpr float kFallGravity = 2;

    void Awake() override;
    void ActiveEffect() override;
    void TweenScaleFinish();
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// A bare body that slides in from the right.
class BossEnemyObject : public engine::Component {
public:
    engine::Vector3 basicPosition;
    engine::GameObject* bodyObj = nullptr;

    void Init();
};
