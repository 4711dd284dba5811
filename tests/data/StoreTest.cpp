/*
 * Runs the store's loading and lookups, and the row types that compute something from their
 * tables, against small JSON tables written by each test that needs one. Loading comes first:
 * progress, reloads and a second store. Weighted picks follow, where rows get consecutive number
 * ranges and a draw selects the row whose range holds it. The equipment tests build items whose
 * stats come out of the rarity table, so that table must be loaded before an item is made. Random
 * results are checked by counting many draws, with a fixed seed where a share is measured.
 */
#include "TableFixture.h"

#include "buffs/StageBuffData.h"
#include "data/EquipmentData.h"
#include "data/EquipmentRarityData.h"
#include "data/GameSettingData.h"
#include "data/MultiString.h"
#include "data/SkillAdditionalOptionData.h"
#include "data/WeightedPick.h"
#include "engine/Random.h"
#include "online/LoginManager.h"
#include "character/CharacterSkillData.h"
#include "shop/RandomBoxCatalogData.h"

#include <nlohmann/json.hpp>

#include <map>

using datatest::TableTest;
using nlohmann::json;

namespace {

TEST_F(TableTest, EveryStepRunsWhenEveryTableIsMissing) {
    std::vector<float> bar;
    std::vector<std::string> labels;
    int shown = 0;
    // The callbacks hold references to these locals, so the locals must live until the loading
    // coroutine has finished.
    DBManager::LoadingDisplay display{[&] { ++shown; }, [&](float v) { bar.push_back(v); },
                                      [&](const std::string& l) { labels.push_back(l); }};
    // Starting the coroutine does not finish the load, hence the false just below. Running the
    // application's loop carries it to the end, with 5 seconds as the limit.
    store->StartCoroutine(store->DBInit(display));
    EXPECT_FALSE(store->CheckDBLoaded());
    ASSERT_TRUE(app.RunUntil([this] { return store->CheckDBLoaded(); }, 5.0));
    EXPECT_EQ(shown, 1);
    // There is one label more than there are tables, because the display starts at 0 before any of
    // them is done. It ends at 89 percent, so the bar is not full when the tables are through.
    ASSERT_EQ(labels.size(), 42u);
    // The blank before the percent sign is part of the label.
    EXPECT_EQ(labels.front(), "0 %");
    EXPECT_EQ(labels[1], "2 %");
    EXPECT_EQ(labels[3], "7 %");
    EXPECT_EQ(labels.back(), "89 %");
    EXPECT_FLOAT_EQ(bar.front(), 0.0f);
    EXPECT_FLOAT_EQ(bar.back(), 0.89f);
    EXPECT_FLOAT_EQ(store->loading, 0.89f);
    EXPECT_EQ(store->gameSettingDic->Count(), 0u);
    EXPECT_EQ(store->stagePackageDic->Count(), 0u);
    // One failure a table, and no table read twice.
    EXPECT_EQ(errors.size(), 41u);
}

// The second object is gone as soon as AddComponent returns, so its pointer must not be used from
// there on. Lookups through s_instance keep reaching the first store and its rows.
TEST_F(TableTest, ALaterStoreDestroysItselfAndTheFirstKeepsItsTables) {
    Write("01", R"([{"KEY":"stamina_max","VALUE":"30"}])");
    store->SetGameSettingDic();
    auto* second = engine::GameObject::Create("second store");
    second->AddComponent<DBManager>();
    EXPECT_EQ(engine::GameObject::Find("second store"), nullptr);
    EXPECT_EQ(DBManager::s_instance(), store);
    EXPECT_EQ(store->GetGameSettingData("stamina_max")->GetIntValue(), 30);
}

TEST_F(TableTest, AReloadReplacesTheContainersButHandedOutRowsAndTextsStay) {
    Write("01", R"([{"KEY":"a","VALUE":"1"}])");
    Write("07", R"([{"KEY":"word_notice","VALUE":["알림","Notice","a","b","c","d","e","f"]}])");
    store->LoadAllTables();
    const auto setting = store->GetGameSettingData("a");
    // The text table is made between the two loads on purpose: it takes the dictionary of the
    // first load and goes on answering "Notice" after the second.
    MultiString texts;
    Write("07", R"([{"KEY":"word_notice","VALUE":["x","Changed","a","b","c","d","e","f"]}])");
    store->LoadAllTables();
    EXPECT_EQ(setting->value, "1");
    EXPECT_NE(store->GetGameSettingData("a"), setting);
    // The text table keeps the dictionary it was given.
    bool found = false;
    EXPECT_EQ(texts.GetString("word_notice", 2, found), "Notice");
    // Constructing another text table does not take over the shared instance; the first one stays
    // in place.
    MultiString later;
    EXPECT_EQ(MultiString::instance, &texts);
}

TEST_F(TableTest, TextsFallBackToEnglishThenToTheCode) {
    Write("07", R"([{"KEY":"full","VALUE":["ko","en","ja","zh","tw","fr","de","es"]},
                    {"KEY":"short","VALUE":["ko","en","ja"]},
                    {"KEY":"one","VALUE":["ko"]},
                    {"KEY":"unwritten","VALUE":["ko","en","","","","","",""]},
                    {"KEY":"noEnglish","VALUE":["ko","","","","","","",""]}])");
    store->SetMultiStringDic();
    MultiString texts;
    struct Case {
        const char* code;
        int language;
        const char* text;
        bool found;
    };
    // Language numbers start at 1, so number 8 reads the eighth text, "es". "short" has no sixth
    // text and falls back to its second, the English one. "one" has no English either and gives
    // its own code, but found is still true because the row exists. Only "missing" has no row and
    // reports false.
    const Case cases[] = {{"full", 8, "es", true},   {"full", 1, "ko", true},  {"short", 3, "ja", true},
                          {"short", 6, "en", true},  {"one", 2, "one", true},  {"one", 1, "ko", true},
                          {"unwritten", 6, "en", true}, {"unwritten", 1, "ko", true}, {"noEnglish", 3, "noEnglish", true},
                          {"missing", 2, "missing", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.language));
        // Starting from the opposite of the expected value makes the check fail if GetString
        // leaves the flag untouched.
        bool found = !c.found;
        EXPECT_EQ(texts.GetString(c.code, c.language, found), c.text);
        EXPECT_EQ(found, c.found);
    }
    // Without a language argument the lookup takes the number from LoginManager.
    LoginManager::language = 2;
    EXPECT_EQ(texts.GetString("full"), "en");
}

TEST_F(TableTest, MissedCodesAreRecordedOnlyWhileRecording) {
    Write("07", R"([{"KEY":"word_notice","VALUE":["알림","Notice","","","","","",""]}])");
    store->SetMultiStringDic();
    MultiString texts;
    MultiString::RecordMisses(true);
    // "word_skip" is looked up twice but listed once, and "buff_name_99" comes before it although
    // it was asked for later: the list is sorted and free of duplicates. "word_notice" has a row
    // and is no miss.
    for (const char* text : {"word_notice", "word_skip", "buff_name_99", "word_skip", "x2", "90%", "Stage 1", ""}) {
        texts.GetString(text);
    }
    // Plain label texts are looked up too, and are no codes.
    const std::vector<std::string> missed{"buff_name_99", "word_skip"};
    EXPECT_EQ(MultiString::Misses(), missed);
    // Switching off stops the recording but keeps the list readable; the next switching on is what
    // clears it. The recording is static state, so the test ends with it off.
    MultiString::RecordMisses(false);
    texts.GetString("word_after");
    EXPECT_EQ(MultiString::Misses(), missed);
    MultiString::RecordMisses(true);
    EXPECT_TRUE(MultiString::Misses().empty()) << "switching on starts afresh";
    MultiString::RecordMisses(false);
}

// The least a row needs for AssignWeightRanges and PickByWeight. The weight has to stay the first
// member, because WeightList fills it by position with Weighted{w}.
struct Weighted {
    int probability = 0;
    int pMin = 0;
    int pMax = 0;
    // Both ends are inclusive, hence the minus 1: weight 3 from 1 covers 1 to 3. Weight 0 from 4
    // gives 4 to 3, an empty range that CheckRandomSelect can never match.
    void SetProbabilityRange(int min) {
        pMin = min;
        pMax = min + probability - 1;
    }
    bool CheckRandomSelect(int select) const { return pMin <= select && select <= pMax; }
};

RowList<Weighted> WeightList(std::initializer_list<int> weights) {
    RowList<Weighted> rows;
    for (const int w : weights) rows.push_back(std::make_shared<Weighted>(Weighted{w}));
    AssignWeightRanges(rows);
    return rows;
}

TEST(WeightedPick, RangesAreConsecutiveAndZeroWeightsEmpty) {
    const auto rows = WeightList({3, 0, 2});
    // The first range starts at 1, not 0. The row of weight 0 uses up no numbers, so the third row
    // starts at 4 as well.
    const std::pair<int, int> expected[] = {{1, 3}, {4, 3}, {4, 5}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->pMin, expected[i].first);
        EXPECT_EQ(rows[i]->pMax, expected[i].second);
    }
    engine::Random random(7);
    std::map<const Weighted*, int> picks;
    for (int i = 0; i < 5000; ++i) ++picks[PickByWeight(rows, random).get()];
    EXPECT_EQ(picks.count(rows[1].get()), 0u);
    // The draw goes up to and including the last row's end: 2 chances in 5 for the last row.
    EXPECT_NEAR(picks[rows[2].get()] / 5000.0, 0.4, 0.03);
}

// The ranges are 1 to 1 and 2 to 2, so the last row wins on the draw of 2 alone. A draw that left
// out its upper end would never return it, and the share would be 0 instead of one half.
TEST(WeightedPick, TheLastRowOfWeightOneIsReachable) {
    const auto rows = WeightList({1, 1});
    engine::Random random(3);
    int last = 0;
    for (int i = 0; i < 1000; ++i) last += PickByWeight(rows, random) == rows[1];
    EXPECT_NEAR(last / 1000.0, 0.5, 0.06);
}

TEST(WeightedPick, NothingToDrawGivesNoneAndAnEmptyListFails) {
    engine::Random random(1);
    // Rows whose weights are all 0 have empty ranges, so nothing matches and the pick is null. An
    // empty list has no last row to bound the draw and throws instead, so callers have to handle
    // both outcomes.
    EXPECT_EQ(PickByWeight(WeightList({0, 0}), random), nullptr);
    EXPECT_THROW(PickByWeight(RowList<Weighted>{}, random), std::out_of_range);
}

// Builds a complete stage buff row with its numbers written as strings. The default weight of 10
// gives two such rows the ranges 1 to 10 and 11 to 20.
json StageBuff(int uid, int price, int probability = 10) {
    return {{"UID", std::to_string(uid)}, {"NAME", "n"}, {"EXPLAIN", "e"}, {"EFFECT", "ATKUP"}, {"ICONNAME", "i"},
            {"POWER", "1"}, {"TARGET", "0"}, {"DURATION", "0"}, {"DELAY", "0"}, {"MAXOVERLAP", "1"}, {"CHANCE1", "0"},
            {"CHANCE2", "0"}, {"PRICE", std::to_string(price)}, {"PREFABINDEX", "0"}, {"BUFFRARITY", "NORMAL"},
            {"PROBABILITY", std::to_string(probability)}, {"UNLOCK", "1"}};
}

TEST_F(TableTest, RandomStageBuffsComeFromTheDrawableRowsOnly) {
    // Uid 5 lies above the row count, uid 2 has a negative price: only 1 and 3 can win.
    Write("04", json::array({StageBuff(1, 100), StageBuff(2, -1), StageBuff(3, 0), StageBuff(5, 100)}).dump());
    store->SetStageBuffDic();
    std::map<int, int> picks;
    for (int i = 0; i < 400; ++i) ++picks[store->GetRandomStageBuffData()->uid];
    // The size is checked before picks[1] and picks[3] are read, since operator[] would add a
    // missing key. Uid 3 wins with price 0, so only a negative price bars a row here.
    EXPECT_EQ(picks.size(), 2u);
    EXPECT_GT(picks[1], 0);
    EXPECT_GT(picks[3], 0);
    // The stored row itself, not a copy.
    const auto picked = store->GetRandomStageBuffData();
    EXPECT_EQ(picked, store->GetStageBuffData(picked->uid));

    // A table where no row can win answers none instead of drawing for ever.
    Write("04", json::array({StageBuff(3, 100), StageBuff(2, -5)}).dump());
    store->SetStageBuffDic();
    EXPECT_EQ(store->GetRandomStageBuffData(), nullptr);
    // The weight list holds copies with ranges; the stored rows keep theirs at 0.
    ASSERT_EQ(store->stageBuffProbabilityList->size(), 2u);
    EXPECT_EQ((*store->stageBuffProbabilityList)[1]->pMin, 11);
    EXPECT_EQ((*store->stageBuffProbabilityList)[1]->uid, 2);
    EXPECT_EQ(store->GetStageBuffData(2)->pMin, 0);
}

TEST_F(TableTest, CatalogPicksNeedTheirCatalog) {
    Write("16", R"([{"UID":"a1","CATALOG":"A","CATEGORY":"MONEY","ITEMUID":"gold","MINRARITY":"COMMON","MAXRARITY":"COMMON","PROBABILITY":"5","COMMONPROBABILITY":"1","UNCOMMONPROBABILITY":"0","RAREPROBABILITY":"0","HEROPROBABILITY":"0","LEGENDPROBABILITY":"0","MYTHPROBABILITY":"0","NUM":"1"},
                    {"UID":"b1","CATALOG":"B","CATEGORY":"MONEY","ITEMUID":"jewel","MINRARITY":"COMMON","MAXRARITY":"COMMON","PROBABILITY":"2","COMMONPROBABILITY":"1","UNCOMMONPROBABILITY":"0","RAREPROBABILITY":"0","HEROPROBABILITY":"0","LEGENDPROBABILITY":"0","MYTHPROBABILITY":"0","NUM":"1"},
                    {"UID":"a2","CATALOG":"A","CATEGORY":"MONEY","ITEMUID":"stamina","MINRARITY":"COMMON","MAXRARITY":"COMMON","PROBABILITY":"3","COMMONPROBABILITY":"1","UNCOMMONPROBABILITY":"0","RAREPROBABILITY":"0","HEROPROBABILITY":"0","LEGENDPROBABILITY":"0","MYTHPROBABILITY":"0","NUM":"1"}])");
    store->SetRandomBoxCatalogDic();
    // Ranges are counted within a catalog, even when another catalog's row stands in between. In A
    // the weights 5 and 3 give 1 to 5 and 6 to 8, while b1 starts afresh with 1 to 2. The row
    // found by its uid carries its range too, unlike a stored stage buff.
    const auto& a = *store->GetRandomBoxCatalogListData("A");
    EXPECT_EQ(a[1]->pMin, 6);
    EXPECT_EQ(a[1]->pMax, 8);
    EXPECT_EQ(store->GetRandomBoxCatalogData("b1")->pMax, 2);
    EXPECT_EQ(store->GetRandomBoxCatalogData("a1")->rarityProbability, (std::vector<int>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(store->GetRandomBoxCatalogData_Probability("B")->uid, "b1");
    // A draw from an unknown catalog throws, while the item check simply answers false for one.
    // Item uids are compared with their case.
    EXPECT_THROW(store->GetRandomBoxCatalogData_Probability("C"), std::out_of_range);
    EXPECT_TRUE(store->CheckRandomBoxCatalogListItem("A", "stamina"));
    EXPECT_FALSE(store->CheckRandomBoxCatalogListItem("A", "Stamina"));
    EXPECT_FALSE(store->CheckRandomBoxCatalogListItem("C", "gold"));
}

// Rarity rows 1 to 16 whose numbers tell the rows apart: atk 10 x key, hp 100 x key, gains key.
class EquipmentTest : public TableTest {
protected:
    EquipmentTest() {
        json rows = json::array();
        for (int key = 1; key <= 16; ++key) {
            // Rows 1 to 3 allow no sub-steps, the HERO rows 4 to 6 allow two, and the rows from 7
            // up allow three. These limits are what the capping and upgrade tests run into.
            const int maxUpgrade = key >= 4 && key <= 6 ? 2 : (key >= 7 ? 3 : 0);
            rows.push_back({{"RARITY", key}, {"NAME", "r"}, {"MAXLEVEL", 10 * key}, {"MAXUPGRADE", maxUpgrade},
                            {"ATK", 10 * key}, {"RELICATK", 0}, {"HP", 100 * key}, {"RELICHP", 0}, {"ATKUP", key}, {"HPUP", 2 * key}});
        }
        Write("11", rows.dump());
        store->SetEquipmentRarityDic();
    }

    // Order matters: SetUpgradeRarityByData derives the sub-step from rarity and upgrade, and
    // SetStat then reads the row of that result. An item of rarity RARE with no upgrade lands on
    // row 3 and, in an attack slot, gets atk 30.
    static EquipmentData Item(EquipmentData::EquipmentType slot, ItemData::Rarity rarity, int upgrade = 0, bool relic = false) {
        EquipmentData item;
        item.equipmentType = slot;
        item.rarity = rarity;
        item.upgrade = upgrade;
        item.relic = relic;
        item.SetUpgradeRarityByData();
        item.SetStat();
        return item;
    }
};

TEST_F(EquipmentTest, SubStepsAreCappedByTheRarityRow) {
    // HERO allows two sub-steps, so an upgrade of 5 is read as HERO_2 while the stored upgrade
    // stays 5.
    const auto hero = Item(EquipmentData::EquipmentType::WEAPON, ItemData::Rarity::HERO, 5);
    EXPECT_EQ(hero.upgradeRarity, EquipmentData::UpgradeRarity::HERO_2);
    EXPECT_EQ(hero.upgrade, 5);
    auto legend = Item(EquipmentData::EquipmentType::ARMOR, ItemData::Rarity::LEGEND, 1);
    EXPECT_EQ(legend.upgradeRarity, EquipmentData::UpgradeRarity::LEGEND_1);
    EXPECT_TRUE(legend.Upgrade());
    EXPECT_EQ(legend.upgradeRarity, EquipmentData::UpgradeRarity::LEGEND_2);
    auto heroTop = Item(EquipmentData::EquipmentType::RING, ItemData::Rarity::HERO, 2);
    // At the last sub-step Upgrade refuses, and RarityUp is the way on. It leads to plain LEGEND,
    // so the two HERO sub-steps are not carried along. MYTH has nothing above it, and an item
    // without upgrades cannot be downgraded.
    EXPECT_FALSE(heroTop.Upgrade());
    EXPECT_TRUE(heroTop.RarityUp());
    EXPECT_EQ(heroTop.upgradeRarity, EquipmentData::UpgradeRarity::LEGEND);
    auto myth = Item(EquipmentData::EquipmentType::RING, ItemData::Rarity::MYTH);
    EXPECT_FALSE(myth.RarityUp());
    EXPECT_EQ(myth.rarity, ItemData::Rarity::MYTH);
    EXPECT_FALSE(myth.Downgrade(1));
}

TEST_F(EquipmentTest, RelicsTakeTheirStatsTwoRowsHigher) {
    const auto relic = Item(EquipmentData::EquipmentType::WEAPON, ItemData::Rarity::LEGEND, 1, true);
    // LEGEND_1 is row 8; its stats come from LEGEND_3, row 10.
    EXPECT_EQ(relic.upgradeRarity, EquipmentData::UpgradeRarity::LEGEND_1);
    // Row 10 holds ATK 10 x 10 = 100 and a gain of 10; row 8 would have given 80 and 8.
    EXPECT_FLOAT_EQ(relic.atk, 100.0f);
    EXPECT_EQ(relic.levelAtk, 10);
    // MYTH_3 takes its stats from row 16, hp 100 x 16, so the table must reach two rows beyond the
    // highest sub-step. A necklace gets hp and no attack.
    const auto top = Item(EquipmentData::EquipmentType::NECKLACE, ItemData::Rarity::MYTH, 3, true);
    EXPECT_FLOAT_EQ(top.hp, 1600.0f);
    EXPECT_FLOAT_EQ(top.atk, 0.0f);
}

TEST_F(EquipmentTest, OptionsCountByRarityAndTruncateOneByOne) {
    struct Case {
        const char* name;
        ItemData::Rarity rarity;
        float option1;
        float option2;
        float expected;
    };
    // In the RARE case each 2.9 is cut to 2 before adding, which gives 4; cutting the sum of 5.8
    // would give 5. In the last case -2.9 becomes -2 and the result is -1, where rounding down
    // would give -2.
    const Case cases[] = {{"below UNCOMMON nothing counts", ItemData::Rarity::COMMON, 12.9f, 30, 0},
                          {"UNCOMMON counts option 1 only", ItemData::Rarity::UNCOMMON, 12.9f, 30, 12},
                          {"RARE counts options 1 and 2", ItemData::Rarity::RARE, 2.9f, 2.9f, 4},
                          {"negative values truncate toward zero", ItemData::Rarity::RARE, -2.9f, 1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EquipmentData item;
        item.rarity = c.rarity;
        item.option1 = "stat_atk";
        item.option1Value = c.option1;
        item.option2 = "stat_atk";
        item.option2Value = c.option2;
        item.option3 = "stat_hp";
        item.option3Value = 50;
        EXPECT_FLOAT_EQ(item.GetOptionAtk(), c.expected);
    }
}

TEST_F(EquipmentTest, TotalsAddLevelAndOptionParts) {
    EquipmentData item;
    item.equipmentType = EquipmentData::EquipmentType::WEAPON;
    item.rarity = ItemData::Rarity::UNCOMMON;
    item.atk = 100;
    item.levelAtk = 10;
    item.SetLevel(3);
    item.option1 = "stat_atk";
    item.option1Value = 5;
    // Level 3 adds two gains of 10 to the base of 100, which makes 120. The option's 5 counts as a
    // percentage of the attack passed in, 5% of 200 = 10, and brings the total to 130. The base
    // value leaves the option out.
    EXPECT_FLOAT_EQ(item.GetEquipmentAtk(200), 130.0f);
    EXPECT_FLOAT_EQ(item.GetEquipmentBaseAtk(), 120.0f);
    // A level of 0 reads back as 1, but a negative level is kept as it is.
    item.SetLevel(0);
    EXPECT_EQ(item.GetLevel(), 1);
    item.SetLevel(-2);
    EXPECT_EQ(item.GetLevel(), -2);
    // A slot of NONE keeps its base values but takes the row's gains.
    EquipmentData none;
    none.rarity = ItemData::Rarity::RARE;
    none.upgradeRarity = EquipmentData::UpgradeRarity::RARE;
    none.atk = 7;
    none.SetStat();
    EXPECT_FLOAT_EQ(none.atk, 7.0f);
    EXPECT_EQ(none.levelAtk, 3);
}

TEST_F(EquipmentTest, AMissingRarityRowChangesNothing) {
    Write("11", "[]");
    store->SetEquipmentRarityDic();
    EquipmentData item;
    item.equipmentType = EquipmentData::EquipmentType::WEAPON;
    item.rarity = ItemData::Rarity::HERO;
    item.upgradeRarity = EquipmentData::UpgradeRarity::HERO;
    item.atk = 42;
    // Clearing first makes the count below cover Upgrade and SetStat alone. Upgrade reports
    // failure and leaves both the step and the sub-step as they were, and SetStat keeps the old
    // attack.
    errors.clear();
    EXPECT_FALSE(item.Upgrade());
    EXPECT_EQ(item.upgrade, 0);
    EXPECT_EQ(item.upgradeRarity, EquipmentData::UpgradeRarity::HERO);
    item.SetStat();
    EXPECT_FLOAT_EQ(item.atk, 42.0f);
    EXPECT_EQ(errors.size(), 2u);
    item.SetUpgradeRarityByData();
    EXPECT_EQ(item.upgradeRarity, EquipmentData::UpgradeRarity::HERO);
}

TEST_F(EquipmentTest, CopiesNeverCarryTheInstanceId) {
    EquipmentData owned = Item(EquipmentData::EquipmentType::GLOVE, ItemData::Rarity::RARE);
    owned.instanceId = "instance-1";
    owned.uid = "glove1";
    owned.option1 = "stat_atk";
    // The copy brings the stats along, here atk 30 from row 3, but neither the instance id nor the
    // uid and options.
    const auto preview = EquipmentData::CopyOf(owned);
    EXPECT_TRUE(preview.instanceId.empty());
    EXPECT_TRUE(preview.uid.empty());
    EXPECT_TRUE(preview.option1.empty());
    EXPECT_FLOAT_EQ(preview.atk, 30.0f);
    EquipmentData target;
    target.instanceId = "mine";
    // SetData does not overwrite the target's own instance id with the copy's empty one.
    target.SetData(EquipmentData::CopyOf(owned));
    EXPECT_EQ(target.instanceId, "mine");
    EXPECT_EQ(ItemData::CopyOf(owned).instanceId, "");
    // The whole uid must match, with its case; a longer name that begins the same way gives NONE.
    EXPECT_EQ(ItemData::UpgradeStoneUidToEquipmentType("weaponUp"), EquipmentData::EquipmentType::WEAPON);
    EXPECT_EQ(ItemData::UpgradeStoneUidToEquipmentType("WeaponUp"), EquipmentData::EquipmentType::NONE);
    EXPECT_EQ(ItemData::UpgradeStoneUidToEquipmentType("weaponUpgradeItemM"), EquipmentData::EquipmentType::NONE);
}

TEST(SkillAdditionalOption, RollsWholeStepsAndLabelsPercentKinds) {
    SkillAdditionalOptionData row;
    row.name = "Critical";
    row.option = "critical";
    row.minValue = 100;
    row.maxValue = 520;
    row.devidedValue = 50;
    engine::Random::Global().Seed(11);
    std::map<int, int> seen;
    for (int i = 0; i < 2000; ++i) {
        auto copy = SkillAdditionalOptionData::CopyOf(&row);
        copy.SetRandomOptionValue();
        ++seen[copy.optionIntValue];
    }
    // From 100 to 520 in steps of 50 there are 8 whole steps, so nine values from 100 to 500 can
    // come up and 520 itself cannot.
    EXPECT_EQ(seen.size(), 9u);
    EXPECT_EQ(seen.begin()->first, 100);
    EXPECT_EQ(seen.rbegin()->first, 500);
    // A step of 0 gives the minimum instead of dividing by it.
    row.devidedValue = 0;
    row.SetRandomOptionValue();
    EXPECT_EQ(row.optionIntValue, 100);
    // The label shows optionValue, not the integer roll, and drops the decimals of a whole number.
    // An option that is no percent kind shows the name alone.
    row.optionIntValue = 250;
    row.optionValue = 2.5f;
    EXPECT_EQ(row.GetOptionString(), "Critical + 2.5%");
    row.optionValue = 3;
    EXPECT_EQ(row.GetOptionString(), "Critical + 3%");
    row.option = "gold";
    EXPECT_EQ(row.GetOptionString(), "Critical");
    EXPECT_EQ(SkillAdditionalOptionData::CopyOf(nullptr).option, "");
}

}  // namespace

namespace {

TEST(RandomBoxCatalog, RaritiesComeFromTheirRangeByWeight) {
    RandomBoxCatalogData row;
    row.commonProbability = 10;
    row.uncommonProbability = 10;
    row.rareProbability = 10;
    row.heroProbability = 80;
    row.legendProbability = 15;
    row.mythProbability = 5;
    row.minRarity = ItemData::Rarity::HERO;
    row.maxRarity = ItemData::Rarity::MYTH;
    auto copy = RandomBoxCatalogData::CopyOf(row);
    // Gathers the six separate weights into the list that GetRandomRarity draws from, so it has to
    // run before the first draw.
    copy.SetRarityProbability();
    engine::Random::Global().Seed(5);
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) ++seen[copy.GetRandomRarity()];
    // The weights below HERO do not count: 80 of 80 + 15 + 5 is 0.80, whereas with the other 30 it
    // would be about 0.62. The keys are checked before seen[4] and seen[6] are read, because
    // operator[] could add them.
    EXPECT_EQ(seen.begin()->first, 4);
    EXPECT_EQ(seen.rbegin()->first, 6);
    EXPECT_NEAR(seen[4] / 4000.0, 0.80, 0.03);
    EXPECT_NEAR(seen[6] / 4000.0, 0.05, 0.02);

    struct Case {
        const char* name;
        ItemData::Rarity min;
        ItemData::Rarity max;
        std::vector<int> weights;
        int expected;
    };
    // The result is 0 when either end of the range is NONE or when the weights inside it are all
    // 0, even if rarities outside the range have some.
    const Case cases[] = {
        {"lower weights zero", ItemData::Rarity::HERO, ItemData::Rarity::HERO, {0, 0, 0, 80, 0, 0}, 4},
        {"no minimum", ItemData::Rarity::NONE, ItemData::Rarity::MYTH, {1, 1, 1, 1, 1, 1}, 0},
        {"weights of the range all zero", ItemData::Rarity::RARE, ItemData::Rarity::HERO, {5, 5, 0, 0, 5, 5}, 0},
        {"no top", ItemData::Rarity::COMMON, ItemData::Rarity::NONE, {1, 1, 1, 1, 1, 1}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RandomBoxCatalogData fixed;
        fixed.minRarity = c.min;
        fixed.maxRarity = c.max;
        fixed.rarityProbability = c.weights;
        // Repeated, because a single draw could hit the expected value by chance.
        for (int i = 0; i < 20; ++i) EXPECT_EQ(fixed.GetRandomRarity(), c.expected);
    }
}

}  // namespace

namespace {

TEST(SkillRows, PowerByRarityFallsBackToTheBasePowerBelowRare) {
    CharacterSkillData skill;
    skill.power = 10;
    skill.rarePower = 12.5f;
    skill.heroPower = 15;
    skill.legendPower = 20;
    skill.mythPower = 25;
    // Rarities 3 to 6 have a power of their own. Everything else tried here gets the base power of
    // 10, the too high 7 included.
    const std::pair<int, float> cases[] = {{0, 10}, {1, 10}, {2, 10}, {3, 12.5f}, {4, 15}, {5, 20}, {6, 25}, {7, 10}};
    for (const auto& [rarity, power] : cases) {
        SCOPED_TRACE(rarity);
        EXPECT_FLOAT_EQ(skill.GetRarityPower(rarity), power);
    }
    // Stores the power for rarity 3, which the call without an argument then returns.
    skill.SetRarityPower(3);
    EXPECT_FLOAT_EQ(skill.GetRarityPower(), 12.5f);
}

}  // namespace
