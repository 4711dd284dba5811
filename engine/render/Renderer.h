#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Material.h"

namespace engine {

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
    bool visible = false;
    bool walked = false;
};

}  // namespace engine
