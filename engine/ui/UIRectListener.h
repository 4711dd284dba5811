#pragma once
#include "engine/Math.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Told when its rectangle changes size: the widget on its object, else the whole canvas (which
// changes with the screen size). The first notice comes in the UI pass of the frame it is first
// active, so every listener hears at least once after start-up.
class UIRectListener : public UIBehaviour {
public:
    virtual void OnRectChange() {}
    // The size of the last notice; negative before the first.
    Vector2 notifiedSize() const { return lastSize; }

protected:
    UIRectListener() = default;

private:
    friend class UISystem;
    Vector2 lastSize{-1, -1};
};

}  // namespace engine
