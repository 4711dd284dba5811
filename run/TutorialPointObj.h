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
    // The character comes near: armed only while the run has a tutorial to tell.
    void CharacterNear();
    // The character stands at world x: once armed and reached, the stage is pulled back so the
    // point stands exactly at the character, the tutorial starts the point's step, and the point
    // is done.
    void CheckPosition(float characterX);
    // Armed, it watches the run's character.
    void Update() override;

    // The code template of a tutorial point with its near sensor, for content that brings none.
    static engine::GameObject* CreateTemplate(engine::GameObject* parent);
};
