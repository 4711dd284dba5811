#pragma once
#include "buffs/StageBuffEffectObject.h"

#include <string>
#include <vector>

class ThrowSwordObj;

// The thrown element swords: each activation shows a sword behind the character that grows for
// the row's delay and then flies at the farthest enemy on screen.
class ThrowSwordBuffObj : public StageBuffEffectObject {
public:
    static constexpr float kLowest = 0.5f;
    static constexpr float kHighest = 2;
    engine::GameObject* effectObj2 = nullptr;
    // Swords made of `swordPrefab` for the run that are idle.
    std::vector<ThrowSwordObj*> unusedSwordObj;
    std::string swordPrefab;
    // The element of the effect: fire 1, ice 2, lightning 3.
    int element = 0;

    void Init(const StageBuffData& data, SIDE side, engine::GameObject* target, int newOverlap) override;
    void BuffEffect() override;
    void BuffEnd() override {}
    void DisableSwordObj(ThrowSwordObj* sword);
    // A sword of the pool, or a new one; none without its template.
    ThrowSwordObj* TakeSword();
};
