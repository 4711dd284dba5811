#pragma once
#include "buffs/EquipmentBuffEffectObject.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

class RandomEffectBombObj;
class RandomEffectEarthquakeObj;
class RandomEffectHolySwordObj;
class RandomEffectSwordAuraObj;
class RandomEffectUpBuffObj;

namespace engine {
class SpriteRenderer;
class TweenAlpha;
}  // namespace engine

// A slot machine over the character's head: every period it spins its icon through the six
// outcome pictures and fires the one it stops on, for the whole run.
class RandomEffectBuffObj : public EquipmentBuffEffectObject {
public:
    enum Outcome { HOLYSWORD = 0, SWORDAURA = 1, EARTHQUAKE = 2, BOMB = 3, HEAL = 4, METEOR = 5 };
    static constexpr int kOutcomes = 6;
    static constexpr float kSpinStep = 0.05f;
    static constexpr int kSpinSteps = 29;
    static constexpr float kResultShown = 1.1f;
    static constexpr float kDeadRetry = 0.1f;
    static constexpr int kSpinSound = 78;
    static constexpr int kResultSound = 79;
    static constexpr int kBladeSound = 70;
    static constexpr int kHealSound = 75;
    static constexpr float kHealShare = 0.002f;

    std::vector<RandomEffectSwordAuraObj*> swordAuraList;
    RandomEffectHolySwordObj* randomEffectHolySwordObj = nullptr;
    // The template of the wind blades.
    std::string swordAuraPrefab;
    RandomEffectEarthquakeObj* randomEffectEarthquakeObj = nullptr;
    RandomEffectBombObj* randomEffectBombObj = nullptr;
    // Set by the raise; without it the meteor never comes up.
    RandomEffectUpBuffObj* randomEffectUpBuffObj = nullptr;
    int fixedEffect = -1;
    engine::SpriteRenderer* iconSpriteRenderer = nullptr;
    // The outcome pictures, by outcome.
    std::vector<std::string> iconSprites;
    engine::TweenAlpha* iconTweenAlpha = nullptr;
    int resultEffect = -1;

    // The first call starts the roll loop.
    void BuffEffect() override;
    void BuffEnd() override {}
    void SwordAuraOn();
    void ReturnSwordAura(RandomEffectSwordAuraObj* aura);
    // What a roll of 0 to 99 (and, under 10, a second of 0 to 2) gives.
    static int OutcomeOf(int roll, int third, bool meteor);
    // Fires an outcome now, as a roll that stopped on it.
    void Apply(int outcome);

private:
    engine::Routine RandomEffect();
    void ShowIcon(int picture);
    void Heal();
};
