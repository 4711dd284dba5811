#include "engine/render/SpriteRenderer.h"

#include "engine/Application.h"
#include "engine/content/Content.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {
namespace {

constexpr float kPointsPerUnit = 100;

Vector2 NativeSize(std::string_view atlas, std::string_view sprite) {
    Application* app = Application::Current();
    const nlohmann::json* entry = app ? app->content().Find("atlases", atlas) : nullptr;
    if (!entry || !entry->contains("sprites") || !entry->at("sprites").is_object()) return {};
    const auto& sprites = entry->at("sprites");
    const auto it = sprites.find(sprite);
    if (it == sprites.end() || !it->is_object()) return {};
    const auto w = it->find("width");
    const auto h = it->find("height");
    if (w == it->end() || h == it->end() || !w->is_number() || !h->is_number()) return {};
    return {w->get<float>() / kPointsPerUnit, h->get<float>() / kPointsPerUnit};
}

}  // namespace

Vector2 SpriteRenderer::drawnSize() const {
    if (size.x != 0 || size.y != 0) return size;
    if (cachedAtlas != atlas || cachedSprite != sprite) {
        cachedAtlas = atlas;
        cachedSprite = sprite;
        cachedSize = NativeSize(atlas, sprite);
    }
    return cachedSize;
}

Rect SpriteRenderer::bounds() const {
    const Vector3 p = transform().position();
    const Vector3 s = transform().lossyScale();
    const Vector2 drawn = drawnSize();
    const float w = drawn.x * std::fabs(s.x);
    const float h = drawn.y * std::fabs(s.y);
    return {p.x - w / 2, p.y - h / 2, w, h};
}

}  // namespace engine
