/*
 * Works out a point on a rectangle and moves the object there. The UI pass calls Apply, which
 * takes the container's world corners, or the canvas around the root when no container is held.
 * SetContainer clears the placed flag, so a run-once anchor is placed again.
 */
#include "engine/ui/UIAnchor.h"

#include "engine/GameObject.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void UIAnchor::SetContainer(UIWidget* widget) {
    box = widget;
    placed = false;
}

void UIAnchor::UIUpdate() {
    if (runOnlyOnce && placed) return;
    Apply();
}

void UIAnchor::Apply() {
    placed = true;
    // The container's rectangle in world coordinates: bottom left and size.
    Vector3 bl, tr;
    if (const UIWidget* w = box.Get()) {
        const auto c = w->worldCorners();
        bl = c[0];
        tr = c[2];
    } else {
        const Vector2 size = ui().canvasSize();
        const UIRoot* r = ui().root();
        // The canvas is centred on the root's origin, so it reaches half its size to each side;
        // without a root those points serve as world points.
        bl = r ? r->transform().TransformPoint({-size.x / 2, -size.y / 2, 0}) : Vector3{-size.x / 2, -size.y / 2, 0};
        tr = r ? r->transform().TransformPoint({size.x / 2, size.y / 2, 0}) : Vector3{size.x / 2, size.y / 2, 0};
    }
    float fx = 0.5f, fy = 0.5f;
    switch (side) {
        case Side::BottomLeft: fx = 0, fy = 0; break;
        case Side::Left: fx = 0; break;
        case Side::TopLeft: fx = 0, fy = 1; break;
        case Side::Top: fy = 1; break;
        case Side::TopRight: fx = 1, fy = 1; break;
        case Side::Right: fx = 1; break;
        case Side::BottomRight: fx = 1, fy = 0; break;
        case Side::Bottom: fy = 0; break;
        case Side::Center: break;
    }
    const Vector2 size{tr.x - bl.x, tr.y - bl.y};
    // With a left edge at -200, a width of 400, the Right side (fx 1) and a relative offset of
    // -0.25, x is -200 + 400 * 0.75 = 100.
    const Vector2 point{bl.x + size.x * (fx + relativeOffset.x), bl.y + size.y * (fy + relativeOffset.y)};
    // Design points become world units through the root's scale.
    const UIRoot* r = ui().root();
    const Vector3 scale = r ? r->transform().lossyScale() : Vector3::One();
    Transform& t = transform();
    // Only x and y are anchored; the object keeps its own depth.
    const float z = t.position().z;
    t.SetPosition({point.x + pixelOffset.x * scale.x, point.y + pixelOffset.y * scale.y, z});
}

}  // namespace engine
