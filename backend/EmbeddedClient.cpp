/*
 * Turns each client operation into one synchronous call on the embedded back end followed by an
 * answer that is delivered later. Every public operation wraps its back-end call in a lambda and
 * hands it to Call, which consults the fault plan, runs the work, updates the session and posts
 * the callback to the queue. The five sign-ins first go through Login, which alone fills the
 * session; DeleteAccount alone empties it. The other operations send the stored ticket with their
 * request, so a sign-in has to succeed before they can speak for an account.
 */
#include "backend/EmbeddedClient.h"

#include "backend/EmbeddedBackend.h"

#include "engine/MainThreadQueue.h"

#include <optional>

namespace backend {

// Delegates with the queue that Main() returns; the other constructor lets the owner choose the
// queue on which answers arrive.
EmbeddedClient::EmbeddedClient(EmbeddedBackend& backend) : EmbeddedClient(backend, engine::MainThreadQueue::Main()) {}

// Both arguments are kept as references, so the back end and the queue must outlive the client.
EmbeddedClient::EmbeddedClient(EmbeddedBackend& backend, engine::MainThreadQueue& queue) : backend(backend), queue(queue) {}

// Runs one operation from fault check to posted answer. T is the answer type named by the
// operation, F the type of its lambda. The work runs before Call returns, which is why the
// operations may capture their arguments and the ticket by reference; storing the work for later
// would leave those references dangling.
template <typename T, typename F>
void EmbeddedClient::Call(Operation op, OnSuccess<T> onSuccess, OnError onError, F&& work, Keep<T> keep) {
    // The plan is asked once per call and before the work, because the stage of a failure decides
    // whether the back end is reached at all.
    auto failure = faults.TakeFailure(op);
    // Starts empty because a planned failure of an earlier stage skips the work, and then there is
    // no back-end result to hold.
    std::optional<Result<T>> done;
    // With an AFTER_WORK failure the back end still does its part and only the answer is lost. A
    // PurchaseItem failed this way has already run there, so a caller that retries makes the back
    // end handle the purchase a second time.
    if (!failure || failure->stage == FaultPlan::Stage::AFTER_WORK) done.emplace(work());
    // A planned failure wins over whatever the work returned. Reading *done is valid here: without
    // a failure the line above has always filled it.
    Result<T> result = failure ? Result<T>(std::move(failure->report)) : std::move(*done);
    // The device learns only what reaches it: a lost answer leaves its session as it was.
    if (keep && result.Ok()) keep(result.Value());
    // The answer holds no pointer to this client, so it may outlive it.
    auto answer = [result = std::move(result), onSuccess = std::move(onSuccess), onError = std::move(onError)]() {
        // An empty callback means the caller does not care for that outcome. A success without
        // onSuccess ends silently and does not fall through to onError.
        if (result.Ok()) {
            if (onSuccess) onSuccess(result.Value());
        } else if (onError) {
            onError(result.Error());
        }
    };
    // Latency delays the answer only, since the work and any session change are already done. Two
    // calls can therefore be answered out of order: one delayed by 2 seconds is answered after a
    // later one that waits a single frame, though its work ran first.
    const auto latency = faults.LatencyOf(op);
    // Seconds take precedence over frames: with 0.5 seconds and 3 frames the frames are ignored,
    // and with 0 seconds the answer waits the 3 frames.
    if (latency.seconds > 0) queue.PostAfterSeconds(latency.seconds, std::move(answer));
    else queue.PostAfterFrames(latency.frames, std::move(answer));
}

// Common path of the sign-ins, which differ only in the operation that the fault plan sees and the
// identity kind that the back end sees. It sends no ticket, so it works with or without a session.
void EmbeddedClient::Login(Operation op, IdentityKind kind, const LoginRequest& request, OnSuccess<LoginResult> onSuccess,
                           OnError onError) {
    // Call runs the second lambda itself, before the answer is posted, so capturing this is fine.
    // It also means that SignedIn() and PlayerId() already show the new account when Login
    // returns, ahead of onSuccess.
    Call<LoginResult>(
        op, std::move(onSuccess), std::move(onError), [&]() { return backend.Login(kind, request); },
        [this](const LoginResult& signedIn) {
            // Ticket and player id are replaced together so that they describe the same account. A
            // failed sign-in does not get here, and an earlier session stays in use.
            ticket = signedIn.sessionTicket;
            playerId = signedIn.playerId;
        });
}

void EmbeddedClient::LoginWithAndroidDeviceID(const LoginRequest& request, OnSuccess<LoginResult> onSuccess, OnError onError) {
    Login(Operation::LOGIN_WITH_ANDROID_DEVICE_ID, IdentityKind::ANDROID_DEVICE, request, std::move(onSuccess), std::move(onError));
}

void EmbeddedClient::LoginWithCustomID(const LoginRequest& request, OnSuccess<LoginResult> onSuccess, OnError onError) {
    Login(Operation::LOGIN_WITH_CUSTOM_ID, IdentityKind::CUSTOM, request, std::move(onSuccess), std::move(onError));
}

void EmbeddedClient::LoginWithGoogleAccount(const LoginRequest& request, OnSuccess<LoginResult> onSuccess, OnError onError) {
    Login(Operation::LOGIN_WITH_GOOGLE_ACCOUNT, IdentityKind::GOOGLE, request, std::move(onSuccess), std::move(onError));
}

void EmbeddedClient::LoginWithIOSDeviceID(const LoginRequest& request, OnSuccess<LoginResult> onSuccess, OnError onError) {
    Login(Operation::LOGIN_WITH_IOS_DEVICE_ID, IdentityKind::IOS_DEVICE, request, std::move(onSuccess), std::move(onError));
}

void EmbeddedClient::LoginWithGameCenter(const LoginRequest& request, OnSuccess<LoginResult> onSuccess, OnError onError) {
    Login(Operation::LOGIN_WITH_GAME_CENTER, IdentityKind::GAME_CENTER, request, std::move(onSuccess), std::move(onError));
}

// Acts on the account behind the current ticket. No session step is passed, so linking leaves
// ticket and player id alone.
void EmbeddedClient::LinkGoogleAccount(const LinkGoogleAccountRequest& request, OnSuccess<Empty> onSuccess, OnError onError) {
    Call<Empty>(Operation::LINK_GOOGLE_ACCOUNT, std::move(onSuccess), std::move(onError),
                [&]() { return backend.LinkGoogleAccount(ticket, request); });
}

// The unlink operations share one back-end call and differ in the identity kind. None of them
// touches the session, so the client keeps its ticket after the identity is removed.
void EmbeddedClient::UnlinkGoogleAccount(OnSuccess<Empty> onSuccess, OnError onError) {
    Call<Empty>(Operation::UNLINK_GOOGLE_ACCOUNT, std::move(onSuccess), std::move(onError),
                [&]() { return backend.Unlink(ticket, IdentityKind::GOOGLE); });
}

void EmbeddedClient::UnlinkGameCenterAccount(OnSuccess<Empty> onSuccess, OnError onError) {
    Call<Empty>(Operation::UNLINK_GAME_CENTER_ACCOUNT, std::move(onSuccess), std::move(onError),
                [&]() { return backend.Unlink(ticket, IdentityKind::GAME_CENTER); });
}

void EmbeddedClient::UnlinkIOSDeviceID(OnSuccess<Empty> onSuccess, OnError onError) {
    Call<Empty>(Operation::UNLINK_IOS_DEVICE_ID, std::move(onSuccess), std::move(onError),
                [&]() { return backend.Unlink(ticket, IdentityKind::IOS_DEVICE); });
}

// Ends the session as well as the account, but only when the success reaches the client. If the
// fault plan loses the answer after the work, the back end has handled the deletion while
// SignedIn() still returns true and later calls go on sending the old ticket.
void EmbeddedClient::DeleteAccount(OnSuccess<Empty> onSuccess, OnError onError) {
    Call<Empty>(
        Operation::DELETE_ACCOUNT, std::move(onSuccess), std::move(onError), [&]() { return backend.DeleteAccount(ticket); },
        [this](const Empty&) {
            // Clearing is done after the back end has used the ticket, which the work lambda reads
            // by reference.
            ticket.clear();
            playerId.clear();
        });
}

// Like the operations below, this checks no sign-in itself: the ticket is sent as it stands, and
// the back end's Result decides between onSuccess and onError.
void EmbeddedClient::GetPlayerProfile(const ProfileConstraints& constraints, OnSuccess<PlayerProfile> onSuccess, OnError onError) {
    Call<PlayerProfile>(Operation::GET_PLAYER_PROFILE, std::move(onSuccess), std::move(onError),
                        [&]() { return backend.GetPlayerProfile(ticket, constraints); });
}

void EmbeddedClient::UpdateUserTitleDisplayName(const std::string& displayName, OnSuccess<DisplayNameResult> onSuccess,
                                                OnError onError) {
    Call<DisplayNameResult>(Operation::UPDATE_USER_TITLE_DISPLAY_NAME, std::move(onSuccess), std::move(onError),
                            [&]() { return backend.UpdateUserTitleDisplayName(ticket, displayName); });
}

void EmbeddedClient::UpdateAvatarUrl(const std::string& avatarUrl, OnSuccess<Empty> onSuccess, OnError onError) {
    Call<Empty>(Operation::UPDATE_AVATAR_URL, std::move(onSuccess), std::move(onError),
                [&]() { return backend.UpdateAvatarUrl(ticket, avatarUrl); });
}

void EmbeddedClient::GetUserData(const std::vector<std::string>& keys, OnSuccess<UserDataResult> onSuccess, OnError onError) {
    Call<UserDataResult>(Operation::GET_USER_DATA, std::move(onSuccess), std::move(onError),
                         [&]() { return backend.GetUserData(ticket, keys); });
}

void EmbeddedClient::UpdateUserData(const UpdateUserDataRequest& request, OnSuccess<UserDataResult> onSuccess, OnError onError) {
    Call<UserDataResult>(Operation::UPDATE_USER_DATA, std::move(onSuccess), std::move(onError),
                         [&]() { return backend.UpdateUserData(ticket, request); });
}

void EmbeddedClient::GetUserInventory(OnSuccess<InventoryResult> onSuccess, OnError onError) {
    Call<InventoryResult>(Operation::GET_USER_INVENTORY, std::move(onSuccess), std::move(onError),
                          [&]() { return backend.GetUserInventory(ticket); });
}

void EmbeddedClient::GetCatalogItems(const std::string& catalogVersion, OnSuccess<std::vector<CatalogItem>> onSuccess,
                                     OnError onError) {
    Call<std::vector<CatalogItem>>(Operation::GET_CATALOG_ITEMS, std::move(onSuccess), std::move(onError),
                                   [&]() { return backend.GetCatalogItems(ticket, catalogVersion); });
}

// The client remembers nothing about a purchase in progress. Callers have to carry what the later
// steps need, such as the order id that ConfirmPurchase takes.
void EmbeddedClient::StartPurchase(const StartPurchaseRequest& request, OnSuccess<StartPurchaseResult> onSuccess,
                                   OnError onError) {
    Call<StartPurchaseResult>(Operation::START_PURCHASE, std::move(onSuccess), std::move(onError),
                              [&]() { return backend.StartPurchase(ticket, request); });
}

void EmbeddedClient::PayForPurchase(const PayForPurchaseRequest& request, OnSuccess<PayForPurchaseResult> onSuccess,
                                    OnError onError) {
    Call<PayForPurchaseResult>(Operation::PAY_FOR_PURCHASE, std::move(onSuccess), std::move(onError),
                               [&]() { return backend.PayForPurchase(ticket, request); });
}

void EmbeddedClient::ConfirmPurchase(const std::string& orderId, OnSuccess<ConfirmPurchaseResult> onSuccess, OnError onError) {
    Call<ConfirmPurchaseResult>(Operation::CONFIRM_PURCHASE, std::move(onSuccess), std::move(onError),
                                [&]() { return backend.ConfirmPurchase(ticket, orderId); });
}

void EmbeddedClient::PurchaseItem(const PurchaseItemRequest& request, OnSuccess<PurchaseItemResult> onSuccess, OnError onError) {
    Call<PurchaseItemResult>(Operation::PURCHASE_ITEM, std::move(onSuccess), std::move(onError),
                             [&]() { return backend.PurchaseItem(ticket, request); });
}

void EmbeddedClient::ExecuteCloudScript(const ExecuteScriptRequest& request, OnSuccess<ExecuteScriptResult> onSuccess,
                                        OnError onError) {
    Call<ExecuteScriptResult>(Operation::EXECUTE_CLOUD_SCRIPT, std::move(onSuccess), std::move(onError),
                              [&]() { return backend.ExecuteCloudScript(ticket, request); });
}

void EmbeddedClient::UpdatePlayerStatistics(const UpdateStatisticsRequest& request, OnSuccess<Empty> onSuccess,
                                            OnError onError) {
    Call<Empty>(Operation::UPDATE_PLAYER_STATISTICS, std::move(onSuccess), std::move(onError),
                [&]() { return backend.UpdatePlayerStatistics(ticket, request); });
}

void EmbeddedClient::GetPlayerStatistics(const std::vector<std::string>& names,
                                         OnSuccess<std::vector<StatisticValue>> onSuccess, OnError onError) {
    Call<std::vector<StatisticValue>>(Operation::GET_PLAYER_STATISTICS, std::move(onSuccess), std::move(onError),
                                      [&]() { return backend.GetPlayerStatistics(ticket, names); });
}

void EmbeddedClient::GetPlayerStatisticVersions(const std::string& statisticName,
                                                OnSuccess<std::vector<StatisticVersion>> onSuccess, OnError onError) {
    Call<std::vector<StatisticVersion>>(Operation::GET_PLAYER_STATISTIC_VERSIONS, std::move(onSuccess), std::move(onError),
                                        [&]() { return backend.GetPlayerStatisticVersions(ticket, statisticName); });
}

void EmbeddedClient::GetLeaderboard(const LeaderboardRequest& request, OnSuccess<LeaderboardResult> onSuccess,
                                    OnError onError) {
    Call<LeaderboardResult>(Operation::GET_LEADERBOARD, std::move(onSuccess), std::move(onError),
                            [&]() { return backend.GetLeaderboard(ticket, request); });
}

void EmbeddedClient::GetLeaderboardAroundPlayer(const LeaderboardAroundPlayerRequest& request,
                                                OnSuccess<LeaderboardResult> onSuccess, OnError onError) {
    Call<LeaderboardResult>(Operation::GET_LEADERBOARD_AROUND_PLAYER, std::move(onSuccess), std::move(onError),
                            [&]() { return backend.GetLeaderboardAroundPlayer(ticket, request); });
}

void EmbeddedClient::GetTitleData(const std::vector<std::string>& keys,
                                  OnSuccess<std::map<std::string, std::string>> onSuccess, OnError onError) {
    Call<std::map<std::string, std::string>>(Operation::GET_TITLE_DATA, std::move(onSuccess), std::move(onError),
                                             [&]() { return backend.GetTitleData(ticket, keys); });
}

// The count is passed on unchecked, so zero or a negative number is for the back end to handle.
void EmbeddedClient::GetTitleNews(int count, OnSuccess<std::vector<TitleNewsItem>> onSuccess, OnError onError) {
    Call<std::vector<TitleNewsItem>>(Operation::GET_TITLE_NEWS, std::move(onSuccess), std::move(onError),
                                     [&]() { return backend.GetTitleNews(ticket, count); });
}

void EmbeddedClient::RedeemCoupon(const RedeemCouponRequest& request, OnSuccess<RedeemCouponResult> onSuccess,
                                  OnError onError) {
    Call<RedeemCouponResult>(Operation::REDEEM_COUPON, std::move(onSuccess), std::move(onError),
                             [&]() { return backend.RedeemCoupon(ticket, request); });
}

void EmbeddedClient::ValidateReceipt(const ValidateReceiptRequest& request, OnSuccess<ValidateReceiptResult> onSuccess,
                                     OnError onError) {
    Call<ValidateReceiptResult>(Operation::VALIDATE_RECEIPT, std::move(onSuccess), std::move(onError),
                                [&]() { return backend.ValidateReceipt(ticket, request); });
}

void EmbeddedClient::RegisterForAndroidPush(const PushRegistrationRequest& request, OnSuccess<Empty> onSuccess,
                                            OnError onError) {
    Call<Empty>(Operation::REGISTER_FOR_ANDROID_PUSH, std::move(onSuccess), std::move(onError),
                [&]() { return backend.RegisterForAndroidPush(ticket, request); });
}

void EmbeddedClient::GetTime(OnSuccess<ServerTimeResult> onSuccess, OnError onError) {
    Call<ServerTimeResult>(Operation::GET_TIME, std::move(onSuccess), std::move(onError),
                           [&]() { return backend.GetTime(ticket); });
}

void EmbeddedClient::GetPlayersInSegment(const std::string& segmentId, OnSuccess<SegmentResult> onSuccess, OnError onError) {
    Call<SegmentResult>(Operation::GET_PLAYERS_IN_SEGMENT, std::move(onSuccess), std::move(onError),
                        [&]() { return backend.GetPlayersInSegment(ticket, segmentId); });
}

// Runs under the player's ticket like the other calls, so the back end can tell which account
// asks.
void EmbeddedClient::IncrementPlayerStatisticVersion(const std::string& statisticName, OnSuccess<StatisticVersion> onSuccess,
                                                     OnError onError) {
    Call<StatisticVersion>(Operation::INCREMENT_PLAYER_STATISTIC_VERSION, std::move(onSuccess), std::move(onError),
                           [&]() { return backend.IncrementPlayerStatisticVersion(ticket, statisticName); });
}

}  // namespace backend
