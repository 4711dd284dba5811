/*
 * Measures what a back end costs in CPU time by standing between the game and a real client. Each
 * override wraps its forwarding call in a lambda and passes it to Timed, which reads the process
 * CPU clock before and after and adds the difference to one running total. Seconds() reads that
 * total, which is never reset, so the cost of a single act is the difference between a reading
 * taken before it and one taken after. Callbacks travel through untouched, and their own work
 * stays out of the total as long as the inner client answers after its call has returned.
 */
#pragma once
// The back end's own work in an act, beside it: a client that hands every call to the embedded
// back end's client, which does the call's work (its database and scripts) before it returns and
// answers on a later frame, and adds the CPU time each call takes. On a phone that work is the
// hosted back end's, not the game's.
#include "backend/Client.h"

#include <ctime>
#include <utility>

namespace benchaccount {

// Being a backend::Client itself, this can be passed wherever the wrapped client would go. A call
// made directly on the inner client bypasses the tally, so code under measurement has to hold this
// object instead. The total is a plain double with no lock, so calls must not overlap on several
// threads.
class TimedClient : public backend::Client {
public:
    // Keeps a reference and takes no ownership: the inner client must outlive this object.
    // `explicit` stops a plain client from turning into a timed one unnoticed.
    explicit TimedClient(backend::Client& inner_) : inner(inner_) {}

    // The CPU seconds spent in calls so far.
    double Seconds() const { return seconds; }

    // The pattern for the overrides below: the callbacks arrive by value and are moved on, so the
    // wrapper adds no copy of them to the measured time. After the call `s` and `e` are moved-from
    // and must not be used again. The request stays a reference, valid for the inner client only
    // as far as the caller keeps it alive.
    void LoginWithAndroidDeviceID(const backend::LoginRequest& r, OnSuccess<backend::LoginResult> s, OnError e) override {
        Timed([&] { inner.LoginWithAndroidDeviceID(r, std::move(s), std::move(e)); });
    }
    void LoginWithCustomID(const backend::LoginRequest& r, OnSuccess<backend::LoginResult> s, OnError e) override {
        Timed([&] { inner.LoginWithCustomID(r, std::move(s), std::move(e)); });
    }
    void LoginWithGoogleAccount(const backend::LoginRequest& r, OnSuccess<backend::LoginResult> s, OnError e) override {
        Timed([&] { inner.LoginWithGoogleAccount(r, std::move(s), std::move(e)); });
    }
    void LoginWithIOSDeviceID(const backend::LoginRequest& r, OnSuccess<backend::LoginResult> s, OnError e) override {
        Timed([&] { inner.LoginWithIOSDeviceID(r, std::move(s), std::move(e)); });
    }
    void LoginWithGameCenter(const backend::LoginRequest& r, OnSuccess<backend::LoginResult> s, OnError e) override {
        Timed([&] { inner.LoginWithGameCenter(r, std::move(s), std::move(e)); });
    }
    void LinkGoogleAccount(const backend::LinkGoogleAccountRequest& r, OnSuccess<backend::Empty> s, OnError e) override {
        Timed([&] { inner.LinkGoogleAccount(r, std::move(s), std::move(e)); });
    }
    // With no request to hand on, only the two callbacks are captured; the measurement is the
    // same.
    void UnlinkGoogleAccount(OnSuccess<backend::Empty> s, OnError e) override {
        Timed([&] { inner.UnlinkGoogleAccount(std::move(s), std::move(e)); });
    }
    void UnlinkGameCenterAccount(OnSuccess<backend::Empty> s, OnError e) override {
        Timed([&] { inner.UnlinkGameCenterAccount(std::move(s), std::move(e)); });
    }
    void UnlinkIOSDeviceID(OnSuccess<backend::Empty> s, OnError e) override {
        Timed([&] { inner.UnlinkIOSDeviceID(std::move(s), std::move(e)); });
    }
    void DeleteAccount(OnSuccess<backend::Empty> s, OnError e) override {
        Timed([&] { inner.DeleteAccount(std::move(s), std::move(e)); });
    }
    void GetPlayerProfile(const backend::ProfileConstraints& r, OnSuccess<backend::PlayerProfile> s, OnError e) override {
        Timed([&] { inner.GetPlayerProfile(r, std::move(s), std::move(e)); });
    }
    void UpdateUserTitleDisplayName(const std::string& r, OnSuccess<backend::DisplayNameResult> s, OnError e) override {
        Timed([&] { inner.UpdateUserTitleDisplayName(r, std::move(s), std::move(e)); });
    }
    void UpdateAvatarUrl(const std::string& r, OnSuccess<backend::Empty> s, OnError e) override {
        Timed([&] { inner.UpdateAvatarUrl(r, std::move(s), std::move(e)); });
    }
    void GetUserData(const std::vector<std::string>& r, OnSuccess<backend::UserDataResult> s, OnError e) override {
        Timed([&] { inner.GetUserData(r, std::move(s), std::move(e)); });
    }
    void UpdateUserData(const backend::UpdateUserDataRequest& r, OnSuccess<backend::UserDataResult> s, OnError e) override {
        Timed([&] { inner.UpdateUserData(r, std::move(s), std::move(e)); });
    }
    void GetUserInventory(OnSuccess<backend::InventoryResult> s, OnError e) override {
        Timed([&] { inner.GetUserInventory(std::move(s), std::move(e)); });
    }
    void GetCatalogItems(const std::string& r, OnSuccess<std::vector<backend::CatalogItem>> s, OnError e) override {
        Timed([&] { inner.GetCatalogItems(r, std::move(s), std::move(e)); });
    }
    // Starting, paying for and confirming a purchase are three separate calls, so a purchase that
    // uses them adds three spans to the total. Whatever passes between them, such as frames or
    // waiting for the player, is not counted.
    void StartPurchase(const backend::StartPurchaseRequest& r, OnSuccess<backend::StartPurchaseResult> s, OnError e) override {
        Timed([&] { inner.StartPurchase(r, std::move(s), std::move(e)); });
    }
    void PayForPurchase(const backend::PayForPurchaseRequest& r, OnSuccess<backend::PayForPurchaseResult> s, OnError e) override {
        Timed([&] { inner.PayForPurchase(r, std::move(s), std::move(e)); });
    }
    void ConfirmPurchase(const std::string& r, OnSuccess<backend::ConfirmPurchaseResult> s, OnError e) override {
        Timed([&] { inner.ConfirmPurchase(r, std::move(s), std::move(e)); });
    }
    void PurchaseItem(const backend::PurchaseItemRequest& r, OnSuccess<backend::PurchaseItemResult> s, OnError e) override {
        Timed([&] { inner.PurchaseItem(r, std::move(s), std::move(e)); });
    }
    // The script runs inside the inner call, so its whole cost lands in this one span, including
    // the database work it does.
    void ExecuteCloudScript(const backend::ExecuteScriptRequest& r, OnSuccess<backend::ExecuteScriptResult> s, OnError e) override {
        Timed([&] { inner.ExecuteCloudScript(r, std::move(s), std::move(e)); });
    }
    void UpdatePlayerStatistics(const backend::UpdateStatisticsRequest& r, OnSuccess<backend::Empty> s, OnError e) override {
        Timed([&] { inner.UpdatePlayerStatistics(r, std::move(s), std::move(e)); });
    }
    void GetPlayerStatistics(const std::vector<std::string>& r, OnSuccess<std::vector<backend::StatisticValue>> s,
                             OnError e) override {
        Timed([&] { inner.GetPlayerStatistics(r, std::move(s), std::move(e)); });
    }
    void GetPlayerStatisticVersions(const std::string& r, OnSuccess<std::vector<backend::StatisticVersion>> s,
                                    OnError e) override {
        Timed([&] { inner.GetPlayerStatisticVersions(r, std::move(s), std::move(e)); });
    }
    void GetLeaderboard(const backend::LeaderboardRequest& r, OnSuccess<backend::LeaderboardResult> s, OnError e) override {
        Timed([&] { inner.GetLeaderboard(r, std::move(s), std::move(e)); });
    }
    void GetLeaderboardAroundPlayer(const backend::LeaderboardAroundPlayerRequest& r,
                                    OnSuccess<backend::LeaderboardResult> s, OnError e) override {
        Timed([&] { inner.GetLeaderboardAroundPlayer(r, std::move(s), std::move(e)); });
    }
    void GetTitleData(const std::vector<std::string>& r, OnSuccess<std::map<std::string, std::string>> s,
                      OnError e) override {
        Timed([&] { inner.GetTitleData(r, std::move(s), std::move(e)); });
    }
    // The count is captured by reference like the other arguments, which is sound because Timed
    // runs the lambda before this method returns.
    void GetTitleNews(int r, OnSuccess<std::vector<backend::TitleNewsItem>> s, OnError e) override {
        Timed([&] { inner.GetTitleNews(r, std::move(s), std::move(e)); });
    }
    void RedeemCoupon(const backend::RedeemCouponRequest& r, OnSuccess<backend::RedeemCouponResult> s, OnError e) override {
        Timed([&] { inner.RedeemCoupon(r, std::move(s), std::move(e)); });
    }
    void ValidateReceipt(const backend::ValidateReceiptRequest& r, OnSuccess<backend::ValidateReceiptResult> s,
                         OnError e) override {
        Timed([&] { inner.ValidateReceipt(r, std::move(s), std::move(e)); });
    }
    void RegisterForAndroidPush(const backend::PushRegistrationRequest& r, OnSuccess<backend::Empty> s, OnError e) override {
        Timed([&] { inner.RegisterForAndroidPush(r, std::move(s), std::move(e)); });
    }
    void GetTime(OnSuccess<backend::ServerTimeResult> s, OnError e) override {
        Timed([&] { inner.GetTime(std::move(s), std::move(e)); });
    }
    void GetPlayersInSegment(const std::string& r, OnSuccess<backend::SegmentResult> s, OnError e) override {
        Timed([&] { inner.GetPlayersInSegment(r, std::move(s), std::move(e)); });
    }
    void IncrementPlayerStatisticVersion(const std::string& r, OnSuccess<backend::StatisticVersion> s, OnError e) override {
        Timed([&] { inner.IncrementPlayerStatisticVersion(r, std::move(s), std::move(e)); });
    }

private:
    // CPU time of the whole process in seconds, from whole seconds plus nanoseconds: 2 s and
    // 500000000 ns give 2.5. Time spent asleep or blocked does not advance this clock, but work on
    // other threads of the process does, so anything running alongside a call is counted with it.
    static double CpuSeconds() {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }
    // Runs `call` exactly once and at once. Both matter: the lambdas capture the override's
    // parameters by reference and move from them, so storing one for later would leave dangling
    // references, and running it twice would pass on emptied callbacks.
    template <typename F>
    void Timed(F&& call) {
        const double start = CpuSeconds();
        call();
        // Readings of 2.5000 and 2.5004 add 0.0004 s. A timed call made from within another would
        // be counted twice, once in its own span and once in the outer one.
        seconds += CpuSeconds() - start;
    }

    backend::Client& inner;
    double seconds = 0;
};

}  // namespace benchaccount
