#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

#include <vector>

class EnemyObject;

// The enemies inside the screen's area, for the buffs that strike the farthest one ahead.
class ScreenTargetSensor : public engine::Component {
public:
    std::vector<engine::Handle<EnemyObject>> enemyList;

    const std::vector<engine::Handle<EnemyObject>>& GetEnemyList() const { return enemyList; }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};
