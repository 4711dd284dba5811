#pragma once
#include "engine/Component.h"

// Watches for the network to come back while the clock is off. It does no work of its own yet:
// the clock only switches it on and off.
class TimeServerReconnect : public engine::Component {
public:
    void Start() override;

    float checkDelay = 10.0f;
    float lastCheckTime = 0.0f;
};
