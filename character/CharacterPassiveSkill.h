#pragma once
#include "buffs/BuffData.h"

// A passive skill held as a buff row. A copy carries the row's identity and numbers only: its
// stacks from passives start again at none, and its shop and display fields are left unset.
class CharacterPassiveSkill : public BuffData {
public:
    CharacterPassiveSkill() = default;
    CharacterPassiveSkill(const CharacterPassiveSkill& other) : BuffData() {
        uid = other.uid;
        name = other.name;
        explain = other.explain;
        effect = other.effect;
        power = other.power;
        target = other.target;
        duration = other.duration;
        delay = other.delay;
        overlap = other.overlap;
    }
    CharacterPassiveSkill& operator=(const CharacterPassiveSkill&) = delete;
};
