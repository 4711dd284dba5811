/*
 * Fills a tutorial point from loaded data, snaps it to its cell, and unlists it from the map root
 * before destroying it.
 */
#include "tools/mapeditor/MapEditorTutorialPointObj.h"

#include "engine/GameObject.h"
#include "tools/mapeditor/MapEditorMapRootObj.h"
#include "tools/mapeditor/MapEditorTutorialPointData.h"

void MapEditorTutorialPointObj::SetData(const MapEditorTutorialPointData& data) {
    index = data.index;
    tutorialIndex = data.tutorialIndex;
    floor = data.floor;
    xPosition = data.xPosition;
    // Taken as given, not worked out from xPosition, so the two can differ until SetPosition runs.
    transform().SetLocalPosition({data.localX, data.localY, 0});
}

void MapEditorTutorialPointObj::SetPosition() {
    // floor plays no part: xPosition 3 gives x = 3 * kCell, y = 0.
    transform().SetLocalPosition({xPosition * MapEditorMapRootObj::kCell, 0, 0});
}

void MapEditorTutorialPointObj::DeletePoint() {
    // Must come first: the root needs this pointer while the component still exists.
    if (mapRootObj != nullptr) mapRootObj->RemoveTutorialPointList(this);
    engine::GameObject::DestroyImmediate(gameObject());
}
