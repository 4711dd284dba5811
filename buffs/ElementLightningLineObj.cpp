/*
 * Starts the two line clips of a bolt each time a strike places it.
 */
#include "buffs/ElementLightningLineObj.h"

#include "buffs/BuffHits.h"

void ElementLightningLineObj::AnimationOn() {
    buffhits::Play(lineAnimator1, "17_fx_lightning_line_02");
    buffhits::Play(lineAnimator2, "17_fx_lightning_line_01");
}
