#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

#include <functional>

// The ground probe of a ground wave: it tells the wave whether there is ground under it at its
// start, and when it runs off the ground's end.
class BuffGroundSensor : public engine::Component {
public:
    std::function<void()> groundExitAction;
    std::function<void()> effectOnAction;
    // Resting on ground.
    bool on = false;

    // Ground under the probe runs the ground-found action, none the exit action.
    void CheckStart();
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    // Some collider tagged as ground or a block lies on the short downward ray from that point.
    static bool GroundBelow(engine::Vector3 from, float length);
    // The ground ends just ahead of a wave running forward from there: the short downward ray 0.7
    // ahead meets colliders, none of them ground or a block. A ray that meets nothing says nothing.
    static bool GroundEndsAhead(engine::Vector3 at);
};
