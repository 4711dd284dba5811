#pragma once
#include "engine/Component.h"

#include <vector>

class EnemyObject;

namespace engine {
class GameObject;
}

// The melee counter area of a parry: while on it records each enemy that enters, once; the
// parry's end damages them.
class PlayerParryingAtk : public engine::Component {
public:
    std::vector<EnemyObject*> hitEnemyList;
    engine::GameObject* atkEffect = nullptr;
    bool checkOn = false;

    void Init() { hitEnemyList.clear(); }
    const std::vector<EnemyObject*>& GetHitEnemyList() const { return hitEnemyList; }
    void AtkEffectOn();
    void AtkEffectOff();
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
