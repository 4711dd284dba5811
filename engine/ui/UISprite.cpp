/*
 * Keeps atlas and sprite as names and looks them up at each use, so a replaced atlas is picked up.
 * A new atlas name alters materialKey, which decides how draw calls are split, so it marks a
 * change; a new sprite name does not.
 */
#include "engine/ui/UISprite.h"

#include "engine/Log.h"
#include "engine/ui/UISystem.h"

#include <fmt/format.h>

namespace engine {

void UISprite::SetAtlas(std::string_view name) {
    if (name == atlasName) return;
    atlasName = std::string(name);
    MarkChanged();
}

void UISprite::SetSpriteName(std::string_view name) {
    if (name == sprite) return;
    sprite = std::string(name);
}

void UISprite::SetFillAmount(float amount) {
    fill = Mathf::Clamp01(amount);
}

const UIAtlas::Sprite* UISprite::atlasSprite() const {
    const UIAtlas* a = ui().FindAtlas(atlasName);
    return a ? a->Find(sprite) : nullptr;
}

void UISprite::MakePixelPerfect() {
    const UIAtlas::Sprite* s = atlasSprite();
    if (!s) {
        Log::Warning("sprite '{}' is not in atlas '{}'; its size stays", sprite, atlasName);
        return;
    }
    // The aspect setting is lifted for the resize and then put back, so that it does not interfere
    // with the native size.
    const AspectRatioSource keep = keepAspectRatio();
    SetKeepAspectRatio(AspectRatioSource::Free);
    SetDimensions(s->width, s->height);
    SetKeepAspectRatio(keep);
}

std::string UISprite::Describe() const {
    // An empty description keeps a hidden sprite out of the tree dump.
    if (!isVisible()) return {};
    if (fill < 1) return fmt::format("[sprite] \"{}\" fill={:.2f}", sprite, fill);
    return fmt::format("[sprite] \"{}\"", sprite);
}

}  // namespace engine
