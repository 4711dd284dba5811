// The table readers: one set routine, one file reader and one row reader per table.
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

// Builds an empty container on the heap and hands back shared ownership. The set routines assign
// the result to a member before reading, so a repeated load starts from nothing instead of adding
// to earlier rows. Code that still holds the earlier pointer keeps the earlier container alive and
// sees none of the new rows.
template <typename C>
std::shared_ptr<C> Fresh() {
    return std::make_shared<C>();
}

}  // namespace

// 01 game settings ----------------------------------------------------------------------------

void DBManager::SetGameSettingDic() {
    // The swap has to come before ReadFromSource, because the row reader adds straight into this
    // member. With the old container still in place, a second load would meet its own keys again
    // and the first Add would fail.
    gameSettingDic = Fresh<RowDic<std::string, GameSettingData>>();
    ReadFromSource(gameSettingDB, &DBManager::ReadGameSettingTable, &DBManager::ReadGameSettingTable2);
}

// The file reader supplies the path and a callback, and the row reader does the conversion. The
// callback captures this, so rows land in whatever container the member points to at that moment.
void DBManager::ReadGameSettingTable() {
    ReadTableFile("Json/01", [this](const TableRow& row) { AddGameSettingRow(row); });
}

// One shared record is built per row and then filed under its own key field. The other row readers
// follow the same pattern, so the key cell must be read before the add at the end.
void DBManager::AddGameSettingRow(const TableRow& row) {
    auto data = std::make_shared<GameSettingData>();
    data->key = row.Text("KEY");
    data->value = row.Text("VALUE");
    // Add fails on a key that is already present, so a repeated setting name stops the table here.
    // Tables that use TryAdd instead carry on past a repeat.
    gameSettingDic->Add(data->key, data);
}

// 02 characters -------------------------------------------------------------------------------

void DBManager::SetCharacterDic() {
    characterDic = Fresh<RowDic<int, CharacterData>>();
    ReadFromSource(characterDB, &DBManager::ReadCharacterTable, &DBManager::ReadCharacterTable2);
}

void DBManager::ReadCharacterTable() {
    ReadTableFile("Json/02", [this](const TableRow& row) { AddCharacterRow(row); });
}

// The row is filed under UID, while INDEX is a plain field that nothing here checks or uses as a
// key. No uid value is treated as a skip marker, so a row with -1 would be stored like the rest.
void DBManager::AddCharacterRow(const TableRow& row) {
    auto data = std::make_shared<CharacterData>();
    data->uid = row.Int("UID");
    data->index = row.Int("INDEX");
    data->name = row.Text("NAME");
    data->rarity = row.Int("RARITY");
    data->attackType = row.Enum<CharacterData::AttackType>("ATTACKTYPE");
    data->atk = row.Int("ATK");
    data->lvUpAtk = row.Thousandths("LVUPATK");
    data->atkRange = row.Thousandths("ATKRANGE");
    data->atkSpeed = row.Thousandths("ATKSPEED");
    data->atkDelay = row.Thousandths("ATKDELAY");
    data->hp = row.Int("HP");
    data->lvUpHp = row.Thousandths("LVUPHP");
    // CRITICAL and DODGE go through Float, unlike the ranges, speeds and level-up values, which go
    // through Thousandths. The columns do not share one number format, so changing the reader of a
    // column means changing its cells too.
    data->critical = row.Float("CRITICAL");
    data->dodge = row.Float("DODGE");
    data->skillUid = row.Int("SKILLUID");
    data->passiveUid = row.Int("PASSIVEUID");
    characterDic->TryAdd(data->uid, data);
}

// 03 character skills -------------------------------------------------------------------------

void DBManager::SetCharacterSkillDic() {
    characterSkillDic = Fresh<RowDic<int, CharacterSkillData>>();
    ReadFromSource(characterSkillDB, &DBManager::ReadCharacterSkillTable, &DBManager::ReadCharacterSkillTable2);
}

void DBManager::ReadCharacterSkillTable() {
    ReadTableFile("Json/03", [this](const TableRow& row) { AddCharacterSkillRow(row); });
}

void DBManager::AddCharacterSkillRow(const TableRow& row) {
    auto data = std::make_shared<CharacterSkillData>();
    data->uid = row.Int("UID");
    data->name = row.Text("NAME");
    data->explain = row.Text("EXPLAIN");
    data->effect = row.Enum<CharacterSkillData::EFFECT>("EFFECT");
    data->power = row.Int("POWER");
    // DURATION is taken through Int here, but the stage and equipment buff tables take theirs
    // through Thousandths. The same number typed in both kinds of table does not mean the same
    // length of time.
    data->duration = row.Int("DURATION");
    data->target = row.Int("TARGET");
    data->cost = row.Int("COST");
    data->updatable = row.Flag("UPDATABLE");
    // The four rarity powers are Float cells beside an Int base power. They are stored as they
    // come, and no check is made here that they rise with rarity or differ from zero.
    data->rarePower = row.Float("RAREPOWER");
    data->heroPower = row.Float("HEROPOWER");
    data->legendPower = row.Float("LEGENDPOWER");
    data->mythPower = row.Float("MYTHPOWER");
    data->passive = row.Flag("PASSIVE");
    characterSkillDic->TryAdd(data->uid, data);
}

// 04 stage buffs ------------------------------------------------------------------------------

void DBManager::SetStageBuffDic() {
    stageBuffDic = Fresh<RowDic<int, StageBuffData>>();
    // The probability list is renewed with the dictionary but not filled by the row reader. It
    // must exist before the read, since the step that follows a successful file read depends on
    // this load's containers.
    stageBuffProbabilityList = Fresh<RowList<StageBuffData>>();
    ReadFromSource(stageBuffDB, &DBManager::ReadStageBuffTable, &DBManager::ReadStageBuffTable2);
}

void DBManager::ReadStageBuffTable() {
    // The probability step waits until the whole file has been read, and is left out when
    // ReadTableFile returns false. Running it from the row reader would work on a half-filled
    // stageBuffDic.
    if (ReadTableFile("Json/04", [this](const TableRow& row) { AddStageBuffRow(row); })) {
        SetStageBuffProbabilityDic(0, 0);
    }
}

void DBManager::AddStageBuffRow(const TableRow& row) {
    auto data = std::make_shared<StageBuffData>();
    data->uid = row.Int("UID");
    data->name = row.Text("NAME");
    data->explain = row.Text("EXPLAIN");
    data->effect = row.Enum<BuffData::EFFECT>("EFFECT");
    data->iconName = row.Text("ICONNAME");
    data->power = row.Int("POWER");
    data->target = row.Int("TARGET");
    data->duration = row.Thousandths("DURATION");
    data->delay = row.Thousandths("DELAY");
    data->maxOverlap = row.Int("MAXOVERLAP");
    data->chance1 = row.Int("CHANCE1");
    data->chance2 = row.Int("CHANCE2");
    data->price = row.Int("PRICE");
    data->prefabIndex = row.Int("PREFABINDEX");
    data->buffRarity = row.Enum<BuffData::BuffRarity>("BUFFRARITY");
    data->probability = row.Int("PROBABILITY");
    data->unlock = row.Int("UNLOCK");
    // A uid of -1 marks a row to leave out. The test comes after the cells are read, so the cells
    // of a left-out row still go through conversion and must be as readable as those of a kept
    // one.
    if (data->uid == -1) return;
    stageBuffDic->TryAdd(data->uid, data);
}

// 05 stages -----------------------------------------------------------------------------------

void DBManager::SetStageDic() {
    stageDic = Fresh<RowDic<int, StageData>>();
    // Second way into the same records: map type text first, then stage number. It is renewed
    // together with stageDic, otherwise it would go on serving stages from the earlier load.
    stageTypeDic = Fresh<NestedIndex<std::string, int, StageData>>();
    ReadFromSource(stageDB, &DBManager::ReadStageTable, &DBManager::ReadStageTable2);
}

void DBManager::ReadStageTable() {
    ReadTableFile("Json/05", [this](const TableRow& row) { AddStageRow(row); });
}

// Builds one stage record, lets it expand its own list cells, then files the same pointer by uid
// and by map type and stage. A change made through one index is therefore seen through the other.
void DBManager::AddStageRow(const TableRow& row) {
    auto data = std::make_shared<StageData>();
    data->uid = row.Int("UID");
    // The raw text is kept in a local because it is needed twice: once to choose the enum value,
    // and again at the end as the key of the type index. An unknown name gives the first enum
    // value but keeps its own text as key.
    const std::string mapTypeText = row.Text("MAPTYPE");
    data->mapType = EnumOrFirst<StageData::MapType>(mapTypeText);
    data->stage = row.Int("STAGE");
    data->stageMapIcon = row.Text("STAGEMAPICON");
    data->stamina = row.Int("STAMINA");
    data->startMap = row.Text("STARTMAP");
    data->mapNum = row.Int("MAPNUM");
    data->fixedMap = row.Flag("FIXEDMAP");
    // List cells are stored as raw text at this point. They are expanded by the Set calls near the
    // end of the routine, so the text fields have to be filled first.
    data->mapListString = row.Text("MAPLIST");
    data->midBossMapString = row.Text("MIDBOSSMAP");
    data->midBossUidString = row.Text("MIDBOSSUID");
    data->endMap = row.Text("ENDMAP");
    data->bossMap = row.Text("BOSSMAP");
    data->bossUidString = row.Text("BOSS");
    data->autoDamage = row.Float("AUTODAMAGE");
    data->stageAtk = row.Int("STAGEATK");
    data->stageHp = row.Int("STAGEHP");
    data->mapAtk = row.Int("MAPATK");
    data->mapHp = row.Int("MAPHP");
    data->tutorial = row.Text("TUTORIAL");
    data->goldPerCoin = row.Int("GOLDPERCOIN");
    // The table has no boss gold column of its own: boss gold is the stage gold.
    data->bossGold = row.Int("STAGEGOLD");
    data->stageGold = row.Int("STAGEGOLD");
    data->stageExp = row.Int("STAGEEXP");
    data->clearGold = row.Int("CLEARGOLD");
    data->clearExp = row.Int("CLEAREXP");
    data->scrollDropNum = row.Int("SCROLLDROPNUM");
    data->equipDrop = row.Int("EQUIPDROP");
    data->equipDropRarityString = row.Text("EQUIPDROPRARITY");
    data->backgroundIndex = row.Int("BACKGROUNDINDEX");
    data->enemyUidListString = row.Text("ENEMYLIST");
    // These calls take no arguments and so can work only from what the record already holds. Keep
    // them below the assignments above: moved up, they would see empty strings and default
    // numbers.
    data->SetEnemyUidList();
    data->SetMapList();
    data->SetMidBossList();
    data->SetBossList();
    data->SetDropTableData();
    // A repeated uid does not end the routine, so the row still goes on to the type index. With
    // two rows of uid 5 for stages 1 and 2 of one map type, the second is still offered under
    // stage 2.
    stageDic->TryAdd(data->uid, data);
    // Indexed under the cell text itself, so a misspelt map type is found by uid only.
    InnerOf(*stageTypeDic, mapTypeText).TryAdd(data->stage, data);
}

// 06 enemies ----------------------------------------------------------------------------------

void DBManager::SetEnemyDic() {
    enemyDic = Fresh<RowDic<std::string, EnemyData>>();
    ReadFromSource(enemyDB, &DBManager::ReadEnemyTable, &DBManager::ReadEnemyTable2);
}

void DBManager::ReadEnemyTable() {
    ReadTableFile("Json/06", [this](const TableRow& row) { AddEnemyRow(row); });
}

// Enemy uids are text, unlike the number uids of characters and stages, so lookups in enemyDic
// need the string form. INDEX is a separate number and takes no part in the lookup.
void DBManager::AddEnemyRow(const TableRow& row) {
    auto data = std::make_shared<EnemyData>();
    data->uid = row.Text("UID");
    data->index = row.Int("INDEX");
    data->enemyType = row.Enum<EnemyData::EnemyType>("ENEMYTYPE");
    data->life = row.Int("LIFE");
    data->attack = row.Int("ATTACK");
    data->moveSpeed = row.Thousandths("MOVESPEED");
    data->range = row.Int("RANGE");
    data->attackDelay = row.Thousandths("ATTACKDELAY");
    data->hitTime = row.Thousandths("HITTIME");
    data->attackEndDelay = row.Thousandths("ATTACKENDDELAY");
    data->attackSpeed = row.Thousandths("ATTACKSPEED");
    data->attackAngle = row.Int("ATTACKANGLE");
    data->defenceCount = row.Int("DEFENCECOUNT");
    data->goldDropString = row.Text("GOLDDROP");
    // Expands the gold drop text, so it must follow the line that stores goldDropString.
    data->SetGoldDrop();
    data->manaDrop = row.Int("MANADROP");
    data->hpDrop = row.Int("HPDROP");
    data->scrollDrop = row.Int("SCROLLDROP");
    data->sightWidth = row.Thousandths("SIGHTWIDTH");
    data->sightHeight = row.Thousandths("SIGHTHEIGHT");
    data->sightCenterX = row.Thousandths("SIGHTCENTERX");
    data->sightCenterY = row.Thousandths("SIGHTCENTERY");
    data->attackWidth = row.Thousandths("ATTACKWIDTH");
    data->attackHeight = row.Thousandths("ATTACKHEIGHT");
    data->attackCenterX = row.Thousandths("ATTACKCENTERX");
    data->attackCenterY = row.Thousandths("ATTACKCENTERY");
    enemyDic->TryAdd(data->uid, data);
}

// 07 texts ------------------------------------------------------------------------------------

void DBManager::SetMultiStringDic() {
    // Holds lists of strings directly, with no record type in between. One key leads to a whole
    // vector of texts.
    multiStringDic = Fresh<OrderedDic<std::string, std::vector<std::string>>>();
    ReadFromSource(multiStringDB, &DBManager::ReadMultiStringTable, &DBManager::ReadMultiStringTable2);
}

void DBManager::ReadMultiStringTable() {
    ReadTableFile("Json/07", [this](const TableRow& row) { AddMultiStringRow(row); });
}

void DBManager::AddMultiStringRow(const TableRow& row) {
    // VALUE is read with Texts, which yields several strings from the row, not one. The key must
    // be unique across the table, since a second row with the same key fails the add instead of
    // extending the first list.
    multiStringDic->Add(row.Text("KEY"), row.Texts("VALUE"));
}

// 08 items ------------------------------------------------------------------------------------

void DBManager::SetItemDic() {
    invenItemDic = Fresh<RowDic<std::string, InvenItemData>>();
    // Keyed by the item type as an int, which is the form EnumValue returns, so callers cast the
    // enum to int to find a list. A type with no items has no entry of its own from this load.
    invenItemTypeDic = Fresh<ListIndex<int, InvenItemData>>();
    ReadFromSource(invenItemDB, &DBManager::ReadInvenItemTable, &DBManager::ReadInvenItemTable2);
}

void DBManager::ReadInvenItemTable() {
    ReadTableFile("Json/08", [this](const TableRow& row) { AddInvenItemRow(row); });
}

// With typeLists false the rows go into invenItemDic alone and invenItemTypeDic is left untouched.
// The uid dictionary is filled either way.
void DBManager::AddInvenItemRow(const TableRow& row, bool typeLists) {
    auto data = std::make_shared<InvenItemData>();
    data->uid = row.Text("UID");
    data->name = row.Text("NAME");
    data->explain = row.Text("EXPLAIN");
    // The number is kept apart from the stored enum because a negative result means the name is
    // unknown. Such an item gets the type with value 0 but joins no type list, so it is reachable
    // by uid and never appears among the real items of type 0.
    const int type = EnumValue<ItemData::ItemType>(row.Text("TYPE"));
    data->itemType = static_cast<ItemData::ItemType>(type < 0 ? 0 : type);
    data->iconName = row.Text("ICONNAME");
    // Rarity is a number in this table and is cast directly, whereas the random box catalog table
    // names its rarities. A rarity name in this column would not be matched against the enum.
    data->rarity = static_cast<ItemData::Rarity>(row.Int("RARITY"));
    // A repeated uid joins its type list before its add fails.
    if (typeLists && type >= 0) ListOf(*invenItemTypeDic, type).push_back(data);
    invenItemDic->Add(data->uid, data);
}

// 11 equipment rarities -----------------------------------------------------------------------

void DBManager::SetEquipmentRarityDic() {
    equipmentRarityDic = Fresh<RowDic<int, EquipmentRarityData>>();
    ReadFromSource(equipmentRarityDB, &DBManager::ReadEquipmentRarityTable, &DBManager::ReadEquipmentRarityTable2);
}

void DBManager::ReadEquipmentRarityTable() {
    ReadTableFile("Json/11", [this](const TableRow& row) { AddEquipmentRarityRow(row); });
}

// The rarity number itself is the key, so there is one row per rarity and a second row for the
// same one fails the table.
void DBManager::AddEquipmentRarityRow(const TableRow& row) {
    auto data = std::make_shared<EquipmentRarityData>();
    data->rarity = row.Int("RARITY");
    data->name = row.Text("NAME");
    data->maxLevel = row.Int("MAXLEVEL");
    data->maxUpgrade = row.Int("MAXUPGRADE");
    data->atk = row.Int("ATK");
    data->relicAtk = row.Int("RELICATK");
    data->hp = row.Int("HP");
    data->relicHp = row.Int("RELICHP");
    data->atkUp = row.Int("ATKUP");
    data->hpUp = row.Int("HPUP");
    equipmentRarityDic->Add(data->rarity, data);
}

// 09 equipment --------------------------------------------------------------------------------

void DBManager::SetEquipmentDic() {
    equipmentDic = Fresh<RowDic<std::string, EquipmentData>>();
    // Normal and relic equipment get separate lists besides the common dictionary. All three hold
    // the same shared records, and a stored row sits in the dictionary and in exactly one list.
    equipmentNormalList = Fresh<RowList<EquipmentData>>();
    equipmentRelicList = Fresh<RowList<EquipmentData>>();
    ReadFromSource(equipmentDB, &DBManager::ReadEquipmentTable, &DBManager::ReadEquipmentTable2);
}

void DBManager::ReadEquipmentTable() {
    ReadTableFile("Json/09", [this](const TableRow& row) { AddEquipmentRow(row); });
}

void DBManager::AddEquipmentRow(const TableRow& row) {
    auto data = std::make_shared<EquipmentData>();
    data->uid = row.Text("UID");
    data->name = row.Text("NAME");
    data->explain = row.Text("EXPLAIN");
    // Held as an int until the check further down, because a negative value stands for an unknown
    // slot name and must not be cast into the record.
    const int slot = EnumValue<EquipmentData::EquipmentType>(row.Text("EQUIPMENTTYPE"));
    data->relic = row.Flag("RELIC");
    data->iconName = row.Text("ICONNAME");
    // The cell is read as a whole number and then stored as float. A float holds whole numbers
    // exactly up to 16777216; above that it rounds, so 16777217 is stored as 16777216.
    data->atk = static_cast<float>(row.Long("ATK"));
    data->hp = static_cast<float>(row.Long("HP"));
    data->baseObtion = row.Text("BASEOPTION");
    data->baseObtionValue = static_cast<float>(row.Long("BASEOPTIONVALUE"));
    data->option1 = row.Text("OPTION1");
    data->option1Value = static_cast<float>(row.Long("OPTION1VALUE"));
    data->option2 = row.Text("OPTION2");
    data->option2Value = static_cast<float>(row.Long("OPTION2VALUE"));
    data->option3 = row.Text("OPTION3");
    data->option3Value = static_cast<float>(row.Long("OPTION3VALUE"));
    data->option4 = row.Text("OPTION4");
    data->option4Value = static_cast<float>(row.Long("OPTION4VALUE"));
    data->option5 = row.Text("OPTION5");
    data->option5Value = static_cast<float>(row.Long("OPTION5VALUE"));
    // Equipment with an unknown slot is dropped altogether, where an item with an unknown type is
    // kept under type 0. Nothing has been filed yet at this point, so the dictionary and both
    // lists stay unchanged.
    if (slot < 0) return;
    data->equipmentType = static_cast<EquipmentData::EquipmentType>(slot);
    // The add comes before the list, so a repeated uid fails without putting a second copy into
    // the normal or relic list.
    equipmentDic->Add(data->uid, data);
    (data->relic ? *equipmentRelicList : *equipmentNormalList).push_back(data);
}

// 10 equipment levels -------------------------------------------------------------------------

void DBManager::SetEquipmentLevelDic() {
    equipmentLevelDic = Fresh<RowDic<int, EquipmentLevelData>>();
    ReadFromSource(equipmentLevelDB, &DBManager::ReadEquipmentLevelTable, &DBManager::ReadEquipmentLevelTable2);
}

void DBManager::ReadEquipmentLevelTable() {
    ReadTableFile("Json/10", [this](const TableRow& row) { AddEquipmentLevelRow(row); });
}

void DBManager::AddEquipmentLevelRow(const TableRow& row) {
    auto data = std::make_shared<EquipmentLevelData>();
    // The upgrade count is the key, so costs are looked up by the step itself and two rows for the
    // same count cannot both load.
    data->upCount = row.Int("UPCOUNT");
    data->gold = row.Int("GOLD");
    data->stone = row.Int("STONE");
    data->atkUp = row.Int("ATKUP");
    data->hpUp = row.Int("HPUP");
    equipmentLevelDic->Add(data->upCount, data);
}

// 12 shop -------------------------------------------------------------------------------------

void DBManager::SetShopDic() {
    shopDic = Fresh<RowDic<int, ShopData>>();
    ReadFromSource(shopDB, &DBManager::ReadShopTable, &DBManager::ReadShopTable2);
}

void DBManager::ReadShopTable() {
    ReadTableFile("Json/12", [this](const TableRow& row) { AddShopRow(row); });
}

void DBManager::AddShopRow(const TableRow& row) {
    auto data = std::make_shared<ShopData>();
    data->uid = row.Int("UID");
    data->name = row.Text("NAME");
    data->explain = row.Text("EXPLAIN");
    data->itemId = row.Text("ITEMID");
    // Quantity and price go through setters, while the limit and the other numbers are written
    // directly. Keep the calls so that whatever form the record uses for these two values stays
    // its own concern.
    data->SetQuantity(row.Int("QUANTITY"));
    data->icon = row.Text("ICON");
    data->category = row.Enum<ShopData::Category>("CATEGORY");
    data->payment = row.Enum<ShopData::Payment>("PAYMENT");
    data->SetPrice(row.Int("PRICE"));
    data->limit = row.Int("LIMIT");
    data->additional = row.Int("ADDITIONAL");
    data->hit = row.Int("HIT");
    shopDic->Add(data->uid, data);
}

// 14 packages ---------------------------------------------------------------------------------

void DBManager::SetPackageDic() {
    packageDic = Fresh<RowDic<std::string, PackageData>>();
    ReadFromSource(packageDB, &DBManager::ReadPackageTable, &DBManager::ReadPackageTable2);
}

void DBManager::ReadPackageTable() {
    ReadTableFile("Json/14", [this](const TableRow& row) { AddPackageRow(row); });
}

void DBManager::AddPackageRow(const TableRow& row) {
    auto data = std::make_shared<PackageData>();
    data->uid = row.Text("UID");
    data->name = row.Text("NAME");
    data->icon = row.Text("ICON");
    data->itemUidListString = row.Text("ITEMUIDLIST");
    data->equipmentUidListString = row.Text("EQUIPMENTUIDLIST");
    // Turns the two uid list texts into the record's own containers, so both must be stored before
    // this call. It runs before the add, so a package is complete by the time it can be found in
    // packageDic.
    data->SetListDic();
    packageDic->Add(data->uid, data);
}

// 15 random boxes -----------------------------------------------------------------------------

void DBManager::SetRandomBoxDic() {
    randomBoxDic = Fresh<RowDic<std::string, RandomBoxData>>();
    ReadFromSource(randomBoxDB, &DBManager::ReadRandomBoxTable, &DBManager::ReadRandomBoxTable2);
}

void DBManager::ReadRandomBoxTable() {
    ReadTableFile("Json/15", [this](const TableRow& row) { AddRandomBoxRow(row); });
}

void DBManager::AddRandomBoxRow(const TableRow& row) {
    auto data = std::make_shared<RandomBoxData>();
    data->uid = row.Text("UID");
    data->name = row.Text("NAME");
    data->explain = row.Text("EXPLAIN");
    data->randomCatalogString = row.Text("RANDOMCATALOG");
    data->keyId = row.Text("KEYID");
    // Works from randomCatalogString set above. The names it yields are not compared here with the
    // catalogs of table 16, so the two tables can be loaded in either order as far as this reader
    // goes.
    data->SetRandomCatalogArray();
    randomBoxDic->Add(data->uid, data);
}

// 16 random-box catalogs ----------------------------------------------------------------------

void DBManager::SetRandomBoxCatalogDic() {
    randomBoxCatalogDic = Fresh<RowDic<std::string, RandomBoxCatalogData>>();
    // Groups rows by catalog name, in the order they are read. One catalog usually spans several
    // rows, while randomBoxCatalogDic finds a single row by its uid.
    randomBoxCatalogListDic = Fresh<ListIndex<std::string, RandomBoxCatalogData>>();
    ReadFromSource(randomBoxCatalogDB, &DBManager::ReadRandomBoxCatalogTable, &DBManager::ReadRandomBoxCatalogTable2);
}

void DBManager::ReadRandomBoxCatalogTable() {
    // The probability step covers whole catalogs and so needs the last row in place first. It runs
    // once per file, and not at all if the read reports failure.
    if (ReadTableFile("Json/16", [this](const TableRow& row) { AddRandomBoxCatalogRow(row); })) {
        SetRandomBoxCatalogProbabilityDic();
    }
}

void DBManager::AddRandomBoxCatalogRow(const TableRow& row) {
    auto data = std::make_shared<RandomBoxCatalogData>();
    data->uid = row.Text("UID");
    data->catalog = row.Text("CATALOG");
    data->category = row.Text("CATEGORY");
    data->itemUid = row.Text("ITEMUID");
    data->minRarity = row.Enum<ItemData::Rarity>("MINRARITY");
    data->maxRarity = row.Enum<ItemData::Rarity>("MAXRARITY");
    data->probability = row.Int("PROBABILITY");
    data->commonProbability = row.Int("COMMONPROBABILITY");
    data->uncommonProbability = row.Int("UNCOMMONPROBABILITY");
    data->rareProbability = row.Int("RAREPROBABILITY");
    data->heroProbability = row.Int("HEROPROBABILITY");
    data->legendProbability = row.Int("LEGENDPROBABILITY");
    data->mythProbability = row.Int("MYTHPROBABILITY");
    data->num = row.Int("NUM");
    // Depends on the six rarity probabilities read just above, and takes no arguments, so it must
    // stay after them.
    data->SetRarityProbability();
    // A new catalog's list exists before the add, and stays when a repeated uid fails it.
    auto& list = ListOf(*randomBoxCatalogListDic, data->catalog);
    // Adding before the push keeps a repeated uid out of the catalog's list, so one row cannot
    // count twice in its catalog.
    randomBoxCatalogDic->Add(data->uid, data);
    list.push_back(data);
}

// 17 equipment buffs --------------------------------------------------------------------------

void DBManager::SetEquipmentBuffDic() {
    equipmentBuffDic = Fresh<RowDic<int, EquipmentBuffData>>();
    ReadFromSource(equipmentbuffDB, &DBManager::ReadEquipmentBuffTable, &DBManager::ReadEquipmentBuffTable2);
}

void DBManager::ReadEquipmentBuffTable() {
    ReadTableFile("Json/17", [this](const TableRow& row) { AddEquipmentBuffRow(row); });
}

// Close to the stage buff reader, but without price, rarity, unlock or probability columns, so no
// probability step follows the read. The two tables fill separate dictionaries, and the same uid
// may appear in both.
void DBManager::AddEquipmentBuffRow(const TableRow& row) {
    auto data = std::make_shared<EquipmentBuffData>();
    data->uid = row.Int("UID");
    data->name = row.Text("NAME");
    data->explain = row.Text("EXPLAIN");
    data->effect = row.Enum<BuffData::EFFECT>("EFFECT");
    data->power = row.Int("POWER");
    data->target = row.Int("TARGET");
    data->duration = row.Thousandths("DURATION");
    data->delay = row.Thousandths("DELAY");
    data->maxOverlap = row.Int("MAXOVERLAP");
    data->chance1 = row.Int("CHANCE1");
    data->chance2 = row.Int("CHANCE2");
    data->prefabIndex = row.Int("PREFABINDEX");
    // As with stage buffs, -1 means the row is not stored, though its cells have been converted by
    // now.
    if (data->uid == -1) return;
    equipmentBuffDic->TryAdd(data->uid, data);
}

// 18 chapter rewards --------------------------------------------------------------------------

void DBManager::SetChapterRewardDic() {
    chapterRewardDic = Fresh<RowDic<int, ChapterRewardData>>();
    // Outer key is the stage, inner key the chapter. Swapping the two in a lookup compiles, since
    // both are ints, but finds a different reward or none.
    chapterReward_StageDic = Fresh<NestedIndex<int, int, ChapterRewardData>>();
    ReadFromSource(chapterRewardDB, &DBManager::ReadChapterRewardTable, &DBManager::ReadChapterRewardTable2);
}

void DBManager::ReadChapterRewardTable() {
    ReadTableFile("Json/18", [this](const TableRow& row) { AddChapterRewardRow(row); });
}

// Cells are read into locals first and the record is built only after the skip test. The three
// list cells stay plain text until then.
void DBManager::AddChapterRewardRow(const TableRow& row) {
    const int uid = row.Int("UID");
    const int stage = row.Int("STAGE");
    const int chapter = row.Int("CHAPTER");
    const std::string types = row.Text("REWARDTYPE");
    const std::string uids = row.Text("REWARDUID");
    const std::string values = row.Text("REWARDVALUE");
    // Skipped before the lists are split, so a skipped row's lists never fail the table.
    if (uid == -1) return;
    auto data = std::make_shared<ChapterRewardData>();
    data->uid = uid;
    data->stage = stage;
    data->chapter = chapter;
    // An unknown type name adds the first item type instead of nothing, so rewardType has one
    // entry for each piece of the split text and later entries do not shift.
    for (const auto& name : Cell::Split(types)) data->rewardType.push_back(EnumOrFirst<ItemData::ItemType>(name));
    data->rewardUid = Cell::Split(uids);
    data->rewardValue = Cell::SplitInts(values);
    // The two adds treat repeats differently. A repeated uid is let through, but a second row for
    // the same stage and chapter, say stage 3 and chapter 2 twice, fails the table after its uid
    // has already been offered to chapterRewardDic.
    chapterRewardDic->TryAdd(uid, data);
    InnerOf(*chapterReward_StageDic, stage).Add(chapter, data);
}

// 19 abilities --------------------------------------------------------------------------------

void DBManager::SetAbilityDic() {
    abilityDic = Fresh<RowDic<int, AbilityData>>();
    ability_LevelDic = Fresh<NestedIndex<int, int, AbilityData>>();
    // Rows can only raise this value, so it has to return to 0 before a load. Without the reset, a
    // table whose top level fell from 50 to 40 would still report 50.
    maxAbilityLevel = 0;
    ReadFromSource(abilityDB, &DBManager::ReadAbilityTable, &DBManager::ReadAbilityTable2);
}

void DBManager::ReadAbilityTable() {
    ReadTableFile("Json/19", [this](const TableRow& row) { AddAbilityRow(row); });
}

// Files each ability by uid and by level and order, and tracks the highest level on the way.
// skippedRowsCount decides whether rows with uid -1 still take part in that maximum.
void DBManager::AddAbilityRow(const TableRow& row, bool skippedRowsCount) {
    auto data = std::make_shared<AbilityData>();
    data->uid = row.Int("UID");
    data->level = row.Int("LEVEL");
    data->name = row.Text("NAME");
    data->iconName = row.Text("ICON");
    data->upgradeOption = row.Enum<AbilityData::Option>("UPGRADEOPTION");
    data->upgradeValue = static_cast<float>(row.Long("UPGRADEVALUE"));
    data->maxUpgrade = row.Int("MAXUPGRADE");
    data->upgradeGold = row.Int("UPGRADEGOLD");
    data->upgradeStone = row.Int("UPGRADESTONE");
    data->order = row.Int("ORDER");
    // A skipped row is never stored but may still lift the maximum. With the maximum at 30 and a
    // skipped row of level 40, the result is 40 when skippedRowsCount is true and stays 30 when it
    // is false.
    if (data->uid == -1) {
        if (skippedRowsCount && data->level > maxAbilityLevel) maxAbilityLevel = data->level;
        return;
    }
    abilityDic->TryAdd(data->uid, data);
    // Within one level each order number must be unique, because this is Add. The same order may
    // return under another level, since each level has its own inner dictionary.
    InnerOf(*ability_LevelDic, data->level).Add(data->order, data);
    // Comes after both adds, so a row that fails on its order does not raise the maximum.
    if (data->level > maxAbilityLevel) maxAbilityLevel = data->level;
}

// 20 skill books ------------------------------------------------------------------------------

void DBManager::SetSkillItemDic() {
    skillItemDic = Fresh<RowDic<std::string, SkillItemData>>();
    ReadFromSource(skillItemDB, &DBManager::ReadSkillItemTable, &DBManager::ReadSkillItemTable2);
}

void DBManager::ReadSkillItemTable() {
    ReadTableFile("Json/20", [this](const TableRow& row) { AddSkillItemRow(row); });
}

void DBManager::AddSkillItemRow(const TableRow& row) {
    auto data = std::make_shared<SkillItemData>();
    data->uid = row.Text("UID");
    data->name = row.Text("NAME");
    data->explain = row.Text("EXPLAIN");
    data->skillType = row.Enum<SkillItemData::SkillType>("SKILLTYPE");
    data->iconName = row.Text("ICONNAME");
    data->skillUid = row.Int("SKILLUID");
    // Set by the code and not read from a column: whatever comes from this table is a skill book.
    // The narrower kind is in skillType.
    data->itemType = ItemData::ItemType::SKILLBOOK;
    // Uids are text in this table, so the skip marker is a dash instead of -1.
    if (data->uid == "-") return;
    skillItemDic->TryAdd(data->uid, data);
}

// 21 skill-book extra options -----------------------------------------------------------------

void DBManager::SetSkillAdditionalOptionDic() {
    skillAdditionalOptionDic = Fresh<RowDic<int, SkillAdditionalOptionData>>();
    // Row order matters in this list, because each row's probability range starts where the one
    // before it ended. A fresh list also makes the ranges start again from 1 on every load.
    skillAdditionalOptionList = Fresh<RowList<SkillAdditionalOptionData>>();
    ReadFromSource(skillAdditionalOptionDB, &DBManager::ReadSkillAdditionalOptionTable, &DBManager::ReadSkillAdditionalOptionTable2);
}

void DBManager::ReadSkillAdditionalOptionTable() {
    ReadTableFile("Json/21", [this](const TableRow& row) { AddSkillAdditionalOptionRow(row); });
}

void DBManager::AddSkillAdditionalOptionRow(const TableRow& row) {
    auto data = std::make_shared<SkillAdditionalOptionData>();
    data->uid = row.Int("UID");
    data->name = row.Text("NAME");
    data->option = row.Text("OPTION");
    data->probability = row.Int("PROBABILITY");
    data->minValue = row.Int("MINVALUE");
    data->maxValue = row.Int("MAXVALUE");
    data->devidedValue = row.Int("DEVIDEDVALUE");
    // Skipping before the range is set means a left-out row takes no share and leaves no gap
    // between its neighbours.
    if (data->uid == -1) return;
    auto& list = *skillAdditionalOptionList;
    // Ranges are laid end to end. The first stored row starts at 1; if the last row in the list
    // has a pMax of 30, the next starts at 31. The probability must already be in the record, and
    // the row must not yet be in the list, or back() would return the row itself.
    data->SetProbabilityRange(list.empty() ? 1 : list.back()->pMax + 1);
    skillAdditionalOptionDic->TryAdd(data->uid, data);
    // A repeated uid stays in the pick list: both rows take part in the draw.
    list.push_back(data);
}

// 22 character sub skills ---------------------------------------------------------------------

void DBManager::SetCharacterSubSkillDic() {
    characterSubSkillDic = Fresh<RowDic<int, CharacterSubSkillData>>();
    ReadFromSource(characterSubSkillDB, &DBManager::ReadCharacterSubSkillTable, &DBManager::ReadCharacterSubSkillTable2);
}

void DBManager::ReadCharacterSubSkillTable() {
    ReadTableFile("Json/22", [this](const TableRow& row) { AddCharacterSubSkillRow(row); });
}

// Rows are kept whatever their uid, as there is no skip marker here. COOLTIME is an Int cell,
// unlike the delays of the buff tables, which go through Thousandths.
void DBManager::AddCharacterSubSkillRow(const TableRow& row) {
    auto data = std::make_shared<CharacterSubSkillData>();
    data->uid = row.Int("UID");
    data->name = row.Text("NAME");
    data->explain = row.Text("EXPLAIN");
    data->prefabIndex = row.Int("PREFABINDEX");
    data->trigger = row.Enum<CharacterSubSkillData::TRIGGER>("TRIGGER");
    data->power = row.Int("POWER");
    data->cooltime = row.Int("COOLTIME");
    data->rarePower = row.Float("RAREPOWER");
    data->heroPower = row.Float("HEROPOWER");
    data->legendPower = row.Float("LEGENDPOWER");
    data->mythPower = row.Float("MYTHPOWER");
    characterSubSkillDic->TryAdd(data->uid, data);
}
