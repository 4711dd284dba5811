#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

// The top of a UI tree. The canvas it lays out on keeps the design size on the side that fits the
// screen and grows on the other: a screen wider than 16:9 gets a wider canvas of the design height,
// a narrower one a taller canvas of the design width. Pointer pixels map onto it.
class UIRoot : public UIBehaviour {
public:
    int manualWidth = 1920;
    int manualHeight = 1080;

    // The canvas size in design points for the current screen.
    Vector2 activeSize() const;
    // Design points per device pixel.
    float pixelSizeAdjustment() const;
};

}  // namespace engine
