/*
 * Opens and closes the one map being edited and places objects on it. CreateMap puts a map root
 * under the editor's own object and keeps a handle to it. The create commands go through Create,
 * which needs that root and answers nullptr without it. A new object either takes a record's
 * values or falls back on the cell the root remembers, so placing by hand carries on from there.
 */
#include "tools/mapeditor/MapEditor.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "tools/mapeditor/MapEditorBlockData.h"
#include "tools/mapeditor/MapEditorBlockObj.h"
#include "tools/mapeditor/MapEditorEnemyData.h"
#include "tools/mapeditor/MapEditorEnemyObj.h"
#include "tools/mapeditor/MapEditorItemData.h"
#include "tools/mapeditor/MapEditorItemObj.h"
#include "tools/mapeditor/MapEditorMapObj.h"
#include "tools/mapeditor/MapEditorMapObjData.h"
#include "tools/mapeditor/MapEditorMapRootObj.h"
#include "tools/mapeditor/MapEditorTutorialPointData.h"
#include "tools/mapeditor/MapEditorTutorialPointObj.h"

#include <type_traits>

namespace {

// The object from its template under the map root, at the root's origin, with its component.
template <typename T>
T* Place(const std::string& prefab, MapEditorMapRootObj* root) {
    engine::GameObject* object = engine::Application::Current()->templates().Instantiate(prefab, root->gameObject());
    if (object == nullptr) return nullptr;
    object->transform().SetLocalPosition({0, 0, 0});
    object->transform().SetLocalScale({1, 1, 1});
    T* placed = object->GetComponent<T>();
    // A template that lacks the component gets it added here, so it need not carry the editor
    // class itself.
    return placed != nullptr ? placed : object->AddComponent<T>();
}

// The create commands: the object on its list with its map root, then its record's values, or
// else the remembered cell (a block also the remembered sprite index).
template <typename T, typename Data>
T* Create(const std::string& prefab, MapEditorMapRootObj* root, void (MapEditorMapRootObj::*add)(T*), const Data* data) {
    if (root == nullptr) return nullptr;
    T* placed = Place<T>(prefab, root);
    if (placed == nullptr) return nullptr;
    (root->*add)(placed);
    // Init has to come before SetPosition: a block or an enemy writes its cell back to the root
    // through the pointer Init stores, and skips that while the pointer is null.
    placed->Init(root);
    if (data != nullptr) {
        placed->SetData(*data);
        return placed;
    }
    placed->xPosition = root->beforeSaveX;
    placed->floor = root->beforeSaveY;
    // Set before SetPosition, because a block's SetPosition stores its own spriteIndex as the
    // remembered one: with 4 remembered, a block still at its default would reset the memory to 0.
    if constexpr (std::is_same_v<T, MapEditorBlockObj>) placed->spriteIndex = root->beforeSpriteIndex;
    placed->SetPosition();
    return placed;
}

}  // namespace

MapEditorMapRootObj* MapEditor::MapRoot() const { return mapRoot.Get(); }

void MapEditor::CreateMap() {
    // At most one map is open: a second call keeps the current one.
    if (mapRoot) return;
    engine::GameObject* object = engine::Application::Current()->templates().Instantiate(mapRootPrefab, gameObject());
    if (object == nullptr) return;
    object->transform().SetLocalPosition({-9, 0, 0});
    object->transform().SetLocalScale({1, 1, 1});
    auto* root = object->GetComponent<MapEditorMapRootObj>();
    if (root == nullptr) root = object->AddComponent<MapEditorMapRootObj>();
    mapRoot = root;
    root->Init();
}

void MapEditor::DeleteMap() {
    // A root already destroyed elsewhere reads as null, and then only the handle is cleared.
    if (MapEditorMapRootObj* root = mapRoot.Get()) engine::GameObject::DestroyImmediate(root->gameObject());
    mapRoot.Reset();
}

MapEditorBlockObj* MapEditor::CreateBlock(const MapEditorBlockData* data) {
    return Create(blockPrefab, mapRoot.Get(), &MapEditorMapRootObj::AddBlockList, data);
}

MapEditorEnemyObj* MapEditor::CreateEnemy(const MapEditorEnemyData* data) {
    return Create(enemyPrefab, mapRoot.Get(), &MapEditorMapRootObj::AddEnemyList, data);
}

MapEditorItemObj* MapEditor::CreateItem(const MapEditorItemData* data) {
    return Create(itemPrefab, mapRoot.Get(), &MapEditorMapRootObj::AddItemList, data);
}

MapEditorTutorialPointObj* MapEditor::CreateTutorialPoint(const MapEditorTutorialPointData* data) {
    return Create(tutorialPointPrefab, mapRoot.Get(), &MapEditorMapRootObj::AddTutorialPointList, data);
}

MapEditorMapObj* MapEditor::CreateMapObj(const MapEditorMapObjData* data) {
    return Create(mapObjPrefab, mapRoot.Get(), &MapEditorMapRootObj::AddMapObjList, data);
}
