#pragma once
#include "engine/Component.h"

// Shows the first-appearance card the first time the player meets an ordinary enemy kind, a map
// gimmick kind or the heart, and records in the profile that it was seen. A tutorial sees nothing.
class AppearCheckSensor : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
