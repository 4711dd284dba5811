/*
 * Names the fire master buff as the explosion's owner and starts the main, centre, right and left
 * clips of its picture together.
 */
#include "buffs/FireMasterEffectObj.h"

#include "buffs/BuffHits.h"
#include "buffs/FireMasterBuffObj.h"

StageBuffEffectObject* FireMasterEffectObj::Owner() const { return fireMasterBuffObj; }

void FireMasterEffectObj::PlayClips() {
    buffhits::Play(animator, "08_fx_fire");
    buffhits::Play(centerAnimator, "08_fx_fire_center");
    buffhits::Play(rightAnimator, "08_fx_fire_R");
    buffhits::Play(leftAnimator, "08_fx_fire_L");
}
