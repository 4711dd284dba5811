#pragma once
#include "engine/Action.h"
#include "engine/Component.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// Keeps the objects of one tag inside its trigger and runs its action when a new one enters, or
// when it touches the ground, a wall or a trap block: a falling meteor knows what it hit and when
// to burst.
class TargetSensor : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> targetList;  // inside now
    std::vector<engine::Handle<engine::GameObject>> enterList;   // every one that entered since the last clear
    std::string targetTag;
    engine::Action triggerEnterAction;

    void Init(const std::string& tag, engine::Action action);
    void ClearList();
    const std::vector<engine::Handle<engine::GameObject>>& GetTargetList() const { return targetList; }
    const std::vector<engine::Handle<engine::GameObject>>& GetEnterList() const { return enterList; }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};
