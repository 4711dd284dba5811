// The recorded purchase chain as a paying caller runs it: asked for the record first, kept on the
// server before each step, charged only on confirmation, never over a pending record.
#include "tests/online/GrantFixture.h"

namespace {

using backend::Operation;
using onlinetest::Line;
using onlinetest::Owned;
using PurchaseChainTest = onlinetest::GrantTest;
using CSType = ServerScriptManager::CSType;

// What the chain's end reported: -1 not yet, 0 unconfirmed, 1 confirmed; and how often.
struct Ended {
    int confirmed = -1;
    // Counted separately from the result, so an end that is reported twice cannot pass as one.
    int times = 0;
    // The returned function holds this object's address, so the Ended must outlive the chain; the
    // tests run the app to the chain's end while it is still in scope.
    std::function<void(bool)> Hook() {
        return [this](bool ok) {
            confirmed = ok ? 1 : 0;
            ++times;
        };
    }
};

TEST_F(PurchaseChainTest, AJewelChainIsChargedOnceWhenItsItemsAreConfirmed) {
    struct Case {
        const char* name;
        std::vector<Operation> down;  // each fails once during the chain
        int endedAs;
        bool confirmedAtNextSignIn;
    };
    const Case cases[] = {
        {"every step answers", {}, 1, false},
        {"the confirm fails after the pay", {Operation::CONFIRM_PURCHASE}, 0, true},
        {"the pay fails", {Operation::PAY_FOR_PURCHASE}, 0, true},
        // No step goes out before its record is kept.
        {"the record cannot be kept", {Operation::UPDATE_USER_DATA}, 0, false},
    };
    // Line("sword2", 2, 4) makes two swords, each holding "4"; Line("armor1", 1, 5) makes one
    // armor holding "5".
    const std::map<std::string, Owned> made{{"sword2", {2, {"4", "4"}}}, {"armor1", {1, {"5"}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewAccount();
        client.Faults().Clear();
        // Enough for the price of 2700. The balance is read after the gift, so the checks do not
        // depend on what a new account starts with.
        LoginManager::player->AddJewel(3000);
        const int jewel = LoginManager::player->GetJewel();
        // Set after the account is made, whose own requests could otherwise use up the single
        // failure.
        for (Operation op : c.down) client.Faults().FailNext(op, 1, Down());
        Ended ended;
        LoginManager::AskPurchase(
            [&] {
                LoginManager::StartPurchase(CSType::randomBox, {Line("sword2", 2, 4), Line("armor1", 1, 5)},
                                            static_cast<int>(ShopData::Payment::JEWEL), 2700, ended.Hook());
            },
            [] { ADD_FAILURE() << "a free record is never refused"; });
        app.RunSeconds(3.0);
        EXPECT_EQ(ended.confirmed, c.endedAs);
        EXPECT_EQ(ended.times, 1);
        EXPECT_FALSE(LoginManager::recordedGrantRunning);
        if (c.endedAs == 1) {
            EXPECT_EQ(OwnedOnServer(), made);
            EXPECT_EQ(LoginManager::player->GetJewel(), jewel - 2700);
            EXPECT_FALSE(LoginManager::RecordPending());
        } else {
            EXPECT_EQ(OwnedOnServer(), (std::map<std::string, Owned>{})) << "nothing made yet";
            EXPECT_EQ(LoginManager::player->GetJewel(), jewel) << "nothing charged before the confirmation";
            // Pending holds in all three failing cases, even where the write to the server was the
            // step that failed.
            EXPECT_TRUE(LoginManager::RecordPending());
        }
        if (!c.confirmedAtNextSignIn) continue;
        client.Faults().Clear();
        // Signing in finishes the kept record, whether the pay or the confirm was what failed.
        SignInAgain();
        EXPECT_EQ(OwnedOnServer(), made);
        EXPECT_EQ(LoginManager::player->GetJewel(), jewel - 2700);
        // A second sign-in shows that the finished record is gone: replaying it would take another
        // 2700 jewels and double the items.
        SignInAgain();
        EXPECT_EQ(OwnedOnServer(), made) << "made once";
        EXPECT_EQ(LoginManager::player->GetJewel(), jewel - 2700) << "charged once";
    }
}

TEST_F(PurchaseChainTest, AChainNeverReplacesAPendingRecord) {
    // The failed confirm leaves the sword's record pending for the chain below to run into.
    client.Faults().FailNext(Operation::CONFIRM_PURCHASE, 1, Down());
    gateway->StartPurchase({Line("sword1", 1, 2)}, {});
    app.RunSeconds(3.0);
    ASSERT_TRUE(LoginManager::RecordPending());
    const std::string pending = LoginManager::player->GetRetryRandomBoxDataNewString();
    Ended ended;
    // Goes round AskPurchase, which would finish the pending record first, so StartPurchase itself
    // has to turn the chain down.
    LoginManager::RunRecordedGrant([&] {
        LoginManager::StartPurchase(CSType::randomBox, {Line("armor1", 1, 5)}, static_cast<int>(ShopData::Payment::JEWEL),
                                    300, ended.Hook());
    });
    app.RunSeconds(3.0);
    // 0 and not -1: a chain that is turned down still reports its end.
    EXPECT_EQ(ended.confirmed, 0);
    EXPECT_EQ(LoginManager::player->GetRetryRandomBoxDataNewString(), pending) << "the pending record is left whole";
    EXPECT_EQ(OwnedOnServer(), (std::map<std::string, Owned>{}));
    EXPECT_FALSE(LoginManager::recordedGrantRunning);
}

TEST_F(PurchaseChainTest, APurchaseWaitsForARunningGrantAndAsksTheRecordFirst) {
    struct Case {
        const char* name;
        bool failedGrantBefore;
        bool downAtAsk;
        bool granted;
        std::map<std::string, Owned> owned;
    };
    const Case cases[] = {
        {"a grant still running is let finish first", false, false, true,
         {{"sword1", {1, {"2"}}}, {"armor1", {1, {"5"}}}}},
        {"a failed grant's record is finished first", true, false, true,
         {{"sword1", {1, {"2"}}}, {"armor1", {1, {"5"}}}}},
        {"a record that cannot be finished refuses the purchase", true, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewAccount();
        client.Faults().Clear();
        // The fault is in place before the sword's grant starts, so its confirm fails and its
        // record stays.
        if (c.failedGrantBefore) client.Faults().FailNext(Operation::CONFIRM_PURCHASE, 1, Down());
        gateway->StartPurchase({Line("sword1", 1, 2)}, {});
        // Without the failure no time passes here, so the sword's grant is still running when the
        // purchase asks.
        if (c.failedGrantBefore) {
            app.RunSeconds(3.0);
            ASSERT_TRUE(LoginManager::RecordPending());
        }
        // Five failures instead of one, so a confirm repeated while the record is being finished
        // fails as well.
        if (c.downAtAsk) client.Faults().FailNext(Operation::CONFIRM_PURCHASE, 5, Down());
        int refused = 0;
        bool recordFreeAtStart = false;
        Ended ended;
        LoginManager::AskPurchase(
            [&] {
                // Sampled at the moment the purchase is let through; by the end of the run the
                // record would be free anyway.
                recordFreeAtStart = !LoginManager::RecordPending();
                LoginManager::StartPurchase(CSType::randomBox, {Line("armor1", 1, 5)},
                                            static_cast<int>(ShopData::Payment::FREE), 0, ended.Hook());
            },
            [&] { ++refused; });
        app.RunSeconds(3.0);
        EXPECT_EQ(refused, c.granted ? 0 : 1);
        // A refused purchase leaves -1, because StartPurchase, which would call the hook, was not
        // reached.
        EXPECT_EQ(ended.confirmed, c.granted ? 1 : -1);
        if (c.granted) {
            EXPECT_TRUE(recordFreeAtStart);
        }
        // After a refusal the sword is missing too: its own record is still unconfirmed.
        EXPECT_EQ(OwnedOnServer(), c.owned);
        EXPECT_FALSE(LoginManager::recordedGrantRunning);
    }
}

}  // namespace
