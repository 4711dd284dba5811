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
// as they do it (a parent not turned is scaled and moved; a turned one is left to them).
void SpriteRenderer::WorldPlace(Vector3& position, Vector3& scale) const {
    const Transform& own = transform();
    Vector3 p = own.localPosition(), s = own.localScale();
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
    position = p;
    scale = s;
}

Rect SpriteRenderer::BoundsAt(Vector3 position, Vector3 scale) const {
    const Vector2 drawn = drawnSize();
    const float w = drawn.x * std::fabs(scale.x);
    const float h = drawn.y * std::fabs(scale.y);
    return {position.x - w / 2, position.y - h / 2, w, h};
}

Rect SpriteRenderer::bounds() const {
    Vector3 p, s;
    WorldPlace(p, s);
    return BoundsAt(p, s);
}

// The render asks once a frame for every camera that looks at the layer: a camera after the
// first mostly finds nothing moved since the one before (only a camera's hooks move anything
// between them).
Rect SpriteRenderer::RenderBounds(RenderPlace& kept) const {
    if (kept.at == 0 || kept.at != Transform::ChangeCount()) {
        WorldPlace(kept.position, kept.scale);
        kept.at = Transform::ChangeCount();
    }
    return BoundsAt(kept.position, kept.scale);
}

}  // namespace engine
