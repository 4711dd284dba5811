#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "online/RetryBackoff.h"
#include "profile/RetryRandomBoxData.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace backend {
class Client;
struct DisplayNameResult;
struct ErrorReport;
struct LeaderboardResult;
struct StatisticVersion;
struct CatalogItem;
struct PayForPurchaseResult;
struct StartPurchaseResult;
}
class ConfirmPurchaseData;
class EquipmentData;
class ItemData;
class Player;
class PopupObj;

// The one gateway through which the game changes inventory items on the back end: named server
// scripts with fixed argument keys, each item change carrying the feature that caused it.
class ServerScriptManager : public engine::Component {
public:
    // The feature behind an item change, sent with it as a number.
    enum class CSType {
        upgrade = 1,
        upgradeAll = 2,
        downLevel = 3,
        downGrade = 4,
        firstBuy = 5,
        patrol = 6,
        fastPatrol = 7,
        seasonPass = 8,
        accruePackage = 9,
        levelReward = 10,
        attendance = 11,
        coupon = 12,
        event1 = 13,
        event2 = 14,
        infiniteMode = 15,
        mainQuest = 16,
        post = 17,
        checkUpgrade = 18,
        retryRD1 = 19,
        retryRD2 = 20,
        randomBox = 21,
        shopPackage = 22,
        spMoneyPackage = 23,
        spAbilityPackage = 24,
        spBoxPackage = 25,
        spHeroPackage = 26,
        spLegendPackage = 27,
        tournament = 28,
        bingo = 29,
        startBonus = 30,
        stagePackage = 31,
    };

    // List elements; field names and order are the scripts' argument format.
    struct UpdateItemData {
        std::string ItemInstanceId;
        int itemRarity = 0;
        int itemLevel = 0;
        int itemUpgrade = 0;
    };
    struct ReforgeAllData {
        int mainRarity = 0;
        std::string mainItemInstanceId;
        bool operator==(const ReforgeAllData&) const = default;
    };
    struct ReomveAllData {
        std::string removeItemInstanceId;
        bool operator==(const ReomveAllData&) const = default;
    };
    // Lists travel as the text of a JSON array inside the argument object.
    static std::string ListText(const std::vector<UpdateItemData>& list);
    static std::string ListText(const std::vector<ReforgeAllData>& list);
    static std::string ListText(const std::vector<ReomveAllData>& list);

    // One upload of a fuse-all: the records of one script call, at most kFuseAllBatch entries.
    struct FuseAllCycle {
        std::vector<ReforgeAllData> up;
        std::vector<ReomveAllData> remove;
        bool Empty() const { return up.empty() && remove.empty(); }
    };
    static constexpr int kFuseAllBatch = 25;

    // What the fuse screen offers the upload; each may be empty while the lobby is not open.
    struct FuseAllScreen {
        // Drops an id from the screen's set of items a fuse-all consumed; answers whether it was there.
        std::function<bool(const std::string& instanceId)> removeFuseAllRemoveDic;
        // The upload ended, once for each run of it (also one that found nothing to send) and after
        // its last answer: the result popup's confirm button may show and a new fuse-all may start.
        std::function<void(bool uploaded)> onUploadEnded;
    };

    using Action = std::function<void()>;

    static ServerScriptManager* instance;
    static ServerScriptManager* s_instance() { return instance; }

    void Awake() override;
    void OnDestroy() override;

    // The back end to call; LoginManager's when none is set.
    void SetClient(backend::Client* backendClient) { client = backendClient; }

    // Item data.
    void SaveEquipmentCustomData(CSType csType, const EquipmentData& item, Action successAction, Action failAction);
    void UpdateItemsCustomData(CSType csType, const std::vector<UpdateItemData>& list, Action successAction,
                               Action failAction);

    // The zero-price grant of items dropped in a run or paid in the lobby. The profile's grant
    // record is written before each step, so the next sign-in resumes a grant cut short. Such a
    // grant cannot be refused: a record left by an earlier grant takes its lines when it has no
    // order yet, else it is finished first, and while it cannot be the grant waits. The grant
    // reports its end to no one: nextAction is never run. A lobby grant passes its change reason:
    // its new items' data goes up in one upload under that reason; a run's items go up one by one.
    void StartPurchase(std::vector<ConfirmPurchaseData> itemDataList, Action nextAction,
                       std::optional<CSType> lobbyReason = {});
    // "itemCustomDataUpdate" for one item just made: the rarity, level 1, sub-step 0. The item
    // keeps its pending record until the back end holds the data, so a failed upload is redone at
    // the next sign-in.
    void SaveNewItemData(const std::string& instanceId, int rarity, Action successAction, Action failAction);
    // The second and third steps.
    void PayForPurchase(const backend::StartPurchaseResult& startResult, std::shared_ptr<RetryRandomBoxData> record,
                        std::optional<CSType> lobbyReason = {});
    void ConfirmPurchase(const backend::PayForPurchaseResult& payResult, std::shared_ptr<RetryRandomBoxData> record,
                         std::optional<CSType> lobbyReason = {});

    // Fuse, fuse-all, transfer and removal.
    void ReforgeEquipment(const EquipmentData& mainItem, const EquipmentData& subItem1, const EquipmentData* subItem2,
                          Action successAction, Action failAction);
    void DelayedReforgeAllEquipment(int update);
    void ReforgeAllEquipment(const std::vector<const EquipmentData*>& fusedItems,
                             const std::vector<const EquipmentData*>& consumedItems, Action successAction,
                             Action failAction);
    void TransferEquipment(const EquipmentData& mainItem, const EquipmentData& targetItem, int mainUpgrade,
                           int targetLevel, int targetUpgrade, Action successAction, Action failAction);
    void RemoveItems(const std::vector<const ItemData*>& skillBooks, Action successAction, Action failAction);

    // Records; nothing waits for them.
    void RecordBuyJewel(int key, int beforeJewel, int afterJewel);
    void RecordGetTournamentReward(const std::string& rewardString);
    // A buyer of the season pass from before passes named their season. Sent again, silently and
    // with growing waits, until it goes through.
    static void RecordSeasonPassBuyResetUser(int buyPass);

    // ---- Statistics, leaderboards and account services ----
    using LeaderboardAction = std::function<void(const backend::LeaderboardResult&)>;
    using ErrorAction = std::function<void(const backend::ErrorReport&)>;
    void UpdatePlayerStatistics(const std::string& statisticName, int score, Action finishAction = {});
    // "Push": 2 with push and night push, 1 with push only, else 0.
    static int PushStatistic(bool push, bool nightPush);
    void UpdatePush(bool push, bool nightPush);
    void RecordOverLeaderBoard(const std::string& statisticName, int score);
    // The answers reach their actions only while the lobby exists.
    void GetLeaderBoard(const std::string& leaderboardName, int startIndex, int count, LeaderboardAction finishAction,
                        Action failAction);
    void GetLeaderBoardMyIndex(const std::string& leaderboardName, LeaderboardAction finishAction, Action failAction);
    // The same page with every entry's statistics and their versions.
    void GetLeaderBoardWithStatistics(const std::string& leaderboardName, int startIndex, int count,
                                      LeaderboardAction finishAction, Action failAction);
    // The statistic's versions, the current one last.
    using VersionsAction = std::function<void(const std::vector<backend::StatisticVersion>&)>;
    void GetStatisticVersions(const std::string& statisticName, VersionsAction finishAction, Action failAction);
    void ChangeDisplayName(const std::string& displayName, std::function<void(const backend::DisplayNameResult&)> successAction,
                           ErrorAction failAction);
    // The icon uid and the frame uid joined by "/", kept as the account's avatar text.
    void SavePlayerIcon(const std::string& saveString);
    // Runs action unless another device signed in to the account after this sign-in; then the
    // quit notice opens and failAction runs, as it does when the check cannot be read.
    void ActionAfterCheckNewLogin(Action action, Action failAction);
    // The notice that another device signed in later, whose button quits the app: one only, and
    // from then on the profile is not written to the server. Without a popup the app quits at once.
    void ShowMultiLoginPopup();
    // Called with the notice once it is open.
    static inline std::function<void(PopupObj* popup)> onMultiLoginPopup;
    // Unlinks the account's sign-ins and returns to the start scene.
    void DeleteAccount();
    void UnlinkGameCenter(bool linkDevice);
    void UnlinkDevice();
    // "SeasonPass" and the season of the running pass (or the profile's), plain below season 1.
    static std::string SeasonPassCatalogVersion();
    void GetSeasonPassCalalog(std::function<void(const std::vector<backend::CatalogItem>&)> successAction,
                              Action failAction);
    // Called when an unlink step of the deletion fails: the deletion popup's block may come down.
    std::function<void()> onDeleteAccountFailed;

    static void OnServerError(const backend::ErrorReport& error);
    static void OnErrorShared(const backend::ErrorReport& error);

    // The next upload of a fuse-all's work lists; marks what it takes as handled, a fused item with
    // the rarity it went up at, so an entry raised since goes up again. It never lowers an item.
    static FuseAllCycle NextFuseAllCycle(Player& player, std::map<std::string, int>& handledFused,
                                         std::set<std::string>& handledRemoved,
                                         const std::function<bool(const std::string&)>& removeFromScreen);

    bool delayedFuseAllOn = false;
    FuseAllScreen fuseAllScreen;

private:
    backend::Client* Client() const;
    void LeaderBoardPage(const std::string& leaderboardName, int startIndex, int count, bool statistics,
                         LeaderboardAction finishAction, Action failAction);
    void Execute(const std::string& functionName, const nlohmann::json& args, std::function<void()> onSuccess,
                 std::function<void(const backend::ErrorReport&)> onError);
    void BeginGrant(std::vector<ConfirmPurchaseData> itemDataList, bool resumeTried, std::optional<CSType> lobbyReason);
    static Action GrantLater(std::vector<ConfirmPurchaseData> lines, bool resumeTried, std::optional<CSType> lobbyReason);
    engine::Routine AutoReforgeAll();
    engine::Routine RetrySeasonPassRecord(int buyPass, float wait);
    void SendSeasonPassRecord(int buyPass);
    static int Jewel();

    backend::Client* client = nullptr;
    RetryBackoff seasonPassBackoff;
    engine::Handle<PopupObj> multiLoginPopup;
};
