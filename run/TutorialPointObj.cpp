#include "run/TutorialPointObj.h"

#include "engine/GameObject.h"
#include "run/TutorialPointData.h"

void TutorialPointObj::SetPosition() {
    if (tutorialPointData != nullptr) {
        transform().localPosition = {tutorialPointData->localX, tutorialPointData->localY, 0};
    }
}

engine::GameObject* TutorialPointObj::CreateTemplate(engine::GameObject* parent) {
    auto* object = engine::GameObject::Create("TutorialPoint", parent);
    object->AddComponent<TutorialPointObj>();
    return object;
}
