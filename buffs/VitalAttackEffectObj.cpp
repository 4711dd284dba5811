/*
 * Starts the explosion's named clips: one for the whole group, and two together for a single line
 * chosen by index, where an index out of range or an empty slot does nothing.
 */
#include "buffs/VitalAttackEffectObj.h"

#include "buffs/BuffHits.h"

void VitalAttackLineEffectObj::EffectOn() {
    buffhits::Play(animator1, "13_vitalattack_line");
    buffhits::Play(animator2, "13_vitalattack_center");
}

void VitalAttackEffectObj::EffectOn() { buffhits::Play(animator, "13_vitalattack_group"); }

void VitalAttackEffectObj::LineEffectOn(int index) {
    if (index < 0 || index >= static_cast<int>(lineEffects.size())) return;
    if (VitalAttackLineEffectObj* line = lineEffects[static_cast<std::size_t>(index)]) line->EffectOn();
}
