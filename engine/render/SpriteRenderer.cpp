#include "engine/render/SpriteRenderer.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/render/RenderSystem.h"

#include <cmath>

namespace engine {

Vector2 SpriteRenderer::drawnSize() const {
    if (size.x != 0 || size.y != 0) return size;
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
    const Vector3 p0 = own.localPosition(), s0 = own.localScale();
    float px = p0.x, py = p0.y, sx = s0.x, sy = s0.y;
    for (const Transform* t = own.parent(); t; t = t->parent()) {
        if (t->onlyMoves()) {  // scaled by one: only its place is added
            const Vector3 at = t->localPosition();
            px += at.x;
            py += at.y;
            continue;
        }
        if (t->localRotation() != 0) {
            const Vector3 p = own.position(), s = own.lossyScale();
            position = {p.x, p.y};
            scale = {s.x, s.y};
            return;
        }
        const Vector3 by = t->localScale();
        const Vector3 at = t->localPosition();
        px = px * by.x + at.x;
        py = py * by.y + at.y;
        sx *= by.x;
        sy *= by.y;
    }
    position = {px, py};
    scale = {sx, sy};
}

Rect SpriteRenderer::BoundsAt(Vector2 position, Vector2 scale) const {
    const Vector2 drawn = drawnSize();
    const float w = drawn.x * std::fabs(scale.x);
    const float h = drawn.y * std::fabs(scale.y);
    return {position.x - w / 2, position.y - h / 2, w, h};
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
