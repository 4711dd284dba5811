#pragma once
#include "engine/Component.h"

#include <memory>

class TutorialPointData;

namespace engine {
class GameObject;
}

// A map's marker that starts a tutorial step where the character reaches it.
class TutorialPointObj : public engine::Component {
public:
    std::shared_ptr<TutorialPointData> tutorialPointData;
    bool checkPositionOn = false;

    void Start() override { checkPositionOn = false; }
    void SetData(std::shared_ptr<TutorialPointData> row) { tutorialPointData = std::move(row); }
    void SetPosition();

    // The code template of a tutorial point, for content that brings none.
    static engine::GameObject* CreateTemplate(engine::GameObject* parent);
};
