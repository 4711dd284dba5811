#include "engine/ui/UIPanel.h"

#include "engine/GameObject.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

void UIPanel::SetDepth(int depth) {
    if (depth == depthValue) return;
    depthValue = depth;
    ui().MarkChanged();
}

void UIPanel::SetAlpha(float a) {
    alphaValue = Mathf::Clamp01(a);
}

void UIPanel::SetClipping(Clipping c) {
    clippingValue = c;
}

void UIPanel::SetBaseClipRegion(Vector2 center, Vector2 size) {
    clipCenter = center;
    clipSize = size;
}

void UIPanel::SetClipOffset(Vector2 o) {
    offset = o;
}

Vector2 UIPanel::viewSize() const { return clippingValue == Clipping::None ? ui().canvasSize() : clipSize; }

const UIDrawCall* UIPanel::FindDrawCall(const UIWidget* widget) const {
    for (const UIDrawCall& dc : calls) {
        if (std::find(dc.widgets.begin(), dc.widgets.end(), widget) != dc.widgets.end()) return &dc;
    }
    return nullptr;
}

UIPanel* UIPanel::parentPanel() const {
    const Transform* p = transform().parent();
    return p ? p->gameObject()->GetComponentInParent<UIPanel>() : nullptr;
}

bool UIPanel::IsVisible(Vector3 world) const {
    if (!clipsContent()) return true;
    const Vector3 p = transform().InverseTransformPoint(world);
    const Vector2 c = finalClipCenter();
    return std::abs(p.x - c.x) <= clipSize.x * 0.5f && std::abs(p.y - c.y) <= clipSize.y * 0.5f;
}

bool UIPanel::IsVisible(const std::array<Vector3, 4>& worldCorners) const {
    if (!clipsContent()) return true;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Vector3& w : worldCorners) {
        const Vector3 p = transform().InverseTransformPoint(w);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const Vector2 c = finalClipCenter();
    const Vector2 h = clipSize * 0.5f;
    // Touching edges do not count: a cell that ends where the region begins shows nothing.
    return maxX > c.x - h.x && minX < c.x + h.x && maxY > c.y - h.y && minY < c.y + h.y;
}

std::string UIPanel::Describe() const {
    if (clipsContent()) {
        return fmt::format("[panel depth={} clip={:g}x{:g} offset=({:g},{:g})]", depthValue, clipSize.x, clipSize.y,
                           offset.x, offset.y);
    }
    return fmt::format("[panel depth={}]", depthValue);
}

void UIPanel::OnEnable() { ui().MarkChanged(); }

void UIPanel::OnDisable() { ui().MarkChanged(); }

}  // namespace engine
