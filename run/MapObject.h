#pragma once
#include "engine/Component.h"

#include <memory>
#include <string>
#include <vector>

class BlockBase;
class ClearBlockObj;
class MapBase;
class MapData;

namespace engine {
class GameObject;
class SpriteRenderer;
}

// A map in the scene, built from one map record on top of an empty map root. The run places it,
// builds it step by step, and later has it return its blocks to the pools.
class MapObject : public engine::Component {
public:
    engine::GameObject* nextMapCheckObj = nullptr;
    engine::GameObject* stopMapCheckObj = nullptr;
    engine::GameObject* endMapCheckObj = nullptr;
    engine::GameObject* mapClearObj = nullptr;
    engine::GameObject* shopObj = nullptr;
    // This map's copy of its record: scalars its own, row lists shared with the library.
    std::shared_ptr<MapData> mapData;
    engine::SpriteRenderer* bgSpriteRenderer = nullptr;
    float width = 0;
    float height = 0;
    int bgSpriteIndex = 0;
    int mapIndex = 0;
    bool addRandomEnemy = false;
    bool startMap = false;
    int chapter = 0;
    std::vector<BlockBase*> blockObjectList;
    std::vector<ClearBlockObj*> clearBlockList;
    std::vector<engine::GameObject*> enemyList;
    std::vector<engine::GameObject*> itemList;
    int stageAtk = 0;
    int stageHp = 0;
    int mapAtk = 0;
    int mapHp = 0;
    int beforeLevelMapNum = 0;
    int beforeLevelMapAtk = 0;
    int beforeLevelMapHP = 0;
    int stageAtkRevise = 0;
    int stageHpRevise = 0;
    int mapAtkRevise = 0;
    int mapHpRevise = 0;
    // Tile style of the blocks; 0 takes the stage's own.
    int mapBG = 0;
    std::string mapName;

    virtual void Init();
    virtual void AllBlockOn();
    virtual void MapEventStart() {}

    void SetMapData(const std::shared_ptr<MapData>& record);
    void SetMapType(int type);
    void SetSize();
    void SetBlock();
    void SetBeforeInfo(int beforeMapNum, int beforeMapAtk, int beforeMapHp);
    void SetStageEnemyUpgrade(int stageAtkRevise, int stageHpRevise, int mapAtkRevise, int mapHpRevise);
    // Returns every block to the run's pool; the map three places behind the newest.
    void SaveBlock();
    void ChangeBlockSprite();
    void SetClearBlock(bool on);
    void RemoveBlockObjectList(BlockBase* block);

    const std::shared_ptr<MapData>& GetMapData() const { return mapData; }
    bool GetStartMap() const { return startMap; }
    void SetStartMap(bool v) { startMap = v; }
    void SetMapBG(int v) { mapBG = v; }
    int GetChapter() const { return chapter; }
    void SetChapter(int v) { chapter = v; }

protected:
    MapBase* Base() const;
};

// Ordinary, start and loop maps.
class MapObj : public MapObject {};
