#pragma once
#include "engine/Math.h"
#include "engine/render/ColorTarget.h"
#include "engine/ui/UIBehaviour.h"

#include <array>
#include <string>

namespace engine {

class UIPanel;
struct UIDrawCall;

// Where a widget's own position sits on its rectangle.
enum class UIPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Something drawn on the UI canvas: a rectangle of width x height design points around its pivot,
// with a depth (higher draws later, on top) within its panel, a colour and an alpha.
class UIWidget : public UIBehaviour, public ColorTarget {
public:
    enum class AspectRatioSource { Free, BasedOnWidth, BasedOnHeight };

    int width() const;
    int height() const;
    void SetWidth(int w);
    void SetHeight(int h);
    void SetDimensions(int w, int h);
    Vector2 localSize() const { return {static_cast<float>(width()), static_cast<float>(height())}; }

    int depth() const { return depthValue; }
    void SetDepth(int depth);
    Color color() const { return colorValue; }
    void SetColor(Color c) override;
    float alpha() const { return colorValue.a; }
    void SetAlpha(float a) override;
    Color GetColor() const override { return colorValue; }
    // Own alpha times the alphas of the panels above.
    float finalAlpha() const;

    UIPivot pivot() const { return pivotValue; }
    void SetPivot(UIPivot p);
    // The pivot as fractions of the rectangle from its bottom left.
    Vector2 pivotOffset() const;

    // With an aspect source other than Free, setting one side sets the other to keep the aspect
    // ratio, which is taken from the current size when the source is chosen.
    AspectRatioSource keepAspectRatio() const { return aspectSource; }
    void SetKeepAspectRatio(AspectRatioSource source);
    float aspectRatio() const { return aspect; }

    // Native size where the widget has one (a sprite's size in its atlas).
    virtual void MakePixelPerfect() {}

    // The nearest panel above (self included); nullptr outside any panel.
    UIPanel* panel() const;
    // The batch that draws this widget as of the last UI pass, or nullptr.
    const UIDrawCall* drawCall() const;

    // The rectangle in local coordinates: x, y of the bottom left corner.
    Rect localRect() const;
    // Bottom left, top left, top right, bottom right in world coordinates.
    std::array<Vector3, 4> worldCorners() const;
    bool ContainsWorld(Vector3 world) const;
    // Active and enabled, not fully transparent, and not clipped away by its panels.
    bool isVisible() const;

    // Widgets that share a material can be drawn in one batch.
    virtual std::string materialKey() const;

protected:
    UIWidget() = default;
    void OnEnable() override;
    void OnDisable() override;
    // Content that decides the size (a label's text) is measured here when it changed.
    virtual void UpdateLayout() const {}
    // What decides the batches changed: activity, depth, material, the panel above. Text, colour
    // and size do not.
    void MarkChanged() const;
    void SetSizeFromContent(int w, int h) const;
    // The stored size, without measuring content.
    int widthField() const { return widthValue; }
    int heightField() const { return heightValue; }

private:
    void ApplySize(int w, int h);
    mutable int widthValue = 100;
    mutable int heightValue = 100;
    int depthValue = 0;
    Color colorValue = Color::White();
    UIPivot pivotValue = UIPivot::Center;
    AspectRatioSource aspectSource = AspectRatioSource::Free;
    float aspect = 1;
};

}  // namespace engine
