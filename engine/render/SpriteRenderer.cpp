#include "engine/render/SpriteRenderer.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>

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

bool SameBits(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }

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

// The render asks once a frame for every camera that looks at the layer: a camera after the
// first mostly finds nothing changed. Walking once up the parents for both values does the
// arithmetic of position() and lossyScale() as they do it (a parent not turned is scaled and
// moved; a turned one is left to them).
void SpriteRenderer::WorldPlace(Vector3& position, Vector3& scale) const {
    const Transform& own = transform();
    const Vector3 local = own.localPosition();
    if (place.at != 0 && place.at == Transform::ChangeCount() && SameBits(local, place.local) &&
        gameObject()->activeInHierarchy()) {
        position = place.position;
        scale = place.scale;
        return;
    }
    Vector3 p = local, s = own.localScale();
    for (const Transform* t = own.parent(); t; t = t->parent()) {
        if (t->localRotation() != 0) {
            p = own.position();
            s = own.lossyScale();
            break;
        }
        const Vector3 by = t->localScale();
        p = Vector3::Scale(p, by) + t->localPosition();
        s = Vector3::Scale(s, by);
    }
    place = {local, p, s, Transform::ChangeCount()};
    position = p;
    scale = s;
}

Rect SpriteRenderer::bounds() const {
    Vector3 p, s;
    WorldPlace(p, s);
    const Vector2 drawn = drawnSize();
    const float w = drawn.x * std::fabs(s.x);
    const float h = drawn.y * std::fabs(s.y);
    return {p.x - w / 2, p.y - h / 2, w, h};
}

}  // namespace engine
