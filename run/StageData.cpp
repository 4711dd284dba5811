#include "run/StageData.h"

#include "data/Cell.h"
#include "engine/Random.h"

#include <stdexcept>

namespace {

// Draws a category over five "/" weights, as the random map lists of stages and sections do.
int DrawCategory(const std::vector<std::string>& weights) {
    int total = 0;
    std::vector<int> values;
    for (const auto& w : weights) {
        values.push_back(Cell::ParseInt(w));
        total += values.back();
    }
    int r = engine::Random::Global().Range(0, total);
    for (std::size_t c = 0; c < values.size(); ++c) {
        if (r < values[c]) return static_cast<int>(c) + 1;
        r -= values[c];
    }
    return 0;
}

}  // namespace

void StageData::SetEnemyUidList() { enemyUidArray = Cell::Split(enemyUidListString); }

void StageData::SetMapList() {
    mapList.clear();
    const auto pieces = Cell::Split(mapListString);
    randomMap = pieces[0] == "1";
    if (randomMap) {
        for (std::size_t i = 1; i < pieces.size() && mapList.size() < 5; ++i) mapList.push_back(pieces[i]);
        while (mapList.size() < 5) mapList.emplace_back("0");
    } else {
        mapList.assign(pieces.begin() + 1, pieces.end());
    }
}

void StageData::SetMidBossList() {
    midBossMapIndex.clear();
    midBossMapName.clear();
    midBossLoopMapName.clear();
    if (midBossMapString != "-") {
        for (const auto& entry : Cell::Split(midBossMapString)) {
            const auto parts = Cell::Split(entry, '_');
            if (parts.size() < 3) throw std::invalid_argument("'" + entry + "' is not a mid-boss entry");
            midBossMapIndex.push_back(Cell::ParseInt(parts[0]));
            midBossMapName.push_back(parts[1]);
            midBossLoopMapName.push_back(parts[2]);
        }
    }
    midBossUids.clear();
    if (midBossUidString != "-1") midBossUids = Cell::Split(midBossUidString);
}

void StageData::SetBossList() {
    bossList.clear();
    if (bossUidString == "-1") {
        bossUseUids.clear();
        return;
    }
    bossUseUids = Cell::Split(bossUidString);
    for (const auto& uid : bossUseUids) {
        if (uid != "?" && uid != "-1") bossList.push_back(uid);
    }
}

void StageData::SetDropTableData() {
    equipDropRarityMax = 0;
    if (equipDropRarityString == "-") return;
    equipDropRarity = Cell::SplitInts(equipDropRarityString);
    for (const int weight : equipDropRarity) equipDropRarityMax += weight;
}

std::string StageData::GetBossUid(int stageMode) const {
    if (bossUseUids.empty()) return "-1";
    if (stageMode == 1) return bossUseUids.front();
    if (stageMode >= 2 && stageMode <= 4) {
        return bossUseUids[static_cast<std::size_t>(
            engine::Random::Global().Range(0, static_cast<int>(bossUseUids.size())))];
    }
    return "-1";
}

int StageData::GetRandomCategory() const { return randomMap ? DrawCategory(mapList) : 0; }

int StageData::GetRandomRarity() const {
    const int r = engine::Random::Global().Range(0, equipDropRarityMax);
    int sum = 0;
    for (std::size_t i = 0; i < equipDropRarity.size(); ++i) {
        sum += equipDropRarity[i];
        if (r < sum) return static_cast<int>(i) + 1;
    }
    return 0;
}
