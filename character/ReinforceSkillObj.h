#pragma once
#include "character/SkillObject.h"
#include "engine/Routine.h"

class PlayerKnockbackAttack;

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

// A timed stance: faster attacks, less damage taken, super armour and a ring that knocks enemies
// back. Each use takes back at its end what it added, whatever else changed meanwhile.
class ReinforceSkillObj : public SkillObject {
public:
    PlayerKnockbackAttack* knockbackEffect = nullptr;
    engine::GameObject* reinforceEffect = nullptr;
    engine::ParticleSystem* reinforceParticle = nullptr;

    void Init(std::shared_ptr<CharacterSkillData> row) override;
    void UseSkill() override;
    engine::Routine Reinforce();
};
