/*
 * Starts the animations of a purification flash together, its small lights included, and hands a
 * finished shield flash back to its buff.
 */
#include "buffs/AllBarrierPurificationObj.h"

#include "buffs/AllBarrierBuffObj.h"
#include "buffs/BuffHits.h"
#include "buffs/HolySwordPurificationSmallLight.h"

void HolySwordPurificationSmallLight::AnimatonOn() {
    buffhits::Play(purifySmallLight, "19_purify_light_small");
    buffhits::Play(purifyLight, "19_purify_light");
}

void PurificationFlash::AnimationOn() {
    buffhits::Play(purifyLight, "19_purify");
    buffhits::Play(purifyBackLight, "19_purify_backlight");
    buffhits::Play(purifyCircle1, "19_purify_circle");
    buffhits::Play(purifyCircle2, "19_purify_circle");
    buffhits::Play(purifyLight2, "19_purify_light");
    for (HolySwordPurificationSmallLight* light : purifySmallLights) {
        if (light != nullptr) light->AnimatonOn();
    }
}

void AllBarrierPurificationObj::AnimationEnd() {
    // PurificationEnd switches the flash off and lists it for reuse; a flash without an owner
    // stays as it is.
    if (allBarrierBuffObj != nullptr) allBarrierBuffObj->PurificationEnd(this);
}
