/*
 * Keeps the edited map's object lists, background and markers in step with its fields. Markers
 * join and leave the lists through one pair of helpers, and their SetPosition methods turn cells
 * into positions through CellPosition. Width, height and map type take effect when SetSize and
 * SetPoint are called after them.
 */
#include "tools/mapeditor/MapEditorMapRootObj.h"

#include "engine/Application.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "tools/mapeditor/MapEditorBlockObj.h"
#include "tools/mapeditor/MapEditorEnemyObj.h"
#include "tools/mapeditor/MapEditorItemObj.h"
#include "tools/mapeditor/MapEditorMapObj.h"
#include "tools/mapeditor/MapEditorPointObj.h"
#include "tools/mapeditor/MapEditorTutorialPointObj.h"

#include <algorithm>
#include <cmath>

namespace {

// Ignores null and an object already listed, so adding twice keeps the first place in the order.
template <typename T>
void Add(std::vector<engine::Handle<T>>& list, T* obj) {
    if (obj == nullptr) return;
    const engine::Handle<T> handle(obj);
    if (std::find(list.begin(), list.end(), handle) == list.end()) list.push_back(handle);
}

// Erasing shifts later entries down one place, which changes the index they are addressed by.
template <typename T>
void Remove(std::vector<engine::Handle<T>>& list, T* obj) {
    if (obj == nullptr) return;
    const auto found = std::find(list.begin(), list.end(), engine::Handle<T>(obj));
    if (found != list.end()) list.erase(found);
}

}  // namespace

engine::Vector3 MapEditorMapRootObj::CellPosition(float xPosition, float floor) {
    return {xPosition * kCell, (floor - 1) * kCell - 5, 0};
}

void MapEditorMapRootObj::Awake() {
    if (bgSprite == nullptr) bgSprite = engine::FindChildComponent<engine::SpriteRenderer>(gameObject(), "BG");
}

// Empties the lists alone; the objects and the two point markers are not destroyed here.
void MapEditorMapRootObj::Init() {
    blockList.clear();
    enemyList.clear();
    itemList.clear();
    tutorialPointList.clear();
    mapObjList.clear();
}

// Centres the background over its columns: width 10 is 8 units wide and sits at x 3.6, midway
// between cell 0 at 0 and cell 9 at 7.2. An odd height shifts it down 0.2, other heights up 0.2.
void MapEditorMapRootObj::SetSize() {
    if (!(width > 0 && height > 0) || bgSprite == nullptr) return;
    bgSprite->size = {width * kCell, height * kCell};
    const float y = std::fmod(height, 2.0f) == 1.0f ? -0.2f : 0.2f;
    bgSprite->transform().SetLocalPosition({width * (kCell / 2) - kCell / 2, y, 0});
}

// START, BOSS and NONE get a check point, END and BOSS an end point, REWARD neither. The X fields
// are local units here, not cells.
void MapEditorMapRootObj::SetPoint() {
    if (mapType == MapType::NONE || mapType == MapType::START || mapType == MapType::BOSS) {
        CreateCheckPoint();
        if (MapEditorPointObj* point = checkPoint.Get()) point->transform().SetLocalPosition({checkPointX, 0, 0});
    }
    if (mapType == MapType::END || mapType == MapType::BOSS) {
        CreateEndPoint();
        if (MapEditorPointObj* point = endPoint.Get()) point->transform().SetLocalPosition({endPointX, 0, 0});
    }
}

MapEditorPointObj* MapEditorMapRootObj::CreatePoint() {
    engine::GameObject* object = engine::Application::Current()->templates().Instantiate(pointPrefab, gameObject());
    if (object == nullptr) return nullptr;
    object->transform().SetLocalPosition({0, 0, 0});
    object->transform().SetLocalScale({1, 1, 1});
    auto* point = object->GetComponent<MapEditorPointObj>();
    if (point == nullptr) point = object->AddComponent<MapEditorPointObj>();
    // The marker gets its root whether the template brought the component or it was added above.
    point->Init(this);
    return point;
}

// A handle to a destroyed marker counts as empty, so a deleted point can be created again.
void MapEditorMapRootObj::CreateCheckPoint() {
    if (!checkPoint) checkPoint = CreatePoint();
}

void MapEditorMapRootObj::CreateEndPoint() {
    if (!endPoint) endPoint = CreatePoint();
}

void MapEditorMapRootObj::AddBlockList(MapEditorBlockObj* obj) { Add(blockList, obj); }
void MapEditorMapRootObj::AddEnemyList(MapEditorEnemyObj* obj) { Add(enemyList, obj); }
void MapEditorMapRootObj::AddItemList(MapEditorItemObj* obj) { Add(itemList, obj); }
void MapEditorMapRootObj::AddTutorialPointList(MapEditorTutorialPointObj* obj) { Add(tutorialPointList, obj); }
void MapEditorMapRootObj::AddMapObjList(MapEditorMapObj* obj) { Add(mapObjList, obj); }
void MapEditorMapRootObj::RemoveBlockList(MapEditorBlockObj* obj) { Remove(blockList, obj); }
void MapEditorMapRootObj::RemoveEnemyList(MapEditorEnemyObj* obj) { Remove(enemyList, obj); }
void MapEditorMapRootObj::RemoveItemList(MapEditorItemObj* obj) { Remove(itemList, obj); }
void MapEditorMapRootObj::RemoveTutorialPointList(MapEditorTutorialPointObj* obj) { Remove(tutorialPointList, obj); }
void MapEditorMapRootObj::RemoveMapObjList(MapEditorMapObj* obj) { Remove(mapObjList, obj); }

void MapEditorMapRootObj::SetBeforePosition(float x, float y) {
    beforeSaveX = x;
    beforeSaveY = y;
}
