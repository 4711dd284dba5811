// The run controller's chain of maps: the next slot's map as the stage scrolls, mid-boss, reward,
// end and loop maps, and the release of maps and enemies left behind.
#include "run/GameManager.h"

#include "character/ScreenTargetSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/content/Templates.h"
#include "modes/InfiniteModeData.h"
#include "modes/TournamentData.h"
#include "online/LoginManager.h"
#include "run/BossMapObj.h"
#include "run/GameSceneManager.h"
#include "run/MapData.h"
#include "run/MapManager.h"
#include "run/RewardMapObj.h"
#include "run/BlockBase.h"
#include "run/StageItemObject.h"
#include "run/StageRewardItemObj.h"
#include "run/StageData.h"
#include "run/StageRoot.h"
#include "run/TutorialPointObj.h"
#include "run/UnitObject.h"

#include <algorithm>

namespace {

constexpr const char* kRewardMap = "900";
constexpr const char* kTournamentMidBossMap = "902";
constexpr const char* kTournamentDefaultMidBoss = "301";
// The loop maps of the fights against the boss "304" and against every other tournament boss.
constexpr const char* kBoss304LoopMap = "912";
constexpr const char* kTournamentLoopMap = "913";
constexpr int kMaxLoopMaps = 2;
// Slots at most this far behind the newest stay switched on.
constexpr int kMapsKept = 3;

// Null stands for a missing library as well as a map it doesn't hold, so callers handle both with
// a single test.
std::shared_ptr<MapData> LibraryMap(const std::string& name) {
    return MapManager::instance != nullptr ? MapManager::instance->GetMap(name) : nullptr;
}

void SwitchOff(engine::GameObject* object) {
    if (object != nullptr) object->SetActive(false);
}

}  // namespace

engine::GameObject* GameManager::EnemyRoot() const {
    return gameSceneManager != nullptr ? gameSceneManager->enemyRoot : nullptr;
}

// The search keeps each enemy in the list at most once, which is why RemoveEnemyList can stop
// after erasing one match.
void GameManager::AddEnemyList(EnemyObject* enemy) {
    if (std::find(enemyList.begin(), enemyList.end(), enemy) == enemyList.end()) enemyList.push_back(enemy);
}

void GameManager::RemoveEnemyList(EnemyObject* enemy) {
    const auto it = std::find(enemyList.begin(), enemyList.end(), enemy);
    if (it != enemyList.end()) enemyList.erase(it);
}

// Sends off the listed enemies and leaves the list empty. The list is moved into a local first, so
// an enemy that adds or removes itself while being sent off changes the new list and not the one
// being walked.
void GameManager::ClearEnemy() {
    constexpr float kFarLeftX = -15;
    const std::vector<EnemyObject*> live = std::move(enemyList);
    enemyList.clear();
    for (EnemyObject* enemy : live) {
        if (enemy == nullptr || !enemy->gameObject()->activeInHierarchy()) continue;
        // An enemy left of x = -15 is switched off at once. One at -15 or further right gets GoOut
        // instead.
        if (enemy->transform().position().x < kFarLeftX) {
            enemy->gameObject()->SetActive(false);
        } else {
            enemy->GoOut();
        }
    }
}

// Gives the sensed enemy with the greatest x, or null when there is no sensor or no listed handle
// still resolves. On equal x the one listed first wins.
EnemyObject* GameManager::GetXFarEnemy() const {
    if (screenTargetSensor == nullptr) return nullptr;
    EnemyObject* farthest = nullptr;
    float farthestX = 0;  // the farthest one's place, kept rather than worked out for each other one
    for (const engine::Handle<EnemyObject>& listed : screenTargetSensor->GetEnemyList()) {
        EnemyObject* enemy = listed.Get();
        if (enemy == nullptr) continue;
        const float x = enemy->transform().position().x;
        // The first live enemy is taken whatever its x, so the starting 0 in farthestX is never
        // compared and enemies at negative x are ranked correctly.
        if (farthest == nullptr || x > farthestX) {
            farthest = enemy;
            farthestX = x;
        }
    }
    return farthest;
}

// A tournament counts as having a boss even when no stage data is loaded; other modes ask the
// stage row.
bool GameManager::StageHasBoss() const {
    const StageMode mode = LoginManager::stageMode;
    return mode == StageMode::TOURNAMENT || (stageData != nullptr && stageData->HasBoss(mode));
}

// The week's mid boss is picked from the tournament by the row's number of mid-boss slots and the
// order within them. Without a tournament the result is empty, and CreateMidBossMap then puts its
// default boss in.
std::string GameManager::TournamentMidBossUid(int order) const {
    const auto& tournament = LoginManager::nowTournament;
    const int slots = stageData != nullptr ? static_cast<int>(stageData->midBossMapIndex.size()) : 0;
    return tournament != nullptr ? tournament->MidBossOfWeek(TournamentData::NowWeek(), slots, order) : std::string();
}

// Instantiates the common map prefab at the chain's open end and adds a T to it. The open end
// doesn't move here: the caller must pass the finished map's width to GrowMapWidth, or the next
// map lands on the same spot.
template <typename T>
T* GameManager::PlaceMapRoot(const std::string& objectName) {
    MapManager* library = MapManager::instance;
    StageRoot* root = TheStageRoot();
    if (library == nullptr) return nullptr;
    engine::GameObject* object =
        engine::Application::Current()->templates().Instantiate(library->mapRootPrefab, root != nullptr ? root->gameObject() : nullptr);
    if (object == nullptr) return nullptr;
    if (!objectName.empty()) object->name = objectName;
    object->transform().SetLocalPosition(nextMapStartPosition);
    object->transform().SetLocalScale({1, 1, 1});
    T* map = object->AddComponent<T>();
    map->Init();
    return map;
}

// The total width and the next start position move together, so every map added to the chain must
// come through here once. With the next start at x = 40, a map 20 wide moves it to 60. The stage
// root keeps its own copy of the total.
void GameManager::GrowMapWidth(float width) {
    mapWidth += width;
    nextMapStartPosition.x += width;
    if (StageRoot* root = TheStageRoot()) root->mapWidth = mapWidth;
}

// The number becomes an unsigned index, so a negative one has to be stopped before the cast.
// Chapter 0 is ignored here, while AddToChapterWidth accepts it.
void GameManager::GrowChapterWidth(int number, float width) {
    if (number >= 1) chapterMapWidth.Grow(static_cast<std::size_t>(number), width);
}

void GameManager::AddToChapterWidth(int number, float width) {
    if (number >= 0) chapterMapWidth.Add(static_cast<std::size_t>(number), width);
}

void GameManager::Chained(const MapObject& map) {
    if (onMapChained) onMapChained(map.mapName, map.mapIndex);
}

// Called with the slot about to be filled, before its map is placed. For slot 7 it retires the map
// at index 4, and then the enemies left of where map 5 begins; maps 5 and 6 stay. Slots 0 to 2
// retire nothing.
void GameManager::ReleaseOldMaps(int slot) {
    if (slot < kMapsKept) return;
    if (MapObject* old = slot - kMapsKept < static_cast<int>(mapObjects.size()) ? mapObjects[static_cast<std::size_t>(slot - kMapsKept)] : nullptr) {
        // Blocks and items are saved before GiveBackMapRoot runs, because that method moves the
        // pooled objects out from under the root before the root is destroyed or kept.
        old->SaveBlock();
        old->SaveItem();
        // Its reward map goes with it; its blocks would otherwise never see the pool again.
        for (RewardMapObj* reward : old->gameObject()->GetComponentsInChildren<RewardMapObj>(true)) {
            reward->SaveBlock();
            reward->SaveItem();
        }
        old->gameObject()->SetActive(false);
        GiveBackMapRoot(static_cast<std::size_t>(slot - kMapsKept));
        ReleaseChapterWidths();
    }
    // The enemy sweep depends only on this map, so it runs even when the older slot was already
    // empty.
    const MapObject* edge = slot - 2 < static_cast<int>(mapObjects.size()) ? mapObjects[static_cast<std::size_t>(slot - 2)] : nullptr;
    if (edge == nullptr) return;
    const float edgeX = edge->transform().position().x;
    // The index moves on only past an enemy that stays. Erasing shifts the next enemy into place
    // i, so advancing there too would skip it.
    for (std::size_t i = 0; i < enemyList.size();) {
        EnemyObject* enemy = enemyList[i];
        if (enemy->transform().position().x >= edgeX) {
            ++i;
            continue;
        }
        enemy->EnactiveObj();
        enemy->OverTurnOff();
        enemy->gameObject()->SetActive(false);
        // The switched-off enemy is stored under its uid for later use, and then leaves the list
        // of live enemies.
        SaveEnactiveEnemy(enemy->GetEnemyUid(), enemy->gameObject());
        enemyList.erase(enemyList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Finds the lowest chapter number that may still be asked for, then lets chapterMapWidth release
// on the strength of it and of clearChapter.
void GameManager::ReleaseChapterWidths() {
    // A chapter is cleared by a trigger of a placed map or by its boss, with the chapter the map
    // holds (the run keeps the greatest), and later maps take the newest chapter, or the level's own
    // count less one behind a mid boss.
    int oldest = infiniteChapter + chapter - 1;
    // The level's own count leaves infiniteChapter out, so it can be far lower. With
    // infiniteChapter 10 and chapter 4 the bound starts at 13; if clearChapter is 2, chapter 3 is
    // still to be cleared and the bound drops to 3.
    if (chapter - 1 > clearChapter) oldest = std::min(oldest, chapter - 1);
    if (StageRoot* root = TheStageRoot()) {
        // Each map found under the stage root can pull the bound down to its own chapter, so a
        // width it may still need isn't released.
        for (const MapObject* map : root->gameObject()->GetComponentsInChildren<MapObject>()) oldest = std::min(oldest, map->chapter);
    }
    // Both numbers are cast to unsigned, so nothing is released while clearChapter is negative or
    // the bound is 0 or less.
    if (oldest > 0 && clearChapter >= 0) chapterMapWidth.Release(static_cast<std::size_t>(oldest), static_cast<std::size_t>(clearChapter));
}

// Empties a retired root of pooled objects, frees its slot, and then either keeps the root for
// TakeMapRoot or destroys it. The blocks and items must have been saved already.
void GameManager::GiveBackMapRoot(std::size_t slot) {
    MapObject* map = mapObjects[slot];
    engine::Transform* root = &map->transform();
    // A pooled object belongs to no map: it waits beside the maps, where the next map takes it from.
    StageRoot* stage = TheStageRoot();
    // If the stage root sits on the map's own object it can't serve as the new parent, since the
    // pooled objects would stay with the map; they then get no parent.
    engine::Transform* aside = stage != nullptr && stage->gameObject() != map->gameObject() ? &stage->transform() : nullptr;
    const auto moveOut = [&](engine::GameObject* pooled) {
        // The pools also hold objects of other maps, so only those below this root are moved.
        if (!pooled->transform().IsChildOf(root)) return;
        pooled->transform().SetParent(aside, false);
        // The links back to the map are cut, because the map or its reward map may be destroyed a
        // few lines on while the pooled item lives.
        if (auto* item = pooled->GetComponent<StageItemObject>()) item->mapObject = nullptr;
        if (auto* box = pooled->GetComponent<StageRewardItemObj>()) box->rewardMapObj = nullptr;
    };
    blockSaveListDic.ForEach([&](BlockBase* block) { moveOut(block->gameObject()); });
    mapItemSaveListDic.ForEach(moveOut);
    enemyItemSaveListDic.ForEach(moveOut);
    enemySaveListDic.ForEach(moveOut);
    // CreateOrdinaryMap hangs its reward map below the ordinary map, so the remembered one may be
    // among those destroyed below. It is forgotten first to avoid a dangling pointer.
    if (lastRewardMapObject != nullptr && lastRewardMapObject->transform().IsChildOf(root)) lastRewardMapObject = nullptr;
    mapObjects.Release(slot);
    // An ordinary map is played again under its name; its reward map is rare past the first slots.
    auto* ordinary = dynamic_cast<MapObj*>(map);
    // Only a MapObj whose record has the type NONE is kept for reuse; any other root is destroyed.
    if (ordinary == nullptr || map->mapData == nullptr || map->mapData->mapType != MapData::MapType::NONE) {
        engine::GameObject::Destroy(map->gameObject());
        return;
    }
    for (RewardMapObj* reward : map->gameObject()->GetComponentsInChildren<RewardMapObj>(true)) {
        // The kept root must not carry its old reward map, as CreateOrdinaryMap may hang a new one
        // on it when it is played again.
        engine::GameObject::Destroy(reward->gameObject());
    }
    mapRootSaveListDic.Save(map->mapName, ordinary);
}

// Gives a kept root of this map, placed and initialised as PlaceMapRoot would do it, or null when
// none is waiting, in which case the caller builds a new one.
MapObj* GameManager::TakeMapRoot(const std::string& mapName, const std::string& objectName) {
    MapObj* map = mapRootSaveListDic.Get(mapName);
    if (map == nullptr) return nullptr;
    engine::GameObject* object = map->gameObject();
    object->name = objectName;
    object->transform().SetLocalPosition(nextMapStartPosition);
    object->transform().SetLocalScale({1, 1, 1});
    // ReleaseOldMaps switched the root off before it was kept, so it has to be switched on again
    // here.
    object->SetActive(true);
    // Its shop went back to the pool with its other items; its triggers wait for the character anew.
    map->shopObj = nullptr;
    map->Init();
    if (map->nextMapCheckObj != nullptr) {
        if (auto* trigger = map->nextMapCheckObj->GetComponent<NextMapCheckObj>()) {
            // Flags left from the earlier play would carry over to the new one, so both are
            // cleared.
            trigger->checkPositionOn = false;
            trigger->ignoreCheckPoint = false;
        }
    }
    for (TutorialPointObj* point : object->GetComponentsInChildren<TutorialPointObj>(true)) {
        point->checkPositionOn = false;
        point->gameObject()->SetActive(true);
    }
    return map;
}

// Fills one slot per call, with a mid-boss map when the row names this slot and an ordinary map
// otherwise. When the slots are used up, infinite mode asks ResetStage for more and the other
// modes place the end map.
void GameManager::CreateMap() {
    if (stageData == nullptr) return;
    const StageData& row = *stageData;
    const StageMode mode = LoginManager::stageMode;
    while (mapUseNum >= mapNum) {
        if (mode != StageMode::INFINITE) {
            // Once the end map stands, the stage has no slot left to fill.
            if (mapUseNum == mapNum) CreateEndMap();
            return;
        }
        const int before = mapNum;
        ResetStage();
        // Without growth in mapNum the loop condition could hold forever, so a reset that adds
        // nothing ends the call.
        if (mapNum <= before) {
            engine::Log::Error("CreateMap: the infinite level {} adds no maps", infiniteLevel);
            return;
        }
    }
    const int s = mapUseNum;
    ReleaseOldMaps(s);

    bool placed = false;
    // Only the entry at midBossOrder is compared with the slot, so the slots must be listed in
    // ascending order: an entry already passed would never match and would hold back those after
    // it.
    if (midBossOrder < static_cast<int>(row.midBossMapIndex.size()) && row.midBossMapIndex[static_cast<std::size_t>(midBossOrder)] == s) {
        placed = CreateMidBossMap(s);
        // nowMidBossOrder stays on the boss just reached, which LoopMapName needs, while
        // midBossOrder moves on to the next. Both change even if the map couldn't be placed, so
        // the same entry isn't tried twice.
        nowMidBossOrder = midBossOrder;
        ++midBossOrder;
    }
    // A mid-boss map the library lacks gives its slot to an ordinary map, so the chain goes on.
    if (!placed && !CreateOrdinaryMap(s)) return;
    if (StageRoot* root = TheStageRoot()) root->mapWidth = mapWidth;
    ++mapUseNum;
}

// Returns false, with nothing added to the chain, when the map can't be placed, and CreateMap then
// gives the slot to an ordinary map.
bool GameManager::CreateMidBossMap(int s) {
    const StageData& row = *stageData;
    const StageMode mode = LoginManager::stageMode;
    const auto order = static_cast<std::size_t>(midBossOrder);
    std::string name;
    std::string bossUid;
    if (mode == StageMode::TOURNAMENT) {
        name = kTournamentMidBossMap;
        bossUid = TournamentMidBossUid(midBossOrder);
        if (bossUid.empty()) bossUid = kTournamentDefaultMidBoss;
    } else {
        name = order < row.midBossMapName.size() ? row.midBossMapName[order] : std::string();
        // A missing uid or one that means no boss leaves bossUid empty, and the map then keeps the
        // value it already has.
        if (order < row.midBossUids.size() && !StageData::NoBoss(row.midBossUids[order])) bossUid = row.midBossUids[order];
    }
    const auto record = LibraryMap(name);
    if (record == nullptr) {
        engine::Log::Error("CreateMap: mid-boss map {} is not in the map library; slot {} takes an ordinary map", name, s);
        return false;
    }
    BossMapObj* map = PlaceMapRoot<BossMapObj>({});
    if (map == nullptr) return false;
    // Its triggers are placed as a mid boss's.
    if (!bossUid.empty()) map->bossUid = bossUid;
    map->midBoss = true;
    BuildBossMap(*map, s, record);
    map->chapter = chapter + infiniteChapter;
    map->startMap = false;
    mapObjects.push_back(map);
    SwitchOff(map->shopObj);
    // Loop maps belong to one boss fight. Emptying the list makes CreateLoopMap build new ones
    // from this boss's own loop map instead of moving the previous fight's.
    loopMapObjects.clear();
    loopMapWidth = 0;
    GrowMapWidth(map->width);
    GrowChapterWidth(chapter + infiniteChapter, map->width);
    // The count rises only after the map and its width are booked. A map placed at chapter 3 holds
    // 3, its width goes to 3, and the next map gets 4.
    ++chapter;
    Chained(*map);
    return true;
}

// Shared by mid-boss and end maps. The caller sets bossUid and midBoss beforehand, and reads the
// width only after this returns.
void GameManager::BuildBossMap(BossMapObj& map, int s, const std::shared_ptr<MapData>& record) {
    map.mapIndex = s;
    map.SetMapData(record);
    if (LoginManager::stageMode == StageMode::TOURNAMENT) map.SetMapBG(tournamentBGIndex);
    map.SetSize();
    map.SetBlock();
    map.SetEnemy(stageData->enemyUidArray, stageAtk, stageHp, mapAtk, mapHp, scrollDropNum);
    map.SetStageEnemyUpgrade(stageAtk, stageHp, mapAtk, mapHp);
    map.SetItem();
    map.SetTutorialPoint();
    map.SetMapObj();
    map.SetPoint();
}

// Picks the slot's record by the first rule that applies: the infinite level's random pick, the
// row's random pick, a draw from the row's list, or the fixed order in mapUseIndex. If that yields
// nothing, FallbackMap is asked; null means that failed too.
std::shared_ptr<MapData> GameManager::ChooseOrdinaryMap(int s) {
    const StageData& row = *stageData;
    const StageMode mode = LoginManager::stageMode;
    std::shared_ptr<MapData> record;
    int moveSpeed = 0;
    const int levels = infiniteModeData != nullptr ? static_cast<int>(infiniteModeData->size()) : 0;
    // Levels count from 1, so level 1 reads entry 0. Past the last level the row's own rule
    // decides, and a random row keeps the last level's speed.
    if (mode == StageMode::INFINITE && infiniteLevel <= levels) {
        record = GetInfiniteRandomMapUnrepeat();
        moveSpeed = (*infiniteModeData)[static_cast<std::size_t>(infiniteLevel - 1)]->moveSpeed;
    } else if (row.randomMap) {
        record = GetRandomMapUnrepeat();
        if (mode == StageMode::INFINITE && levels > 0) moveSpeed = infiniteModeData->back()->moveSpeed;
    } else if (!row.fixedMap) {
        const std::string& name = row.mapList.empty() ? std::string() : row.mapList[static_cast<std::size_t>(GetRandomMap())];
        // The drawn name is recorded in mapUseIndex, the list that a fixed row reads its order
        // from.
        mapUseIndex.push_back(name);
        record = LibraryMap(name);
        if (record == nullptr) engine::Log::Error("CreateMap: map {} is not in the map library", name);
    } else if (s - 1 < static_cast<int>(mapUseIndex.size())) {
        const std::string& name = mapUseIndex[static_cast<std::size_t>(s - 1)];
        record = LibraryMap(name);
        if (record == nullptr) engine::Log::Error("CreateMap: map {} is not in the map library", name);
    }
    if (record == nullptr) {
        // An empty category or a missing named map: any ordinary map of the library will do.
        record = FallbackMap((mode == StageMode::INFINITE && infiniteLevel <= levels) || row.randomMap);
        if (record != nullptr) engine::Log::Warning("CreateMap: slot {} found no map of its own; {} is played", s, record->name);
    }
    // The speed is written even when it is 0, so one left from an earlier choice doesn't linger if
    // the same record comes up again.
    if (record != nullptr) record->moveSpeed = moveSpeed;
    return record;
}

// Builds the slot's map on a kept root where there is one, books its width and chapter, and hangs
// a reward map behind it when one is due. On failure it returns false, and the slot remains
// uncounted by CreateMap.
bool GameManager::CreateOrdinaryMap(int s) {
    const StageData& row = *stageData;
    const StageMode mode = LoginManager::stageMode;
    const auto record = ChooseOrdinaryMap(s);
    if (record == nullptr) {
        engine::Log::Error("CreateMap: no ordinary map for slot {}; the stage ends on its end map", s);
        CreateEndMap();
        return false;
    }
    const int bg = mode == StageMode::INFINITE ? infiniteBGIndex : mode == StageMode::TOURNAMENT ? tournamentBGIndex : 0;
    const std::string objectName = "MapRoot_" + (row.randomMap ? std::string() : record->name);
    // Roots are kept by map name, so a reused one was built from a map of the same name. That is
    // why the tutorial points and map objects need not be placed again below.
    MapObj* map = TakeMapRoot(record->name, objectName);
    const bool reused = map != nullptr;
    if (!reused) map = PlaceMapRoot<MapObj>(objectName);
    if (map == nullptr) return false;
    map->addRandomEnemy = addRandomEnemy;
    map->mapBG = bg;
    map->mapIndex = s;
    map->SetMapData(record);
    map->SetSize();
    map->SetBlock();
    map->SetBeforeInfo(beforeLevelMapNum, beforeLevelMapAtk, beforeLevelMapHP);
    map->SetEnemy(row.enemyUidArray, stageAtk, stageHp, mapAtk, mapHp, scrollDropNum);
    if (hard) map->SetHardPierceEnemy();
    map->SetItem();
    // A root played before still holds them.
    if (!reused) {
        map->SetTutorialPoint();
        map->SetMapObj();
    }
    map->SetPoint();
    map->startMap = false;
    map->chapter = infiniteChapter + chapter;
    GrowMapWidth(map->width);
    GrowChapterWidth(infiniteChapter + chapter, map->width);
    ++chapter;
    mapObjects.push_back(map);
    Chained(*map);

    // In infinite mode only the level's last slot qualifies: with mapNum 10, slot 9. In the other
    // modes CreateMap comes here only with s below mapNum, so the test holds for every ordinary
    // map.
    const bool rewardDue = mode == StageMode::INFINITE ? s + 1 >= mapNum : row.mapNum > s - 2;
    if (rewardDue) {
        if (const auto reward = LibraryMap(kRewardMap)) {
            RewardMapObj* rewardMap = PlaceRewardMap(reward, s, bg, map->gameObject(), true);
            // The count has already moved on, so one is taken off to give the reward map the
            // chapter of the ordinary map it follows.
            if (rewardMap != nullptr) rewardMap->chapter = chapter + infiniteChapter - 1;
        }
    }
    BonusBoxGimmickCheck();
    return true;
}

// Adds a reward map at the open end of the chain. It takes no slot: it isn't put in mapObjects and
// mapUseNum doesn't change.
RewardMapObj* GameManager::PlaceRewardMap(const std::shared_ptr<MapData>& record, int slot, int bg, engine::GameObject* follows,
                                          bool afterOrdinaryMap) {
    RewardMapObj* map = PlaceMapRoot<RewardMapObj>({});
    if (map == nullptr) return nullptr;
    // The map was placed under the stage root first and is only now hung below the one it follows,
    // so it is retired together with it. Without one to follow it stays under the stage root.
    if (follows != nullptr) map->transform().SetParent(&follows->transform(), true);
    map->mapIndex = slot;
    map->mapBG = bg;
    map->SetMapData(record);
    map->SetMapType(static_cast<int>(MapData::MapType::REWARD));
    map->SetSize();
    map->SetBlock();
    map->SetItem();
    map->SetPoint();
    SwitchOff(map->shopObj);
    GrowMapWidth(map->width);
    // The width goes to the chapter just used, so that chapter covers both the map and the reward
    // behind it.
    AddToChapterWidth(infiniteChapter + chapter - 1, map->width);
    if (afterOrdinaryMap) lastRewardMapObject = map;
    Chained(*map);
    return map;
}

// Places the last map in one of two ways: built from the library's record for the row's endMap,
// or, if there is no such record, instantiated from a ready-made template. Both ways then share
// the bookkeeping at the end.
void GameManager::CreateEndMap() {
    const StageData& row = *stageData;
    const StageMode mode = LoginManager::stageMode;
    const int s = mapUseNum;
    const std::string bossUid = row.GetBossUid(mode);
    const bool noBoss = StageData::NoBoss(bossUid);
    MapObject* placed = nullptr;
    if (const auto record = LibraryMap(row.endMap)) {
        BossMapObj* map = PlaceMapRoot<BossMapObj>({});
        if (map == nullptr) return;
        if (!noBoss) map->bossUid = bossUid;
        // Remembered so that CreateRewardMap can later open this map's shop, which is switched off
        // just below.
        bossMapObj = map;
        BuildBossMap(*map, s, record);
        map->chapter = chapter;
        map->startMap = false;
        SwitchOff(map->shopObj);
        placed = map;
    } else if (MapManager* library = MapManager::instance) {
        const std::string prefab = noBoss ? library->GetEndMapPrefab(endMapIndex) : library->GetBossMapPrefab(endMapIndex);
        auto& templates = engine::Application::Current()->templates();
        StageRoot* root = TheStageRoot();
        engine::GameObject* object =
            prefab.empty() || !templates.Contains(prefab) ? nullptr : templates.Instantiate(prefab, root != nullptr ? root->gameObject() : nullptr);
        if (object != nullptr) {
            object->transform().SetLocalPosition(nextMapStartPosition);
            object->transform().SetLocalScale({1, 1, 1});
            // The template may bring its own map component; a plain MapObj is added only when it
            // has none.
            placed = object->GetComponent<MapObject>();
            if (placed == nullptr) placed = object->AddComponent<MapObj>();
            placed->mapIndex = s;
            placed->SetChildMapObj();
        }
    }
    if (placed == nullptr) {
        engine::Log::Error("CreateMap: the stage's end map {} is neither a map file nor a template; nothing is placed", row.endMap);
        return;
    }
    mapObjects.push_back(placed);
    GrowMapWidth(placed->width);
    GrowChapterWidth(chapter + infiniteChapter, placed->width);
    // The end map counts as a slot. Once mapUseNum is past mapNum, LoopMapName chooses by the
    // stage's boss and no longer by a mid boss.
    ++mapUseNum;
    loopMapObjects.clear();
    Chained(*placed);
}

// A count below mapNum means the fight is a mid boss's. With mapNum 10 and a mid boss in slot 5
// the count is 6, so the mid-boss names apply; after the end map it is 11 and the stage boss
// decides.
std::string GameManager::LoopMapName() const {
    const StageData& row = *stageData;
    const StageMode mode = LoginManager::stageMode;
    if (mapUseNum < mapNum) {
        if (mode == StageMode::TOURNAMENT) return TournamentMidBossUid(nowMidBossOrder) == "304" ? kBoss304LoopMap : kTournamentLoopMap;
        const auto order = static_cast<std::size_t>(nowMidBossOrder);
        return order < row.midBossLoopMapName.size() ? row.midBossLoopMapName[order] : std::string();
    }
    const std::string bossUid = row.GetBossUid(mode);
    if (mode == StageMode::TOURNAMENT) return bossUid == "304" ? kBoss304LoopMap : kTournamentLoopMap;
    if ((mode == StageMode::SCROLLDUNGEON || mode == StageMode::DAILYDUNGEON) && bossUid == "304") return kBoss304LoopMap;
    return row.bossMap;
}

// Lengthens the ground during a boss fight with at most two maps used in turn. The first two calls
// build A and B; the third moves A beyond B, the fourth moves B beyond A. They stay out of
// mapObjects and mapUseNum, so the numbering of slots is unaffected.
void GameManager::CreateLoopMap() {
    if (stageData == nullptr) return;
    MapObject* map = nullptr;
    if (static_cast<int>(loopMapObjects.size()) < kMaxLoopMaps) {
        const std::string name = LoopMapName();
        const auto record = LibraryMap(name);
        if (record == nullptr) {
            if (StageRoot* root = TheStageRoot()) root->mapWidth = mapWidth;
            return;
        }
        map = PlaceMapRoot<MapObj>({});
        if (map == nullptr) return;
        if (map->nextMapCheckObj != nullptr) map->nextMapCheckObj->SetActive(true);
        map->mapIndex = mapUseNum - 1;
        map->SetMapData(record);
        if (LoginManager::stageMode == StageMode::TOURNAMENT) map->SetMapBG(tournamentBGIndex);
        map->SetSize();
        map->SetBlock();
        map->SetPoint();
        map->startMap = false;
        loopMapObjects.push_back(map);
    } else {
        // The front of the list is the map placed longest ago, thus the one furthest behind.
        // Moving it to the back keeps the list in order of placement.
        map = loopMapObjects.front();
        loopMapObjects.erase(loopMapObjects.begin());
        loopMapObjects.push_back(map);
        map->transform().SetLocalPosition(nextMapStartPosition);
        map->transform().SetLocalScale({1, 1, 1});
        map->Init();
        // The blocks were set in an earlier round and aren't built again, so they are all switched
        // back on.
        map->AllBlockOn();
        if (map->nextMapCheckObj != nullptr) map->nextMapCheckObj->SetActive(true);
    }
    // The full width counts each time, also for a moved map, because the chain's open end advances
    // either way.
    loopMapWidth += map->width;
    GrowMapWidth(map->width);
    Chained(*map);
}

// Places the reward after a boss, or, when the count is far enough past the stage's slots, opens
// the end map's shop instead. Nothing happens, and createReward stays as it was, if the library
// lacks the reward map.
void GameManager::CreateRewardMap(bool midBoss) {
    if (stageData == nullptr) return;
    const auto record = LibraryMap(kRewardMap);
    if (record == nullptr) return;
    createReward = true;
    // With mapNum 10, a count of 11 just after the end map still gives a reward map (9 < 10),
    // while from 12 on the shop is opened.
    if (mapUseNum - 2 < stageData->mapNum) {
        engine::GameObject* follows = nullptr;
        if (midBoss) {
            // After a mid boss the newest loop map is the last ground laid, so the reward hangs on
            // it. Otherwise it hangs on the map in the newest filled slot.
            follows = loopMapObjects.empty() ? nullptr : loopMapObjects.back()->gameObject();
        } else if (mapUseNum >= 1 && mapUseNum - 1 < static_cast<int>(mapObjects.size())) {
            follows = mapObjects[static_cast<std::size_t>(mapUseNum - 1)]->gameObject();
        }
        const int bg = LoginManager::stageMode == StageMode::TOURNAMENT ? tournamentBGIndex : 0;
        if (RewardMapObj* map = PlaceRewardMap(record, mapUseNum, bg, follows, false)) map->chapter = chapter - 1;
    } else if (bossMapObj != nullptr && bossMapObj->shopObj != nullptr) {
        bossMapObj->shopObj->SetActive(true);
    }
}

