#pragma once
#include "engine/Component.h"

#include <vector>

class CharacterObject;

// The front sensor of a rushing moveset: enemies ahead stop it as well.
class RushFrontSensor : public engine::Component {
public:
    CharacterObject* m_root = nullptr;
    std::vector<engine::GameObject*> CollideList;
    std::vector<engine::GameObject*> CollideEnemyList;

    void Awake() override;
    void CheckFrontBlocked();

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    CharacterObject* Root();
};
