#pragma once
#include "engine/Component.h"
#include "engine/physics/Collision2D.h"

#include <array>
#include <vector>

class CharacterObject;
class ClearBlockObj;

// Decides landing: a surface touched from above while not rising grounds the character and gives
// its jumps back; leaving the last surface it stood on ends the grounded state.
class GroundSensor : public engine::Component {
public:
    CharacterObject* m_root = nullptr;
    ClearBlockObj* triggeredClearBlock = nullptr;
    // The surfaces the character has landed on.
    std::vector<engine::GameObject*> triggerdBlockObj;
    std::array<engine::ContactPoint2D, 1> contacts{};

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    CharacterObject* Root();
    // Ground and blocks; clear blocks only while the character is invincible.
    bool IsSurface(const engine::GameObject* object) const;
    void ResetJumps();
};
