#pragma once
#include "engine/Component.h"
#include "run/StageItemData.h"

#include <memory>
#include <string>
#include <vector>

class BlockBase;
class ClearBlockObj;
class EnemyData;
class EnemyObject;
class MapBase;
class MapData;
class StageItemObject;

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
    std::vector<EnemyObject*> enemyList;
    std::vector<StageItemObject*> itemList;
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
    // Fills the enemy slots with enemies of the stage's list, scaled by the revisions.
    void SetEnemy(const std::vector<std::string>& stageEnemyList, int stageAtkRevise, int stageHpRevise,
                  int mapAtkRevise, int mapHpRevise, int scrollDropNum);
    // Hard stages: the piercing flyer at the map's right edge, on a floor of its range.
    void SetHardPierceEnemy();
    void SetStageEnemyUpgrade(int stageAtkRevise, int stageHpRevise, int mapAtkRevise, int mapHpRevise);
    void SetItem();
    void SetTutorialPoint();
    // The decorations.
    void SetMapObj();
    // Arms and places the four triggers by the map's type.
    void SetPoint();
    // A ready-made map template: every active trigger below the map belongs to this map.
    void SetChildMapObj();
    // Returns every block to the run's pool; the map three places behind the newest.
    void SaveBlock();
    // Returns the items not picked up to the run's pool.
    void SaveItem();
    void SetAllEnemyStop(bool stop);
    void EndMapCheckObjOn();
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

private:
    // Takes a pooled enemy of the uid or creates one, and places it for a slot at n.
    EnemyObject* PlaceEnemy(const std::shared_ptr<EnemyData>& row, int n, const std::string& suffix, int scrollDropNum);
    // Into the scene's enemy root, the run's live list and this map's list.
    void JoinRun(EnemyObject& enemy);
    // The run's enemy buffs and immunities, then the final stats.
    void ApplyRunBuffs(EnemyObject& enemy) const;
    void AddRandomEnemy(int n, int scrollDropNum);
    // The item placed for a row's type, or none.
    StageItemObject* TakeItem(StageItemData::ItemType type);
    engine::GameObject* EnemyParent() const;
    engine::GameObject* BlockParent() const;
};

// Ordinary, start and loop maps.
class MapObj : public MapObject {};
