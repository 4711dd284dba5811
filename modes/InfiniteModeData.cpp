/*
 * Prepares a section's map and enemy lists, draws a map category and finds the row for a level.
 * SetMapList must run before GetRandomCategory.
 */
#include "modes/InfiniteModeData.h"

#include "data/Cell.h"
#include "data/WeightedPick.h"
#include "engine/Random.h"

#include <algorithm>

void InfiniteModeData::SetMapList() {
    mapList.clear();
    const auto pieces = Cell::Split(mapListString);
    // A first piece of "1" marks weights: pieces 1, 10, 20 give 10, 20, 0, 0, 0, and weights past
    // the fifth are dropped.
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

const InfiniteModeData* InfiniteModeData::LevelRow(const std::vector<std::shared_ptr<InfiniteModeData>>& rows, int level) {
    if (rows.empty()) return nullptr;
    // Levels below 1 take the first row; with three rows, level 5 takes the third. The rows keep
    // ownership of the result.
    const auto at = static_cast<std::size_t>(std::max(1, level));
    return (at <= rows.size() ? rows[at - 1] : rows.back()).get();
}
