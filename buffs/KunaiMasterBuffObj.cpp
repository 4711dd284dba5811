/*
 * Applies the bounce setting to the fanned shots already held, once, from the first Update rather
 * than at purchase.
 */
#include "buffs/KunaiMasterBuffObj.h"

#include "buffs/BuffHits.h"
#include "buffs/FannedShotBuffObj.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"

void KunaiMasterBuffObj::Update() {
    if (useBuff) return;
    // Set before the effect runs, so there is no second try even if no character was found.
    useBuff = true;
    BuffEffect();
}

void KunaiMasterBuffObj::BuffEffect() {
    const CharacterObject* character = buffhits::Character();
    if (character == nullptr) return;
    // The up shots are uid and effect 15, the down shots 16.
    for (int shots : {static_cast<int>(BuffData::EFFECT::MULTI2), static_cast<int>(BuffData::EFFECT::MULTI3)}) {
        // A shot must be both owned in the run and have a live buff object to be changed.
        if (!buffhits::RunOwns(*character, shots)) continue;
        const auto found = character->buffObjDic.find(shots);
        if (found == character->buffObjDic.end() || found->second == nullptr) continue;
        if (auto* held = found->second->GetComponent<FannedShotBuffObj>()) held->SetMaster(true);
    }
}
