/*
 * Fills an item marker from loaded data, places it on its cell or removes it; the loaded local
 * position is used as given, so an item off its cell stays there until SetPosition recomputes it.
 */
#include "tools/mapeditor/MapEditorItemObj.h"

#include "engine/GameObject.h"
#include "tools/mapeditor/MapEditorItemData.h"
#include "tools/mapeditor/MapEditorMapRootObj.h"

void MapEditorItemObj::SetData(const MapEditorItemData& data) {
    itemIndex = data.index;
    itemType = data.itemType;
    typeName = data.typeName;
    value = data.value;
    floor = data.floor;
    xPosition = data.xPosition;
    transform().SetLocalPosition({data.localX, data.localY, 0});
}

void MapEditorItemObj::SetPosition() {
    transform().SetLocalPosition(MapEditorMapRootObj::CellPosition(xPosition, floor));
    if (mapRootObj != nullptr) mapRootObj->SetBeforePosition(xPosition, floor);
}

void MapEditorItemObj::RemoveEnemy() {
    // Off the list first, while the pointer still names a live object.
    if (mapRootObj != nullptr) mapRootObj->RemoveItemList(this);
    engine::GameObject::DestroyImmediate(gameObject());
}
