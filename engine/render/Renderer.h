#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"

#include <cstdint>

namespace engine {

// A renderer's world position and lossy scale as one render worked them out for a camera, with the
// transform change count then: the render's next camera takes them while nothing on the renderer's
// way to the root has changed since (a camera's hooks mostly move the camera alone).
struct RenderPlace {
    Vector2 position, scale;
    uint64_t at = 0;
    // No change anywhere since says what the walk up its way would, without the walk.
    bool Holds(const Transform& t) const {
        return at != 0 && (at == Transform::ChangeCount() || t.LatestChange() <= at);
    }
};

// Draw state of something on screen, kept without drawing: order, material, and whether any
// camera sees its bounds. When that changes, the components of its object get OnBecameVisible or
// OnBecameInvisible after the cameras have rendered.
class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    int sortingOrder = 0;
    Material material;

    // World rectangle of what it draws; a point at the object's position unless a kind says more.
    virtual Rect bounds() const;
    bool isVisible() const { return visible; }

private:
    friend class RenderSystem;
    // bounds() as a render asks for it, camera after camera, keeping what it works out in the
    // render's place for this renderer. A kind that says more in bounds() says it here too.
    virtual Rect RenderBounds(RenderPlace& kept) const;

    bool visible = false;
    bool walked = false;
};

}  // namespace engine
