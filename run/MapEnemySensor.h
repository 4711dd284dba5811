#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

#include <vector>

class EnemyObject;

namespace engine {
class Collider2D;
}

// Gathers the enemies inside its area while the map-wide skill runs: the run shows it when the
// skill starts and hides it afterwards.
class MapEnemySensor : public engine::Component {
public:
    // Handles, so an enemy destroyed inside the area reads as gone instead of dangling.
    std::vector<engine::Handle<EnemyObject>> mapEnemyList;

    void Init() { mapEnemyList.clear(); }
    // The enemies in the area still alive, in the order they came in.
    std::vector<EnemyObject*> GetMapEnemyList() const;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};
