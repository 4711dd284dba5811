/*
 * Forwards each call to the UI system of the current application, so an application must be
 * current when these are called.
 */
#include "engine/ui/Screen.h"

#include "engine/Application.h"
#include "engine/ui/UISystem.h"

namespace engine {

int Screen::width() { return Application::Current()->ui().screenWidth(); }
int Screen::height() { return Application::Current()->ui().screenHeight(); }
void Screen::SetResolution(int width, int height) { Application::Current()->ui().SetScreenSize(width, height); }

}  // namespace engine
