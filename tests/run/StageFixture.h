/*
 * Sets up a GameManager over tables and a map library held in memory, so that a test writes just
 * the rows it needs. The constructor makes the empty tables and the engine objects; Setting,
 * Stage, Maps and Level then add rows, and Select picks a stage and runs the set-up on it. Rows
 * that the set-up reads must therefore be in place before Select. The stage mode and the player
 * are static members of LoginManager, so the destructor puts them back for the next test.
 */
#pragma once
#include "tests/run/PlainStageBuffs.h"

#include "data/DBManager.h"
#include "data/GameSettingData.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "modes/InfiniteModeData.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/GameManager.h"
#include "run/MapData.h"
#include "run/MapManager.h"
#include "run/StageData.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace runtest {

// A run controller over a tiny table store and map library built in the test.
class StageFixture : public ::testing::Test {
protected:
    // The tables are filled before the single frame at the end, so whatever a component does on
    // its first frame already finds them.
    StageFixture() {
        LoginManager::stageMode = StageMode::CHAPTER;
        store = engine::GameObject::Create("DBManager")->AddComponent<DBManager>();
        store->gameSettingDic = std::make_shared<RowDic<std::string, GameSettingData>>();
        store->stageDic = std::make_shared<RowDic<int, StageData>>();
        store->stageTypeDic = std::make_shared<NestedIndex<std::string, int, StageData>>();
        store->infiniteModeDic = std::make_shared<RowDic<int, InfiniteModeData>>();
        store->infiniteModeTypeDic = std::make_shared<ListIndex<int, InfiniteModeData>>();
        Setting("mapRepeatRimit", "3");
        Setting("unlock_addStage1", "10");
        AddPlainStageBuffs(*store);
        library = engine::GameObject::Create("MapManager")->AddComponent<MapManager>();
        library->mapDataDic = std::make_unique<OrderedDic<std::string, std::shared_ptr<MapData>>>();
        library->mapDataCategoryDic = std::make_unique<std::map<int, std::vector<std::shared_ptr<MapData>>>>();
        // Indexing the map creates an empty list for each category, so a category without maps is
        // found empty rather than missing.
        for (int c = 0; c < MapManager::kCategoryCount; ++c) (*library->mapDataCategoryDic)[c];
        run = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // Infinite mode's stop shops deal as usual until this many picks.
        run->infiniteSkillMax = 3;
        app.RunFrames(1);
    }
    ~StageFixture() override {
        LoginManager::stageMode = StageMode::CHAPTER;
        LoginManager::player.reset();
    }

    // May be called again with the same key to change a value between rounds, as the gimmick delay
    // cases do.
    void Setting(const std::string& key, const std::string& value) {
        auto row = std::make_shared<GameSettingData>();
        row->key = key;
        row->value = value;
        store->gameSettingDic->Set(key, row);
    }
    // Fills the text cells first and then runs the parsers, which read them. The returned row is
    // the one in the tables, so a test can still change its plain numbers before Select; a changed
    // cell text would need its parser run again.
    std::shared_ptr<StageData> Stage(int uid, StageData::MapType type, int number, const std::string& mapList,
                                     int mapNum = 5) {
        auto row = std::make_shared<StageData>();
        row->uid = uid;
        row->mapType = type;
        row->stage = number;
        row->mapNum = mapNum;
        row->mapListString = mapList;
        // The search is tied to position 0, so this asks whether the text starts with "1":
        // "1/30/70" is not fixed, "0/110/111" is.
        row->fixedMap = mapList.rfind("1", 0) != 0;
        row->midBossMapString = "-";
        row->midBossUidString = "-1";
        row->bossUidString = "-1";
        row->equipDropRarityString = "-";
        row->enemyUidListString = "100";
        row->SetEnemyUidList();
        row->SetMapList();
        row->SetMidBossList();
        row->SetBossList();
        row->SetDropTableData();
        store->stageDic->Set(uid, row);
        // The same row is filed twice, by uid and by type name and stage number. Two rows of one
        // type therefore need different numbers.
        InnerOf(*store->stageTypeDic, std::string(EnumName(type))).Set(number, row);
        return row;
    }
    void Maps(int category, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            auto map = std::make_shared<MapData>();
            map->name = name;
            map->mapWidth = 40;
            // Both indexes share one map object, found by its name or through its category.
            library->mapDataDic->Set(name, map);
            (*library->mapDataCategoryDic)[category].push_back(map);
        }
    }
    std::shared_ptr<InfiniteModeData> Level(int mode, int section, int mapNum, int mapAtk, int mapHp,
                                            const std::string& mapList = "1/0/100") {
        auto row = std::make_shared<InfiniteModeData>();
        // Mode 1, section 2 gives 102. Sections must stay below 100, or they run into the next
        // mode's uids.
        row->uid = mode * 100 + section;
        row->mode = mode;
        row->section = section;
        row->mapNum = mapNum;
        row->mapAtk = mapAtk;
        row->mapHp = mapHp;
        row->mapListString = mapList;
        row->enemyUidListString = "100";
        store->infiniteModeDic->Set(row->uid, row);
        // Rows are listed in the order of the calls. Unlike Stage, no parser runs here; the cells
        // stay as text.
        ListOf(*store->infiniteModeTypeDic, mode).push_back(row);
        return row;
    }
    // The chosen uid and the mode are written before Init and SetStage, which work from them.
    // `mode` is the plain number of a StageMode. A test may select again to set up another stage
    // on the same run.
    void Select(int uid, int mode) {
        engine::SettingsStore::Main().SetInt("selectStage", uid);
        LoginManager::stageMode = static_cast<StageMode>(mode);
        run->Init();
        run->SetStage();
    }

    // As a member it exists before the constructor's body creates the first object, and it still
    // lives while the destructor's body runs. The pointers below own nothing.
    engine::Application app;
    DBManager* store = nullptr;
    MapManager* library = nullptr;
    GameManager* run = nullptr;
};

}  // namespace runtest
