#pragma once
#include "engine/Component.h"

// The infinite mode's distance meter on the info bar. Only its tracking switch is here so far: the
// metres by level and chapter come with the meter itself.
class DistanceUI : public engine::Component {
public:
    bool checkOn = false;

    void PlayerPointCheckStart() { checkOn = true; }
};
