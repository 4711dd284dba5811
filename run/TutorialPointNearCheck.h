#pragma once
#include "engine/Component.h"

class TutorialPointObj;

namespace engine {
class Collider2D;
}

// The area before a tutorial point: the character's body entering it arms the point.
class TutorialPointNearCheck : public engine::Component {
public:
    TutorialPointObj* tutorialPointObj = nullptr;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
