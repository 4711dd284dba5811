#pragma once
#include "backend/ErrorReport.h"
#include "backend/Types.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace backend {

// The one interface the game calls for the hosted back end. Every operation is asynchronous and
// answers exactly once, on the main thread, either through onSuccess or through onError (an empty
// callback is skipped). Several calls may be in flight and answer in any order. Every operation
// after a sign-in acts for the signed-in account; before one it answers NotAuthenticated.
class Client {
public:
    template <typename T>
    using OnSuccess = std::function<void(const T&)>;
    using OnError = std::function<void(const ErrorReport&)>;

    virtual ~Client() = default;

    // Sign-in. With createAccount false an unknown identity answers AccountNotFound.
    virtual void LoginWithAndroidDeviceID(const LoginRequest& request, OnSuccess<LoginResult> onSuccess, OnError onError) = 0;
    virtual void LoginWithCustomID(const LoginRequest& request, OnSuccess<LoginResult> onSuccess, OnError onError) = 0;
    // The identity is a server auth code issued by the games sign-in provider.
    virtual void LoginWithGoogleAccount(const LoginRequest& request, OnSuccess<LoginResult> onSuccess, OnError onError) = 0;
    virtual void LoginWithIOSDeviceID(const LoginRequest& request, OnSuccess<LoginResult> onSuccess, OnError onError) = 0;
    virtual void LoginWithGameCenter(const LoginRequest& request, OnSuccess<LoginResult> onSuccess, OnError onError) = 0;

    // Linking: an identity linked to another account answers LinkedAccountAlreadyClaimed (1012)
    // unless forceLink moves it; an account with another games account answers AccountAlreadyLinked (1011).
    virtual void LinkGoogleAccount(const LinkGoogleAccountRequest& request, OnSuccess<Empty> onSuccess, OnError onError) = 0;
    virtual void UnlinkGoogleAccount(OnSuccess<Empty> onSuccess, OnError onError) = 0;
    virtual void UnlinkGameCenterAccount(OnSuccess<Empty> onSuccess, OnError onError) = 0;
    virtual void UnlinkIOSDeviceID(OnSuccess<Empty> onSuccess, OnError onError) = 0;
    // Deletes the signed-in account with its data, items, statistics and identities.
    virtual void DeleteAccount(OnSuccess<Empty> onSuccess, OnError onError) = 0;

    // The signed-in account's profile; display names are unique (a taken one answers 1058).
    virtual void GetPlayerProfile(const ProfileConstraints& constraints, OnSuccess<PlayerProfile> onSuccess, OnError onError) = 0;
    virtual void UpdateUserTitleDisplayName(const std::string& displayName, OnSuccess<DisplayNameResult> onSuccess, OnError onError) = 0;
    virtual void UpdateAvatarUrl(const std::string& avatarUrl, OnSuccess<Empty> onSuccess, OnError onError) = 0;

    // Per-player key-value data; keys empty: every key. Absent keys are absent from the answer.
    virtual void GetUserData(const std::vector<std::string>& keys, OnSuccess<UserDataResult> onSuccess, OnError onError) = 0;
    virtual void UpdateUserData(const UpdateUserDataRequest& request, OnSuccess<UserDataResult> onSuccess, OnError onError) = 0;

    // Inventory, catalogs and purchases.
    virtual void GetUserInventory(OnSuccess<InventoryResult> onSuccess, OnError onError) = 0;
    virtual void GetCatalogItems(const std::string& catalogVersion, OnSuccess<std::vector<CatalogItem>> onSuccess, OnError onError) = 0;
    virtual void StartPurchase(const StartPurchaseRequest& request, OnSuccess<StartPurchaseResult> onSuccess, OnError onError) = 0;
    virtual void PayForPurchase(const PayForPurchaseRequest& request, OnSuccess<PayForPurchaseResult> onSuccess, OnError onError) = 0;
    // A second confirm of the same order succeeds with no items.
    virtual void ConfirmPurchase(const std::string& orderId, OnSuccess<ConfirmPurchaseResult> onSuccess, OnError onError) = 0;
    virtual void PurchaseItem(const PurchaseItemRequest& request, OnSuccess<PurchaseItemResult> onSuccess, OnError onError) = 0;

    // Server scripts by name; a refused call answers onError and changes nothing.
    virtual void ExecuteCloudScript(const ExecuteScriptRequest& request, OnSuccess<ExecuteScriptResult> onSuccess, OnError onError) = 0;

    // Statistics and leaderboards. Equal scores keep the order in which they were received.
    virtual void UpdatePlayerStatistics(const UpdateStatisticsRequest& request, OnSuccess<Empty> onSuccess, OnError onError) = 0;
    virtual void GetPlayerStatistics(const std::vector<std::string>& names, OnSuccess<std::vector<StatisticValue>> onSuccess, OnError onError) = 0;
    virtual void GetPlayerStatisticVersions(const std::string& statisticName, OnSuccess<std::vector<StatisticVersion>> onSuccess, OnError onError) = 0;
    virtual void GetLeaderboard(const LeaderboardRequest& request, OnSuccess<LeaderboardResult> onSuccess, OnError onError) = 0;
    virtual void GetLeaderboardAroundPlayer(const LeaderboardAroundPlayerRequest& request, OnSuccess<LeaderboardResult> onSuccess, OnError onError) = 0;

    // Title data, news, coupons, push and the clock.
    virtual void GetTitleData(const std::vector<std::string>& keys, OnSuccess<std::map<std::string, std::string>> onSuccess, OnError onError) = 0;
    virtual void GetTitleNews(int count, OnSuccess<std::vector<TitleNewsItem>> onSuccess, OnError onError) = 0;
    virtual void RedeemCoupon(const RedeemCouponRequest& request, OnSuccess<RedeemCouponResult> onSuccess, OnError onError) = 0;
    // A store receipt, checked with the store: it must prove a purchase of the product named, and
    // each store transaction is accepted once for good (InvalidReceipt, ReceiptAlreadyUsed). It
    // grants nothing; the game grants what the answer proves.
    virtual void ValidateReceipt(const ValidateReceiptRequest& request, OnSuccess<ValidateReceiptResult> onSuccess,
                                 OnError onError) = 0;
    virtual void RegisterForAndroidPush(const PushRegistrationRequest& request, OnSuccess<Empty> onSuccess, OnError onError) = 0;
    virtual void GetTime(OnSuccess<ServerTimeResult> onSuccess, OnError onError) = 0;

    // Administrative calls, answered only for tester accounts.
    virtual void GetPlayersInSegment(const std::string& segmentId, OnSuccess<SegmentResult> onSuccess, OnError onError) = 0;
    virtual void IncrementPlayerStatisticVersion(const std::string& statisticName, OnSuccess<StatisticVersion> onSuccess, OnError onError) = 0;
};

}  // namespace backend
