#pragma once
#include "engine/Component.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

#include <string>

namespace engine {

// A screen's parts are bound from its template by path and may be missing: these pass over a
// missing one.
inline void Show(GameObject* object, bool on) {
    if (object != nullptr) object->SetActive(on);
}

inline void Show(Component* part, bool on) {
    if (part != nullptr) part->gameObject()->SetActive(on);
}

inline void SetText(UILabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

// Screens that also run without their template (the pause screen's copy, a bare test object) make
// the parts it lacks instead: the object at the path, or a new child of root named as its last step.
inline GameObject* ChildOrMade(GameObject* root, const std::string& path, bool active = true) {
    GameObject* found = FindChild(root, path);
    return found != nullptr ? found : GameObject::Create(path.substr(path.rfind('/') + 1), root, active);
}

template <typename T>
T* TakeOrAdd(GameObject* object) {
    if (T* found = object->GetComponent<T>()) return found;
    return object->AddComponent<T>();
}

template <typename T>
T* PartOrMade(GameObject* root, const std::string& path) {
    return TakeOrAdd<T>(ChildOrMade(root, path));
}

// A button with the box collider that takes its taps.
inline UIButton* ButtonOrMade(GameObject* root, const std::string& path) {
    GameObject* object = ChildOrMade(root, path);
    if (object->GetComponent<UIBoxCollider>() == nullptr) object->AddComponent<UIBoxCollider>();
    return TakeOrAdd<UIButton>(object);
}

}  // namespace engine
