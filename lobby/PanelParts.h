#pragma once
#include "engine/Action.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"

#include <string_view>

// The small popups of the lobby bind their parts from the template by name and make the ones it
// lacks, so a hand-made lobby and the sample one have the same parts.
namespace lobbyparts {

inline engine::GameObject* Child(engine::GameObject* root, std::string_view name, engine::Vector3 at = {}) {
    if (engine::GameObject* found = engine::FindChild(root, name)) return found;
    engine::GameObject* made = engine::GameObject::Create(std::string(name), root);
    made->transform().SetLocalPosition(at);
    return made;
}

// The widget of a named child, added when the child has none.
template <typename T>
T* Widget(engine::GameObject* root, std::string_view name, engine::Vector3 at = {}) {
    engine::GameObject* object = Child(root, name, at);
    T* widget = object->GetComponent<T>();
    return widget != nullptr ? widget : object->AddComponent<T>();
}

// A named child's button (with its collider), made when missing, running method on target.
template <typename T>
engine::UIButton* Button(engine::GameObject* root, std::string_view name, T* target, void (T::*method)(),
                         engine::Vector3 at = {}) {
    engine::GameObject* object = Child(root, name, at);
    if (object->GetComponent<engine::UIBoxCollider>() == nullptr) object->AddComponent<engine::UIBoxCollider>();
    auto* button = Widget<engine::UIButton>(root, name);
    button->onClick.Add(engine::Action::Of(target, method));
    return button;
}

}  // namespace lobbyparts
