#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

#include <vector>

namespace engine {
class SpriteRenderer;
}

// One background layer behind the maps, driven by the stage root: a row of pieces that slide left
// while the stage scrolls, at the root's speed factor, each jumping ahead by the strip's length
// once it has left the screen.
class BackgroungLoop : public engine::Component {
public:
    // Where a piece has left the screen.
    static constexpr float kLeftEdge = -35;

    float moveSpeed = 0;
    float accelSpeed = 1;
    std::vector<engine::GameObject*> loopObjList;
    // The pieces' pictures, in the same order.
    std::vector<engine::SpriteRenderer*> loopObjSprite;
    bool moveOn = false;
    float addNextX = 0;
    // The layer's depth (1 to 3) that picks its picture set.
    int bgDepth = 0;
    engine::Vector3 changeMapPosition;

    void Update() override;
    void MoveStart() { moveOn = true; }
    void MoveStop() { moveOn = false; }
    void SetAccelSpeed(float speed) { accelSpeed = speed; }
    // Every piece takes this layer's picture of a background index; a layer of no known depth
    // keeps its pictures.
    void ChangeAllBg(int index);
    // In infinite mode, the pieces beyond changeMapPosition take the infinite level's pictures.
    void ChangeAllBgAfterMap();
    void SetChangeMapPosition(engine::Vector3 position) { changeMapPosition = position; }

private:
    void SetPicture(engine::SpriteRenderer* piece, int index) const;
};

// A stage background template's root: its layers.
class BackgroundRoot : public engine::Component {
public:
    std::vector<BackgroungLoop*> backgroungLoops;
};
