#pragma once
#include "bosses/FramedBoss.h"
#include "bosses/PrototypeBossObj3.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <string>
#include <vector>

namespace engine {
class Animator;
}

// A tournament druides fist's hit box, as the druides' own.
class TmDruidesBossFistAttack final : public PrototypeBossFistAttack {};

// The druides of the tournament stages: the druides' cycle with two fists bobbing in opposite
// phase, a second glide while it punches, four patterns (either fist first, straight or with one
// fist's tilted strike) and no touch damage.
class TmDruidesBossObj final : public FramedBoss {
public:
    TmDruidesBossObj() : FramedBoss("TmDruidesBossObj") {}

    // --- content ---
    engine::GameObject* fistRootObj = nullptr;
    std::array<engine::GameObject*, 2> fistObj{};
    std::array<TmDruidesBossFistAttack*, 2> druidesBossFistAttack{};
    std::array<engine::Animator*, 2> fistAnimator{};
    float standbyTime = 1;
    engine::Vector3 moveFrontPosition{-3, -1, 0};
    float moveFrontTime = 1;
    float moveReturnTime = 1;
    engine::Vector3 moveAttackPosition{-5, -1, 0};
    float moveAttackTime = 0.5f;
    float fistMoveSpeed = 8;
    float fistMoveCount = 2;
    float fistWaitTime = 0.3f;
    float fistAttackReadyTime = 0.5f;
    float fistAttackSpeed = 20;
    float fistRotateSpeed = 2;
    float nextAttackDelayTime = 0.4f;
    float afterDelayTime = 0.5f;

    // --- state ---
    engine::RoutineHandle moveCoroutine;
    engine::RoutineHandle attackMoveCoroutine;
    engine::RoutineHandle attackCoroutine;
    BossFrame::SoundSlot attackReadySoundNum{89};
    BossFrame::SoundSlot moveFrontSoundNum{92};
    BossFrame::SoundSlot moveBackSoundNum{91};

    // The bobbing's turning heights, and the fists' middle.
    static constexpr float kFistTop = 0.2f;
    static constexpr float kFistBottom = -3.8f;
    static constexpr engine::Vector3 kFistRest{2.5f, -1.8f, 0};
    static constexpr float kTilt = 15;

    static void Configure(TmDruidesBossObj& boss, const nlohmann::json& data);
    static const std::vector<std::string>& ContentFields();

    void Awake() override;
    void Init() override;
    void AppearEnd();
    void PatternStart();
    engine::Routine Move();
    engine::Routine AttackMove();
    int GetNextPattern();
    // The fist root rises before the pattern drawn starts.
    engine::Routine RaiseFist(int pattern);
    void Pattern1Start(int pattern);
    engine::Routine Pattern1Ready(int pattern);
    engine::Routine Pattern1Attack(int pattern);
    engine::Routine Pattern2Attack(int pattern);
    engine::Routine PatternEnd();
    engine::Routine FistReturn();
    void FistColliderOn();
    void FistColliderOff();
    void Pattern1EndInit() { EndInit("Pattern1End"); }
    void Pattern2EndInit() { EndInit("Pattern2End"); }
    void Pattern1End();
    void Pattern2End() { Pattern1End(); }
    // The fist that strikes tilted in patterns 3 and 4: the one the bobbing leaves at the top.
    int TiltedFist() const;

    // --- enemy base ---
    bool Dead() override;
    void GameEnd() override;
    void RangeCheck() override;
    // Touching the body does nothing; only the fists hurt.
    void ColliderCheck(engine::Collider2D*) override {}

private:
    // Both fists' punches, the first one first; `tilted` strikes diagonally (-1 none).
    engine::Routine Punches(int first, int tilted);
    void EndInit(const char* state);
    void PlayFist(int fist, const char* state) const;
    void StopSound(BossFrame::SoundSlot& sound) const;
};
