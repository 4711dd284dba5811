/*
 * Checks how the table store turns numbered files of JSON rows into lookups, and how much of a
 * table survives a bad cell, a repeated key or a malformed file. Each case writes a table, calls
 * the matching Set method on the store and then reads back through getters, public containers and
 * the fixture's error list. Rows builds table text by laying small changes over full template
 * rows, so a case shows just the cells it is about. One store serves a whole case, so a table that
 * looks items up needs the item table filled first. Errors also pile up within a case, so loops
 * that check them clear the list before each load.
 */
#include "TableFixture.h"

#include "buffs/StageBuffData.h"
#include "character/CharacterData.h"
#include "character/CharacterSkillData.h"
#include "data/EquipmentData.h"
#include "data/GameSettingData.h"
#include "data/InvenItemData.h"
#include "data/SkillAdditionalOptionData.h"
#include "equipment/AbilityData.h"
#include "equipment/SkillItemData.h"
#include "events/AchievementData.h"
#include "lobby/ChapterRewardData.h"
#include "lobby/PlayerInfoIconData.h"
#include "modes/TournamentRewardData.h"
#include "run/StageData.h"
#include "shop/PackageData.h"
#include "shop/RandomBoxCatalogData.h"

#include <nlohmann/json.hpp>

using datatest::TableTest;
using nlohmann::json;

namespace {

// Rows of a table: a full row of every column, with the cells a case changes.
json Rows(const json& base, std::initializer_list<json> changes) {
    // Each change gets its own copy of the template, so nothing carries over between rows. An
    // empty change, as in Rows(kItem, {{}}), has no items to loop over and yields the template row
    // unchanged.
    json rows = json::array();
    for (const auto& change : changes) {
        json row = base;
        for (const auto& [column, cell] : change.items()) row[column] = cell;
        rows.push_back(row);
    }
    return rows;
}

// Numbers are held as text here, as in the other templates. ATKRANGE, ATKSPEED and LVUPHP are
// written in thousandths, while CRITICAL is written as the plain decimal 5.5.
const json kCharacter = {{"UID", "1"},      {"INDEX", "0"},    {"NAME", "n"},       {"RARITY", "1"},
                         {"ATTACKTYPE", "MELEE"}, {"ATK", "100"}, {"LVUPATK", "1500"}, {"ATKRANGE", "250"},
                         {"ATKSPEED", "1250"}, {"ATKDELAY", "300"}, {"HP", "1000"},  {"LVUPHP", "50"},
                         {"CRITICAL", "5.5"}, {"DODGE", "3"},    {"SKILLUID", "7"},  {"PASSIVEUID", "10"}};

// UPDATABLE and PASSIVE take a word for true or false, not a digit.
const json kSkill = {{"UID", "1"},       {"NAME", "n"},         {"EXPLAIN", "e"},      {"EFFECT", "DASH"},
                     {"POWER", "10"},    {"DURATION", "3000"},  {"TARGET", "0"},       {"COST", "30"},
                     {"UPDATABLE", "True"}, {"RAREPOWER", "1.2"}, {"HEROPOWER", "1.5"}, {"LEGENDPOWER", "2"},
                     {"MYTHPOWER", "2.5"}, {"PASSIVE", "False"}};

// DURATION is in thousandths: 3000 reads back as 3.0.
const json kStageBuff = {{"UID", "1"},        {"NAME", "n"},      {"EXPLAIN", "e"},   {"EFFECT", "ATKUP"},
                         {"ICONNAME", "i"},   {"POWER", "10"},    {"TARGET", "0"},    {"DURATION", "3000"},
                         {"DELAY", "1500"},   {"MAXOVERLAP", "3"}, {"CHANCE1", "0"},  {"CHANCE2", "0"},
                         {"PRICE", "100"},    {"PREFABINDEX", "0"}, {"BUFFRARITY", "NORMAL"}, {"PROBABILITY", "10"},
                         {"UNLOCK", "1"}};

// RARITY is a number in this table, while the catalog template gives its rarities by name.
const json kItem = {{"UID", "gold"}, {"NAME", "n"}, {"EXPLAIN", "e"}, {"TYPE", "MONEY"}, {"ICONNAME", "i"}, {"RARITY", "1"}};

// ITEMUID names the gold item of kItem, so cases using this template fill table 08 before table
// 16.
const json kCatalog = {{"UID", "c1"},      {"CATALOG", "A"},     {"CATEGORY", "MONEY"},    {"ITEMUID", "gold"},
                       {"MINRARITY", "COMMON"}, {"MAXRARITY", "RARE"}, {"PROBABILITY", "1"}, {"COMMONPROBABILITY", "1"},
                       {"UNCOMMONPROBABILITY", "2"}, {"RAREPROBABILITY", "3"}, {"HEROPROBABILITY", "4"},
                       {"LEGENDPROBABILITY", "5"}, {"MYTHPROBABILITY", "6"}, {"NUM", "1"}};

// RELIC decides which pick list a row joins: False puts it in the normal list, True in the relic
// list.
const json kEquipment = {{"UID", "sword"},   {"NAME", "n"},         {"EXPLAIN", "e"},        {"EQUIPMENTTYPE", "WEAPON"},
                         {"RELIC", "False"}, {"ICONNAME", "i"},     {"ATK", "10"},           {"HP", "0"},
                         {"BASEOPTION", "control"}, {"BASEOPTIONVALUE", "1"}, {"OPTION1", "stat_atk"}, {"OPTION1VALUE", "5"},
                         {"OPTION2", "-"},  {"OPTION2VALUE", "0"},  {"OPTION3", "-"},        {"OPTION3VALUE", "0"},
                         {"OPTION4", "-"},  {"OPTION4VALUE", "0"},  {"OPTION5", "-"},        {"OPTION5VALUE", "0"}};

// The cases share one store, and a failed load must not leave the character of the previous case
// behind. That makes a null lookup enough to show that the current file was refused.
TEST_F(TableTest, CellKindsConvertOrStopTheTable) {
    struct Case {
        const char* name;
        json change;
        bool loads;
    };
    // The two loading cases come first and the refused ones last. The checks after the loop count
    // on this, since they expect the store to be left without character 1.
    const Case cases[] = {
        {"thousandths", {{"ATKSPEED", "1250"}}, true},
        {"a JSON number cell", {{"ATK", 120}}, true},
        {"an integer written 12.5", {{"RARITY", "12.5"}}, false},
        {"a decimal with a comma", {{"CRITICAL", "5,5"}}, false},
        {"a missing column", {{"HP", nullptr}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json row = kCharacter;
        for (const auto& [column, cell] : c.change.items()) {
            // A null in a change is a marker for removing the column. Writing the null itself
            // would test an empty cell instead of a missing one.
            if (cell.is_null()) {
                row.erase(column);
            } else {
                row[column] = cell;
            }
        }
        Write("02", json::array({row}).dump());
        // Without this the error of one refused case would still be in the list when the next case
        // checks it.
        errors.clear();
        store->SetCharacterDic();
        // The row and the log must agree: a loaded table gives the character and no error, a
        // refused one gives an error and no character.
        EXPECT_EQ(store->GetCharacter(1) != nullptr, c.loads);
        EXPECT_EQ(errors.empty(), c.loads);
    }
    // The last case lacked HP and was refused, so the values checked below can only come from the
    // load that follows.
    const auto character = store->GetCharacter(1);
    ASSERT_EQ(character, nullptr);
    Write("02", json::array({kCharacter}).dump());
    store->SetCharacterDic();
    ASSERT_NE(store->GetCharacter(1), nullptr);
    // Worked through the template: 1250 / 1000 = 1.25, 50 / 1000 = 0.05 and 250 / 1000 = 0.25.
    // CRITICAL is not divided and stays 5.5.
    EXPECT_FLOAT_EQ(store->GetCharacter(1)->atkSpeed, 1.25f);
    EXPECT_FLOAT_EQ(store->GetCharacter(1)->lvUpHp, 0.05f);
    EXPECT_FLOAT_EQ(store->GetCharacter(1)->atkRange, 0.25f);
    EXPECT_FLOAT_EQ(store->GetCharacter(1)->critical, 5.5f);
}

TEST_F(TableTest, FlagsAreWordsInAnyCaseAndNothingElse) {
    // Rows 1 and 2 differ from the template in letter case only and must load. Row 4 is valid on
    // its own, so its absence shows that row 3 ended the reading and was not merely skipped.
    Write("03", Rows(kSkill, {{{"UID", "1"}, {"UPDATABLE", "true"}},
                              {{"UID", "2"}, {"UPDATABLE", "FALSE"}},
                              {{"UID", "3"}, {"UPDATABLE", "1"}},
                              {{"UID", "4"}}})
                    .dump());
    store->SetCharacterSkillDic();
    ASSERT_NE(store->GetCharacterSkillData(1), nullptr);
    EXPECT_TRUE(store->GetCharacterSkillData(1)->updatable);
    ASSERT_NE(store->GetCharacterSkillData(2), nullptr);
    EXPECT_FALSE(store->GetCharacterSkillData(2)->updatable);
    // The flag 1 stops the table there: its row and every later row are lost.
    EXPECT_EQ(store->GetCharacterSkillData(3), nullptr);
    EXPECT_EQ(store->GetCharacterSkillData(4), nullptr);
    // Stopping logs one error for the table, not one for each row that is lost.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(TableTest, UnknownMemberNamesGiveTheFirstMember) {
    struct Case {
        const char* name;
        const char* cell;
        CharacterData::AttackType expected;
    };
    // Unlike flags, member names must match exactly: lower case or one trailing blank is enough to
    // miss. A miss is no failure, so the row still loads and carries NONE.
    const Case cases[] = {{"exact", "RANGED", CharacterData::AttackType::RANGED},
                          {"lower case", "melee", CharacterData::AttackType::NONE},
                          {"with a blank", "MELEE ", CharacterData::AttackType::NONE},
                          {"unknown", "SWORD", CharacterData::AttackType::NONE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write("02", Rows(kCharacter, {{{"ATTACKTYPE", c.cell}}}).dump());
        store->SetCharacterDic();
        ASSERT_NE(store->GetCharacter(1), nullptr);
        EXPECT_EQ(store->GetCharacter(1)->attackType, c.expected);
    }
    // END repeats the last rarity's value and prints as MYTH, so the cell "END" names nothing.
    Write("08", Rows(kItem, {{}}).dump());
    // The catalog row below names gold, so the item table has to hold it before the catalog is
    // read.
    store->SetItemDic();
    Write("16", Rows(kCatalog, {{{"MINRARITY", "END"}, {"MAXRARITY", "MYTH"}}}).dump());
    store->SetRandomBoxCatalogDic();
    ASSERT_NE(store->GetRandomBoxCatalogData("c1"), nullptr);
    EXPECT_EQ(store->GetRandomBoxCatalogData("c1")->minRarity, ItemData::Rarity::NONE);
    // MYTH in the same row still resolves, so the fallback touches just the cell that named
    // nothing.
    EXPECT_EQ(store->GetRandomBoxCatalogData("c1")->maxRarity, ItemData::Rarity::MYTH);
}

TEST_F(TableTest, ARepeatedKeyStopsTheFirstGroupAndIsSkippedByTheSecond) {
    // Rows a and b go in, the second a stops the load, and c is never reached. That leaves two
    // entries, with a still holding 1.
    Write("01", R"([{"KEY":"a","VALUE":"1"},{"KEY":"b","VALUE":"2"},{"KEY":"a","VALUE":"3"},{"KEY":"c","VALUE":"4"}])");
    store->SetGameSettingDic();
    EXPECT_EQ(store->gameSettingDic->Count(), 2u);
    EXPECT_EQ(store->GetGameSettingData("a")->value, "1");
    EXPECT_EQ(store->GetGameSettingData("c"), nullptr);

    // Table 02 treats the same mistake differently: the second row with uid 1 is passed over and
    // reading goes on to uid 3. Uids 1, 2 and 3 make three entries, and the first row keeps its
    // name.
    Write("02", Rows(kCharacter, {{{"UID", "1"}, {"NAME", "first"}},
                                  {{"UID", "2"}},
                                  {{"UID", "1"}, {"NAME", "second"}},
                                  {{"UID", "3"}}})
                    .dump());
    store->SetCharacterDic();
    EXPECT_EQ(store->characterDic->Count(), 3u);
    EXPECT_EQ(store->GetCharacter(1)->name, "first");
    ASSERT_NE(store->GetCharacter(3), nullptr);
}

TEST_F(TableTest, RepeatedKeysAndTheListIndexes) {
    // Table 08: the repeated row has joined its type list when its add fails.
    Write("08", Rows(kItem, {{{"UID", "gold"}}, {{"UID", "jewel"}}, {{"UID", "gold"}}, {{"UID", "stamina"}}}).dump());
    store->SetItemDic();
    // The table holds gold and jewel, but the MONEY list holds three rows: gold, jewel and the
    // repeated gold. Code that walks the type list can therefore meet a uid twice, and the list
    // can be longer than the table.
    EXPECT_EQ(store->invenItemDic->Count(), 2u);
    EXPECT_EQ(store->GetInvenItemTypeList(static_cast<int>(ItemData::ItemType::MONEY))->size(), 3u);
    EXPECT_EQ(store->GetInvenItemData("stamina"), nullptr);

    // Table 16: the failing add comes before the row joins its catalog list.
    Write("16", Rows(kCatalog, {{{"UID", "c1"}, {"CATALOG", "A"}}, {{"UID", "c1"}, {"CATALOG", "B"}}}).dump());
    store->SetRandomBoxCatalogDic();
    EXPECT_EQ(store->GetRandomBoxCatalogListData("A")->size(), 1u);
    // The list for catalog B is made before the add that fails, so the lookup finds an empty list
    // and not null.
    ASSERT_NE(store->GetRandomBoxCatalogListData("B"), nullptr);
    EXPECT_TRUE(store->GetRandomBoxCatalogListData("B")->empty());
    // The table stopped, so no catalog got its ranges.
    EXPECT_EQ(store->GetRandomBoxCatalogData("c1")->pMax, 0);

    // Table 21: a repeated uid stays in the pick list and takes part in the draw.
    Write("21", R"([{"UID":"1","NAME":"a","OPTION":"attack","PROBABILITY":"10","MINVALUE":"1","MAXVALUE":"2","DEVIDEDVALUE":"1"},
                    {"UID":"1","NAME":"b","OPTION":"hp","PROBABILITY":"5","MINVALUE":"1","MAXVALUE":"2","DEVIDEDVALUE":"1"}])");
    store->SetSkillAdditionalOptionDic();
    EXPECT_EQ(store->skillAdditionalOptionDic->Count(), 1u);
    ASSERT_EQ(store->skillAdditionalOptionList->size(), 2u);
    // The weights are 10 and 5. The repeated row starts one past the first row's ten, at 11, and
    // ends at 10 + 5 = 15, so it can be drawn although the uid table has no entry for it.
    EXPECT_EQ((*store->skillAdditionalOptionList)[1]->pMin, 11);
    EXPECT_EQ((*store->skillAdditionalOptionList)[1]->pMax, 15);

    // Tables 18 and 19: a repeated pair in the nested index stops the table.
    Write("18", R"([{"UID":"1","STAGE":"1","CHAPTER":"1","REWARDTYPE":"MONEY","REWARDUID":"gold","REWARDVALUE":"1"},
                    {"UID":"2","STAGE":"1","CHAPTER":"1","REWARDTYPE":"MONEY","REWARDUID":"gold","REWARDVALUE":"1"},
                    {"UID":"3","STAGE":"1","CHAPTER":"2","REWARDTYPE":"MONEY","REWARDUID":"gold","REWARDVALUE":"1"}])");
    store->SetChapterRewardDic();
    // The row of the repeated pair has entered the uid table before the index add fails.
    EXPECT_NE(store->GetChapterRewardData(2), nullptr);
    EXPECT_EQ(store->GetChapterRewardData(3), nullptr);
    // Stage 1 keeps chapter 1 alone: the second row repeats the pair 1 and 1, and the row for
    // chapter 2 comes after the stop.
    EXPECT_EQ(store->GetChapterReward_StageData(1)->Count(), 1u);
}

TEST_F(TableTest, SkipRulesDropRowsAfterTheirCellsAreRead) {
    // The row with uid -1 and the second row with uid 7 are dropped without ending the load, which
    // leaves uids 7 and 8.
    Write("04", Rows(kStageBuff, {{{"UID", "-1"}}, {{"UID", "7"}, {"NAME", "first"}}, {{"UID", "7"}, {"NAME", "second"}}, {{"UID", "8"}}})
                    .dump());
    store->SetStageBuffDic();
    EXPECT_EQ(store->stageBuffDic->Count(), 2u);
    EXPECT_EQ(store->GetStageBuffData(7)->name, "first");
    EXPECT_FLOAT_EQ(store->GetStageBuffData(7)->duration, 3.0f);
    // Here a repeated uid stays out of the probability list as well, unlike the pick list of table
    // 21, where it takes part in the draw.
    ASSERT_EQ(store->stageBuffProbabilityList->size(), 2u);
    EXPECT_EQ((*store->stageBuffProbabilityList)[0]->name, "first");

    // HAT names no equipment type, and in this table that drops the row instead of giving it the
    // first member. Row c still loads after it, so the load was not stopped.
    Write("09", Rows(kEquipment, {{{"UID", "a"}}, {{"UID", "b"}, {"EQUIPMENTTYPE", "HAT"}}, {{"UID", "c"}, {"RELIC", "true"}}}).dump());
    store->SetEquipmentDic();
    EXPECT_EQ(store->GetEquipmentData("b"), nullptr);
    ASSERT_NE(store->GetEquipmentData("c"), nullptr);
    // Row a is the one normal piece and row c the one relic. The dropped row b is in neither list.
    EXPECT_EQ(store->equipmentNormalList->size(), 1u);
    ASSERT_EQ(store->equipmentRelicList->size(), 1u);
    EXPECT_EQ((*store->equipmentRelicList)[0]->uid, "c");

    // A skipped row's cells are still read: one that does not convert stops the table.
    Write("09", Rows(kEquipment, {{{"UID", "a"}, {"EQUIPMENTTYPE", "HAT"}, {"OPTION1VALUE", "12.5"}}, {{"UID", "b"}}}).dump());
    store->SetEquipmentDic();
    // Row b is valid but comes after the stop, so it is missing too. A count of zero also shows
    // that rows a and c of the previous load were cleared.
    EXPECT_EQ(store->equipmentDic->Count(), 0u);

    // A uid of a single dash marks a row to drop, as -1 does in the tables with numeric uids.
    Write("20", R"([{"UID":"-","NAME":"n","EXPLAIN":"e","SKILLTYPE":"MAINSKILL","ICONNAME":"i","SKILLUID":"7"},
                    {"UID":"book","NAME":"n","EXPLAIN":"e","SKILLTYPE":"SUBSKILL2","ICONNAME":"i","SKILLUID":"2"}])");
    store->SetSkillItemDic();
    EXPECT_EQ(store->skillItemDic->Count(), 1u);
    // The rows have no column for the item type, so the reader sets SKILLBOOK itself.
    EXPECT_EQ(store->GetSkillItemData("book")->itemType, ItemData::ItemType::SKILLBOOK);
    EXPECT_EQ(store->GetSkillItemData("book")->skillType, SkillItemData::SkillType::SUBSKILL2);

    // A skipped ability row does not count toward the highest level.
    Write("19", R"([{"UID":"1","LEVEL":"1","NAME":"n","ICON":"i","UPGRADEOPTION":"ATKUP","UPGRADEVALUE":"2","MAXUPGRADE":"10","UPGRADEGOLD":"1","UPGRADESTONE":"0","ORDER":"1"},
                    {"UID":"2","LEVEL":"3","NAME":"n","ICON":"i","UPGRADEOPTION":"HPUP","UPGRADEVALUE":"2","MAXUPGRADE":"10","UPGRADEGOLD":"1","UPGRADESTONE":"0","ORDER":"1"},
                    {"UID":"-1","LEVEL":"9","NAME":"n","ICON":"i","UPGRADEOPTION":"HPUP","UPGRADEVALUE":"2","MAXUPGRADE":"10","UPGRADEGOLD":"1","UPGRADESTONE":"0","ORDER":"2"}])");
    store->SetAbilityDic();
    // Levels 1 and 3 count. Level 9 belongs to the row with uid -1, so letting it count would
    // report a level that has no data.
    EXPECT_EQ(store->GetMaxAbilityLevel(), 3);
    EXPECT_EQ(store->GetAbility_LevelData(3)->Count(), 1u);
}

TEST_F(TableTest, AFileThatIsNoTableLeavesItEmpty) {
    struct Case {
        const char* name;
        const char* text;
        bool base64;
    };
    // The cases fail at three successive stages: decoding the text, parsing the JSON and finding
    // an array at the top. The last one is valid JSON, so the parser alone would accept it.
    const Case cases[] = {{"not Base64", "###", false},
                          {"not JSON", "[{\"KEY\":", true},
                          {"not an array", "{\"KEY\":\"a\",\"VALUE\":\"1\"}", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Write would encode the text and turn ### into valid Base64, so the case about bad
        // encoding has to put its text in the file as it is.
        if (c.base64) {
            Write("01", c.text);
        } else {
            WriteRaw("01", c.text);
        }
        errors.clear();
        store->SetGameSettingDic();
        EXPECT_EQ(store->gameSettingDic->Count(), 0u);
        EXPECT_EQ(errors.size(), 1u);
    }
}

TEST_F(TableTest, ARowOfTheWrongShapeKeepsTheRowsBeforeIt) {
    struct Case {
        const char* name;
        const char* text;
        std::size_t rows;
    };
    // In the first three cases the rows before the bad one stay: a and b before the bare 5, and
    // only a before the nested cells. The last case keeps none, although its first row is whole,
    // because the text as a whole fails to parse before rows are taken.
    const Case cases[] = {
        {"a row that is no object", R"([{"KEY":"a","VALUE":"1"},{"KEY":"b","VALUE":"2"},5,{"KEY":"c","VALUE":"3"}])", 2},
        {"a cell that is an object", R"([{"KEY":"a","VALUE":"1"},{"KEY":"b","VALUE":{"x":1}},{"KEY":"c","VALUE":"3"}])", 1},
        {"a list of lists", R"([{"KEY":"a","VALUE":"1"},{"KEY":"b","VALUE":[[1]]}])", 1},
        {"a bad row in text that is no JSON", R"([{"KEY":"a","VALUE":"1"},5,{"KEY":)", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write("01", c.text);
        errors.clear();
        store->SetGameSettingDic();
        EXPECT_EQ(store->gameSettingDic->Count(), c.rows);
        // However many rows are lost, the load reports one error.
        EXPECT_EQ(errors.size(), 1u);
    }
}

TEST_F(TableTest, PackageContentsNeedTheirItemsAndWholeEntries) {
    Write("08", Rows(kItem, {{{"UID", "gold"}, {"RARITY", "1"}}, {{"UID", "jewel"}, {"RARITY", "3"}}}).dump());
    // The package reader takes each item's rarity from the item table, so the items must be in
    // place before SetPackageDic runs.
    store->SetItemDic();
    // Items are listed in pairs of uid and number, equipment in groups of three that end in a
    // rarity. The uid sword is accepted although this case fills no equipment table, while ruby
    // must be a known item.
    Write("14", R"([{"UID":"p1","NAME":"n","ICON":"i","ITEMUIDLIST":"gold/500/jewel/30","EQUIPMENTUIDLIST":"sword/1/5"},
                    {"UID":"p2","NAME":"n","ICON":"i","ITEMUIDLIST":"-","EQUIPMENTUIDLIST":"-"},
                    {"UID":"p3","NAME":"n","ICON":"i","ITEMUIDLIST":"ruby/1","EQUIPMENTUIDLIST":"-"},
                    {"UID":"p4","NAME":"n","ICON":"i","ITEMUIDLIST":"-","EQUIPMENTUIDLIST":"-"}])");
    store->SetPackageDic();
    const auto p1 = store->GetPackageData("p1");
    ASSERT_NE(p1, nullptr);
    ASSERT_EQ(p1->itemUidListDic.size(), 2u);
    EXPECT_EQ(p1->itemUidListDic[1].uid, "jewel");
    EXPECT_EQ(p1->itemUidListDic[1].num, 30);
    // The rarity 3 is not in the package text; it comes from the jewel row of table 08.
    EXPECT_EQ(p1->itemUidListDic[1].rarity, 3);
    ASSERT_EQ(p1->equipmentUidListDic.size(), 1u);
    EXPECT_EQ(p1->equipmentUidListDic[0].rarity, 5);
    // A dash means an empty list, and the package itself still loads.
    EXPECT_TRUE(store->GetPackageData("p2")->itemUidListDic.empty());
    // An item the item table lacks stops the table at its row.
    EXPECT_EQ(store->GetPackageData("p3"), nullptr);
    // The row p4 is valid by itself and is lost only because it follows the stop at p3.
    EXPECT_EQ(store->GetPackageData("p4"), nullptr);
}

TEST_F(TableTest, StageRowsParseTheirListsAndIndexByMapTypeText) {
    // List cells split at slashes, and each entry of MIDBOSSMAP splits again at underscores. The
    // changed rows below override just the cells whose other forms are being checked.
    const json base = {{"UID", "1"},        {"MAPTYPE", "STAGE"},  {"STAGE", "1"},         {"STAGEMAPICON", "i"},
                       {"STAMINA", "5"},    {"STARTMAP", "100"},   {"MAPNUM", "5"},        {"FIXEDMAP", "False"},
                       {"MAPLIST", "1/30/70"}, {"MIDBOSSMAP", "3_250_912/6_350_913"}, {"MIDBOSSUID", "302/305"},
                       {"ENDMAP", "101"},   {"BOSSMAP", "910"},    {"BOSS", "302/?/303"},  {"AUTODAMAGE", "1.5"},
                       {"STAGEATK", "1"},   {"STAGEHP", "1"},      {"MAPATK", "1"},        {"MAPHP", "1"},
                       {"TUTORIAL", "-"},   {"GOLDPERCOIN", "1"},  {"STAGEGOLD", "120"},   {"STAGEEXP", "1"},
                       {"CLEARGOLD", "1"},  {"CLEAREXP", "1"},     {"SCROLLDROPNUM", "2"}, {"EQUIPDROP", "1"},
                       {"EQUIPDROPRARITY", "70/25/5"}, {"BACKGROUNDINDEX", "1"}, {"ENEMYLIST", "100//101"}};
    // Rows 2 and 3 share the map type HARD and stage 3 on purpose, and row 4 spells the type in
    // mixed case to miss the index.
    Write("05", Rows(base, {{{"UID", "1"}},
                            {{"UID", "2"}, {"MAPTYPE", "HARD"}, {"STAGE", "3"}, {"MAPLIST", "0/201/305"}, {"BOSS", "-1"},
                             {"MIDBOSSMAP", "-"}, {"MIDBOSSUID", "-1"}, {"EQUIPDROPRARITY", "-"}},
                            {{"UID", "3"}, {"MAPTYPE", "HARD"}, {"STAGE", "3"}},
                            {{"UID", "4"}, {"MAPTYPE", "Hard"}, {"STAGE", "4"}}})
                    .dump());
    store->SetStageDic();
    const auto stage = store->GetStageData(1);
    ASSERT_NE(stage, nullptr);
    // The single STAGEGOLD cell of 120 fills both gold fields.
    EXPECT_EQ(stage->bossGold, 120);
    EXPECT_EQ(stage->stageGold, 120);
    EXPECT_TRUE(stage->randomMap);
    // The leading 1 of 1/30/70 selects random maps and is not a map name. The two names left are
    // filled up with zeros to the five of MAPNUM.
    EXPECT_EQ(stage->mapList, (std::vector<std::string>{"30", "70", "0", "0", "0"}));
    // From 3_250_912 the first part, 3, becomes the index and the last, 912, the map name; the
    // second entry gives 6 and 913 in the same way.
    EXPECT_EQ(stage->midBossMapIndex, (std::vector<int>{3, 6}));
    EXPECT_EQ(stage->midBossLoopMapName, (std::vector<std::string>{"912", "913"}));
    EXPECT_EQ(stage->bossUseUids.size(), 3u);
    // The question mark counts as a slot in bossUseUids, which has three entries, but is left out
    // of bossList. The two lists therefore do not line up by position.
    EXPECT_EQ(stage->bossList, (std::vector<std::string>{"302", "303"}));
    // The maximum is the sum of the weights: 70 + 25 + 5 = 100.
    EXPECT_EQ(stage->equipDropRarityMax, 100);
    // The gap between the two slashes stays as an empty entry, so later entries keep their
    // positions.
    EXPECT_EQ(stage->enemyUidArray, (std::vector<std::string>{"100", "", "101"}));

    const auto named = store->GetStageData(2);
    EXPECT_FALSE(named->randomMap);
    // The leading 0 selects a fixed list. It is not filled up, so it has two names although MAPNUM
    // is 5 here as well.
    EXPECT_EQ(named->mapList, (std::vector<std::string>{"201", "305"}));
    EXPECT_TRUE(named->bossUseUids.empty());
    EXPECT_TRUE(named->midBossUids.empty());
    // A dash in place of the weights leaves nothing to add up, so the maximum is 0.
    EXPECT_EQ(named->equipDropRarityMax, 0);

    // By map type and stage number the first of a repeated pair answers; by uid each row does.
    EXPECT_EQ(store->GetStageData(8, 3)->uid, 2);
    EXPECT_EQ(store->GetStageData(3)->uid, 3);
    // Rows 2 and 3 share one map type and stage number and count once. The row spelt Hard is not
    // counted.
    EXPECT_EQ(store->GetHardStageNum(), 1);
    // Row 4 carries the fallback type STAGE but does not raise this count, which stays at the one
    // row whose cell says STAGE.
    EXPECT_EQ(store->GetStageNum(), 1);
    // A misspelt map type is found by uid but not by map type.
    EXPECT_EQ(store->GetStageData(4)->mapType, StageData::MapType::STAGE);
    EXPECT_EQ(store->GetStageData(8, 4), nullptr);
    // The index goes by the text of the cell, not by the converted type, so the fallback to STAGE
    // does not file the row under map type 0 either.
    EXPECT_EQ(store->GetStageData(0, 4), nullptr);
}

TEST_F(TableTest, IndexesKeepTheCellTextAndBoundNumbers) {
    Write("27", R"([{"UID":"1","EXPLAIN":"e","CLEARCONDITION":"LOGIN","CATEGORY":"DAILY","CLEARNUM":"1","SEASONEXP":"1","REWARDGOLD":"1","REWARDJEWEL":"5","REWARDITEM":"-","LINKED":"0"},
                    {"UID":"1","EXPLAIN":"e","CLEARCONDITION":"END","CATEGORY":"DAILY","CLEARNUM":"1","SEASONEXP":"1","REWARDGOLD":"1","REWARDJEWEL":"5","REWARDITEM":"gold/1/100","LINKED":"0"},
                    {"UID":"2","EXPLAIN":"e","CLEARCONDITION":"LOGIN","CATEGORY":"daily","CLEARNUM":"1","SEASONEXP":"1","REWARDGOLD":"1","REWARDJEWEL":"5","REWARDITEM":"","LINKED":"0"},
                    {"UID":"3","EXPLAIN":"e","CLEARCONDITION":"LOGIN","CATEGORY":"WEEKLY","CLEARNUM":"1","SEASONEXP":"1","REWARDGOLD":"1","REWARDJEWEL":"5","REWARDITEM":"gold/1","LINKED":"0"}])");
    store->SetAchievementDic();
    // Both rows with uid 1 are in the list, so a repeated uid neither stops this table nor keeps
    // its row out of the category. The row spelt daily is not among them.
    EXPECT_EQ(store->GetAchievementCategoryList("DAILY")->size(), 2u);
    EXPECT_EQ(store->GetAchievementData(2)->category, AchievementData::Category::NONE);
    EXPECT_EQ(store->GetAchievementData(2)->rewardItemUid, std::vector<std::string>{"-"});
    EXPECT_EQ(store->GetAchievementData(1)->GetRewardJewel(), 5);
    // A reward text that is no whole triples stops the table at its row.
    EXPECT_EQ(store->GetAchievementData(3), nullptr);
    // The one WEEKLY row is where the load stopped, so no list exists for that text. The getter
    // throws for a category without a list, so callers cannot test for null.
    EXPECT_THROW(store->GetAchievementCategoryList("WEEKLY"), std::out_of_range);

    // Row a holds numbers outside the expected ranges, and row b has a condition that is too high.
    Write("39", R"([{"UID":"a","NAME":"n","EXPLAIN":"e","ICONTYPE":"5","ICONNAME":"i","RARITY":"7","CONDITION":"-1","COUNT":"1"},
                    {"UID":"b","NAME":"n","EXPLAIN":"e","ICONTYPE":"1","ICONNAME":"i","RARITY":"6","CONDITION":"46","COUNT":"1"}])");
    store->SetPlayerInfoIconDic();
    const auto a = store->GetPlayerInfoIconData("a");
    EXPECT_EQ(a->iconType, PlayerInfoIconData::IconType::NONE);
    EXPECT_EQ(a->rarity, ItemData::Rarity::NONE);
    // The condition -1 is carried over unchanged, while the 46 of row b becomes NONE. Callers must
    // be ready for a negative condition.
    EXPECT_EQ(static_cast<int>(a->condition), -1);
    // The type list is keyed by the number in the cell. Row a is found under 5 although its own
    // icon type has become NONE.
    EXPECT_EQ(store->GetPlayerInfoIconTypeList(5)->size(), 1u);
    EXPECT_EQ(store->GetPlayerInfoIconData("b")->condition, AchievementData::ClearCondition::NONE);
    // The rows use types 5 and 1, so type 2 has no list and the getter throws.
    EXPECT_THROW(store->GetPlayerInfoIconTypeList(2), std::out_of_range);
}

TEST_F(TableTest, TournamentRewardsFallBackToSeasonZeroOnlyForAnUnknownSeason) {
    Write("23", R"([{"UID":"1","SEASON":"0","TOURNAMENTTIER":"GOLD","MINRANK":"1","MAXRANK":"1","REWARDUID":"jewel/gold","REWARDQUANTITY":"10/100"},
                    {"UID":"2","SEASON":"3","TOURNAMENTTIER":"SILVER","MINRANK":"1","MAXRANK":"1","REWARDUID":"jewel","REWARDQUANTITY":"5"},
                    {"UID":"3","SEASON":"3","TOURNAMENTTIER":"gold","MINRANK":"1","MAXRANK":"1","REWARDUID":"jewel","REWARDQUANTITY":"5"},
                    {"UID":"4","SEASON":"0","TOURNAMENTTIER":"NONE","MINRANK":"1","MAXRANK":"1","REWARDUID":"jewel","REWARDQUANTITY":"5"}])");
    store->SetTournamentRewardDic();
    // The getters take the tier as a plain number; these two are the values for GOLD and SILVER.
    const int gold = 3;
    const int silver = 2;
    // No row belongs to season 7, so the answer comes from the GOLD row of season 0.
    EXPECT_EQ(store->GetTournamentRewardTierSeasonList(7, gold)->front()->uid, 1);
    // Season 3 is known through its SILVER row, so its lack of a GOLD list gives null and not the
    // season 0 rewards. The lower case gold of row 3 does not fill that gap.
    EXPECT_EQ(store->GetTournamentRewardTierSeasonList(3, gold), nullptr);
    EXPECT_EQ(store->GetTournamentRewardTierSeasonList(3, silver)->front()->uid, 2);
    // A tier text that names no member is kept by uid with tier 0 but in neither index.
    EXPECT_EQ(store->GetTournamentRewardData(3)->tournamentTier, TournamentData::TournamentTier::NONE);
    // The one entry is row 4, whose text is exactly NONE. Row 3 also has tier NONE after
    // conversion but is not listed.
    EXPECT_EQ(store->GetTournamentRewardTierList(0)->size(), 1u);
    // Quantities split at slashes in the same order as the reward uids: 10 goes with jewel and 100
    // with gold.
    EXPECT_EQ(store->GetTournamentRewardData(1)->rewardQuantity, (std::vector<int>{10, 100}));
}

}  // namespace
