#pragma once
#include "character/SkillObject.h"
#include "engine/Routine.h"

// A timed rush: the character floats through everything while the stage scrolls at rush speed,
// for as many whole seconds as the rarity power.
class RushSkillObj : public SkillObject {
public:
    void UseSkill() override;
    engine::Routine Rush();
};
