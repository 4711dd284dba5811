#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

#include <vector>

class CharacterObject;
class EnemyObject;

// The area ahead of the character whose enemies the dash attack strikes, leftmost first.
// Enemies that come in while a sequence runs wait for the next one.
class DashTargetSensor : public engine::Component {
public:
    using EnemyList = std::vector<engine::Handle<EnemyObject>>;

    EnemyList enemyList;
    EnemyList subEnemyList;
    EnemyList hitEnemyList;
    engine::Handle<EnemyObject> targetEnemy;
    CharacterObject* playerObj = nullptr;
    bool dashUse = false;

    void SetPlayerObj();
    void DashStart();
    // The last target counts as struck; the next is the leftmost candidate left.
    void CheckTarget();
    bool CheckDashNext() const { return !enemyList.empty(); }
    // The candidates of the next sequence: a live boss of the run, then those that came in meanwhile.
    void DashEnd();
    void ClearHitEnemyList() { hitEnemyList.clear(); }
    const EnemyList& GetEnemyList() const { return enemyList; }
    const EnemyList& GetHitEnemyList() const { return hitEnemyList; }
    EnemyObject* GetTargetEnemy() const;
    void SetTargetNull() { targetEnemy.Reset(); }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};
