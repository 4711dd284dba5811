#pragma once
#include "engine/Component.h"

class CharacterObject;

// The character's body as blocks and items meet it: block contacts go to the block (traps hurt
// each step while touched), items are picked up. Enemies find the character through it.
class CharacterCollideSensor : public engine::Component {
public:
    CharacterObject* characterObject = nullptr;

    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    CharacterObject* Character();
};
