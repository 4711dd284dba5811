// Item grants that are cut short and resumed at the next sign-in, on the embedded back end with
// injected failures.
#include "tests/online/GrantFixture.h"

#include "online/RetryRecordFile.h"

namespace {

using backend::FaultPlan;
using backend::Operation;
using onlinetest::Line;
using onlinetest::Owned;
using GrantResumeTest = onlinetest::GrantTest;

// What the server must hold after the two lines of the first test. Rarities are text because the
// back end keeps them in an item's custom data. An item still without that data reads as "none",
// so comparing with this map also shows that a repair wrote the rarity.
const std::map<std::string, Owned> kDropGranted{{"sword2", {2, {"3", "3"}}}, {"armor1", {1, {"4"}}}};

// Each case stops one grant at a chosen call, signs in again with or without a second failure, and
// expects the same three items. A last sign-in then proves that nothing is left to resume.
TEST_F(GrantResumeTest, AGrantCutShortAnywhereIsFinishedOnceAfterTheNextSignIn) {
    struct Fault {
        Operation op;
        FaultPlan::Stage stage;
    };
    struct Case {
        const char* name;
        std::vector<Fault> duringGrant;
        std::vector<Fault> duringResume;
        // Repaired items count their lines down to zero but do not drop them: the record goes
        // with the resume after.
        bool repaired = false;
    };
    // The stage decides what the back end has done when the call fails: BEFORE_WORK leaves nothing
    // behind, while AFTER_WORK leaves the order, payment or items in place and only the answer is
    // lost. The resume has to cope with both.
    const auto before = FaultPlan::Stage::BEFORE_WORK;
    const auto after = FaultPlan::Stage::AFTER_WORK;
    const Case cases[] = {
        {"the start fails", {{Operation::START_PURCHASE, before}}, {}},
        {"the start's answer is lost", {{Operation::START_PURCHASE, after}}, {}},
        {"the pay fails", {{Operation::PAY_FOR_PURCHASE, before}}, {}},
        {"the pay's answer is lost", {{Operation::PAY_FOR_PURCHASE, after}}, {}},
        {"the order was paid, and the resumed pay fails: the stored order is confirmed",
         {{Operation::PAY_FOR_PURCHASE, after}},
         {{Operation::PAY_FOR_PURCHASE, before}}},
        {"the confirm fails", {{Operation::CONFIRM_PURCHASE, before}}, {}},
        {"the confirm's answer is lost: the items exist without data and are repaired",
         {{Operation::CONFIRM_PURCHASE, after}},
         {},
         true},
        {"the resume fails too, and the sign-in after it finishes the grant",
         {{Operation::CONFIRM_PURCHASE, before}},
         {{Operation::CONFIRM_PURCHASE, before}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewAccount();
        // All cases share one client, so a failure that an earlier case armed and did not use up
        // would hit this one.
        client.Faults().Clear();
        for (const Fault& f : c.duringGrant) client.Faults().FailNext(f.op, 1, Down(), f.stage);
        gateway->StartPurchase({Line("sword2", 2, 3), Line("armor1", 1, 4)}, [] { ADD_FAILURE() << "never run"; });
        app.RunSeconds(3.0);
        // Indexing the returned map gives an empty string for a missing key, so this stops the
        // case both when the record was never saved and when it was saved empty.
        ASSERT_FALSE(ServerData()["RetryRandomBoxData"].empty()) << "the record of the step last sent is saved";

        // Armed only now that the grant has stopped; armed earlier, these failures could be used
        // up by the grant itself instead of by the resume.
        for (const Fault& f : c.duringResume) client.Faults().FailNext(f.op, 1, Down(), f.stage);
        SignInAgain();
        // Only a failed confirm needs one more sign-in. When the resumed pay fails, the order had
        // already been paid, so its confirm still goes through in the same sign-in.
        if (!c.duringResume.empty() && c.duringResume[0].op == Operation::CONFIRM_PURCHASE) SignInAgain();
        EXPECT_EQ(OwnedOnServer(), kDropGranted);
        if (c.repaired) {
            EXPECT_FALSE(LoginManager::player->retryRandomBoxData->HasItemsToMake());
        } else {
            EXPECT_EQ(ServerData()["RetryRandomBoxData"], "") << "the record is gone once the grant is done";
        }
        // Each comparison adds 0 or 1: two sword2 of rarity 3 (RARE) and one armor1 of rarity 4
        // (HERO) give 3. This checks the items in memory, where the map above checked the server.
        int made = 0;
        for (const auto& [id, item] : LoginManager::equipDic) {
            made += item->uid == "sword2" && item->GetRarity() == ItemData::Rarity::RARE;
            made += item->uid == "armor1" && item->GetRarity() == ItemData::Rarity::HERO;
        }
        EXPECT_EQ(made, 3) << "the items are owned with their line's rarity";
        EXPECT_EQ(*LoginManager::player->achievementDic.Find(20), 4) << "the resume raises the rarity counters";

        // For the repaired case this sign-in is also the one that removes the record, so the empty
        // record below is first expected here.
        SignInAgain();
        EXPECT_EQ(OwnedOnServer(), kDropGranted) << "another sign-in grants nothing more";
        EXPECT_EQ(ServerData()["RetryRandomBoxData"], "");
        EXPECT_FALSE(LoginManager::recordedGrantRunning);
    }
}

// The records carry their payment kind and price, and the resume has to charge them. The free case
// keeps a price of 300 and must still take nothing, which shows that the payment kind decides and
// not the price.
TEST_F(GrantResumeTest, AResumedGrantTakesItsPriceByPaymentOnce) {
    struct Case {
        const char* name;
        ShopData::Payment payment;
        int price;
        int jewelTaken;
        int goldTaken;
    };
    const Case cases[] = {
        {"jewels", ShopData::Payment::JEWEL, 300, 300, 0},
        {"gold", ShopData::Payment::GOLD, 500, 0, 500},
        {"free", ShopData::Payment::FREE, 300, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewAccount();
        // Both balances are filled so that a charge to the wrong one shows up: the jewel case must
        // lower jewels by 300 and leave gold as it was.
        LoginManager::player->AddJewel(1000);
        LoginManager::player->AddGold(1000);
        auto record = std::make_shared<RetryRandomBoxData>();
        record->playerId = LoginManager::accountId;
        record->itemsList = {Line("sword3", 1, 2)};
        record->payment = static_cast<int>(c.payment);
        record->price = c.price;
        LoginManager::player->retryRandomBoxData = record;
        // SignInAgain throws away the player in memory and loads it again, so the balances and the
        // record have to be saved first.
        manager->SavePlayerData();
        app.RunSeconds(1.0);
        // The balances are read here rather than taken as 1000, since a new profile may already
        // hold some of its own.
        const int jewel = LoginManager::player->GetJewel();
        const int gold = LoginManager::player->GetGold();

        SignInAgain();
        EXPECT_EQ(LoginManager::player->GetJewel(), jewel - c.jewelTaken);
        EXPECT_EQ(LoginManager::player->GetGold(), gold - c.goldTaken);
        SignInAgain();
        EXPECT_EQ(LoginManager::player->GetJewel(), jewel - c.jewelTaken) << "taken once";
        EXPECT_EQ(LoginManager::player->GetGold(), gold - c.goldTaken);
    }
}

// Two records can wait at once: one inside the saved profile (sword1) and one in the local file
// (armor1, twice). Each case puts the local one at a different step and expects both grants to be
// made exactly once.
TEST_F(GrantResumeTest, TheLocalRecordIsFinishedAfterThePendingProfileRecordAndNeverAgain) {
    enum class LocalStep { START, PAY, CONFIRM };  // the local record's next step
    struct Case {
        const char* name;
        LocalStep next;
        std::vector<Operation> failDuringFirstSignIn;
        std::map<std::string, Owned> afterFirstSignIn;  // when the first sign-in could not finish both
    };
    const std::map<std::string, Owned> both{{"sword1", {1, {"2"}}}, {"armor1", {2, {"5", "5"}}}};
    const Case cases[] = {
        {"both to start", LocalStep::START, {}, both},
        {"the local one paid next", LocalStep::PAY, {}, both},
        {"the local one confirmed next, without the profile's record", LocalStep::CONFIRM, {}, both},
        {"the profile's grant fails: the local one waits in its file",
         LocalStep::START,
         {Operation::START_PURCHASE},
         {}},
        {"the local confirm fails: the profile's record is still resumed",
         LocalStep::CONFIRM,
         {Operation::CONFIRM_PURCHASE},
         {{"sword1", {1, {"2"}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewAccount();
        KeepPendingInProfile({Line("sword1", 1, 2)});
        RetryRandomBoxData local;
        local.playerId = LoginManager::accountId;
        local.itemsList = {Line("armor1", 2, 5)};
        local.payment = static_cast<int>(ShopData::Payment::FREE);
        // The steps build on each other: PAY needs a started order, and CONFIRM needs a started
        // and paid one. The calls go straight to the client, so the flags set in the record match
        // what the back end really holds.
        if (c.next != LocalStep::START) {
            client.StartPurchase({"1", {{"armor1", 2}}}, [&](const backend::StartPurchaseResult& r) {
                local.orderId = r.orderId;
                local.ProviderName = r.paymentOptions.at(0).providerName;
            }, {});
            // The answer arrives while frames run. Without them the order id and provider would
            // still be empty when the pay call and the file use them.
            app.RunFrames(2);
            local.startPurchaseCheck = true;
        }
        if (c.next == LocalStep::CONFIRM) {
            client.PayForPurchase({local.orderId, "FR", local.ProviderName}, {}, {});
            app.RunFrames(2);
            local.payForPurchaseCheck = true;
        }
        ASSERT_TRUE(RetryRecordFile::Write(LoginManager::accountId, &local));

        // A single failure hits the first call of its kind in the sign-in. For START_PURCHASE that
        // is the profile's grant, and the local one then waits; for CONFIRM_PURCHASE it is the
        // local order, and the profile's grant still goes through.
        for (Operation op : c.failDuringFirstSignIn) client.Faults().FailNext(op, 1, Down());
        SignInAgain();
        if (!c.failDuringFirstSignIn.empty()) {
            EXPECT_EQ(OwnedOnServer(), c.afterFirstSignIn);
            EXPECT_NE(RecordFileText(), "-") << "the local record is kept for the next sign-in";
            SignInAgain();
        }
        EXPECT_EQ(OwnedOnServer(), both);
        EXPECT_EQ(RecordFileText(), "-") << "the local record is dropped once done or taken over";
        EXPECT_EQ(ServerData()["RetryRandomBoxData"], "");
        // The value follows the highest rarity and not the number of items: three items give 7
        // here because of rarity 5, while three items topped by rarity 4 give 4 in the first test.
        EXPECT_EQ(*LoginManager::player->achievementDic.Find(20), 7) << "LEGEND items count as LEGEND";
        SignInAgain();
        EXPECT_EQ(OwnedOnServer(), both) << "neither grant is made twice";
    }
}

// Covers what the check does with the file's content. A readable text that holds no record for
// this account is replaced by "-" and not reported; a text that cannot be read as a record is
// reported and left as it was.
TEST_F(GrantResumeTest, TheSignInCheckReadsTheRecordFileInEachForm) {
    RetryRandomBoxData other;
    other.playerId = "someone-else";
    other.itemsList = {Line("armor1", 1, 3)};
    struct Case {
        const char* name;
        std::optional<std::string> fileText;  // as stored, before Base64; nothing: no file
        bool reported;
        std::string fileAfter;
    };
    // The item count 4294967296 is 2^32, which would turn into 0 if it were cut to 32 bits, so it
    // has to be refused rather than narrowed. The price 1e300 is refused for the same reason.
    const Case cases[] = {
        {"no file", std::nullopt, false, "<none>"},
        {"nothing pending", "-", false, "-"},
        {"another account's record", RetryRecordFile::ToJson(other), false, "-"},
        {"JSON that is no record", "[1,2]", false, "-"},
        {"not JSON", "{broken", true, "{broken"},
        {"a member of the wrong kind", R"({"playerId":"x","price":"lots"})", true, R"({"playerId":"x","price":"lots"})"},
        {"a price past the int range", R"({"playerId":"x","price":1e300})", true, R"({"playerId":"x","price":1e300})"},
        {"an item count past the int range", R"({"itemsList":[{"uid":"a","num":4294967296}]})", true,
         R"({"itemsList":[{"uid":"a","num":4294967296}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewAccount();
        const auto name = *LoginManager::RetryFileName(LoginManager::accountId);
        if (c.fileText) {
            ASSERT_TRUE(engine::Files::WriteText(name, engine::Base64::Encode(*c.fileText)));
        }
        // A good record in the profile goes along with every file form, to show that a bad file
        // does not stop the profile's grant.
        KeepPendingInProfile({Line("sword1", 1, 1)});
        SignInAgain();
        EXPECT_EQ(CheckResult, c.reported);
        EXPECT_EQ(OwnedOnServer(), (std::map<std::string, Owned>{{"sword1", {1, {"1"}}}}))
            << "only the profile's record is resumed";
        // RecordFileText gets empty input from a missing file as well, so Exists is asked first to
        // tell "no file" apart.
        EXPECT_EQ(engine::Files::Exists(name) ? RecordFileText() : "<none>", c.fileAfter);
    }
}

TEST_F(GrantResumeTest, TheRecordFileRoundTripsAndAnUnsafeIdNamesNoFile) {
    RetryRandomBoxData record;
    record.playerId = LoginManager::accountId;
    record.itemsList = {Line("sword1", 2, 3), Line("armor1", 1, 5)};
    record.orderId = "order-7";
    record.ProviderName = "free";
    record.payment = 3;
    record.price = 300;
    record.startPurchaseCheck = true;
    ASSERT_TRUE(RetryRecordFile::Write(LoginManager::accountId, &record));
    const auto back = RetryRecordFile::Read(LoginManager::accountId);
    ASSERT_EQ(back.state, RetryRecordFile::State::RECORD);
    // Comparing the JSON covers the fields that ToJson writes. A field it left out would be
    // missing on both sides, so the line count and a rarity are also checked directly.
    EXPECT_EQ(RetryRecordFile::ToJson(*back.record), RetryRecordFile::ToJson(record));
    EXPECT_EQ(back.record->itemsList.size(), 2u);
    EXPECT_EQ(back.record->itemsList[1].rarity, 5);

    // The id becomes part of a file name, so one that contains a path is refused: Write returns
    // false, and Read answers MISSING as it would for an absent file.
    EXPECT_FALSE(RetryRecordFile::Write("../outside", nullptr));
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "rrd../outside.json"));
    EXPECT_EQ(RetryRecordFile::Read("../outside").state, RetryRecordFile::State::MISSING);
}

TEST_F(GrantResumeTest, ARunGrantFinishesThePendingGrantBeforeTakingTheRecord) {
    KeepPendingInProfile({Line("sword1", 1, 2)});
    // Starts the value at 0 so that the 7 expected below can only come from the grants of this
    // test.
    LoginManager::player->achievementDic.Set(20, 0);
    // Both grants are asked for before any frame runs, while the profile still holds a pending
    // record. The three have to take turns with the one record, and none may overwrite another.
    gateway->StartPurchase({Line("armor1", 1, 5)}, {});
    gateway->StartPurchase({Line("sword3", 1, 1)}, {});
    app.RunSeconds(3.0);
    EXPECT_EQ(OwnedOnServer(), (std::map<std::string, Owned>{
                                   {"sword1", {1, {"2"}}}, {"armor1", {1, {"5"}}}, {"sword3", {1, {"1"}}}}));
    EXPECT_EQ(*LoginManager::player->achievementDic.Find(20), 7) << "a LEGEND item counts as LEGEND on the upgrade scale";
    manager->SavePlayerData();
    app.RunSeconds(1.0);
    EXPECT_EQ(ServerData()["RetryRandomBoxData"], "");
    SignInAgain();
    EXPECT_EQ(OwnedOnServer().size(), 3u);
    // The first grant was pending when the others began; a count of 1 shows that the sign-in did
    // not make it again.
    EXPECT_EQ(OwnedOnServer()["sword1"].count, 1);
}

}  // namespace

namespace {

// A grant that pays what came with it (a run's drops, the lobby's grant) cannot be refused.
TEST_F(GrantResumeTest, AGrantThatCannotBeRefusedNeverReplacesAPendingRecord) {
    enum class Left { NO_ORDER, PAID };  // what the failed grant left in the record
    struct Case {
        const char* name;
        Left left;
        bool downDuringGrant;
        std::map<std::string, Owned> ownedAfterGrant;
        std::size_t held;
        bool appClosed = false;  // after the grant, before the next one
    };
    const std::map<std::string, Owned> both{{"sword1", {1, {"2"}}}, {"armor1", {1, {"4"}}}};
    const Case cases[] = {
        {"a record without an order takes the lines: one order makes both", Left::NO_ORDER, false, both, 0},
        {"a record without an order takes the lines, and the start fails: both wait in the record", Left::NO_ORDER,
         true, {}, 0},
        {"a paid order is confirmed first", Left::PAID, false, both, 0},
        {"a paid order that cannot be confirmed: the grant waits, the record stays", Left::PAID, true, {}, 1},
        {"the waiting grant is saved with the record: the next sign-in makes both", Left::PAID, true, {}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewAccount();
        client.Faults().Clear();
        if (c.left == Left::NO_ORDER) {
            KeepPendingInProfile({Line("sword1", 1, 2)});
        } else {
            // Failing just the confirm leaves a record whose order is started and paid, which is
            // the PAID state.
            client.Faults().FailNext(Operation::CONFIRM_PURCHASE, 1, Down());
            gateway->StartPurchase({Line("sword1", 1, 2)}, {});
            app.RunSeconds(3.0);
            ASSERT_TRUE(LoginManager::player->retryRandomBoxData->payForPurchaseCheck);
        }
        // Taken before the new grant, so the check below can show that the pending part did not
        // change by a single character.
        const std::string pending = LoginManager::player->GetRetryRandomBoxDataNewString();
        if (c.downDuringGrant) {
            // Five failures instead of one, so that further attempts within the three seconds fail
            // too. What remains of them is cleared before the grants are expected to succeed.
            client.Faults().FailNext(Operation::START_PURCHASE, 5, Down());
            client.Faults().FailNext(Operation::CONFIRM_PURCHASE, 5, Down());
        }
        gateway->StartPurchase({Line("armor1", 1, 4)}, {});
        app.RunSeconds(3.0);
        EXPECT_EQ(OwnedOnServer(), c.ownedAfterGrant);
        EXPECT_EQ(LoginManager::player->heldGrantLines.size(), c.held);
        EXPECT_FALSE(LoginManager::recordedGrantRunning);
        if (c.held > 0) {
            // Held lines follow the record after a slash as uid, rarity and number, so
            // Line("armor1", 1, 4) becomes "/armor1_4_1".
            EXPECT_EQ(LoginManager::player->GetRetryRandomBoxDataNewString(), pending + "/armor1_4_1")
                << "the pending record is kept, the waiting lines beside it";
        } else if (c.downDuringGrant) {
            // The two lines are sword1 and the added armor1, now in one record, so the sign-in
            // below makes both.
            EXPECT_EQ(LoginManager::player->retryRandomBoxData->itemsList.size(), 2u);
            client.Faults().Clear();
            SignInAgain();
        }
        client.Faults().Clear();
        // The held lines exist only in the profile here, so they survive the restart only because
        // they were saved together with the record.
        if (c.appClosed) {
            SignInAgain();
            EXPECT_EQ(OwnedOnServer(), both);
            EXPECT_TRUE(LoginManager::player->heldGrantLines.empty());
            EXPECT_FALSE(LoginManager::RecordPending());
        }
        // The next recorded grant lets a held one go first.
        gateway->StartPurchase({Line("sword3", 1, 1)}, {});
        app.RunSeconds(3.0);
        // Whatever way a case took, the end is the same: the two earlier items once each, and
        // sword3 from this last grant.
        std::map<std::string, Owned> all = both;
        all["sword3"] = {1, {"1"}};
        EXPECT_EQ(OwnedOnServer(), all);
        EXPECT_TRUE(LoginManager::player->heldGrantLines.empty());
        EXPECT_FALSE(LoginManager::RecordPending());
    }
}

// AskGrant answers through one of two callbacks. It first tries to finish a pending record, then
// either grants or refuses, and the counters show that exactly one callback ran, and ran once.
TEST_F(GrantResumeTest, AClaimAsksTheRecordFirstAndIsRefusedWhileItCannotBeFinished) {
    struct Case {
        const char* name;
        bool pending;
        bool down;
        bool granted;
    };
    const Case cases[] = {
        {"a free record grants at once", false, false, true},
        {"a record left by a failed grant is finished first", true, false, true},
        {"a record that cannot be finished refuses the claim", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewAccount();
        client.Faults().Clear();
        if (c.pending) {
            client.Faults().FailNext(Operation::CONFIRM_PURCHASE, 1, Down());
            gateway->StartPurchase({Line("sword1", 1, 2)}, {});
            app.RunSeconds(3.0);
            ASSERT_TRUE(LoginManager::RecordPending());
        }
        if (c.down) client.Faults().FailNext(Operation::CONFIRM_PURCHASE, 5, Down());
        int granted = 0;
        int refused = 0;
        // Starts as true, so the check below passes only if the grant callback ran and found no
        // record pending.
        bool pendingAtGrant = true;
        LoginManager::AskGrant(
            [&] {
                ++granted;
                pendingAtGrant = LoginManager::RecordPending();
            },
            [&] { ++refused; });
        // Checked before any frame runs: with no record pending, the callback has to run inside
        // the AskGrant call itself.
        if (!c.pending) {
            EXPECT_EQ(granted, 1) << "nothing to wait for";
        }
        app.RunSeconds(3.0);
        EXPECT_EQ(granted, c.granted ? 1 : 0);
        EXPECT_EQ(refused, c.granted ? 0 : 1);
        if (c.granted) {
            EXPECT_FALSE(pendingAtGrant) << "the claim's grant finds the record free";
        }
        EXPECT_EQ(LoginManager::RecordPending(), c.down) << "a refused claim leaves the record for the next sign-in";
        EXPECT_FALSE(LoginManager::recordedGrantRunning);
    }
}

}  // namespace
