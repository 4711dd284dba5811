#pragma once
#include "engine/Math.h"

#include <string>

namespace engine {
class GameObject;
class UIButton;
class UIToggle;
}  // namespace engine

// The pieces the start scene's panels are built of when no template gives them: a panel, sprite
// buttons with a label and sprite toggles, on the shared "UI" atlas.
namespace StartScreenParts {

engine::GameObject* Panel(const std::string& name, engine::GameObject* parent, int depth);
engine::UIButton* Button(const std::string& name, engine::GameObject* parent, engine::Vector3 at,
                         const std::string& labelCode, int width = 400, int height = 120);
engine::UIToggle* Toggle(const std::string& name, engine::GameObject* parent, engine::Vector3 at,
                         const std::string& labelCode);

}  // namespace StartScreenParts
