/*
 * Gathers the account's state into one open record, with the writers, readers and game rules that
 * work on it. On load, text goes through the Set and Init methods into the fields; on save, the
 * New string methods turn the fields back into text. Fields, dictionaries and the strings beside
 * them are separate members, so a change to one reaches another only when a method carries it
 * over. The inline setters store a value and do nothing more; limits, rewards and quest counters
 * belong to the rule methods, so choosing between the two matters.
 */
#pragma once
#include "data/OrderedDic.h"
#include "engine/DateTime.h"
#include "data/ItemData.h"
#include "profile/RetryRandomBoxData.h"
#include "profile/SaveText.h"
#include "shop/ConfirmPurchaseData.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Names alone are enough for these, as the class holds them by pointer or takes them by reference.
// ItemData is included in full because its nested types ItemType and Rarity are named below, which
// a forward declaration cannot provide.
class AchievementData;
class EventAchievementWeekData;
class CharacterData;
class EquipmentData;
class EventAchievementRewardData;
class EventAchievementData;
class SeasonPassData;
class ProgressHooks;
class SkillItemData;

// The profile: everything the account keeps from one start of the game to the next, plus a few
// values derived from it on load. It turns itself into its save strings and back and changes its
// own fields through its rule methods; it does no file or network work itself.
//
// The save-string readers throw (std::invalid_argument, std::out_of_range, nlohmann's parse
// errors) on text that does not parse; members read before the fault keep their new values, so
// the loader reads every string into a fresh profile and decides what follows.
//
// Fields are reached directly; the accessors below are those other subsystems name.
class Player {
public:
    // END repeats the value of ADDSTAGE1, so it marks the last valid entry and not the count. A
    // loop that runs while the value is below END misses ADDSTAGE1, and a switch with a case for
    // both does not compile.
    enum class UnlockContents {
        ITEM = 0,
        ITEMUP = 1,
        ABILITY = 2,
        ACHIEVEMENT = 3,
        SEASONPASS = 4,
        PATROL = 5,
        SPECIALDUNGEON = 6,
        INFINITEDUNGEON = 7,
        HARDMODE = 8,
        TOURNAMENT = 9,
        ADDSTAGE1 = 10,
        END = 10
    };
    // One more than UnlockContents::END: the values run from 0 to 10, which makes 11. An entry
    // added to the enum has to raise both END and this.
    static constexpr int kUnlockCount = 11;
    // Highest number TutorialName turns into a TutorialManager::TutorialList member; above it the
    // key is the plain number. Raising it changes the key of the numbers it newly covers, so
    // entries stored under the old text would no longer be found by name.
    static constexpr int kLastTutorial = 13;
    static constexpr int kClearConditionCount = 45;

    // The two lists tournamentReward and tournamentBeforeReward both hold this type. getReward is
    // an int and not a bool, so the type itself does not limit it to 0 and 1.
    struct TournamentRewardData {
        int season = 0;
        int week = 0;
        int tier = 0;
        int rank = 0;
        int getReward = 0;
    };
    // Value type of tutorialClearDic, whose key is text. The number is kept here as well, so it
    // need not be worked back out of a key that may be a member name.
    struct TutorialClear {
        int uid = 0;
        bool clear = false;
    };
    // Value type of chapterRewardDic. The hard-mode counterpart, hardModeRewardDic, holds a bare
    // int for each key, so code written for one does not fit the other.
    struct ChapterReward {
        int uid = 0;
        int stage = 0;
        int chapter = 0;
        int clear = 0;
    };
    // Has the same four numbers the profile also keeps as fields of its own under these names. It
    // is a separate value: changing an Ability leaves the profile's fields untouched.
    struct Ability {
        int abilityLevel = 0;
        int abilityOrder = 0;
        int abilityUpgrade = 0;
        int abilitySpecialLevel = 0;
    };
    // Holds the instance id and rarity by value, not a pointer to the item, so an entry stays
    // readable after the EquipmentData it was made from is gone. Three dictionaries share this
    // type: fuseDataDic, removeDataDic and nowFuseDataDic.
    struct FuseEquipmentData {
        std::string instanceId;
        int rarity = 0;
    };
    // Like FuseEquipmentData it is a detached snapshot: a later change to the item's level or
    // upgrade does not show here until the entry is written again.
    struct UpgradeEquipmentData {
        std::string instanceId;
        int rarity = 0;
        int level = 0;
        int upgrade = 0;
    };
    using RetryRandomBoxData = ::RetryRandomBoxData;

    using IntDic = OrderedDic<int, int>;
    using CountDic = OrderedDic<std::string, int>;
    using FlagDic = OrderedDic<std::string, bool>;

    // Needs the table store loaded: it copies the character in use.
    Player();
    // Declared here, which by itself already keeps the compiler from adding an implicit move.
    ~Player();
    // A profile can be neither copied nor moved, so it is handed around by reference or pointer. A
    // member by member copy would share the characters, worn items and season pass, and a change
    // through one profile would show in the other.
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // ---- Core ----
    std::string id;
    std::string linkedAccountId;
    int gold = 0;
    int jewel = 0;
    int stamina = 0;
    int maxStamina = 0;
    engine::DateTime staminaRecoverStartTime;
    // Marks how far level-up rewards have been dealt with: CollectLevelUpRewards takes the levels
    // above it. With 3 here, level 4 is the first whose reward lines are collected. It starts at 1
    // while level itself starts at 0.
    int beforeLevel = 1;
    int level = 0;
    int exp = 0;
    int maxExp = 0;
    engine::DateTime lastLoginTime;
    engine::DateTime lastSaveTime;
    // Optional, so a name that was never set can be told from one that is empty; test it before
    // reading the value.
    std::optional<std::string> displayName;
    int baseAtk = 0;
    int baseHp = 0;
    int baseCri = 0;
    int baseDodge = 0;
    float levelAtk = 0;
    float levelHp = 0;

    // ---- Attendance, dungeons, patrol, stamina purchases, daily shop, random boxes ----
    int attendanceType = 0;
    engine::DateTime attendanceStartTime;
    engine::DateTime attendanceCheckTime;
    int attendanceCheck = 0;
    int goldDungeonCount = 0;
    int scrollDungeonCount = 0;
    int dungeonEventCount = 0;
    int skillDungeonCount = 0;
    int dailyDungeonCount = 0;
    int dailyDungeonClear = 0;
    engine::DateTime patrolStartTime;
    int savePatrolCount = 0;
    int savePatrolScroll = 0;
    int savePatrolEquipment = 0;
    int fastPatrolCount = 0;
    int fastPatrolAdsCount = 0;
    int buyStaminaJewelCount = 0;
    int buyStaminaAdsCount = 0;
    std::vector<std::string> shopDailyItem;
    // Starts empty, and SetShopDailyBuyItem never makes it longer: an index outside the current
    // size is dropped without a sign. It has to be given its length first, or a write to index 0
    // is lost.
    std::vector<int> shopDailyBuyItem;
    CountDic shopPackageBuyDic;
    engine::DateTime shopPackageResetTime;
    bool shopDailyGoldOn = false;
    CountDic useRandomBoxCountDic1;
    CountDic useRandomBoxCountDic2;
    CountDic useRandomBoxCountDic3;
    engine::DateTime buyFreeRandomBoxDate1;
    engine::DateTime buyFreeRandomBoxDate2;
    int infiniteModeDistance = 0;
    IntDic infiniteModeRewardGetDic;

    // ---- Character, slots, items, abilities ----
    std::array<int, 1> characterUse{1};
    // Keyed by CharacterData::uid, the way AddCharacterDic files them. After construction it holds
    // the character of characterUse[0], or nothing if the table store or that row was absent, so a
    // lookup may find no character even in a new profile.
    OrderedDic<int, std::shared_ptr<CharacterData>> characterDic;
    // Owned items shared with the login manager's owned-item maps; slot 0 is never filled.
    std::array<std::shared_ptr<EquipmentData>, 7> equip;
    // An empty slot is a null pointer, here as in equip, so test a slot before using it. The items
    // are shared, not copied: changing one through a slot changes it for every other holder.
    std::array<std::shared_ptr<SkillItemData>, 4> skillItem;
    CountDic itemDic;
    // Has seven counters, as many as equip has slots, and starts at zero. A std::array does not
    // check its index with [], so an equipment type has to be inside 0 to 6 before it is used
    // here.
    std::array<int, 7> upgradeStone{};
    int skillSoul = 0;
    int abilityLevel = 0;
    int abilityOrder = 0;
    int abilityUpgrade = 0;
    int abilitySpecialLevel = 0;
    float abilityAtk = 0;
    float abilityHp = 0;
    float abilityCritical = 0;
    float abilityDodge = 0;
    float abilityRecoverUp = 0;
    float abilityDamageUp = 0;
    float abilityDefendUp = 0;
    float abilityEquipDropUp = 0;
    float abilityStoneDropUp = 0;
    int abilityBuffReset = 0;
    float abilityBossDamageUp = 0;
    float abilityBossDefendUp = 0;
    int abilityBuffBeforeBoss = 0;
    int abilityRecoverBeforeBoss = 0;
    int abilityStartingGold = 0;
    int abilityLvUpRecover = 0;
    int abilityRevival = 0;

    // ---- Quests, main quest, events, joined events, bingo ----
    engine::DateTime dailyStartDate;
    // The quest strings and the dictionaries below them are independent members. Changing dailyDic
    // leaves dailyString with its old text until a writer fills it again.
    std::string dailyString;
    std::string dailyStateString;
    engine::DateTime weeklyCheckDate;
    std::string weeklyString;
    std::string weeklyStateString;
    std::string achievementString;
    std::string achievementStateString;
    IntDic dailyDic;
    IntDic dailyStateDic;
    IntDic weeklyDic;
    IntDic weeklyStateDic;
    IntDic achievementDic;
    IntDic achievementStateDic;
    // The id SetMainQuest() looks the quest up by. Assigning it alone leaves mainQuest pointing at
    // the previous quest, so call SetMainQuest() after each change.
    int nowMainQuest = 0;
    int nowMainQuestCount = 0;
    // Derived from nowMainQuest through the table store, and null when there is no store. Test it
    // before reading the quest.
    std::shared_ptr<AchievementData> mainQuest;
    // The current event's twelve fields run from here to eventRemainRewardDic. The beforeEvent
    // group mirrors them one for one.
    int eventUid = 0;
    int eventType = 0;
    int eventName = 0;
    int eventIndex = 0;
    IntDic eventAchievementDic;
    IntDic eventAchievementStateDic;
    engine::DateTime eventStartDate;
    engine::DateTime eventEndDate;
    int eventRewardUid = 0;
    engine::DateTime eventRewardEndDate;
    int eventCoin = 0;
    IntDic eventRemainRewardDic;
    // Second event record, kept beside the current one so both can be read at the same time. A
    // field added to the current event's group needs its twin here, or that value has no place
    // once the event becomes the previous one.
    int beforeEventUid = 0;
    int beforeEventName = 0;
    int beforeEventType = 0;
    int beforeEventIndex = 0;
    IntDic beforeEventAchievementDic;
    IntDic beforeEventAchievementStateDic;
    engine::DateTime beforeEventStartDate;
    engine::DateTime beforeEventEndDate;
    int beforeEventRewardUid = 0;
    engine::DateTime beforeEventRewardEndDate;
    int beforeEventCoin = 0;
    IntDic beforeEventRemainRewardDic;
    // Nine separate vectors make up the joined events, from here to joinEventEndDate. Nothing in
    // their types keeps the lengths equal, so adding or removing an event means touching all nine,
    // and an index should be checked against the vector it is used on.
    std::vector<int> joinEventUid;
    std::vector<int> joinEventName;
    std::vector<int> joinEventType;
    std::vector<int> joinEventIndex;
    std::vector<std::string> joinEventData1;
    std::vector<std::string> joinEventData2;
    std::vector<std::string> joinEventData3;
    std::vector<engine::DateTime> joinEventStartDate;
    std::vector<engine::DateTime> joinEventEndDate;
    // Created and keyed by the bingo screen when it builds its missions; not saved.
    std::shared_ptr<IntDic> bingoAchievementDic;
    // The screens the counters refresh; not saved (the lobby sets and clears it).
    ProgressHooks* progressHooks = nullptr;

    // ---- First-purchase bonuses, packages, passes, piggy bank ----
    FlagDic shopJewelFirstBuyDic;
    // Four growth flags and six claim maps make two pass tabs, since a PassRecord points at two
    // flags and three maps.
    bool buyGrowthPacakge1 = false;
    bool buyGrowthPacakge2 = false;
    bool buyGrowthPacakge3 = false;
    bool buyGrowthPacakge4 = false;
    IntDic getGrowthRewardDic1, getGrowthRewardDic2, getGrowthRewardDic3;
    IntDic getGrowthRewardDic4, getGrowthRewardDic5, getGrowthRewardDic6;
    engine::DateTime monthlyAmountEndDate;
    engine::DateTime monthlyAmountGetDate;
    bool monthlyAmountOn = false;
    bool removeAdsOn = false;
    int piggyBankLevel = 0;
    int piggyBankStack = 0;
    engine::DateTime piggyBankStartDate;
    bool piggyBankOn = false;
    // A std::vector<bool> packs its flags, so an element has no bool address to hand out; read and
    // write it by index. It starts empty and needs its length before an index is used.
    std::vector<bool> piggyBankBuyCheck;
    std::string piggyBankBuyCheckString;
    std::vector<int> piggyBankStackMax;
    std::vector<int> piggyBankReward;
    engine::DateTime piggyBankPurchaseDate;
    int accrueDailyPackage = 0;
    IntDic accrueDailyRewardGetDic;
    std::string accrueDailyRewardGetDicString;
    // Six stage flags and nine claim maps make three pass tabs of two flags and three maps each.
    // With two growth tabs and one hunting tab that gives the six tabs, 0 to 5.
    bool buyStagePass1 = false, buyStagePass2 = false, buyStagePass3 = false;
    bool buyStagePass4 = false, buyStagePass5 = false, buyStagePass6 = false;
    IntDic getStagePassRewardDic1, getStagePassRewardDic2, getStagePassRewardDic3;
    IntDic getStagePassRewardDic4, getStagePassRewardDic5, getStagePassRewardDic6;
    IntDic getStagePassRewardDic7, getStagePassRewardDic8, getStagePassRewardDic9;
    // Two flags and three maps, just enough for the single hunting tab.
    bool buyHuntingPass1 = false;
    bool buyHuntingPass2 = false;
    IntDic getHuntingPassRewardDic1, getHuntingPassRewardDic2, getHuntingPassRewardDic3;
    IntDic buyStagePackageDic;
    int disCountFreePackageLevel = 0;
    engine::DateTime disCountFreePackageStartDate;
    // Created by the constructor and dereferenced by GetSeasonPassData without a test, so it must
    // not be set to null. Replace the object, never clear the pointer.
    std::shared_ptr<SeasonPassData> seasonPassData;

    // ---- Stage progress, tutorials, unlocks, first-time flags, mail, coupons ----
    OrderedDic<int, ChapterReward> chapterRewardDic;
    IntDic hardModeRewardDic;
    OrderedDic<std::string, TutorialClear> tutorialClearDic;
    // Empty in a new profile, with no entry for any content yet. It has to be filled before
    // UnlockContents values can serve as indexes; kUnlockCount gives the full length.
    std::vector<bool> unlockList;
    int nowStage = 0;
    int nowStageClear = 0;
    bool checkNextStage = false;
    int nowHardStage = 0;
    bool checkNextHardStage = false;
    int firstLink = 0;
    int firstCharge = 0;
    int firstDead = 0;
    int agreeTerms = 0;
    FlagDic firstAppearEnemyDic;
    FlagDic firstAppearGimmickDic;
    OrderedDic<std::string, std::string> bonusDic;
    std::vector<std::string> useCouponList;
    CountDic readPostDic;
    int reviewOn = 0;

    // ---- Tournament record ----
    engine::DateTime tournamentSaveDate;
    int tournamentSeason = 0;
    int tournamentTier = 0;
    int tournamentTierIndex = 0;
    int tournamentMinRank = 0;
    int tournamentGroupCount = 0;
    int tournamentSeed = 0;
    std::vector<int> tournamentScoreList;
    std::vector<TournamentRewardData> tournamentReward;
    std::string tournamentRewardString;
    int tournamentBeforeRewardSeason = 0;
    std::vector<TournamentRewardData> tournamentBeforeReward;
    std::string tournamentBeforeRewardString;
    int tournamentLastSaveScore = 0;
    int tournamentFreeCount = 0;
    engine::DateTime tournamentFreeUseDate;
    std::string tournamentGetRewardString;
    int tournamentGetRewardSeason = 0;
    // A fixed four entries, all zero at first. Unlike the reward lists above it cannot grow, so an
    // index of 4 or more is outside it.
    std::array<int, 4> tournamentGetReward{};

    // ---- Equipment work lists, grant record ----
    OrderedDic<std::string, FuseEquipmentData> fuseDataDic;
    OrderedDic<std::string, FuseEquipmentData> removeDataDic;
    OrderedDic<std::string, FuseEquipmentData> nowFuseDataDic;
    OrderedDic<std::string, UpgradeEquipmentData> upgradeDataDic;
    // Null in a new profile, as is the _local one below. The two are separate pointers: setting
    // one leaves the other alone, though both can be made to share one object.
    std::shared_ptr<RetryRandomBoxData> retryRandomBoxData;
    std::shared_ptr<RetryRandomBoxData> retryRandomBoxData_local;
    // Lines of grants that could not be refused and found the record's own grant unfinishable:
    // saved with the record, they go first in the next grant that writes the record.
    std::vector<ConfirmPurchaseData> heldGrantLines;
    std::string retryRandomBoxDataString;

    // ---- Save-text caches ----
    // Each writer's string members as last escaped (a profile copied keeps them: each is used
    // only when its text is the same); the save strings' own memos quote them too, for the
    // local file.
    struct SaveMemos {
        // The five memos on this line are built with true, the five on the next with the default.
        // A memo added for a new writer has to go into the group that suits its text.
        SaveText::StringMemo playerData{true}, saveData1{true}, saveData2{true}, saveData3{true}, equipment{true};
        SaveText::StringMemo ability, achievement, eventAchievement, fuse, upgrade;
    } saveMemos;
    // The save string `text` as it stands quoted in the local file, when it is the last text of
    // one of the save strings' writers; else nothing.
    const std::string* QuotedSaveString(std::string_view text) const;
    // These strings do not follow the fields. After gold changes, playerDataString still holds the
    // earlier text until something assigns it anew, so take fresh text from the writers and not
    // from here when the current state matters.
    std::string playerDataString;
    std::string saveData1String, saveData2String, saveData3String;
    std::string equipmentSaveDataString, fuseSaveDataString, upgradeSaveDataString;
    std::string tournamentTierString;
    std::string saveData1JsonString, saveData2JsonString, saveData3JsonString;
    std::string equipmentSaveDataJsonString, fuseSaveDataJsonString, upgradeSaveDataJsonString;
    std::string retryRandomBoxDataJsonString;
    std::string tournamentTierJsonString;
    std::string useRandomBoxString1, useRandomBoxString2, useRandomBoxString3;
    std::string tutorialClearString;
    std::string bonusString;
    std::string chapterRewardString, hardRewardString;
    std::string itemString;
    std::string abilityString;
    std::string eventAchievementJsonString, eventAchievementString, eventAchievementStateString,
        eventAchievementRewardString, beforeEventAchievementString, beforeEventAchievementStateString,
        beforeEventAchievementRewardString, achievementJsonString;
    std::string growthPackageInfoString, growthPackageInfo2String, stagePassInfoString, stagePassInfo2String,
        stagePassInfo3String, huntingPassInfo1String, buyStagePackageString, disCountFreePackageString;
    std::string joinEventUidString, joinEventTypeString, joinEventNameString, joinEventIndexString,
        joinEventData1String, joinEventData2String, joinEventData3String, joinEventStartDateString,
        joinEventEndDateString;

    // ---- Accessors other subsystems name ----
    const std::string& GetID() const { return id; }
    // Taken by value and moved in, so a caller that passes a temporary or a moved string causes no
    // copy of the text.
    void SetID(std::string value) { id = std::move(value); }
    const std::string& GetLinkedAccountID() const { return linkedAccountId; }
    void SetLinkedAccountID(std::string value) { linkedAccountId = std::move(value); }
    int GetGold() const { return gold; }
    // Stores the number as given: no cap at kMaxGold and no floor at zero. Meant for a total that
    // is already right; AddGold is the separate rule method for a change.
    void SetGold(int value) { gold = value; }
    int GetJewel() const { return jewel; }
    void SetJewel(int value) { jewel = value; }
    int GetStamina() const { return stamina; }
    void SetStamina(int value) { stamina = value; }
    int GetMaxStamina() const { return maxStamina; }
    int GetLevel() const { return level; }
    // Changes the number and nothing else. Experience, level stats, base stats and level rewards
    // keep their earlier values until their own methods run.
    void SetLevel(int value) { level = value; }
    int GetExp() const { return exp; }
    // Does not look for a level-up, even when the value passes maxExp; LevelUpCheck is a separate
    // call.
    void SetExp(int value) { exp = value; }
    int GetMaxExp() const { return maxExp; }
    engine::DateTime GetLastLoginTime() const { return lastLoginTime; }
    void SetLastLoginTime(engine::DateTime value) { lastLoginTime = value; }
    engine::DateTime GetLastSaveTime() const { return lastSaveTime; }
    void SetLastSaveTime(engine::DateTime value) { lastSaveTime = value; }
    int GetNowStage() const { return nowStage; }
    void SetNowStage(int value) { nowStage = value; }
    int GetAgreeTerms() const { return agreeTerms; }
    void SetAgreeTerms(int value) { agreeTerms = value; }
    // The method is const but the reference is not: constness of the profile does not reach
    // through the shared_ptr, so a const Player still lets its season pass be changed. The pointer
    // is not tested first.
    SeasonPassData& GetSeasonPassData() const { return *seasonPassData; }
    void SetShopDailyBuyItem(int index, int value);
    // Replaces the pointer only. nowMainQuest and nowMainQuestCount stay as they were and
    // CheckUpdateQuest does not run, whereas the overload without a parameter looks the quest up
    // by id and then runs it.
    void SetMainQuest(std::shared_ptr<AchievementData> quest) { mainQuest = std::move(quest); }
    // Replaces all flags at once, length included, and leaves piggyBankBuyCheckString alone. The
    // overload without a parameter is a different method, so an empty list must be passed
    // explicitly to clear the flags.
    void SetPiggyBankBuyCheck(std::vector<bool> flags) { piggyBankBuyCheck = std::move(flags); }

    // The tutorial-clear key of a tutorial number: its member name, or the number as text.
    static std::string TutorialName(int uid);

    // ---- Construction ----
    void SetPlayerCharacter();
    // The pointer must not be null: its uid is read at once to serve as the key. The profile then
    // shares ownership of the character.
    void AddCharacterDic(std::shared_ptr<CharacterData> character);

    // ---- PlayerData ----
    std::string GetPlayerDataNewString();
    // Has no parameter, so its text must already be in the profile when it is called; readers such
    // as SetAttendance get theirs from the caller.
    void SetPlayerData();
    void InitPlayerData();
    std::string GetAttendanceString() const;
    std::string GetDailyDungeonString() const;
    std::string GetShopDailyItemString() const;
    std::string GetShopDailyBuyItemString() const;
    // Not const, unlike GetAttendanceString and its neighbours, so it cannot be called on a const
    // profile and may change members while it writes.
    std::string GetUseRandomBoxString1();
    std::string GetUseRandomBoxString2();
    std::string GetUseRandomBoxString3();
    void SetAttendance(const std::string& text);
    void SetDailyDungeon(const std::string& text);

    // ---- Daily shop ----
    void InitShopDailyItem();
    void InitShopDailyBuyItem();

    // ---- SaveData1 ----
    std::string GetSaveData1NewString();
    std::string GetAbilityNewString();
    std::string GetEquipArrayString() const;
    std::string GetItemNewString() const;
    std::string GetItemsArrayString() const;
    std::string GetUpgradeStoneArrayString() const;
    void SetSaveData1();
    void SetAbilityInfo();
    void SetEquipment(const std::string& text);
    // Reads slots from save text. The overload that takes a type and an item fills one slot
    // directly.
    void SetEquip(const std::string& text);
    void SetSkillBook(const std::string& text);
    void SetItem();
    void InitItemData();
    void SetUpItems(const std::string& text);
    void SetUpgradeStone(const std::string& text);
    void InitAbilityData();
    void InitSaveData1();

    // ---- SaveData2 ----
    std::string GetSaveData2NewString();
    void SetSaveData2();
    void InitSaveData2();
    std::string GetAchievementNewString();
    std::string GetEventAchievementNewString();
    void SetAchievement();
    void SetEventAchievement();
    void InitAchievement();
    void InitEventAchievement();
    void InitEventAchievementStateDic(const std::vector<std::shared_ptr<EventAchievementData>>& dataList);
    void InitEventAchievementRewardDic(const std::vector<std::shared_ptr<EventAchievementRewardData>>& dataList);
    std::string GetShopJewelFirstBuyNewString() const;
    std::string GetShopPackageBuyNewString() const;
    std::string GetGrowthPackageInfoStringNewString();
    std::string GetGrowthPackageInfo2StringNewString();
    std::string GetStagePassInfoStringNewString();
    std::string GetStagePassInfo2StringNewString();
    std::string GetStagePassInfo3StringNewString();
    std::string GetHuntingPassInfo1StringNewString();
    std::string GetBuyStagePackageNewString() const;
    std::string GetDisCountFreePackageNewString() const;
    std::string GetPiggyBankBuyString() const;
    std::string GetAccrueDailyRewardGetDicString() const;
    void InitShopJewelFirstBuyDic();
    void InitShopPackageBuyDic();
    void InitGrowthReward();
    void InitGrowthReward2();
    void InitStagePassReward();
    void InitStagePassReward2();
    void InitStagePassReward3();
    void InitHuntingPassReward();
    void InitBuyStagePackageDic();
    void InitDisCountFreePackage();
    void SetPiggyBankBuyCheck();
    void SetAccrueDailyRewardGetDicByString();
    std::string GetChapterRewardNewString();
    std::string GetHardRewardNewString();
    void SetChapterRewardInfo();
    void SetHardRewardInfo();
    void InitChapterRewardData();
    void InitHardRewardData();
    std::string GetJoinEventUidNewString() const;
    std::string GetJoinEventTypeNewString() const;
    std::string GetJoinEventNameNewString() const;
    std::string GetJoinEventIndexNewString() const;
    std::string GetJoinEventData1NewString() const;
    std::string GetJoinEventData2NewString() const;
    std::string GetJoinEventData3NewString() const;
    std::string GetJoinEventStartDateNewString() const;
    std::string GetJoinEventEndDateNewString() const;
    void SetJoinEventUid();
    void SetJoinEventType();
    void SetJoinEventName();
    void SetJoinEventIndex();
    void SetJoinEventData1();
    void SetJoinEventData2();
    void SetJoinEventData3();
    void SetJoinEventStartDate();
    void SetJoinEventEndDate();
    // Empties this one vector. A full reset of the joined events needs all nine Init methods from
    // here to InitJoinEventEndDate, as leaving one out keeps its old entries beside empty
    // neighbours. The matching strings are not cleared by any of them.
    void InitJoinEventUid() { joinEventUid.clear(); }
    void InitJoinEventType() { joinEventType.clear(); }
    void InitJoinEventName() { joinEventName.clear(); }
    void InitJoinEventIndex() { joinEventIndex.clear(); }
    void InitJoinEventData1() { joinEventData1.clear(); }
    void InitJoinEventData2() { joinEventData2.clear(); }
    void InitJoinEventData3() { joinEventData3.clear(); }
    void InitJoinEventStartDate() { joinEventStartDate.clear(); }
    void InitJoinEventEndDate() { joinEventEndDate.clear(); }
    void CheckJoinEvent();

    // ---- SaveData3 ----
    std::string GetSaveData3NewString();
    std::string GetTutorialClearNewString();
    std::string GetUnlockDataString() const;
    std::string GetBonusNewString();
    std::string GetFirstAppearEnemyCheckNewString() const;
    std::string GetFirstAppearGimmickCheckNewString() const;
    std::string GetUseCouponNewString() const;
    std::string GetReadPostNewString() const;
    std::string GetInfiniteModeRewardGetDicNewString() const;
    std::string GettournamentGetRewardNewString() const;
    void SetSaveData3();
    void SetTutorialClearInfo();
    void InitTutorialClearData();
    void SetUnlockData(const std::string& text);
    void SetBonusData(const std::string& text);
    // Clears the dictionary but not bonusString, which keeps its last text.
    void InitBonusData() { bonusDic.Clear(); }
    void InitTournamentGetRewardData();
    void SetTournamentGetRewardData();
    void InitSaveData3();
    void SetMainQuest();

    // ---- TournamentTier ----
    std::string GetTournamentTierNewString();
    void SetTournamentTierInfo();
    void InitTournamentTierData();

    // ---- EquipmentSaveData ----
    std::string GetEquipmentSaveDataNewString();
    std::string GetFuseSaveDataNewString();
    std::string GetUpgradeSaveDataNewString();
    void SetEquipmentSaveData();
    void SetFuseSaveData();
    void SetUpgradeSaveData();
    void AddFuseItemList(const std::vector<std::shared_ptr<EquipmentData>>& items);
    void AddNowFuseItemList(const std::vector<std::shared_ptr<EquipmentData>>& items);
    void AddRemoveItemList(const std::vector<std::shared_ptr<EquipmentData>>& items);
    void AddUpgradeItemList(const EquipmentData& item);

    // ---- RetryRandomBoxData ----
    std::string GetRetryRandomBoxDataNewString();
    void SetRetryRandomBoxData();
    void SetRetryRandomBoxDataByString();

    // ---- Quest and event progress ----
    void SetAchievement(int clearCondition, int setNum);
    // The first number is a clear condition, not an achievement uid as in ClearAchievement. Both
    // parameters are ints, so swapped arguments compile without complaint. The same order holds
    // for the event, bingo and main quest versions.
    void AddAchievement(int clearCondition, int add);
    void UpdateAchievement(int clearCondition, int setNum);
    void SetEventAchievement(int clearCondition, int setNum);
    void AddEventAchievement(int clearCondition, int add);
    void UpdateEventAchievement(int clearCondition, int setNum);
    void SetBingoAchievement(int clearCondition, int setNum);
    void AddBingoAchievement(int clearCondition, int add);
    void UpdateBingoAchievement(int clearCondition, int setNum);
    void SetMainQuestCount(int clearCondition, int count);
    void AddMainQuestCount(int clearCondition, int count);
    void UpdateMainQuestCount(int clearCondition, int count);
    void CheckUpdateQuest();
    bool ClearMainQuest();
    bool ClearAchievement(int uid, int category);
    bool ClearAchievement(const EventAchievementData& data);
    bool ClearAchievement(const EventAchievementWeekData& data);
    bool BuyAchieveEventReward(const EventAchievementRewardData& data, bool useCoin);
    bool BuyBeforeAchieveEventReward(const EventAchievementRewardData& data, bool useCoin);
    // The trailing underscore keeps the parameter apart from the field eventUid. The profile has
    // two coin totals, eventCoin and beforeEventCoin, so the uid passed matters as much as the
    // amount.
    void AddEventCoin(int eventUid_, int addCoin);
    int GetEventAchievementCount(int condition) const;
    int GetBeforeEventAchievementCount(int condition) const;
    int GetEventAchievementState(int uid) const;
    int GetBeforeEventAchievementState(int uid) const;
    void SetBeforeEventData();
    void CheckNewAchievementEventUpdate();

    // ---- Currencies, stamina, items, stones ----
    static constexpr int kMaxGold = 2'000'000'000;
    // At the cap of 2,000,000,000 an int has room for only 147,483,647 more. Adding 200,000,000 to
    // a full purse would overflow, which is undefined for a signed int, so a sum must be bounded
    // before it is formed in an int.
    void AddGold(int addGold);
    void AddJewel(int addJewel);
    void AddStamina(int addStamina);
    bool UseStamina(int useStamina);
    void UseUpgradeStone(int equipType, int useNum);
    // With two arguments this adds stones, despite its name; the const overload with one argument
    // reads the count. Dropping or adding an argument by mistake therefore still compiles but does
    // something else.
    void GetUpgradeStone(int equipType, int addNum);
    int GetUpgradeStone(int equipType) const;
    int GetItemNum(const std::string& key) const;
    bool UseItem(const std::string& uid, int num);
    void AddItem(const std::string& uid, int num);
    void UseAbilityStone(int num);
    // Adds stones and returns nothing. They are ordinary items under the key "abilityStone", so
    // their count is found with the other items and not in a field of its own.
    void GetAbilityStone(int addNum) { AddItem("abilityStone", addNum); }
    // Hands out the dictionary itself for writing. Changes made through it skip whatever AddItem
    // and UseItem do, and the reference is good only as long as the profile lives.
    CountDic& GetItemDic() { return itemDic; }
    // No bounds: a negative number subtracts and can take the total below zero, so a caller that
    // spends has to check the balance first.
    void AddSkillSoul(int add) { skillSoul += add; }

    // ---- Slots and stat sums ----
    bool ChangeEquip(int equipType, const std::shared_ptr<EquipmentData>& equipmentData);
    bool ChangeSkill(int skillType, const std::shared_ptr<SkillItemData>& skillItemData);
    void SetEquip(int equipType, std::shared_ptr<EquipmentData> equipmentData);
    void SetSkillBook(int skillType, std::shared_ptr<SkillItemData> skillItemData);
    std::shared_ptr<EquipmentData> GetEquip(int equipType) const;
    std::shared_ptr<SkillItemData> GetSkillItem(int skillType) const;
    float GetEquipmentBaseAtk() const;
    float GetEquipmentBaseHp() const;
    // The character's value comes in as a parameter, so the result goes with the number the caller
    // passes and not with a stored base stat. The HP and skill book versions work on the same
    // terms.
    float GetEquipmentOptionAtk(float characterAtk) const;
    float GetEquipmentOptionHP(float characterHp) const;
    int GetEquipmentOptionCritical() const;
    int GetEquipmentOptionDodge() const;
    float GetEquipmentAtk(float characterAtk) const;
    float GetEquipmentHP(float characterHp) const;
    float GetSkillBookOptionAtk(float characterAtk) const;
    float GetSkillBookOptionHp(float characterHp) const;

    // ---- Level, experience, base stats ----
    struct LevelRewards {
        // The four lists are read side by side: entry i of each makes up reward line i. Add to all
        // four together, or every later line pairs a type with the wrong uid, number or rarity.
        std::vector<ItemData::ItemType> typeList;
        std::vector<std::string> uidList;
        std::vector<int> itemNumList;
        std::vector<ItemData::Rarity> rarityList;
    };
    std::shared_ptr<CharacterData> GetCharacter(int uid) const;
    // Two bools stand next to each other here, so swapped flags go unnoticed by the compiler;
    // check the order at each call.
    void AddExp(int addExp, bool lvUpCheck, bool delayedReward);
    void LevelUpCheck(bool delayedReward);
    // The reward lines of the levels above beforeLevel, in level order.
    LevelRewards CollectLevelUpRewards() const;
    void CheckLevelUpReward();
    void DelayedLevelUpReward();
    void SetLevelStat();
    // Takes no value, as do the other three SetBase methods: the stat is worked out here, not
    // supplied by the caller.
    void SetBaseAtk();
    void SetBaseHp();
    void SetBaseCri();
    void SetBaseDodge();
    // Returns the stored number and works nothing out. After a change to something the stat
    // depends on, it stays at the old value until SetBaseAtk has run.
    int GetBaseAtk() const { return baseAtk; }
    int GetBaseHp() const { return baseHp; }
    int GetBaseCri() const { return baseCri; }
    int GetBaseDodge() const { return baseDodge; }

    // ---- Ability upgrades ----
    bool UpgradeAbility(const std::function<void()>& finishAction);
    bool UpgradeSpecialAbility();
    int CheckNextSpecialLevel(int level_) const;

    // ---- Daily, weekly, monthly roll-over and attendance ----
    // Whether a Monday 05:00 lies between an earlier time and now.
    static bool CheckWeekBoundary(engine::DateTime earlier, engine::DateTime now);
    // Whether a 05:00 lies between an earlier time and now.
    static bool CheckNewGameDay(engine::DateTime earlier, engine::DateTime now);
    // 05:00 of the game day a moment belongs to.
    static engine::DateTime GameDayStart(engine::DateTime now);
    void ResetDailyDungeon();
    void ResetFastPatrol();
    void ResetAchievement();
    void ResetStaminaBuy();
    void ResetPackageBuy();
    // Touches the event dungeon's counter alone; the gold, scroll, skill and daily counters keep
    // their values.
    void ResetEventDungeonCount() { dungeonEventCount = 0; }
    void CheckAttendance();
    void AddAttendanceCheck(int add) { attendanceCheck += add; }

    // ---- Shop, random-box, ad, dungeon, patrol counters ----
    int GetUseRandomBoxCount1(const std::string& uid) const;
    // The digit in the name picks one of three separate counts, so a uid counted under 1 is still
    // uncounted under 2 and 3. Get, Add and Reset must use the same digit.
    int GetUseRandomBoxCount2(const std::string& uid) const;
    int GetUseRandomBoxCount3(const std::string& uid) const;
    void AddUseRandomBoxCount1(const std::string& uid, int num);
    void AddUseRandomBoxCount2(const std::string& uid, int num);
    void AddUseRandomBoxCount3(const std::string& uid, int num);
    void ResetUseRandomBoxCount1(const std::string& uid);
    void ResetUseRandomBoxCount2(const std::string& uid);
    void ResetUseRandomBoxCount3(const std::string& uid);
    void AddShopDailyBuyItem(int index, int value);
    void AddShopPackageBuy(const std::string& uid, int num);
    void ResetShopPackageBuy(const std::string& uid);
    // Overwrites the flag for the uid instead of adding to anything, so a repeated call with the
    // same value changes nothing and false can take a flag back.
    void AddShopJewelFirstBuyDic(const std::string& uid, bool use) { shopJewelFirstBuyDic.Set(uid, use); }
    // Const, so it cannot use up anything in the profile's own fields; it only answers.
    // UseFastPatrolCount and the three after it are not const and can change their counters.
    bool UseBuyRandomBox1Ads() const;
    bool UseBuyRandomBox2Ads() const;
    bool UseFastPatrolCount();
    bool UseFastPatrolAdsCount();
    bool UseBuyStaminaJewelCount();
    bool UseBuyStaminaAdsCount();
    // Shows which way the counter runs: it holds the uses left, not the uses made. At 1 one more
    // is allowed, at 0 none, and a new profile starts at 0.
    bool FastPatrolAdsUsable() const { return fastPatrolAdsCount > 0; }
    bool StaminaAdsUsable() const { return buyStaminaAdsCount > 0; }
    // A plain sum without limits, like the four below it. Passing -1 takes one away, even from 0,
    // so the caller has to check first.
    void AddDailyDungeonCount(int add) { dailyDungeonCount += add; }
    void AddGoldDungeonCount(int add) { goldDungeonCount += add; }
    void AddScrollDungeonCount(int add) { scrollDungeonCount += add; }
    void AddSkillDungeonCount(int add) { skillDungeonCount += add; }
    void AddDungeonEventCount(int add) { dungeonEventCount += add; }
    // Not const although it is named Get, so it may change the profile; do not call it just to
    // look at a value.
    int GetDailyDungeonReward();
    int GetPatrolGoldPerHour() const;
    int GetPatrolRandomUpStonePerHour(int hour) const;
    int GetPatrolRandomUpStonePerHour() const;

    // ---- Stage progress and one-time claims ----
    void ClearChapter(int stage, int chapter);
    bool ClearChapterReward(int uid);
    void ClearHardChapter(int stage, int chapter);
    bool ClearTutorial(const std::string& uid);
    bool CheckFirstAppearEnemy(const std::string& uid) const;
    bool CheckFirstAppearGimmick(const std::string& uid) const;
    // Writes true whatever was there before, so marking the same enemy twice is harmless.
    // CheckFirstAppearEnemy is the const question to ask beforehand.
    void SetEnemyFirstAppear(const std::string& uid) { firstAppearEnemyDic.Set(uid, true); }
    void SetGimmickFirstAppear(const std::string& uid) { firstAppearGimmickDic.Set(uid, true); }
    // Takes an int, and UnlockContents is a scoped enum, so callers need a cast: TOURNAMENT goes
    // in as 9. The type lets any int through; the enum covers 0 to 10.
    void UnlockContent(int content);
    bool AddUseCoupon(const std::string& coupon);
    int GetInfiniteModeRewardCheck(int uid) const;
    bool GetInfiniteModeReward(int uid);

    // ---- Piggy bank, accrued package, season-pass dates ----
    void AddPiggyBank(int add);
    int GetNextPiggyLevel() const;
    bool CheckPiggyBankOn();
    bool CheckPiggyNextReset() const;
    void ResetPiggyBuyCheck();
    void ResetPiggyBankBuy();
    void BuyPiggyBank(int level_);
    bool CheckPiggyNextMonth() const;
    int CheckNextLevel(int nowLevel) const;
    void AddAccrueDailyPackage(int n) { accrueDailyPackage += n; }
    bool AddAccrueDailyRewardGetDic(int stack);
    // Const, so it can be asked repeatedly without recording a claim; AddAccrueDailyRewardGetDic
    // is the one that can record it.
    bool CheckAccrueDailyRewardGetable(int stack) const;
    bool UpdateSeasonPassDate(engine::DateTime startDate, engine::DateTime endDate);

    // The server clock every date rule and save reads.
    static engine::DateTime ServerTime();

    // A game setting read as an integer, or as text; a missing setting throws.
    static int SettingInt(const std::string& key);
    static std::string SettingText(const std::string& key);

    // One pass tab's record: its two bought flags, the claim maps of its free, first and second
    // bought track by threshold, its save text and the thresholds of its rows. Tabs: 0 and 1 the
    // growth packages, 2 to 4 the stage pass, 5 the hunting pass.
    struct PassRecord {
        // The pointers lead to fields of the Player that made the record, so it owns none of them
        // and must not outlive that profile. Writing through one changes the profile at once, and
        // a copied record points at the same fields.
        bool* buy1;
        bool* buy2;
        // Index 0 is the free track, 1 the first bought and 2 the second. Claims on the last two
        // belong with buy1 and buy2, so keep this order when a record is filled.
        IntDic* maps[3];
        std::string* cache;
        // Held by value, unlike the pointers above: changing this list affects the record alone.
        std::vector<int> rowKeys;
    };
    // Not const, because the record gives write access to the profile's fields. It comes back by
    // value and can be dropped after use; only 0 to 5 name a tab.
    PassRecord Pass(int which);

private:
    // The const on the record protects the pointers, not what they point at: flags, maps and the
    // cached text can still be written through it, even from this const method.
    std::string GetPassRecordString(const PassRecord& record) const;
    // The text comes as a pointer, which lets a caller pass null for no text at all, something
    // different from an empty string.
    void ReadPassRecord(const PassRecord& record, const std::string* text);
    void InitPassRecord(const PassRecord& record);
};
