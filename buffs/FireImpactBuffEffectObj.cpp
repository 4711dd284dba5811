/*
 * Starts the shock's main clip and the same centre clip on both sub animators.
 */
#include "buffs/FireImpactBuffEffectObj.h"

#include "buffs/BuffHits.h"

void FireImpactBuffEffectObj::EffectOn() {
    buffhits::Play(animator, "11_fx_fireshock");
    buffhits::Play(animator_sub1, "11_fx_fireshock_center");
    buffhits::Play(animator_sub2, "11_fx_fireshock_center");
}
