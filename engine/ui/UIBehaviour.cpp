#include "engine/ui/UIBehaviour.h"

#include "engine/Application.h"
#include "engine/Assert.h"
#include "engine/ui/UISystem.h"

namespace engine {

UIBehaviour::UIBehaviour() : system(&Application::Current()->ui()) { system->Register(this); }

UIBehaviour::~UIBehaviour() { system->Unregister(this); }

}  // namespace engine
