#pragma once
#include "character/SkillObject.h"

namespace engine {
class ParticleSystem;
}

// Starts by itself once the skill points reach the row's cost: faster attacks and super armour,
// paid for by `duration` skill points a second until the pool runs dry.
class AutoReinforceAttackSkillObj : public SkillObject {
public:
    engine::GameObject* reinforceEffect = nullptr;
    engine::ParticleSystem* reinforceParticle = nullptr;

    void Init(std::shared_ptr<CharacterSkillData> row) override;
    void UseSkill() override;
    void Update() override;

private:
    void SetReinforce(bool active);
};
