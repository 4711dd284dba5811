#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

#include <vector>

class EnemyObject;

namespace engine {
class BoxCollider2D;
}  // namespace engine

// The enemies inside the screen's area, for the buffs that strike the farthest one ahead. The run
// scene's area box rests switched off and is looked into when the list is asked for: kept on, it
// would be carried through every physics step with every body on the screen, for a list the buffs
// read a few times a minute. A box left on keeps the list from its enter and exit messages.
class ScreenTargetSensor : public engine::Component {
public:
    std::vector<engine::Handle<EnemyObject>> enemyList;

    const std::vector<engine::Handle<EnemyObject>>& GetEnemyList();

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    engine::BoxCollider2D* area = nullptr;
};
