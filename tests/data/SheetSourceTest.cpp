/*
 * Feeds tables to the store from CSV sheets in place of its JSON files. SheetTest writes a CSV
 * under the test's own folder, points a table's source at SPREAD, calls that table's Set method
 * and looks the rows up again. The parser and the range reader are also called directly, since the
 * table loads depend on which rows and cells they hand over. The errors list, inherited from the
 * fixture, tells a load that failed from one that merely found nothing.
 */
#include "TableFixture.h"

#include "data/GameSettingData.h"
#include "data/InvenItemData.h"
#include "data/LocalSheetService.h"
#include "data/MultiString.h"
#include "engine/Platform.h"
#include "equipment/AbilityData.h"
#include "modes/InfiniteModeRewardData.h"
#include "run/StageData.h"

#include <fstream>

using datatest::TableTest;

namespace {

TEST(LocalSheetService, ParsesQuotedCsvCells) {
    // A doubled quote inside quotes is one quote, and a line break inside quotes belongs to the
    // cell. The two closing commas give two empty cells, and the last line end starts no third
    // row.
    const auto rows = LocalSheetService::ParseCsv("a,\"b,c\",\"say \"\"hi\"\"\"\r\n\"two\nlines\",,\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"a", "b,c", "say \"hi\""}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"two\nlines", "", ""}));
}

// Sheets exported into a folder of their own, and a desktop build that may read them.
class SheetTest : public TableTest {
protected:
    // The platform is set process-wide rather than on the store, so the destructor has to reset it
    // or later tests would run as a desktop build.
    SheetTest() {
        engine::Platform::Set(engine::Platform::Kind::DESKTOP);
        store->sheetExportFolder = root / "sheets";
        store->SetSheetService();
    }
    ~SheetTest() override { engine::Platform::Reset(); }

    // The path is export folder, document, then sheet name with .csv. Binary mode keeps the line
    // ends exactly as the test wrote them, and the temporary stream is closed before the next
    // statement reads the file.
    void Sheet(const std::string& document, const std::string& sheet, const std::string& csv) const {
        std::filesystem::create_directories(root / "sheets" / document);
        std::ofstream(root / "sheets" / document / (sheet + ".csv"), std::ios::binary) << csv;
    }
};

TEST_F(SheetTest, RangesSkipTheHeaderAndColumnADropTrailingEmptyCells) {
    LocalSheetService sheets(root / "sheets");
    // B2:C drops row 1 and the columns A and D. The row "x,b,," shrinks to the single cell "b",
    // and the two blank rows at the end disappear altogether.
    Sheet("GameSetting", "GameSetting4", "note,KEY,VALUE,remark\nx,a,1,\nx,b,,\n\n,,,\n");
    const auto rows = sheets.GetValues("GameSetting", "GameSetting4!B2:C");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"a", "1"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"b"}));
    // An absent sheet is a runtime_error, while a name that would lead out of the export folder is
    // an invalid_argument. Neither type derives from the other, so callers can tell the two apart.
    EXPECT_THROW(sheets.GetValues("GameSetting", "GameSetting5!B2:C"), std::runtime_error);
    EXPECT_THROW(sheets.GetValues("..", "GameSetting4!B2:C"), std::invalid_argument);
    EXPECT_THROW(sheets.GetValues("GameSetting", "../x!B2:C"), std::invalid_argument);
}

TEST_F(SheetTest, ASheetFillsItsTableAsTheFileWould) {
    store->gameSettingDB = DBManager::DBRoot::SPREAD;
    store->gameSettingSpreadNum = 4;
    // The second row lost its empty value cell, as the service leaves it off: the table stops there.
    Sheet("GameSetting", "GameSetting4", "note,KEY,VALUE\nx,a,15\nx,b,\nx,c,3\n");
    store->SetGameSettingDic();
    EXPECT_EQ(store->GetGameSettingData("a")->GetIntValue(), 15);
    EXPECT_EQ(store->GetGameSettingData("b"), nullptr);
    EXPECT_EQ(store->GetGameSettingData("c"), nullptr);
    EXPECT_EQ(errors.size(), 1u);

    // A source that is neither reads nothing.
    store->gameSettingDB = static_cast<DBManager::DBRoot>(2);
    // Loading again from the unknown source also drops the row "a" that the sheet had filled in.
    store->SetGameSettingDic();
    EXPECT_EQ(store->gameSettingDic->Count(), 0u);
}

TEST_F(SheetTest, TheSheetsOwnDifferences) {
    store->stageDB = DBManager::DBRoot::SPREAD;
    // The number 120 stands in a single cell of this row, and both gold fields are filled from it.
    Sheet("Stage", "Stage0",
          "h\nx,1,STAGE,1,i,5,100,5,False,1/30/70,-,-1,101,910,-,1.5,1,1,1,1,-,1,120,1,1,1,2,1,70/30,1,100/101\n");
    store->SetStageDic();
    ASSERT_NE(store->GetStageData(1), nullptr);
    EXPECT_EQ(store->GetStageData(1)->bossGold, 120);
    EXPECT_EQ(store->GetStageData(1)->stageGold, 120);
    EXPECT_EQ(store->GetStageData(1)->enemyUidArray.size(), 2u);

    // The text rows are as long as their cells: a row of three texts gives three.
    store->multiStringDB = DBManager::DBRoot::SPREAD;
    Sheet("MultiString", "MultiString0", "KEY,KO,EN\nword_notice,알림,Notice,Avis\n");
    store->SetMultiStringDic();
    EXPECT_EQ(store->multiStringDic->At("word_notice").size(), 3u);

    // The item sheet builds no type lists.
    store->invenItemDB = DBManager::DBRoot::SPREAD;
    Sheet("Item", "Item0", "h\nx,gold,n,e,MONEY,i,1\n");
    store->SetItemDic();
    EXPECT_NE(store->GetInvenItemData("gold"), nullptr);
    EXPECT_EQ(store->GetInvenItemTypeList(static_cast<int>(ItemData::ItemType::MONEY)), nullptr);

    // The ability sheet counts a skipped row's level toward the highest level.
    store->abilityDB = DBManager::DBRoot::SPREAD;
    // The second row has uid -1 and is left out of the dictionary, yet its level 9 still becomes
    // the maximum.
    Sheet("Ability", "Ability0", "h\nx,1,1,n,i,ATKUP,2,10,1,0,1\nx,-1,9,n,i,ATKUP,2,10,1,0,2\n");
    store->SetAbilityDic();
    EXPECT_EQ(store->abilityDic->Count(), 1u);
    EXPECT_EQ(store->GetMaxAbilityLevel(), 9);

    // The distance reward sheet spans five columns and reads four.
    store->infiniteModeRewardDB = DBManager::DBRoot::SPREAD;
    Sheet("InfiniteModeReward", "InfiniteModeReward0", "h\nx,1,1,500,gold/1/500,ignored\n");
    store->SetInfiniteModeRewardDic();
    EXPECT_EQ(store->GetInfiniteRewardData(1)->rewardString, "gold/1/500");
}

TEST_F(SheetTest, AnEmptyRangeIsNoFailureAndAMissingServiceIs) {
    store->characterDB = DBManager::DBRoot::SPREAD;
    // With nothing below the header the range is empty, which gives an empty table and no error.
    // Without a service the same call reports one.
    Sheet("Character", "Character0", "header only\n");
    store->SetCharacterDic();
    EXPECT_EQ(store->characterDic->Count(), 0u);
    EXPECT_TRUE(errors.empty());
    store->service = nullptr;
    store->SetCharacterDic();
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(SheetTest, PhoneBuildsReadTheFilesWhateverTheSource) {
    engine::Platform::Set(engine::Platform::Kind::ANDROID);
    store->gameSettingDB = DBManager::DBRoot::SPREAD;
    Write("01", R"([{"KEY":"from","VALUE":"file"}])");
    Sheet("GameSetting", "GameSetting0", "h\nx,from,sheet\n");
    store->SetGameSettingDic();
    EXPECT_EQ(store->GetGameSettingData("from")->value, "file");
}

}  // namespace
