// The spreadsheet source: its set-up and the sheet readers, which fill the tables exactly as the
// file readers do except where a sheet differs.
#include "buffs/EquipmentBuffData.h"
#include "buffs/StageBuffData.h"
#include "character/CharacterData.h"
#include "character/CharacterSkillData.h"
#include "character/CharacterSubSkillData.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/EquipmentLevelData.h"
#include "data/EquipmentRarityData.h"
#include "data/GameSettingData.h"
#include "data/InvenItemData.h"
#include "data/PlayerLevelData.h"
#include "data/SkillAdditionalOptionData.h"
#include "data/TableRow.h"
#include "data/WeightedPick.h"
#include "enemies/EnemyData.h"
#include "equipment/AbilityData.h"
#include "equipment/SkillItemData.h"
#include "events/AchievementData.h"
#include "events/AttendanceData.h"
#include "events/EventAchievementData.h"
#include "events/EventAchievementRewardData.h"
#include "events/EventAchievementWeekData.h"
#include "events/EventBingoRewardData.h"
#include "lobby/ChapterRewardData.h"
#include "lobby/PlayerInfoIconData.h"
#include "modes/DailyDungeonEffectData.h"
#include "modes/HardModeData.h"
#include "modes/InfiniteModeData.h"
#include "modes/InfiniteModeRewardData.h"
#include "modes/TournamentRewardData.h"
#include "run/StageData.h"
#include "run/StageDropTableData.h"
#include "shop/AccruePackageRewardData.h"
#include "shop/DailyShopProductData.h"
#include "shop/GrowthPackageData.h"
#include "shop/HuntingPassData.h"
#include "shop/PackageData.h"
#include "shop/RandomBoxCatalogData.h"
#include "shop/RandomBoxData.h"
#include "shop/ShopData.h"
#include "shop/StagePackageData.h"
#include "shop/StagePassData.h"


#include "data/LocalSheetService.h"
#include "engine/Files.h"
#include "engine/Log.h"

#include <stdexcept>

std::vector<std::string> DBManager::Scopes;
const std::string DBManager::ApplicationName = "runslash table import";

namespace {

// A sheet row as a table row: position i is column i; a row shorter than the columns lacks the
// rest, which fails its reader as a missing column does.
TableRow SheetRow(const std::vector<std::string>& columns, const std::vector<std::string>& cells) {
    TableRow row;
    // The loop stops at the shorter of the two lists, so cells beyond the named columns are
    // dropped. With columns UID, NAME, EXPLAIN and cells "7", "Sword", the row gets UID and NAME
    // but no EXPLAIN entry at all, not an empty one.
    for (std::size_t i = 0; i < columns.size() && i < cells.size(); ++i) row.Add(columns[i], cells[i]);
    return row;
}

}  // namespace

// Has to run before the sheet readers: until it has set the service, each ReadSheet call logs an
// error and returns false. Calling it again replaces the service with a new one built on the
// current folder setting.
void DBManager::SetSheetService() {
    Scopes = {"spreadsheets.readonly"};
    // Only an empty path gets the default, so a path configured beforehand is kept.
    if (credentialsPath.empty()) credentialsPath = engine::Files::DataFolder() / "credentials.json";
    StartCoroutine(CredentialCreate());
    // The default folder is worked out for this call only; sheetExportFolder itself stays empty,
    // so a later call tests it afresh.
    const auto folder = sheetExportFolder.empty() ? engine::Files::DataFolder() / "sheets" : sheetExportFolder;
    service = std::make_shared<LocalSheetService>(folder);
}

// The co_return is what makes this function a coroutine. Without a coroutine keyword in the body
// it would be an ordinary function that has to build and return a Routine itself.
engine::Routine DBManager::CredentialCreate() {
    // The exported sheets need no credentials: nothing is copied and no token is stored.
    co_return;
}

// Falls back to the sheet's own name when no document id is mapped to it, so the map needs entries
// only for sheets whose document is called something else.
std::string DBManager::SheetDocumentId(const std::string& sheet) const {
    const auto it = sheetDocumentIds.find(sheet);
    return it == sheetDocumentIds.end() ? sheet : it->second;
}

// Feeds the rows of one sheet range to addRow in order. The result is true only when there was at
// least one row and addRow took them all, which is what callers with follow-up work rely on.
// Failures derived from std::exception end here: they are logged with the range, and the caller
// sees only false.
bool DBManager::ReadSheet(const std::string& sheet, int spreadNum, const std::string& range,
                          const std::function<void(const std::vector<std::string>&)>& addRow) {
    // The number is part of the tab name: sheet "Stage" with number 3 and range "!B2:AE" gives
    // "Stage3!B2:AE". In this notation the range starts at row 2, which leaves out the first row,
    // and has no last row, so it grows with the sheet.
    const std::string fullRange = sheet + std::to_string(spreadNum) + range;
    try {
        // Thrown inside the try block so that a missing service is logged and reported as false,
        // the same way as a range that cannot be read.
        if (service == nullptr) throw std::runtime_error("no spreadsheet service is set up");
        // The document is looked up by the bare sheet name, without the number; the number only
        // selects the tab inside the range.
        const auto rows = service->GetValues(SheetDocumentId(sheet), fullRange);
        // A range without rows leaves the table empty and is no failure.
        if (rows.empty()) return false;
        // The first row that throws ends the loop. Rows handed over before it are not taken back
        // here, so a false result can still leave a table partly filled.
        for (const auto& cells : rows) addRow(cells);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("DBManager: sheet {}: {}", fullRange, e.what());
        return false;
    }
}

// The pattern the other readers share: a column list, a range, and a lambda that turns each row of
// cells into a named TableRow for the matching Add method. The list is static, so it is built once
// and the lambda can use it without capturing it. The result of ReadSheet is dropped because
// nothing has to follow the rows; a failure shows only in the log.
void DBManager::ReadGameSettingTable2() {
    // Names pair with cells purely by position, the first with column B. A column inserted in the
    // sheet therefore needs its name inserted at the same place here and the range end moved
    // along, or every later value lands under the wrong name.
    static const std::vector<std::string> columns{"KEY", "VALUE"};
    ReadSheet("GameSetting", gameSettingSpreadNum, "!B2:C", [this](const std::vector<std::string>& cells) {
        AddGameSettingRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadCharacterTable2() {
    // Sixteen names for the sixteen columns B to Q. ATK and LVUPATK stand side by side, but HP and
    // LVUPHP come only after the range, speed and delay columns.
    static const std::vector<std::string> columns{"UID", "INDEX", "NAME", "RARITY", "ATTACKTYPE", "ATK", "LVUPATK", "ATKRANGE", "ATKSPEED", "ATKDELAY", "HP", "LVUPHP", "CRITICAL", "DODGE", "SKILLUID", "PASSIVEUID"};
    ReadSheet("Character", characterSpreadNum, "!B2:Q", [this](const std::vector<std::string>& cells) {
        AddCharacterRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadCharacterSkillTable2() {
    // The four rarity powers sit between UPDATABLE and PASSIVE, while the plain POWER is the fifth
    // column. PASSIVE comes last, so a row that ends early loses it first.
    static const std::vector<std::string> columns{"UID", "NAME", "EXPLAIN", "EFFECT", "POWER", "DURATION", "TARGET", "COST", "UPDATABLE", "RAREPOWER", "HEROPOWER", "LEGENDPOWER", "MYTHPOWER", "PASSIVE"};
    ReadSheet("CharacterSkill", characterSkillSpreadNum, "!B2:O", [this](const std::vector<std::string>& cells) {
        AddCharacterSkillRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadStageBuffTable2() {
    static const std::vector<std::string> columns{"UID", "NAME", "EXPLAIN", "EFFECT", "ICONNAME", "POWER", "TARGET", "DURATION", "DELAY", "MAXOVERLAP", "CHANCE1", "CHANCE2", "PRICE", "PREFABINDEX", "BUFFRARITY", "PROBABILITY", "UNLOCK"};
    // The lambda runs while ReadSheet is being evaluated, so by the time the condition is tested
    // all the rows have been added.
    if (ReadSheet("StageBuff", stageBuffSpreadNum, "!B2:R", [this](const std::vector<std::string>& cells) {
        AddStageBuffRow(SheetRow(columns, cells));
    })) {
        // Built from the finished table, hence after the last row. An empty range or a failed row
        // skips this step, even if some rows were already added before the failure.
        SetStageBuffProbabilityDic(0, 0);
    }
}

void DBManager::ReadStageTable2() {
    // Thirty names for columns B to AE. The list is long enough that a shift is hard to spot:
    // STAGEATK and STAGEHP are followed directly by MAPATK and MAPHP, so one missing name would
    // still give readable numbers under the wrong headings.
    static const std::vector<std::string> columns{"UID", "MAPTYPE", "STAGE", "STAGEMAPICON", "STAMINA", "STARTMAP", "MAPNUM", "FIXEDMAP", "MAPLIST", "MIDBOSSMAP", "MIDBOSSUID", "ENDMAP", "BOSSMAP", "BOSS", "AUTODAMAGE", "STAGEATK", "STAGEHP", "MAPATK", "MAPHP", "TUTORIAL", "GOLDPERCOIN", "STAGEGOLD", "STAGEEXP", "CLEARGOLD", "CLEAREXP", "SCROLLDROPNUM", "EQUIPDROP", "EQUIPDROPRARITY", "BACKGROUNDINDEX", "ENEMYLIST"};
    // Each column once: the stage gold fills the boss gold too, as in the file reader.
    ReadSheet("Stage", stageSpreadNum, "!B2:AE", [this](const std::vector<std::string>& cells) {
        AddStageRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadEnemyTable2() {
    // Twenty-five names, which reach from column B to column Z. The twenty-sixth cell, from AA,
    // has no name and is dropped by SheetRow.
    static const std::vector<std::string> columns{"UID", "INDEX", "ENEMYTYPE", "LIFE", "ATTACK", "MOVESPEED", "RANGE", "ATTACKDELAY", "HITTIME", "ATTACKENDDELAY", "ATTACKSPEED", "ATTACKANGLE", "DEFENCECOUNT", "GOLDDROP", "MANADROP", "HPDROP", "SCROLLDROP", "SIGHTWIDTH", "SIGHTHEIGHT", "SIGHTCENTERX", "SIGHTCENTERY", "ATTACKWIDTH", "ATTACKHEIGHT", "ATTACKCENTERX", "ATTACKCENTERY"};
    // The range spans one column more than is read.
    ReadSheet("Enemy", enemySpreadNum, "!B2:AA", [this](const std::vector<std::string>& cells) {
        AddEnemyRow(SheetRow(columns, cells));
    });
}

// The one reader whose range starts at column A and that has no column list, because the number of
// texts varies from row to row. It builds its TableRow by hand instead of going through SheetRow.
void DBManager::ReadMultiStringTable2() {
    // The code, then as many texts as the row has cells after it.
    ReadSheet("MultiString", multiStringSpreadNum, "!A2:I", [this](const std::vector<std::string>& cells) {
        // The check comes first because cells[0] and begin() + 1 are both undefined on an empty
        // vector. ReadSheet catches the exception and logs it, and the rows after this one are not
        // read.
        if (cells.empty()) throw std::invalid_argument("a text row without its code");
        TableRow row;
        row.Add("KEY", cells[0]);
        row.AddList("VALUE", std::vector<std::string>(cells.begin() + 1, cells.end()));
        AddMultiStringRow(row);
    });
}

void DBManager::ReadInvenItemTable2() {
    static const std::vector<std::string> columns{"UID", "NAME", "EXPLAIN", "TYPE", "ICONNAME", "RARITY"};
    // The sheet builds no type lists.
    ReadSheet("Item", invenItemSpreadNum, "!B2:G", [this](const std::vector<std::string>& cells) {
        // The false argument is the difference from the plain pattern; leaving the type lists out
        // is decided per row in AddInvenItemRow.
        AddInvenItemRow(SheetRow(columns, cells), false);
    });
}

void DBManager::ReadEquipmentRarityTable2() {
    // Carries separate plain and relic columns for attack and health, next to each other, followed
    // by the two per-level gains. EquipmentData::SetStat reads its figures from the rows of this
    // table.
    static const std::vector<std::string> columns{"RARITY", "NAME", "MAXLEVEL", "MAXUPGRADE", "ATK", "RELICATK", "HP", "RELICHP", "ATKUP", "HPUP"};
    ReadSheet("EquipmentRarity", equipmentRaritySpreadNum, "!B2:K", [this](const std::vector<std::string>& cells) {
        AddEquipmentRarityRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadEquipmentTable2() {
    // After BASEOPTION the columns alternate between an option's name and its value, five pairs in
    // all. Dropping a single cell would turn the later names into values and the values into
    // names, so pairs have to be added or removed whole.
    static const std::vector<std::string> columns{"UID", "NAME", "EXPLAIN", "EQUIPMENTTYPE", "RELIC", "ICONNAME", "ATK", "HP", "BASEOPTION", "BASEOPTIONVALUE", "OPTION1", "OPTION1VALUE", "OPTION2", "OPTION2VALUE", "OPTION3", "OPTION3VALUE", "OPTION4", "OPTION4VALUE", "OPTION5", "OPTION5VALUE"};
    ReadSheet("Equipment", equipmentSpreadNum, "!B2:U", [this](const std::vector<std::string>& cells) {
        AddEquipmentRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadEquipmentLevelTable2() {
    // Keyed by UPCOUNT rather than by a UID, which is why the first name differs from most of the
    // lists here.
    static const std::vector<std::string> columns{"UPCOUNT", "GOLD", "STONE", "ATKUP", "HPUP"};
    ReadSheet("EquipmentLevel", equipmentLevelSpreadNum, "!B2:F", [this](const std::vector<std::string>& cells) {
        AddEquipmentLevelRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadShopTable2() {
    // Twelve names for columns B to M. ITEMID is spelled this way only in this list; the name has
    // to match what AddShopRow looks up, not the ITEMUID used by other sheets.
    static const std::vector<std::string> columns{"UID", "NAME", "EXPLAIN", "ITEMID", "QUANTITY", "ICON", "CATEGORY", "PAYMENT", "PRICE", "LIMIT", "ADDITIONAL", "HIT"};
    ReadSheet("Shop", shopSpreadNum, "!B2:M", [this](const std::vector<std::string>& cells) {
        AddShopRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadPackageTable2() {
    // The last two columns each hold a whole list in one cell. They are passed on as plain text;
    // splitting them is left to AddPackageRow.
    static const std::vector<std::string> columns{"UID", "NAME", "ICON", "ITEMUIDLIST", "EQUIPMENTUIDLIST"};
    ReadSheet("Package", packageSpreadNum, "!B2:F", [this](const std::vector<std::string>& cells) {
        AddPackageRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadRandomBoxTable2() {
    static const std::vector<std::string> columns{"UID", "NAME", "EXPLAIN", "RANDOMCATALOG", "KEYID"};
    ReadSheet("RandomBox", randomBoxSpreadNum, "!B2:F", [this](const std::vector<std::string>& cells) {
        AddRandomBoxRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadRandomBoxCatalogTable2() {
    // PROBABILITY is followed by one probability column for each rarity, from COMMON to MYTH, in
    // rising order, and then NUM. The rising order matters because a swap would still parse and
    // only shift the odds.
    static const std::vector<std::string> columns{"UID", "CATALOG", "CATEGORY", "ITEMUID", "MINRARITY", "MAXRARITY", "PROBABILITY", "COMMONPROBABILITY", "UNCOMMONPROBABILITY", "RAREPROBABILITY", "HEROPROBABILITY", "LEGENDPROBABILITY", "MYTHPROBABILITY", "NUM"};
    if (ReadSheet("RandomBoxCatalog", randomBoxCatalogSpreadNum, "!B2:O", [this](const std::vector<std::string>& cells) {
        AddRandomBoxCatalogRow(SheetRow(columns, cells));
    })) {
        // As with the stage buffs, this is derived from the whole table and so runs only after a
        // complete, non-empty read.
        SetRandomBoxCatalogProbabilityDic();
    }
}

void DBManager::ReadEquipmentBuffTable2() {
    // Close to the stage buff columns but not the same: there is no ICONNAME after EFFECT, and
    // PREFABINDEX follows CHANCE2 directly because there is no PRICE. The two lists cannot be
    // exchanged.
    static const std::vector<std::string> columns{"UID", "NAME", "EXPLAIN", "EFFECT", "POWER", "TARGET", "DURATION", "DELAY", "MAXOVERLAP", "CHANCE1", "CHANCE2", "PREFABINDEX"};
    ReadSheet("EquipmentBuff", equipmentbuffSpreadNum, "!B2:M", [this](const std::vector<std::string>& cells) {
        AddEquipmentBuffRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadChapterRewardTable2() {
    static const std::vector<std::string> columns{"UID", "STAGE", "CHAPTER", "REWARDTYPE", "REWARDUID", "REWARDVALUE"};
    ReadSheet("ChapterReward", chapterRewardSpreadNum, "!B2:G", [this](const std::vector<std::string>& cells) {
        AddChapterRewardRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadAbilityTable2() {
    static const std::vector<std::string> columns{"UID", "LEVEL", "NAME", "ICON", "UPGRADEOPTION", "UPGRADEVALUE", "MAXUPGRADE", "UPGRADEGOLD", "UPGRADESTONE", "ORDER"};
    // The sheet counts a skipped row's level toward the highest level.
    ReadSheet("Ability", abilitySpreadNum, "!B2:K", [this](const std::vector<std::string>& cells) {
        // The true argument is what makes the skipped rows count. The cells are named in the same
        // way as for the other sheets.
        AddAbilityRow(SheetRow(columns, cells), true);
    });
}

void DBManager::ReadSkillItemTable2() {
    static const std::vector<std::string> columns{"UID", "NAME", "EXPLAIN", "SKILLTYPE", "ICONNAME", "SKILLUID"};
    ReadSheet("SkillItem", skillItemSpreadNum, "!B2:G", [this](const std::vector<std::string>& cells) {
        AddSkillItemRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadSkillAdditionalOptionTable2() {
    static const std::vector<std::string> columns{"UID", "NAME", "OPTION", "PROBABILITY", "MINVALUE", "MAXVALUE", "DEVIDEDVALUE"};
    ReadSheet("SkillAdditionalOption", skillAdditionalOptionSpreadNum, "!B2:H", [this](const std::vector<std::string>& cells) {
        AddSkillAdditionalOptionRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadCharacterSubSkillTable2() {
    // Here PREFABINDEX and TRIGGER come before POWER, and COOLTIME separates POWER from the four
    // rarity powers, unlike the character skill sheet.
    static const std::vector<std::string> columns{"UID", "NAME", "EXPLAIN", "PREFABINDEX", "TRIGGER", "POWER", "COOLTIME", "RAREPOWER", "HEROPOWER", "LEGENDPOWER", "MYTHPOWER"};
    ReadSheet("CharacterSubSkill", characterSubSkillSpreadNum, "!B2:L", [this](const std::vector<std::string>& cells) {
        AddCharacterSubSkillRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadTournamentRewardTable2() {
    static const std::vector<std::string> columns{"UID", "SEASON", "TOURNAMENTTIER", "MINRANK", "MAXRANK", "REWARDUID", "REWARDQUANTITY"};
    ReadSheet("TournamentReward", tournamentRewardSpreadNum, "!B2:H", [this](const std::vector<std::string>& cells) {
        AddTournamentRewardRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadPlayerLevelTable2() {
    // The quantity comes before the rarity in this sheet, while the attendance, event achievement
    // reward and hard mode sheets have the rarity first. Copying a reward block from one list to
    // another would swap the two values without any missing column to reveal it.
    static const std::vector<std::string> columns{"LEVEL", "EXP", "REWARDTYPE", "REWARDUID", "REWARDQUANTITY", "REWARDRARITY", "ATKUP", "HPUP"};
    ReadSheet("PlayerLevel", playerLevelSpreadNum, "!B2:I", [this](const std::vector<std::string>& cells) {
        AddPlayerLevelRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadEventAchievementTable2() {
    static const std::vector<std::string> columns{"UID", "INDEX", "NAME", "EXPLAIN", "CLEARCONDITION", "COUNT", "CLEARCOIN", "LINKED"};
    ReadSheet("EventAchievement", eventAchievementSpreadNum, "!B2:I", [this](const std::vector<std::string>& cells) {
        AddEventAchievementRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadEventAchievementRewardTable2() {
    // Rarity before quantity, the reverse of the player level sheet.
    static const std::vector<std::string> columns{"UID", "INDEX", "REWARDTYPE", "REWARDUID", "REWARDRARITY", "REWARDQUANTITY", "COST", "MAXQUANTITY"};
    ReadSheet("EventAchievementReward", eventAchievementRewardSpreadNum, "!B2:I", [this](const std::vector<std::string>& cells) {
        AddEventAchievementRewardRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadAchievementTable2() {
    static const std::vector<std::string> columns{"UID", "EXPLAIN", "CLEARCONDITION", "CATEGORY", "CLEARNUM", "SEASONEXP", "REWARDGOLD", "REWARDJEWEL", "REWARDITEM", "LINKED"};
    ReadSheet("Achievement", achievementSpreadNum, "!B2:K", [this](const std::vector<std::string>& cells) {
        AddAchievementRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadAttendanceTable2() {
    static const std::vector<std::string> columns{"UID", "TYPE", "DAY", "REWARDTYPE", "REWARDUID", "REWARDRARITY", "REWARDQUANTITY", "BACKGROUND"};
    ReadSheet("Attendance", attendanceSpreadNum, "!B2:I", [this](const std::vector<std::string>& cells) {
        AddAttendanceRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadStageDropTableTable2() {
    static const std::vector<std::string> columns{"UID", "TABLE", "ITEMTYPE", "ITEMUID", "ITEMRARITY", "QUANTITY", "PROBABILITY"};
    // Tests the result because the drop probabilities depend on the full set of rows.
    if (ReadSheet("StageDropTable", stageDropTableSpreadNum, "!B2:H", [this](const std::vector<std::string>& cells) {
        AddStageDropTableRow(SheetRow(columns, cells));
    })) {
        // Not reached when the sheet is empty or a row fails, so whatever was built earlier is
        // left as it is.
        SetStageDropTableProbabilityDic();
    }
}

void DBManager::ReadDailyDungeonEffectTable2() {
    static const std::vector<std::string> columns{"UID", "TYPE", "EFFECT", "ICON", "NAME", "EXPLAIN", "VALUE1", "VALUE2", "PROBABILITY", "PREFABINDEX"};
    if (ReadSheet("DailyDungeonEffect", dailyDungeonEffectSpreadNum, "!B2:K", [this](const std::vector<std::string>& cells) {
        AddDailyDungeonEffectRow(SheetRow(columns, cells));
    })) {
        // Follows the last row for the same reason as the other probability tables: it needs every
        // effect's PROBABILITY to be in place first.
        SetDailyDungeonEffectProbabilityDic();
    }
}

void DBManager::ReadGrowthPackageTable2() {
    // Growth packages, stage passes and hunting passes share this nine-column layout of one free
    // and two charged rewards. Only the third name differs: LEVEL here, STAGE and HUNT in the
    // other two. In each reward pair the uid precedes the amount.
    static const std::vector<std::string> columns{"UID", "TYPE", "LEVEL", "FREEREWARDUID", "FREEREWARD", "CHARGEDREWARDUID1", "CHARGEDREWARD1", "CHARGEDREWARDUID2", "CHARGEDREWARD2"};
    ReadSheet("GrowthPackage", growthPackageSpreadNum, "!B2:J", [this](const std::vector<std::string>& cells) {
        AddGrowthPackageRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadDailyShopProductTable2() {
    static const std::vector<std::string> columns{"UID", "PRODUCT", "NUM", "PAYMENT", "PRICE", "DISCOUNT"};
    ReadSheet("DailyShopProduct", dailyShopProductSpreadNum, "!B2:G", [this](const std::vector<std::string>& cells) {
        AddDailyShopProductRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadEventAchievementWeekTable2() {
    // Matches the EventAchievement columns up to CLEARCOIN, then goes on with CLEARJEWEL and DAY
    // where that sheet has LINKED.
    static const std::vector<std::string> columns{"UID", "INDEX", "NAME", "EXPLAIN", "CLEARCONDITION", "COUNT", "CLEARCOIN", "CLEARJEWEL", "DAY"};
    ReadSheet("EventAchievementWeek", eventAchievementWeekSpreadNum, "!B2:J", [this](const std::vector<std::string>& cells) {
        AddEventAchievementWeekRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadAccruePackageRewardTable2() {
    static const std::vector<std::string> columns{"UID", "PACKAGETYPE", "STACK", "REWARDTYPE", "REWARDUID", "REWARDQUANTITY"};
    ReadSheet("AccruePackageReward", accruePackageRewardSpreadNum, "!B2:G", [this](const std::vector<std::string>& cells) {
        AddAccruePackageRewardRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadInfiniteModeTable2() {
    // MAPLIST and ENEMYLIST are single cells here, as in the stage sheet, and are handed on
    // unsplit.
    static const std::vector<std::string> columns{"UID", "MODE", "SECTION", "MAPNUM", "MAPLIST", "AUTODAMAGE", "MAPATK", "MAPHP", "ENEMYITEMVALUE", "MAPITEMVALUE", "MOVESPEED", "ENEMYLIST"};
    ReadSheet("InfiniteMode", infiniteModeSpreadNum, "!B2:M", [this](const std::vector<std::string>& cells) {
        AddInfiniteModeRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadInfiniteModeRewardTable2() {
    // Four names against the five columns B to F; the cell from column F is dropped.
    static const std::vector<std::string> columns{"UID", "MODE", "SCORE", "REWARD"};
    // The range spans one column more than is read.
    ReadSheet("InfiniteModeReward", infiniteModeRewardSpreadNum, "!B2:F", [this](const std::vector<std::string>& cells) {
        AddInfiniteModeRewardRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadStagePassTable2() {
    static const std::vector<std::string> columns{"UID", "TYPE", "STAGE", "FREEREWARDUID", "FREEREWARD", "CHARGEDREWARDUID1", "CHARGEDREWARD1", "CHARGEDREWARDUID2", "CHARGEDREWARD2"};
    ReadSheet("StagePass", stagePassSpreadNum, "!B2:J", [this](const std::vector<std::string>& cells) {
        AddStagePassRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadHardModeTable2() {
    static const std::vector<std::string> columns{"UID", "REWARDTYPE", "REWARDUID", "REWARDRARITY", "REWARDQUANTITY"};
    ReadSheet("HardMode", hardModeSpreadNum, "!B2:F", [this](const std::vector<std::string>& cells) {
        AddHardModeRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadPlayerInfoIconTable2() {
    static const std::vector<std::string> columns{"UID", "NAME", "EXPLAIN", "ICONTYPE", "ICONNAME", "RARITY", "CONDITION", "COUNT"};
    ReadSheet("PlayerInfoIcon", playerInfoIconSpreadNum, "!B2:I", [this](const std::vector<std::string>& cells) {
        AddPlayerInfoIconRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadEventBingoRewardTable2() {
    // REWARDINDEX and VALUE stand between the reward's type and its uid, and the quantity precedes
    // the rarity, so the reward columns do not line up with those of the other event sheets.
    static const std::vector<std::string> columns{"UID", "INDEX", "REWARDTYPE", "REWARDINDEX", "VALUE", "REWARDUID", "REWARDQUANTITY", "REWARDRARITY"};
    ReadSheet("EventBingoReward", eventBingoRewardSpreadNum, "!B2:I", [this](const std::vector<std::string>& cells) {
        AddEventBingoRewardRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadHuntingPassTable2() {
    static const std::vector<std::string> columns{"UID", "TYPE", "HUNT", "FREEREWARDUID", "FREEREWARD", "CHARGEDREWARDUID1", "CHARGEDREWARD1", "CHARGEDREWARDUID2", "CHARGEDREWARD2"};
    ReadSheet("HuntingPass", huntingPassSpreadNum, "!B2:J", [this](const std::vector<std::string>& cells) {
        AddHuntingPassRow(SheetRow(columns, cells));
    });
}

void DBManager::ReadStagePackageTable2() {
    // Ends with the same two list columns as the package sheet, but NAME and ICON come after the
    // shop and stage columns rather than straight after the UID.
    static const std::vector<std::string> columns{"UID", "SHOPUID", "STAGETYPE", "STAGE", "NAME", "ICON", "ITEMUIDLIST", "EQUIPMENTUIDLIST"};
    ReadSheet("StagePackage", stagePackageSpreadNum, "!B2:I", [this](const std::vector<std::string>& cells) {
        AddStagePackageRow(SheetRow(columns, cells));
    });
}
