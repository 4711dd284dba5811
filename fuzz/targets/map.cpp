// A map file of the content pack, read by the map library at start-up. A file that reads is
// filed by name and in its category once; a file that does not is skipped whole, reported in the
// load's errors and the log, and leaves nothing behind.
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "fuzz/FuzzSupport.h"
#include "run/MapData.h"
#include "run/MapManager.h"

namespace {

constexpr const char* kName = "301";
MapManager* maps = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpProcess();
    new engine::Application();
    maps = engine::GameObject::Create("MapManager")->AddComponent<MapManager>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto tree = fuzz::Scratch() / "maps";
    fuzz::WriteFile(tree / "Maps" / (std::string(kName) + ".txt"), fuzz::Text(data, size));
    fuzz::Logs::Clear();
    engine::Resources::SetRoot(tree);
    maps->LoadMapTextResource();
    engine::Resources::SetRoot(fuzz::SampleResources());

    FUZZ_CHECK(maps->IsLoaded(), "the load did not finish");
    const auto map = maps->GetMap(kName);
    const auto& category = maps->mapDataCategoryDic->at(MapManager::GetCategory(301));
    if (!maps->loadErrors.empty()) {
        FUZZ_CHECK(map == nullptr, "a skipped file is filed");
        FUZZ_CHECK(category.empty(), "a skipped file is in its category");
        FUZZ_CHECK(fuzz::Logs::Count(engine::LogType::ERROR) == 1, "the skipped file was logged {} times",
                   fuzz::Logs::Count(engine::LogType::ERROR));
        return 0;
    }
    FUZZ_CHECK(map != nullptr && map->GetName() == kName, "a file that read is not filed by its name");
    FUZZ_CHECK(category.size() == 1 && category.front() == map, "a file that read is not in its category once");
    for (const auto& list : {map->GetBlockDataList() != nullptr, map->GetEnemyInfoList() != nullptr,
                             map->GetItemDataList() != nullptr, map->GetTutorialPointDataList() != nullptr,
                             map->GetMapDecoObjDataList() != nullptr}) {
        FUZZ_CHECK(list, "a map that read lacks a row list");
    }
    const MapData copy(*map);
    FUZZ_CHECK(copy.GetBlockDataList() == map->GetBlockDataList(), "a copy does not share its rows");
    return 0;
}
