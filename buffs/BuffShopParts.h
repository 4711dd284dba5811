#pragma once
#include "engine/Math.h"

#include <string>

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

// The pieces the buff shop's buttons and popups are built of when no template gives them: a
// sprite of the shared "UI" atlas and a label, each on an object of its own.
namespace BuffShopParts {

engine::UISprite* Sprite(const std::string& name, engine::GameObject* parent, engine::Vector3 at, int width, int height,
                         const std::string& sprite = {});
engine::UILabel* Label(const std::string& name, engine::GameObject* parent, engine::Vector3 at);

}  // namespace BuffShopParts
