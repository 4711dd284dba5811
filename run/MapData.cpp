/*
 * Creates, copies and fills the record of one map. A new record owns six empty lists, and the Add
 * methods append to them through shared pointers. Records copied from one another therefore see
 * each other's added rows, until a setter gives one of them a different list.
 */
#include "run/MapData.h"

#include "enemies/EnemyData.h"
#include "run/BlockData.h"
#include "run/MapDecoObjData.h"
#include "run/StageItemData.h"
#include "run/TutorialPointData.h"

namespace {

template <typename T>
MapData::List<T> NewList() {
    return std::make_shared<std::vector<std::shared_ptr<T>>>();
}

}  // namespace

// The lists start empty but never null, because the Add methods dereference them without a test.
MapData::MapData()
    : blockDataList(NewList<BlockData>()),
      enemyInfoList(NewList<MapEnemyInfo>()),
      enemyDataList(NewList<EnemyData>()),
      itemDataList(NewList<StageItemData>()),
      tutorialPointDataList(NewList<TutorialPointData>()),
      mapDecoObjDataList(NewList<MapDecoObjData>()) {}

// Members are listed by hand, so a new field must be added here or copies will hold its default.
// Changing the map type of a copy leaves the source alone, but adding a block to the copy adds it
// to the source too.
MapData::MapData(const MapData& source)
    : name(source.name),
      mapWidth(source.mapWidth),
      mapHeight(source.mapHeight),
      mapType(source.mapType),
      bgSpriteIndex(source.bgSpriteIndex),
      blockListString(source.blockListString),
      enemyListString(source.enemyListString),
      itemListString(source.itemListString),
      checkPointX(source.checkPointX),
      endPointX(source.endPointX),
      moveSpeed(source.moveSpeed),
      blockDataList(source.blockDataList),
      enemyInfoList(source.enemyInfoList),
      enemyDataList(source.enemyDataList),
      itemDataList(source.itemDataList),
      tutorialPointDataList(source.tutorialPointDataList),
      mapDecoObjDataList(source.mapDecoObjDataList) {}

void MapData::AddBlockData(std::shared_ptr<BlockData> data) { blockDataList->push_back(std::move(data)); }
void MapData::AddEnemyUidListData(std::shared_ptr<MapEnemyInfo> data) { enemyInfoList->push_back(std::move(data)); }
void MapData::AddEnemyData(std::shared_ptr<EnemyData> data) { enemyDataList->push_back(std::move(data)); }
void MapData::AddItemData(std::shared_ptr<StageItemData> data) { itemDataList->push_back(std::move(data)); }
void MapData::AddTutorialPointData(std::shared_ptr<TutorialPointData> data) {
    tutorialPointDataList->push_back(std::move(data));
}
void MapData::AddMapDecoObjData(std::shared_ptr<MapDecoObjData> data) { mapDecoObjDataList->push_back(std::move(data)); }
