/*
 * Reads the JSON files of the map folder into shared MapData records and hands them out by name or
 * at random from a category. LoadMap starts a coroutine that waits briefly and then reads all
 * files in one go: the file name gives the category, the text gives the record, and the record is
 * filed in both dictionaries. Awake registers the templates that maps are built from, so it has to
 * run before a map is built. Lookups answer with null or an empty string when there is nothing to
 * give, also before the first load.
 */
#include "run/MapManager.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/content/Templates.h"
#include "run/BlockBase.h"
#include "run/BossMapObj.h"
#include "run/GimmickTemplates.h"
#include "run/MapBase.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SingleInstance.h"
#include "engine/Time.h"
#include "run/BlockData.h"
#include "run/MapCell.h"
#include "run/MapData.h"
#include "run/MapDecoObjData.h"
#include "run/StageItemData.h"
#include "run/TutorialPointData.h"
#include "run/RewardMapObj.h"
#include "run/StageItemTemplates.h"
#include "run/StageRewardItemObj.h"
#include "run/TutorialPointObj.h"

#include <nlohmann/json.hpp>

namespace {

template <typename E>
E ReadEnum(const nlohmann::json& value) {
    return static_cast<E>(EnumValue<E>(MapCell::ReadText(value)));
}

float Thousandths(const nlohmann::json& row, std::string_view key) {
    return MapCell::ReadThousandths(MapCell::Field(row, key));
}

int Plain(const nlohmann::json& row, std::string_view key) { return MapCell::ReadInt(MapCell::Field(row, key)); }

// A negative index gives an empty name just as one past the end does, so callers test the name and
// not the index.
std::string TemplateAt(const std::vector<std::string>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

void MapManager::Awake() {
    // An instance that does not get the claim leaves before it registers any template.
    if (!engine::ClaimInstance(instance, this)) return;
    // The map root, the block and the stage items are code templates unless the content brings its own.
    auto& templates = engine::Application::Current()->templates();
    // Contains is asked first so that a template the content registered under the same name is not
    // replaced.
    if (!templates.Contains(mapRootPrefab)) templates.Register(mapRootPrefab, MapBase::CreateTemplate);
    if (!templates.Contains(blockBasePrefab)) templates.Register(blockBasePrefab, BlockBase::CreateTemplate);
    if (!templates.Contains(tutorialPointPrefab)) templates.Register(tutorialPointPrefab, TutorialPointObj::CreateTemplate);
    RegisterStageItemTemplates(templates);
    RegisterGimmickTemplates(templates);
    StageRewardItemObj::RegisterTemplate(templates);
    BossMapObj::RegisterAuraTemplate(templates);
    if (!templates.Contains(RewardMapObj::kTemplate)) templates.Register(RewardMapObj::kTemplate, RewardMapObj::CreateTemplate);
}

void MapManager::OnDestroy() { engine::ReleaseInstance(instance, this); }

void MapManager::LoadMap() { StartCoroutine(LoadMapTextCoroutine()); }

engine::Routine MapManager::LoadMapTextCoroutine() {
    // Begins in a later frame than the start scene's own start-up.
    co_await engine::WaitForSeconds(engine::Time::deltaTime());
    LoadMapTextResource();
}

// Starts from fresh dictionaries, so a second load replaces the first instead of adding to it.
// Records that maps in the scene still share live on through their shared pointers.
void MapManager::LoadMapTextResource() {
    loaded = false;
    if (onLoadStart) onLoadStart();
    mapDataDic = std::make_unique<OrderedDic<std::string, std::shared_ptr<MapData>>>();
    mapDataCategoryDic = std::make_unique<std::map<int, std::vector<std::shared_ptr<MapData>>>>();
    // Indexing creates the empty list, so categories 0 to 5 have an entry even when no file
    // belongs to them.
    for (int c = 0; c < kCategoryCount; ++c) (*mapDataCategoryDic)[c];
    loadErrors.clear();

    for (const auto& name : engine::Resources::List(kMapFolder)) {
        const std::string path = std::string(kMapFolder) + "/" + name;
        try {
            int number = 0;
            // The whole name must be a number, because GetCategory files the record by it.
            if (!MapCell::ParseDecimal(name, number)) throw MapCell::Error("the name is not a decimal integer");
            const auto text = engine::Resources::LoadText(path);
            if (!text) throw MapCell::Error("the file does not load");
            auto record = GetMapDataByTextAsset(name, *text);
            // This comes before the category list is touched: a duplicate name throws here, so the
            // first record stays in both dictionaries and the second gets into neither.
            if (!mapDataDic->TryAdd(name, record)) throw MapCell::Error("a map of this name is loaded already");
            (*mapDataCategoryDic)[GetCategory(number)].push_back(std::move(record));
        } catch (const std::exception& e) {
            // One bad file must not cost the others, nor leave the start scene waiting.
            loadErrors.push_back(path + ": " + e.what());
            engine::Log::Error("Map file {} skipped: {}", path, e.what());
        }
    }
    engine::Log::Info("Map loading finish");
    // Set before the callback, so that a listener asking IsLoaded gets true.
    loaded = true;
    if (onLoadFinish) onLoadFinish();
}

std::shared_ptr<MapData> MapManager::GetMap(const std::string& name) const {
    if (!mapDataDic) return nullptr;
    const auto* found = mapDataDic->Find(name);
    return found ? *found : nullptr;
}

std::shared_ptr<MapData> MapManager::GetCategoryRandomMap(int category) const {
    if (!mapDataCategoryDic) return nullptr;
    const auto it = mapDataCategoryDic->find(category);
    // Searched with find because indexing would create an entry. The empty check also keeps the
    // draw below from getting an empty range.
    if (it == mapDataCategoryDic->end() || it->second.empty()) return nullptr;
    // The upper bound is exclusive: three records give a pick of 0, 1 or 2.
    const int pick = engine::Random::Global().Range(0, static_cast<int>(it->second.size()));
    return it->second[static_cast<std::size_t>(pick)];
}

void MapManager::ReportMissingTemplate(const std::string& what) {
    // The insertion succeeds only for a name not seen before, which limits the warning to one per
    // name.
    if (reportedTemplates.insert(what).second) engine::Log::Warning("Maps ask for the {}, which the content lacks; it is left out", what);
}

std::string MapManager::GetStartMapPrefab(int index) const { return TemplateAt(startMapPrefabs, index); }
std::string MapManager::GetEndMapPrefab(int index) const { return TemplateAt(endMapPrefabs, index); }
std::string MapManager::GetBossMapPrefab(int index) const { return TemplateAt(bossMapPrefabs, index); }
std::string MapManager::GetMapPrefab(int index) const { return TemplateAt(mapPrefabs, index); }
std::string MapManager::GetRewardMapPrefab(int index) const { return TemplateAt(rewardMapPrefabs, index); }

int MapManager::GetCategory(int mapNumber) {
    // Integer division drops the last two digits: 200 gives 2 - 1 = 1 and 699 gives 6 - 1 = 5,
    // while 199 and 700 fall outside the range and give 0.
    return mapNumber >= 200 && mapNumber <= 699 ? mapNumber / 100 - 1 : 0;
}

// Builds the record field by field from the root object and its row lists. The first error leaves
// by exception, so LoadMapTextResource never files a half-read map.
std::shared_ptr<MapData> MapManager::GetMapDataByTextAsset(const std::string& name, std::string_view text) {
    // Parsing runs with exceptions off. Broken JSON comes back as a discarded value and is
    // reported below as a content error, together with valid JSON that is not an object.
    const auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) throw MapCell::Error("the file is not a JSON object");

    auto map = std::make_shared<MapData>();
    map->name = name;
    map->mapWidth = Thousandths(root, "mapWidth");
    map->mapHeight = Thousandths(root, "mapHeight");
    map->mapType = ReadEnum<MapData::MapType>(MapCell::Field(root, "mapType"));
    map->bgSpriteIndex = Plain(root, "bgSpriteIndex");
    map->checkPointX = Thousandths(root, "checkPointX");
    map->endPointX = Thousandths(root, "endPointX");

    for (const auto& row : MapCell::ReadRows(MapCell::Field(root, "blockListString"))) {
        auto block = std::make_shared<BlockData>();
        block->blockType = ReadEnum<BlockData::BlockType>(MapCell::Field(row, "blockType"));
        block->leftOn = MapCell::ReadBool(MapCell::Field(row, "leftOn"));
        block->rightOn = MapCell::ReadBool(MapCell::Field(row, "rightOn"));
        block->width = Thousandths(row, "width");
        block->height = Thousandths(row, "height");
        // Older maps have no value; 0 makes a trap take the default trap damage.
        block->value = row.contains("value") ? Plain(row, "value") : 0;
        block->floor = Thousandths(row, "floor");
        block->xPosition = Thousandths(row, "xPosition");
        block->spriteIndex = Plain(row, "spriteIndex");
        block->localX = Thousandths(row, "localX");
        block->localY = Thousandths(row, "localY");
        map->AddBlockData(std::move(block));
    }

    for (const auto& row : MapCell::ReadRows(MapCell::Field(root, "enemyListString"))) {
        auto slot = std::make_shared<MapData::MapEnemyInfo>();
        std::string uid = MapCell::ReadText(MapCell::Field(row, "uid"));
        slot->scaleX = MapCell::ReadScale(row, "scaleX");
        slot->scaleY = MapCell::ReadScale(row, "scaleY");
        slot->localX = Thousandths(row, "localX");
        slot->localY = Thousandths(row, "localY");
        // Splits the uid text at each slash: "101/102" is cut at 3, which gives "101", and the
        // rest from 4 gives "102". A text without a slash becomes a single entry, and an empty
        // text becomes one empty entry, so a slot read here has at least one uid.
        std::size_t start = 0;
        while (true) {
            const std::size_t cut = uid.find('/', start);
            slot->uids.push_back(uid.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
            if (cut == std::string::npos) break;
            start = cut + 1;
        }
        map->AddEnemyUidListData(std::move(slot));
    }

    for (const auto& row : MapCell::ReadRows(MapCell::Field(root, "itemListString"))) {
        auto item = std::make_shared<StageItemData>();
        item->index = Plain(row, "index");
        item->itemType = ReadEnum<StageItemData::ItemType>(MapCell::Field(row, "itemType"));
        item->value = Plain(row, "value");
        item->localX = Thousandths(row, "localX");
        item->localY = Thousandths(row, "localY");
        map->AddItemData(std::move(item));
    }

    // A map may lack this list, and the decorations below; it then loads without them instead of
    // being skipped.
    if (root.contains("tutorialPointListString")) {
        for (const auto& row : MapCell::ReadRows(root["tutorialPointListString"])) {
            auto point = std::make_shared<TutorialPointData>();
            point->index = Plain(row, "index");
            point->tutorialIndex = Plain(row, "tutorialIndex");
            point->floor = Thousandths(row, "floor");
            point->xPosition = Thousandths(row, "xPosition");
            point->localX = Thousandths(row, "localX");
            point->localY = Thousandths(row, "localY");
            map->AddTutorialPointData(std::move(point));
        }
    }

    if (root.contains("mapObjListString")) {
        for (const auto& row : MapCell::ReadRows(root["mapObjListString"])) {
            auto deco = std::make_shared<MapDecoObjData>();
            deco->index = Plain(row, "index");
            deco->floor = Thousandths(row, "floor");
            deco->xPosition = Thousandths(row, "xPosition");
            deco->localX = Thousandths(row, "localX");
            deco->localY = Thousandths(row, "localY");
            map->AddMapDecoObjData(std::move(deco));
        }
    }
    return map;
}
