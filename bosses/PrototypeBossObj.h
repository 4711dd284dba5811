#pragma once
#include "bosses/FramedBoss.h"
#include "engine/Component.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

class BossMoveRoot;
class PrototypeBossFistAttack;

// An earlier one-fist boss that travels along with the running character: its mover carries it,
// and it keeps setting the mover's speed to hold its distance. Its two patterns are body clips
// whose events switch the fist's box and end the pattern.
class PrototypeBossObj : public FramedBoss {
public:
    PrototypeBossObj() : FramedBoss("PrototypeBossObj") {}

    // --- content ---
    engine::GameObject* fistObj = nullptr;
    PrototypeBossFistAttack* prototypeBossFistAttack = nullptr;
    BossMoveRoot* bossMoveRoot = nullptr;

    // --- state ---
    // A speed change of the mover is under way: the distance keeping waits for it.
    bool resetPositionOn = false;
    engine::RoutineHandle resetPositionCoroutine;
    float CheckDistanceDelay = 0.1f;
    float LastCheckDistanceTime = 0;

    static constexpr float kPatternDelay = 2;
    // While life stays above this share of the row's, every pattern is the first.
    static constexpr float kOpeningLife = 0.95f;

    static void Configure(PrototypeBossObj& boss, const nlohmann::json& data);
    static const std::vector<std::string>& ContentFields();

    void Awake() override;
    void Init() override;
    void Update() override;
    void AppearEnd();
    void PatternStart();
    int GetNextPattern();
    void Pattern1Start() { StartClip("Pattern1"); }
    void Pattern2Start() { StartClip("Pattern2"); }
    void CheckDistance();
    engine::Routine ChangeSpeed(float speed, float seconds);
    void FinishResetPosition() {}
    void FistColliderOn();
    void FistColliderOff();
    void Pattern1EndInit() { EndInit("Pattern1End"); }
    void Pattern2EndInit() { EndInit("Pattern2End"); }
    void Pattern1End();
    void Pattern2End() { Pattern1End(); }
    void PatternEnd();
    // The row's move speed: the pace of the run it travels with.
    float RowSpeed() const;

    // --- enemy base ---
    // Hits are the enemy base's, without the bosses' hit sound.
    bool PlayerAttacked(float damage, AttackEffectObject::AttackType attackType, int damageType, int hitCount, bool magic,
                        engine::Vector2 knockback, int debuffUid) override;
    bool Dead() override;
    void GameEnd() override;
    void RangeCheck() override;

private:
    void StartClip(const char* state);
    void EndInit(const char* state);
    void SetMoverSpeed(float speed) const;
    // After a pattern: run up when under 10 units ahead of the character, fall back when over 12.
    void Reposition();
};

// The prototype's fist object; the box on it does the fighting.
class PrototypeBossFist : public engine::Component {};
