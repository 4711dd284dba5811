// The table readers of the reward, event, mode, pass and package tables.
#include "buffs/EquipmentBuffData.h"
#include "buffs/StageBuffData.h"
#include "character/CharacterData.h"
#include "character/CharacterSkillData.h"
#include "character/CharacterSubSkillData.h"
#include "data/Cell.h"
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


namespace {

// Makes a new, empty container that the Set methods assign over the member before they start a
// read. Rows from an earlier load therefore never mix with the new ones, and anyone still sharing
// the old container keeps it unchanged.
template <typename C>
std::shared_ptr<C> Fresh() {
    return std::make_shared<C>();
}

}  // namespace

// 23 tournament rewards -----------------------------------------------------------------------

void DBManager::SetTournamentRewardDic() {
    // All three containers must exist before ReadFromSource runs, because AddTournamentRewardRow
    // dereferences them without a null check.
    tournamentRewardDic = Fresh<RowDic<int, TournamentRewardData>>();
    tournamentRewardTierDic = Fresh<ListIndex<int, TournamentRewardData>>();
    // Two levels deep: the season number leads to a tier index, and the tier number leads to the
    // list of rows. The inner tier indexes are not made here but when the first usable row of a
    // season arrives.
    tournamentRewardTierSeasonDic = Fresh<OrderedDic<int, std::shared_ptr<ListIndex<int, TournamentRewardData>>>>();
    ReadFromSource(tournamentRewardDB, &DBManager::ReadTournamentRewardTable, &DBManager::ReadTournamentRewardTable2);
}

void DBManager::ReadTournamentRewardTable() {
    // The lambda captures this so that the row handler can fill the containers that
    // SetTournamentRewardDic has just replaced on the same object.
    ReadTableFile("Json/23", [this](const TableRow& row) { AddTournamentRewardRow(row); });
}

// Builds one shared record and files it under up to three keys. The containers hold the same
// object, so a later change to a record through one of them shows in the others.
void DBManager::AddTournamentRewardRow(const TableRow& row) {
    auto data = std::make_shared<TournamentRewardData>();
    data->uid = row.Int("UID");
    data->season = row.Int("SEASON");
    // Kept as a plain int because a negative value marks text that matches no tier, and the filing
    // step below needs to know that. The enum field alone could not tell such a row from a real
    // tier 0.
    const int tier = EnumValue<TournamentData::TournamentTier>(row.Text("TOURNAMENTTIER"));
    // Bounds the stored value only. With tier at -1 the field becomes 0, while the local stays -1
    // and keeps the row out of both tier indexes.
    data->tournamentTier = static_cast<TournamentData::TournamentTier>(tier < 0 ? 0 : tier);
    data->minRank = row.Int("MINRANK");
    data->maxRank = row.Int("MAXRANK");
    data->rewardUidString = row.Text("REWARDUID");
    data->rewardQuantityString = row.Text("REWARDQUANTITY");
    // Takes no arguments, so the uid and quantity strings must already be stored on the record
    // when it is called.
    data->SetReward();
    // A row with an unknown tier skips both tier indexes but is still offered to
    // tournamentRewardDic below, so it can be found by uid and not by tier.
    if (tier >= 0) {
        ListOf(*tournamentRewardTierDic, tier).push_back(data);
        // Find gives a pointer to the stored shared_ptr, or null when the season has no entry. For
        // two rows of season 3, the first creates the tier index and the second reuses it.
        auto* season = tournamentRewardTierSeasonDic->Find(data->season);
        if (season == nullptr) {
            tournamentRewardTierSeasonDic->Add(data->season, Fresh<ListIndex<int, TournamentRewardData>>());
            // Looked up again because the pointer from the first Find is null and does not change
            // when the entry is added.
            season = tournamentRewardTierSeasonDic->Find(data->season);
        }
        // The first star follows the pointer from Find, the second the shared_ptr it points to,
        // which leaves the tier index itself.
        ListOf(**season, tier).push_back(data);
    }
    // The result is ignored and the lists are already filled, so a row that TryAdd refuses still
    // stays in its tier lists.
    tournamentRewardDic->TryAdd(data->uid, data);
}

// 24 player levels ----------------------------------------------------------------------------

void DBManager::SetPlayerLevelDic() {
    playerLevelDic = Fresh<RowDic<int, PlayerLevelData>>();
    ReadFromSource(playerLevelDB, &DBManager::ReadPlayerLevelTable, &DBManager::ReadPlayerLevelTable2);
}

void DBManager::ReadPlayerLevelTable() {
    ReadTableFile("Json/24", [this](const TableRow& row) { AddPlayerLevelRow(row); });
}

void DBManager::AddPlayerLevelRow(const TableRow& row) {
    // The level is the key of this table; there is no separate uid column and no second index.
    const int level = row.Int("LEVEL");
    const int exp = row.Int("EXP");
    const std::string types = row.Text("REWARDTYPE");
    const std::string uids = row.Text("REWARDUID");
    const std::string quantities = row.Text("REWARDQUANTITY");
    const std::string rarities = row.Text("REWARDRARITY");
    const int atkUp = row.Int("ATKUP");
    const int hpUp = row.Int("HPUP");
    auto data = std::make_shared<PlayerLevelData>();
    data->level = level;
    data->exp = exp;
    // One entry is pushed for every name in the cell, whatever EnumOrFirst makes of it. Skipping a
    // name here would shift the later types against the uids, quantities and rarities, which are
    // matched by position.
    for (const auto& name : Cell::Split(types)) data->rewardType.push_back(EnumOrFirst<ItemData::ItemType>(name));
    data->rewardUid = Cell::Split(uids);
    // Split separately from the uids, so the cell has to list its numbers in the same order. For a
    // level with two rewards, entry 0 of all four lists belongs to the first and entry 1 to the
    // second.
    data->rewardQuantity = Cell::SplitInts(quantities);
    for (const auto& name : Cell::Split(rarities)) data->rewardRarity.push_back(EnumOrFirst<ItemData::Rarity>(name));
    data->atkUp = atkUp;
    data->hpUp = hpUp;
    playerLevelDic->TryAdd(level, data);
}

// 25 event missions ---------------------------------------------------------------------------

void DBManager::SetEventAchievementDic() {
    eventAchievementDic = Fresh<RowDic<int, EventAchievementData>>();
    // Second view of the same rows, grouped by the INDEX column, so that the missions sharing an
    // index can be fetched as one list.
    eventAchievementIndexDic = Fresh<ListIndex<int, EventAchievementData>>();
    ReadFromSource(eventAchievementDB, &DBManager::ReadEventAchievementTable, &DBManager::ReadEventAchievementTable2);
}

void DBManager::ReadEventAchievementTable() {
    ReadTableFile("Json/25", [this](const TableRow& row) { AddEventAchievementRow(row); });
}

void DBManager::AddEventAchievementRow(const TableRow& row) {
    auto data = std::make_shared<EventAchievementData>();
    data->uid = row.Int("UID");
    data->index = row.Int("INDEX");
    data->name = row.Text("NAME");
    data->explain = row.Text("EXPLAIN");
    data->clearCondition = row.Enum<EventAchievementData::ClearCondition>("CLEARCONDITION");
    data->count = row.Int("COUNT");
    data->clearCoin = row.Int("CLEARCOIN");
    data->linked = row.Int("LINKED");
    // Rows are appended as they arrive and nothing here sorts them, so the order of the table is
    // the order within an index.
    ListOf(*eventAchievementIndexDic, data->index).push_back(data);
    eventAchievementDic->TryAdd(data->uid, data);
}

// 26 event exchange ---------------------------------------------------------------------------

void DBManager::SetEventAchievementRewardDic() {
    eventAchievementRewardDic = Fresh<RowDic<int, EventAchievementRewardData>>();
    // Groups the exchange rows by INDEX, in the same way as the mission table above groups its
    // missions.
    eventAchievementRewardIndexDic = Fresh<ListIndex<int, EventAchievementRewardData>>();
    ReadFromSource(eventAchievementRewardDB, &DBManager::ReadEventAchievementRewardTable, &DBManager::ReadEventAchievementRewardTable2);
}

void DBManager::ReadEventAchievementRewardTable() {
    ReadTableFile("Json/26", [this](const TableRow& row) { AddEventAchievementRewardRow(row); });
}

void DBManager::AddEventAchievementRewardRow(const TableRow& row) {
    auto data = std::make_shared<EventAchievementRewardData>();
    data->uid = row.Int("UID");
    data->index = row.Int("INDEX");
    // Type and rarity are turned into enum values here, while the uid stays text. One row
    // describes one reward, so no cell in this table is split.
    data->rewardType = row.Enum<ItemData::ItemType>("REWARDTYPE");
    data->rewardUid = row.Text("REWARDUID");
    data->rewardRarity = row.Enum<ItemData::Rarity>("REWARDRARITY");
    data->rewardQuantity = row.Int("REWARDQUANTITY");
    data->cost = row.Int("COST");
    data->maxQuantity = row.Int("MAXQUANTITY");
    // Filed in the list before the uid lookup gets the row, so the list also holds a row that the
    // uid lookup turns down.
    ListOf(*eventAchievementRewardIndexDic, data->index).push_back(data);
    eventAchievementRewardDic->TryAdd(data->uid, data);
}

// 27 quests -----------------------------------------------------------------------------------

void DBManager::SetAchievementDic() {
    achievementDic = Fresh<RowDic<int, AchievementData>>();
    // Keyed by text and not by the enum number, because AddAchievementRow files rows under the raw
    // CATEGORY cell.
    achievementCategoryDic = Fresh<ListIndex<std::string, AchievementData>>();
    ReadFromSource(achievementDB, &DBManager::ReadAchievementTable, &DBManager::ReadAchievementTable2);
}

void DBManager::ReadAchievementTable() {
    ReadTableFile("Json/27", [this](const TableRow& row) { AddAchievementRow(row); });
}

void DBManager::AddAchievementRow(const TableRow& row) {
    auto data = std::make_shared<AchievementData>();
    data->uid = row.Int("UID");
    data->explain = row.Text("EXPLAIN");
    data->clearCondition = row.Enum<AchievementData::ClearCondition>("CLEARCONDITION");
    // Read once into a local because it is used twice: converted for the enum field and
    // unconverted as the list key.
    const std::string category = row.Text("CATEGORY");
    data->category = EnumOrFirst<AchievementData::Category>(category);
    data->clearNum = row.Int("CLEARNUM");
    data->seasonExp = row.Int("SEASONEXP");
    data->rewardGold = row.Int("REWARDGOLD");
    // Goes through a setter while the gold amount next to it is assigned directly. Keep the call,
    // so that the record type stays in charge of how the jewel amount is held.
    data->SetRewardJewel(row.Int("REWARDJEWEL"));
    data->rewardItemString = row.Text("REWARDITEM");
    data->linked = row.Int("LINKED");
    // Has no parameters and depends on the record, so it has to come after rewardItemString is
    // stored.
    data->SetRewardItem();
    // Filed under the cell text as written; the lookups ask by member name.
    ListOf(*achievementCategoryDic, category).push_back(data);
    achievementDic->TryAdd(data->uid, data);
}

// 28 attendance -------------------------------------------------------------------------------

void DBManager::SetAttendanceDic() {
    // The uid is text in this table, unlike the int uids of the quest and mission tables, so
    // lookups must pass a string.
    attendanceDic = Fresh<RowDic<std::string, AttendanceData>>();
    attendanceTypeDic = Fresh<ListIndex<std::string, AttendanceData>>();
    ReadFromSource(attendanceDB, &DBManager::ReadAttendanceTable, &DBManager::ReadAttendanceTable2);
}

void DBManager::ReadAttendanceTable() {
    ReadTableFile("Json/28", [this](const TableRow& row) { AddAttendanceRow(row); });
}

void DBManager::AddAttendanceRow(const TableRow& row) {
    auto data = std::make_shared<AttendanceData>();
    data->uid = row.Text("UID");
    const std::string type = row.Text("TYPE");
    // The enum field and the list key can disagree. Text that names no member ends up as a
    // fallback value here, so the field alone does not tell which calendar a row came from; the
    // key in attendanceTypeDic does.
    data->type = EnumOrFirst<AttendanceData::AttendanceType>(type);
    data->day = row.Int("DAY");
    data->rewardType = row.Enum<ItemData::ItemType>("REWARDTYPE");
    data->rewardUid = row.Text("REWARDUID");
    data->rewardRarity = row.Enum<ItemData::Rarity>("REWARDRARITY");
    data->SetRewardQuantity(row.Int("REWARDQUANTITY"));
    data->background = row.Int("BACKGROUND");
    // Event calendars past EVENT1 are no member but still form a list under their text.
    ListOf(*attendanceTypeDic, type).push_back(data);
    attendanceDic->TryAdd(data->uid, data);
}

// 29 stage drop tables ------------------------------------------------------------------------

void DBManager::SetStageDropTableDic() {
    stageDropTableDic = Fresh<RowDic<int, StageDropTableData>>();
    // Groups drop rows by the text of the TABLE column, so one key such as a table name leads to
    // all its candidate items.
    stageDropTable_TableDic = Fresh<ListIndex<std::string, StageDropTableData>>();
    ReadFromSource(stageDropTableDB, &DBManager::ReadStageDropTableTable, &DBManager::ReadStageDropTableTable2);
}

void DBManager::ReadStageDropTableTable() {
    // The probability step works on the finished groups, so it must wait until ReadTableFile has
    // returned and the rows are in. It is skipped when the read reports false.
    if (ReadTableFile("Json/29", [this](const TableRow& row) { AddStageDropTableRow(row); })) {
        SetStageDropTableProbabilityDic();
    }
}

void DBManager::AddStageDropTableRow(const TableRow& row) {
    auto data = std::make_shared<StageDropTableData>();
    data->uid = row.Int("UID");
    data->table = row.Text("TABLE");
    data->itemType = row.Enum<ItemData::ItemType>("ITEMTYPE");
    data->itemUid = row.Text("ITEMUID");
    data->itemRarity = row.Enum<ItemData::Rarity>("ITEMRARITY");
    data->quantity = row.Int("QUANTITY");
    // An int weight for this row. It is stored as read; the work across the rows of a table is
    // left to SetStageDropTableProbabilityDic.
    data->probability = row.Int("PROBABILITY");
    // Must be filled with every row of the table before the probability step runs, so a new filter
    // placed here would also change what that step sees.
    ListOf(*stageDropTable_TableDic, data->table).push_back(data);
    stageDropTableDic->TryAdd(data->uid, data);
}

// 30 daily dungeon effects --------------------------------------------------------------------

void DBManager::SetDailyDungeonEffectDic() {
    dailyDungeonEffectDic = Fresh<RowDic<int, DailyDungeonEffectData>>();
    dailyDungeonEffectTypeDic = Fresh<ListIndex<int, DailyDungeonEffectData>>();
    ReadFromSource(dailyDungeonEffectDB, &DBManager::ReadDailyDungeonEffectTable, &DBManager::ReadDailyDungeonEffectTable2);
}

void DBManager::ReadDailyDungeonEffectTable() {
    // Same order as for the stage drops: first the rows, then the probabilities, and the second
    // step only when the read reports success.
    if (ReadTableFile("Json/30", [this](const TableRow& row) { AddDailyDungeonEffectRow(row); })) {
        SetDailyDungeonEffectProbabilityDic();
    }
}

void DBManager::AddDailyDungeonEffectRow(const TableRow& row) {
    auto data = std::make_shared<DailyDungeonEffectData>();
    data->uid = row.Int("UID");
    // The raw number is kept beside the bounded enum value, because a negative result decides
    // below whether the row joins a type list.
    const int type = EnumValue<DailyDungeonEffectData::EffectType>(row.Text("TYPE"));
    data->effectType = static_cast<DailyDungeonEffectData::EffectType>(type < 0 ? 0 : type);
    data->effect = row.Enum<DailyDungeonEffectData::Effect>("EFFECT");
    data->icon = row.Text("ICON");
    data->name = row.Text("NAME");
    data->explain = row.Text("EXPLAIN");
    data->value1 = row.Int("VALUE1");
    data->value2 = row.Int("VALUE2");
    data->probability = row.Int("PROBABILITY");
    data->prefabIndex = row.Int("PREFABINDEX");
    // A row whose TYPE text is unknown carries effect type 0 in its field but is not listed under
    // 0. This keeps it out of the real type 0 group, while the uid lookup can still return it.
    if (type >= 0) ListOf(*dailyDungeonEffectTypeDic, type).push_back(data);
    dailyDungeonEffectDic->TryAdd(data->uid, data);
}

// 31 growth packages --------------------------------------------------------------------------

void DBManager::SetGrowthPackageDic() {
    growthPackageDic = Fresh<RowDic<int, GrowthPackageData>>();
    // Maps a package type to an inner lookup by uid, rather than to a plain list, so a row can be
    // found by type and uid together.
    growthPackageTypeDic = Fresh<NestedIndex<int, int, GrowthPackageData>>();
    // The source member is called growthPackageEffectDB, but it is paired with the growth package
    // readers; keep these three arguments together when changing one.
    ReadFromSource(growthPackageEffectDB, &DBManager::ReadGrowthPackageTable, &DBManager::ReadGrowthPackageTable2);
}

void DBManager::ReadGrowthPackageTable() {
    ReadTableFile("Json/31", [this](const TableRow& row) { AddGrowthPackageRow(row); });
}

void DBManager::AddGrowthPackageRow(const TableRow& row) {
    auto data = std::make_shared<GrowthPackageData>();
    data->uid = row.Int("UID");
    data->type = row.Int("TYPE");
    data->level = row.Int("LEVEL");
    data->freeRewardUid = row.Text("FREEREWARDUID");
    // The free and both charged amounts go through setters here, while the stage and hunting
    // passes with the same columns assign theirs directly. Code copied between these tables must
    // keep that difference.
    data->SetFreeReward(row.Int("FREEREWARD"));
    data->chargedRewardUid1 = row.Text("CHARGEDREWARDUID1");
    data->SetChargedReward1(row.Int("CHARGEDREWARD1"));
    data->chargedRewardUid2 = row.Text("CHARGEDREWARDUID2");
    data->SetChargedReward2(row.Int("CHARGEDREWARD2"));
    // Fetched by reference so that the later TryAdd changes the stored inner lookup and not a
    // copy. Writing auto without the ampersand would lose the rows.
    auto& inner = InnerOf(*growthPackageTypeDic, data->type);
    growthPackageDic->TryAdd(data->uid, data);
    inner.TryAdd(data->uid, data);
}

// 32 daily shop -------------------------------------------------------------------------------

void DBManager::SetDailyShopProductDic() {
    // The only container of this table: products are found by their text uid and there is no
    // grouping by payment or price.
    dailyShopProductDic = Fresh<RowDic<std::string, DailyShopProductData>>();
    ReadFromSource(dailyShopProductDB, &DBManager::ReadDailyShopProductTable, &DBManager::ReadDailyShopProductTable2);
}

void DBManager::ReadDailyShopProductTable() {
    ReadTableFile("Json/32", [this](const TableRow& row) { AddDailyShopProductRow(row); });
}

void DBManager::AddDailyShopProductRow(const TableRow& row) {
    auto data = std::make_shared<DailyShopProductData>();
    data->uid = row.Text("UID");
    // Product, amount, price and discount are all split into lists, while the payment is one value
    // for the entire row.
    data->product = Cell::Split(row.Text("PRODUCT"));
    data->num = Cell::SplitInts(row.Text("NUM"));
    data->payment = row.Enum<ShopData::Payment>("PAYMENT");
    data->price = Cell::SplitInts(row.Text("PRICE"));
    data->discount = Cell::SplitInts(row.Text("DISCOUNT"));
    dailyShopProductDic->TryAdd(data->uid, data);
}

// 33 seven-day event missions -----------------------------------------------------------------

void DBManager::SetEventAchievementWeekDic() {
    eventAchievementWeekDic = Fresh<RowDic<int, EventAchievementWeekData>>();
    // Keyed by INDEX and not by day, so the missions of all days of one event share a list. Code
    // that wants one day has to check the day field.
    eventAchievementWeekIndexDic = Fresh<ListIndex<int, EventAchievementWeekData>>();
    ReadFromSource(eventAchievementWeekDB, &DBManager::ReadEventAchievementWeekTable, &DBManager::ReadEventAchievementWeekTable2);
}

void DBManager::ReadEventAchievementWeekTable() {
    ReadTableFile("Json/33", [this](const TableRow& row) { AddEventAchievementWeekRow(row); });
}

void DBManager::AddEventAchievementWeekRow(const TableRow& row) {
    auto data = std::make_shared<EventAchievementWeekData>();
    data->uid = row.Int("UID");
    data->index = row.Int("INDEX");
    data->name = row.Text("NAME");
    data->explain = row.Text("EXPLAIN");
    // Uses the enum of EventAchievementData, so a change to those members affects this table as
    // well as the plain event missions.
    data->clearCondition = row.Enum<EventAchievementData::ClearCondition>("CLEARCONDITION");
    data->count = row.Int("COUNT");
    data->clearCoin = row.Int("CLEARCOIN");
    data->clearJewel = row.Int("CLEARJEWEL");
    data->day = row.Int("DAY");
    ListOf(*eventAchievementWeekIndexDic, data->index).push_back(data);
    eventAchievementWeekDic->TryAdd(data->uid, data);
}

// 34 accrued-purchase rewards -----------------------------------------------------------------

void DBManager::SetAccruePackageRewardDic() {
    accruePackageRewardDic = Fresh<RowDic<std::string, AccruePackageRewardData>>();
    // Groups the reward steps by package type. The STACK value is only a field of the record and
    // plays no part in any key.
    accruePackageRewardTypeDic = Fresh<ListIndex<int, AccruePackageRewardData>>();
    ReadFromSource(accruePackageRewardDB, &DBManager::ReadAccruePackageRewardTable, &DBManager::ReadAccruePackageRewardTable2);
}

void DBManager::ReadAccruePackageRewardTable() {
    ReadTableFile("Json/34", [this](const TableRow& row) { AddAccruePackageRewardRow(row); });
}

void DBManager::AddAccruePackageRewardRow(const TableRow& row) {
    auto data = std::make_shared<AccruePackageRewardData>();
    data->uid = row.Text("UID");
    data->packageType = row.Int("PACKAGETYPE");
    data->stack = row.Int("STACK");
    data->rewardType = row.Enum<ItemData::ItemType>("REWARDTYPE");
    data->rewardUid = row.Text("REWARDUID");
    data->SetRewardQuantity(row.Int("REWARDQUANTITY"));
    // No sorting by stack happens here; code that walks the steps gets them in the order in which
    // the rows were read.
    ListOf(*accruePackageRewardTypeDic, data->packageType).push_back(data);
    accruePackageRewardDic->TryAdd(data->uid, data);
}

// 35 infinite-mode sections -------------------------------------------------------------------

void DBManager::SetInfiniteModeDic() {
    infiniteModeDic = Fresh<RowDic<int, InfiniteModeData>>();
    // Groups the sections by the MODE number, so the rows of one mode can be walked without
    // scanning the entire table.
    infiniteModeTypeDic = Fresh<ListIndex<int, InfiniteModeData>>();
    ReadFromSource(infiniteModeDB, &DBManager::ReadInfiniteModeTable, &DBManager::ReadInfiniteModeTable2);
}

void DBManager::ReadInfiniteModeTable() {
    ReadTableFile("Json/35", [this](const TableRow& row) { AddInfiniteModeRow(row); });
}

void DBManager::AddInfiniteModeRow(const TableRow& row) {
    auto data = std::make_shared<InfiniteModeData>();
    data->uid = row.Int("UID");
    data->mode = row.Int("MODE");
    data->section = row.Int("SECTION");
    data->mapNum = row.Int("MAPNUM");
    // Stored as raw text, as is the enemy list below. No parsing step is called here, so the
    // record is filed with both cells still unsplit.
    data->mapListString = row.Text("MAPLIST");
    data->autoDamage = row.Int("AUTODAMAGE");
    data->mapAtk = row.Int("MAPATK");
    data->mapHp = row.Int("MAPHP");
    data->enemyItemValue = row.Int("ENEMYITEMVALUE");
    data->mapItemValue = row.Int("MAPITEMVALUE");
    data->moveSpeed = row.Int("MOVESPEED");
    data->enemyUidListString = row.Text("ENEMYLIST");
    ListOf(*infiniteModeTypeDic, data->mode).push_back(data);
    infiniteModeDic->TryAdd(data->uid, data);
}

// 36 infinite-mode rewards --------------------------------------------------------------------

void DBManager::SetInfiniteModeRewardDic() {
    infiniteModeRewardDic = Fresh<RowDic<int, InfiniteModeRewardData>>();
    infiniteModeRewardTypeDic = Fresh<ListIndex<int, InfiniteModeRewardData>>();
    ReadFromSource(infiniteModeRewardDB, &DBManager::ReadInfiniteModeRewardTable, &DBManager::ReadInfiniteModeRewardTable2);
}

void DBManager::ReadInfiniteModeRewardTable() {
    ReadTableFile("Json/36", [this](const TableRow& row) { AddInfiniteModeRewardRow(row); });
}

void DBManager::AddInfiniteModeRewardRow(const TableRow& row) {
    auto data = std::make_shared<InfiniteModeRewardData>();
    data->uid = row.Int("UID");
    data->mode = row.Int("MODE");
    data->score = row.Int("SCORE");
    // Kept as the unsplit cell text; this method calls nothing to turn it into item entries.
    data->rewardString = row.Text("REWARD");
    // The score is not a key, so finding the reward for a given score means going through the list
    // of that mode.
    ListOf(*infiniteModeRewardTypeDic, data->mode).push_back(data);
    infiniteModeRewardDic->TryAdd(data->uid, data);
}

// 37 stage pass -------------------------------------------------------------------------------

void DBManager::SetStagePassDic() {
    stagePassDic = Fresh<RowDic<int, StagePassData>>();
    // Type first, then uid. The same record is also held by stagePassDic, where the uid alone is
    // enough.
    stagePassTypeDic = Fresh<NestedIndex<int, int, StagePassData>>();
    ReadFromSource(stagePassDB, &DBManager::ReadStagePassTable, &DBManager::ReadStagePassTable2);
}

void DBManager::ReadStagePassTable() {
    ReadTableFile("Json/37", [this](const TableRow& row) { AddStagePassRow(row); });
}

void DBManager::AddStagePassRow(const TableRow& row) {
    auto data = std::make_shared<StagePassData>();
    data->uid = row.Int("UID");
    data->type = row.Int("TYPE");
    data->stage = row.Int("STAGE");
    data->freeRewardUid = row.Text("FREEREWARDUID");
    data->freeReward = row.Int("FREEREWARD");
    data->chargedRewardUid1 = row.Text("CHARGEDREWARDUID1");
    data->chargedReward1 = row.Int("CHARGEDREWARD1");
    data->chargedRewardUid2 = row.Text("CHARGEDREWARDUID2");
    data->chargedReward2 = row.Int("CHARGEDREWARD2");
    // Fetching the inner lookup and filling it are separate steps, and the second TryAdd does not
    // depend on the result of the first.
    auto& inner = InnerOf(*stagePassTypeDic, data->type);
    stagePassDic->TryAdd(data->uid, data);
    inner.TryAdd(data->uid, data);
}

// 38 hard-stage rewards -----------------------------------------------------------------------

void DBManager::SetHardModeDic() {
    hardModeDic = Fresh<RowDic<int, HardModeData>>();
    ReadFromSource(hardModeDB, &DBManager::ReadHardModeTable, &DBManager::ReadHardModeTable2);
}

void DBManager::ReadHardModeTable() {
    ReadTableFile("Json/38", [this](const TableRow& row) { AddHardModeRow(row); });
}

void DBManager::AddHardModeRow(const TableRow& row) {
    auto data = std::make_shared<HardModeData>();
    data->uid = row.Int("UID");
    data->rewardTypeListString = row.Text("REWARDTYPE");
    data->rewardUidListString = row.Text("REWARDUID");
    data->rewardRarityListString = row.Text("REWARDRARITY");
    data->rewardQuantityListString = row.Text("REWARDQUANTITY");
    // Called last, once the four reward strings are stored, because it gets no arguments and has
    // to work from the record.
    data->SetRewardList();
    hardModeDic->TryAdd(data->uid, data);
}

// 39 profile icons ----------------------------------------------------------------------------

void DBManager::SetPlayerInfoIconDic() {
    playerInfoIconDic = Fresh<RowDic<std::string, PlayerInfoIconData>>();
    playerInfoIconTypeDic = Fresh<ListIndex<int, PlayerInfoIconData>>();
    ReadFromSource(playerInfoIconDB, &DBManager::ReadPlayerInfoIconTable, &DBManager::ReadPlayerInfoIconTable2);
}

void DBManager::ReadPlayerInfoIconTable() {
    ReadTableFile("Json/39", [this](const TableRow& row) { AddPlayerInfoIconRow(row); });
}

void DBManager::AddPlayerInfoIconRow(const TableRow& row) {
    auto data = std::make_shared<PlayerInfoIconData>();
    data->uid = row.Text("UID");
    data->name = row.Text("NAME");
    data->explain = row.Text("EXPLAIN");
    // The icon table holds numbers where most tables here hold member names, so this value and the
    // two below are bounded by hand before the cast.
    const int iconType = row.Int("ICONTYPE");
    // Values from 3 upwards fall back to 0: a 2 stays 2, a 3 becomes 0. A new icon type needs this
    // limit raised, or its rows will carry type 0.
    data->iconType = static_cast<PlayerInfoIconData::IconType>(iconType >= 3 ? 0 : iconType);
    data->iconName = row.Text("ICONNAME");
    const int rarity = row.Int("RARITY");
    // The same fallback with a limit of 7, so 6 is the highest rarity kept as read. The limit has
    // to move with the enum.
    data->rarity = static_cast<ItemData::Rarity>(rarity >= 7 ? 0 : rarity);
    const int condition = row.Int("CONDITION");
    // Here 45 is the highest condition kept and 46 becomes 0. The enum belongs to the quests, so
    // adding a quest condition also means looking at this line.
    data->condition = static_cast<AchievementData::ClearCondition>(condition >= 46 ? 0 : condition);
    data->count = row.Int("COUNT");
    // Filed under the number as read, before it is bounded.
    ListOf(*playerInfoIconTypeDic, iconType).push_back(data);
    playerInfoIconDic->TryAdd(data->uid, data);
}

// 40 bingo rewards ----------------------------------------------------------------------------

void DBManager::SetEventBingoRewardDic() {
    eventBingoRewardDic = Fresh<RowDic<int, EventBingoRewardData>>();
    // Despite its name, this groups rows by the INDEX column and not by a reward type.
    eventBingoRewardTypeDic = Fresh<ListIndex<int, EventBingoRewardData>>();
    ReadFromSource(eventBingoRewardDB, &DBManager::ReadEventBingoRewardTable, &DBManager::ReadEventBingoRewardTable2);
}

void DBManager::ReadEventBingoRewardTable() {
    ReadTableFile("Json/40", [this](const TableRow& row) { AddEventBingoRewardRow(row); });
}

void DBManager::AddEventBingoRewardRow(const TableRow& row) {
    auto data = std::make_shared<EventBingoRewardData>();
    data->uid = row.Int("UID");
    data->index = row.Int("INDEX");
    // Held as a plain int, without the conversion to an item type that other reward tables make
    // while reading.
    data->rewardTypeInt = row.Int("REWARDTYPE");
    data->rewardIndex = row.Int("REWARDINDEX");
    data->value = row.Int("VALUE");
    data->rewardUidString = row.Text("REWARDUID");
    data->rewardQuantityString = row.Text("REWARDQUANTITY");
    data->rewardRarityString = row.Text("REWARDRARITY");
    // Needs the uid, quantity and rarity strings in place, so it must stay below those assignments
    // and before the record is filed.
    data->SetArrayData();
    ListOf(*eventBingoRewardTypeDic, data->index).push_back(data);
    eventBingoRewardDic->TryAdd(data->uid, data);
}

// 41 hunting pass -----------------------------------------------------------------------------

void DBManager::SetHuntingPassDic() {
    huntingPassDic = Fresh<RowDic<int, HuntingPassData>>();
    // The same shape as the stage pass lookup: pass type, then uid. The hunt count is a field of
    // the record and not a key.
    huntingPassTypeDic = Fresh<NestedIndex<int, int, HuntingPassData>>();
    ReadFromSource(huntingPassDB, &DBManager::ReadHuntingPassTable, &DBManager::ReadHuntingPassTable2);
}

void DBManager::ReadHuntingPassTable() {
    ReadTableFile("Json/41", [this](const TableRow& row) { AddHuntingPassRow(row); });
}

void DBManager::AddHuntingPassRow(const TableRow& row) {
    auto data = std::make_shared<HuntingPassData>();
    data->uid = row.Int("UID");
    data->type = row.Int("TYPE");
    data->hunt = row.Int("HUNT");
    data->freeRewardUid = row.Text("FREEREWARDUID");
    data->freeReward = row.Int("FREEREWARD");
    data->chargedRewardUid1 = row.Text("CHARGEDREWARDUID1");
    data->chargedReward1 = row.Int("CHARGEDREWARD1");
    data->chargedRewardUid2 = row.Text("CHARGEDREWARDUID2");
    data->chargedReward2 = row.Int("CHARGEDREWARD2");
    // A reference into huntingPassTypeDic. It stays usable across the next line because that line
    // adds to a different container.
    auto& inner = InnerOf(*huntingPassTypeDic, data->type);
    huntingPassDic->TryAdd(data->uid, data);
    inner.TryAdd(data->uid, data);
}

// 42 stage packages ---------------------------------------------------------------------------

void DBManager::SetStagePackageDic() {
    stagePackageDic = Fresh<RowDic<std::string, StagePackageData>>();
    // The outer key is the stage type and the inner key the stage number, unlike the other nested
    // lookups here, which use the uid inside.
    stagePackageTypeDic = Fresh<NestedIndex<int, int, StagePackageData>>();
    ReadFromSource(stagePackageDB, &DBManager::ReadStagePackageTable, &DBManager::ReadStagePackageTable2);
}

void DBManager::ReadStagePackageTable() {
    ReadTableFile("Json/42", [this](const TableRow& row) { AddStagePackageRow(row); });
}

void DBManager::AddStagePackageRow(const TableRow& row) {
    auto data = std::make_shared<StagePackageData>();
    data->uid = row.Text("UID");
    data->shopUid = row.Int("SHOPUID");
    data->stageType = row.Int("STAGETYPE");
    data->stage = row.Int("STAGE");
    data->name = row.Text("NAME");
    data->icon = row.Text("ICON");
    data->itemUidListString = row.Text("ITEMUIDLIST");
    data->equipmentUidListString = row.Text("EQUIPMENTUIDLIST");
    // Runs after both list strings are stored, since it is given no arguments and must find them
    // on the record.
    data->SetListDic();
    auto& inner = InnerOf(*stagePackageTypeDic, data->stageType);
    stagePackageDic->TryAdd(data->uid, data);
    // Keyed by stage, so a package is found by where the player is: stage type 1 and stage 5 lead
    // to one record. Two rows with that same pair compete for a single inner key even when their
    // uids differ.
    inner.TryAdd(data->stage, data);
}
