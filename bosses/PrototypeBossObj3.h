#pragma once
#include "bosses/DruidesBossFight.h"
#include "engine/Component.h"
#include "engine/anim/AnimationEventReceiver.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace engine {
class Animator;
}

// The druides, a floating chapter boss over a running stage. Each cycle its body glides forward,
// its fist rises, bobs and punches across the screen, low (pattern 1) or high (pattern 2), then
// the body glides home and the fist drops back onto it.
class PrototypeBossObj3 final : public DruidesBossFight {
public:
    PrototypeBossObj3() : DruidesBossFight("PrototypeBossObj3") {}

    // --- content ---
    engine::GameObject* fistObj = nullptr;
    PrototypeBossFistAttack* prototypeBossFistAttack = nullptr;
    engine::Animator* fistAnimator = nullptr;

    static void Configure(PrototypeBossObj3& boss, const nlohmann::json& data) { ReadCommon(boss, data); }
    static const std::vector<std::string>& ContentFields();

    int GetNextPattern() override;
    // The fist rises to its top before the pattern drawn starts.
    engine::Routine RaiseFist(int pattern) override;
    void Pattern1Start();
    void Pattern2Start();
    // Bobs the fist; the low punch ends its strokes at the bottom, the high one at the top.
    engine::Routine Pattern1Ready();
    engine::Routine Pattern2Ready();
    engine::Routine Pattern1Attack();
    engine::Routine Pattern2Attack() { return Pattern1Attack(); }

protected:
    std::vector<PrototypeBossFistAttack*> FistBoxes() const override { return {prototypeBossFistAttack}; }
    std::vector<engine::GameObject*> Fists() const override { return {fistObj}; }
    std::vector<engine::Animator*> FistAnimators() const override { return {fistAnimator}; }

private:
    engine::Routine Bob(bool low);
};

// On the druides' animated child: hands the clip events to the boss.
class DruidesBossAnimator : public engine::Component, public engine::AnimationEventReceiver {
public:
    PrototypeBossObj3* prototypeBossObj3 = nullptr;

    void Awake() override;
};
