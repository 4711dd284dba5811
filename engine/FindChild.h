#pragma once

#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <string_view>

namespace engine {

// The object at a slash-separated path below root, or none (also for no root).
inline GameObject* FindChild(const GameObject* root, std::string_view path) {
    if (root == nullptr) return nullptr;
    Transform* found = root->transform().Find(path);
    return found != nullptr ? found->gameObject() : nullptr;
}

template <typename T>
T* FindChildComponent(const GameObject* root, std::string_view path) {
    GameObject* child = FindChild(root, path);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

}  // namespace engine
