#pragma once
#include "data/EnumNames.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
}

class MapEditorBlockObj;
class MapEditorEnemyObj;
class MapEditorItemObj;
class MapEditorMapObj;
class MapEditorPointObj;
class MapEditorTutorialPointObj;

// The map being edited: owns every object placed under it; its lists only refer to them, in
// placing order. Keeps the remembered grid cell that the next new object starts from.
class MapEditorMapRootObj : public engine::Component {
public:
    enum class MapType { NONE = 0, START = 1, END = 2, BOSS = 3, REWARD = 4 };

    // One grid cell, in world units.
    static constexpr float kCell = 0.8f;
    // Where an object placed from its cell sits under the map root.
    static engine::Vector3 CellPosition(float xPosition, float floor);

    std::string pointPrefab = "MapEditor/Point";
    std::vector<engine::Handle<MapEditorBlockObj>> blockList;
    std::vector<engine::Handle<MapEditorEnemyObj>> enemyList;
    std::vector<engine::Handle<MapEditorItemObj>> itemList;
    std::vector<engine::Handle<MapEditorTutorialPointObj>> tutorialPointList;
    std::vector<engine::Handle<MapEditorMapObj>> mapObjList;
    float width = 0;
    float height = 0;
    int bgSpriteIndex = 0;
    engine::SpriteRenderer* bgSprite = nullptr;
    MapType mapType = MapType::NONE;
    // The file's text when it names no map type, written back unchanged.
    std::string mapTypeName;
    engine::Handle<MapEditorPointObj> checkPoint;
    engine::Handle<MapEditorPointObj> endPoint;
    float checkPointX = 0;
    float endPointX = 0;
    int beforeSpriteIndex = 0;
    float beforeSaveX = 1;
    float beforeSaveY = 1;

    // Finds the background view (the child "BG") unless one is set.
    void Awake() override;

    void Init();
    void SetSize();
    void SetPoint();
    void CreateCheckPoint();
    void CreateEndPoint();
    void AddBlockList(MapEditorBlockObj* obj);
    void AddEnemyList(MapEditorEnemyObj* obj);
    void AddItemList(MapEditorItemObj* obj);
    void AddTutorialPointList(MapEditorTutorialPointObj* obj);
    void AddMapObjList(MapEditorMapObj* obj);
    void RemoveBlockList(MapEditorBlockObj* obj);
    void RemoveEnemyList(MapEditorEnemyObj* obj);
    void RemoveItemList(MapEditorItemObj* obj);
    void RemoveTutorialPointList(MapEditorTutorialPointObj* obj);
    void RemoveMapObjList(MapEditorMapObj* obj);
    void SetBeforePosition(float x, float y);

private:
    MapEditorPointObj* CreatePoint();
};

template <>
struct EnumNames<MapEditorMapRootObj::MapType> {
    static constexpr std::array<std::string_view, 5> names{"NONE", "START", "END", "BOSS", "REWARD"};
};
