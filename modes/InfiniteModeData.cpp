#include "modes/InfiniteModeData.h"

#include "data/Cell.h"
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
    if (!randomMap) return 0;
    std::vector<int> weights;
    int total = 0;
    for (const auto& w : mapList) {
        weights.push_back(Cell::ParseInt(w));
        total += weights.back();
    }
    int r = engine::Random::Global().Range(0, total);
    for (std::size_t c = 0; c < weights.size(); ++c) {
        if (r < weights[c]) return static_cast<int>(c) + 1;
        r -= weights[c];
    }
    return 0;
}
