#pragma once
#include "data/EnumNames.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class MapEditorBlockData;
class MapEditorBlockObj;
class MapEditorEnemyData;
class MapEditorEnemyObj;
class MapEditorItemData;
class MapEditorItemObj;
class MapEditorMapObj;
class MapEditorMapObjData;
class MapEditorMapRootObj;
class MapEditorTutorialPointData;
class MapEditorTutorialPointObj;

// The map editor's controller, one on its scene: the object templates, the map being edited and
// the name of its file. A map file is the data folder's "Resources/Maps/" + name + ".json", so a
// saved map becomes the map resource of that name.
class MapEditor : public engine::Component {
public:
    // The file's root object and its rows: every value a text, the keys written in this order.
    struct BlockJsonData {
        std::string blockType, leftOn, rightOn, width, height, value, floor, xPosition, spriteIndex, localX, localY;
    };
    struct EnemyJsonData {
        std::string uid, floor, xPosition, scaleX, scaleY, localX, localY;
    };
    struct ItemJsonData {
        std::string index, itemType, value, floor, xPosition, localX, localY;
    };
    struct TutorialPointJsonData {
        std::string index, tutorialIndex, floor, xPosition, localX, localY;
    };
    struct MapObjJsonData {
        std::string index, floor, xPosition, localX, localY;
    };
    struct MapJsonData {
        std::string mapWidth, mapHeight, mapType, bgSpriteIndex, blockListString, enemyListString, itemListString,
            tutorialPointListString, mapObjListString, checkPointX, endPointX;
    };

    enum class LoadOutcome {
        // Nothing was done: a map is open, the name is empty or refused, or no file has the name.
        NOTHING,
        LOADED,
        // A required key is missing or a value does not read: the load stopped there (logged),
        // and what it created stays open.
        FAILED,
    };

    std::string mapRootPrefab = "MapEditor/MapRoot";
    std::string blockPrefab = "MapEditor/Block";
    std::string enemyPrefab = "MapEditor/Enemy";
    std::string itemPrefab = "MapEditor/Item";
    std::string tutorialPointPrefab = "MapEditor/TutorialPoint";
    std::string mapObjPrefab = "MapEditor/MapObj";
    // None when no map is open; a destroyed map root counts as none.
    engine::Handle<MapEditorMapRootObj> mapRoot;
    std::string mapName;

    // Scene commands.
    void CreateMap();
    void DeleteMap();
    // Each answers the object placed, or nullptr when no map is open or the template failed.
    // Without a record the object takes the remembered cell.
    MapEditorBlockObj* CreateBlock(const MapEditorBlockData* data);
    MapEditorEnemyObj* CreateEnemy(const MapEditorEnemyData* data);
    MapEditorItemObj* CreateItem(const MapEditorItemData* data);
    MapEditorTutorialPointObj* CreateTutorialPoint(const MapEditorTutorialPointData* data);
    MapEditorMapObj* CreateMapObj(const MapEditorMapObjData* data);
    MapEditorMapRootObj* MapRoot() const;

    // The file: answers false when nothing was written (no map open, empty or refused name, a
    // failed write; the last two logged).
    bool SaveMap();
    LoadOutcome LoadMap();
    // The text SaveMap writes for the open map; nothing when no map is open.
    std::optional<std::string> SaveText() const;
    // Re-saves every map of the "Maps/" resources one by one, a second apart; refused (logged)
    // while a map is open or a re-save runs.
    void ChangeMap();
    engine::Routine ChangeMapCoroutine();
    bool ChangeMapRunning() const { return changeMapRunning; }
    // What the last re-save refused or stopped at, one line each.
    const std::vector<std::string>& ChangeMapErrors() const { return changeMapErrors; }

    // The value of the member of T named exactly text, or -1.
    template <typename T>
    static int GetEnumValue(std::string_view text) {
        return EnumValue<T>(text);
    }
    // A map name is its number: one to nine decimal digits. Anything else could leave the folder.
    static bool IsMapName(std::string_view name);
    // The value in thousandths as a file holds it: the product in single precision, truncated
    // toward zero (clamped to the 32-bit range).
    static int ToThousandths(float value);
    std::filesystem::path MapFilePath() const;

private:
    bool changeMapRunning = false;
    std::vector<std::string> changeMapErrors;
};
