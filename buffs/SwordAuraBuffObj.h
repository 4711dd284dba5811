#pragma once
#include "buffs/StageBuffEffectObject.h"

#include <vector>

class SwordAuraEffect;

// Each armed sword box of the character shows its aura, reaching further with the stacks.
class SwordAuraBuffObj : public StageBuffEffectObject {
public:
    std::vector<engine::GameObject*> effectObjs;
    // One aura per box index the character passes.
    std::vector<SwordAuraEffect*> auraEffectObjs;

    void BuffEffect() override {}
    void BuffEffect(int num) override;
    void BuffEnd() override {}
};
