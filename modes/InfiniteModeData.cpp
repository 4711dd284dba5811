#include "modes/InfiniteModeData.h"

#include "data/Cell.h"
#include "data/WeightedPick.h"
#include "engine/Random.h"

void InfiniteModeData::SetMapList() {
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

void InfiniteModeData::SetEnemyUidList() { enemyUidArray = Cell::Split(enemyUidListString); }

int InfiniteModeData::GetRandomCategory() const {
    return randomMap ? DrawCategory(mapList, engine::Random::Global()) : 0;
}
