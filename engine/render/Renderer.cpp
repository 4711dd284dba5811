/*
 * Lists each renderer with the render system for its lifetime and gives the default bounds, a
 * point at the object's position.
 */
#include "engine/render/Renderer.h"

#include "engine/Application.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Renderer::Renderer() { Application::Current()->render().Add(this); }

Renderer::~Renderer() {
    if (Application* app = Application::Current()) app->render().Remove(this);
}

Rect Renderer::bounds() const {
    const Vector3 p = transform().position();
    return {p.x, p.y, 0, 0};
}

Rect Renderer::RenderBounds(RenderPlace& kept) const {
    // The position is read again only when the kept one is stale; the scale stays unset, as a
    // point has no extent.
    if (!kept.Holds(transform())) {
        const Vector3 p = transform().position();
        kept.position = {p.x, p.y};
        kept.at = Transform::ChangeCount();
    }
    return {kept.position.x, kept.position.y, 0, 0};
}

}  // namespace engine
