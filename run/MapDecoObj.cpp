/*
 * Moves a decoration to its row's local place once a row is set.
 */
#include "run/MapDecoObj.h"

#include "engine/GameObject.h"
#include "run/MapDecoObjData.h"

void MapDecoObj::SetPosition() {
    if (mapDecoObjData != nullptr) transform().SetLocalPosition({mapDecoObjData->localX, mapDecoObjData->localY, 0});
}
