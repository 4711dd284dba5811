// Map chaining: which map fills each slot, where it goes, reward, mid-boss, end and loop maps, and
// what goes back to the pools behind the newest maps.
#include "ChainFixture.h"

#include "data/DBManager.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "modes/NowTournamentSeason.h"
#include "modes/TournamentData.h"
#include "run/BlockBase.h"
#include "run/BossMapObj.h"
#include "run/RewardMapObj.h"
#include "run/RunLayers.h"
#include "run/UnitObject.h"
#include "character/CharacterObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <filesystem>
#include <set>

namespace {

using Names = std::vector<std::string>;

class MapChain : public runtest::ChainFixture {};

TEST_F(MapChain, FixedListWithAMidBossGivesUpTheListsSecondMap) {
    Maps(1, {"201", "202", "203", "204"});
    Maps(0, {"801"});
    ChainStage(1, "0/201/202/203/204", 5, "2_801_911", "305");
    Select(1, 1);
    EXPECT_EQ(run->mapNum, 5);
    // Where each slot's map starts and how wide it is, read as it is placed: maps three slots
    // behind the newest are given back.
    std::vector<std::pair<float, float>> spans{{run->mapObjects[0]->transform().position().x, run->mapObjects[0]->width}};
    for (int slot = 1; slot <= 5; ++slot) {
        Chain(1);
        const MapObject* newest = run->mapObjects.back();
        spans.emplace_back(newest->transform().position().x, newest->width);
        if (slot == 2) {
            auto* midBoss = dynamic_cast<const BossMapObj*>(newest);
            ASSERT_NE(midBoss, nullptr);
            EXPECT_TRUE(midBoss->midBoss);
            EXPECT_EQ(midBoss->bossUid, "305");
        }
    }
    EXPECT_EQ(ChainedNames(), (Names{"100", "201", "900", "801", "203", "900", "204", "900", "101"}));
    ASSERT_EQ(run->mapObjects.size(), 6u);
    EXPECT_EQ(run->midBossOrder, 1);
    EXPECT_EQ(run->nowMidBossOrder, 0);
    EXPECT_EQ(run->bossMapObj, run->mapObjects[5]);
    EXPECT_EQ(run->mapUseNum, 6);
    // Every map starts where the one before it (with its reward map) ended.
    for (std::size_t i = 1; i < spans.size(); ++i) {
        const float previousEnd = spans[i - 1].first + spans[i - 1].second;
        const bool rewardBetween = i - 1 == 1 || i - 1 == 3 || i - 1 == 4;
        EXPECT_FLOAT_EQ(spans[i].first, previousEnd + (rewardBetween ? 32.0f : 0.0f)) << i;
    }
    EXPECT_FLOAT_EQ(run->mapWidth, 9 * 32.0f);
    EXPECT_FLOAT_EQ(stageRoot->mapWidth, run->mapWidth);
    // Chapter widths run on: the start map less 7, then each numbered map with its reward map.
    EXPECT_EQ(run->chapterMapWidth, (std::vector<float>{25, 89, 121, 185, 249, 281}));
}

TEST_F(MapChain, AMidBossMapTheLibraryLacksLeavesItsSlotToAnOrdinaryMap) {
    Maps(1, {"201", "202", "203"});
    ChainStage(1, "0/201/202/203", 5, "2_801_911", "305");
    Select(1, 1);
    Chain(3);
    EXPECT_EQ(ChainedNames(), (Names{"100", "201", "900", "202", "900", "203", "900"}));
    EXPECT_EQ(run->midBossOrder, 1);
    EXPECT_TRUE(logs.Contains("mid-boss map 801"));
}

TEST_F(MapChain, RewardMapsFollowOrdinaryMapsByTheStageMode) {
    struct Case {
        const char* name;
        int mode;
        int rowMapNum;
        Names expected;
    };
    const Case cases[] = {
        // Outside the infinite mode while the slot less 2 is below the row's map count.
        {"fixed list, row count 1", 1, 1, {"100", "201", "900", "202", "900", "203", "204", "101"}},
        {"fixed list, row count 5", 1, 5, {"100", "201", "900", "202", "900", "203", "900", "204", "900", "101"}},
    };
    Maps(1, {"201", "202", "203", "204"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRun();
        ChainStage(1, "0/201/202/203/204", c.rowMapNum);
        Select(1, c.mode);
        Chain(5);
        EXPECT_EQ(ChainedNames(), c.expected);
    }
}

TEST_F(MapChain, InfiniteModeRewardsOnlyTheLastMapOfALevel) {
    Maps(1, {"201", "202", "203", "204", "205"});
    auto row = ChainStage(401, "1/100", 5);
    row->mapType = StageData::MapType::INFINITE;
    InnerOf(*store->stageTypeDic, std::string("INFINITE")).Set(1, row);
    row->stage = 1;
    Level(1, 1, 3, 0, 0, "1/100");
    Level(1, 2, 2, 0, 0, "1/100");
    Select(401, 5);
    ASSERT_EQ(run->mapNum, 4);
    Chain(5);
    std::vector<int> rewardSlots;
    for (const auto& [name, slot] : chained) {
        if (name == "900") rewardSlots.push_back(slot);
    }
    // Level 1 holds slots 1 to 3, level 2 slots 4 and 5; no end map in the infinite mode.
    EXPECT_EQ(rewardSlots, (std::vector<int>{3, 5}));
    EXPECT_EQ(run->infiniteLevel, 2);
    EXPECT_EQ(run->bossMapObj, nullptr);
}

TEST_F(MapChain, OldMapsAndTheEnemiesLeftOfThemGoBackToThePools) {
    runtest::MapFile crowded;
    crowded.Block("NONE", 40, 2, 0, -4.2f).Block("WALL", 1, 3, 8, -1.8f).Enemy("150", 10, -3).Enemy("150", 20, -3);
    MapFromFile(1, "201", crowded);
    runtest::MapFile empty;
    empty.Block("NONE", 40, 2, 0, -4.2f);
    MapFromFile(1, "202", empty);
    runtest::MapFile reward;
    reward.Block("EDGE", 10, 1, 0, -4.2f);
    MapFromFile(0, "900", reward);
    auto row = ChainStage(1, "0/201/202/202/202/201", 5);
    row->enemyUidListString = "150";
    row->SetEnemyUidList();
    Select(1, 1);
    Chain(3);
    ASSERT_EQ(run->enemyList.size(), 2u);
    // Slot 3 gave the start map back; its enemies (none) went with it.
    EXPECT_EQ(run->mapObjects[0], nullptr);
    EXPECT_TRUE(run->mapObjects[1]->gameObject()->activeSelf());
    const auto enemies = run->mapObjects[1]->enemyList;
    const auto blocks = run->mapObjects[1]->blockObjectList;
    const engine::Handle<engine::GameObject> firstMap(run->mapObjects[1]->gameObject());
    const auto* firstReward = run->mapObjects[1]->gameObject()->GetComponentInChildren<RewardMapObj>(true);
    ASSERT_NE(firstReward, nullptr);
    const engine::Handle<engine::GameObject> firstRewardRoot(firstReward->gameObject());
    BlockBase* rewardBlock = firstReward->blockObjectList.at(0);
    ASSERT_EQ(enemies.size(), 2u);
    Chain(1);  // slot 4: map 1 goes, with the two enemies left of map 2
    app.RunFrames(1);
    // Its root waits, switched off, for the map to be played again, and its reward map is gone;
    // what they held of the pools waits outside them.
    EXPECT_EQ(run->mapObjects[1], nullptr);
    ASSERT_NE(firstMap.Get(), nullptr);
    EXPECT_FALSE(firstMap->activeSelf());
    EXPECT_EQ(run->mapRootSaveListDic.Count("201"), 1u);
    EXPECT_EQ(firstRewardRoot.Get(), nullptr);
    EXPECT_TRUE(run->enemyList.empty());
    for (EnemyObject* enemy : enemies) EXPECT_FALSE(enemy->gameObject()->activeSelf());
    EXPECT_EQ(run->enemySaveListDic.Count("150"), 2u);
    EXPECT_EQ(run->blockSaveListDic.Count(BlockData::BlockType::WALL), 1u);
    // Its wall (the new map took its floor again) waits outside it.
    EXPECT_FALSE(blocks[1]->gameObject()->activeSelf());
    EXPECT_EQ(blocks[1]->transform().parent(), &stageRoot->transform());
    // Map 1's reward map gave its blocks back with it, and the newest reward map took them.
    EXPECT_EQ(run->lastRewardMapObject->blockObjectList, std::vector<BlockBase*>{rewardBlock});
    EXPECT_TRUE(run->mapObjects[2]->gameObject()->activeSelf());
    EXPECT_TRUE(run->mapObjects[3]->gameObject()->activeSelf());
    // The next map with enemies, "201" again, comes back on its root and takes the pooled enemies
    // and the pooled wall, oldest first.
    Chain(1);
    EXPECT_EQ(run->mapObjects[5]->gameObject(), firstMap.Get());
    EXPECT_TRUE(firstMap->activeSelf());
    EXPECT_EQ(run->mapRootSaveListDic.Count("201"), 0u);
    EXPECT_EQ(run->mapObjects[5]->enemyList, enemies);
    EXPECT_EQ(run->mapObjects[5]->blockObjectList[1], blocks[1]);
    EXPECT_EQ(run->enemyList, enemies);
    for (EnemyObject* enemy : enemies) EXPECT_TRUE(enemy->gameObject()->activeInHierarchy());
}

TEST_F(MapChain, TournamentMidBossesComeFromThisWeeksList) {
    struct Case {
        const char* name;
        std::vector<std::string> midBosses;
        const char* boss;
        const char* loopMap;
    };
    const Case cases[] = {
        {"list shorter than week x slots", {"303"}, "301", "913"},
        {"this week's entry", {"303", "304"}, "304", "912"},
        {"an empty entry", {"303", ""}, "301", "913"},
    };
    Maps(1, {"201", "202"});
    Maps(0, {"902", "912", "913"});
    LoginManager::nowTournamentSeason = std::make_shared<NowTournamentSeason>();
    LoginManager::nowTournamentSeason->week = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginManager::nowTournament = std::make_shared<TournamentData>();
        LoginManager::nowTournament->midBoss = c.midBosses;
        LoginManager::nowTournament->map = {1, 3};
        NewRun();
        ChainStage(1, "1/100", 3, "1_801_911", "305");
        Select(1, 6);
        Chain(1);
        auto* midBoss = dynamic_cast<BossMapObj*>(run->mapObjects.back());
        ASSERT_NE(midBoss, nullptr);
        EXPECT_EQ(midBoss->mapName, "902");
        EXPECT_EQ(midBoss->bossUid, c.boss);
        EXPECT_EQ(midBoss->mapBG, 3);
        run->CreateLoopMap();
        EXPECT_EQ(chained.back().first, c.loopMap);
    }
    LoginManager::nowTournament.reset();
    LoginManager::nowTournamentSeason.reset();
}

TEST_F(MapChain, TheEndFallsBackToTheTemplatesByTheBoss) {
    struct Case {
        const char* name;
        const char* boss;
        const char* expected;
    };
    const Case cases[] = {
        {"no boss", "-1", "EndTemplate"},
        {"the sample rows' no-boss mark", "-", "EndTemplate"},
        {"a boss", "305", "BossTemplate"},
    };
    for (const char* name : {"EndTemplate", "BossTemplate"}) {
        app.templates().Register(std::string("Test/") + name, [name](engine::GameObject* parent) {
            auto* object = engine::GameObject::Create(name, parent);
            object->AddComponent<MapObj>()->mapName = name;
            return object;
        });
    }
    library->endMapPrefabs = {"Test/EndTemplate"};
    library->bossMapPrefabs = {"Test/BossTemplate"};
    Maps(1, {"201"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRun();
        auto row = ChainStage(1, "0/201", 5, "-", "-1", c.boss);
        row->endMap = "999";
        Select(1, 1);
        Chain(2);
        EXPECT_EQ(ChainedNames(), (Names{"100", "201", "900", c.expected}));
        EXPECT_EQ(run->mapUseNum, 3);
    }
}

TEST_F(MapChain, AnEndMapNobodyHasPlacesNothingAndSaysSo) {
    Maps(1, {"201"});
    auto row = ChainStage(1, "0/201", 5);
    row->endMap = "999";
    Select(1, 1);
    Chain(3);
    EXPECT_EQ(ChainedNames(), (Names{"100", "201", "900"}));
    EXPECT_EQ(run->mapUseNum, 2);
    EXPECT_TRUE(logs.Contains("end map 999"));
}

TEST_F(MapChain, RepeatLimitsHoldThroughTheChain) {
    struct Case {
        const char* limit;
        std::size_t window;  // consecutive random maps that must all differ
        std::size_t recent;  // names kept after the run
    };
    const Case cases[] = {{"0", 1, 0}, {"3", 4, 3}};
    Maps(1, {"201", "202", "203", "204", "205"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        Setting("mapRepeatRimit", c.limit);
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            engine::Random::Global().Seed(seed);
            NewRun();
            ChainStage(1, "1/100", 12);
            Select(1, 1);
            Chain(12);
            Names random;
            for (const auto& [name, slot] : chained) {
                if (name.front() == '2') random.push_back(name);
            }
            ASSERT_EQ(random.size(), 12u);
            for (std::size_t i = 0; i + c.window <= random.size(); ++i) {
                const std::set<std::string> window(random.begin() + static_cast<long>(i),
                                                   random.begin() + static_cast<long>(i + c.window));
                EXPECT_EQ(window.size(), c.window) << "from draw " << i;
            }
            EXPECT_EQ(run->mapNameList.size(), c.recent);
        }
    }
}

// A category without maps used to leave the slot empty and the chain stuck.
TEST_F(MapChain, ASlotWithoutAMapOfItsCategoryTakesAnotherCategory) {
    Maps(3, {"401"});
    ChainStage(1, "1/100", 3);  // every draw is category 1, which is empty
    Select(1, 1);
    Chain(1);
    EXPECT_EQ(ChainedNames(), (Names{"100", "401", "900"}));
    EXPECT_TRUE(logs.Contains("found no map of its own"));
}

TEST_F(MapChain, ALibraryWithoutOrdinaryMapsEndsOnTheEndMap) {
    ChainStage(1, "1/100", 3);
    Select(1, 1);
    Chain(1);
    EXPECT_EQ(ChainedNames(), (Names{"100", "101"}));
    EXPECT_EQ(run->bossMapObj, run->mapObjects.back());
    EXPECT_TRUE(logs.Contains("no ordinary map for slot 1"));
}

TEST_F(MapChain, LoopMapsAreTwoObjectsRecycledInTurn) {
    Maps(0, {"910"});
    ChainStage(1, "0/100", 1);
    Select(1, 1);
    Chain(2);  // the end map
    const float before = run->mapWidth;
    for (int i = 0; i < 4; ++i) run->CreateLoopMap();
    ASSERT_EQ(run->loopMapObjects.size(), 2u);
    EXPECT_FLOAT_EQ(run->loopMapWidth, 4 * 32.0f);
    EXPECT_FLOAT_EQ(run->mapWidth, before + 4 * 32.0f);
    // The third pass moved the first loop map ahead of the second.
    EXPECT_FLOAT_EQ(run->loopMapObjects[1]->transform().localPosition().x, run->nextMapStartPosition.x - 32);
    EXPECT_EQ(run->loopMapObjects[0]->mapIndex, run->mapUseNum - 1);
    EXPECT_EQ(chained.back().first, "910");
}

TEST_F(MapChain, TheRewardMapAfterAMidBossFollowsTheLastLoopMap) {
    Maps(1, {"201", "202"});
    Maps(0, {"801", "911"});
    ChainStage(1, "0/201/202", 5, "1_801_911", "305");
    Select(1, 1);
    Chain(1);
    run->CreateLoopMap();
    run->CreateLoopMap();
    run->CreateRewardMap(true);
    EXPECT_TRUE(run->createReward);
    EXPECT_EQ(chained.back().first, "900");
    auto* reward = run->loopMapObjects.back()->gameObject()->GetComponentInChildren<RewardMapObj>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->chapter, run->chapter - 1);
    EXPECT_EQ(reward->GetMapData()->mapType, MapData::MapType::REWARD);
    EXPECT_FLOAT_EQ(reward->transform().position().x, run->nextMapStartPosition.x - 32);
}

TEST_F(MapChain, ANextMapTriggerChainsOnceTheCharacterPassesIt) {
    struct Case {
        const char* name;
        bool armed;
        bool ignore;
        bool bossFight;
        float characterX;
        Names expected;  // chained after the start map
        bool hidden;
    };
    // The start map's trigger stands at world x 0 - 12.2 (its record has no check point).
    const Case cases[] = {
        {"not armed", false, false, false, 0, {}, false},
        {"not yet passed", true, false, false, -13, {}, false},
        {"passed", true, false, false, -12.2f, {"201", "900"}, true},
        {"ignoring check points", true, true, false, 0, {}, false},
        {"in a mid-boss fight", true, false, true, 0, {"911"}, true},
    };
    Maps(1, {"201", "202"});
    Maps(0, {"911"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRun();
        ChainStage(1, "0/201/202", 5, "2_801_911", "305");
        Select(1, 1);
        chained.clear();
        run->SetBossOn(c.bossFight);
        auto* trigger = run->mapObjects[0]->nextMapCheckObj->GetComponent<NextMapCheckObj>();
        if (c.armed) trigger->CharacterNear(c.ignore);
        trigger->CheckPosition(c.characterX);
        EXPECT_EQ(ChainedNames(), c.expected);
        EXPECT_EQ(trigger->gameObject()->activeSelf(), !c.hidden);
    }
}

TEST_F(MapChain, ATriggerOfAnOlderMapNeverChainsTwice) {
    Maps(1, {"201", "202", "203"});
    ChainStage(1, "0/201/202/203", 5);
    Select(1, 1);
    Chain(1);
    auto* old = run->mapObjects[0]->nextMapCheckObj->GetComponent<NextMapCheckObj>();
    old->gameObject()->SetActive(true);
    old->CharacterNear(false);
    old->CheckPosition(100);
    EXPECT_EQ(run->mapUseNum, 2);
    EXPECT_TRUE(old->checkPositionOn);
    // A reward map's trigger only hides.
    auto* reward = run->lastRewardMapObject->nextMapCheckObj->GetComponent<NextMapCheckObj>();
    reward->CharacterNear(false);
    reward->CheckPosition(1000);
    EXPECT_FALSE(reward->gameObject()->activeSelf());
    EXPECT_EQ(run->mapUseNum, 2);
}

TEST_F(MapChain, MapsChainAsTheStageScrollsPastTheCharacter) {
    runtest::MapFile start;
    start.root["checkPointX"] = "6000";
    MapFromFile(0, "100", start);
    MapFromFile(1, "201", start);
    ChainStage(1, "0/201/201/201", 5);
    // The character's body, standing still on screen while the stage moves.
    auto* body = engine::GameObject::Create("Player");
    body->tag = "Player";
    body->layer = runlayers::kCharacter;
    body->transform().SetLocalPosition({-20, 0, 0});
    body->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    body->AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 1.6f});
    run->playerObj = body->AddComponent<CharacterObject>();
    Select(1, 1);
    for (int frame = 0; frame < 300 && run->mapUseNum < 4; ++frame) {
        stageRoot->transform().Translate({-0.5f, 0, 0});
        app.RunFrames(1);
        // The reward maps' shops are left at once, as the player would.
        if (run->pause) run->RewardOff();
    }
    EXPECT_EQ(ChainedNames(), (Names{"100", "201", "900", "201", "900", "201", "900"}));
    // Each map still standing chained when the character stood at its predecessor's check point.
    for (std::size_t i = 1; i < run->mapObjects.size(); ++i) {
        if (run->mapObjects[i - 1] != nullptr) {
            EXPECT_FALSE(run->mapObjects[i - 1]->nextMapCheckObj->activeSelf()) << i;
        }
    }
}

}  // namespace

namespace {

// The sample pack's third stage: random maps by category, the mid boss "801" at slot 3, reward
// maps, and the end map "101" with its boss.
class SampleChain : public ::testing::Test {
protected:
    SampleChain() {
        previous = engine::Resources::Root();
        engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
        engine::GameObject::Create("DBManager")->AddComponent<DBManager>()->LoadAllTables();
        library = engine::GameObject::Create("MapManager")->AddComponent<MapManager>();
        run = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        auto* scene = engine::GameObject::Create("GameSceneManager", nullptr, false)->AddComponent<GameSceneManager>();
        scene->stageRoot = engine::GameObject::Create("StageRoot")->AddComponent<StageRoot>();
        scene->enemyRoot = engine::GameObject::Create("EnemyRoot");
        app.RunFrames(1);
        library->LoadMapTextResource();
        run->gameSceneManager = scene;
        run->onMapChained = [this](const std::string& name, int slot) { chained.emplace_back(name, slot); };
    }
    ~SampleChain() override {
        engine::Resources::SetRoot(previous);
        LoginManager::stageMode = StageMode::CHAPTER;
    }

    engine::Application app;
    std::filesystem::path previous;
    MapManager* library = nullptr;
    GameManager* run = nullptr;
    std::vector<std::pair<std::string, int>> chained;
};

TEST_F(SampleChain, TheFourthStageChainsToItsBossWithAMidBossOnTheWay) {
    LoginManager::stageMode = StageMode::CHAPTER;
    engine::SettingsStore::Main().SetInt("selectStage", 4);
    run->Init();
    run->SetStage();
    ASSERT_EQ(run->mapNum, 6);
    for (int i = 0; i < 8; ++i) run->CreateMap();
    std::vector<std::string> bySlot(7);
    for (const auto& [name, slot] : chained) {
        ASSERT_NE(library->GetMap(name), nullptr) << name;
        if (name != "900") bySlot.at(static_cast<std::size_t>(slot)) = name;
    }
    EXPECT_EQ(bySlot[0], "100");
    EXPECT_EQ(bySlot[3], "801");
    EXPECT_EQ(bySlot[6], "101");
    for (const int slot : {1, 2, 4, 5}) {
        EXPECT_GE(MapManager::GetCategory(std::stoi(bySlot[static_cast<std::size_t>(slot)])), 1) << slot;
    }
    EXPECT_EQ(run->mapUseNum, 7);
    ASSERT_NE(run->bossMapObj, nullptr);
    EXPECT_EQ(run->bossMapObj->bossUid, "306");
    // The calls past the end placed nothing more; the boss fight runs over the stage's loop map.
    EXPECT_EQ(std::count_if(chained.begin(), chained.end(), [](const auto& c) { return c.first == "101"; }), 1);
    run->CreateLoopMap();
    EXPECT_EQ(chained.back().first, "910");
}


TEST_F(SampleChain, ALongStageKeepsTheWidthsOfTheChaptersItCanStillClear) {
    LoginManager::stageMode = StageMode::CHAPTER;
    engine::SettingsStore::Main().SetInt("selectStage", 7);
    run->Init();
    run->SetStage();
    run->mapNum = 1 << 30;
    // Each chapter's width as the stage's own width stood when its maps were placed.
    std::vector<float> widths{run->chapterMapWidth[0]};
    const auto check = [&](int chapter) {
        // The chapter and the one after it, when that is laid out yet.
        for (auto at = static_cast<std::size_t>(chapter); at <= static_cast<std::size_t>(chapter) + 1 && at < widths.size(); ++at) {
            EXPECT_FLOAT_EQ(run->chapterMapWidth[at], widths[at]) << at;
        }
    };
    for (int i = 1; i <= 400; ++i) {
        run->CreateMap();
        ASSERT_EQ(run->chapterMapWidth.size(), static_cast<std::size_t>(run->infiniteChapter + run->chapter));
        widths.resize(run->chapterMapWidth.size());
        widths.back() = run->mapWidth - 7;
        // The character clears the map it has passed, two behind the newest, but now and then
        // falls behind for a stretch: the chapter it cleared last still reads what it read.
        const MapObject* passed = run->mapObjects.size() >= 3 ? run->mapObjects[run->mapObjects.size() - 3] : nullptr;
        if (i % 100 < 60 && passed != nullptr) run->ClearChapter(passed->chapter, 0);
        check(run->clearChapter);
        // And any placed map may be cleared next.
        for (const MapObject* map : run->mapObjects) {
            if (map != nullptr) check(map->chapter);
        }
    }
    EXPECT_GT(run->clearChapter, 300);
    EXPECT_LT(run->chapterMapWidth.stored(), 40u);
}

}  // namespace
