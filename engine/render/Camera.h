#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// An orthographic camera: where it looks is its object's position, how much it sees is its
// half-height and the shape of its viewport. Cameras render after LateUpdate and the UI, in
// depth order; each camera's before and after render hooks run around its turn.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float orthographicSize = 5;        // half the visible height, in world units
    Rect rect{0, 0, 1, 1};             // viewport in fractions of the screen, from the bottom left
    float depth = 0;                   // lower renders first
    int cullingMask = -1;              // the object layers it sees, bit n for layer n

    // Width over height of what it shows on the current screen.
    float aspect() const;
    // The world rectangle it sees.
    Rect ViewRect() const;

    // The first active and enabled camera tagged "MainCamera", or nullptr.
    static Camera* main();
};

}  // namespace engine
