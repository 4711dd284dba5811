/*
 * Turns pointer drags into movement of the panel's object and carries that movement on after
 * release. Press and Drag record the state; UIUpdate then advances either the spring or the
 * momentum while nothing is pressed, the spring going first. Corrections are worked out by
 * ConstrainOffset in panel coordinates and applied through MoveView, while drags and coasting are
 * in the parent's coordinates and go straight to MoveRelative. Both routes end in MoveRelative,
 * which keeps object and clip offset in step.
 */
#include "engine/ui/UIScrollView.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIReuseGrid.h"
#include "engine/ui/UIWidget.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kSpringRate = 13;     // of the exponential approach, per second
constexpr float kRestSpeed = 1;       // points per second below which momentum stops
constexpr float kSpringArrive = 0.5;  // points from the target where the spring snaps there

}  // namespace

UIPanel* UIScrollView::panel() const { return gameObject()->GetComponent<UIPanel>(); }

bool UIScrollView::isMoving() const { return springing || momentum.x != 0 || momentum.y != 0; }

void UIScrollView::MoveRelative(Vector3 relative) {
    Transform& t = transform();
    t.SetLocalPosition(t.localPosition() + relative);
    if (UIPanel* p = panel()) {
        const Vector3 s = t.localScale();
        const Vector2 o = p->clipOffset();
        // Dividing by the scale turns parent units into panel units: at scale 2, a move of 10
        // shifts the offset by -5. An axis with zero scale keeps its offset.
        p->SetClipOffset({o.x - (s.x != 0 ? relative.x / s.x : 0), o.y - (s.y != 0 ? relative.y / s.y : 0)});
    }
}

// Moving the clip region by d in panel coordinates is moving the object by -d (scaled).
void UIScrollView::MoveView(Vector2 viewDelta) {
    const Vector3 s = transform().localScale();
    MoveRelative({-viewDelta.x * s.x, -viewDelta.y * s.y, 0});
}

Rect UIScrollView::bounds() const {
    // The limits start inside out, so the first point sets all four. If none is added, x0 stays
    // above x1 and an empty rectangle is returned.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    const UIPanel* p = panel();
    const Transform& frame = p ? p->transform() : transform();
    auto add = [&](Vector3 local) {
        x0 = std::min(x0, local.x);
        x1 = std::max(x1, local.x);
        y0 = std::min(y0, local.y);
        y1 = std::max(y1, local.y);
    };
    // The shown widgets, and a recycling grid's whole list in place of the cells it shows, which
    // the walk does not go into: a long list's cells would cost a walk each.
    const auto walk = [&](const auto& self, const GameObject& object) -> void {
        if (!object.activeInHierarchy()) return;
        if (const UIReuseGrid* g = object.GetComponent<UIReuseGrid>()) {
            // A disabled grid adds nothing to the bounds, and its children are still not walked.
            if (g->enabled()) {
                const Rect r = g->contentBounds(frame);
                add({r.x, r.y, 0});
                add({r.x + r.width, r.y + r.height, 0});
            }
            return;
        }
        for (const UIWidget* w : object.GetComponents<UIWidget>()) {
            // A disabled widget is left out alone; its children still count, unlike those of an
            // inactive object.
            if (!w->enabled()) continue;
            for (const Vector3& c : w->worldCorners()) add(frame.InverseTransformPoint(c));
        }
        for (const Transform* child : object.transform().Children()) self(self, *child->gameObject());
    };
    walk(walk, *gameObject());
    if (x0 > x1) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 UIScrollView::ConstrainOffset() const {
    const UIPanel* p = panel();
    if (!p) return {};
    const Rect b = bounds();
    const Vector2 c = p->finalClipCenter(), size = p->viewSize();
    const float vx0 = c.x - size.x / 2, vx1 = c.x + size.x / 2, vy0 = c.y - size.y / 2, vy1 = c.y + size.y / 2;
    Vector2 d;
    if (movement != Movement::Vertical) {
        // The result is a movement of the view: with content from 0 to 300 and a view from -20 to
        // 80, d.x is 0 - (-20) = 20.
        if (b.width <= size.x) d.x = b.x - vx0;  // content narrower than the view: its left edge
        else if (vx0 < b.x) d.x = b.x - vx0;
        else if (vx1 > b.x + b.width) d.x = b.x + b.width - vx1;
    }
    if (movement != Movement::Horizontal) {
        // Lists start at the top and y points up, so the upper edge is the one tested first, where
        // x tests the left.
        if (b.height <= size.y) d.y = b.y + b.height - vy1;  // content shorter: its top edge
        else if (vy1 > b.y + b.height) d.y = b.y + b.height - vy1;
        else if (vy0 < b.y) d.y = b.y - vy0;
    }
    return d;
}

void UIScrollView::RestrictWithinBounds(bool instant) {
    const Vector2 d = ConstrainOffset();
    if (std::abs(d.x) < 0.001f && std::abs(d.y) < 0.001f) return;
    // Without the spring effect the correction is made at once, even when instant is false.
    if (instant || dragEffect != DragEffect::MomentumAndSpring) {
        MoveView(d);
        springing = false;
    } else {
        springLeft = d;
        springing = true;
        // Lets UIUpdate run onStoppedMoving once the spring has arrived, even if no drag came
        // before.
        moving = true;
    }
}

void UIScrollView::SetDragAmount(float x, float y) {
    const UIPanel* p = panel();
    if (!p) return;
    // A spring or throw left running would carry the view away from the position set below.
    StopMoving();
    const Rect b = bounds();
    const Vector2 c = p->finalClipCenter(), size = p->viewSize();
    Vector2 d;
    if (movement != Movement::Vertical) {
        // With content 300 wide and a view of 100, x = 0.5 puts the view's left edge 100 past the
        // content's. Content that fits leaves no range, so every x gives its left edge.
        const float left = b.x + Mathf::Clamp01(x) * std::max(b.width - size.x, 0.0f);
        d.x = left - (c.x - size.x / 2);
    }
    if (movement != Movement::Horizontal) {
        const float top = b.y + b.height - Mathf::Clamp01(y) * std::max(b.height - size.y, 0.0f);
        d.y = top - (c.y + size.y / 2);
    }
    MoveView(d);
}

void UIScrollView::ResetPosition() { SetDragAmount(0, 0); }

void UIScrollView::DisableSpring() { springing = false; }

void UIScrollView::StopMoving() {
    springing = false;
    momentum = {};
}

void UIScrollView::Press(bool down) {
    if (down) {
        pressed = true;
        dragged = false;
        StopMoving();
        return;
    }
    // A release without a press before it is ignored.
    if (!pressed) return;
    pressed = false;
    if (dragEffect == DragEffect::None) momentum = {};
    // Runs before the view is brought back, so a handler may still find it beyond the content's
    // edge.
    if (dragged) onDragFinished.Execute();
    if (restrictWithinPanel) {
        const Vector2 d = ConstrainOffset();
        if (std::abs(d.x) >= 0.001f || std::abs(d.y) >= 0.001f) {
            // Momentum left here would outlast the spring and push the view on again afterwards.
            momentum = {};
            RestrictWithinBounds(false);
        }
    }
}

void UIScrollView::Drag(Vector2 worldDelta) {
    if (!pressed) return;
    const Transform* parent = transform().parent();
    const Vector3 at = transform().position();
    // Subtracting two converted points cancels the parent's position, leaving its rotation and
    // scale applied to the movement.
    Vector3 local = parent ? parent->InverseTransformPoint(at + Vector3(worldDelta)) - parent->InverseTransformPoint(at)
                           : Vector3(worldDelta);
    if (movement == Movement::Horizontal) local.y = 0;
    if (movement == Movement::Vertical) local.x = 0;
    local.z = 0;
    if (!dragged) {
        dragged = true;
        onDragStarted.Execute();
    }
    // Beyond the content's edge the spring's rubber band halves the pull.
    if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring) {
        const Vector2 d = ConstrainOffset();
        if (std::abs(d.x) > 0.001f) local.x *= 0.5f;
        if (std::abs(d.y) > 0.001f) local.y *= 0.5f;
    }
    MoveRelative(local);
    if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring) RestrictWithinBounds(true);
    moving = true;
    draggedThisFrame = true;
    // The floor keeps the division below defined when the frame time is zero.
    const float dt = std::max(Time::unscaledDeltaTime(), 1e-4f);
    const float keep = momentumAmount / 35.0f;
    // Averages the old momentum with this move's speed. With momentumAmount 35, moving 10 points
    // in 0.02 s is 500 per second, of which 250 is added to half the old value; a steady drag
    // settles at 500.
    momentum = momentum * 0.5f + local * (0.5f * keep / dt);
}

void UIScrollView::UIUpdate() {
    if (pressed) {
        if (!draggedThisFrame) momentum = momentum * 0.5f;  // held still: the throw fades
        draggedThisFrame = false;
        return;
    }
    const float dt = Time::unscaledDeltaTime();
    if (springing) {
        // The exponential makes the approach independent of the frame rate: two short frames cover
        // as much as one of their combined length.
        const float f = 1 - std::exp(-kSpringRate * dt);
        Vector2 step = springLeft * f;
        // Taking the whole remainder makes springLeft exactly zero, which the test below relies
        // on; the exponential alone would only creep closer.
        if ((springLeft - step).Magnitude() < kSpringArrive) step = springLeft;
        springLeft -= step;
        MoveView(step);
        if (springLeft == Vector2{}) springing = false;
    } else if (momentum.x != 0 || momentum.y != 0) {
        const float k = std::max(momentumDecay, 0.01f);
        const float factor = std::exp(-k * dt);
        // The distance covered while the speed decays during the frame, not speed times dt, so the
        // throw's length hardly depends on the frame rate. At rate 9, a momentum of 900 would
        // coast about 100 points in all.
        const Vector3 travel = momentum * ((1 - factor) / k);
        momentum = momentum * factor;
        if (momentum.Magnitude() < kRestSpeed) momentum = {};
        MoveRelative(travel);
        if (restrictWithinPanel) {
            const Vector2 d = ConstrainOffset();
            if (std::abs(d.x) >= 0.001f || std::abs(d.y) >= 0.001f) {
                // Coasting past the edge ends the throw and hands over to the spring, or to an
                // immediate correction without it.
                momentum = {};
                RestrictWithinBounds(false);
            }
        }
    }
    // Reached only while nothing is pressed, so holding the content still does not count as coming
    // to rest.
    if (moving && !isMoving()) {
        moving = false;
        onStoppedMoving.Execute();
    }
}

std::string UIScrollView::Describe() const { return "[scroll view]"; }

}  // namespace engine
