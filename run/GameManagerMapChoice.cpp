// The run controller's choice of the next map: random categories without recent repeats, and the
// named lists.
#include "run/GameManager.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "modes/InfiniteModeData.h"
#include "online/LoginManager.h"
#include "run/MapData.h"
#include "run/MapManager.h"
#include "run/StageData.h"

#include <algorithm>

namespace {

// Redraws before a category that cannot avoid its recent maps gives way.
constexpr int kMaxRedraws = 32;

// In the modes left out here the first draw stands even when it is a recent map, though its name
// is still remembered.
bool RefusesRepeats() {
    const StageMode mode = LoginManager::stageMode;
    return mode == StageMode::CHAPTER || mode == StageMode::DAILYDUNGEON || mode == StageMode::INFINITE;
}

}  // namespace

bool GameManager::IsRecentMap(const std::string& name) const {
    return std::find(mapNameList.begin(), mapNameList.end(), name) != mapNameList.end();
}

// Names run from oldest to newest. With mapRepeatRimit at 2, adding C to A, B leaves B, C. A limit
// of zero or less empties the list, so no map counts as recent.
void GameManager::RememberRandomMap(const std::string& name) {
    mapNameList.push_back(name);
    while (static_cast<int>(mapNameList.size()) > std::max(0, mapRepeatRimit)) mapNameList.erase(mapNameList.begin());
}

std::shared_ptr<MapData> GameManager::GetRandomMapUnrepeat() {
    const MapManager* library = MapManager::instance;
    if (library == nullptr || stageData == nullptr) return nullptr;
    int category = stageData->GetRandomCategory();
    auto map = library->GetCategoryRandomMap(category);
    // A category with no more maps than the repeat limit would redraw for ever: after the bound,
    // the category's least recently used map is taken.
    for (int draw = 1; map != nullptr && RefusesRepeats() && IsRecentMap(map->name); ++draw) {
        // The first draw and 31 redraws come before this, 32 draws in all.
        if (draw >= kMaxRedraws) {
            map = LeastRecentMap(category);
            engine::Log::Warning("Map category {} holds no map outside the last {}; {} is played again", category,
                                 mapRepeatRimit, map->name);
            break;
        }
        // The category is drawn again along with the map and kept in step with it, because
        // LeastRecentMap must search the category the last map came from.
        category = stageData->GetRandomCategory();
        map = library->GetCategoryRandomMap(category);
    }
    if (map == nullptr) return nullptr;
    RememberRandomMap(map->name);
    return map;
}

// Expects a category that has just yielded a map: at() throws on an unknown key, and an empty list
// would leave nothing to dereference. A map absent from the recent list is preferred.
std::shared_ptr<MapData> GameManager::LeastRecentMap(int category) const {
    const auto& maps = MapManager::instance->mapDataCategoryDic->at(category);
    const auto unused = std::find_if(maps.begin(), maps.end(), [this](const auto& m) { return !IsRecentMap(m->name); });
    if (unused != maps.end()) return *unused;
    return *std::min_element(maps.begin(), maps.end(), [this](const auto& a, const auto& b) {
        return std::find(mapNameList.begin(), mapNameList.end(), a->name) <
               std::find(mapNameList.begin(), mapNameList.end(), b->name);
    });
}

// Tries the categories from 1 upward until one yields a map, leaving out category 0. Without
// randomChoice the map is returned as drawn, neither checked against the recent names nor
// remembered.
std::shared_ptr<MapData> GameManager::FallbackMap(bool randomChoice) {
    const MapManager* library = MapManager::instance;
    if (library == nullptr) return nullptr;
    int category = 1;
    auto map = library->GetCategoryRandomMap(category);
    while (map == nullptr && ++category < MapManager::kCategoryCount) map = library->GetCategoryRandomMap(category);
    if (map == nullptr || !randomChoice) return map;
    for (int draw = 1; RefusesRepeats() && IsRecentMap(map->name); ++draw) {
        if (draw >= kMaxRedraws) {
            map = LeastRecentMap(category);
            break;
        }
        map = library->GetCategoryRandomMap(category);
    }
    RememberRandomMap(map->name);
    return map;
}

std::shared_ptr<MapData> GameManager::GetInfiniteRandomMapUnrepeat() {
    const MapManager* library = MapManager::instance;
    if (library == nullptr || infiniteModeData == nullptr || infiniteLevel < 1 ||
        infiniteLevel > static_cast<int>(infiniteModeData->size())) {
        return GetRandomMapUnrepeat();
    }
    // Levels count from 1 and rows from 0, so level 3 reads row 2. A level outside the table was
    // sent to the stage row's draw above.
    const auto& level = *(*infiniteModeData)[static_cast<std::size_t>(infiniteLevel - 1)];
    // A fixed section plays the maps it names: its category draw would give category 0, the start,
    // boss and reward maps.
    if (!level.randomMap) {
        const auto named = FixedSectionMap(level);
        if (named == nullptr) return GetRandomMapUnrepeat();
        // A named map is played even if recent, but it is remembered so that later random draws
        // avoid it.
        RememberRandomMap(named->name);
        return named;
    }
    auto map = library->GetCategoryRandomMap(level.GetRandomCategory());
    // The level's categories get a single draw. GetRandomMapUnrepeat then draws from the stage
    // row's categories and remembers its own pick, so nothing is recorded here first.
    if (map == nullptr || (IsRecentMap(map->name) && RefusesRepeats())) return GetRandomMapUnrepeat();
    RememberRandomMap(map->name);
    return map;
}

std::shared_ptr<MapData> GameManager::FixedSectionMap(const InfiniteModeData& level) const {
    if (level.mapList.empty() || MapManager::instance == nullptr) return nullptr;
    // The slot being filled is mapUseNum; the finished levels hold the slots before this level's.
    const int place = std::max(0, mapUseNum - 1 - beforeLevelMapNum);
    // With mapUseNum at 13 and 10 maps in finished levels, place is 2, the third name; a list of
    // two names wraps round to the first.
    const std::string& name = level.mapList[static_cast<std::size_t>(place) % level.mapList.size()];
    const auto map = MapManager::instance->GetMap(name);
    if (map == nullptr) engine::Log::Error("CreateMap: infinite section {} names map {}, which the map library lacks", level.uid, name);
    return map;
}

// Picks an index into the stage's mapList that differs from the previous pick. A list of one is
// exempt from the redraw, as it has no other index to offer.
int GameManager::GetRandomMap() {
    const int length = stageData != nullptr ? static_cast<int>(stageData->mapList.size()) : 0;
    auto& random = engine::Random::Global();
    int r = random.Range(0, length);
    while (length > 1 && r == beforeRandomMap) r = random.Range(0, length);
    beforeRandomMap = r;
    return r;
}
