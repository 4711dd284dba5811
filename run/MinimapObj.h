#pragma once
#include "engine/Component.h"

#include <vector>

// The stage's minimap on the info bar. Only its tracking switch is here so far: the bar of maps,
// the check point marks and the player point that slides along come with the minimap itself.
class MinimapObj : public engine::Component {
public:
    bool checkOn = false;
    // The buff shops' points along the bar, by chapter from 1; none until the bar is built.
    std::vector<engine::GameObject*> shopPoints;

    void PlayerPointCheckStart() { checkOn = true; }
    void PlayerPointCheckStop() { checkOn = false; }
    // Puts the player point where the run stands, without waiting for the tracking.
    void SetPlayerPointPosition() {}
};
