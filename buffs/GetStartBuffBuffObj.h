#pragma once
#include "buffs/EquipmentBuffEffectObject.h"
#include "engine/Routine.h"

#include <memory>
#include <string>
#include <vector>

class StageBuffData;

namespace engine {
class SpriteRenderer;
class TweenAlpha;
}  // namespace engine

// A free stage buff at the start of the run: icons flicker above the character, the drawn buff's
// icon shows and fades, and the run owns the buff as if bought.
class GetStartBuffBuffObj : public EquipmentBuffEffectObject {
public:
    static constexpr int kFlickers = 10;
    static constexpr float kFlickerSeconds = 0.08f;
    static constexpr float kShownSeconds = 0.8f;
    static constexpr int kSound = 83;
    static constexpr int kFlickerIcons = 28;

    engine::SpriteRenderer* iconSpriteRenderer = nullptr;
    std::vector<std::string> iconSprites;
    engine::TweenAlpha* iconTweenAlpha = nullptr;

    void BuffEffect() override;
    void BuffEnd() override {}
    // One weighted draw of the shop's pool that the run may still gain; none when no such row of
    // weight above 0 is left.
    std::shared_ptr<StageBuffData> GetRandomBuff() const;
    // The drawn row's icon: the number its icon name ends with counts into the icons; a name
    // without one in range shows the sprite it names.
    std::string IconOf(const StageBuffData& row) const;

private:
    engine::Routine RandomBuffEffect();
    void ShowIcon(bool shown);
};
