/*
 * Keeps an enemy marker's uid, cell and scale, places it by saved position or by cell, and sizes
 * its sprite child.
 */
#include "tools/mapeditor/MapEditorEnemyObj.h"

#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "tools/mapeditor/MapEditorEnemyData.h"
#include "tools/mapeditor/MapEditorMapRootObj.h"

void MapEditorEnemyObj::Awake() {
    if (spriteObj == nullptr) spriteObj = engine::FindChild(gameObject(), "Sprite");
}

void MapEditorEnemyObj::SetData(const MapEditorEnemyData& data) {
    enemyUID = data.uid;
    floor = data.floor;
    xPosition = data.xPosition;
    enemyScaleX = data.scaleX;
    enemyScaleY = data.scaleY;
    transform().SetLocalPosition({data.localX, data.localY, 0});
}

void MapEditorEnemyObj::SetPosition() {
    transform().SetLocalPosition(MapEditorMapRootObj::CellPosition(xPosition, floor));
    if (mapRootObj != nullptr) mapRootObj->SetBeforePosition(xPosition, floor);
}

void MapEditorEnemyObj::SetSize() {
    if (spriteObj == nullptr) return;
    const float sx = enemyScaleX > 0 ? enemyScaleX : 1;
    const float sy = enemyScaleY > 0 ? enemyScaleY : 1;
    // Grown from its feet, so a taller enemy still stands on its cell.
    spriteObj->transform().SetLocalScale({sx, sy, 1});
    // Scaling works about the centre, so the sprite is raised by half the added height: a scale of
    // 2 lifts it half a cell, and 0.5 lowers it a quarter.
    spriteObj->transform().SetLocalPosition({0, (sy - 1) * (MapEditorMapRootObj::kCell / 2), 0});
}

void MapEditorEnemyObj::RemoveEnemy() {
    // Unlisted while the component still exists, as the destroy below takes it along.
    if (mapRootObj != nullptr) mapRootObj->RemoveEnemyList(this);
    engine::GameObject::DestroyImmediate(gameObject());
}
