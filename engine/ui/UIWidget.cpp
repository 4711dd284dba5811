/*
 * Holds a widget's size, pivot, depth and colour and derives its rectangle, final alpha and
 * visibility from them on request. Size reads go through UpdateLayout first, so content is
 * measured only when someone asks. Geometry runs from localSize and pivotOffset to localRect, and
 * from there through the transform to the world corners and hit tests. Changes to depth or
 * activity only raise the UI system's change count; the panels rebuild their batches later.
 */
#include "engine/ui/UIWidget.h"

#include "engine/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

int UIWidget::width() const {
    UpdateLayout();
    return widthValue;
}

int UIWidget::height() const {
    UpdateLayout();
    return heightValue;
}

void UIWidget::ApplySize(int w, int h) {
    widthValue = std::max(w, 0);
    heightValue = std::max(h, 0);
}

void UIWidget::SetKeepAspectRatio(AspectRatioSource source) {
    aspectSource = source;
    // Uses the stored size without measuring content. With a height of 0 the earlier ratio stays,
    // which avoids a division by zero.
    if (source != AspectRatioSource::Free && heightValue > 0) {
        aspect = static_cast<float>(widthValue) / static_cast<float>(heightValue);
    }
}

void UIWidget::SetWidth(int w) {
    // At 200 x 100 the ratio is 2, so a width of 50 sets the height to 25. A ratio of 0, taken
    // from a widget of no width, leaves the other side alone.
    if (aspectSource != AspectRatioSource::Free && aspect > 0) {
        ApplySize(w, static_cast<int>(std::lround(static_cast<float>(w) / aspect)));
    } else {
        ApplySize(w, heightValue);
    }
}

void UIWidget::SetHeight(int h) {
    if (aspectSource != AspectRatioSource::Free && aspect > 0) {
        ApplySize(static_cast<int>(std::lround(static_cast<float>(h) * aspect)), h);
    } else {
        ApplySize(widthValue, h);
    }
}

void UIWidget::SetDimensions(int w, int h) { ApplySize(w, h); }

// Const, writing mutable fields, so that UpdateLayout can call it. An UpdateLayout override should
// read widthField and heightField, since width() and height() would call it again.
void UIWidget::SetSizeFromContent(int w, int h) const {
    widthValue = std::max(w, 0);
    heightValue = std::max(h, 0);
}

void UIWidget::SetDepth(int depth) {
    if (depth == depthValue) return;
    depthValue = depth;
    MarkChanged();
}

void UIWidget::SetColor(Color c) {
    colorValue = c;
}

void UIWidget::SetAlpha(float a) {
    Color c = colorValue;
    c.a = Mathf::Clamp01(a);
    // Goes through the virtual SetColor, so a subclass that overrides it sees alpha changes too.
    SetColor(c);
}

float UIWidget::finalAlpha() const {
    float a = colorValue.a;
    for (const UIPanel* p = panel(); p; p = p->parentPanel()) a *= p->alpha();
    return a;
}

void UIWidget::SetPivot(UIPivot p) {
    pivotValue = p;
}

Vector2 UIWidget::pivotOffset() const {
    switch (pivotValue) {
        case UIPivot::TopLeft: return {0, 1};
        case UIPivot::Top: return {0.5f, 1};
        case UIPivot::TopRight: return {1, 1};
        case UIPivot::Left: return {0, 0.5f};
        case UIPivot::Center: return {0.5f, 0.5f};
        case UIPivot::Right: return {1, 0.5f};
        case UIPivot::BottomLeft: return {0, 0};
        case UIPivot::Bottom: return {0.5f, 0};
        case UIPivot::BottomRight: return {1, 0};
    }
    return {0.5f, 0.5f};
}

UIPanel* UIWidget::panel() const { return gameObject() ? gameObject()->GetComponentInParent<UIPanel>() : nullptr; }

const UIDrawCall* UIWidget::drawCall() const {
    const UIPanel* p = panel();
    return p ? p->FindDrawCall(this) : nullptr;
}

// The pivot is the local origin: 100 x 40 with pivot Top gives x -50, y -40, so the widget hangs
// below its position.
Rect UIWidget::localRect() const {
    const Vector2 size = localSize();
    const Vector2 po = pivotOffset();
    return {-po.x * size.x, -po.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> UIWidget::worldCorners() const {
    const Rect r = localRect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x + r.width, r.y, 0})};
}

// Testing in local space makes rotation and scale come out right; edges count as inside and local
// z is ignored.
bool UIWidget::ContainsWorld(Vector3 world) const {
    const Vector3 p = transform().InverseTransformPoint(world);
    const Rect r = localRect();
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

bool UIWidget::isVisible() const {
    if (!isActiveAndEnabled() || finalAlpha() <= 0.001f) return false;
    const auto corners = worldCorners();
    // Each panel up the chain must accept the corners, so an outer panel can hide what an inner
    // one shows.
    for (const UIPanel* p = panel(); p; p = p->parentPanel()) {
        if (!p->IsVisible(corners)) return false;
    }
    return true;
}

// Built from the widget's own id, so a subclass whose widgets may share a batch has to override
// it.
std::string UIWidget::materialKey() const { return "widget:" + std::to_string(Id().index); }

void UIWidget::OnEnable() { MarkChanged(); }

void UIWidget::OnDisable() { MarkChanged(); }

void UIWidget::MarkChanged() const { ui().MarkChanged(); }

}  // namespace engine
