#pragma once
#include "buffs/StageBuffEffectObject.h"

class MagicBallSelfObj;

// An element's pair of magic balls circling the character: each stack sets their strike again
// from the row, and every element bought spreads the pairs held evenly around the character.
class MagicBallBuffObj : public StageBuffEffectObject {
public:
    MagicBallSelfObj* selfObj = nullptr;

    void Init(const StageBuffData& data, SIDE side, engine::GameObject* target, int newOverlap) override;
    using StageBuffEffectObject::BuffEffect;
    void BuffEffect() override {}
    void BuffEnd() override {}
    // Turns the pair to that angle, in degrees.
    void Phase(float degrees);
    // Faster by `addSpeed` percent, bigger by `addScale` percent.
    void UpgradeBall(int addSpeed, int addScale);
    // The angles of the three pairs (fire, ice, lightning) for the pairs held: alone at 0, two at
    // 0 and 90, three at 0, 60 and 120.
    static float AngleOf(int effect, bool fire, bool ice, bool lightning);
};
