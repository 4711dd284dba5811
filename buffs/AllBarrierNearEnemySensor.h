#pragma once
#include "engine/Component.h"

class AllBarrierBuffObj;

// The area around the character that a breaking shield purifies, for a moment.
class AllBarrierNearEnemySensor : public engine::Component {
public:
    AllBarrierBuffObj* allBarrierBuffObj = nullptr;
    bool checkStart = false;
    int purifyChance = 0;

    void SetChance(int chance) { purifyChance = chance; }
    void CheckStart(bool on) { checkStart = on; }
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
