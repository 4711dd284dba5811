#pragma once
#include "data/OrderedDic.h"
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "online/RetryBackoff.h"
#include "online/ServerScriptManager.h"
#include "online/StageMode.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace backend {
class Client;
struct ItemInstance;
struct ErrorReport;
struct LoginResult;
struct PlayerInfoPayload;
struct StartPurchaseResult;
struct PayForPurchaseResult;
struct ConfirmPurchaseResult;
struct CatalogItem;
}
class InvenPostData;
class ConfirmPurchaseData;
class EquipmentData;
class EventCycleData;
class EventData;
class MultiString;
class ObjectResolutionPosition;
class PanelResolutionSize;
class SpriteResolutionSize;
class NowTournamentSeason;
class PopupObj;
class PostData;
class SBoxScheduleData;
class SeasonPassData;
class TournamentData;
class Player;
class SkillItemData;

// The login and account manager. Only what the table store and the profile use is here yet:
// the owned-item maps, the currency wrappers and the profile's persistence. Sign-in and the rest
// come with the start-up and account services.
class LoginManager : public engine::Component {
public:
    using Action = std::function<void()>;

    static inline LoginManager* instance = nullptr;
    static LoginManager* s_instance() { return instance; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override { appOn = focus; }

    // The current language number, 1 Korean, 2 English, ... 8 Spanish.
    static inline int language = 2;
    // The settings panel's switches as the game reads them: effects, music, vibration (below) and
    // the push switches the quit notifications follow. On until a panel starts.
    static inline bool seOn = true;
    static inline bool bgmOn = true;
    static inline bool pushOn = true;
    static inline bool pushNightOn = true;

    // The current profile, replaced at every sign-in attempt.
    static inline std::shared_ptr<Player> player;
    // The back end the game talks to; set before the sign-in.
    static inline backend::Client* client = nullptr;
    // The back-end player id of the signed-in account.
    static inline std::string accountId;

    // Every owned equipment item and skill book by instance id; the profile's slots share them.
    static inline OrderedDic<std::string, std::shared_ptr<EquipmentData>> equipDic;
    static inline OrderedDic<std::string, std::shared_ptr<SkillItemData>> skillItemDic;
    // The events of the schedule running now, by event uid.
    static inline OrderedDic<int, std::shared_ptr<EventData>> eventDic;
    // The running entry of the server's event cycle; type 0 when none runs.
    static inline std::shared_ptr<EventCycleData> nowEventCycle;

    // Inventory flags the item gateway raises: the lists need sorting, the inventory screen rebuilds
    // when it next opens, a grant changed the inventory.
    static inline bool soltInventory = false;
    static inline bool soltSkillInventory = false;
    static inline bool inventoryRefresh = false;
    // While set the inventory's upgrade dot is not recomputed; every grant of stones clears it.
    static inline bool upgradeableCheck = false;
    static inline bool reloadInventory = false;

    // The stage mode of the run being played or last played.
    static inline StageMode stageMode = StageMode::CHAPTER;
    // The day's two daily dungeon effect uids, buff then debuff, for the next daily dungeon run.
    static inline std::array<int, 2> dailyDungenBuff{};
    // The run's base scroll speed: 10, or 8 when the options screen switched it.
    static inline int moveSpeedTest = 10;
    // The vibration option: the phone's pulses do nothing while it is off. On until the settings say otherwise.
    static inline bool vibrateOn = true;
    // The stage tutorial the next run carries ("" for none), run again when retried even if cleared;
    // tutorialOn is set once it starts.
    static inline std::string tutorialName;
    static inline bool tutorialRetry = false;
    static inline bool tutorialOn = false;
    // A won run asks the lobby to show the review request.
    static inline bool reviewOn = false;
    // Server time at which the run being played started.
    static inline engine::DateTime stageStartTime;
    // 0 outside the developer's boss tests.
    static inline int bossTestMode = 0;

    // Raised by the profile's rules; the screens rebuild and clear them.
    static inline bool achievementRefresh = false;
    static inline bool eventAchievementRefresh = false;
    static inline bool eventAchievementWeekRefresh = false;
    static inline bool bingoRefresh = false;
    static inline bool startNewPiggyBank = false;

    // ---- Currency and item wrappers: the profile's change plus progress and the top bar ----
    static void AddGold(int gold, const Action& successAction = {}, const Action& failAction = {});
    static void UseGold(int gold);
    static void AddJewel(int jewel);
    static void UseJewel(int jewel);
    static void AddEquipment(const std::shared_ptr<EquipmentData>& equipment);

    // ---- Persistence ----
    // The local save file's record: the save time and the eight save strings.
    struct SaveData {
        // data10: the save count; absent from files of older versions.
        std::string data1, data2, data3, data4, data5, data6, data7, data8, data9, data10;
    };
    // Every local write and server save of the profile takes the next number, kept with it, so the
    // later of the two copies is known even within one second of the save stamps.
    static inline long long saveCount = 0;

    // String copies of the save strings: in use, as last read from or sent to the server, as last
    // read from or written to the local file. Empty text stands for a missing string; the copies
    // are unset until the sign-in fills them (a new account's server copies are set empty).
    struct SaveCopies {
        std::string playerData, saveData1, saveData2, saveData3, seasonPass, equipmentSaveData, retryRandomBoxData,
            tournamentTier;
        bool set = false;
    };
    SaveCopies inUse, server, local;

    // Only ids of letters, digits, '-' and '_' (at most 64) name a save or retry file, so an id
    // handed out by the back end can never reach outside the data folder.
    static bool IsSafeAccountId(const std::string& id);
    // "Data_<id>.bin" in the data folder; nothing for an id that is not safe.
    static std::optional<std::string> LocalSaveFileName(const std::string& id);
    // "Data/rrd<id>.json", the interrupted-grant retry file, under the same check.
    static std::optional<std::string> RetryFileName(const std::string& id);

    // Coalesced server saves are spaced at least this many seconds apart.
    float saveDelay = 2.0f;
    // A coalesced save is pending, or a server save it started has not ended yet.
    bool delayedSaveOn = false;
    // The pending coalesced save is unchecked.
    bool delayedSaveSkipOn = false;
    // The fixed-step clock at the last successful server write.
    float lastSaveTime = 0;
    // Another device signed in to the account later: the app stops with the notice.
    bool multiLoginStopped = false;

    // The full save: the server save (checked unless checkSkip) and the local file at once.
    void SavePlayerData(bool checkSkip = false, const Action& successAction = {}, const Action& failAction = {},
                        bool forced = false);
    // The coalescing save: at most one server save pending, spaced by saveDelay; the local file
    // is written at once for every request.
    void DelayedSavePlayerDataCheck(bool checkSkip = false, const Action& successAction = {},
                                    const Action& failAction = {});
    // The server save: only the save strings that differ from what the server holds.
    void SavePlayerData_Server(engine::DateTime saveTime, bool checkSkip, const Action& successAction,
                               const Action& failAction, bool forced);
    // The tournament record's own save, with its follow-up.
    void SaveTornamentData_Server(engine::DateTime saveTime, bool saveServer, bool saveLocal, bool delayed,
                                  bool checkSkip, const Action& successAction = {}, const Action& failAction = {},
                                  bool forced = false);
    // Sets the leaderboard statistic of the profile's tier in the running season to score. The
    // finish action runs once the back end took it, or at once when no statistic applies.
    static void AddTournamentScore(int score, const Action& finishAction = {});
    // "Bronze1" to "Platinum1" by the profile's tier in the running season; empty when none applies.
    static std::string TournamentStatisticName();
    // Writes the local save file, replacing it whole; answers whether it was written. While a
    // LocalSaveHold lasts the write waits for the hold's end (the answer is then true).
    bool SavePlayerData_Local(engine::DateTime saveTime);
    // Local saves asked while one lasts are written once, when the manager's last hold ends, with
    // the profile as it then stands and the save time of the last request: steps that run in one
    // go and each save force one file to disk, not one each. Hold only within one call, so that no
    // frame passes between the requests and that write.
    class LocalSaveHold {
    public:
        explicit LocalSaveHold(LoginManager* manager);
        ~LocalSaveHold();
        LocalSaveHold(const LocalSaveHold&) = delete;
        LocalSaveHold& operator=(const LocalSaveHold&) = delete;

    private:
        engine::Handle<LoginManager> manager;
    };

    // The sign-in's merge: a new profile for an account without saved data, else the newer of the
    // local file and the server copy as a whole (the server's on equal times), and the tournament
    // record by its own rule. Each source is read into a fresh profile; when the chosen one does
    // not read the other is used, and when neither does the sign-in stops (false) and nothing is
    // saved over the account's data. An account whose server holds nothing but whose local file
    // reads keeps the file's profile and sends it whole (forced).
    bool LoadPlayerData(const std::map<std::string, std::string>& userData, bool reload = false);

    // Equipment items whose per-item data is incomplete; the grant resumption completes them.
    static inline OrderedDic<std::string, std::shared_ptr<EquipmentData>> lessDataEquipDic;

    // Rebuilds the owned-item maps from the back end's inventory and answers the starting swords
    // the account still needs ("sword1" to "sword3"), empty when the profile may load at once.
    // Granting them and going on to the profile are the sign-in's steps.
    // The reload form after a change of account takes items with complete data without their
    // table row and looks up no mail.
    std::vector<std::string> LoadPlayerInventory(const std::vector<backend::ItemInstance>& items, bool reload = false);
    // The reload forms after a change of account: the inventory, then the profile, read from the
    // back end; the profile's merge prefers the server's tournament record on equal seasons.
    static void LoadPlayerInventory();
    static void LoadPlayerData();
    // Runs the sign-in again from the server clock with a new profile that keeps the linked
    // account, on the account's items and data read afresh.
    static void Restart();

    // Mail items of the inventory by instance id, and the mail catalog that says what they carry.
    static inline OrderedDic<std::string, std::shared_ptr<InvenPostData>> invenPostList;
    static inline OrderedDic<std::string, std::shared_ptr<backend::CatalogItem>> PostCatalogItem;
    static inline std::vector<std::shared_ptr<backend::CatalogItem>> PostCatalogContainer;
    // Reads the mail catalog and fills each inventory mail's items from its containers.
    static void GetInvenPost();
    // A skill book's rarity and options go to the back end.
    static void SaveSkillBookCustomData(const SkillItemData& skillBook, const Action& successAction = {},
                                        const Action& failAction = {});

    // Resumes equipment work that did not reach the back end, then saves (checked).
    void CheckChangeEquipment();
    void CheckFuseEquipment();
    void CheckUpgradeEquipment();
    static void UpdateItemListSuccess();
    static void UpdateItemListFail() {}

    // Reads and checks the local save file: nothing when it is missing or cannot be read.
    std::optional<SaveData> ReadLocalSaveFile() const;
    void SetLocalString(const SaveData& file);
    void SetServerString(const std::map<std::string, std::string>& userData);
    // Applies every save string but the tournament record from one source; throws when a string
    // does not read, leaving the profile half filled (the caller drops it).
    void SetLocalData();
    void SetServerData();

    // ---- Title data, version gate and schedules ----
    // The data version of this build; title data must list it.
    static constexpr int kDataVersion = 27;
    static inline int version = kDataVersion;
    enum class VersionGate { ADMIT, MAINTENANCE, OLD_VERSION };
    // "VersionAll": the accepted versions before the first "_", joined by "/"; "-1" first is downtime.
    static VersionGate CheckVersion(const std::string& versionAll, int dataVersion);
    // The twelve keys of the one title-data request, in order.
    static const std::vector<std::string>& TitleDataKeys();

    // Reads the title data, applies the gate and the schedules, then the title news. A failed read
    // is asked again after a growing wait.
    static void LoadEventSchedule();
    // Applies a title-data answer; answers the gate it found.
    static VersionGate ApplyTitleData(const std::map<std::string, std::string>& titleData);
    // The gate's popup on the start scene's popup root; the sign-in stops there.
    static void CloseVersionGate(VersionGate gate);
    static void ReadTitleNews();

    // Each builds its record from the kept array and the server clock; a row runs from its start to
    // its end, both included.
    static void CheckSeasonPassSchedule();
    static void CheckCycleEventSchedule();
    static void CheckEventSchedule();
    static void CheckSBoxSchedule();
    static void CheckNowTournamentSeason();
    static void CheckTournamentSchedule();

    // The post-login gate: passes once both the clock and the title data are in.
    static void CheckLoadServerData();
    static void FinishLoadTitleData();

    static inline std::shared_ptr<SeasonPassData> nowSeasonPass;
    static inline std::shared_ptr<NowTournamentSeason> nowTournamentSeason;
    static inline std::shared_ptr<TournamentData> nowTournament;
    static inline std::vector<std::shared_ptr<EventCycleData>> eventCycleList;
    static inline OrderedDic<int, std::shared_ptr<EventData>> endEventDic;
    static inline std::shared_ptr<SBoxScheduleData> sBoxScheduleData;
    static inline int resetSeason = 0;
    // Starts the current pass season in the profile's pass data, when there is one.
    static void StartNewSeason();
    // The developer controls' character choice and the run's control scheme.
    static inline int testSelectedCharacter = 0;
    static inline int controlMode = 1;
    static inline std::vector<std::string> seasonPasssScheduleArray;
    static inline std::vector<std::string> cycleEventScheduleArray;
    static inline std::vector<std::string> sBoxScheduleArray;
    static inline std::vector<std::string> nowTournamentSeasonArray;
    static inline std::vector<std::string> tournamentScheduleArray;
    static inline std::vector<std::string> eventScheduleArray;
    static inline std::vector<std::shared_ptr<PostData>> postList;
    static inline bool loadServerTime = false;
    static inline bool loadTitleData = false;
    // The gate the last title data closed, if any: its popup ends the sign-in.
    static inline VersionGate versionGate = VersionGate::ADMIT;
    // What follows the post-login gate: the inventory and profile load.
    static inline std::function<void()> onServerDataLoaded;
    // The version gate's popup, once a gate has stopped the sign-in.
    static inline engine::Handle<PopupObj> oldVersionPopup;
    // Called when the version gate stops the sign-in, with its open popup and the text code of its body.
    static inline std::function<void(PopupObj& popup, const std::string& bodyCode)> onVersionGateClosed;
    // Opens the game's page in the app store; the address is the setting "storeUrl".
    static void GoNewVersion();
    static std::string StoreAddress();
    static inline RetryBackoff titleDataBackoff;
    static inline RetryBackoff titleNewsBackoff;

    // ---- Sign-in ----
    enum class LANGUAGE { NONE = 0, KOR = 1, ENG = 2, JP = 3, CHS = 4, CHT = 5, FR = 6, DE = 7, ES = 8, END = 9 };
    enum class TestLogin { SELF = 0, BASIC = 1 };
    // The language of a system language.
    static int LanguageOfSystem();
    // The stored language when it is 1 to 8, else the system's, written back.
    static int LoadLanguage();
    // This data folder's device id: made once and kept in the folder's "device-id" file (a folder
    // without one takes the settings' "deviceId"), never logged. It is the guest account's only
    // credential. A second copy, "device-id.copy", stands in for a damaged or lost first file.
    static std::string DeviceId();
    // Whether the file, its copy or the settings hold a device id that reads.
    static bool DeviceIdKept();

    // Signs in by the saved login kind.
    static void Login();
    static void Login_AndroidDeviceID();
    static void Login_AndroidID_Test();
    static void FinishLoadServerTime();
    static void CheckDisplayName();
    static void SetNewPlayer();
    static const std::string& GetPlayerId() { return accountId; }
    static void SetPlayerId(const std::string& id) { accountId = id; }
    static void OnServerError(const backend::ErrorReport& error);
    // A sign-in step waits for its answer at most this long in unscaled time; then the sign-in
    // shows its failure and the login choice.
    static constexpr double kSignInStepTimeout = 30.0;
    // A sign-in step was sent or answered: its wait starts again. A failed step that is asked again
    // later passes the longest wait before its next try as extra.
    static void SignInStepStarted(double extraSeconds = 0);
    // The sign-in has reached its scene choice: nothing is waited for any more.
    static void SignInStepDone();
    // The sign-in failed: its text, the no-network notice and the login choice.
    static void ShowSignInFailure() { ShowLoginFailure(); }

    static inline TestLogin testLogin = TestLogin::BASIC;
    // The back end's title id.
    static inline std::string titleId = "RS27";
    static inline std::string displayName;
    static inline std::string playerIcon;
    static inline std::string playerIconFrame;
    // The nickname filter's banned words; ready once their first load has ended, for good.
    static inline std::vector<std::string> badNicks;
    static inline bool badNicksReady = false;
    // Reloads the "badnick" list from the next frame on, one entry trimmed a frame.
    void SetBadNick();
    // -1 while the list has never loaded, 0 for a refused name, 1 for one that passes.
    static int CheckNickName(const std::string& nickname);
    static inline bool joinTournament = false;
    static inline bool loginAgain = false;
    static inline bool restart = false;
    static inline float checkFps = 0;
    // Whether the last sign-in created its account.
    static inline bool newlyCreated = false;
    static inline std::shared_ptr<backend::PlayerInfoPayload> loginResultPayload;
    static inline RetryBackoff displayNameBackoff;
    // ---- After the gate: inventory, profile, terms and the first scene ----
    // The inventory of the sign-in, the starting swords a new account lacks, then the profile.
    static void SetPlayerAfterSetTimeServer();
    // The profile merge; then the terms at an account's first sign-in, else the first scene.
    static void LoadProfileAfterInventory(bool reload = false);
    // Grants the starting swords a profile load found missing, then goes on with `next`.
    static void GrantStartingSwords(const std::vector<std::string>& missing, std::function<void()> next);
    // The player agreed to the terms: saved, then the first scene.
    static void AgreeTerms();
    // The first tutorial stage for a player who has not cleared it, else the lobby; a driver that
    // set onFinishLogin chooses instead.
    static void FinishLogin();
    static inline std::function<void()> onFinishLogin;
    // The terms consent panel.
    static inline std::function<void()> onShowAgreement;

    // ---- The starting-item grant: a new account's first weapons, at price zero ----
    static void StartPurchase(std::vector<ConfirmPurchaseData> itemDataList);
    // Instances the confirmation returned and item data scripts answered so far.
    static inline int buyItemCount = 0;
    static inline int buyItemNum = 0;
    // Every granted item has its data: the profile load goes on.
    static inline std::function<void()> onStartingItemsGranted;

    // ---- Interrupted grants: the profile's record and the account's local record file ----
    // Resumes what the local record file and the profile hold; true when the file could not be
    // read (logged and left as it is; the profile's record is still resumed).
    static bool CheckRetryRandomBox();
    // Resume the profile's record, or the local record first and then the profile's; each runs
    // the step its flags show. Callers outside the sign-in run them through RunRecordedGrant.
    static void RetryPurchase();
    static void RetryPurchase_local();
    // Writes the local record file: the local record held, else "-".
    static bool SaveRetryRandomBox_local();
    static void UpdateItemListSuccess_local();
    static void UpdateItemListFail_local() {}
    // Items owned without their data that now have it join the owned items.
    static void CompleteRepairedItems(const std::vector<ServerScriptManager::UpdateItemData>& list);
    // The resumable steps: each stores the record in the profile and saves it to the server, and
    // only then sends its request, so no request goes out before its record is kept. A chain
    // starts only on a free record (a pending one is left as it is and the chain ends at once,
    // unconfirmed), from a grant the record is asked for first (AskPurchase). `ended` runs once,
    // at the chain's end: confirmed when its items were made and their price taken.
    using CSType = ServerScriptManager::CSType;
    static void StartPurchase(CSType csType, std::vector<ConfirmPurchaseData> itemDataList, int payment, int price,
                              std::function<void(bool confirmed)> ended = {});
    static void PayForPurchase(CSType csType, const backend::StartPurchaseResult& startResult,
                               std::vector<ConfirmPurchaseData> itemDataList, int payment, int price);
    static void ConfirmPurchase(CSType csType, const backend::PayForPurchaseResult& payResult,
                                std::vector<ConfirmPurchaseData> itemDataList, int payment, int price);
    static void ConfirmPurchase(CSType csType, const std::string& orderId, std::vector<ConfirmPurchaseData> itemDataList,
                                int payment, int price);
    static void ActStartPurchase();
    static void ActPayForPurchase();
    static void ActConfirmPurchase();
    // Saves the profile, its grant record with it, and runs send once the server holds it;
    // notKept when it could not be saved.
    static void KeepGrantRecord(std::function<void()> send, std::function<void()> notKept);
    // The recorded chain's end: its `ended` runs, then the next waiting grant.
    static void PurchaseEnded(bool confirmed);
    static inline std::function<void(bool confirmed)> onPurchaseEnded;
    // Grants that write the profile's record run one at a time, since it holds one grant: a grant
    // asked for while another runs waits for it. Every such grant calls RecordedGrantEnded once,
    // at whichever end it reaches.
    static void RunRecordedGrant(std::function<void()> grant);
    static void RecordedGrantEnded();
    static inline bool recordedGrantRunning = false;
    static inline std::deque<std::function<void()>> waitingGrants;
    // The profile's record still has items to make: no grant may take it over.
    static bool RecordPending();
    // A pending record with no order and no price: a grant that cannot be refused adds its lines
    // to it, and one chain makes both.
    static bool RecordTakesLines();
    // A claim asks before it marks itself taken: `granted` runs once the record is free (at once
    // when nothing waits), after finishing a record left by a failed grant; `refused` runs when
    // that record could not be finished, and the claim has taken nothing.
    static void AskGrant(std::function<void()> granted, std::function<void()> refused);
    // The same ask for a purchase whose chain runs in the grant's turn: `granted` must end the
    // turn, by starting the chain (StartPurchase) or with RecordedGrantEnded, so that no other
    // grant takes the record between the ask and the chain.
    static void AskPurchase(std::function<void()> granted, std::function<void()> refused);

    // Counts sign-in steps, so that only the wait of the latest one can time out.
    static inline int signInStep = 0;
    static inline bool signInWatched = false;
    // Each sign-in attempt has its own number, whatever steps it runs at once: an answer or a
    // pending retry of an attempt that is no longer the current one is dropped, so an attempt
    // given up on never goes on beside the player's next.
    static inline int signInAttempt = 0;
    // A new attempt: the gate's flags of any earlier one are cleared.
    static void BeginSignInAttempt();
    // The current attempt is given up: its late answers and pending retries are dropped.
    static void AbandonSignInAttempt();
    // Whether an attempt is no longer the current one (logged when it is not).
    static bool IsAbandoned(int attempt, const char* what);
    // `f` wrapped to run only while the attempt current now is still current.
    template <typename F>
    static auto InAttempt(const char* what, F f) {
        return [attempt = signInAttempt, what, f = std::move(f)](auto&&... args) {
            if (IsAbandoned(attempt, what)) return;
            f(std::forward<decltype(args)>(args)...);
        };
    }
    // The start scene's taking-long message, for a sign-in step that is being asked again.
    static void ShowDelayMessage();
    // The text table service, made by the start scene once the tables are in; kept for the run.
    static inline std::shared_ptr<MultiString> multiStringService;

    // ---- Screen ratio: scales against the 1920 x 1080 design canvas and the helpers to re-apply ----
    // The edge anchors and the tutorial's buttons move only while it is 1 or 3.
    static inline int resolutionMode = 1;
    static inline float lobbyWidthScale = 1, lobbyHeightScale = 1, gameWidthScale = 1, gameHeightScale = 1;
    static inline int baseScreenWidth = 1920, baseScreenHeight = 1080;
    // The screen size at the last computation; 0 so that the first report computes.
    static inline int lobbySaveWidth = 0, lobbySaveHeight = 0, gameSaveWidth = 0, gameSaveHeight = 0;
    static inline std::vector<engine::Handle<ObjectResolutionPosition>> objectResolutionPositions;
    static inline std::vector<engine::Handle<SpriteResolutionSize>> spriteResolutionSizes;
    static inline std::vector<engine::Handle<PanelResolutionSize>> panelResolutionSizes;
    // Labels' fonts by a label's font number, and the bold style of labels without settings.
    static inline std::vector<std::string> fonts;
    static inline bool fontBold = false;

    // Computes the scales again when the screen size differs from the one saved.
    static void ResizeApect();
    static void SetCameraScale();
    // The run's scales for the game scene kind (LoadingSceneController::SceneType), else the lobby's.
    static float GetWidthScale(int sceneType);
    static float GetHeightScale(int sceneType);
    // Emptied before every scene change; the next scene's helpers register as they first apply.
    static void ResetObjectResolutionPositions();
    static void ResetSpriteResolutionSizes();
    static void ResetPanelResolutionSizes();
    static void AddObjectResolutionPositions(ObjectResolutionPosition* obj);
    static void AddSpriteResolutionSizes(SpriteResolutionSize* obj);
    static void AddPanelResolutionSizes(PanelResolutionSize* obj);
    // Re-apply every registered helper whose object still exists; destroyed ones are skipped.
    static void SetObjectResolutionPositions();
    static void SetSpriteResolutionSizes();
    static void SetPanelResolutionSizes();

    // ---- Games account and game center, linking, sign-out and re-login ----
    // The games-account sign-in; an account change's held result is used instead of signing in.
    static void Login_Google();
    static void Login_IOSGameCenter();
    // Re-arms the sign-in flags before the start scene or the lobby is loaded again.
    static void Init();
    // Links the games account to the signed-in account; the first link pays its jewels once.
    static void LinkGoogleAccount();
    // The first link's jewels with their fly-in; the mark and its dot go. The caller saves.
    static void PayLinkReward();
    static void UnlinkGoogleAccount();
    // Switches to the account of another games account through a fresh start scene.
    static void NewLinkGoogleAccount();
    static void SignOut();
    static void ReLoginAndroidDeviceID();
    static void ReLogin_AndroidDeviceID();
    // Authenticates the platform's local user.
    static void SignIn(std::function<void(bool success)> onComplete);
    static void LinkGameCenter();
    // The next games-account sign-in may create a back-end account.
    static inline bool newGoogleAccount = false;
    // An account change's sign-in, consumed by the next games-account or game-center sign-in.
    static inline std::shared_ptr<backend::LoginResult> changeLoginResult;
    static inline bool linkDevice = false;
    static inline bool linkGoogle = false;
    static inline bool linkGameCenter = false;

    // ---- Analytics, push, review prompt and notification permission ----
    // The device's push token, written by the push service's thread; empty until one came.
    static std::string PushToken();
    static void SetPushToken(std::string token);
    // Registers the push token with the back end; nothing without a token or a signed-in account.
    static void RegisterForPush();
    static void OnPushRegistrationSuccess();
    static void OnPushRegistrationFail(const backend::ErrorReport& error);
    // Asks the phone for the notification permission when it does not hold it yet.
    static void CheckPermission();
    engine::Routine CheckNotificationPermission();
    // Fetches the review information once per run.
    static void SetPlayerReviewReview();
    // The app has the focus (no system dialog over it).
    static inline bool appOn = true;

    // The review information asked for at start-up; 0 while there is none.
    static inline int reviewInfo = 0;
    // Starts the platform's review flow with that information; without it only logs.
    static void ReviewOn();

private:
    static void AskRecord(std::function<void()> granted, std::function<void()> refused, bool grantEndsTurn);
    struct Actions {
        std::vector<Action> success;
        std::vector<Action> fail;
        void Add(const Action& onSuccess, const Action& onFail);
        void Append(Actions other);
    };

    void ApplySource(const SaveCopies& source, bool fromServer);
    // A first profile with its defaults, saved everywhere (forced).
    void CreateNewProfile();
    // The newer of the local file and the server copy as a whole, the tournament record by its
    // own rule; false when no copy reads.
    bool MergeSavedProfile(const std::map<std::string, std::string>& userData, const std::optional<SaveData>& file,
                           bool reload, const std::function<void()>& freshProfile);
    // The eight save strings as the profile produces them now; `set` stays false.
    SaveCopies CurrentStrings();
    // `built`: the strings already produced for this save, with nothing changed since; else the
    // server's part produces them when it builds its key map.
    void SendSave(engine::DateTime saveTime, bool checked, Actions actions, bool forced, bool coalesced,
                  const SaveCopies* built = nullptr);
    void SendKeys(engine::DateTime saveTime, bool checked, Actions actions, bool forced, bool coalesced,
                  const SaveCopies* built = nullptr);
    // The server save and the local file (first when localFirst), at once.
    void SaveBoth(engine::DateTime saveTime, bool checked, Actions actions, bool forced, bool coalesced,
                  bool localFirst);
    // One follow-up coalesced save after the one in flight, carrying the request.
    void QueueFollowUp(bool checkSkip, const Action& successAction, const Action& failAction);
    void StartDelayedSave(float delay);
    engine::Routine DelayedSavePlayerData(float delay);
    engine::Routine SetBadNickCoroutine();
    engine::RoutineHandle badNickRoutine;
    void FinishCoalesced();
    void StopDelayedRoutine();
    static void RunAll(const std::vector<Action>& actions);
    void ShowMultiLoginNotice();
    // The record file's and the profile's resumes, queued; true when the file could not be read.
    static bool ResumeRecords();
    static void ResendSkillBookData();

    // Holds of the local save that have not ended, and the latest save time asked under them.
    int localSaveHolds = 0;
    std::optional<engine::DateTime> heldLocalSave;
    bool SaveLocal(engine::DateTime saveTime, const SaveCopies* built);
    // The file's members data2 to data9 as the last local write wrote them, each string beside
    // its JSON form: a string that did not change is not escaped again.
    std::array<std::pair<std::string, std::string>, 8> fileMembers;
    bool WriteLocalSave(engine::DateTime saveTime, const SaveCopies* built);

    // The actions and form of the coalesced save waiting for its turn.
    Actions pendingActions;
    // A coalesced server save has been sent and not answered.
    bool coalescedInFlight = false;
    // Requests that arrived while it was in flight: one follow-up save carries them.
    bool followUpPending = false;
    bool followUpSkip = true;
    Actions followUpActions;
    engine::RoutineHandle delayedSaveRoutine;

    // The account data of a sign-in (player id, payload, name, avatar, tournament flag).
    static void StoreAccountData(const backend::LoginResult& result);
    // The first clock fetch of a sign-in, which leads on to the post-login sequence.
    static void LoadServerTimeAfterSignIn(std::function<void()> next = {});
    // The icon and frame from the avatar text of the sign-in result held.
    static void SplitAvatar();
    static void SignInGoogleWithCode(bool interactive);
    static void SignInGameCenter(bool interactive);
    // Signs in through a provider already authenticated for a saved games login, else after
    // authenticating; a failed authentication shows the failure, or without a start scene asks again.
    template <typename Provider>
    static void SignInThrough(Provider& provider, void (*signIn)(bool interactive), void (*retry)(), const char* who);
    static void UseAccountChangeResult(bool googleAccount);
    static void ReloadAccountAfterChange();
    // Drops the profile and the owned items of the account signed in before.
    static void ForgetAccount();
    static void LoadStartScene();
    static void ApplyAccountData(const backend::LoginResult& result);
    static void ShowLoginFailure();
    static void ConfigureGamesSignIn();
    static void InitializeForum();
};
