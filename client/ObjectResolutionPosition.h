#pragma once
#include "engine/Component.h"

namespace engine {
class UIBoxCollider;
}

// Keeps a UI object at a fixed distance from a screen edge as the screen's shape changes.
class ObjectResolutionPosition : public engine::Component {
public:
    // The scene kind whose scales apply (the run's for the game scene, else the lobby's).
    int sceneType = 0;
    // Its hit area stays where it was while the object moves.
    engine::UIBoxCollider* boxCollider = nullptr;
    // 0 leaves x alone, 1 anchors to the left edge, 2 to the right edge.
    int widthBasis = 0;
    float widthAdd = 0;
    // 0 leaves y alone, 1 anchors to the top edge, 2 to the bottom edge.
    int heightBasis = 0;
    float heightAdd = 0;

    void Awake() override { SetPosition(); }
    void SetPosition();
};
