// Enemy deaths on the run's side: the kill buffs, the enemies of the maps around the character,
// and the pools of what dying enemies drop.
#include "run/GameManager.h"

#include "buffs/BuffData.h"
#include "character/CharacterObject.h"
#include "client/PrefabManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "online/LoginManager.h"
#include "run/EnemyItemObj.h"
#include "run/MapObject.h"
#include "run/RunLoadout.h"
#include "run/StageRoot.h"

namespace {
// BuffData effects are cast to int once here because the stage buff table and the character's buff
// calls both work with plain ints.
constexpr int kVampire = static_cast<int>(BuffData::EFFECT::VAMPIRE);
constexpr int kHarvest = static_cast<int>(BuffData::EFFECT::HARVEST);
constexpr int kKillHpAdd = static_cast<int>(BuffData::EFFECT::KILLHPADD);
constexpr int kAddMulti = static_cast<int>(BuffData::EFFECT::ADDMULTI);

// The enemy-item template list's entries.
constexpr int kPotionTemplate = 0;
constexpr int kGoldTemplate = 2;
constexpr int kScrollTemplate = 3;
constexpr int kExpTemplate = 9;
constexpr int kWindFieldTemplate = 10;

// Hands out an active item, the longest idle first, and makes a new one under the parent only when
// the pool has run dry. A pool of a handle that reads null, then A and B gives A and keeps B. The
// result can be null, so callers have to check it.
EnemyItemObj* Take(std::vector<engine::Handle<EnemyItemObj>>& pool, int templateIndex, engine::GameObject* parent) {
    while (!pool.empty()) {
        EnemyItemObj* idle = pool.front().Get();
        pool.erase(pool.begin());
        // The handle is already out of the pool here, so one whose object is gone is dropped for
        // good and the search moves on.
        if (idle == nullptr) continue;
        idle->gameObject()->SetActive(true);
        return idle;
    }
    const PrefabManager* prefabs = PrefabManager::instance;
    if (prefabs == nullptr) return nullptr;
    engine::GameObject* made =
        engine::Application::Current()->templates().Instantiate(prefabs->GetEnemyItemPrefab(templateIndex), parent);
    if (made == nullptr) return nullptr;
    made->SetActive(true);
    return made->GetComponent<EnemyItemObj>();
}

// Counterpart of Take: the item goes inactive to the back of the pool, while Take reads from the
// front.
void Return(std::vector<engine::Handle<EnemyItemObj>>& pool, EnemyItemObj* item) {
    if (item == nullptr) return;
    item->gameObject()->SetActive(false);
    pool.emplace_back(item);
}
}  // namespace

// The two stage buffs fire only if the run's loadout holds them; the equipment effects are passed
// on at each kill, with no check here.
void GameManager::EnemyDead() {
    if (playerObj == nullptr) return;
    if (runLoadout != nullptr) {
        if (runLoadout->stageBuffDic.count(kVampire) != 0) playerObj->ActiveBuff(kVampire);
        if (runLoadout->stageBuffDic.count(kHarvest) != 0) playerObj->ActiveBuff(kHarvest);
    }
    playerObj->ActiveEquipmentBuff(kKillHpAdd);
    playerObj->ActiveEquipmentBuff(kAddMulti);
}

// Covers the current map slot and the one before it. With mapUseNum at 5 these are slots 3 and 4;
// at 1 they are -1 and 0, and both are skipped, since slot 0 is left out.
void GameManager::MapEnemyStop(bool stop) {
    for (const int index : {mapUseNum - 2, mapUseNum - 1}) {
        if (index < 1 || index >= static_cast<int>(mapObjects.size())) continue;
        MapObject* map = mapObjects[static_cast<std::size_t>(index)];
        if (map != nullptr && map->gameObject()->activeInHierarchy()) map->SetAllEnemyStop(stop);
    }
}

// The mode matters only when a new object has to be made; a pooled one comes back as it is.
EnemyItemObj* GameManager::EnemyGoldObjOn() {
    const int templateIndex = LoginManager::stageMode == StageMode::INFINITE ? kWindFieldTemplate : kGoldTemplate;
    StageRoot* root = TheStageRoot();
    return Take(enemyGoldObjList, templateIndex, root != nullptr ? root->gameObject() : nullptr);
}

EnemyItemObj* GameManager::EnemyExpObjOn() {
    StageRoot* root = TheStageRoot();
    return Take(enemyExpObjList, kExpTemplate, root != nullptr ? root->gameObject() : nullptr);
}

EnemyItemObj* GameManager::EnemyPotionObjOn() {
    StageRoot* root = TheStageRoot();
    return Take(enemyPotionObjList, kPotionTemplate, root != nullptr ? root->gameObject() : nullptr);
}

EnemyItemObj* GameManager::EnemyScrollObjOn() {
    StageRoot* root = TheStageRoot();
    return Take(enemyScrollObjList, kScrollTemplate, root != nullptr ? root->gameObject() : nullptr);
}

// Each Off call has to match the On call the item came from, as the pools are told apart by
// nothing but the list used.
void GameManager::EnemyGoldObjOff(EnemyItemObj* gold) { Return(enemyGoldObjList, gold); }
void GameManager::EnemyExpObjOff(EnemyItemObj* exp) { Return(enemyExpObjList, exp); }
void GameManager::EnemyPotionObjOff(EnemyItemObj* potion) { Return(enemyPotionObjList, potion); }
void GameManager::EnemyScrollObjOff(EnemyItemObj* scroll) { Return(enemyScrollObjList, scroll); }
