#pragma once
#include "buffs/StageBuffEffectObject.h"
#include "engine/Math.h"

#include <string>
#include <vector>

class JumpAttackSubObj;

// A jump attack throws a bomb ahead, at most once a cool-down; the bombs are taken again after
// their blast.
class JumpAttackSubBuffObj : public StageBuffEffectObject {
public:
    static constexpr int kSound = 80;

    std::vector<JumpAttackSubObj*> unusedJumpAttackSubObj;
    // The throw's impulse.
    engine::Vector2 shotVelocity;
    // The template a bomb is made from when none is ready.
    std::string bombPrefab;

    void BuffEffect() override;
    void BuffEnd() override {}
    void ReturnBomb(JumpAttackSubObj* bomb);

private:
    JumpAttackSubObj* TakeBomb();
};
