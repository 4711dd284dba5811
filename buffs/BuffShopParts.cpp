/*
 * Creates named child objects at a local position and puts one UI component on each, returning
 * that component. The new object stays reachable through the component's gameObject().
 */
#include "buffs/BuffShopParts.h"

#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace BuffShopParts {

engine::UISprite* Sprite(const std::string& name, engine::GameObject* parent, engine::Vector3 at, int width, int height,
                         const std::string& sprite) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform().SetLocalPosition(at);
    auto* box = object->AddComponent<engine::UISprite>();
    box->SetAtlas("UI");
    // An empty name sets no sprite; callers that pass none, as for the icons, name it later from
    // the buff's row.
    if (!sprite.empty()) box->SetSpriteName(sprite);
    box->SetDimensions(width, height);
    return box;
}

engine::UILabel* Label(const std::string& name, engine::GameObject* parent, engine::Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform().SetLocalPosition(at);
    return object->AddComponent<engine::UILabel>();
}

}  // namespace BuffShopParts
