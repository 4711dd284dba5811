// The profile's save strings: all eight written and read for a full profile (goal: at most 1 ms),
// and the local save file (goal: at most 2 ms).
#include "character/CharacterData.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/GameSettingData.h"
#include "data/PlayerLevelData.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "events/AchievementData.h"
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

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

using engine::DateTime;

// A table store of the size a real pack has where the strings scale: 45 quest conditions, a
// hundred chapter rewards, fifty hard stages and thirty steps per pass track.
class ProfileWorld {
public:
    // Members are constructed in the order they are declared, so `app` already exists when this
    // body makes its first object. The tables go in next and the player comes last, so that its
    // Init calls run over a filled store. None of this is timed: both benchmarks build the world
    // before their loops.
    ProfileWorld() {
        store = engine::GameObject::Create("DBManager")->AddComponent<DBManager>();
        auto* clock = engine::GameObject::Create("TimeServer")->AddComponent<TimeServer>();
        clock->local = true;
        // A fixed device clock keeps what is worked out from the time the same on whichever day
        // the benchmark runs. It lies between the start and the end of both joined events below,
        // so moving it past either end changes the profile being measured.
        DateTime::SetDeviceClock(DateTime::Of(2026, 3, 10, 12));
        manager = engine::GameObject::Create("LoginManager")->AddComponent<LoginManager>();
        // Writes through `store`, so it has to come after the store is made above.
        Fill();
        player = std::make_shared<Player>();
        // The static shares ownership of this player with the world, so it keeps the player alive
        // after the world is gone, until it is given another.
        LoginManager::player = player;
        player->InitPlayerData();
        player->GetSeasonPassData().Init("");
        player->InitSaveData1();
        player->InitSaveData2();
        player->InitSaveData3();
        player->InitChapterRewardData();
        player->InitShopDailyItem();
        player->InitShopDailyBuyItem();
        player->InitTournamentTierData();
        player->InitHardRewardData();
        // From here on the dictionaries and lists are filled by hand, since their sizes set how
        // long the save strings get. Changing a count changes the work timed, and results from
        // before and after no longer compare.
        for (int i = 0; i < 40; ++i) player->itemDic.Set("item" + std::to_string(i), i);
        // The values run 0, 1, 2 and round again, so the thirty mails are spread evenly, ten to
        // each value.
        for (int i = 0; i < 30; ++i) player->readPostDic.Set("mail" + std::to_string(i), i % 3);
        for (int i = 0; i < 30; ++i) player->firstAppearEnemyDic.Set("enemy" + std::to_string(i), true);
        for (int i = 0; i < 20; ++i) player->eventAchievementDic.Set(i + 1, i * 7);
        for (int i = 0; i < 20; ++i) player->upgradeDataDic.Set("w" + std::to_string(i), {"w" + std::to_string(i), 3, 10, 2});
        player->tournamentScoreList = {900, 800, 700, 600, 500};
        player->tournamentReward = {{4, 1, 2, 3, 0}, {4, 2, 2, 1, 1}};
        // The nine joinEvent lists run in parallel: position 0 in each belongs to event 7 and
        // position 1 to event 8. An event added to one list needs an entry in all the others, even
        // if it is an empty string as in joinEventData1.
        player->joinEventUid = {7, 8};
        player->joinEventType = {4, 5};
        player->joinEventName = {1, 2};
        player->joinEventIndex = {1, 1};
        player->joinEventData1 = {"1_5_9_12_20", ""};
        player->joinEventData2 = {"3/2026_3_1_5_0_0", "2026_3_9_5_0_0"};
        player->joinEventData3 = {"1_2", ""};
        player->joinEventStartDate = {DateTime::Of(2026, 3, 1), DateTime::Of(2026, 3, 2)};
        player->joinEventEndDate = {DateTime::Of(2026, 3, 20), DateTime::Of(2026, 3, 21)};
    }

    // Files a row under its own key. The value stays text, even for a number, and gameSettingDic
    // must already be assigned, which is why Fill makes that dictionary first.
    void Setting(const std::string& key, const std::string& value) {
        auto row = std::make_shared<GameSettingData>();
        row->key = key;
        row->value = value;
        store->gameSettingDic->Set(key, row);
    }

    // Each table is given a new, empty container before its rows go in. Where a table has a second
    // index, the same shared row is put in both, so a change made through one shows in the other.
    void Fill() {
        store->gameSettingDic = std::make_shared<RowDic<std::string, GameSettingData>>();
        for (const char* key : {"stamina_max", "dailyDungeon_count", "goldDungeon_count", "scrollDungeon_count",
                                "patrol_fastCount", "patrol_fastAdsCount", "stamina_buy_count", "stamina_ads_count",
                                "patrol_rewardPercent"}) {
            Setting(key, "10");
        }
        Setting("piggyBankStackMax", "10/20/30");
        Setting("piggyBankReward", "100/200/300");
        store->characterDic = std::make_shared<RowDic<int, CharacterData>>();
        auto hero = std::make_shared<CharacterData>();
        hero->uid = 1;
        store->characterDic->Set(1, hero);
        store->playerLevelDic = std::make_shared<RowDic<int, PlayerLevelData>>();
        for (int level = 1; level <= 60; ++level) {
            auto row = std::make_shared<PlayerLevelData>();
            row->level = level;
            row->exp = level * 100;
            store->playerLevelDic->Set(level, row);
        }
        store->stageDic = std::make_shared<RowDic<int, StageData>>();
        store->stageTypeDic = std::make_shared<NestedIndex<std::string, int, StageData>>();
        for (int stage = 1; stage <= 50; ++stage) {
            auto row = std::make_shared<StageData>();
            row->uid = stage;
            row->stage = stage;
            row->mapNum = 5;
            row->bossUidString = "boss";
            row->scrollDropNum = 5;
            // Takes no argument, so the row's fields are set before the call for it to find them.
            row->SetBossList();
            store->stageDic->Set(stage, row);
            // The type index starts out empty, so the inner table for "STAGE" comes into being
            // through InnerOf; all fifty stages then land in that one.
            InnerOf(*store->stageTypeDic, std::string("STAGE")).Set(stage, row);
        }
        store->dailyShopProductDic = std::make_shared<RowDic<std::string, DailyShopProductData>>();
        for (const char* uid : {"1", "2", "3", "4", "5", "6"}) {
            auto row = std::make_shared<DailyShopProductData>();
            row->uid = uid;
            row->product = {"3", "4"};
            row->num = {10, 20};
            row->price = {100};
            row->discount = {10, 20};
            store->dailyShopProductDic->Set(uid, row);
        }
        store->equipmentNormalList = std::make_shared<RowList<EquipmentData>>();
        auto sword = std::make_shared<EquipmentData>();
        sword->uid = "sword1";
        store->equipmentNormalList->push_back(sword);
        store->achievementDic = std::make_shared<RowDic<int, AchievementData>>();
        store->achievementCategoryDic = std::make_shared<ListIndex<std::string, AchievementData>>();
        // Runs on across the first three categories: DAILY gets 1 to 30, WEEKLY 31 to 60 and
        // ACHIEVEMENT 61 to 90.
        int uid = 1;
        for (const char* category : {"DAILY", "WEEKLY", "ACHIEVEMENT", "MAIN"}) {
            for (int i = 0; i < 30; ++i) {
                auto row = std::make_shared<AchievementData>();
                // MAIN rows take 10001 to 10030 and leave the counter alone, so they can't
                // overwrite another category's row in achievementDic, which is keyed by uid alone.
                // Building a std::string makes this compare the text and not two pointers.
                row->uid = std::string(category) == "MAIN" ? 10001 + i : uid++;
                store->achievementDic->Set(row->uid, row);
                ListOf(*store->achievementCategoryDic, std::string(category)).push_back(row);
            }
        }
        store->growthPackageTypeDic = std::make_shared<NestedIndex<int, int, GrowthPackageData>>();
        store->stagePassTypeDic = std::make_shared<NestedIndex<int, int, StagePassData>>();
        store->huntingPassTypeDic = std::make_shared<NestedIndex<int, int, HuntingPassData>>();
        for (int step = 1; step <= 30; ++step) {
            for (int type : {1, 2}) {
                auto row = std::make_shared<GrowthPackageData>();
                // The type goes in the thousands, so step 7 of type 2 is 2007. Uids stay distinct
                // between types as long as a track has fewer than 1000 steps.
                row->uid = type * 1000 + step;
                row->level = step;
                InnerOf(*store->growthPackageTypeDic, type).Set(row->uid, row);
            }
            for (int type : {1, 2, 3}) {
                auto row = std::make_shared<StagePassData>();
                row->uid = type * 1000 + step;
                row->stage = step;
                InnerOf(*store->stagePassTypeDic, type).Set(row->uid, row);
            }
            auto hunt = std::make_shared<HuntingPassData>();
            hunt->uid = step;
            hunt->hunt = step * 100;
            InnerOf(*store->huntingPassTypeDic, 1).Set(hunt->uid, hunt);
        }
        store->stagePackageTypeDic = std::make_shared<NestedIndex<int, int, StagePackageData>>();
        for (int stage = 1; stage <= 20; ++stage) {
            auto row = std::make_shared<StagePackageData>();
            row->stage = stage;
            InnerOf(*store->stagePackageTypeDic, 1).Set(stage, row);
        }
        store->chapterRewardDic = std::make_shared<RowDic<int, ChapterRewardData>>();
        // The counter starts again for a table of its own. Each stage takes two uids, so stage 3
        // has 5 for chapter 2 and 6 for chapter 4, and stage 50 ends at 100.
        uid = 1;
        for (int stage = 1; stage <= 50; ++stage) {
            for (int chapter : {2, 4}) {
                auto row = std::make_shared<ChapterRewardData>();
                row->uid = uid;
                row->stage = stage;
                row->chapter = chapter;
                // The increment comes after row->uid was set, so the key and the row's own uid
                // agree.
                store->chapterRewardDic->Set(uid++, row);
            }
        }
        store->hardModeDic = std::make_shared<RowDic<int, HardModeData>>();
        for (int hard = 1; hard <= 50; ++hard) {
            auto row = std::make_shared<HardModeData>();
            row->uid = hard;
            store->hardModeDic->Set(hard, row);
        }
    }

    // Declared first so that it is constructed before the other members and destroyed after them.
    engine::Application app;
    // This and `manager` point to components made by AddComponent; the world doesn't delete them
    // itself.
    DBManager* store = nullptr;
    LoginManager* manager = nullptr;
    std::shared_ptr<Player> player;
};

// Each turn writes eight strings from the one full player and reads them into a new, blank one, so
// no turn starts from data the last one left. Making and destroying that blank player is part of
// the time measured.
void BM_SaveStringsWriteAndRead(benchmark::State& state) {
    ProfileWorld world;
    Player& p = *world.player;
    for (auto _ : state) {
        Player copy;
        copy.playerDataString = p.GetPlayerDataNewString();
        copy.saveData1JsonString = p.GetSaveData1NewString();
        copy.saveData2JsonString = p.GetSaveData2NewString();
        copy.saveData3JsonString = p.GetSaveData3NewString();
        // The season pass string goes straight to Init further down, while the other seven are
        // left in fields of `copy` for its setters, which take no arguments. Those fields must
        // therefore be filled before the setters run.
        const std::string pass = p.GetSeasonPassData().GetSeasonPassString();
        copy.equipmentSaveDataJsonString = p.GetEquipmentSaveDataNewString();
        copy.retryRandomBoxDataJsonString = p.GetRetryRandomBoxDataNewString();
        copy.tournamentTierJsonString = p.GetTournamentTierNewString();
        copy.SetTournamentTierInfo();
        copy.SetPlayerData();
        copy.SetSaveData1();
        copy.SetSaveData2();
        copy.SetSaveData3();
        copy.GetSeasonPassData().Init(pass);
        copy.SetEquipmentSaveData();
        copy.SetRetryRandomBoxData();
        // Makes a result of the reading count as used, so that the compiler can't treat it as
        // dead.
        benchmark::DoNotOptimize(copy.gold);
    }
}
BENCHMARK(BM_SaveStringsWriteAndRead)->Unit(benchmark::kMicrosecond);

void BM_LocalSaveFile(benchmark::State& state) {
    // mkdtemp writes the folder's unique name over the six X's in place, so it needs a string it
    // may change, not a constant.
    std::string pattern = (std::filesystem::temp_directory_path() / "runslash-bench-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    // Set before the world is built, so that the data folder is already the temporary one when the
    // player and the login manager come to life.
    engine::Files::SetDataFolder(folder);
    ProfileWorld world;
    LoginManager::accountId = "BENCH01";
    for (auto _ : state) {
        // The same time is passed every turn and the player isn't changed in between, so each turn
        // saves the same profile.
        benchmark::DoNotOptimize(world.manager->SavePlayerData_Local(DateTime::Of(2026, 3, 10, 12)));
    }
    // The data folder setting is global and outlives this function, so it is put back before the
    // folder it names is deleted.
    engine::Files::SetDataFolder({});
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LocalSaveFile)->Unit(benchmark::kMicrosecond);

}  // namespace
