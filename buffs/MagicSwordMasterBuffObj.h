#pragma once
#include "buffs/StageBuffEffectObject.h"

#include <string>
#include <vector>

class ThrowSwordObj;

// Three element swords, fire, ice and lightning, thrown forward from behind the character once a
// cool-down.
class MagicSwordMasterBuffObj : public StageBuffEffectObject {
public:
    static constexpr float kWait = 0.3f;

    std::vector<ThrowSwordObj*> throwSwordObjs;
    // The template the swords are made from.
    std::string swordPrefab;

    void Update() override;
    void BuffEffect() override;
    void BuffEnd() override {}
};
