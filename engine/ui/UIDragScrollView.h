#pragma once
#include "engine/Object.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {

class UIScrollView;

// Hands the pointer's press and drag on its object (a list cell, a drag area) to a scroll view:
// the one set, else the nearest above.
class UIDragScrollView : public UIEventHandler {
public:
    void SetScrollView(UIScrollView* view);
    UIScrollView* scrollView() const;

    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;

protected:
    // A cell hidden or recycled away in the middle of a drag lets go of its view.
    void OnDisable() override;

private:
    Handle<UIScrollView> view;
    Handle<UIScrollView> pressing;  // the view this object is holding down
};

}  // namespace engine
