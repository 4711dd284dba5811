#pragma once
#include "buffs/StageBuffEffectObject.h"

// A stage buff whose firing shows its visual for a moment; its frame step only ends the flash.
class FlashBuffObj : public StageBuffEffectObject {
public:
    static constexpr float kFlashSeconds = 0.2f;

    bool effectOn = false;
    Ticks effectStartTime = 0;
    float effectDurationTime = kFlashSeconds;

    void Init(const StageBuffData& data, SIDE side, engine::GameObject* target, int newOverlap) override;
    void Update() override;
    void BuffEffect() override;
};
