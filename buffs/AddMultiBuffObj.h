#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
class TweenPosition;
}  // namespace engine

// A kill may grant one of the shot buffs, MULTI2 or MULTI3, as if bought, with a picture of which.
class AddMultiBuffObj : public EquipmentBuffEffectObject {
public:
    static constexpr int kMulti2 = 15;
    static constexpr int kMulti3 = 16;

    engine::TweenPosition* resultTween = nullptr;
    engine::SpriteRenderer* resultSpriteRenderer = nullptr;
    // The pictures of MULTI2 and MULTI3.
    std::vector<std::string> resultSprite;
    int upBuff = 0;
    int downBuff = 0;

    void BuffEffect() override;
    void BuffEnd() override {}
    void ResultOn(int index);
    void ResultTweenEnd();
    // Extra stacks for the shot buffs, on the run's copies too.
    void Upgrade(int up);
};
