/*
 * Sets up a decoration marker from loaded data, snaps it to its cell on request and removes it
 * from the map root's list before destroying it.
 */
#include "tools/mapeditor/MapEditorMapObj.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "tools/mapeditor/MapEditorMapObjData.h"
#include "tools/mapeditor/MapEditorMapRootObj.h"

void MapEditorMapObj::Awake() {
    // Must run before SetData, which skips the tint when no sprite is known.
    if (sprite == nullptr) sprite = GetComponentInChildren<engine::SpriteRenderer>(true);
}

void MapEditorMapObj::SetData(const MapEditorMapObjData& data) {
    index = data.index;
    floor = data.floor;
    xPosition = data.xPosition;
    if (sprite != nullptr) sprite->SetColor({0, 1, 0, 1});
    transform().SetLocalPosition({data.localX, data.localY, 0});
}

void MapEditorMapObj::SetPosition() {
    transform().SetLocalPosition(MapEditorMapRootObj::CellPosition(xPosition, floor));
    // Remembers this cell as the start of the next new object.
    if (mapRootObj != nullptr) mapRootObj->SetBeforePosition(xPosition, floor);
}

void MapEditorMapObj::RemoveObj() {
    if (mapRootObj != nullptr) mapRootObj->RemoveMapObjList(this);
    engine::GameObject::DestroyImmediate(gameObject());
}
