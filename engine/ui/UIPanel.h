#pragma once
#include "engine/Math.h"
#include "engine/render/ColorTarget.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEventList.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

class UIWidget;

// One batch of a panel: consecutive widgets (in depth order) that share a material, drawn with one
// render-queue number; a higher number draws later, on top.
struct UIDrawCall {
    int renderQueue = 0;
    int depthStart = 0, depthEnd = 0;
    std::string material;
    std::vector<const UIWidget*> widgets;
};

// Groups the widgets below it (down to the next panel) into batches and may clip them to a region.
// Panels draw in depth order; within a panel, widgets draw in depth order.
class UIPanel : public UIBehaviour, public ColorTarget {
public:
    enum class Clipping { None, SoftClip, ConstrainButDontClip };
    enum class RenderQueue { Automatic, StartAt, Explicit };

    int depth() const { return depthValue; }
    void SetDepth(int depth);
    float alpha() const { return alphaValue; }
    void SetAlpha(float a) override;
    // A panel has an alpha and no colour of its own: tweens of its colour move its alpha.
    Color GetColor() const override { return {1, 1, 1, alphaValue}; }
    void SetColor(Color c) override { SetAlpha(c.a); }
    float GetAlpha() const override { return alphaValue; }

    Clipping clipping() const { return clippingValue; }
    void SetClipping(Clipping c);
    // The clip region in the panel's local coordinates before the clip offset: centre and size.
    Vector2 baseClipCenter() const { return clipCenter; }
    Vector2 baseClipSize() const { return clipSize; }
    void SetBaseClipRegion(Vector2 center, Vector2 size);
    // A scroll view moves the panel by d and the offset by -d, so the region stays put on screen.
    Vector2 clipOffset() const { return offset; }
    void SetClipOffset(Vector2 o);
    Vector2 clipSoftness;
    // The region's centre (offset included) in the panel's local coordinates.
    Vector2 finalClipCenter() const { return clipCenter + offset; }
    // The size of what the panel shows: its clip region, or the whole canvas without clipping.
    Vector2 viewSize() const;

    RenderQueue renderQueue = RenderQueue::Automatic;
    int startingRenderQueue = 3000;

    // Batches as of the last UI pass (the end of each frame).
    const std::vector<UIDrawCall>& drawCalls() const { return calls; }
    const UIDrawCall* FindDrawCall(const UIWidget* widget) const;
    // Run after every rebuild of the batches that changed them.
    UIEventList onRebuild;

    UIPanel* parentPanel() const;
    bool clipsContent() const { return clippingValue == Clipping::SoftClip; }
    // Whether a world point, or a widget's world corners, lie within the clip region.
    bool IsVisible(Vector3 world) const;
    bool IsVisible(const std::array<Vector3, 4>& worldCorners) const;

    std::string Describe() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UISystem;
    int depthValue = 0;
    float alphaValue = 1;
    Clipping clippingValue = Clipping::None;
    Vector2 clipCenter, clipSize{300, 200};
    Vector2 offset;
    std::vector<UIDrawCall> calls;
};

}  // namespace engine
