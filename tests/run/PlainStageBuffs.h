#pragma once
#include "buffs/StageBuffData.h"
#include "data/DBManager.h"

#include <memory>
#include <string>

namespace runtest {

// Three plain buffs in the store, so that every shop a run opens has its three offers.
inline void AddPlainStageBuffs(DBManager& store) {
    store.stageBuffDic = std::make_shared<RowDic<int, StageBuffData>>();
    for (int uid : {5, 6, 8}) {
        auto row = std::make_shared<StageBuffData>();
        row->uid = uid;
        row->effect = static_cast<BuffData::EFFECT>(uid);
        row->maxOverlap = 3;
        row->price = 100;
        row->probability = 10;
        row->buffRarity = BuffData::BuffRarity::NORMAL;
        row->name = "buff_name_" + std::to_string(uid);
        row->explain = "buff_explain_" + std::to_string(uid);
        store.stageBuffDic->Set(uid, row);
    }
}

}  // namespace runtest
