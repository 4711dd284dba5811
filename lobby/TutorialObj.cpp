#include "lobby/TutorialObj.h"

#include "engine/GameObject.h"
#include "engine/content/Templates.h"

TutorialObj* TutorialObj::Place(engine::Templates& templates, const std::string& prefab, engine::GameObject* parent) {
    engine::GameObject* object = templates.Instantiate(prefab, parent);
    TutorialObj* tutorial = object != nullptr ? object->GetComponent<TutorialObj>() : nullptr;
    if (tutorial == nullptr) {
        if (object != nullptr) engine::GameObject::Destroy(object);
        return nullptr;
    }
    object->transform().SetLocalPosition({0, 0, 0});
    object->transform().SetLocalScale({1, 1, 1});
    return tutorial;
}
