/*
 * Forwards to the current application's render system, which holds the size; without an
 * application, reads give the default size and setting one does nothing.
 */
#include "engine/render/Screen.h"

#include "engine/Application.h"
#include "engine/render/RenderSystem.h"

namespace engine {

int Screen::width() {
    Application* app = Application::Current();
    return app ? app->render().screenWidth() : RenderSystem::kDefaultWidth;
}

int Screen::height() {
    Application* app = Application::Current();
    return app ? app->render().screenHeight() : RenderSystem::kDefaultHeight;
}

void Screen::SetResolution(int w, int h) {
    if (Application* app = Application::Current()) app->render().SetScreenSize(w, h);
}

}  // namespace engine
