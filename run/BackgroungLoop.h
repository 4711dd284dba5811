#pragma once
#include "engine/Component.h"

#include <vector>

namespace engine {
class SpriteRenderer;
}

// One background layer behind the maps, driven by the stage root: it moves while the stage
// scrolls, at the root's speed factor.
class BackgroungLoop : public engine::Component {
public:
    bool moveOn = false;
    float accelSpeed = 1;
    // The pieces' pictures, and the layer's depth (1 to 3) that picks its picture set.
    std::vector<engine::SpriteRenderer*> loopObjSprite;
    int bgDepth = 0;

    void MoveStart() { moveOn = true; }
    void MoveStop() { moveOn = false; }
    void SetAccelSpeed(float speed) { accelSpeed = speed; }
    // Every piece takes this layer's picture of a background index; a layer of no known depth
    // keeps its pictures.
    void ChangeAllBg(int index);
};
