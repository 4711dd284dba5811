#pragma once
#include "data/EnumNames.h"

#include <memory>
#include <string>
#include <vector>

class BlockData;
class EnemyData;
class MapDecoObjData;
class StageItemData;
class TutorialPointData;

// One map file as read: its size in tiles, kind, check and end points, and its rows. A copy made
// from another record takes the scalars and shares the row lists, so a built map may change its
// own kind while the rows stay one read-only set per file.
class MapData {
public:
    enum class MapType { NONE = 0, START = 1, END = 2, BOSS = 3, REWARD = 4 };

    // One enemy slot: the candidate uids ("-" alone marks an empty slot), scale and place.
    struct MapEnemyInfo {
        std::vector<std::string> uids;
        float scaleX = 1;
        float scaleY = 1;
        float localX = 0;
        float localY = 0;
    };

    template <typename T>
    using List = std::shared_ptr<std::vector<std::shared_ptr<T>>>;

    std::string name;
    float mapWidth = 0;
    float mapHeight = 0;
    // -1 for a name the map file holds that names no kind.
    MapType mapType = MapType::NONE;
    int bgSpriteIndex = 0;
    std::string blockListString;
    std::string enemyListString;
    std::string itemListString;
    float checkPointX = 0;
    float endPointX = 0;
    // Not in the file: the run sets it before each build.
    int moveSpeed = 0;
    List<BlockData> blockDataList;
    List<MapEnemyInfo> enemyInfoList;
    // Never filled; map building only needs it to exist.
    List<EnemyData> enemyDataList;
    List<StageItemData> itemDataList;
    List<TutorialPointData> tutorialPointDataList;
    List<MapDecoObjData> mapDecoObjDataList;

    MapData();
    // Scalars copied, row lists shared with the source.
    explicit MapData(const MapData& source);
    MapData& operator=(const MapData&) = delete;

    const std::string& GetName() const { return name; }
    void SetName(std::string v) { name = std::move(v); }
    float GetMapWidth() const { return mapWidth; }
    void SetMapWidth(float v) { mapWidth = v; }
    float GetMapHeight() const { return mapHeight; }
    void SetMapHeight(float v) { mapHeight = v; }
    MapType GetMapType() const { return mapType; }
    void SetMapType(MapType v) { mapType = v; }
    int GetBgSpriteIndex() const { return bgSpriteIndex; }
    void SetBgSpriteIndex(int v) { bgSpriteIndex = v; }
    const std::string& GetBlockListString() const { return blockListString; }
    void SetBlockListString(std::string v) { blockListString = std::move(v); }
    const std::string& GetEnemyListString() const { return enemyListString; }
    void SetEnemyListString(std::string v) { enemyListString = std::move(v); }
    const std::string& GetItemListString() const { return itemListString; }
    void SetItemListString(std::string v) { itemListString = std::move(v); }
    float GetCheckPointX() const { return checkPointX; }
    void SetCheckPointX(float v) { checkPointX = v; }
    float GetEndPointX() const { return endPointX; }
    void SetEndPointX(float v) { endPointX = v; }
    int GetMoveSpeed() const { return moveSpeed; }
    void SetMoveSpeed(int v) { moveSpeed = v; }
    const List<BlockData>& GetBlockDataList() const { return blockDataList; }
    void SetBlockDataList(List<BlockData> v) { blockDataList = std::move(v); }
    const List<MapEnemyInfo>& GetEnemyInfoList() const { return enemyInfoList; }
    void SetEnemyInfoList(List<MapEnemyInfo> v) { enemyInfoList = std::move(v); }
    const List<EnemyData>& GetEnemyDataList() const { return enemyDataList; }
    void SetEnemyDataList(List<EnemyData> v) { enemyDataList = std::move(v); }
    const List<StageItemData>& GetItemDataList() const { return itemDataList; }
    void SetItemDataList(List<StageItemData> v) { itemDataList = std::move(v); }
    const List<TutorialPointData>& GetTutorialPointDataList() const { return tutorialPointDataList; }
    void SetTutorialPointDataList(List<TutorialPointData> v) { tutorialPointDataList = std::move(v); }
    const List<MapDecoObjData>& GetMapDecoObjDataList() const { return mapDecoObjDataList; }
    void SetMapDecoObjDataList(List<MapDecoObjData> v) { mapDecoObjDataList = std::move(v); }

    void AddBlockData(std::shared_ptr<BlockData> data);
    void AddEnemyUidListData(std::shared_ptr<MapEnemyInfo> data);
    void AddEnemyData(std::shared_ptr<EnemyData> data);
    void AddItemData(std::shared_ptr<StageItemData> data);
    void AddTutorialPointData(std::shared_ptr<TutorialPointData> data);
    void AddMapDecoObjData(std::shared_ptr<MapDecoObjData> data);
};

template <>
struct EnumNames<MapData::MapType> {
    static constexpr std::array<std::string_view, 5> names{"NONE", "START", "END", "BOSS", "REWARD"};
};
