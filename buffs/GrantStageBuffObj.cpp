/*
 * Looks up the row for the uid its subclass names and adds it to the run's loadout; a uid of 0, or
 * a missing database, row or loadout, grants nothing.
 */
#include "buffs/GrantStageBuffObj.h"

#include "buffs/StageBuffData.h"
#include "data/DBManager.h"
#include "run/GameManager.h"
#include "run/RunLoadout.h"

void GrantStageBuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    const int uid = GrantedUid();
    RunLoadout* loadout = GameManager::instance != nullptr ? GameManager::instance->runLoadout : nullptr;
    const auto row = DBManager::instance != nullptr && uid != 0 ? DBManager::instance->GetStageBuffData(uid) : nullptr;
    if (loadout != nullptr && row != nullptr) loadout->AddStageBuff(*row, false);
}
