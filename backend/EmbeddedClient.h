/*
 * Declares the client that answers the Client interface from a back end in the same process
 * instead of over a network. The public operations share one private template that does the work,
 * applies the client's own fault plan and queues the answer. The session is just the ticket and
 * the player id, which a sign-in fills and a deletion empties. Because fault plan and session
 * belong to the client and not to the back end, one device can be made to fail or sign out while
 * another carries on.
 */
#pragma once
#include "backend/Client.h"
#include "backend/FaultPlan.h"
#include "backend/Result.h"

#include <string>

namespace engine {
// A forward declaration is enough because the class holds only a reference; the source file
// includes the full type.
class MainThreadQueue;
}

namespace backend {

class EmbeddedBackend;

// backend::Client over the embedded back end. The back end does the work when the call is made;
// the answer waits on the main-thread queue for the operation's latency (one frame by default),
// so callbacks never run inside the call. One client is one signed-in device; several clients
// may share one back end. Main thread only.
class EmbeddedClient final : public Client {
public:
    // Answers on the main queue. The back end is borrowed and must outlive the client.
    explicit EmbeddedClient(EmbeddedBackend& backend);
    // Takes the queue explicitly, for an owner that wants to run the answers from a queue of its
    // own.
    EmbeddedClient(EmbeddedBackend& backend, engine::MainThreadQueue& queue);

    // Hands out the plan itself, so changes affect calls made afterwards. An answer already posted
    // keeps its result and its delay.
    FaultPlan& Faults() { return faults; }
    // The signed-in account, empty before a sign-in.
    const std::string& PlayerId() const { return playerId; }
    // Tells whether a ticket is held locally and does not ask the back end, so it can be true for
    // a ticket that the back end no longer accepts.
    bool SignedIn() const { return !ticket.empty(); }

    // A successful sign-in replaces the session that was there before; a failed one leaves it in
    // place.
    void LoginWithAndroidDeviceID(const LoginRequest& request, OnSuccess<LoginResult> onSuccess, OnError onError) override;
    void LoginWithCustomID(const LoginRequest& request, OnSuccess<LoginResult> onSuccess, OnError onError) override;
    void LoginWithGoogleAccount(const LoginRequest& request, OnSuccess<LoginResult> onSuccess, OnError onError) override;
    void LoginWithIOSDeviceID(const LoginRequest& request, OnSuccess<LoginResult> onSuccess, OnError onError) override;
    void LoginWithGameCenter(const LoginRequest& request, OnSuccess<LoginResult> onSuccess, OnError onError) override;

    void LinkGoogleAccount(const LinkGoogleAccountRequest& request, OnSuccess<Empty> onSuccess, OnError onError) override;
    void UnlinkGoogleAccount(OnSuccess<Empty> onSuccess, OnError onError) override;
    void UnlinkGameCenterAccount(OnSuccess<Empty> onSuccess, OnError onError) override;
    void UnlinkIOSDeviceID(OnSuccess<Empty> onSuccess, OnError onError) override;
    // On success the client is signed out before the callback runs, so onSuccess sees an empty
    // PlayerId().
    void DeleteAccount(OnSuccess<Empty> onSuccess, OnError onError) override;

    void GetPlayerProfile(const ProfileConstraints& constraints, OnSuccess<PlayerProfile> onSuccess, OnError onError) override;
    void UpdateUserTitleDisplayName(const std::string& displayName, OnSuccess<DisplayNameResult> onSuccess, OnError onError) override;
    void UpdateAvatarUrl(const std::string& avatarUrl, OnSuccess<Empty> onSuccess, OnError onError) override;

    void GetUserData(const std::vector<std::string>& keys, OnSuccess<UserDataResult> onSuccess, OnError onError) override;
    void UpdateUserData(const UpdateUserDataRequest& request, OnSuccess<UserDataResult> onSuccess, OnError onError) override;

    void GetUserInventory(OnSuccess<InventoryResult> onSuccess, OnError onError) override;
    void GetCatalogItems(const std::string& catalogVersion, OnSuccess<std::vector<CatalogItem>> onSuccess, OnError onError) override;
    // The purchase steps are separate calls with separate answers. Wait for each answer before
    // starting the next step, as that is how the caller learns its result.
    void StartPurchase(const StartPurchaseRequest& request, OnSuccess<StartPurchaseResult> onSuccess, OnError onError) override;
    void PayForPurchase(const PayForPurchaseRequest& request, OnSuccess<PayForPurchaseResult> onSuccess, OnError onError) override;
    void ConfirmPurchase(const std::string& orderId, OnSuccess<ConfirmPurchaseResult> onSuccess, OnError onError) override;
    void PurchaseItem(const PurchaseItemRequest& request, OnSuccess<PurchaseItemResult> onSuccess, OnError onError) override;

    void ExecuteCloudScript(const ExecuteScriptRequest& request, OnSuccess<ExecuteScriptResult> onSuccess, OnError onError) override;

    void UpdatePlayerStatistics(const UpdateStatisticsRequest& request, OnSuccess<Empty> onSuccess, OnError onError) override;
    void GetPlayerStatistics(const std::vector<std::string>& names, OnSuccess<std::vector<StatisticValue>> onSuccess, OnError onError) override;
    void GetPlayerStatisticVersions(const std::string& statisticName, OnSuccess<std::vector<StatisticVersion>> onSuccess, OnError onError) override;
    void GetLeaderboard(const LeaderboardRequest& request, OnSuccess<LeaderboardResult> onSuccess, OnError onError) override;
    void GetLeaderboardAroundPlayer(const LeaderboardAroundPlayerRequest& request, OnSuccess<LeaderboardResult> onSuccess, OnError onError) override;

    void GetTitleData(const std::vector<std::string>& keys, OnSuccess<std::map<std::string, std::string>> onSuccess, OnError onError) override;
    void GetTitleNews(int count, OnSuccess<std::vector<TitleNewsItem>> onSuccess, OnError onError) override;
    void RedeemCoupon(const RedeemCouponRequest& request, OnSuccess<RedeemCouponResult> onSuccess, OnError onError) override;
    void ValidateReceipt(const ValidateReceiptRequest& request, OnSuccess<ValidateReceiptResult> onSuccess,
                         OnError onError) override;
    void RegisterForAndroidPush(const PushRegistrationRequest& request, OnSuccess<Empty> onSuccess, OnError onError) override;
    void GetTime(OnSuccess<ServerTimeResult> onSuccess, OnError onError) override;

    void GetPlayersInSegment(const std::string& segmentId, OnSuccess<SegmentResult> onSuccess, OnError onError) override;
    void IncrementPlayerStatisticVersion(const std::string& statisticName, OnSuccess<StatisticVersion> onSuccess, OnError onError) override;

private:
    // What the device keeps of an answer that reaches it (its session).
    template <typename T>
    using Keep = std::function<void(const T&)>;
    // Defined in the source file, so it can be instantiated only there. By default keep is empty,
    // which leaves the session unchanged; pass one only for an operation that alters it.
    template <typename T, typename F>
    void Call(Operation op, OnSuccess<T> onSuccess, OnError onError, F&& work, Keep<T> keep = {});
    void Login(Operation op, IdentityKind kind, const LoginRequest& request, OnSuccess<LoginResult> onSuccess, OnError onError);

    // Not owned, and possibly shared with other clients.
    EmbeddedBackend& backend;
    engine::MainThreadQueue& queue;
    // Belongs to this client alone, so planned failures and latencies do not spread to others on
    // the same back end.
    FaultPlan faults;
    // Sent with every operation except the sign-ins. Empty means signed out.
    std::string ticket;
    // Set and cleared together with the ticket. It is only for callers to read: requests identify
    // the account by ticket.
    std::string playerId;
};

}  // namespace backend
