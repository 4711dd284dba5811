#pragma once
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class UIWidget;

// Keeps its object at a side or corner of a container widget, or of the whole canvas without one,
// moved by a fraction of the container's size and by design points. It places the object in every
// UI pass (once only when asked), so it follows screen-size changes.
class UIAnchor : public UIBehaviour {
public:
    enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

    Side side = Side::Center;
    Vector2 relativeOffset;
    Vector2 pixelOffset;
    bool runOnlyOnce = false;

    void SetContainer(UIWidget* widget);
    UIWidget* container() const { return box.Get(); }
    // Places the object now.
    void Apply();

protected:
    void UIUpdate() override;

private:
    Handle<UIWidget> box;
    bool placed = false;
};

}  // namespace engine
