#pragma once
#include "engine/ui/UIRectListener.h"

// Notices a change of the screen size and applies the screen-ratio helpers again: the scales, the
// run camera, then the anchors, sprites and panels.
class DetectRectChange : public engine::UIRectListener {
public:
    void OnRectChange() override;
};
