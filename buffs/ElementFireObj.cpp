/*
 * EffectOn plays the three flame clips, one on each animator.
 */
#include "buffs/ElementFireObj.h"

#include "buffs/BuffHits.h"

void ElementFireObj::EffectOn() {
    buffhits::Play(animator_1, "15_fx_flame_001");
    buffhits::Play(animator_2, "15_fx_flame_002");
    buffhits::Play(animator_3, "15_fx_flame_003");
}
