#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {

// The game's single managers: the first copy wins and keeps its static instance; a later copy
// destroys its object at once. Call from Awake; answers whether self is the instance.
template <typename T>
bool ClaimInstance(T*& instance, T* self, bool surviveSceneChanges = true) {
    if (instance != nullptr && instance != self) {
        GameObject::DestroyImmediate(self->gameObject());
        return false;
    }
    instance = self;
    if (surviveSceneChanges) GameObject::DontDestroyOnLoad(self->gameObject());
    return true;
}

// Call from OnDestroy so that the instance never outlives its object.
template <typename T>
void ReleaseInstance(T*& instance, T* self) {
    if (instance == self) instance = nullptr;
}

}  // namespace engine
