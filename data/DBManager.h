#pragma once
#include "data/EnumNames.h"
#include "data/OrderedDic.h"
#include "engine/Component.h"
#include "engine/Routine.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AbilityData;
class AccruePackageRewardData;
class AchievementData;
class AttendanceData;
class ChapterRewardData;
class CharacterData;
class CharacterSkillData;
class CharacterSubSkillData;
class DailyDungeonEffectData;
class DailyShopProductData;
class EnemyData;
class EquipmentBuffData;
class EquipmentData;
class EquipmentLevelData;
class EquipmentRarityData;
class EventAchievementData;
class EventAchievementRewardData;
class EventAchievementWeekData;
class EventBingoRewardData;
class GameSettingData;
class GrowthPackageData;
class HardModeData;
class HuntingPassData;
class InfiniteModeData;
class InfiniteModeRewardData;
class InvenItemData;
class MultiString;
class PackageData;
class PlayerInfoIconData;
class PlayerLevelData;
class RandomBoxCatalogData;
class RandomBoxData;
class SheetService;
class ShopData;
class SkillAdditionalOptionData;
class SkillItemData;
class StageBuffData;
class StageData;
class StageDropTableData;
class StagePackageData;
class StagePassData;
class TableRow;
class TournamentRewardData;

// The table store: every game-data table in memory, as dictionaries of rows keyed by uid (in file
// order) plus the secondary indexes and ordered lists the game reads. Rows and containers are
// shared: callers keep what they were handed even when the store reads its tables again.
class DBManager : public engine::Component {
public:
    enum class DBRoot { JSON = 0, SPREAD = 1 };

    // What the start-up load moves while it runs: the start scene's bar and percent label.
    struct LoadingDisplay {
        std::function<void()> show;
        std::function<void(float)> setValue;
        std::function<void(const std::string&)> setLabel;
    };

    // The number of loading steps that read a table; a constant of the load, not the list length.
    static constexpr int kTableSteps = 41;

    static DBManager* instance;
    static DBManager* s_instance() { return instance; }

    // Where each table comes from on builds that are not phone builds.
    DBRoot gameSettingDB = DBRoot::JSON, characterDB = DBRoot::JSON, characterSkillDB = DBRoot::JSON,
           stageBuffDB = DBRoot::JSON, stageDB = DBRoot::JSON, enemyDB = DBRoot::JSON, multiStringDB = DBRoot::JSON,
           invenItemDB = DBRoot::JSON, equipmentDB = DBRoot::JSON, equipmentLevelDB = DBRoot::JSON,
           equipmentRarityDB = DBRoot::JSON, shopDB = DBRoot::JSON, packageDB = DBRoot::JSON,
           randomBoxDB = DBRoot::JSON, randomBoxCatalogDB = DBRoot::JSON, equipmentbuffDB = DBRoot::JSON,
           chapterRewardDB = DBRoot::JSON, abilityDB = DBRoot::JSON, skillItemDB = DBRoot::JSON,
           skillAdditionalOptionDB = DBRoot::JSON, characterSubSkillDB = DBRoot::JSON,
           tournamentRewardDB = DBRoot::JSON, playerLevelDB = DBRoot::JSON, eventAchievementDB = DBRoot::JSON,
           eventAchievementRewardDB = DBRoot::JSON, achievementDB = DBRoot::JSON, attendanceDB = DBRoot::JSON,
           stageDropTableDB = DBRoot::JSON, dailyDungeonEffectDB = DBRoot::JSON,
           growthPackageEffectDB = DBRoot::JSON, dailyShopProductDB = DBRoot::JSON,
           eventAchievementWeekDB = DBRoot::JSON, accruePackageRewardDB = DBRoot::JSON,
           infiniteModeDB = DBRoot::JSON, infiniteModeRewardDB = DBRoot::JSON, stagePassDB = DBRoot::JSON,
           hardModeDB = DBRoot::JSON, playerInfoIconDB = DBRoot::JSON, eventBingoRewardDB = DBRoot::JSON,
           huntingPassDB = DBRoot::JSON, stagePackageDB = DBRoot::JSON;
    // The number appended to each table's sheet name when it is read from the spreadsheet source.
    int gameSettingSpreadNum = 0, characterSpreadNum = 0, characterSkillSpreadNum = 0, stageBuffSpreadNum = 0,
        stageSpreadNum = 0, enemySpreadNum = 0, multiStringSpreadNum = 0, invenItemSpreadNum = 0,
        equipmentSpreadNum = 0, equipmentLevelSpreadNum = 0, equipmentRaritySpreadNum = 0, shopSpreadNum = 0,
        packageSpreadNum = 0, randomBoxSpreadNum = 0, randomBoxCatalogSpreadNum = 0, equipmentbuffSpreadNum = 0,
        chapterRewardSpreadNum = 0, abilitySpreadNum = 0, skillItemSpreadNum = 0, skillAdditionalOptionSpreadNum = 0,
        characterSubSkillSpreadNum = 0, tournamentRewardSpreadNum = 0, playerLevelSpreadNum = 0,
        eventAchievementSpreadNum = 0, eventAchievementRewardSpreadNum = 0, achievementSpreadNum = 0,
        attendanceSpreadNum = 0, stageDropTableSpreadNum = 0, dailyDungeonEffectSpreadNum = 0,
        growthPackageSpreadNum = 0, dailyShopProductSpreadNum = 0, eventAchievementWeekSpreadNum = 0,
        accruePackageRewardSpreadNum = 0, infiniteModeSpreadNum = 0, infiniteModeRewardSpreadNum = 0,
        stagePassSpreadNum = 0, hardModeSpreadNum = 0, playerInfoIconSpreadNum = 0, eventBingoRewardSpreadNum = 0,
        huntingPassSpreadNum = 0, stagePackageSpreadNum = 0;

    std::shared_ptr<RowDic<std::string, GameSettingData>> gameSettingDic;
    std::shared_ptr<RowDic<int, CharacterData>> characterDic;
    std::shared_ptr<RowDic<int, CharacterSkillData>> characterSkillDic;
    std::shared_ptr<RowDic<int, StageBuffData>> stageBuffDic;
    std::shared_ptr<RowList<StageBuffData>> stageBuffProbabilityList;
    std::shared_ptr<RowDic<int, StageData>> stageDic;
    std::shared_ptr<NestedIndex<std::string, int, StageData>> stageTypeDic;
    std::shared_ptr<RowDic<std::string, EnemyData>> enemyDic;
    std::shared_ptr<OrderedDic<std::string, std::vector<std::string>>> multiStringDic;
    std::shared_ptr<RowDic<std::string, InvenItemData>> invenItemDic;
    std::shared_ptr<ListIndex<int, InvenItemData>> invenItemTypeDic;
    std::shared_ptr<RowDic<int, EquipmentRarityData>> equipmentRarityDic;
    std::shared_ptr<RowDic<std::string, EquipmentData>> equipmentDic;
    std::shared_ptr<RowList<EquipmentData>> equipmentNormalList;
    std::shared_ptr<RowList<EquipmentData>> equipmentRelicList;
    std::shared_ptr<RowDic<int, EquipmentLevelData>> equipmentLevelDic;
    std::shared_ptr<RowDic<int, ShopData>> shopDic;
    std::shared_ptr<RowDic<std::string, PackageData>> packageDic;
    std::shared_ptr<RowDic<std::string, RandomBoxData>> randomBoxDic;
    std::shared_ptr<RowDic<std::string, RandomBoxCatalogData>> randomBoxCatalogDic;
    std::shared_ptr<ListIndex<std::string, RandomBoxCatalogData>> randomBoxCatalogListDic;
    std::shared_ptr<RowDic<int, EquipmentBuffData>> equipmentBuffDic;
    std::shared_ptr<RowDic<int, ChapterRewardData>> chapterRewardDic;
    std::shared_ptr<NestedIndex<int, int, ChapterRewardData>> chapterReward_StageDic;
    std::shared_ptr<RowDic<int, AbilityData>> abilityDic;
    std::shared_ptr<NestedIndex<int, int, AbilityData>> ability_LevelDic;
    std::shared_ptr<RowDic<std::string, SkillItemData>> skillItemDic;
    std::shared_ptr<RowDic<int, SkillAdditionalOptionData>> skillAdditionalOptionDic;
    std::shared_ptr<RowList<SkillAdditionalOptionData>> skillAdditionalOptionList;
    std::shared_ptr<RowDic<int, CharacterSubSkillData>> characterSubSkillDic;
    std::shared_ptr<RowDic<int, TournamentRewardData>> tournamentRewardDic;
    std::shared_ptr<ListIndex<int, TournamentRewardData>> tournamentRewardTierDic;
    std::shared_ptr<OrderedDic<int, std::shared_ptr<ListIndex<int, TournamentRewardData>>>> tournamentRewardTierSeasonDic;
    std::shared_ptr<RowDic<int, PlayerLevelData>> playerLevelDic;
    std::shared_ptr<RowDic<int, EventAchievementData>> eventAchievementDic;
    std::shared_ptr<ListIndex<int, EventAchievementData>> eventAchievementIndexDic;
    std::shared_ptr<RowDic<int, EventAchievementRewardData>> eventAchievementRewardDic;
    std::shared_ptr<ListIndex<int, EventAchievementRewardData>> eventAchievementRewardIndexDic;
    std::shared_ptr<RowDic<int, AchievementData>> achievementDic;
    std::shared_ptr<ListIndex<std::string, AchievementData>> achievementCategoryDic;
    std::shared_ptr<RowDic<std::string, AttendanceData>> attendanceDic;
    std::shared_ptr<ListIndex<std::string, AttendanceData>> attendanceTypeDic;
    std::shared_ptr<RowDic<int, StageDropTableData>> stageDropTableDic;
    std::shared_ptr<ListIndex<std::string, StageDropTableData>> stageDropTable_TableDic;
    std::shared_ptr<RowDic<int, DailyDungeonEffectData>> dailyDungeonEffectDic;
    std::shared_ptr<ListIndex<int, DailyDungeonEffectData>> dailyDungeonEffectTypeDic;
    std::shared_ptr<RowDic<int, GrowthPackageData>> growthPackageDic;
    std::shared_ptr<NestedIndex<int, int, GrowthPackageData>> growthPackageTypeDic;
    std::shared_ptr<RowDic<std::string, DailyShopProductData>> dailyShopProductDic;
    std::shared_ptr<RowDic<int, EventAchievementWeekData>> eventAchievementWeekDic;
    std::shared_ptr<ListIndex<int, EventAchievementWeekData>> eventAchievementWeekIndexDic;
    std::shared_ptr<RowDic<std::string, AccruePackageRewardData>> accruePackageRewardDic;
    std::shared_ptr<ListIndex<int, AccruePackageRewardData>> accruePackageRewardTypeDic;
    std::shared_ptr<RowDic<int, InfiniteModeData>> infiniteModeDic;
    std::shared_ptr<ListIndex<int, InfiniteModeData>> infiniteModeTypeDic;
    std::shared_ptr<RowDic<int, InfiniteModeRewardData>> infiniteModeRewardDic;
    std::shared_ptr<ListIndex<int, InfiniteModeRewardData>> infiniteModeRewardTypeDic;
    std::shared_ptr<RowDic<int, StagePassData>> stagePassDic;
    std::shared_ptr<NestedIndex<int, int, StagePassData>> stagePassTypeDic;
    std::shared_ptr<RowDic<int, HardModeData>> hardModeDic;
    std::shared_ptr<RowDic<std::string, PlayerInfoIconData>> playerInfoIconDic;
    std::shared_ptr<ListIndex<int, PlayerInfoIconData>> playerInfoIconTypeDic;
    std::shared_ptr<RowDic<int, EventBingoRewardData>> eventBingoRewardDic;
    std::shared_ptr<ListIndex<int, EventBingoRewardData>> eventBingoRewardTypeDic;
    std::shared_ptr<RowDic<int, HuntingPassData>> huntingPassDic;
    std::shared_ptr<NestedIndex<int, int, HuntingPassData>> huntingPassTypeDic;
    std::shared_ptr<RowDic<std::string, StagePackageData>> stagePackageDic;
    std::shared_ptr<NestedIndex<int, int, StagePackageData>> stagePackageTypeDic;

    // The spreadsheet source (authoring builds only): read-only scope, the client and where the
    // exported sheets and the credentials file are; a document id per sheet name (default: the name).
    static std::vector<std::string> Scopes;
    static const std::string ApplicationName;
    std::shared_ptr<SheetService> service;
    std::filesystem::path sheetExportFolder;
    std::filesystem::path credentialsPath;
    std::map<std::string, std::string> sheetDocumentIds;

    float loading = 0;
    float maxLoading = 0.89f;
    bool dbLoaded = false;
    // Told of each table file that does not read, with why; the load goes on without its rows.
    static inline std::function<void(std::string_view file, std::string_view why)> onTableUnread;
    int maxAbilityLevel = 0;

    // The first store becomes the instance and survives scene changes; a later one destroys its
    // object at once.
    void Awake() override;
    void OnDestroy() override;

    // The start-up load: one table per step, with a short wait after each so the start scene
    // keeps drawing; dbLoaded is set after the last step.
    engine::Routine DBInit(LoadingDisplay display = {});

    // One step of the start-up load (0 to kTableSteps + 1): reads the step's table and moves the
    // display. Answers the seconds to wait before the next step, or a negative number after the
    // last step, when dbLoaded is set.
    float RunLoadingStep(int step, const LoadingDisplay& display);
    // Every step at once, without waits: the load for tools and tests.
    void LoadAllTables(const LoadingDisplay& display = {});
    // The percent label after n of the steps: the nearest whole number, a blank and "%".
    std::string LoadingLabel(int n) const;
    // The file of a table step ("Json/01", "Json/11", ...), in load order.
    static const char* TableFile(int step);
    // The number of rows in a table step's main dictionary.
    std::size_t TableRowCount(int step) const;

    bool CheckDBLoaded() const { return dbLoaded; }
    int GetMaxAbilityLevel() const { return maxAbilityLevel; }
    void SetMultiString(MultiString& multiString);

    template <typename E>
    static int GetEnumValue(std::string_view text) {
        return EnumValue<E>(text);
    }

    // Set routines: create a table's containers empty, then read it from its source.
    void SetGameSettingDic();
    void SetCharacterDic();
    void SetCharacterSkillDic();
    void SetStageBuffDic();
    void SetStageDic();
    void SetEnemyDic();
    void SetMultiStringDic();
    void SetItemDic();
    void SetEquipmentRarityDic();
    void SetEquipmentDic();
    void SetEquipmentLevelDic();
    void SetShopDic();
    void SetPackageDic();
    void SetRandomBoxDic();
    void SetRandomBoxCatalogDic();
    void SetEquipmentBuffDic();
    void SetChapterRewardDic();
    void SetAbilityDic();
    void SetSkillItemDic();
    void SetSkillAdditionalOptionDic();
    void SetCharacterSubSkillDic();
    void SetTournamentRewardDic();
    void SetPlayerLevelDic();
    void SetEventAchievementDic();
    void SetEventAchievementRewardDic();
    void SetAchievementDic();
    void SetAttendanceDic();
    void SetStageDropTableDic();
    void SetDailyDungeonEffectDic();
    void SetGrowthPackageDic();
    void SetDailyShopProductDic();
    void SetEventAchievementWeekDic();
    void SetAccruePackageRewardDic();
    void SetInfiniteModeDic();
    void SetInfiniteModeRewardDic();
    void SetStagePassDic();
    void SetHardModeDic();
    void SetPlayerInfoIconDic();
    void SetEventBingoRewardDic();
    void SetHuntingPassDic();
    void SetStagePackageDic();

    // Weight ranges, assigned when their tables are read.
    void SetStageBuffProbabilityDic(int normalUp, int rareUp);
    void SetRandomBoxCatalogProbabilityDic();
    void SetStageDropTableProbabilityDic();
    void SetDailyDungeonEffectProbabilityDic();

    // Rows by key; none (an empty pointer) for a key the table lacks.
    std::shared_ptr<GameSettingData> GetGameSettingData(const std::string& key) const;
    std::shared_ptr<CharacterData> GetCharacter(int uid) const;
    std::shared_ptr<CharacterSkillData> GetCharacterSkillData(int uid) const;
    std::shared_ptr<StageBuffData> GetStageBuffData(int uid) const;
    std::shared_ptr<StageData> GetStageData(int uid) const;
    std::shared_ptr<EnemyData> GetEnemyData(const std::string& uid) const;
    std::shared_ptr<InvenItemData> GetInvenItemData(const std::string& uid) const;
    std::shared_ptr<EquipmentData> GetEquipmentData(const std::string& uid) const;
    std::shared_ptr<EquipmentLevelData> GetEquipmentLevelData(int UpCount) const;
    std::shared_ptr<EquipmentRarityData> GetEquipmentRarityData(int rarity) const;
    std::shared_ptr<ShopData> GetShopData(int uid) const;
    std::shared_ptr<PackageData> GetPackageData(const std::string& uid) const;
    std::shared_ptr<RandomBoxData> GetRandomBoxData(const std::string& uid) const;
    std::shared_ptr<RandomBoxCatalogData> GetRandomBoxCatalogData(const std::string& uid) const;
    std::shared_ptr<EquipmentBuffData> GetEquipmentBuffData(int uid) const;
    std::shared_ptr<ChapterRewardData> GetChapterRewardData(int uid) const;
    std::shared_ptr<AbilityData> GetAbilityData(int uid) const;
    std::shared_ptr<SkillItemData> GetSkillItemData(const std::string& uid) const;
    std::shared_ptr<SkillAdditionalOptionData> GetSkillAdditionalOptionData(int uid) const;
    std::shared_ptr<CharacterSubSkillData> GetCharacterSubSkillData(int uid) const;
    std::shared_ptr<TournamentRewardData> GetTournamentRewardData(int uid) const;
    std::shared_ptr<PlayerLevelData> GetPlayerLevelData(int level) const;
    std::shared_ptr<EventAchievementData> GetEventAchievementData(int uid) const;
    std::shared_ptr<EventAchievementRewardData> GetEventAchievementRewardData(int uid) const;
    std::shared_ptr<AchievementData> GetAchievementData(int uid) const;
    std::shared_ptr<AttendanceData> GetAttendanceData(const std::string& uid) const;
    std::shared_ptr<DailyDungeonEffectData> GetDailyDungeonEffectData(int uid) const;
    std::shared_ptr<DailyShopProductData> GetDailyProductData(const std::string& uid) const;
    std::shared_ptr<EventAchievementWeekData> GetEventAchievementWeekData(int uid) const;
    std::shared_ptr<AccruePackageRewardData> GetAccruePackageRewardData(const std::string& uid) const;
    std::shared_ptr<InfiniteModeData> GetInfiniteData(int uid) const;
    std::shared_ptr<InfiniteModeRewardData> GetInfiniteRewardData(int uid) const;
    std::shared_ptr<HardModeData> GetHardModeData(int uid) const;
    std::shared_ptr<PlayerInfoIconData> GetPlayerInfoIconData(const std::string& uid) const;
    std::shared_ptr<EventBingoRewardData> GetEventBingoRewardData(int uid) const;
    std::shared_ptr<HuntingPassData> GetHuntingPassData(int uid) const;
    std::shared_ptr<StagePackageData> GetStagePackageData(const std::string& uid) const;

    // Row groups through the secondary indexes; none for a missing key unless marked as failing.
    std::shared_ptr<StageData> GetStageData(int mapType, int uid) const;
    std::shared_ptr<RowDic<int, StageData>> GetStageDataDic(int mapType) const;
    std::shared_ptr<RowList<InvenItemData>> GetInvenItemTypeList(int type) const;
    std::shared_ptr<RowList<RandomBoxCatalogData>> GetRandomBoxCatalogListData(const std::string& uid) const;
    std::shared_ptr<RowDic<int, ChapterRewardData>> GetChapterReward_StageData(int stage) const;
    std::shared_ptr<RowDic<int, AbilityData>> GetAbility_LevelData(int level) const;
    std::shared_ptr<RowList<TournamentRewardData>> GetTournamentRewardTierList(int tier) const;
    std::shared_ptr<RowList<TournamentRewardData>> GetTournamentRewardTierSeasonList(int season, int tier) const;
    std::shared_ptr<RowList<EventAchievementData>> GetEventAchievementIndexData(int index) const;
    std::shared_ptr<RowList<EventAchievementRewardData>> GetEventAchievementRewardIndexData(int index) const;
    // Fails (std::out_of_range) for a category the table lacks.
    std::shared_ptr<RowList<AchievementData>> GetAchievementCategoryList(const std::string& category) const;
    std::shared_ptr<RowList<AttendanceData>> GetAttendanceTypeData(const std::string& type) const;
    std::shared_ptr<RowList<DailyDungeonEffectData>> GetDailyDungeonEffectTypeList(int type) const;
    // Fails (std::out_of_range) for a type the table lacks.
    std::shared_ptr<RowDic<int, GrowthPackageData>> GetGrowthPackageTypeDic(int type) const;
    std::shared_ptr<RowList<EventAchievementWeekData>> GetEventAchievementWeekIndexData(int index) const;
    std::shared_ptr<RowList<AccruePackageRewardData>> GetAccruePackageRewardTypeData(int rewardType) const;
    std::shared_ptr<RowList<InfiniteModeData>> GetInfiniteModeTypeData(int type) const;
    std::shared_ptr<RowList<InfiniteModeRewardData>> GetInfiniteModeRewardTypeData(int type) const;
    // Fails (std::out_of_range) for a type the table lacks.
    std::shared_ptr<RowDic<int, StagePassData>> GetStagePassTypeDic(int type) const;
    // Fails (std::out_of_range) for a type the table lacks.
    std::shared_ptr<RowList<PlayerInfoIconData>> GetPlayerInfoIconTypeList(int typeInt) const;
    std::shared_ptr<RowList<EventBingoRewardData>> GetEventBingoRewardTypeDic(int index) const;
    std::shared_ptr<RowDic<int, HuntingPassData>> GetHuntingPassTypeDic(int type) const;
    std::shared_ptr<RowDic<int, StagePackageData>> GetStagePackageTypeDic(int type) const;

    // Whole tables, as the store's own containers.
    std::shared_ptr<RowDic<int, StageBuffData>> GetStageBuffDic() const { return stageBuffDic; }
    std::shared_ptr<RowDic<int, ShopData>> GetShopDic() const { return shopDic; }
    std::shared_ptr<RowDic<int, ChapterRewardData>> GetChapterRewardDic() const { return chapterRewardDic; }
    std::shared_ptr<RowDic<int, TournamentRewardData>> GetTournamentRewardDic() const { return tournamentRewardDic; }
    std::shared_ptr<RowDic<int, PlayerLevelData>> GetPlayerLevelDic() const { return playerLevelDic; }
    std::shared_ptr<RowDic<int, AchievementData>> GetAchievementDic() const { return achievementDic; }
    std::shared_ptr<RowDic<int, EventAchievementData>> GetEventAchievementDic() const { return eventAchievementDic; }
    std::shared_ptr<RowDic<int, EventAchievementRewardData>> GetEventAchievementRewardDic() const {
        return eventAchievementRewardDic;
    }
    std::shared_ptr<RowDic<int, GrowthPackageData>> GetGrowthPackageDic() const { return growthPackageDic; }
    std::shared_ptr<RowDic<int, StagePassData>> GetStagePassDic() const { return stagePassDic; }
    std::shared_ptr<RowDic<int, HuntingPassData>> GetHuntingPassDic() const { return huntingPassDic; }
    std::shared_ptr<RowDic<int, HardModeData>> GetHardModeDic() const { return hardModeDic; }
    std::shared_ptr<RowList<EquipmentData>> GetEquipmentNormalList() const { return equipmentNormalList; }
    std::shared_ptr<RowList<EquipmentData>> GetEquipmentRelicList() const { return equipmentRelicList; }

    // Counts and checks. The stage counts fail (std::out_of_range) without rows of their map type.
    int GetStageNum() const;
    int GetHardStageNum() const;
    bool CheckRandomBoxCatalogListItem(const std::string& catalogUid, const std::string& itemUid) const;

    // Random picks. The catalog pick fails for a catalog the table lacks and for an empty list.
    std::shared_ptr<RandomBoxCatalogData> GetRandomBoxCatalogData_Probability(const std::string& catalog) const;
    std::shared_ptr<SkillAdditionalOptionData> GetRandomAdditionalOption() const;
    std::shared_ptr<StageBuffData> GetRandomStageBuffData_Probability() const;
    // Uniform among the buffs with uid 1 to the row count and a price of 0 or more; none when no
    // row qualifies.
    std::shared_ptr<StageBuffData> GetRandomStageBuffData() const;
    // The same draw among the rows `accept` also takes.
    std::shared_ptr<StageBuffData> GetRandomStageBuffData(const std::function<bool(const StageBuffData&)>& accept) const;

    // Readers from the table files.
    void ReadGameSettingTable();
    void ReadCharacterTable();
    void ReadCharacterSkillTable();
    void ReadStageBuffTable();
    void ReadStageTable();
    void ReadEnemyTable();
    void ReadMultiStringTable();
    void ReadInvenItemTable();
    void ReadEquipmentRarityTable();
    void ReadEquipmentTable();
    void ReadEquipmentLevelTable();
    void ReadShopTable();
    void ReadPackageTable();
    void ReadRandomBoxTable();
    void ReadRandomBoxCatalogTable();
    void ReadEquipmentBuffTable();
    void ReadChapterRewardTable();
    void ReadAbilityTable();
    void ReadSkillItemTable();
    void ReadSkillAdditionalOptionTable();
    void ReadCharacterSubSkillTable();
    void ReadTournamentRewardTable();
    void ReadPlayerLevelTable();
    void ReadEventAchievementTable();
    void ReadEventAchievementRewardTable();
    void ReadAchievementTable();
    void ReadAttendanceTable();
    void ReadStageDropTableTable();
    void ReadDailyDungeonEffectTable();
    void ReadGrowthPackageTable();
    void ReadDailyShopProductTable();
    void ReadEventAchievementWeekTable();
    void ReadAccruePackageRewardTable();
    void ReadInfiniteModeTable();
    void ReadInfiniteModeRewardTable();
    void ReadStagePassTable();
    void ReadHardModeTable();
    void ReadPlayerInfoIconTable();
    void ReadEventBingoRewardTable();
    void ReadHuntingPassTable();
    void ReadStagePackageTable();

    // Readers from the spreadsheet source, through `service`.
    void ReadGameSettingTable2();
    void ReadCharacterTable2();
    void ReadCharacterSkillTable2();
    void ReadStageBuffTable2();
    void ReadStageTable2();
    void ReadEnemyTable2();
    void ReadMultiStringTable2();
    void ReadInvenItemTable2();
    void ReadEquipmentRarityTable2();
    void ReadEquipmentTable2();
    void ReadEquipmentLevelTable2();
    void ReadShopTable2();
    void ReadPackageTable2();
    void ReadRandomBoxTable2();
    void ReadRandomBoxCatalogTable2();
    void ReadEquipmentBuffTable2();
    void ReadChapterRewardTable2();
    void ReadAbilityTable2();
    void ReadSkillItemTable2();
    void ReadSkillAdditionalOptionTable2();
    void ReadCharacterSubSkillTable2();
    void ReadTournamentRewardTable2();
    void ReadPlayerLevelTable2();
    void ReadEventAchievementTable2();
    void ReadEventAchievementRewardTable2();
    void ReadAchievementTable2();
    void ReadAttendanceTable2();
    void ReadStageDropTableTable2();
    void ReadDailyDungeonEffectTable2();
    void ReadGrowthPackageTable2();
    void ReadDailyShopProductTable2();
    void ReadEventAchievementWeekTable2();
    void ReadAccruePackageRewardTable2();
    void ReadInfiniteModeTable2();
    void ReadInfiniteModeRewardTable2();
    void ReadStagePassTable2();
    void ReadHardModeTable2();
    void ReadPlayerInfoIconTable2();
    void ReadEventBingoRewardTable2();
    void ReadHuntingPassTable2();
    void ReadStagePackageTable2();

    // The spreadsheet source's set-up: an authoring path that nothing in the game calls.
    void SetSheetService();
    engine::Routine CredentialCreate();

private:
    // Runs the reader the source rule picks for a table.
    void ReadFromSource(DBRoot root, void (DBManager::*fileReader)(), void (DBManager::*sheetReader)());
    // Reads a sheet range row by row; a failure ends the table there, is logged and answers false,
    // as does a range without rows (which logs nothing).
    bool ReadSheet(const std::string& sheet, int spreadNum, const std::string& range,
                   const std::function<void(const std::vector<std::string>&)>& addRow);
    std::string SheetDocumentId(const std::string& sheet) const;
    // Reads a table file row by row; a failure ends the table there, is logged and answers false.
    bool ReadTableFile(std::string_view path, const std::function<void(const TableRow&)>& addRow);

    // One row of each table, as the file and sheet readers share it.
    void AddGameSettingRow(const TableRow& row);
    void AddCharacterRow(const TableRow& row);
    void AddCharacterSkillRow(const TableRow& row);
    void AddStageBuffRow(const TableRow& row);
    void AddStageRow(const TableRow& row);
    void AddEnemyRow(const TableRow& row);
    void AddMultiStringRow(const TableRow& row);
    void AddInvenItemRow(const TableRow& row, bool typeLists = true);
    void AddEquipmentRarityRow(const TableRow& row);
    void AddEquipmentRow(const TableRow& row);
    void AddEquipmentLevelRow(const TableRow& row);
    void AddShopRow(const TableRow& row);
    void AddPackageRow(const TableRow& row);
    void AddRandomBoxRow(const TableRow& row);
    void AddRandomBoxCatalogRow(const TableRow& row);
    void AddEquipmentBuffRow(const TableRow& row);
    void AddChapterRewardRow(const TableRow& row);
    void AddAbilityRow(const TableRow& row, bool skippedRowsCount = false);
    void AddSkillItemRow(const TableRow& row);
    void AddSkillAdditionalOptionRow(const TableRow& row);
    void AddCharacterSubSkillRow(const TableRow& row);
    void AddTournamentRewardRow(const TableRow& row);
    void AddPlayerLevelRow(const TableRow& row);
    void AddEventAchievementRow(const TableRow& row);
    void AddEventAchievementRewardRow(const TableRow& row);
    void AddAchievementRow(const TableRow& row);
    void AddAttendanceRow(const TableRow& row);
    void AddStageDropTableRow(const TableRow& row);
    void AddDailyDungeonEffectRow(const TableRow& row);
    void AddGrowthPackageRow(const TableRow& row);
    void AddDailyShopProductRow(const TableRow& row);
    void AddEventAchievementWeekRow(const TableRow& row);
    void AddAccruePackageRewardRow(const TableRow& row);
    void AddInfiniteModeRow(const TableRow& row);
    void AddInfiniteModeRewardRow(const TableRow& row);
    void AddStagePassRow(const TableRow& row);
    void AddHardModeRow(const TableRow& row);
    void AddPlayerInfoIconRow(const TableRow& row);
    void AddEventBingoRewardRow(const TableRow& row);
    void AddHuntingPassRow(const TableRow& row);
    void AddStagePackageRow(const TableRow& row);

    int loadingStepsDone = 0;
};
