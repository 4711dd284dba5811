// Lookups, index queries and weighted picks of the table store.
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

#include "engine/Random.h"

#include <stdexcept>

namespace {

// Shared base of the lookups below. K is deduced from both arguments, so the key's type must match
// the dictionary's exactly: a string literal will not do for a std::string key. V has to be a
// pointer type that can be made from nullptr, such as the shared pointers to rows, lists and inner
// dictionaries.
template <typename K, typename V>
V FindIn(const std::shared_ptr<OrderedDic<K, V>>& dic, const K& key) {
    // A container that has not been created yet answers like a missing key, so a lookup made
    // before its table is set up gives an empty pointer instead of a crash.
    if (dic == nullptr) return nullptr;
    const V* found = dic->Find(key);
    // Find answers a pointer to the stored value. Copying the shared pointer out of it gives the
    // caller a share in the ownership, so the result outlives a later replacement of the
    // dictionary.
    return found == nullptr ? nullptr : *found;
}

// Key as text for the error message of MustFindIn.
template <typename K>
std::string KeyText(const K& key) {
    // The choice has to be made at compile time: std::to_string has no overload for std::string,
    // so with a plain if the other branch would not compile for string keys.
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else {
        return std::to_string(key);
    }
}

// The lookups the callers expect to find: a missing key is their error, reported as such.
template <typename K, typename V>
V MustFindIn(const std::shared_ptr<OrderedDic<K, V>>& dic, const K& key, const char* lookup) {
    V found = FindIn(dic, key);
    // Three cases end here alike: a container not created yet, a key that is absent, and a key
    // whose stored pointer is empty. Callers can therefore dereference whatever this function
    // returns.
    if (found == nullptr) {
        // The lookup's name goes in front because many methods share this code. A failed
        // GetStagePassTypeDic(7) reads "GetStagePassTypeDic: the key '7' was not present".
        throw std::out_of_range(std::string(lookup) + ": the key '" + KeyText(key) + "' was not present");
    }
    return found;
}

// stageTypeDic is keyed by text while callers pass the map type as a number, so the number is
// turned into the enum's name first. The result has to equal the text the stage rows were filed
// under.
std::string MapTypeName(int mapType) {
    // The range check keeps the cast and the name lookup to values from 0 to the number of names
    // minus 1. A number outside it becomes its own digits, so -1 gives "-1", which then goes
    // through the dictionary like other keys and normally finds nothing.
    return mapType >= 0 && mapType < static_cast<int>(EnumNames<StageData::MapType>::names.size())
               ? EnumName(static_cast<StageData::MapType>(mapType))
               : std::to_string(mapType);
}

}  // namespace

// The single-row lookups from here on hand out the stored row itself, since FindIn copies just the
// shared pointer. The rows are not const, so a write through the result is seen by every other
// holder of that row.
std::shared_ptr<GameSettingData> DBManager::GetGameSettingData(const std::string& key) const { return FindIn(gameSettingDic, key); }
std::shared_ptr<CharacterData> DBManager::GetCharacter(int uid) const { return FindIn(characterDic, uid); }
std::shared_ptr<CharacterSkillData> DBManager::GetCharacterSkillData(int uid) const { return FindIn(characterSkillDic, uid); }
std::shared_ptr<StageBuffData> DBManager::GetStageBuffData(int uid) const { return FindIn(stageBuffDic, uid); }
std::shared_ptr<StageData> DBManager::GetStageData(int uid) const { return FindIn(stageDic, uid); }
std::shared_ptr<EnemyData> DBManager::GetEnemyData(const std::string& uid) const { return FindIn(enemyDic, uid); }
std::shared_ptr<InvenItemData> DBManager::GetInvenItemData(const std::string& uid) const { return FindIn(invenItemDic, uid); }
std::shared_ptr<EquipmentData> DBManager::GetEquipmentData(const std::string& uid) const { return FindIn(equipmentDic, uid); }
std::shared_ptr<EquipmentLevelData> DBManager::GetEquipmentLevelData(int UpCount) const { return FindIn(equipmentLevelDic, UpCount); }
std::shared_ptr<EquipmentRarityData> DBManager::GetEquipmentRarityData(int rarity) const { return FindIn(equipmentRarityDic, rarity); }
std::shared_ptr<ShopData> DBManager::GetShopData(int uid) const { return FindIn(shopDic, uid); }
std::shared_ptr<PackageData> DBManager::GetPackageData(const std::string& uid) const { return FindIn(packageDic, uid); }
std::shared_ptr<RandomBoxData> DBManager::GetRandomBoxData(const std::string& uid) const { return FindIn(randomBoxDic, uid); }
std::shared_ptr<RandomBoxCatalogData> DBManager::GetRandomBoxCatalogData(const std::string& uid) const { return FindIn(randomBoxCatalogDic, uid); }
std::shared_ptr<EquipmentBuffData> DBManager::GetEquipmentBuffData(int uid) const { return FindIn(equipmentBuffDic, uid); }
std::shared_ptr<ChapterRewardData> DBManager::GetChapterRewardData(int uid) const { return FindIn(chapterRewardDic, uid); }
std::shared_ptr<AbilityData> DBManager::GetAbilityData(int uid) const { return FindIn(abilityDic, uid); }
std::shared_ptr<SkillItemData> DBManager::GetSkillItemData(const std::string& uid) const { return FindIn(skillItemDic, uid); }
std::shared_ptr<SkillAdditionalOptionData> DBManager::GetSkillAdditionalOptionData(int uid) const { return FindIn(skillAdditionalOptionDic, uid); }
std::shared_ptr<CharacterSubSkillData> DBManager::GetCharacterSubSkillData(int uid) const { return FindIn(characterSubSkillDic, uid); }
std::shared_ptr<TournamentRewardData> DBManager::GetTournamentRewardData(int uid) const { return FindIn(tournamentRewardDic, uid); }
std::shared_ptr<PlayerLevelData> DBManager::GetPlayerLevelData(int level) const { return FindIn(playerLevelDic, level); }
std::shared_ptr<EventAchievementData> DBManager::GetEventAchievementData(int uid) const { return FindIn(eventAchievementDic, uid); }
std::shared_ptr<EventAchievementRewardData> DBManager::GetEventAchievementRewardData(int uid) const { return FindIn(eventAchievementRewardDic, uid); }
std::shared_ptr<AchievementData> DBManager::GetAchievementData(int uid) const { return FindIn(achievementDic, uid); }
std::shared_ptr<AttendanceData> DBManager::GetAttendanceData(const std::string& uid) const { return FindIn(attendanceDic, uid); }
std::shared_ptr<DailyDungeonEffectData> DBManager::GetDailyDungeonEffectData(int uid) const { return FindIn(dailyDungeonEffectDic, uid); }
std::shared_ptr<DailyShopProductData> DBManager::GetDailyProductData(const std::string& uid) const { return FindIn(dailyShopProductDic, uid); }
std::shared_ptr<EventAchievementWeekData> DBManager::GetEventAchievementWeekData(int uid) const { return FindIn(eventAchievementWeekDic, uid); }
std::shared_ptr<AccruePackageRewardData> DBManager::GetAccruePackageRewardData(const std::string& uid) const { return FindIn(accruePackageRewardDic, uid); }
std::shared_ptr<InfiniteModeData> DBManager::GetInfiniteData(int uid) const { return FindIn(infiniteModeDic, uid); }
std::shared_ptr<InfiniteModeRewardData> DBManager::GetInfiniteRewardData(int uid) const { return FindIn(infiniteModeRewardDic, uid); }
std::shared_ptr<HardModeData> DBManager::GetHardModeData(int uid) const { return FindIn(hardModeDic, uid); }
std::shared_ptr<PlayerInfoIconData> DBManager::GetPlayerInfoIconData(const std::string& uid) const { return FindIn(playerInfoIconDic, uid); }
std::shared_ptr<EventBingoRewardData> DBManager::GetEventBingoRewardData(int uid) const { return FindIn(eventBingoRewardDic, uid); }
std::shared_ptr<HuntingPassData> DBManager::GetHuntingPassData(int uid) const { return FindIn(huntingPassDic, uid); }
std::shared_ptr<StagePackageData> DBManager::GetStagePackageData(const std::string& uid) const { return FindIn(stagePackageDic, uid); }
// From here on the value found is a whole group, either a list or an inner dictionary, and it is
// the store's own container. Adding, removing or sorting in the result changes the index for later
// callers, so copy it first if you need a different selection.
std::shared_ptr<RowList<InvenItemData>> DBManager::GetInvenItemTypeList(int type) const { return FindIn(invenItemTypeDic, type); }
// GetRandomBoxCatalogData_Probability draws from this same list, and
// SetRandomBoxCatalogProbabilityDic assigns its weight ranges, so a change made to the returned
// list reaches the draws too.
std::shared_ptr<RowList<RandomBoxCatalogData>> DBManager::GetRandomBoxCatalogListData(const std::string& uid) const { return FindIn(randomBoxCatalogListDic, uid); }
std::shared_ptr<RowDic<int, ChapterRewardData>> DBManager::GetChapterReward_StageData(int stage) const { return FindIn(chapterReward_StageDic, stage); }
std::shared_ptr<RowDic<int, AbilityData>> DBManager::GetAbility_LevelData(int level) const { return FindIn(ability_LevelDic, level); }
std::shared_ptr<RowList<TournamentRewardData>> DBManager::GetTournamentRewardTierList(int tier) const { return FindIn(tournamentRewardTierDic, tier); }
std::shared_ptr<RowList<EventAchievementData>> DBManager::GetEventAchievementIndexData(int index) const { return FindIn(eventAchievementIndexDic, index); }
std::shared_ptr<RowList<EventAchievementRewardData>> DBManager::GetEventAchievementRewardIndexData(int index) const { return FindIn(eventAchievementRewardIndexDic, index); }
std::shared_ptr<RowList<AttendanceData>> DBManager::GetAttendanceTypeData(const std::string& type) const { return FindIn(attendanceTypeDic, type); }
std::shared_ptr<RowList<DailyDungeonEffectData>> DBManager::GetDailyDungeonEffectTypeList(int type) const { return FindIn(dailyDungeonEffectTypeDic, type); }
std::shared_ptr<RowList<EventAchievementWeekData>> DBManager::GetEventAchievementWeekIndexData(int index) const { return FindIn(eventAchievementWeekIndexDic, index); }
std::shared_ptr<RowList<AccruePackageRewardData>> DBManager::GetAccruePackageRewardTypeData(int rewardType) const { return FindIn(accruePackageRewardTypeDic, rewardType); }
std::shared_ptr<RowList<InfiniteModeData>> DBManager::GetInfiniteModeTypeData(int type) const { return FindIn(infiniteModeTypeDic, type); }
std::shared_ptr<RowList<InfiniteModeRewardData>> DBManager::GetInfiniteModeRewardTypeData(int type) const { return FindIn(infiniteModeRewardTypeDic, type); }
std::shared_ptr<RowList<EventBingoRewardData>> DBManager::GetEventBingoRewardTypeDic(int index) const { return FindIn(eventBingoRewardTypeDic, index); }
std::shared_ptr<RowDic<int, HuntingPassData>> DBManager::GetHuntingPassTypeDic(int type) const { return FindIn(huntingPassTypeDic, type); }
std::shared_ptr<RowDic<int, StagePackageData>> DBManager::GetStagePackageTypeDic(int type) const { return FindIn(stagePackageTypeDic, type); }
// The four lookups from here on use MustFindIn, so their result needs no null check, but they also
// throw when called before their table's index has been created.
std::shared_ptr<RowList<AchievementData>> DBManager::GetAchievementCategoryList(const std::string& category) const { return MustFindIn(achievementCategoryDic, category, "GetAchievementCategoryList"); }
std::shared_ptr<RowDic<int, GrowthPackageData>> DBManager::GetGrowthPackageTypeDic(int type) const { return MustFindIn(growthPackageTypeDic, type, "GetGrowthPackageTypeDic"); }
std::shared_ptr<RowDic<int, StagePassData>> DBManager::GetStagePassTypeDic(int type) const { return MustFindIn(stagePassTypeDic, type, "GetStagePassTypeDic"); }
std::shared_ptr<RowList<PlayerInfoIconData>> DBManager::GetPlayerInfoIconTypeList(int typeInt) const { return MustFindIn(playerInfoIconTypeDic, typeInt, "GetPlayerInfoIconTypeList"); }

// Finds the group of the map type first and then the row inside it. Unlike the overload that takes
// a uid alone, it gives an empty pointer for a stage that exists but is filed under another map
// type.
std::shared_ptr<StageData> DBManager::GetStageData(int mapType, int uid) const {
    const auto stages = GetStageDataDic(mapType);
    return stages == nullptr ? nullptr : FindIn(stages, uid);
}

std::shared_ptr<RowDic<int, StageData>> DBManager::GetStageDataDic(int mapType) const {
    return FindIn(stageTypeDic, MapTypeName(mapType));
}

// Counts the entries of the inner dictionary for STAGE. The enum value goes through MapTypeName,
// as in GetStageDataDic, so both build their key the same way. MustFindIn is needed because its
// result is dereferenced at once.
int DBManager::GetStageNum() const {
    return static_cast<int>(
        MustFindIn(stageTypeDic, MapTypeName(static_cast<int>(StageData::MapType::STAGE)), "GetStageNum")->Count());
}

// Works as GetStageNum does, on the group filed under HARD.
int DBManager::GetHardStageNum() const {
    return static_cast<int>(
        MustFindIn(stageTypeDic, MapTypeName(static_cast<int>(StageData::MapType::HARD)), "GetHardStageNum")->Count());
}

// Looks up in two levels, season and then tier, where the season level alone has a fallback.
std::shared_ptr<RowList<TournamentRewardData>> DBManager::GetTournamentRewardTierSeasonList(int season, int tier) const {
    if (tournamentRewardTierSeasonDic == nullptr) return nullptr;
    // A season without rows of its own falls back to season 0; a season with rows does not.
    auto tiers = FindIn(tournamentRewardTierSeasonDic, season);
    // Season 0 serves as the default set. If it has no rows either, tiers stays empty and so does
    // the answer.
    if (tiers == nullptr) tiers = FindIn(tournamentRewardTierSeasonDic, 0);
    // The tier is not looked up again in season 0. If season 5 has rows for tiers 1 and 2 only,
    // asking for season 5 and tier 3 gives an empty pointer even when season 0 has a tier 3.
    return tiers == nullptr ? nullptr : FindIn(tiers, tier);
}

// Scans the catalog's list from the front and stops at the first match, so the cost grows with the
// length of the list. An unknown catalog counts as not containing the item and does not throw.
bool DBManager::CheckRandomBoxCatalogListItem(const std::string& catalogUid, const std::string& itemUid) const {
    const auto list = FindIn(randomBoxCatalogListDic, catalogUid);
    if (list == nullptr) return false;
    for (const auto& row : *list) {
        if (row->itemUid == itemUid) return true;
    }
    return false;
}

// The pointer returned by MustFindIn is a temporary that lives until the whole return expression
// is done, which keeps the list alive while PickByWeight reads it.
std::shared_ptr<RandomBoxCatalogData> DBManager::GetRandomBoxCatalogData_Probability(const std::string& catalog) const {
    return PickByWeight(*MustFindIn(randomBoxCatalogListDic, catalog, "GetRandomBoxCatalogData_Probability"),
                        engine::Random::Global());
}

// Draws over the whole table, with no key to narrow it. The list has to have been created by the
// table's set-up before this is called.
std::shared_ptr<SkillAdditionalOptionData> DBManager::GetRandomAdditionalOption() const {
    return PickByWeight(*skillAdditionalOptionList, engine::Random::Global());
}

// Needs SetStageBuffProbabilityDic to have run, as that builds the list. The row returned is one
// of its copies, so its probability includes the raise and differs from the row GetStageBuffData
// gives for the same uid when the raise is not 0.
std::shared_ptr<StageBuffData> DBManager::GetRandomStageBuffData_Probability() const {
    return PickByWeight(*stageBuffProbabilityList, engine::Random::Global());
}

// Passes a filter that takes every row, so the uid and price rules stay in one place, in the
// overload below.
std::shared_ptr<StageBuffData> DBManager::GetRandomStageBuffData() const {
    return GetRandomStageBuffData([](const StageBuffData&) { return true; });
}

std::shared_ptr<StageBuffData> DBManager::GetRandomStageBuffData(const std::function<bool(const StageBuffData&)>& accept) const {
    // Drawn among the rows that can win at all: redrawing until one does would never end on a
    // table where none can.
    if (stageBuffDic == nullptr) return nullptr;
    // The row count doubles as the highest uid tried. With 3 rows whose uids are 1, 2 and 5, the
    // loop tries 1, 2 and 3, so just the first two can become candidates.
    const int count = static_cast<int>(stageBuffDic->Count());
    RowList<StageBuffData> candidates;
    for (int uid = 1; uid <= count; ++uid) {
        const auto row = FindIn(stageBuffDic, uid);
        // The order matters: the null test covers gaps in the uids, and accept is called last, so
        // it sees only rows that exist and have a price of 0 or more. An empty std::function
        // throws std::bad_function_call at the first such row.
        if (row != nullptr && row->price >= 0 && accept(*row)) candidates.push_back(row);
    }
    // Without this return the code below would index into an empty list.
    if (candidates.empty()) return nullptr;
    // The index must stay below the size, so this relies on Range leaving out its upper bound: 3
    // candidates give the indexes 0 to 2, each standing for one row whatever its probability.
    return candidates[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(candidates.size())))];
}

// Builds the weighted list anew from the dictionary's rows, so a second call with other raises
// starts from the table's own values and does not add to the first raises. stageBuffDic has to be
// filled before. Whoever still holds the earlier list keeps it unchanged.
void DBManager::SetStageBuffProbabilityDic(int normalUp, int rareUp) {
    stageBuffProbabilityList = std::make_shared<RowList<StageBuffData>>();
    for (const auto& [uid, row] : *stageBuffDic) {
        // The raise goes onto a copy; on the shared row it would alter what the plain lookups
        // return and pile up with each call.
        auto copy = std::make_shared<StageBuffData>(StageBuffData::CopyOf(*row));
        // Every rarity other than NORMAL gets rareUp. This has to come before the range is set,
        // because SetProbabilityRange is handed just the start and can take the width only from
        // the copy itself.
        copy->probability += copy->buffRarity == BuffData::BuffRarity::NORMAL ? normalUp : rareUp;
        // The ranges follow one another without gap or overlap: the first starts at 1, and after a
        // row whose pMax is 35 the next starts at 36. The copy is appended only afterwards, since
        // back() must still be the previous row here.
        copy->SetProbabilityRange(stageBuffProbabilityList->empty() ? 1 : stageBuffProbabilityList->back()->pMax + 1);
        stageBuffProbabilityList->push_back(copy);
    }
}

// Ranges are assigned list by list, so the weights of one catalog have no bearing on another. Call
// it again after rows are added or weights change, or the ranges no longer match the lists.
void DBManager::SetRandomBoxCatalogProbabilityDic() {
    for (const auto& [catalog, list] : *randomBoxCatalogListDic) AssignWeightRanges(*list);
}

// Handles each drop table's list by itself, so weights compare only within one table. The rows are
// changed in place, with no copies as in SetStageBuffProbabilityDic.
void DBManager::SetStageDropTableProbabilityDic() {
    for (const auto& [table, list] : *stageDropTable_TableDic) AssignWeightRanges(*list);
}

// One separate set of ranges per effect type. The const in the loop covers the shared pointer and
// not the list it points to, which is why the rows can be written here.
void DBManager::SetDailyDungeonEffectProbabilityDic() {
    for (const auto& [type, list] : *dailyDungeonEffectTypeDic) AssignWeightRanges(*list);
}
