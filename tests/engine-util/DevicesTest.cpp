#include "engine/MainThreadQueue.h"
#include "engine/devices/Devices.h"
#include "engine/devices/LocalAnalytics.h"
#include "engine/devices/LocalClipboard.h"
#include "engine/devices/LocalFallbackAdNetwork.h"
#include "engine/devices/LocalGameCenterSignIn.h"
#include "engine/devices/LocalGamesSignIn.h"
#include "engine/devices/LocalNotificationPermission.h"
#include "engine/devices/LocalNotificationScheduler.h"
#include "engine/devices/LocalPrimaryAdNetwork.h"
#include "engine/devices/LocalPurchaseStore.h"
#include "engine/devices/LocalReviewPrompt.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

namespace {

using namespace engine;

// Answers of the stand-ins arrive through the engine's queue; each test drains it itself.
class DevicesTest : public ::testing::Test {
protected:
    void SetUp() override { MainThreadQueue::Main().Clear(); }
    // The queue outlives a test. By now the test's locals are gone, so callbacks still queued,
    // which may hold references to them, must be dropped and not run.
    void TearDown() override { MainThreadQueue::Main().Clear(); }
    // The counter goes up first, so the first drain is frame 1 at 0.016 seconds. Each test gets a
    // new fixture object and starts again from 0.
    void NextFrame() {
        ++frame;
        MainThreadQueue::Main().Drain(frame, static_cast<double>(frame) * 0.016);
    }
    int64_t frame = 0;
};

TEST_F(DevicesTest, AnswersArriveAfterTheCallAtTheNextDrain) {
    LocalPrimaryAdNetwork ads;
    bool initialised = false;
    ads.Initialize([&] { initialised = true; });
    EXPECT_FALSE(initialised) << "never inside the caller's call";
    NextFrame();
    EXPECT_TRUE(initialised);
}

TEST_F(DevicesTest, PrimaryAdsPayOnlyForAReadyAdWatchedToTheEnd) {
    struct Case {
        const char* name;
        bool ready;
        bool completes;
        bool loaded;
        bool rewarded;
    };
    const Case cases[] = {
        {"ready and watched", true, true, true, true},
        {"ready but aborted", true, false, true, false},
        {"not ready", false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalPrimaryAdNetwork ads;
        ads.ready = c.ready;
        ads.completes = c.completes;
        // An id of 0 means no ad. Starting at -1 makes the not-ready row fail if the callback
        // never runs, since -1 would pass for a loaded ad.
        PrimaryAdNetwork::AdId ad = -1;
        std::string error;
        ads.LoadRewardedAd("unit-stamina", [&](PrimaryAdNetwork::AdId a, std::string e) {
            ad = a;
            error = std::move(e);
        });
        NextFrame();
        EXPECT_EQ(ad != 0, c.loaded);
        EXPECT_EQ(error.empty(), c.loaded);
        EXPECT_EQ(ads.CanShow(ad), c.loaded);

        std::optional<PrimaryAdNetwork::Reward> reward;
        // The not-ready row calls Show with id 0 as well, which must pay nothing; the aborted row
        // pays nothing either, yet its ad is spent.
        ads.Show(ad, [&](const PrimaryAdNetwork::Reward& r) { reward = r; });
        NextFrame();
        EXPECT_EQ(reward.has_value(), c.rewarded);
        if (reward) {
            EXPECT_EQ(reward->type, "Reward");
        }
        EXPECT_FALSE(ads.CanShow(ad)) << "a shown ad is spent";
        EXPECT_EQ(ads.loads, std::vector<std::string>{"unit-stamina"});
    }
}

TEST_F(DevicesTest, AnAdRewardCanComeFromAnotherThread) {
    LocalPrimaryAdNetwork ads;
    ads.rewardDelivery.SetMode(CallbackDelivery::Mode::OTHER_THREAD);
    PrimaryAdNetwork::AdId ad = 0;
    // Just the reward delivery was switched to another thread; the load answer still comes through
    // the queue, so it needs a drain.
    ads.LoadRewardedAd("unit-gold", [&](PrimaryAdNetwork::AdId a, std::string) { ad = a; });
    NextFrame();

    const auto mainThread = std::this_thread::get_id();
    // Atomic because the reward callback writes it on another thread. paidOnMainThread can be a
    // plain bool: it is written during the drain and read by the same thread.
    std::atomic<bool> rewardOnOtherThread{false};
    bool paidOnMainThread = false;
    ads.Show(ad, [&](const PrimaryAdNetwork::Reward&) {
        rewardOnOtherThread = std::this_thread::get_id() != mainThread;
        // The game hands a payout over to the main thread before it touches anything.
        MainThreadQueue::Main().Post([&] { paidOnMainThread = std::this_thread::get_id() == mainThread; });
    });
    // Waiting here does two jobs: the flag is written before it is read, and the payout is already
    // posted when the next drain starts. The payout itself must still be pending at this point.
    ads.rewardDelivery.WaitForThreads();
    EXPECT_TRUE(rewardOnOtherThread);
    EXPECT_FALSE(paidOnMainThread);
    NextFrame();
    EXPECT_TRUE(paidOnMainThread);
}

TEST_F(DevicesTest, FallbackAdsShowALoadedPlacementOnce) {
    LocalFallbackAdNetwork ads;
    std::vector<std::string> seen;
    FallbackAdNetwork::ShowListener listener;
    listener.onFailure = [&](std::string p, FallbackAdNetwork::ShowError e, std::string) {
        seen.push_back("failure " + p + (e == FallbackAdNetwork::ShowError::NOT_READY ? " not ready" : " other"));
    };
    listener.onStart = [&](std::string p) { seen.push_back("start " + p); };
    listener.onComplete = [&](std::string p, FallbackAdNetwork::Completion s) {
        seen.push_back("complete " + p + (s == FallbackAdNetwork::Completion::COMPLETED ? " completed" : " skipped"));
    };

    // Before Initialize the failure is a different error from NOT_READY, which is the answer of an
    // initialised network with nothing loaded for the placement.
    ads.Show("Stamina", listener);
    NextFrame();
    EXPECT_EQ(seen, std::vector<std::string>{"failure Stamina other"}) << "not initialised yet";

    bool initialised = false;
    ads.Initialize("game-1", true, {[&] { initialised = true; }, nullptr});
    bool loaded = false;
    ads.Load("Stamina", {[&](std::string) { loaded = true; }, nullptr});
    NextFrame();
    EXPECT_TRUE(initialised);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_TRUE(loaded);

    seen.clear();
    ads.Show("Stamina", listener);
    ads.Show("Stamina", listener);
    // Changed after the Stamina calls but before the drain, and Stamina still ends as completed:
    // the outcome is fixed when Show is called, and only the report waits. The first Show uses up
    // the loaded ad, so the second is not ready. Revival can be shown right after Load, without a
    // drain between them.
    ads.completes = false;
    ads.Load("Revival", {});
    ads.Show("Revival", listener);
    NextFrame();
    EXPECT_EQ(seen, (std::vector<std::string>{"start Stamina", "complete Stamina completed",
                                              "failure Stamina not ready", "start Revival",
                                              "complete Revival skipped"}));
    EXPECT_EQ(ads.shown, (std::vector<std::string>{"Stamina", "Revival"}));
}

TEST_F(DevicesTest, FallbackAdsReportAFailedLoad) {
    LocalFallbackAdNetwork ads;
    ads.Initialize("game-1", false, {});
    ads.ready = false;
    std::string failed;
    ads.Load("DailyGold", {nullptr, [&](std::string p, FallbackAdNetwork::LoadError, std::string) { failed = p; }});
    NextFrame();
    EXPECT_EQ(failed, "DailyGold");
}

TEST_F(DevicesTest, ASignInIssuesACodeTheBackEndVerifies) {
    LocalGamesSignIn signIn;
    signIn.identity = "g-42";
    signIn.email = "p42@example.com";
    EXPECT_EQ(signIn.ServerAuthCode(), "");

    // An optional tells no answer apart from a refusal; a plain bool starting at false could not.
    std::optional<bool> answer;
    signIn.Authenticate([&](bool ok) { answer = ok; });
    NextFrame();
    ASSERT_EQ(answer, true);
    EXPECT_TRUE(signIn.IsAuthenticated());
    EXPECT_EQ(signIn.Email(), "p42@example.com");
    const std::string code = signIn.ServerAuthCode();
    EXPECT_FALSE(code.empty());

    // The same object seen through the verifier interface, so a code is checked against the
    // records of the service that issued it.
    const GamesAuthVerifier& verifier = signIn;
    EXPECT_TRUE(verifier.Verify("g-42", code));
    EXPECT_FALSE(verifier.Verify("g-43", code)) << "a code proves one identity only";
    EXPECT_FALSE(verifier.Verify("g-42", code + "0"));
    EXPECT_FALSE(verifier.Verify("g-42", ""));
    const auto who = verifier.IdentityOf(code);
    ASSERT_TRUE(who.has_value());
    EXPECT_EQ(who->userId, "g-42");
    EXPECT_EQ(who->email, "p42@example.com");

    signIn.Authenticate(nullptr);
    EXPECT_NE(signIn.ServerAuthCode(), code) << "each sign-in brings a fresh code";

    signIn.SignOut();
    EXPECT_FALSE(signIn.IsAuthenticated());
    EXPECT_EQ(signIn.ServerAuthCode(), "");
    EXPECT_FALSE(verifier.Verify("g-42", code)) << "signing out revokes the identity's codes";
    EXPECT_FALSE(verifier.IdentityOf(code).has_value());
}

TEST_F(DevicesTest, TheGameCenterIssuesACodeForItsLocalPlayerAtEachAuthentication) {
    LocalGameCenterSignIn center;
    center.playerId = "G:42";
    EXPECT_EQ(center.ServerAuthCode(), "");
    EXPECT_EQ(center.LocalPlayerId(), "");

    std::optional<bool> answer;
    center.Authenticate([&](bool ok) { answer = ok; });
    NextFrame();
    ASSERT_EQ(answer, true);
    EXPECT_EQ(center.LocalPlayerId(), "G:42");
    const std::string code = center.ServerAuthCode();
    const GamesAuthVerifier& verifier = center;
    EXPECT_TRUE(verifier.Verify("G:42", code));
    EXPECT_FALSE(verifier.Verify("G:43", code)) << "a code proves one player only";
    ASSERT_TRUE(verifier.IdentityOf(code).has_value());
    EXPECT_EQ(verifier.IdentityOf(code)->userId, "G:42");

    // Retirement happens in the call itself, as nothing is drained: the new code verifies and the
    // old one has no identity any more.
    center.Authenticate(nullptr);
    const std::string next = center.ServerAuthCode();
    EXPECT_NE(next, code);
    EXPECT_TRUE(verifier.Verify("G:42", next));
    EXPECT_FALSE(verifier.IdentityOf(code).has_value()) << "a new authentication retires the earlier code";

    LocalGameCenterSignIn refusing;
    refusing.authenticateSucceeds = false;
    refusing.Authenticate(nullptr);
    EXPECT_EQ(refusing.ServerAuthCode(), "");
    EXPECT_FALSE(refusing.IdentityOf(code).has_value()) << "providers share no codes";
}

TEST_F(DevicesTest, AFailedSignInIssuesNoCode) {
    LocalGamesSignIn signIn;
    signIn.authenticateSucceeds = false;
    std::optional<bool> answer;
    signIn.Authenticate([&](bool ok) { answer = ok; });
    NextFrame();
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(signIn.IsAuthenticated());
    EXPECT_EQ(signIn.ServerAuthCode(), "");
    EXPECT_EQ(signIn.Email(), "");
}

TEST_F(DevicesTest, CodesIssuedForOtherPlayersVerifyFromAnyThread) {
    LocalGamesSignIn signIn;
    const std::string a = signIn.IssueCode("player-a");
    const std::string b = signIn.IssueCode("player-b");
    EXPECT_NE(a, b);
    bool verified = false;
    // The thread only gathers a result; join makes its write visible, and the check runs on the
    // main thread. The last term offers one player's code for another, which must fail.
    std::thread([&] { verified = signIn.Verify("player-a", a) && signIn.Verify("player-b", b) &&
                                 !signIn.Verify("player-a", b); })
        .join();
    EXPECT_TRUE(verified);
}

TEST_F(DevicesTest, ThePurchaseStoreTakesItsProductListWholeOrNotAtAll) {
    LocalPurchaseStore store;
    EXPECT_TRUE(store.LoadProducts(R"({"products": [{"productId": "21", "price": "$0.99"}, {"productId": "23", "price": "$9.99"}]})"));
    EXPECT_EQ(store.PriceText("23"), "$9.99");
    // Each text breaks at a different depth: no JSON, no object at the top, products that are not
    // an array, and a second product without a price. The last has a valid first entry that would
    // change 21 to $5, so a loader storing entries as it read them would fail the price check.
    const char* broken[] = {"not json", "[]", R"({"products": {}})",
                            R"({"products": [{"productId": "21", "price": "$5"}, {"productId": "24"}]})"};
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(store.LoadProducts(text));
        EXPECT_EQ(store.PriceText("21"), "$0.99") << "a broken list changes nothing";
    }
}

TEST_F(DevicesTest, ThePurchaseStoreCompletesOrCancels) {
    LocalPurchaseStore store;
    store.prices["jewel_21"] = "$4.99";
    EXPECT_EQ(store.PriceText("jewel_21"), "$4.99");
    EXPECT_EQ(store.PriceText("package_2001"), "$0.99");

    std::vector<PurchaseStore::Result> results;
    const auto keep = [&](const PurchaseStore::Result& r) { results.push_back(r); };
    // The settings change between the calls and all three answers come in one drain. The second is
    // cancelled even though completes is true again by then, so each outcome is fixed at its call.
    store.Purchase("jewel_21", keep);
    store.completes = false;
    store.Purchase("jewel_21", keep);
    // Without a default text, a product that has no price of its own counts as unavailable, even
    // with completes set.
    store.defaultPriceText.reset();
    store.completes = true;
    store.Purchase("unknown", keep);
    EXPECT_TRUE(results.empty());
    NextFrame();
    ASSERT_EQ(results.size(), 3u);

    EXPECT_TRUE(results[0].success);
    const auto receipt = store.VerifyReceipt(results[0].receipt);
    ASSERT_TRUE(receipt.has_value());
    EXPECT_EQ(receipt->productId, "jewel_21");
    EXPECT_EQ(receipt->transactionId, results[0].transactionId);

    EXPECT_FALSE(results[1].success);
    EXPECT_EQ(results[1].error, "UserCancelled");
    EXPECT_TRUE(results[1].receipt.empty());
    EXPECT_FALSE(results[2].success);
    EXPECT_EQ(results[2].error, "ProductUnavailable");

    std::string forged = results[0].receipt;
    // The receipt carries the product id as readable text, and 8 is the length of jewel_21. The
    // new id is just as long, so the rest of the receipt stays as it was. Were the id not found,
    // replace would throw on the bad position.
    forged.replace(forged.find("jewel_21"), 8, "jewel_99");
    EXPECT_EQ(store.VerifyReceipt(forged), std::nullopt);
    EXPECT_EQ(store.purchases, (std::vector<std::string>{"jewel_21", "jewel_21", "unknown"}));
}

TEST_F(DevicesTest, ReviewInformationIsGoodForOneFlow) {
    LocalReviewPrompt review;
    ReviewPrompt::InfoId info = 0;
    review.RequestReviewInfo([&](ReviewPrompt::Error, ReviewPrompt::InfoId i) { info = i; });
    NextFrame();
    ASSERT_NE(info, 0);
    std::vector<ReviewPrompt::Error> answers;
    // Both launches use the same id before a drain; the first spends it and the second is answered
    // with FLOW_FAILED.
    review.LaunchReviewFlow(info, [&](ReviewPrompt::Error e) { answers.push_back(e); });
    review.LaunchReviewFlow(info, [&](ReviewPrompt::Error e) { answers.push_back(e); });
    NextFrame();
    EXPECT_EQ(answers, (std::vector<ReviewPrompt::Error>{ReviewPrompt::Error::NONE, ReviewPrompt::Error::FLOW_FAILED}));

    review.infoAvailable = false;
    std::optional<ReviewPrompt::Error> error;
    review.RequestReviewInfo([&](ReviewPrompt::Error e, ReviewPrompt::InfoId) { error = e; });
    NextFrame();
    EXPECT_EQ(error, ReviewPrompt::Error::NOT_AVAILABLE);
    EXPECT_EQ(review.infoRequests, 2);
}

TEST_F(DevicesTest, AnalyticsReportsItsDependenciesAndPushesTokens) {
    LocalAnalytics analytics;
    analytics.available = false;
    std::optional<bool> available;
    analytics.CheckDependencies([&](bool ok, std::string) { available = ok; });
    NextFrame();
    EXPECT_EQ(available, false);

    // From here answers come on another thread, so the token is waited for, not drained; the wait
    // must end before the plain string is read.
    analytics.delivery.SetMode(CallbackDelivery::Mode::OTHER_THREAD);
    std::string token;
    analytics.SetTokenHandler([&](std::string t) { token = std::move(t); });
    analytics.SendToken("token-1");
    analytics.delivery.WaitForThreads();
    EXPECT_EQ(token, "token-1");

    analytics.LogEvent("stage_clear", {{"stage", int64_t{12}}});
    ASSERT_EQ(analytics.Events().size(), 1u);
    EXPECT_EQ(analytics.Events()[0].name, "stage_clear");
    // std::get throws if the stored alternative is another type, so this also checks that the
    // integer stayed an int64_t.
    EXPECT_EQ(std::get<int64_t>(analytics.Events()[0].parameters[0].value), 12);
}

TEST_F(DevicesTest, APermissionRequestGrantsOnlyWhenThePlayerAccepts) {
    for (const bool accepts : {true, false}) {
        SCOPED_TRACE(accepts);
        LocalNotificationPermission permissions;
        permissions.grantOnRequest = accepts;
        const char* name = "android.permission.POST_NOTIFICATIONS";
        EXPECT_FALSE(permissions.HasPermission(name));
        permissions.RequestPermission(name);
        EXPECT_EQ(permissions.HasPermission(name), accepts);
        EXPECT_EQ(permissions.requests, std::vector<std::string>{name});
    }
}

TEST_F(DevicesTest, CancellingNotificationsDropsEveryPendingOne) {
    LocalNotificationScheduler notifications;
    notifications.Schedule({"Stamina", "Full", 3600, Color::White(), NotificationScheduler::SmallIcon::BELL});
    notifications.Schedule({"Patrol", "Done", 600, Color::White(), NotificationScheduler::SmallIcon::CLOCK});
    // Cancelling empties pending but not scheduled, which keeps a record of each request: one
    // pending and three scheduled at the end.
    notifications.CancelAll();
    notifications.Schedule({"Event", "Ends", 60, Color::White(), NotificationScheduler::SmallIcon::BELL});
    ASSERT_EQ(notifications.pending.size(), 1u);
    EXPECT_EQ(notifications.pending[0].title, "Event");
    EXPECT_EQ(notifications.scheduled.size(), 3u);
}

TEST_F(DevicesTest, TheHolderStartsWithLocalStandInsAndTestsReplaceThem) {
    Devices devices;
    ASSERT_NE(devices.clipboard, nullptr);
    devices.clipboard->SetText("player id");
    EXPECT_EQ(devices.clipboard->GetText(), "player id");

    auto signIn = std::make_shared<LocalGamesSignIn>();
    signIn->identity = "replaced";
    // Sets the sign-in and its verifier together, so a code issued by this object is accepted
    // through gamesAuthVerifier.
    devices.UseGamesSignIn(signIn);
    const std::string code = signIn->IssueCode("replaced");
    EXPECT_TRUE(devices.gamesAuthVerifier->Verify("replaced", code)) << "the back end asks the same service";
    auto center = std::make_shared<LocalGameCenterSignIn>();
    devices.UseGameCenter(center);
    const std::string centerCode = center->IssueCode("G:1");
    EXPECT_TRUE(devices.gameCenterAuthVerifier->Verify("G:1", centerCode));

    auto clipboard = std::make_unique<LocalClipboard>();
    // Taken before the move, because devices owns the clipboard afterwards. The pointer is good
    // until Reset puts another clipboard in place.
    auto* mine = clipboard.get();
    devices.clipboard = std::move(clipboard);
    devices.clipboard->SetText("x");
    EXPECT_EQ(mine->copies, std::vector<std::string>{"x"});

    devices.Reset();
    EXPECT_EQ(devices.clipboard->GetText(), "");
    EXPECT_FALSE(devices.gamesAuthVerifier->Verify("replaced", code));
    EXPECT_FALSE(devices.gameCenterAuthVerifier->Verify("G:1", centerCode));
    EXPECT_EQ(&Devices::Main(), &Devices::Main());
}

}  // namespace
