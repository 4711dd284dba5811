/*
 * Places the wave one unit along this object's own x axis, switches it on, hands it attack, run
 * time and crush delay, and starts its crushes.
 */
#include "buffs/GroundCrushMasterBuffObj.h"

#include "buffs/BuffHits.h"
#include "buffs/GroundCrushMasterEffectObj.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"

void GroundCrushMasterBuffObj::BuffEffect() {
    const CharacterObject* character = buffhits::Character();
    // TryActivate is tested last, so a missing wave or character never gets as far as the
    // cool-down.
    if (groundCrushMasterEffectObj == nullptr || character == nullptr || !TryActivate()) return;
    engine::GameObject* wave = groundCrushMasterEffectObj->gameObject();
    wave->transform().SetPosition(transform().TransformPoint({1, 0, 0}));
    wave->SetActive(true);
    groundCrushMasterEffectObj->Init(character->GetAdditionalAtk(static_cast<float>(GetPower())), duration,
                                     stageBuffData.chance1);
    groundCrushMasterEffectObj->Shot();
}
