/*
 * Ties each UI component to the system of the application current at its construction; the
 * destructor leaves that same system, whichever application is current then.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/Application.h"
#include "engine/Assert.h"
#include "engine/ui/UISystem.h"

namespace engine {

UIBehaviour::UIBehaviour() : system(nullptr) {
    RS_ASSERT(Application::Current() != nullptr);  // UI components live in an application's scene
    system = &Application::Current()->ui();
    system->Register(this);
}

UIBehaviour::~UIBehaviour() { system->Unregister(this); }

void UIBehaviour::UIUpdate() {
    if (passIdle != nullptr) *passIdle = true;
}

}  // namespace engine
