// The run controller's stage set-up: the stage row of the chosen stage, its values by stage mode
// and, in infinite mode, level by level.
#include "run/GameManager.h"

#include "data/Cell.h"
#include "data/DBManager.h"
#include "character/CharacterObject.h"
#include "client/PrefabManager.h"
#include "data/EnumNames.h"
#include "data/GameSettingData.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "lobby/TutorialManager.h"
#include "lobby/TutorialObj.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "modes/InfiniteModeData.h"
#include "modes/TournamentData.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/BackgroungLoop.h"
#include "run/DistanceUI.h"
#include "run/GameInfoUI.h"
#include "run/GameSceneManager.h"
#include "run/GameUI.h"
#include "run/MapData.h"
#include "run/MapManager.h"
#include "run/MapObject.h"
#include "run/MinimapObj.h"
#include "run/StageData.h"
#include "run/StageRoot.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Returns the row of the chapter stage the profile stands on, or null without a store, a profile
// or a matching row.
std::shared_ptr<StageData> CurrentChapterRow() {
    const DBManager* store = DBManager::instance;
    if (store == nullptr || LoginManager::player == nullptr) return nullptr;
    return store->GetStageData(static_cast<int>(StageData::MapType::STAGE), LoginManager::player->nowStage);
}

}  // namespace

// Returns false only when the chosen stage has no row. The mode's values are settled first,
// because the start map, background and displays created at the end read them.
bool GameManager::SetStage() {
    const DBManager* store = DBManager::instance;
    const int uid = engine::SettingsStore::Main().GetInt("selectStage");
    stageData = store != nullptr ? store->GetStageData(uid) : nullptr;
    if (stageData == nullptr) {
        engine::Log::Error("SetStage: stage {} has no stage row", uid);
        return false;
    }
    const StageData& row = *stageData;
    stage = row.stage;
    hard = row.mapType == StageData::MapType::HARD;
    // Recent maps of an earlier run must not limit this one's draws.
    mapNameList.clear();

    const StageMode mode = LoginManager::stageMode;
    // Only the four strength values are scaled, so 200 at 70 percent becomes 140. Gold, experience
    // and drops are copied whole.
    const auto copyValues = [this](const StageData& from, int percent) {
        stageAtk = from.stageAtk * percent / 100;
        stageHp = from.stageHp * percent / 100;
        mapAtk = from.mapAtk * percent / 100;
        mapHp = from.mapHp * percent / 100;
        goldPerCoin = from.goldPerCoin;
        bossGold = from.bossGold;
        clearGold = from.clearGold;
        clearExp = from.clearExp;
        scrollDropNum = from.scrollDropNum;
        equipDrop = from.equipDrop;
        equipDropRarity = from.equipDropRarity;
    };
    bool levelOne = false;
    if (mode == StageMode::CHAPTER) {
        // The stage must be above the setting: with a setting of 10, stage 11 is the first to
        // qualify.
        addRandomEnemy = stage > GetSettingInt("unlock_addStage1");
        copyValues(row, 100);
    } else if (mode >= StageMode::GOLDDUNGEON && mode <= StageMode::DAILYDUNGEON) {
        // The special dungeons are as strong as the player's chapter stage, a little weakened.
        if (const auto chapterRow = CurrentChapterRow()) {
            // This branch takes each enumerator from GOLDDUNGEON to DAILYDUNGEON, so it depends on
            // their order in StageMode.
            copyValues(*chapterRow, 70);
            // Doubled after the copy, which would otherwise overwrite it.
            if (mode == StageMode::SCROLLDUNGEON) scrollDropNum *= 2;
        } else {
            engine::Log::Error("SetStage: the profile's current stage has no stage row");
        }
    } else if (mode == StageMode::INFINITE) {
        infiniteLevel = 1;
        // The store needs no null test here: without one stageData would be null and the method
        // would have returned.
        infiniteModeData = store->GetInfiniteModeTypeData(stage);
        stageAtk = row.stageAtk;
        stageHp = row.stageHp;
        // With no level table the map strengths come from the stage row, and mapNum is taken from
        // it further down.
        levelOne = infiniteModeData != nullptr && !infiniteModeData->empty();
        if (levelOne) {
            TakeInfiniteLevel(*infiniteModeData->front());
        } else {
            mapAtk = row.mapAtk;
            mapHp = row.mapHp;
        }
        equipDropRarity.clear();
        // Infinite mode takes none of these from the stage row, so they are zeroed rather than
        // left over from an earlier stage.
        goldPerCoin = bossGold = scrollDropNum = equipDrop = clearGold = clearExp = 0;
    } else if (mode == StageMode::TOURNAMENT) {
        if (const auto chapterRow = CurrentChapterRow()) copyValues(*chapterRow, 100);
        // Must be set before CreateStartMap and SetStageBackground, which both read it.
        tournamentBGIndex = GetTournamentMapNumber();
    }

    if (mode == StageMode::INFINITE && levelOne) {
        // The extra one matches the start map, which CreateStartMap counts as used: a level of 10
        // maps gives 11. ResetStage later adds only the next level's own maps.
        mapNum = infiniteModeData->front()->mapNum + 1;
    } else {
        // A fixed list counts by its names, so 8 names give 9; otherwise the row's own number is
        // used.
        mapNum = (row.fixedMap && !row.randomMap ? static_cast<int>(row.mapList.size()) : row.mapNum) + 1;
    }
    mapUseIndex.clear();
    // No index equals -1, so GetRandomMap accepts whatever it draws first.
    beforeRandomMap = -1;
    chapterMapWidth.clear();
    if (mode != StageMode::INFINITE && row.fixedMap && !row.randomMap) mapUseIndex = row.mapList;

    // Without a start map the run has nothing to stand on; the tutorial and background wait for it.
    if (!CreateStartMap()) return true;
    StartStageTutorial();
    SetStageBackground();
    SetProgressDisplay(uid);
    return true;
}

// Infinite mode shows the distance display and other modes the minimap. Each is switched off in
// the opposite case, and only the one in use is initialised.
void GameManager::SetProgressDisplay(int stageUid) {
    GameInfoUI* info = GameUI::instance != nullptr ? GameUI::instance->gameInfoUI : nullptr;
    if (info == nullptr) return;
    const bool infinite = LoginManager::stageMode == StageMode::INFINITE;
    if (info->distanceUI != nullptr) {
        if (infinite) info->distanceUI->Init(stageUid, stage);
        info->distanceUI->gameObject()->SetActive(infinite);
    }
    if (info->minimapObj != nullptr) {
        info->minimapObj->gameObject()->SetActive(!infinite);
        if (!infinite) info->minimapObj->Init(*stageData);
    }
}

// Builds the first map in one of two ways: from the library's record, filled step by step on an
// empty map root, or, without a record, from a ready-made template chosen by startMapIndex.
// Returns false if neither yields a map.
bool GameManager::CreateStartMap() {
    const StageData& row = *stageData;
    MapManager* library = MapManager::instance;
    StageRoot* root = TheStageRoot();
    engine::GameObject* parent = root != nullptr ? root->gameObject() : nullptr;
    auto& templates = engine::Application::Current()->templates();
    MapObject* map = nullptr;
    const auto record = library != nullptr ? library->GetMap(row.startMap) : nullptr;
    if (record != nullptr) {
        engine::GameObject* object = templates.Instantiate(library->mapRootPrefab, parent);
        if (object == nullptr) return false;
        object->transform().SetLocalPosition(mapStartPosition);
        object->transform().SetLocalScale({1, 1, 1});
        map = object->AddComponent<MapObj>();
        map->Init();
        map->mapIndex = 0;
        map->SetMapData(record);
        if (LoginManager::stageMode == StageMode::TOURNAMENT) map->SetMapBG(tournamentBGIndex);
        map->SetSize();
        map->SetBlock();
        // These strengths are the ones SetStage has worked out for the mode, so this method cannot
        // run before that step.
        map->SetEnemy(row.enemyUidArray, stageAtk, stageHp, mapAtk, mapHp, scrollDropNum);
        map->SetItem();
        map->SetPoint();
        map->SetMapObj();
        map->SetStartMap(true);
    } else {
        const std::string prefab = library != nullptr ? library->GetStartMapPrefab(startMapIndex) : std::string();
        engine::GameObject* object = prefab.empty() ? nullptr : templates.Instantiate(prefab, parent);
        map = object != nullptr ? object->GetComponent<MapObject>() : nullptr;
        if (map == nullptr) {
            engine::Log::Error("SetStage: stage {} has no start map {} and no start map template {}", row.uid,
                               row.startMap, startMapIndex);
            // A template without a MapObject is removed again, so that no stray object stays under
            // the stage root.
            if (object != nullptr) engine::GameObject::Destroy(object);
            return false;
        }
        object->transform().SetLocalPosition(mapStartPosition);
        object->transform().SetLocalScale({1, 1, 1});
        mapObjects.clear();
        map->mapIndex = 0;
        map->SetChildMapObj();
    }
    chapterMapWidth.push_back(map->width - 7);
    mapObjects.push_back(map);
    mapWidth += map->width;
    // The start map takes the first slot; FixedSectionMap subtracts this one when it works out a
    // level's place.
    mapUseNum = 1;
    if (root != nullptr) {
        root->mapStartPosition = mapStartPosition;
        root->mapWidth = mapWidth;
    }
    // The next map begins at this one's right edge: a start at x 0 and a width of 40 put it at x
    // 40.
    nextMapStartPosition = mapStartPosition + engine::Vector3{map->width, 0, 0};
    // Called last, so that a listener finds the run's map fields already updated.
    if (onMapChained) onMapChained(map->mapName, 0);
    return true;
}

void GameManager::StartStageTutorial() {
    const std::string& name = LoginManager::tutorialName;
    if (name.empty()) return;
    const Player::TutorialClear* record =
        LoginManager::player != nullptr ? LoginManager::player->tutorialClearDic.Find(name) : nullptr;
    // A cleared tutorial is skipped unless a retry was asked for.
    if (record != nullptr && record->clear && !LoginManager::tutorialRetry) return;
    // The name is split at its first underscore: "kind_3" gives the kind "kind" and the number 3.
    const auto cut = name.find('_');
    int number = 0;
    try {
        // Thrown so that a missing underscore ends in the same handler as a number that fails to
        // parse.
        if (cut == std::string::npos) throw std::invalid_argument(name);
        number = Cell::ParseInt(std::string_view(name).substr(cut + 1));
    } catch (const std::exception&) {
        engine::Log::Error("SetStage: tutorial name {} is not a kind and a number", name);
        return;
    }
    auto& templates = engine::Application::Current()->templates();
    const std::string prefab = TutorialManager::GetStageTutorialPrefab(name.substr(0, cut), number);
    if (prefab.empty() || !templates.Contains(prefab)) {
        engine::Log::Error("SetStage: tutorial {} has no template", name);
        return;
    }
    engine::GameObject* parent = gameSceneManager != nullptr ? gameSceneManager->uiRoot : nullptr;
    tutorialObj = TutorialObj::Place(templates, prefab, parent);
    if (tutorialObj == nullptr) {
        engine::Log::Error("SetStage: tutorial template {} builds no tutorial", prefab);
        return;
    }
    // Set before Init, so the name is in place when Init runs.
    tutorialObj->tutorialName = EnumOrFirst<TutorialManager::TutorialList>(name);
    tutorialObj->Init();
}

void GameManager::SetStageBackground() {
    const StageData& row = *stageData;
    int background = row.mapType == StageData::MapType::STAGE ? row.backgroundIndex : row.GetSpecialBackgroundIndex();
    // The tournament's own map index overrides whichever index the stage row gave.
    if (LoginManager::stageMode == StageMode::TOURNAMENT) background = tournamentBGIndex;
    const std::string prefab =
        PrefabManager::instance != nullptr ? PrefabManager::instance->GetStageBGPrefab(background) : std::string();
    if (prefab.empty()) return;
    engine::GameObject* parent = gameSceneManager != nullptr ? gameSceneManager->objectRoot : nullptr;
    engine::GameObject* object = PrefabManager::Create(prefab, parent);
    if (object == nullptr) return;
    object->transform().SetLocalPosition({-15, 0, 0});
    object->transform().SetLocalScale({1, 1, 1});
    StageRoot* root = TheStageRoot();
    if (root == nullptr) return;
    const auto loops = object->GetComponentsInChildren<BackgroungLoop>(true);
    // Pairs loops with slots up to the shorter list. Surplus loops are ignored, and slots without
    // a loop keep what they held.
    for (std::size_t i = 0; i < loops.size() && i < root->backgroungLoops.size(); ++i) root->backgroungLoops[i] = loops[i];
}

int GameManager::GetTournamentMapNumber() {
    const auto& tournament = LoginManager::nowTournament;
    return tournament != nullptr ? tournament->GetNowMap() : 1;
}

// Has to run before the level's maps are chosen, since FixedSectionMap reads the row's mapList.
void GameManager::TakeInfiniteLevel(const InfiniteModeData& row) {
    // The level rows are shared; parsing them again gives the same lists.
    auto& level = const_cast<InfiniteModeData&>(row);
    level.SetMapList();
    level.SetEnemyUidList();
    mapAtk = row.mapAtk;
    mapHp = row.mapHp;
}

// Moves an infinite run on to its next level: books the level being left, raises infiniteLevel,
// then loads the new level's values, or the stage row's once the table has run out.
void GameManager::ResetStage() {
    if (stageData == nullptr) return;
    const StageData& row = *stageData;
    const auto levelRow = [this](int level) -> std::shared_ptr<InfiniteModeData> {
        if (infiniteModeData == nullptr || level < 1 || level > static_cast<int>(infiniteModeData->size())) return nullptr;
        return (*infiniteModeData)[static_cast<std::size_t>(level - 1)];
    };
    const int leaving = infiniteLevel;
    // A level past the table was played with the stage row's values; it is counted with them.
    const auto left = levelRow(leaving);
    const int leftMaps = left != nullptr ? left->mapNum : row.mapNum;
    // These totals cover all finished levels. Leaving a level of 10 maps with mapAtk 5 adds 10 to
    // the map count and 50 to the attack total.
    beforeLevelMapNum += leftMaps;
    beforeLevelMapAtk += leftMaps * (left != nullptr ? left->mapAtk : row.mapAtk);
    beforeLevelMapHP += leftMaps * (left != nullptr ? left->mapHp : row.mapHp);
    infiniteLevel = leaving + 1;

    stageAtk = row.stageAtk;
    stageHp = row.stageHp;
    const auto next = levelRow(infiniteLevel);
    // The new level's damage per second; whether it runs stays as it was.
    if (playerObj != nullptr) {
        // The tables hold tenths, so 25 means 2.5; the float operand keeps the fraction.
        playerObj->autoDamage = (next != nullptr ? static_cast<float>(next->autoDamage) : row.autoDamage) / 10;
    }
    if (next != nullptr) {
        TakeInfiniteLevel(*next);
        // mapNum is a running total over the levels: 11 so far plus a level of 12 gives 23.
        mapNum += next->mapNum;
    } else {
        mapAtk = row.mapAtk;
        mapHp = row.mapHp;
        mapNum += row.mapNum;
    }
    equipDropRarity.clear();
    goldPerCoin = scrollDropNum = equipDrop = clearGold = clearExp = 0;
    // The chapters of the finished level are added to the infinite total before the count
    // restarts, or they would be lost.
    infiniteChapter += chapter;
    chapter = 0;
}

void GameManager::SetGimminckDelayChange() {
    const auto delay = GetSettingPair("gimmick_delay");
    const auto limit = GetSettingPair("gimmick_delayLimit");
    const int decrease = GetSettingInt("gimmick_delayDecrease");
    const int section = GetSettingInt("gimmick_delayDecreaseSection");
    const int types = GetSettingInt("map_type_count");
    const int cycle = types * section;
    // Guards the divisions below. The section is tested by itself because two negative settings
    // would multiply to a positive cycle.
    if (cycle <= 0 || section <= 0) {
        engine::Log::Error("SetGimminckDelayChange: map_type_count and gimmick_delayDecreaseSection must be above 0");
        gimmick_delay = delay;
        return;
    }
    // The decrease is in thousandths. With decrease 50, section 5 and 4 types the cycle is 20.
    // Stage 47 has 2 full cycles, worth 10 steps, and 47 % 20 % 5 adds 2, so the cut is 0.05 * 12
    // = 0.6.
    const float cut = (static_cast<float>(decrease) / 1000.0f) *
                      static_cast<float>(section * (stage / cycle) + ((stage % cycle) % section));
    // The limit is a floor: a delay of 3 cut by 0.6 gives 2.4, which a limit of 2.5 raises to 2.5.
    for (std::size_t i = 0; i < 2; ++i) gimmick_delay[i] = std::max(delay[i] - cut, limit[i]);
}
