/*
 * Names the owning buff for the shared explosion code and starts the bolt, its centre and three
 * groups of lines together.
 */
#include "buffs/LightningMasterEffectObj.h"

#include "buffs/BuffHits.h"
#include "buffs/LightningMasterBuffObj.h"
#include "engine/Log.h"

StageBuffEffectObject* LightningMasterEffectObj::Owner() const { return lightningMasterBuffObj; }

void LightningMasterEffectObj::PlayClips() {
    buffhits::Play(animator, "10_fx_thunderbolt");
    buffhits::Play(centerAnimator, "10_fx_thunderbolt_center");
    for (engine::Animator* line : lineAnimator1) buffhits::Play(line, "10_fx_thunderbolt_line");
    for (engine::Animator* line : lineAnimator2) buffhits::Play(line, "10_fx_thunderbolt_line_L");
    for (engine::Animator* line : lineAnimator3) buffhits::Play(line, "10_fx_thunderbolt_line_R");
}

// Replaces the base class's handling of an absent hit effect with a log warning alone.
void LightningMasterEffectObj::NoHitEffect() { engine::Log::Warning("Sword effect null"); }
