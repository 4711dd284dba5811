#pragma once
#include "client/EscActionList.h"
#include "data/ItemData.h"
#include "data/OrderedDic.h"
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "online/ServerScriptManager.h"
#include "online/StageMode.h"
#include "profile/ProgressHooks.h"
#include "run/StageData.h"
#include "shop/ConfirmPurchaseData.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class UISprite;
class UIButton;
class UILabel;
class UIProgressBar;
}  // namespace engine

class AbilityUI;
class AccruePackageUI;
class AchievementUI;
class AttendanceUI;
class BingoEventUI;
class ChapterRewardUI;
class CharacterUI;
class DiscountFreePackageUI;
class EquipmentData;
class EventAchievementUI;
class EventAchievementWeekUI;
class EventAttendanceUI;
class EventDungeonUI;
class FirstBuyPackageUI;
class GetItemPopup;
class HardModeUI;
class InfiniteModeUI;
class InventoryUI;
class LevelRewardUI;
class LobbyEventButton;
class LobbyEventTab;
class LobbyPackageTab;
class LevelUpPopup;
class MainQuestUI;
class ModeUI;
class PatrolUI;
class SpecialDungeonUI;
class MonthlyAmountPackageUI;
class OptionUI;
class PassRootUI;
class PiggyBankPackageUI;
class RemoveAdsUI;
class ReviewPopupObj;
class Player;
class PlayerInfoUI;
class PlayerInfoPopup;
class ChangeNicknameUI;
class TutorialObj;
class PopupObj;
class PostUI;
class PostTimer;
class SeasonPassUI;
class ShopUI;
class StageSelectUI;
class StartBonusUI;
class TextPopup;
class Timer;
class TournamentUI;

// The lobby screen's controller: made once per entry into the "Lobby" scene, it makes the panels,
// runs the entry checks, keeps the back-key list and starts the runs.
class LobbyUI : public engine::Component, public ProgressHooks {
public:
    static LobbyUI* instance;
    static LobbyUI* s_instance() { return instance; }
    // The lobby exists and shows.
    static bool IsActive() { return instance != nullptr && instance->isActiveAndEnabled(); }
    // A game setting as an integer, or the fallback when it is missing or not a number.
    static int SettingInt(const char* key, int fallback);

    // A second controller goes at once; the first cancels the pending notifications and takes the
    // frame rate and the back-key list.
    void Awake() override;
    // The rest of the entry, once the whole lobby is in place: the reload, the stage shown, the
    // panels and the check chain, then the top bar and the music.
    void Start() override;
    void OnDestroy() override;
    // The profile's counters refresh what the lobby shows of them; the dots only while it shows.
    void AchievementChanged() override;
    void EventAchievementChanged() override;
    void MainQuestChanged() override;
    void BingoChanged() override;
    void CheckEquipRarity() override;
    // The back key runs the first close of the back-key list, or asks whether to quit.
    void Update() override;

    // ---- Panels, made by CreateUI under UIListRoot unless the lobby template holds them ----
    engine::GameObject* UIListRoot = nullptr;
    ShopUI* shopUI = nullptr;
    CharacterUI* characterUI = nullptr;
    InventoryUI* inventoryUI = nullptr;
    SeasonPassUI* seasonPassUI = nullptr;
    AbilityUI* abilityUI = nullptr;
    TournamentUI* tournamentUI = nullptr;
    LevelRewardUI* levelRewardUI = nullptr;
    EventAchievementUI* eventAchievementUI = nullptr;
    EventDungeonUI* eventDungeonUI = nullptr;
    EventAchievementWeekUI* eventAchievementWeekUI = nullptr;
    BingoEventUI* bingoEventUI = nullptr;
    EventAttendanceUI* eventAttendanceUI = nullptr;
    AccruePackageUI* accruePackageUI = nullptr;
    AchievementUI* achievementUI = nullptr;
    AttendanceUI* attendanceUI = nullptr;
    OptionUI* optionUI = nullptr;
    StageSelectUI* stageSelectUI = nullptr;
    PostUI* postUI = nullptr;
    // Watches the mails' start and end times; made at the entry's last check.
    PostTimer* postTimer = nullptr;
    InfiniteModeUI* infiniteModeUI = nullptr;
    PassRootUI* passRootUI = nullptr;
    HardModeUI* hardStageUI = nullptr;
    StartBonusUI* startBonusUI = nullptr;
    DiscountFreePackageUI* discountFreePackageUI = nullptr;
    // Part of the lobby template.
    PlayerInfoUI* playerInfoUI = nullptr;
    PlayerInfoPopup* playerInfoPopup = nullptr;
    ChangeNicknameUI* changeNicknameUI = nullptr;
    MainQuestUI* mainQuestUI = nullptr;

    // Makes the panels not yet made, in the lobby's fixed order.
    void CreateUI();

    // ---- Blockers and the 05:00 reload ----
    // The full-screen input block, shown while an account operation or the pass check runs.
    bool blockObj = false;
    engine::GameObject* clearBlockObj = nullptr;
    Timer* resetTimer = nullptr;
    engine::GameObject* resetPopup = nullptr;
    // The end of the current game day, when the lobby reloads through the start scene.
    static engine::DateTime NextReset(engine::DateTime now);
    void ResetTimer();

    // ---- The check chain ----
    // The checks the last chain ran, by name in order ("unlock", "seasonPass", "levelUp", "event",
    // "attendance", "redDot", "lobbyPackage", "packagePopup", "infiniteRank", "tournamentStart",
    // "review", "postTimer"; "tutorial" when a tutorial was left running).
    std::vector<std::string> checkChain;
    // Starts the lobby tutorial of the first content due, else the first-death tutorial's lobby part
    // when it waits; never unlocks anything itself.
    void CheckUnlock();
    // On an entry with a tutorial left running: the first-death tutorial's lobby part, when due.
    void CheckTutorial();
    // A content is due once its stage is passed: an earlier stage than the profile's, or its own
    // with one map more cleared than the stage row has.
    static bool ContentDue(const Player& player, int content, int stageKey);
    // The next tutorial after the 0.7 s hand-over, which closes what the last one left open.
    void CheckBeforeTutorial(int tutorial, TutorialObj* next, int trigger);
    engine::Routine DelayedNextTutorial(int tutorial, TutorialObj* next, int trigger);
    // The lobby tutorials this controller made, the newest last; they stay after their last page.
    std::vector<TutorialObj*> lobbyTutorials;
    // Every lobby tutorial calls it when it is cleared: the chain again, short of the join mark,
    // the review prompt and the mail timer.
    void CheckAfterTutorial();
    void CheckSeasonPass();
    bool CheckNewSeason() const;
    void CheckLevelUp(bool delayedReward);
    // The event switch: refreshes, retires and adopts the profile's cycle event, starts a new
    // profile's seven-day event, shows the fixed event buttons and arms the next-event timer.
    // `firstEnd` on its own call after the seven-day event ended; `checkUnlock` asks for the
    // seven-day fly-in, which then runs the rest of the check chain: false only then.
    bool CheckEvent(bool firstEnd, bool checkUnlock);
    // The next cycle event has started: the cycle read again against now, then the switch.
    void NextEventTimerAction();
    engine::Routine EventAchievementWeekUnlock();
    // The checks after the switch: the roll-over and attendance, the dots, the packages and the
    // offer (held back while the attendance panel shows).
    void CheckAfterEvent();
    engine::GameObject* eventTabObj = nullptr;
    engine::GameObject* eventAchievementButtonObj = nullptr;
    engine::UISprite* eventAchievementButtonSprite = nullptr;
    engine::GameObject* eventAchievementWeekButtonObj = nullptr;
    engine::UISprite* eventAchievementWeekButtonSprite = nullptr;
    engine::GameObject* eventDungeonButtonObj = nullptr;
    engine::UISprite* eventDungeonButtonSprite = nullptr;
    Timer* nextEventTimer = nullptr;
    // What one run of the switch left, for the screens and the driver.
    struct EventSwitch {
        int eventUid = 0;
        engine::DateTime eventEndDate;
        int beforeEventUid = 0;
        engine::DateTime beforeEventRewardEndDate;
        bool coinButton = false;
        bool weekButton = false;
        bool dungeonButton = false;
        // The fixed buttons the event tab counts before its own.
        int fixedButtons = 0;
        // The next cycle event's start, when the timer was armed.
        bool nextEventTimer = false;
        engine::DateTime nextEventStart;
        bool flyIn = false;
    };
    // Every run of the switch in this lobby, the latest last.
    std::vector<EventSwitch> eventSwitches;
    // The fixed buttons the event tab's own buttons follow.
    int eventTabFixedButtons = 0;
    // The event tab's buttons for the lobby-schedule events running now, rebuilt by every switch.
    LobbyEventTab* lobbyEventTab = nullptr;
    std::vector<LobbyEventButton*> eventButtonList;
    // Builds the tab's buttons after the fixed ones; the panels reach theirs by position.
    void BuildEventTab(int fixedButtons);
    // The place of tab slot `count`.
    static engine::Vector3 GetEventIconPosition(int count);
    void SetEventButtonRedDot(int index, bool on);
    // The package buttons and offers: the discount offer, the piggy bank, the monthly jewels.
    void CheckLobbyPackage();
    // The monthly package offer, at most once per game day.
    void CheckPackagePopup();
    // The items-received popup with one cell of jewels (none for 0) and their fly-in.
    void ShowJewelsReceived(const std::string& title, int jewels);
    void UpdateInfiniteModeRank();
    void CheckTournamentStart();
    void ReviewPopupOn();
    // The eight package buttons: 0 first purchase, 1 the passes, 2 the monthly package, 3 piggy bank,
    // 4 none yet, 5 remove ads, 6 start bonus, 7 discount offer.
    std::vector<engine::GameObject*> packageButtonObjs;
    // The buttons' group, which opens the screen of a button's package number.
    LobbyPackageTab* lobbyPackageTab = nullptr;
    FirstBuyPackageUI* firstBuyPackagePopup = nullptr;
    MonthlyAmountPackageUI* monthlyPackagePopup = nullptr;
    PiggyBankPackageUI* piggyBankPackagePopup = nullptr;
    RemoveAdsUI* removeAdsUI = nullptr;
    // The monthly offer opened on this entry.
    bool packageOffered = false;
    // A content of Player::UnlockContents is unlocked in the profile.
    static bool ContentUnlocked(int content);
    // The last lobby tutorial this controller started, -1 before the first.
    int beforeTutorial = -1;

    // ---- The daily roll-over ----
    // What the last roll-over did, for the screens and the driver.
    struct RollOver {
        bool ran = false;
        // A game day began since the last login: the daily resets ran.
        bool newDay = false;
        // The clock stood before the last login: only the stamp and a local save.
        bool clockBack = false;
        bool attendanceOpened = false;
        int localSaves = 0;
        int checkedSaves = 0;
    };
    RollOver rollOver;
    void CheckAttendance();
    // A game day (05:00 to 04:59) has begun between last and now.
    static bool NewGameDay(engine::DateTime last, engine::DateTime now);

    // ---- The season pass button ----
    engine::UILabel* seasonLevelLabel = nullptr;
    engine::UILabel* seasonExpLabel = nullptr;
    engine::UIProgressBar* seasonExpProgressBar = nullptr;
    int seasonPassButtonExp = 0;
    int seasonPassButtonLevel = 0;
    void SetSeasonPassButton();
    // The achievement panel's close: the button's shown level and experience climb to the profile's.
    void SeasonPassExpAddEffectOn();

    // ---- The community button and the developer controls ----
    engine::GameObject* communityButtonObj = nullptr;
    // The community button's picture: 0 for the Korean forum, 1 for the social page elsewhere.
    std::string webSprite[2] = {"lobby_community_forum", "lobby_community_social"};
    void OnClickCommunityButton();
    engine::GameObject* betaInfoPopup = nullptr;
    // The star-rating popup offered once after a run asks for it.
    ReviewPopupObj* reviewPopup = nullptr;
    engine::UILabel* testBuffButtonLabel = nullptr;
#ifdef RUNSLASH_DEBUG_TOOLS
    void BetaButtonClick();
    void BetaInfoCloseButtonClick();
    void TestCharacterButtonClick(int character);
#endif

    // ---- Stage choice and the run starters ----
    engine::UILabel* stageButtonLabel = nullptr;
    engine::UILabel* stageClearMapLabel = nullptr;
    engine::GameObject* playButtonObj = nullptr;
    // The chapter stage shown on the stage button.
    int selectStage = 1;
    int GetSelectStage() const { return selectStage; }
    // The stage to show on entry: the next stage after a clear, else the last one played while it
    // is open, within the chapter stages.
    static int RestoredStage();
    void SelectStage(int stage);
    void SetStageClearMapLabel(int stage);
    // The arrows step through the chapter stages without storing the choice.
    void StageLeftButton();
    void StageRightButton();
    void StageSelectButtonClick();
    // The tutorial-retry toggle of a stage whose row names a tutorial: usable once it is cleared.
    engine::GameObject* tutorialCheckObj = nullptr;
    engine::UIButton* tutorialCheckButton = nullptr;
    engine::UILabel* tutorialCheckButtonLabel = nullptr;
    void SetTutorialCheck(bool fromArrows);
    void TutorialCheckButtonClick();
    // Starts the shown chapter stage (see StartChapterStage); a refusal shows its message.
    bool PlayButtonClick();
    // The other run starters; each refusal shows its message (and opens the refill popup when stamina
    // is short), and the ad dungeons start once their ad pays.
    bool HardPlayButtonClick(int hardStage);
    // The hard stage and the dungeons' stamina starters without the lobby screen, as StartChapterStage.
    static bool StartHardStage(int hardStage);
    static bool StartGoldDungeon();
    static bool StartDailyDungeon();
    static bool StartScrollDungeon();
    bool DailyDungeonButtonClick();
    bool GoldDungeonButtonClick();
    bool ScrollDungeonButtonClick();
    bool AdsGoldDungeonButtonClick();
    bool AdsScrollDungeonButtonClick();
    void AdsGoldDungeon();
    void AdsScrollDungeon();
    bool StartTournament(bool free, int stage);
    static bool PlayInfiniteMode();
    // The chapter stage starter: refused (false, with the refusal's message) when the equipment is
    // full, the stage has no row or its stamina cannot be spent; else the run's choice is written,
    // the play reported, the profile saved locally and the "Game" scene loads.
    static bool StartChapterStage(int stage);
    // The owned equipment fills the inventory ("inventory_equipment_max").
    static bool EquipmentFull();
    // The message of the last refusal, "" after a start.
    static inline std::string lastRefusal;

    // The top bar shows the profile: level, gold, jewels, stamina, ability coins and the nickname.
    void SetPlayerInfo();

    // ---- Back key ----
    // The closes of the open popups and panels, the newest first.
    EscActionList escActionList;
    // While set the back key does nothing (a random box opening).
    bool escapeLock = false;
    void AddEscActionList(const engine::Action& action) { escActionList.Add(action); }
    void RemoveEscActionList(const engine::Action& action) { escActionList.Remove(action); }
    // The quit confirmation, made on the first back key with nothing open.
    PopupObj* quitPopup = nullptr;
    void QuitGame();

    // ---- Quit notifications ----
    // Quitting in the lobby schedules the full stamina, the full patrol and the event's last day.
    void OnApplicationQuit() override;
    // 21:00 or later, or before 08:00.
    static bool CheckNightTime(engine::DateTime time);

    // ---- Toasts ----
    engine::GameObject* textPopupRoot = nullptr;
    std::vector<TextPopup*> textPopupList;
    // A floating toast moving from one place to another, from the pool.
    void ShowTextPopup(const std::string& text, engine::Vector3 from, engine::Vector3 to);
    std::string lastTextPopup;

    // ---- The reward grant ----
    GetItemPopup* getItemPopup = nullptr;
    LevelUpPopup* levelUpRewardPopup = nullptr;
    // What the last grant paid; replaced by every grant.
    int purchaseGold = 0;
    int purchaseJewel = 0;
    int purchaseStamina = 0;
    OrderedDic<std::string, int> purchaseUpgradeStoneDic;
    std::vector<ConfirmPurchaseData> purchaseEquipList;
    std::vector<ConfirmPurchaseData> purchaseSkillBookList;
    // Grants that reached their popup, for the screens and the driver.
    int grantsShown = 0;
    // The one entry through which lobby features pay out their rewards: the four lists are parallel,
    // the title is shown as given.
    void GetRewardItem(ServerScriptManager::CSType csType, const std::string& title,
                       const std::vector<ItemData::ItemType>& typeList, const std::vector<std::string>& uidList,
                       const std::vector<int>& itemNumList, const std::vector<ItemData::Rarity>& rarityList);
    // A claim's grant: `mark` (the claim taken) and the grant run together once the profile's grant
    // record is free; a record left by a failed grant that cannot be finished refuses the claim
    // with "message_checkNetwork", unmarked. Lines without equipment never wait. `markAfterGrant`
    // for the claims whose mark follows the grant (the calendars' days).
    void AskRewardItem(ServerScriptManager::CSType csType, const std::string& title,
                       const std::vector<ItemData::ItemType>& typeList, const std::vector<std::string>& uidList,
                       const std::vector<int>& itemNumList, const std::vector<ItemData::Rarity>& rarityList,
                       std::function<void()> mark, bool markAfterGrant = false);
    // Its twin for the rewards of player levels, titled with the level text; its caller saves.
    void GetLevelRewardItem(const std::string& level, const std::vector<ItemData::ItemType>& typeList,
                            const std::vector<std::string>& uidList, const std::vector<int>& itemNumList,
                            const std::vector<ItemData::Rarity>& rarityList);
    // Creates purchaseEquipList on the back end through the gateway's recorded grant.
    void GetEquipmentPurchase(ServerScriptManager::CSType csType);
    // ---- Content buttons, dots and menu buttons ----
    engine::GameObject* bottomButtonRoot = nullptr;
    engine::UIButton* shopButton = nullptr;
    // Opens the level reward panel.
    engine::UIButton* levelRewardButton = nullptr;
    engine::UIButton* itemButton = nullptr;
    engine::UIButton* abilityButton = nullptr;
    engine::UIButton* achievementButton = nullptr;
    engine::UIButton* seasonPassButton = nullptr;
    engine::UIButton* patrolButton = nullptr;
    engine::UIButton* specialDungeonButton = nullptr;
    engine::UIButton* infiniteDungeonButton = nullptr;
    engine::UIButton* hardModeButton = nullptr;
    engine::GameObject* packageTabObj = nullptr;
    // The chapter reward button, moved aside when hard mode shows.
    engine::GameObject* chapterRewardObj = nullptr;
    ChapterRewardUI* chapterRewardUI = nullptr;
    // The chapter reward box shows the first reward not claimed yet, else the last one, claimed.
    void SetChapterUI();
    // Shown = lit.
    engine::GameObject* shopRedDotObj = nullptr;
    engine::GameObject* itemRedDotObj = nullptr;
    engine::GameObject* itemGreenDotObj = nullptr;
    engine::GameObject* abilityGreenDotObj = nullptr;
    engine::GameObject* abilityRedDotObj = nullptr;
    engine::GameObject* achievementRedDotObj = nullptr;
    engine::GameObject* specialDungeonRedDotObj = nullptr;
    engine::GameObject* patrolRedDotObj = nullptr;
    engine::GameObject* seasonPassRedDotObj = nullptr;
    engine::GameObject* postRedDotObj = nullptr;
    engine::GameObject* optionRedDotObj = nullptr;
    engine::GameObject* infiniteModeRedDotObj = nullptr;
    engine::GameObject* hardModeRedDotObj = nullptr;
    engine::GameObject* arenaRedDotObj = nullptr;
    engine::GameObject* firstBuyPackageRedDotObj = nullptr;
    engine::GameObject* growthFundRedDotObj = nullptr;
    engine::GameObject* piggyBankRedDotObj = nullptr;
    engine::GameObject* attendanceRedDotObj = nullptr;
    engine::GameObject* accruePackageRedDotObj = nullptr;
    // The dots of the event tab's buttons 0 (coin event) and 2 (seven-day event).
    engine::GameObject* eventRedDotObjs[2] = {nullptr, nullptr};
    Timer* startBonusTimer = nullptr;
    ModeUI* modeUI = nullptr;
    SpecialDungeonUI* specialDungeonUI = nullptr;
    PatrolUI* patrolUI = nullptr;
    // The equipment detail popup for items shown, not owned (reward lists).
    engine::GameObject* equipmentInfoObj = nullptr;
    void ShowEquipmentInfo(const std::shared_ptr<EquipmentData>& record);
    // Before the panels are made: a locked content's button hides.
    void SetUnlockButton();
    // Every dot, in a fixed order; panels call the single checks after a change.
    void CheckRedDot();
    void CheckShopRedDot();
    void CheckInvenGreenDot(bool first);
    void CheckSpecialDungeonRedDot();
    void CheckAbilityGreenDot();
    void CheckAbilityRedDot();
    void CheckAchievementRedDot();
    void CheckPatrolRedDot();
    void CheckSeasonPassRedDot();
    void CheckEventRedDot();
    void CheckPackageRedDot();
    void CheckAttendanceRedDot();
    void CheckPostRedDot();
    void CheckOptionRedDot();
    void CheckAccruePackageRedDot();
    void CheckHardModeRedDot();
    void CheckArenaRedDot();
    void CheckinfiniteModeRedDot();
    // An unread mail in its window, or an unread inventory mail still valid.
    static bool PostWaiting();
    // The start bonus's countdown; its panel opens once its date has passed.
    void CheckStartBonusTimer();
    void ShopButtonClick();
    void CharacterButtonClick();
    void AbilityButtonClick();
    void InventoryButtonClick();
    void SeasonPassButtonClick();
    void OptionButtonClick();
    void TournamentButtonClick();
    void EventAchievementButtonClick();
    void EventDungeonButtonClick();
    void EventAchievementWeekButtonClick();
    void AchievementButtonClick();
    void AttendanceButtonClick();
    void AccruePackageButtonClick();
    void RemoveAdsButtonClick();
    void PostButtonClick();
    void HardModeButtonClick();
    void StartBonusButtonClick();
    void DiscountFreeButtonClick();
    // The lobby's infinite/tournament button: the mode panel.
    void InfiniteModeButtonClick();
    void SpecialDungeonButtonClick();
    void PatrolButtonClick();

    // ---- Reward fly-ins ----
    engine::GameObject* rewardEffectRoot = nullptr;
    std::string rewardEffectPrefab = "UI/GetLobbyItemEffect";
    enum class RewardKind { GOLD, JEWEL, STAMINA, SEASON_EXP, KEY, UP_STONE, EVENT_COIN };
    // Each builds one burst; the caller runs it, here or on its own screen object.
    engine::Routine GetGoldReward();
    engine::Routine GetJewelReward();
    engine::Routine GetStaminaReward();
    engine::Routine GetSeasonExpReward();
    engine::Routine GetKeyReward(const std::string& sprite, int count);
    engine::Routine GetUpStoneReward(const std::string& sprite, int count);
    engine::Routine GetEventCoin(engine::Vector3 point, const std::string& sprite, int count);
    void StartJewelRewardEffect();
    // Where a kind's icons fly now, in the effect root's space.
    engine::Vector3 RewardGoal(RewardKind kind) const;
    // Bursts built, by kind, and icons made.
    int goldRewards = 0;
    int jewelRewards = 0;
    int staminaRewards = 0;
    int rewardIconsMade = 0;

private:
    bool Refused();
    static bool StartStaminaDungeon(StageData::MapType type, StageMode stageMode);
    engine::Routine RewardBurst(RewardKind kind, std::string sprite, int count, int sound, engine::Vector3 point);
    bool AdsDungeonButtonClick(bool gold);
    void StartAdsDungeon(bool gold);
    static std::string IconOf(const std::string& key);
    void RunCheckChain(bool entry);
    void ShowSteppedStage();
    engine::Routine SeasonPassExpAddEffect();
    void ShowSeasonPassExp(int exp, int maxExp);
    void ShowTutorialRetry(bool on);
    // Makes a lobby tutorial under the panel root; none (logged) when its template is missing.
    TutorialObj* MakeLobbyTutorial(int tutorial);
    void StartLobbyTutorial(int tutorial, int trigger);
    void ClosePanelsOf(int tutorial);
    engine::Routine ResetScene();
};
