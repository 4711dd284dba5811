#pragma once
#include "buffs/StageBuffEffectObject.h"

#include <string>
#include <vector>

class MultiAttackObj;

// Shadows of the character, one a stack, replay each attack it starts.
class MultiAttackBuffObj : public StageBuffEffectObject {
public:
    std::vector<MultiAttackObj*> multiAttackObjs;
    int attackCount = 0;
    // The template a shadow is made from.
    std::string shadowPrefab;

    // Makes shadows up to the stack count passed.
    void Init(const StageBuffData& data, SIDE side, engine::GameObject* target, int overlap) override;
    void BuffEffect() override {}
    // The animation state the character plays.
    void BuffEffect(const std::string& state) override;
    void BuffEnd() override {}
};
