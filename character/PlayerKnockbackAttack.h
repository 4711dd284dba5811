#pragma once
#include "character/AttackEffectObject.h"
#include "engine/Routine.h"

class CharacterObject;

// A push-away hit: every entry of an enemy hits again, never critical, for `speed` seconds.
class PlayerKnockbackAttack : public AttackEffectObject {
public:
    CharacterObject* characterObject = nullptr;
    bool initPosition = false;
    engine::GameObject* knockbackParticle = nullptr;

    void Init(engine::Vector3 direction, float power, engine::Vector2 range, float speed, float angle) override;
    void ActiveEffect() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void SetCharacterObject(CharacterObject* character) { characterObject = character; }

private:
    engine::Routine OffAfter(float seconds);
    engine::RoutineHandle offRoutine;
};
