/*
 * Puts a marker at its cell's x with y 0, or destroys it; no object list holds it.
 */
#include "tools/mapeditor/MapEditorPointObj.h"

#include "engine/GameObject.h"
#include "tools/mapeditor/MapEditorMapRootObj.h"

void MapEditorPointObj::SetPosition() {
    transform().SetLocalPosition({xPosition * MapEditorMapRootObj::kCell, 0, 0});
}

void MapEditorPointObj::DeletePoint() { engine::GameObject::DestroyImmediate(gameObject()); }
