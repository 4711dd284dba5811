/*
 * Builds a map in the scene from a library record and takes its blocks back to the run's pool.
 * SetMapData has to come before the steps that read the record, such as SetMapType and SetBlock,
 * and SetSize needs the width and height it works out. SetBlock fills the block lists that the
 * switching and restyling methods go through, until SaveBlock empties them. The pool belongs to
 * GameManager; without one, blocks are created from the template.
 */
#include "run/MapObject.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/content/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "run/BlockBase.h"
#include "run/BlockObject.h"
#include "run/GameManager.h"
#include "run/MapBase.h"
#include "run/MapData.h"
#include "run/MapManager.h"
#include "run/UnitObject.h"

#include <algorithm>
#include <cmath>

MapBase* MapObject::Base() const { return GetComponent<MapBase>(); }

// Blocks hang under the map root's own block node, or directly under the map when there is no such
// node.
engine::GameObject* MapObject::BlockParent() const {
    const MapBase* base = Base();
    return base != nullptr && base->blockRoot != nullptr ? base->blockRoot : gameObject();
}

engine::GameObject* MapObject::EnemyParent() const {
    const MapBase* base = Base();
    return base != nullptr && base->enemyRoot != nullptr ? base->enemyRoot : gameObject();
}

// Takes the four triggers from the map root and makes this map their parent map. A map without a
// MapBase keeps the triggers, enemy list and revisions it has.
void MapObject::Init() {
    clearBlockList.clear();
    itemList.clear();
    if (MapBase* base = Base()) {
        stopMapCheckObj = base->stopPointObj;
        nextMapCheckObj = base->checkPointObj;
        endMapCheckObj = base->endPointObj;
        mapClearObj = base->mapClearObj;
        for (engine::GameObject* trigger : {stopMapCheckObj, nextMapCheckObj, endMapCheckObj, mapClearObj}) {
            if (trigger == nullptr) continue;
            if (auto* unit = trigger->GetComponent<UnitObject>()) unit->parentMapObj = this;
        }
        enemyList.clear();
        stageAtk = stageHp = mapAtk = mapHp = 0;
        beforeLevelMapNum = beforeLevelMapAtk = beforeLevelMapHP = 0;
    }
}

// Copies the record so that SetMapType changes this map alone and not the library's. The record
// must not be null. One unit of map size is 0.8 in the scene: a mapWidth of 20 gives a width of
// 16.
void MapObject::SetMapData(const std::shared_ptr<MapData>& record) {
    if (MapBase* base = Base()) bgSpriteRenderer = base->bgSpriteRenderer;
    mapData = std::make_shared<MapData>(*record);
    width = mapData->mapWidth * 0.8f;
    height = mapData->mapHeight * 0.8f;
    bgSpriteIndex = mapData->bgSpriteIndex;
    mapName = mapData->name;
}

void MapObject::SetMapType(int type) { mapData->mapType = static_cast<MapData::MapType>(type); }

void MapObject::SetSize() {
    if (width <= 0 || height <= 0 || bgSpriteRenderer == nullptr) return;
    bgSpriteRenderer->size = {width, height};
    const float y = std::fmod(height, 2.0f) == 1.0f ? -0.2f : 0.2f;
    // Half a tile, 0.4, is taken off the middle: a width of 16 puts the picture at x 7.6. Its y is
    // 0.2 unless the height leaves exactly 1 when divided by 2, as 9 does.
    bgSpriteRenderer->transform().SetLocalPosition({width * 0.5f - 0.4f, y, 2});
}

void MapObject::SetBlock() {
    blockObjectList.clear();
    if (mapData == nullptr || mapData->blockDataList == nullptr) {
        engine::Log::Info("SetBlock null");
        return;
    }
    GameManager* run = GameManager::instance;
    engine::GameObject* parent = BlockParent();
    // The chosen string is a temporary, which binding to this const reference keeps alive until
    // the method ends.
    const std::string& blockTemplate =
        MapManager::instance != nullptr ? MapManager::instance->blockBasePrefab : std::string("Map/Block");
    for (const auto& row : *mapData->blockDataList) {
        // A pooled block of the same type is preferred; the template is built only when the pool
        // has none.
        BlockBase* block = run != nullptr ? run->GetSavedBlock(row->blockType) : nullptr;
        if (block == nullptr) {
            auto* object = engine::Application::Current()->templates().Instantiate(blockTemplate, parent);
            block = object != nullptr ? object->GetComponent<BlockBase>() : nullptr;
            if (block == nullptr) {
                engine::Log::Error("Block template {} builds no block", blockTemplate);
                // Stops here, since the template is the same for the other rows. Blocks placed so
                // far remain in the list.
                return;
            }
        }
        auto* object = block->gameObject();
        // A pooled block was switched off by SaveBlock and still has its former parent, so
        // activity, parent, rotation and scale are all set anew.
        object->SetActive(true);
        object->transform().SetParent(&parent->transform(), false);
        object->transform().SetLocalRotation(0);
        object->transform().SetLocalScale({1, 1, 1});
        block->SetMapBG(mapBG);
        block->SetData(row);
        blockObjectList.push_back(block);
        if (ClearBlockObj* clearBlock = block->AssembleKind()) clearBlockList.push_back(clearBlock);
    }
}

void MapObject::SetBeforeInfo(int beforeMapNum, int beforeMapAtk, int beforeMapHp) {
    beforeLevelMapNum = beforeMapNum;
    beforeLevelMapAtk = beforeMapAtk;
    beforeLevelMapHP = beforeMapHp;
}

void MapObject::SetStageEnemyUpgrade(int stageAtkRevise_, int stageHpRevise_, int mapAtkRevise_, int mapHpRevise_) {
    stageAtk = stageAtkRevise_;
    stageHp = stageHpRevise_;
    mapAtk = mapAtkRevise_;
    mapHp = mapHpRevise_;
}

void MapObject::AllBlockOn() {
    for (BlockBase* block : blockObjectList) block->gameObject()->SetActive(true);
}

// Edge and trap blocks are made ready before they are pooled, so that the next map does not get
// them in a used state. They are filed by the block type that SetBlock asks for. Both lists are
// emptied because the blocks may soon belong to another map.
void MapObject::SaveBlock() {
    GameManager* run = GameManager::instance;
    for (BlockBase* block : blockObjectList) {
        if (auto* edge = block->GetComponent<EdgeBlockObj>()) edge->SetReady();
        if (auto* trap = block->GetComponent<TrapBlockObj>()) trap->SetReady();
        block->gameObject()->SetActive(false);
        if (run != nullptr) run->SaveEnactiveBlock(block->GetBlockData()->blockType, block);
    }
    blockObjectList.clear();
    clearBlockList.clear();
}

// Applies the current mapBG, so SetMapBG has to be called first.
void MapObject::ChangeBlockSprite() {
    for (BlockBase* block : blockObjectList) {
        block->SetMapBG(mapBG);
        block->SetBlock(mapBG);
    }
}

void MapObject::SetClearBlock(bool on) {
    for (ClearBlockObj* clearBlock : clearBlockList) clearBlock->SetBlock(on);
}

// A block taken off the list is no longer switched on, restyled or pooled by this map.
void MapObject::RemoveBlockObjectList(BlockBase* block) {
    blockObjectList.erase(std::remove(blockObjectList.begin(), blockObjectList.end(), block), blockObjectList.end());
}
