#pragma once
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIWidget.h"

#include <string>
#include <string_view>

namespace engine {

// A picture from a sprite atlas of the content data.
class UISprite : public UIWidget {
public:
    enum class Type { Simple, Sliced, Tiled, Filled, Advanced };
    enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::string& atlas() const { return atlasName; }
    void SetAtlas(std::string_view name);
    const std::string& spriteName() const { return sprite; }
    void SetSpriteName(std::string_view name);

    Type type = Type::Simple;
    FillDirection fillDirection = FillDirection::Radial360;
    bool invert = false;
    // 0 to 1: how much of a filled sprite shows.
    float fillAmount() const { return fill; }
    void SetFillAmount(float amount);

    // The sprite's entry in its atlas, or nullptr when the atlas or the sprite is unknown.
    const UIAtlas::Sprite* atlasSprite() const;
    // Sets the size to the sprite's native pixel size; unknown sprites keep their size.
    void MakePixelPerfect() override;

    std::string materialKey() const override { return "atlas:" + atlasName; }
    std::string Describe() const override;

private:
    std::string atlasName;
    std::string sprite;
    float fill = 1;
};

}  // namespace engine
