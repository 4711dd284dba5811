#pragma once
#include "buffs/StageBuffEffectObject.h"

#include <string>
#include <vector>

// The instant kill: a hit of the character's own boxes may kill an ordinary enemy outright, with
// a death visual where it stood.
class DeathBuffObj : public StageBuffEffectObject {
public:
    static constexpr int kSound = 60;
    // The death visual's template; each visual hands itself back when its clip ends.
    std::string deathEffectPrefab;
    // Kept for the run, through re-buys, so that every visual made is taken again.
    std::vector<engine::GameObject*> unuseEffectObjects;
    std::vector<engine::GameObject*> useEffectObjects;

    void BuffEffect() override {}
    void BuffEffect(engine::GameObject* enemy) override;
    void BuffEnd() override {}
    // The visual stays shown until it is taken again.
    void BuffEnd(engine::GameObject* effect) override;
    void Finish() { BuffEnd(); }

private:
    engine::GameObject* TakeEffect();
};
