/*
 * Watches for one tag and fires an action on each new arrival, or on contact with ground, a wall
 * or a trap block. Init clears both lists before it sets the new tag and action, so no object of
 * an earlier use remains.
 */
#include "character/TargetSensor.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "run/BlockObject.h"

#include <algorithm>

namespace {

bool Holds(const std::vector<engine::Handle<engine::GameObject>>& list, const engine::GameObject* object) {
    return std::any_of(list.begin(), list.end(), [object](const auto& held) { return held.Get() == object; });
}

}  // namespace

void TargetSensor::Init(const std::string& tag, engine::Action action) {
    ClearList();
    targetTag = tag;
    triggerEnterAction = std::move(action);
}

void TargetSensor::ClearList() {
    targetList.clear();
    enterList.clear();
}

void TargetSensor::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::GameObject* object = other->gameObject();
    const std::string& tag = object->tag;
    if (tag == targetTag) {
        // A second collider of an object already inside neither lists it nor fires the action
        // again.
        if (Holds(targetList, object)) return;
        targetList.emplace_back(object);
        // An object that leaves and returns is in enterList once, though the action runs for both
        // entries.
        if (!Holds(enterList, object)) enterList.emplace_back(object);
        triggerEnterAction();
        return;
    }
    if (tag == "Ground" || tag == "Wall" || (tag == "Block" && object->GetComponent<TrapBlockObj>())) triggerEnterAction();
}

void TargetSensor::OnTriggerExit2D(engine::Collider2D* other) {
    const engine::GameObject* object = other->gameObject();
    if (object->tag != targetTag) return;
    const auto held = std::find_if(targetList.begin(), targetList.end(), [object](const auto& h) { return h.Get() == object; });
    if (held != targetList.end()) targetList.erase(held);
}
