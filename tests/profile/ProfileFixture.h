/*
 * Sets up the surroundings that the profile tests share: an application whose frames the test
 * runs, tables filled in code, a clock at a known moment and cleared login state. The constructor
 * creates the store and the clock before it sets the time and fills the tables, so a derived
 * fixture or a test can add rows or owned items straight away. Rows that are looked up in two ways
 * are put into a table and an index through one shared pointer. The login state and the device
 * clock are static and outlive a test, so each test sets them anew.
 */
#pragma once
#include "character/CharacterData.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/GameSettingData.h"
#include "data/PlayerLevelData.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "equipment/AbilityData.h"
#include "equipment/SkillItemData.h"
#include "events/AchievementData.h"
#include "events/EventData.h"
#include "lobby/ChapterRewardData.h"
#include "modes/HardModeData.h"
#include "online/LoginManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"
#include "run/StageData.h"
#include "shop/DailyShopProductData.h"
#include "shop/GrowthPackageData.h"
#include "shop/HuntingPassData.h"
#include "shop/SeasonPassData.h"
#include "shop/StagePackageData.h"
#include "shop/StagePassData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace profiletest {

// A table store filled in code with a small, complete set of rows, a server clock at a fixed
// moment and an empty login manager: what the profile's readers, writers and rules read.
class ProfileTest : public ::testing::Test {
protected:
    // Noon on 10 March 2026. The dates written out in tests are earlier or later relative to this
    // moment.
    static engine::DateTime Now() { return engine::DateTime::Of(2026, 3, 10, 12, 0, 0); }

    ProfileTest() {
        engine::Log::SetEnabled(true);
        // The handler captures this fixture, so it has to be removed before the fixture goes away.
        // The message arrives as a view, and emplace_back makes a string of its own from it.
        logHandler = engine::Log::AddHandler([this](std::string_view m, std::string_view, engine::LogType t) {
            if (t == engine::LogType::ERROR || t == engine::LogType::WARNING) logged.emplace_back(m);
        });
        store = engine::GameObject::Create("DBManager")->AddComponent<DBManager>();
        clock = engine::GameObject::Create("TimeServer")->AddComponent<TimeServer>();
        // The local test clock: the device's clock, which the tests set and the frames advance.
        clock->local = true;
        SetTime(Now());
        // A fixed seed makes random draws repeat from run to run.
        engine::Random::Global().Seed(7);
        ResetLoginManager();
        // Comes after the store is created, since every table hangs on it.
        FillTables();
    }
    // Runs after a derived fixture's destructor but before the members are destroyed, so the
    // profile and the owned items are released while the application still exists.
    ~ProfileTest() override {
        ResetLoginManager();
        engine::Log::RemoveHandler(logHandler);
    }

    // Called before and after each test, so neither a value left by earlier code nor one from this
    // test carries over. The client and the account id are not touched here; a fixture that sets
    // them clears them itself.
    static void ResetLoginManager() {
        LoginManager::player.reset();
        LoginManager::equipDic.Clear();
        LoginManager::skillItemDic.Clear();
        LoginManager::eventDic.Clear();
        LoginManager::lessDataEquipDic.Clear();
        LoginManager::stageMode = StageMode::CHAPTER;
        LoginManager::achievementRefresh = LoginManager::eventAchievementRefresh = false;
        LoginManager::eventAchievementWeekRefresh = LoginManager::bingoRefresh = false;
        LoginManager::startNewPiggyBank = false;
    }

    // The device clock is shared by the whole process, so a change made through this helper holds
    // beyond the current test until the next fixture sets the time.
    static void SetTime(engine::DateTime now) { engine::DateTime::SetDeviceClock(now); }

    // Values stay text, as in "10/20/30". The settings table has to exist, so this works only once
    // FillTables has created it.
    void Setting(const std::string& key, const std::string& value) {
        auto row = std::make_shared<GameSettingData>();
        row->key = key;
        row->value = value;
        store->gameSettingDic->Set(key, row);
    }

    // The uid is the key of the main table, while the index is keyed by map type and then by
    // stage. Stage 1 exists as uid 1 for STAGE and as uid 101 for HARD, so the stage number alone
    // does not name a row.
    std::shared_ptr<StageData> AddStage(int uid, StageData::MapType type, int stage, int mapNum, std::string boss,
                                        int scrollDropNum = 5) {
        auto row = std::make_shared<StageData>();
        row->uid = uid;
        row->mapType = type;
        row->stage = stage;
        row->mapNum = mapNum;
        row->bossUidString = std::move(boss);
        row->scrollDropNum = scrollDropNum;
        row->SetBossList();
        store->stageDic->Set(uid, row);
        InnerOf(*store->stageTypeDic, EnumName(type)).Set(stage, row);
        return row;
    }

    // FillTables creates the two ability tables but leaves them empty, so a test adds the rows it
    // needs. Level and order together name one place in the index, so each row should have its own
    // pair.
    void AddAbility(int uid, int level, int order, AbilityData::Option option, float value, int maxUpgrade) {
        auto row = std::make_shared<AbilityData>();
        row->uid = uid;
        row->level = level;
        row->order = order;
        row->upgradeOption = option;
        row->upgradeValue = value;
        row->maxUpgrade = maxUpgrade;
        store->abilityDic->Set(uid, row);
        InnerOf(*store->ability_LevelDic, level).Set(order, row);
    }

    // The lists need not be of equal length: row "4" below has two products and two discounts but
    // one price.
    void AddDailyShop(const std::string& uid, std::vector<std::string> product, std::vector<int> num,
                      std::vector<int> price, std::vector<int> discount) {
        auto row = std::make_shared<DailyShopProductData>();
        row->uid = uid;
        row->product = std::move(product);
        row->num = std::move(num);
        row->price = std::move(price);
        row->discount = std::move(discount);
        store->dailyShopProductDic->Set(uid, row);
    }

    // The category is given twice, as the value kept in the row and as the text that keys the
    // index. The two have to agree, or the quest is listed under a category it does not have.
    void AddQuest(int uid, AchievementData::Category category, const std::string& categoryName) {
        auto row = std::make_shared<AchievementData>();
        row->uid = uid;
        row->category = category;
        store->achievementDic->Set(uid, row);
        ListOf(*store->achievementCategoryDic, categoryName).push_back(row);
    }

    // The uid is "sword1" whatever type is asked for, so tests tell pieces apart by instance id
    // and type. The returned pointer lets a test go on setting fields.
    std::shared_ptr<EquipmentData> OwnEquipment(const std::string& instanceId, EquipmentData::EquipmentType type,
                                                ItemData::Rarity rarity = ItemData::Rarity::COMMON) {
        auto item = std::make_shared<EquipmentData>();
        item->instanceId = instanceId;
        item->uid = "sword1";
        item->equipmentType = type;
        item->rarity = rarity;
        LoginManager::equipDic.Set(instanceId, item);
        return item;
    }

    // Sets the instance id only, so a test fills in whatever else its rule reads.
    // ResetLoginManager clears the dictionary again.
    std::shared_ptr<SkillItemData> OwnSkillBook(const std::string& instanceId) {
        auto book = std::make_shared<SkillItemData>();
        book->instanceId = instanceId;
        LoginManager::skillItemDic.Set(instanceId, book);
        return book;
    }

    // Each table is created before rows are added, because the Add helpers write through the table
    // pointers without creating them.
    void FillTables() {
        store->gameSettingDic = std::make_shared<RowDic<std::string, GameSettingData>>();
        // The numbers differ from one another, so code that reads the wrong setting gets a visibly
        // wrong count.
        for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
                 {"stamina_max", "30"},
                 {"dailyDungeon_count", "2"},
                 {"goldDungeon_count", "3"},
                 {"scrollDungeon_count", "4"},
                 {"patrol_fastCount", "5"},
                 {"patrol_fastAdsCount", "6"},
                 {"stamina_buy_count", "7"},
                 {"stamina_ads_count", "8"},
                 {"patrol_rewardPercent", "10"},
                 {"piggyBankStackMax", "10/20/30"},
                 {"piggyBankReward", "100/200/300"},
             }) {
            Setting(key, value);
        }

        store->characterDic = std::make_shared<RowDic<int, CharacterData>>();
        auto hero = std::make_shared<CharacterData>();
        hero->uid = 1;
        hero->rarity = 3;
        hero->atk = 10;
        hero->hp = 100;
        store->characterDic->Set(1, hero);

        store->playerLevelDic = std::make_shared<RowDic<int, PlayerLevelData>>();
        for (int level = 1; level <= 5; ++level) {
            auto row = std::make_shared<PlayerLevelData>();
            row->level = level;
            // Levels 1 to 4 get 100, 200, 300 and 400. Level 5 is the last row and gets 0, as no
            // level follows it.
            row->exp = level == 5 ? 0 : level * 100;
            row->atkUp = 2;
            row->hpUp = 10;
            store->playerLevelDic->Set(level, row);
        }

        store->stageDic = std::make_shared<RowDic<int, StageData>>();
        store->stageTypeDic = std::make_shared<NestedIndex<std::string, int, StageData>>();
        AddStage(1, StageData::MapType::STAGE, 1, 3, "boss1", 5);
        // Stage 2 carries "-" where the others name a boss, and drops 20 scrolls against 5 in
        // stage 1, so the tests have both kinds at hand.
        AddStage(2, StageData::MapType::STAGE, 2, 3, "-", 20);
        AddStage(3, StageData::MapType::STAGE, 3, 4, "boss3", 20);
        AddStage(101, StageData::MapType::HARD, 1, 3, "boss1");
        AddStage(102, StageData::MapType::HARD, 2, 3, "boss1");

        store->abilityDic = std::make_shared<RowDic<int, AbilityData>>();
        store->ability_LevelDic = std::make_shared<NestedIndex<int, int, AbilityData>>();

        store->dailyShopProductDic = std::make_shared<RowDic<std::string, DailyShopProductData>>();
        AddDailyShop("1", {"jewel"}, {100}, {0}, {0});
        AddDailyShop("2", {"x"}, {1}, {1}, {10});
        AddDailyShop("3", {"x"}, {1}, {1}, {20, 30});
        AddDailyShop("4", {"3", "4"}, {1, 1}, {1}, {40, 50});
        AddDailyShop("5", {"5"}, {1}, {1}, {60});
        AddDailyShop("6", {"stamina", "abilityStone"}, {50, 3}, {1}, {0});

        store->equipmentNormalList = std::make_shared<RowList<EquipmentData>>();
        for (const char* uid : {"sword1", "armor1"}) {
            auto row = std::make_shared<EquipmentData>();
            row->uid = uid;
            store->equipmentNormalList->push_back(row);
        }

        store->achievementDic = std::make_shared<RowDic<int, AchievementData>>();
        store->achievementCategoryDic = std::make_shared<ListIndex<std::string, AchievementData>>();
        AddQuest(10001, AchievementData::Category::MAIN, "MAIN");
        AddQuest(10002, AchievementData::Category::MAIN, "MAIN");
        AddQuest(1, AchievementData::Category::DAILY, "DAILY");
        AddQuest(2, AchievementData::Category::DAILY, "DAILY");
        AddQuest(11, AchievementData::Category::WEEKLY, "WEEKLY");
        AddQuest(21, AchievementData::Category::ACHIEVEMENT, "ACHIEVEMENT");

        store->growthPackageTypeDic = std::make_shared<NestedIndex<int, int, GrowthPackageData>>();
        for (int type : {1, 2}) {
            for (int level : {5, 10}) {
                auto row = std::make_shared<GrowthPackageData>();
                // Type and level make up the uid: 105 and 110 for type 1, 205 and 210 for type 2.
                // The uid is also the inner key of the index.
                row->uid = type * 100 + level;
                row->type = type;
                row->level = level;
                InnerOf(*store->growthPackageTypeDic, type).Set(row->uid, row);
            }
        }
        store->stagePassTypeDic = std::make_shared<NestedIndex<int, int, StagePassData>>();
        for (int type : {1, 2, 3}) {
            for (int stage : {1, 2}) {
                auto row = std::make_shared<StagePassData>();
                // The same scheme with the stage: type 3, stage 2 becomes 302.
                row->uid = type * 100 + stage;
                row->type = type;
                row->stage = stage;
                InnerOf(*store->stagePassTypeDic, type).Set(row->uid, row);
            }
        }
        store->huntingPassTypeDic = std::make_shared<NestedIndex<int, int, HuntingPassData>>();
        // A single type with two rows, whose uid equals the hunt number.
        for (int hunt : {100, 200}) {
            auto row = std::make_shared<HuntingPassData>();
            row->uid = hunt;
            row->type = 1;
            row->hunt = hunt;
            InnerOf(*store->huntingPassTypeDic, 1).Set(row->uid, row);
        }
        store->stagePackageTypeDic = std::make_shared<NestedIndex<int, int, StagePackageData>>();
        for (int stage : {2, 4}) {
            auto row = std::make_shared<StagePackageData>();
            // This uid is text, "sp2" and "sp4", and the inner key is the stage instead, unlike in
            // the pass tables above.
            row->uid = "sp" + std::to_string(stage);
            row->stageType = 1;
            row->stage = stage;
            InnerOf(*store->stagePackageTypeDic, 1).Set(stage, row);
        }

        store->chapterRewardDic = std::make_shared<RowDic<int, ChapterRewardData>>();
        // A running number across both loops: stage 1 gets 1 and 2, stage 3 gets 5 and 6.
        int uid = 1;
        for (int stage : {1, 2, 3}) {
            for (int chapter : {1, 2}) {
                auto row = std::make_shared<ChapterRewardData>();
                row->uid = uid;
                row->stage = stage;
                row->chapter = chapter;
                // The number rises only after it has served as the key, so the key and the row's
                // own uid stay equal.
                store->chapterRewardDic->Set(uid++, row);
            }
        }
        store->hardModeDic = std::make_shared<RowDic<int, HardModeData>>();
        for (int hard = 1; hard <= 8; ++hard) {
            // Only the uid is set; the other fields keep their defaults.
            auto row = std::make_shared<HardModeData>();
            row->uid = hard;
            store->hardModeDic->Set(hard, row);
        }
    }

    // A profile as a new account gets it.
    std::shared_ptr<Player> NewProfile() {
        // The profile is returned and not placed in LoginManager::player, so a test that needs it
        // there has to assign it.
        auto player = std::make_shared<Player>();
        player->InitPlayerData();
        player->GetSeasonPassData().Init("");
        player->InitSaveData1();
        player->InitSaveData2();
        player->InitSaveData3();
        player->InitChapterRewardData();
        player->InitShopDailyItem();
        player->InitShopDailyBuyItem();
        player->InitTournamentTierData();
        return player;
    }

    // The texts of errors and warnings in the order they were logged; other log types are left
    // out.
    std::vector<std::string> logged;
    // The number given by AddHandler, needed to remove that same handler again.
    int logHandler = 0;
    engine::Application app;
    // Both pointers are borrowed: the components belong to the game objects created in the
    // constructor, and the fixture does not delete them.
    DBManager* store = nullptr;
    TimeServer* clock = nullptr;
};

}  // namespace profiletest
