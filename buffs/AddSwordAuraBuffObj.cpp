/*
 * Names the buff to grant: kSwordAura, or 0 once the run's stacks have reached maxOverlap. With no
 * loadout to check, it still names kSwordAura.
 */
#include "buffs/AddSwordAuraBuffObj.h"

#include "buffs/StageBuffData.h"
#include "run/GameManager.h"
#include "run/RunLoadout.h"

int AddSwordAuraBuffObj::GrantedUid() const {
    const RunLoadout* loadout = GameManager::instance != nullptr ? GameManager::instance->runLoadout : nullptr;
    if (loadout == nullptr) return kSwordAura;
    const auto owned = loadout->stageBuffDic.find(kSwordAura);
    const bool capped = owned != loadout->stageBuffDic.end() && owned->second->overlap >= owned->second->maxOverlap;
    return capped ? 0 : kSwordAura;
}
