/*
 * Names the owning buff for the shared explosion code and starts the main, centre and both sets of
 * arm clips together as one ice flower.
 */
#include "buffs/IceMasterEffectObj.h"

#include "buffs/BuffHits.h"
#include "buffs/IceMasterBuffObj.h"

StageBuffEffectObject* IceMasterEffectObj::Owner() const { return iceMasterBuffObj; }

void IceMasterEffectObj::PlayClips() {
    buffhits::Play(animator, "09_fx_iceflower");
    buffhits::Play(centerAnimator, "09_fx_iceflower_center");
    for (engine::Animator* arm : armAnimator) buffhits::Play(arm, "09_fx_iceflower_arm");
    for (engine::Animator* arm : armSubAnimator) buffhits::Play(arm, "09_fx_iceflower_L");
}
