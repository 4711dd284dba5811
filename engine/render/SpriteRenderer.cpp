#include "engine/render/SpriteRenderer.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/render/RenderSystem.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// Two floats worked a lane each: every lane takes the one operation its float alone would, so the
// values come out as they would one by one, to the bit.
typedef float Pair __attribute__((vector_size(8)));

Pair XY(const Vector3& v) { return Pair{v.x, v.y}; }

Vector2 ToVector(Pair p) { return {p[0], p[1]}; }

// Neither 0 nor -0, read as bits: a NaN is not zero either, as for the float comparison.
bool NotZero(Vector2 v) {
    static_assert(sizeof(Vector2) == sizeof(uint64_t));
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return (bits & 0x7fffffff7fffffffull) != 0;
}

}  // namespace

Vector2 SpriteRenderer::drawnSize() const {
    if (NotZero(size)) return size;
    Application* app = Application::Current();
    if (!app) return {};
    if (!native || native->atlas != atlas || native->sprite != sprite ||
        native->contentDocuments != app->content().documents()) {
        native = &app->render().NativeSize(atlas, sprite);
    }
    return native->size;
}

// Walking once up the parents for both values does the arithmetic of position() and lossyScale()
// as they do it (a parent not turned is scaled and moved; a turned one is left to them). The
// bounds lie in the plane, so depth is left out.
inline void SpriteRenderer::WorldPlace(Vector2& position, Vector2& scale) const {
    const Transform& own = transform();
    Pair p = XY(own.localPosition()), s = XY(own.localScale());
    for (const Transform* t = own.parent(); t; t = t->parent()) {
        if (t->onlyMoves()) {  // scaled by one: only its place is added
            p += XY(t->localPosition());
            continue;
        }
        if (t->localRotation() != 0) {
            const Vector3 at = own.position(), by = own.lossyScale();
            position = {at.x, at.y};
            scale = {by.x, by.y};
            return;
        }
        const Pair by = XY(t->localScale());
        p = p * by + XY(t->localPosition());
        s *= by;
    }
    position = ToVector(p);
    scale = ToVector(s);
}

// The corner and the extent are each copied into a rect's two floats in one go.
static_assert(offsetof(Rect, y) == offsetof(Rect, x) + sizeof(float) &&
              offsetof(Rect, height) == offsetof(Rect, width) + sizeof(float));

Rect SpriteRenderer::BoundsAt(Vector2 position, Vector2 scale) const {
    const Vector2 drawn = drawnSize();
    const Pair extent = Pair{drawn.x, drawn.y} * Pair{std::fabs(scale.x), std::fabs(scale.y)};
    const Pair corner = Pair{position.x, position.y} - extent / 2;
    Rect r;
    std::memcpy(&r.x, &corner, sizeof corner);
    std::memcpy(&r.width, &extent, sizeof extent);
    return r;
}

Rect SpriteRenderer::bounds() const {
    Vector2 p, s;
    WorldPlace(p, s);
    return BoundsAt(p, s);
}

// With camera hooks the render asks once a frame for every camera that looks at the layer: a
// camera after the first mostly finds nothing moved since the one before (only a hook moves
// anything between them).
Rect SpriteRenderer::RenderBounds(RenderPlace& kept) const {
    if (!kept.Holds(transform())) {
        WorldPlace(kept.position, kept.scale);
        kept.at = Transform::ChangeCount();
    }
    return BoundsAt(kept.position, kept.scale);
}

}  // namespace engine
