#pragma once
#include "bosses/DruidesBossFight.h"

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
class TmDruidesBossObj final : public DruidesBossFight {
public:
    TmDruidesBossObj() : DruidesBossFight("TmDruidesBossObj") {}

    // --- content ---
    std::array<engine::GameObject*, 2> fistObj{};
    std::array<TmDruidesBossFistAttack*, 2> druidesBossFistAttack{};
    std::array<engine::Animator*, 2> fistAnimator{};
    engine::Vector3 moveAttackPosition{-5, -1, 0};
    float moveAttackTime = 0.5f;
    float fistRotateSpeed = 2;
    float nextAttackDelayTime = 0.4f;

    // --- state ---
    engine::RoutineHandle attackMoveCoroutine;

    // The bobbing's turning heights, and the fists' middle.
    static constexpr float kFistTop = 0.2f;
    static constexpr float kFistBottom = -3.8f;
    static constexpr engine::Vector3 kFistRest{2.5f, -1.8f, 0};
    static constexpr float kTilt = 15;

    static void Configure(TmDruidesBossObj& boss, const nlohmann::json& data);
    static const std::vector<std::string>& ContentFields();

    void PatternStart() override;
    engine::Routine AttackMove();
    int GetNextPattern() override;
    // The fist root rises before the pattern drawn starts.
    engine::Routine RaiseFist(int pattern) override;
    void Pattern1Start(int pattern);
    engine::Routine Pattern1Ready(int pattern);
    engine::Routine Pattern1Attack(int pattern);
    engine::Routine Pattern2Attack(int pattern);
    // The fist that strikes tilted in patterns 3 and 4: the one the bobbing leaves at the top.
    int TiltedFist() const;

    // --- enemy base ---
    bool Dead() override;
    // Touching the body does nothing; only the fists hurt.
    void ColliderCheck(engine::Collider2D*) override {}
    uint32_t ColliderCheckLayers() const override { return 0; }

protected:
    std::vector<PrototypeBossFistAttack*> FistBoxes() const override {
        return {druidesBossFistAttack[0], druidesBossFistAttack[1]};
    }
    std::vector<engine::GameObject*> Fists() const override { return {fistObj[0], fistObj[1]}; }
    std::vector<engine::Animator*> FistAnimators() const override { return {fistAnimator[0], fistAnimator[1]}; }
    engine::Vector3 AttackPlace() const override { return moveAttackPosition; }
    void RestFists() override;

private:
    // Both fists' punches, the first one first; `tilted` strikes diagonally (-1 none).
    engine::Routine Punches(int first, int tilted);
};
