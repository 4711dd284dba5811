#include "engine/ui/UISystem.h"

namespace engine {

UISystem::UISystem() = default;
UISystem::~UISystem() = default;
void UISystem::ProcessInput() {}
void UISystem::LateTick() {}

}  // namespace engine
