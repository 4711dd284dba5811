// What a map places besides its blocks: slot enemies with their strength, the ground probe, the
// random extra enemy, items by stage kind, and the triggers by map type.
#include "ChainFixture.h"

#include "client/PrefabManager.h"
#include "engine/Random.h"
#include "run/BossMapObj.h"
#include "run/MapBase.h"
#include "run/MapDecoObj.h"
#include "run/StageItemObject.h"
#include "run/TutorialPointData.h"
#include "run/TutorialPointObj.h"
#include "run/UnitObject.h"

namespace {

using runtest::MapFile;
// Dereferences the parse result unchecked, so the text has to be a valid decimal. Expected values
// are written as text because one of them is too large for a 64-bit integer.
engine::Decimal D(const char* text) { return *engine::Decimal::Parse(text); }

// Builds maps through the real placing steps on top of the chain fixture's run, stage and scene.
// The prefab table and the item templates are set up in the constructor, so a test can call Build
// straight away, and has to set stage, mode and run buffs before it does.
class MapPlacing : public runtest::ChainFixture {
protected:
    MapPlacing() {
        prefabs = engine::GameObject::Create("PrefabManager")->AddComponent<PrefabManager>();
        // The table has to be sized first, because RegisterItem writes into it by index without
        // growing it. An item type whose number is 10 or more would need a larger table.
        prefabs->stageItemPrefabs.assign(10, "");
        // Two item classes serve all five types, so the tests tell items apart by itemType and not
        // by their class.
        RegisterItem<StageItemGoldObj>(StageItemData::ItemType::GOLD);
        RegisterItem<StageItemWindFieldObj>(StageItemData::ItemType::POTION);
        RegisterItem<StageItemGoldObj>(StageItemData::ItemType::SHOP);
        RegisterItem<StageItemWindFieldObj>(StageItemData::ItemType::WINDFIELD);
        RegisterItem<StageItemGoldObj>(StageItemData::ItemType::EXP);
    }
    // Ties an item type to a template that builds an object with component T. The type's number
    // gives the name, which goes both into the prefab table and into the template registry; the
    // two entries must agree for the item to be found.
    template <typename T>
    void RegisterItem(StageItemData::ItemType type) {
        const std::string name = "Item/" + std::to_string(static_cast<int>(type));
        prefabs->stageItemPrefabs[static_cast<std::size_t>(type)] = name;
        // The factory captures nothing. T is fixed at compile time, so the registered function
        // does not depend on this fixture or on the local name.
        app.templates().Register(name, [](engine::GameObject* parent) {
            auto* object = engine::GameObject::Create("Item", parent);
            object->AddComponent<T>();
            return object;
        });
    }
    // A map of one file built as the run builds an ordinary map in its slot.
    MapObject* Build(const MapFile& file, int slot = 1, const std::vector<std::string>& stageEnemies = {"150", "101", "101"}) {
        // The steps below keep an order: the map data comes before the blocks, and the blocks
        // before the enemies, because enemy placing probes for ground. The index is set before
        // SetEnemy, since it decides how far the map's stat term has grown.
        auto* root = app.templates().Instantiate(library->mapRootPrefab, stageRoot->gameObject());
        auto* map = root->AddComponent<MapObj>();
        map->Init();
        map->mapIndex = slot;
        map->SetMapData(MapManager::GetMapDataByTextAsset("201", file.Text()));
        map->SetSize();
        map->SetBlock();
        // The numbers are stage attack 20 %, stage life 10 %, map attack and map life 5 % each,
        // then the scroll drop count 2. In slot 1 the map term is still zero, so a row of 100 life
        // and 10 attack becomes 110 and 12.
        map->SetEnemy(stageEnemies, 20, 10, 5, 5, 2);
        map->SetItem();
        map->SetPoint();
        return map;
    }
    // Makes stage 1 of the given map type and selects it in the given mode. It has to run before
    // Build, as the items placed depend on both.
    void UseStage(StageData::MapType type, int mode) {
        auto row = ChainStage(1, "1/100", 5);
        row->mapType = type;
        Select(1, mode);
    }
    PrefabManager* prefabs = nullptr;
};

TEST_F(MapPlacing, StatRevisionsScaleTheRowsBase) {
    struct Case {
        const char* name;
        int mode;
        bool midBoss;
        int additional;
        int baseLife, baseAttack;
        // Percentages, in the order SetStatRevise takes them: attack before life, whereas the base
        // values above have life before attack.
        int stageAtk, stageHp, mapAtk, mapHp, mapIndex;
        const char* life;
        const char* attack;
    };
    // Stat revision is decimal and kept whole, truncated toward zero.
    const Case cases[] = {
        {"first map", 1, false, 0, 100, 10, 20, 10, 5, 5, 1, "110", "12"},
        {"third map", 1, false, 0, 100, 10, 20, 10, 5, 5, 3, "121", "13"},
        {"index 0 counts as the first", 1, false, 0, 100, 10, 20, 10, 5, 5, 0, "110", "12"},
        {"index below 0 counts as the first", 1, false, 0, 100, 10, 20, 10, 5, 5, -2, "110", "12"},
        {"carry-over percent of the stage value", 5, false, 10, 100, 10, 20, 10, 5, 5, 3, "132", "14"},
        {"tournament mid boss: a third of the map term for life", 6, true, 0, 100, 10, 20, 10, 5, 5, 3, "113", "13"},
        {"a mid boss outside tournaments", 1, true, 0, 100, 10, 20, 10, 5, 5, 3, "121", "13"},
        {"stage 20/50, map 10/10, third map", 1, false, 0, 1000, 100, 20, 50, 10, 10, 3, "1800", "144"},
        {"the same on a tournament mid boss", 6, true, 0, 1000, 100, 20, 50, 10, 10, 3, "1599", "144"},
        {"a negative revision truncates toward zero", 1, false, 0, 10, 10, -155, -155, 0, 0, 1, "-5", "-5"},
        {"a life past 64 bits", 1, false, 0, 2'000'000'000, 10, 2'000'000'000, 2'000'000'000, 0, 1000, 1001,
         "400040020002000000000", "200000010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode is static state that outlives a row, so every row sets its own before revising.
        // Mode 5 brings in the carry-over percent and mode 6 the tournament rule for mid bosses.
        LoginManager::stageMode = static_cast<StageMode>(c.mode);
        auto* enemy = engine::GameObject::Create("Enemy")->AddComponent<EnemyObject>();
        enemy->SetData(EnemyRow("150", c.baseLife, c.baseAttack));
        // In a tournament this cuts the map term for life to a third: 110 * (1 + 0.10 / 3) =
        // 113.67, kept as 113, while attack stays at 13. With 1500 and a term of 0.20 the exact
        // result would be 1600, but the third is a cut-off decimal, so the product stays just
        // below and truncates to 1599.
        enemy->midBoss = c.midBoss;
        // The carry-over adds to the map term instead of multiplying once more: 110 * (1 + 0.10 +
        // 0.10) = 132, and 12 * 1.20 = 14.4, kept as 14. Both fields must be set before the
        // revision reads them.
        enemy->additionalAtk = enemy->additionalLife = c.additional;
        enemy->SetStatRevise(c.stageAtk, c.stageHp, c.mapAtk, c.mapHp, c.mapIndex);
        // The largest row needs the decimal type: 2,000,000,000 * 20,000,001 * 10,001 is about 4 *
        // 10^20, beyond the range of an unsigned 64-bit integer.
        EXPECT_EQ(enemy->life, D(c.life)) << enemy->life.ToString();
        // A revision resets the whole group: maximum and base life equal the new life, and the
        // final attack equals the attack as long as no buff has been applied.
        EXPECT_EQ(enemy->maxLife, enemy->life);
        EXPECT_EQ(enemy->baseLife, enemy->life);
        EXPECT_EQ(enemy->atk, D(c.attack)) << enemy->atk.ToString();
        EXPECT_EQ(enemy->finalAtk, enemy->atk);
    }
}

// The revision runs as for a third map and gives a life of 121. The test stage then multiplies
// life and base life by 1000 and replaces the attack of 13 by 1, so life ends up above maxLife.
TEST_F(MapPlacing, OnATestStageEnemiesHitForOneAndLastAThousandTimesLonger) {
    auto row = ChainStage(1, "1/100", 5);
    row->mapType = StageData::MapType::TEST;
    Select(1, 1);
    auto* enemy = engine::GameObject::Create("Enemy")->AddComponent<EnemyObject>();
    enemy->SetData(EnemyRow("150", 100, 10));
    enemy->SetStatRevise(20, 10, 5, 5, 3);
    EXPECT_EQ(enemy->atk, D("1"));
    EXPECT_EQ(enemy->finalAtk, D("1"));
    EXPECT_EQ(enemy->life, D("121000"));
    EXPECT_EQ(enemy->baseLife, D("121000"));
    EXPECT_EQ(enemy->maxLife, D("121")) << "the maximum keeps the revised life";
}

// A buff is a percentage of the revised stat, truncated toward zero before it is added. 30 % of 25
// is 7.5, so 7 is added and the attack is 32. At -30 % the buff is -7 and the attack 18; rounding
// down would give -8 and 17.
TEST_F(MapPlacing, RunBuffsRaiseTheRevisedStatsInWholeNumbers) {
    struct Case {
        const char* name;
        int attack;
        int atkPercent;
        int life;
        int lifePercent;
        const char* buffAtk;
        const char* finalAtk;
        const char* finalLife;
    };
    const Case cases[] = {
        {"30 % of 25", 25, 30, 100, 0, "7", "32", "100"},
        {"no buff", 25, 0, 100, 0, "0", "25", "100"},
        {"life 333 at 50 %", 10, 0, 333, 50, "0", "10", "499"},
        {"a negative buff", 25, -30, 100, -50, "-7", "18", "50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* enemy = engine::GameObject::Create("Enemy")->AddComponent<EnemyObject>();
        enemy->SetData(EnemyRow("150", c.life, c.attack));
        // A revision of zero leaves the row's values as they are, so the results below show the
        // buffs alone. It comes first because the buffs are taken from the revised stats.
        enemy->SetStatRevise(0, 0, 0, 0, 1);
        enemy->AddAtkBuff(static_cast<float>(c.atkPercent));
        enemy->AddHpBuff(static_cast<float>(c.lifePercent));
        // The two calls above hand over the percentages; the checks on the stats come after this
        // call, which brings them into attack and life.
        enemy->SetBuffStat();
        EXPECT_EQ(enemy->buffAtk, D(c.buffAtk)) << enemy->buffAtk.ToString();
        EXPECT_EQ(enemy->finalAtk, D(c.finalAtk)) << enemy->finalAtk.ToString();
        EXPECT_EQ(enemy->life, D(c.finalLife)) << enemy->life.ToString();
        // A life buff raises the maximum as well, so a buffed enemy starts at full life.
        EXPECT_EQ(enemy->maxLife, enemy->life);
    }
}

TEST_F(MapPlacing, SlotEnemiesComeFromTheStageListAndTheProbe) {
    MapFile file;
    // The block gives the probe ground to find below the slots at -3.4. A slot that shares no uid
    // with the stage list falls back to enemy 100 where ground is found, and to 200 at height 3,
    // where it is not.
    file.Block("NONE", 40, 2, 0, -4.2f)
        .Enemy("101/150", 4, -3.4f)   // shares both with the stage list
        .Enemy("999", 8, -3.4f)       // shares nothing, ground below
        .Enemy("999", 12, 3)          // shares nothing, air below
        .Enemy("-", 16, -3.4f);       // an empty slot
    std::map<std::string, int> drawn;
    // Fixed seeds make the sixty draws repeatable. A single build would show one candidate and say
    // nothing about how often the others come up.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        engine::Random::Global().Seed(seed);
        MapObject* map = Build(file);
        // Four slots give three enemies: the slot marked "-" adds no entry to the list, so list
        // positions follow the filled slots and not the rows.
        ASSERT_EQ(map->enemyList.size(), 3u);
        ++drawn[map->enemyList[0]->GetEnemyUid()];
        EXPECT_EQ(map->enemyList[1]->GetEnemyUid(), "100");
        EXPECT_EQ(map->enemyList[2]->GetEnemyUid(), "200");
        map->gameObject()->SetActive(false);
    }
    // Three candidates: 150 once and 101 twice, as often as the stage lists them.
    EXPECT_EQ(drawn.size(), 2u);
    // An even draw over the three candidates gives 101 about 40 times in 60. This comes after the
    // size check because reading drawn by key adds a missing uid.
    EXPECT_GT(drawn["101"], drawn["150"]);
}

TEST_F(MapPlacing, PlacedEnemiesCarryTheRunsBuffsAndLeaveTheMap) {
    // The buffs belong to the run and are set before the map is built, because an enemy takes them
    // on while it is placed.
    run->enemyAtkBuff = 50;
    run->enemyHpBuff = 100;
    run->enemyElementImmune = {false, true, false};
    MapFile file;
    file.Enemy("150", 4, -3.4f);
    MapObject* map = Build(file, 1, {"150"});
    ASSERT_EQ(map->enemyList.size(), 1u);
    EnemyObject* enemy = map->enemyList[0];
    EXPECT_EQ(enemy->finalAtk, D("18")) << enemy->finalAtk.ToString();  // 12 + 50 %
    EXPECT_EQ(enemy->life, D("220")) << enemy->life.ToString();         // 110 + 100 %
    EXPECT_EQ(enemy->buffElementimmune, (std::array<bool, 3>{false, true, false}));
    // The last number Build passes to SetEnemy, handed on to the enemy.
    EXPECT_EQ(enemy->scrollDropNum, 2);
    // The object's own name followed by the enemy's place in the map, counted from 0.
    EXPECT_EQ(enemy->gameObject()->name, "Slime0");
    // The enemy hangs under the scene's enemy root and not under the map, which is why its
    // position is compared in world coordinates below.
    EXPECT_EQ(enemy->transform().parent(), &scene->enemyRoot->transform());
    // Placed at its slot inside the map, then kept there in the scene.
    EXPECT_FLOAT_EQ(enemy->transform().position().x, map->transform().position().x + 4);
    EXPECT_EQ(run->enemyList, map->enemyList);
}

// Leaving takes the enemy out of the run's list and puts it into the pool under its uid. The map's
// own list keeps its entry, so the second enemy is still found at position 1 afterwards.
TEST_F(MapPlacing, AnEnemyLeftOutAtTheLeftEdgeGoesBackToItsPool) {
    MapFile file;
    file.Enemy("150", 4, -3.4f).Enemy("101", 8, -3.4f);
    MapObject* map = Build(file, 1, {"150", "101"});
    ASSERT_EQ(run->enemyList.size(), 2u);
    EnemyObject* gone = map->enemyList[0];
    const std::string placedName = gone->gameObject()->name;
    gone->LeftOut();
    EXPECT_FALSE(gone->gameObject()->activeSelf());
    EXPECT_EQ(run->enemyList, std::vector<EnemyObject*>{map->enemyList[1]});
    EXPECT_EQ(run->enemySaveListDic.Count(gone->GetEnemyUid()), 1u);
    // The next slot of that uid takes it back, whole again, and as often as it comes back it is
    // named by its place in the newest map only: a long run's names do not grow.
    for (int slot = 2; slot <= 5; ++slot) {
        // A stage list of just this uid makes the first slot ask for it, and the pool holds
        // exactly one. Getting the same pointer back proves reuse instead of a new object.
        MapObject* next = Build(file, slot, {gone->GetEnemyUid()});
        ASSERT_EQ(next->enemyList.at(0), gone) << "slot " << slot;
        EXPECT_TRUE(gone->gameObject()->activeInHierarchy());
        EXPECT_EQ(gone->gameObject()->name, placedName) << "slot " << slot;
        // Sends the enemy back to the pool so that the next pass has one to take.
        gone->LeftOut();
    }
}

// The "-" switches off the fallback too: the slot with 999 would otherwise get a ground enemy, as
// it does with a filled stage list.
TEST_F(MapPlacing, AStageListMarkedEmptyPlacesNoSlotEnemies) {
    MapFile file;
    file.Block("NONE", 40, 2, 0, -4.2f).Enemy("150", 4, -3.4f).Enemy("999", 8, -3.4f);
    EXPECT_TRUE(Build(file, 1, {"-"})->enemyList.empty());
}

TEST_F(MapPlacing, AnEnemyKindNobodyBuildsIsReportedOnceAndLeftOut) {
    // The row's index selects the kind, under the name "Enemy/30". Nothing is registered under
    // that name here, so both slots asking for 150 fail while the slot for 101 is filled as usual.
    EnemyRow("150", 100, 10)->index = 30;
    MapFile file;
    file.Enemy("150", 4, -3.4f).Enemy("150", 8, -3.4f).Enemy("101", 12, -3.4f);
    MapObject* map = Build(file, 1, {"150", "101"});
    ASSERT_EQ(map->enemyList.size(), 1u);
    EXPECT_EQ(map->enemyList[0]->GetEnemyUid(), "101");
    int reports = 0;
    // The comparison yields 1 for a line that names the kind and 0 otherwise, so the sum counts
    // the reports. Two failed slots must still give one.
    for (const auto& line : logs.lines) reports += line.text.find("Enemy/30") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

// The kind's name doubles as a template name: where no factory is registered, the template called
// "Enemy/" plus the row's index is used.
TEST_F(MapPlacing, AKindWithoutAFactoryComesFromATemplateOfItsName) {
    EnemyRow("150", 100, 10)->index = 30;
    app.templates().Register("Enemy/30", [](engine::GameObject* parent) {
        auto* enemy = engine::GameObject::Create("Bat", parent);
        enemy->AddComponent<EnemyObject>();
        return enemy;
    });
    // A template that builds no enemy is reported and taken away again.
    EnemyRow("101", 100, 10)->index = 8;
    // The template does build an object, but one without an EnemyObject, so the slot gives no
    // entry in the enemy list.
    app.templates().Register("Enemy/8", [](engine::GameObject* parent) { return engine::GameObject::Create("Rock", parent); });
    MapFile file;
    file.Enemy("150", 4, -3.4f).Enemy("101", 8, -3.4f);
    MapObject* map = Build(file, 1, {"150", "101"});
    ASSERT_EQ(map->enemyList.size(), 1u);
    EXPECT_EQ(map->enemyList[0]->gameObject()->name, "Bat0");
    EXPECT_TRUE(logs.Contains("Enemy kind Enemy/8 builds no enemy"));
}

// The window runs from half to two thirds of the map's width: 32 / 2 = 16 and 32 * 2 / 3 = 21.33.
// The extra enemy stands on a block, so without one in that range nothing is added.
TEST_F(MapPlacing, TheRandomExtraEnemyNeedsABlockInTheWindow) {
    struct Case {
        const char* name;
        float blockX;
        std::size_t enemies;
    };
    // The map is 32 units wide: the window runs from 16 to 21.33.
    const Case cases[] = {{"block in the window", 17, 1}, {"block before it", 2, 0}, {"block past it", 26, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapFile file;
        file.Block("NONE", 4, 1, c.blockX, -4.2f);
        auto* root = app.templates().Instantiate(library->mapRootPrefab, stageRoot->gameObject());
        auto* map = root->AddComponent<MapObj>();
        map->Init();
        // Has to be set before SetEnemy, which does the adding.
        map->addRandomEnemy = true;
        map->SetMapData(MapManager::GetMapDataByTextAsset("201", file.Text()));
        map->SetBlock();
        // The "-" rules out slot enemies, so whatever is in the list afterwards is the random
        // extra.
        map->SetEnemy({"-"}, 0, 0, 0, 0, 0);
        ASSERT_EQ(map->enemyList.size(), c.enemies);
        if (c.enemies == 0) continue;
        const EnemyObject& extra = *map->enemyList[0];
        EXPECT_GE(extra.enemyData->localX, 16);
        // With the block at 17 the enemy may stand from 16 up to 18.8. The place is random, so a
        // range is checked and not one value.
        EXPECT_LE(extra.enemyData->localX, c.blockX + 1.8f);
        // The name carries "add", which sets the extra apart from slot enemies, named by their
        // place number.
        EXPECT_NE(extra.gameObject()->name.find("add"), std::string::npos);
    }
}

// The row's type is not the last word. A hard stage drops gold but keeps potions, the infinite
// mode turns gold and exp into wind fields, and a type name that is not known places nothing and
// does not stop the build.
TEST_F(MapPlacing, ItemsByStageKind) {
    using Type = StageItemData::ItemType;
    struct Case {
        const char* name;
        StageData::MapType stage;
        int mode;
        const char* row;
        Type placed;
    };
    const Case cases[] = {
        {"gold", StageData::MapType::STAGE, 1, "GOLD", Type::GOLD},
        {"gold in a hard stage", StageData::MapType::HARD, 1, "GOLD", Type::NONE},
        {"gold in the infinite mode", StageData::MapType::INFINITE, 5, "GOLD", Type::WINDFIELD},
        {"exp in the infinite mode", StageData::MapType::INFINITE, 5, "EXP", Type::WINDFIELD},
        {"exp", StageData::MapType::STAGE, 1, "EXP", Type::EXP},
        {"potion", StageData::MapType::HARD, 1, "POTION", Type::POTION},
        {"an unknown type", StageData::MapType::STAGE, 1, "CANDY", Type::NONE},
        {"none", StageData::MapType::STAGE, 1, "NONE", Type::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh run for each row, so that nothing placed or pooled by the row before can turn up
        // here.
        NewRun();
        UseStage(c.stage, c.mode);
        MapFile file;
        file.Item(c.row, 6, -2, 3);
        MapObject* map = Build(file);
        if (c.placed == Type::NONE) {
            EXPECT_TRUE(map->itemList.empty());
            continue;
        }
        ASSERT_EQ(map->itemList.size(), 1u);
        const StageItemObject& item = *map->itemList[0];
        EXPECT_EQ(item.itemType, c.placed);
        EXPECT_EQ(item.value, 3);
        // The item keeps a link back to the map that placed it.
        EXPECT_EQ(item.mapObject, map);
        EXPECT_FLOAT_EQ(item.transform().localPosition().x, 6);
        // A coin worth 2 or more is drawn double.
        if (c.placed == Type::GOLD) {
            EXPECT_FLOAT_EQ(item.transform().localScale().x, 2);
        }
    }
}

// SaveItem empties the map's list but pools just the items still active. Of two coins one was
// picked up, so the pool gets one coin and the shop.
TEST_F(MapPlacing, OnlyItemsStillInTheMapGoBackToThePool) {
    UseStage(StageData::MapType::STAGE, 1);
    MapFile file;
    file.Item("GOLD", 2, -2).Item("GOLD", 4, -2).Item("SHOP", 6, -2);
    MapObject* map = Build(file);
    ASSERT_EQ(map->itemList.size(), 3u);
    EXPECT_EQ(map->shopObj, map->itemList[2]->gameObject());
    map->itemList[0]->gameObject()->SetActive(false);  // picked up
    map->SaveItem();
    EXPECT_TRUE(map->itemList.empty());
    EXPECT_EQ(run->mapItemSaveListDic.Count(StageItemData::ItemType::GOLD), 1u);
    EXPECT_EQ(run->mapItemSaveListDic.Count(StageItemData::ItemType::SHOP), 1u);
    // The next map takes the pooled coin before it makes one.
    MapFile next;
    next.Item("GOLD", 2, -2);
    MapObject* second = Build(next);
    ASSERT_EQ(second->itemList.size(), 1u);
    // The count falling from 1 to 0 shows that the coin came out of the pool.
    EXPECT_EQ(run->mapItemSaveListDic.Count(StageItemData::ItemType::GOLD), 0u);
    EXPECT_TRUE(second->itemList[0]->gameObject()->activeInHierarchy());
}

// The map is 32 wide and its end point lies at 34. An ordinary map shows the next trigger, the
// infinite mode adds the clear trigger at the far edge, and a boss map shows stop and end instead,
// with the end trigger hidden in a tournament.
TEST_F(MapPlacing, TriggersByMapType) {
    struct Case {
        const char* name;
        const char* type;
        int mode;
        const char* boss;
        // stop, next, end, clear: -1 hidden, else shown at that x
        std::array<float, 4> at;
    };
    // No shown trigger stands at a negative x, so -1 is free to mean hidden. The value is stored
    // and compared unchanged, which makes the exact float comparison reliable.
    constexpr float kHidden = -1;
    const Case cases[] = {
        {"ordinary", "NONE", 1, "-1", {kHidden, 6, kHidden, kHidden}},
        {"ordinary, infinite", "NONE", 5, "-1", {kHidden, 6, kHidden, 32}},
        {"start", "START", 1, "-1", {kHidden, 6, kHidden, kHidden}},
        {"end", "END", 1, "-1", {kHidden, kHidden, kHidden, kHidden}},
        // No boss kind is built here: a named boss nobody builds plays as no boss.
        {"boss map of a boss nobody builds", "BOSS", 1, "305", {6, kHidden, 34, kHidden}},
        {"boss map of a stage without a boss", "BOSS", 1, "-", {6, kHidden, 34, kHidden}},
        {"boss map in a tournament", "BOSS", 6, "-1", {6, kHidden, kHidden, kHidden}},
        {"reward", "REWARD", 1, "-1", {0, 0, kHidden, 32}},
        {"unknown", "SECRET", 1, "-1", {kHidden, kHidden, kHidden, kHidden}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRun();
        ChainStage(1, "1/100", 5, "-", "-1", c.boss);
        Select(1, c.mode);
        MapFile file;
        file.root["mapType"] = c.type;
        MapObject* map = Build(file);
        // The order has to match the four positions in the table: stop, next, end, clear.
        const engine::GameObject* triggers[] = {map->stopMapCheckObj, map->nextMapCheckObj, map->endMapCheckObj,
                                                map->mapClearObj};
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(triggers[i]->activeSelf(), c.at[i] != kHidden);
            if (c.at[i] != kHidden) {
                EXPECT_FLOAT_EQ(triggers[i]->transform().localPosition().x, c.at[i]);
            }
        }
        // The end trigger waits at the end point, shown or not.
        if (std::string(c.type) == "END" || std::string(c.type) == "BOSS") {
            EXPECT_FLOAT_EQ(map->endMapCheckObj->transform().localPosition().x, 34);
        }
        // Holds for every map type, including those that keep the next trigger hidden.
        EXPECT_EQ(map->nextMapCheckObj->GetComponent<UnitObject>()->parentMapObj, map);
    }
}

TEST_F(MapPlacing, TutorialPointsAndDecorationsStandAtTheirRows) {
    // A decoration's index is its position in this list, so row 2 finds "Deco/2".
    prefabs->mapObjectPrefabs = {"", "", "Deco/2"};
    // The template builds a bare object. The MapDecoObj found on it later is added when the map
    // places it.
    app.templates().Register("Deco/2", [](engine::GameObject* parent) { return engine::GameObject::Create("Lamp", parent); });
    MapFile file;
    // Coordinates in the rows are whole thousandths: 4000 becomes x 4 and -3400 becomes y -3.4.
    file.root["tutorialPointListString"] =
        R"([{"index":"0","tutorialIndex":"3","floor":"2000","xPosition":"5000","localX":"4000","localY":"-3400"}])";
    file.root["mapObjListString"] =
        R"([{"index":"2","floor":"2000","xPosition":"5000","localX":"7200","localY":"-2600"},)"
        R"({"index":"1","floor":"2000","xPosition":"5000","localX":"9000","localY":"-2600"}])";
    MapObject* map = Build(file);
    // Build leaves out these two steps, so the test calls them itself. Both put their objects
    // under the block root, where they are looked up below.
    map->SetTutorialPoint();
    map->SetMapObj();
    const engine::GameObject* blockRoot = map->GetComponent<MapBase>()->blockRoot;
    const auto points = blockRoot->GetComponentsInChildren<TutorialPointObj>();
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0]->tutorialPointData->tutorialIndex, 3);
    EXPECT_FLOAT_EQ(points[0]->transform().localPosition().x, 4);
    EXPECT_FLOAT_EQ(points[0]->transform().localPosition().y, -3.4f);
    const auto decorations = blockRoot->GetComponentsInChildren<MapDecoObj>();
    ASSERT_EQ(decorations.size(), 1u);
    EXPECT_EQ(decorations[0]->gameObject()->name, "Lamp");
    EXPECT_FLOAT_EQ(decorations[0]->transform().localPosition().x, 7.2f);
    // Decoration 1 has no template: said once, however often it is asked for.
    map->SetMapObj();
    int reports = 0;
    for (const auto& line : logs.lines) reports += line.text.find("map decoration template 1") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(MapPlacing, ABossMapMakesItsBossFromTheBossKinds) {
    struct Case {
        const char* name;
        bool registered;
        bool midBoss;
    };
    const Case cases[] = {{"final boss", true, false}, {"mid boss", true, true}, {"a kind nobody builds", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRun();
        if (c.registered) {
            // The registry belongs to the run, so a boss kind has to be registered after NewRun,
            // and the row without one starts with none left over from before.
            run->enemyKinds.Register(EnemyKindRegistry::BossKind(kTestBossIndex), [](engine::GameObject* parent) {
                auto* boss = engine::GameObject::Create("Golem", parent);
                boss->AddComponent<EnemyObject>();
                return boss;
            });
        }
        ChainStage(1, "1/100", 5, "-", "-1", "305");
        Select(1, 1);
        auto* root = app.templates().Instantiate(library->mapRootPrefab, stageRoot->gameObject());
        auto* map = root->AddComponent<BossMapObj>();
        map->Init();
        map->mapIndex = 3;
        map->SetMapData(MapManager::GetMapDataByTextAsset("801", MapFile().Text()));
        // Stands in for the numbers SetEnemy would bring. With map index 3 and the same
        // percentages as Build, the boss gets the third map's life of 121.
        map->SetStageEnemyUpgrade(20, 10, 5, 5);
        map->bossUid = "305";
        map->midBoss = c.midBoss;
        // Switched on beforehand so that the check below shows the event itself hiding it.
        map->endMapCheckObj->SetActive(true);
        map->MapEventStart();
        // Entering a second time must not make a second boss; the count under the enemy root
        // checks that.
        map->MapEventStart();
        EXPECT_FALSE(map->endMapCheckObj->activeSelf());
        if (!c.registered) {
            EXPECT_EQ(map->GetBossObj(), nullptr);
            EXPECT_TRUE(logs.Contains(EnemyKindRegistry::BossKind(kTestBossIndex)));
            continue;
        }
        ASSERT_NE(map->GetBossObj(), nullptr);
        const auto* boss = map->GetBossObj()->GetComponent<EnemyObject>();
        EXPECT_EQ(boss->GetEnemyUid(), "305");
        EXPECT_EQ(boss->life, D("121"));
        EXPECT_EQ(boss->midBoss, c.midBoss);
        EXPECT_EQ(boss->bossAppear, c.midBoss);
        // A mid boss starts 7 units to the left with bossAppear set, while a final boss stands at
        // its place from the start.
        EXPECT_FLOAT_EQ(map->GetBossObj()->transform().localPosition().x, c.midBoss ? -7.0f : 0.0f);
        EXPECT_EQ(scene->enemyRoot->GetComponentsInChildren<EnemyObject>().size(), 1u) << "one boss however often it enters";
        // Removed at once, because the next row counts the enemies under the same root and expects
        // exactly one.
        engine::GameObject::DestroyImmediate(map->GetBossObj());
    }
}

}  // namespace
