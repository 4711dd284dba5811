#pragma once
#include "engine/Component.h"

#include <vector>

class CharacterObject;

namespace engine {
class BoxCollider2D;
}

// Stops the run when ground or a wall is ahead, and lets it go on when the way clears.
class FrontSensor : public engine::Component {
public:
    CharacterObject* m_root = nullptr;
    engine::BoxCollider2D* collider = nullptr;
    std::vector<engine::GameObject*> CollideList;
    // Nothing adds to it for the character; the checks that read it find it empty.
    std::vector<engine::GameObject*> CollideEnemyList;
    bool sensorOn = true;

    void Awake() override;
    // Blocked answers true; a clear way starts the run again and answers false.
    bool CheckFrontBlocked();
    void SensorOn();
    void SensorOff();

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    CharacterObject* Root();
};
