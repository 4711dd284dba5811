/*
 * Shifts the object's local x by speed times the step's time while moveOn is set.
 */
#include "bosses/BossMoveRoot.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

void BossMoveRoot::FixedUpdate() {
    if (!moveOn) return;
    transform().SetLocalPosition(transform().localPosition() + engine::Vector3{speed * engine::Time::deltaTime(), 0, 0});
}
