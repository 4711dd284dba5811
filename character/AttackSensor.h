#pragma once
#include "engine/Component.h"

class CharacterObject;

namespace engine {
class BoxCollider2D;
}

// A reach of the character's attacks: enemies inside it are listed on the character, which drives
// the auto attack. Its reach is a box in front of the character, `range` long.
class AttackSensor : public engine::Component {
public:
    enum class AttackType { NONE = 0, MELEE = 1, RANGE = 2 };

    AttackType attackType = AttackType::NONE;
    CharacterObject* characterObject = nullptr;
    engine::BoxCollider2D* boxCollider2D = nullptr;
    engine::GameObject* spriteObj = nullptr;
    float range = 0;
    float upRange = 0;
    float downRange = 0;

    void SetRange(float value);
    void SetUpRange(float value) { upRange = value; }
    void SetDownRange(float value) { downRange = value; }
    // The box grows up and down by the extra reaches and stays centred on what it covers.
    void RefreshRange();

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    CharacterObject* Character();
    engine::BoxCollider2D* Box();
};
