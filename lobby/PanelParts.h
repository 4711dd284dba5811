#pragma once
#include "engine/Action.h"
#include "engine/Math.h"
#include "engine/ui/ShowParts.h"

#include <string>
#include <string_view>

// The small popups of the lobby bind their parts from the template by name and make the ones it
// lacks (engine/ui/ShowParts.h), a made part standing where the popup lays it out.
namespace lobbyparts {

inline engine::GameObject* Child(engine::GameObject* root, std::string_view name, engine::Vector3 at = {}) {
    if (engine::GameObject* found = engine::FindChild(root, name)) return found;
    engine::GameObject* made = engine::ChildOrMade(root, std::string(name));
    made->transform().SetLocalPosition(at);
    return made;
}

template <typename T>
T* Widget(engine::GameObject* root, std::string_view name, engine::Vector3 at = {}) {
    return engine::TakeOrAdd<T>(Child(root, name, at));
}

// A named child's button (with its collider), made when missing, running method on target.
template <typename T>
engine::UIButton* Button(engine::GameObject* root, std::string_view name, T* target, void (T::*method)(),
                         engine::Vector3 at = {}) {
    Child(root, name, at);
    engine::UIButton* button = engine::ButtonOrMade(root, std::string(name));
    button->onClick.Add(engine::Action::Of(target, method));
    return button;
}

}  // namespace lobbyparts
