#pragma once
#include "buffs/EquipmentBuffEffectObject.h"
#include "engine/Routine.h"

class PlayerDecoyObj;

namespace engine {
class ParticleSystem;
}

// A hit leaves a decoy where the character stood while it steps back, invincible, for a moment;
// the next enemy attack that touches the decoy is spent on it.
class DamageDummyBuffObj : public EquipmentBuffEffectObject {
public:
    static constexpr float kArmAfter = 0.2f;
    static constexpr float kStepRest = 0.23f;

    PlayerDecoyObj* playerDecoyObj = nullptr;
    bool decoyOn = false;
    bool explosion = false;
    engine::ParticleSystem* dustObj = nullptr;

    void Init(const EquipmentBuffData& data, SIDE side, engine::GameObject* target, int overlap) override;
    // The character is being hit.
    void BuffEffect() override;
    // The character died.
    void BuffEnd() override;
    void Upgrade();

private:
    engine::RoutineHandle decoyCoroutine;
    engine::Routine DecoyCoroutine();
};
