/*
 * Derives the canvas size and the points-per-pixel ratio afresh from the current screen size on
 * every call.
 */
#include "engine/ui/UIRoot.h"

#include "engine/ui/UISystem.h"

namespace engine {

Vector2 UIRoot::activeSize() const { return UISystem::FitCanvas(ui().screenWidth(), ui().screenHeight(), manualWidth, manualHeight); }

float UIRoot::pixelSizeAdjustment() const { return activeSize().y / static_cast<float>(ui().screenHeight()); }

}  // namespace engine
