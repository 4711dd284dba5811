#pragma once
#include "data/OrderedDic.h"
#include "engine/Component.h"
#include "engine/Routine.h"

#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class MapData;

// The map library: reads every map file once at start-up and keeps the records for as long as the
// app runs, filed by name and by category. Survives every scene change.
class MapManager : public engine::Component {
public:
    static inline MapManager* instance = nullptr;
    static MapManager* s_instance() { return instance; }

    static constexpr int kCategoryCount = 6;
    static constexpr const char* kMapFolder = "Maps";

    // Ready-made map scenes by index, as template names (content).
    std::vector<std::string> startMapPrefabs;
    std::vector<std::string> endMapPrefabs;
    std::vector<std::string> bossMapPrefabs;
    std::vector<std::string> mapPrefabs;
    std::vector<std::string> rewardMapPrefabs;
    // The empty map root a map is built on, one block, one tutorial point.
    std::string mapRootPrefab = "Map/MapRoot";
    std::string blockBasePrefab = "Map/Block";
    std::string tutorialPointPrefab = "Map/TutorialPoint";

    // Absent from LoadMap until the files are read.
    std::unique_ptr<OrderedDic<std::string, std::shared_ptr<MapData>>> mapDataDic;
    std::unique_ptr<std::map<int, std::vector<std::shared_ptr<MapData>>>> mapDataCategoryDic;

    // The start scene's side of the load: told when loading begins and when it has ended (always,
    // whatever the files held).
    std::function<void()> onLoadStart;
    std::function<void()> onLoadFinish;
    // Each file the last load skipped, with what was wrong with it.
    std::vector<std::string> loadErrors;

    void Awake() override;
    void OnDestroy() override;

    // Starts the loading routine; returns at once.
    void LoadMap();
    engine::Routine LoadMapTextCoroutine();
    // Reads every file of the map folder now. A file that does not read is skipped and reported.
    void LoadMapTextResource();
    bool IsLoaded() const { return loaded; }

    // The shared record of a name, or none. Callers change only its moveSpeed.
    std::shared_ptr<MapData> GetMap(const std::string& name) const;
    // A uniformly drawn record of the category; none outside 0 to 5 or for an empty category.
    std::shared_ptr<MapData> GetCategoryRandomMap(int category) const;
    // Template names by index; empty past the end of the list.
    std::string GetStartMapPrefab(int index) const;
    std::string GetEndMapPrefab(int index) const;
    std::string GetBossMapPrefab(int index) const;
    std::string GetMapPrefab(int index) const;
    std::string GetRewardMapPrefab(int index) const;

    // A template or behaviour that maps ask for and the content lacks: logged once per name.
    void ReportMissingTemplate(const std::string& what);

    // Reads one map file; a content error throws MapCell::Error.
    static std::shared_ptr<MapData> GetMapDataByTextAsset(const std::string& name, std::string_view text);
    // The category of a map number: 200-699 give 1 to 5 by hundreds, anything else 0.
    static int GetCategory(int mapNumber);

private:
    bool loaded = false;
    std::set<std::string, std::less<>> reportedTemplates;
};
