/*
 * Keeps each camera listed with the current application's render system for its lifetime, and
 * derives the world rectangle it sees.
 */
#include "engine/render/Camera.h"

#include "engine/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace engine {

Camera::Camera() { Application::Current()->render().Add(this); }

Camera::~Camera() {
    if (Application* app = Application::Current()) app->render().Remove(this);
}

float Camera::aspect() const {
    const float w = static_cast<float>(Screen::width()) * rect.width;
    const float h = static_cast<float>(Screen::height()) * rect.height;
    // The screen is at least 1 pixel high, so only a viewport height of zero or less falls back to
    // 1.
    return h > 0 ? w / h : 1.0f;
}

// With half-height 5 and a full 1920 x 1080 viewport, the rectangle is about 17.78 by 10, given
// from its lower left corner.
Rect Camera::ViewRect() const {
    const Vector3 p = transform().position();
    const float halfH = orthographicSize;
    const float halfW = orthographicSize * aspect();
    return {p.x - halfW, p.y - halfH, 2 * halfW, 2 * halfH};
}

Camera* Camera::main() {
    Application* app = Application::Current();
    return app ? app->render().MainCamera() : nullptr;
}

}  // namespace engine
