/*
 * Drives the embedded back end directly, with no client or frame loop between, on in-memory
 * databases and on files in a temporary folder. A typical test loads the sample seed, signs a
 * device in and hands the session ticket from that sign-in to the later calls, while the Admin
 * calls take the player id instead. Where something must survive a restart, one back end is closed
 * by the end of its scope and another is opened on the same file, so what the second one answers
 * can only come from disk. A few tests go beneath the back end, to its clock and database classes
 * or to tables it made.
 */
#include "backend/EmbeddedBackend.h"

#include "engine/Resources.h"
#include "engine/devices/LocalGameCenterSignIn.h"
#include "engine/devices/LocalGamesSignIn.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The sample seed; its welcome letter left out unless asked, as these tests count what an
// account's own operations put in its inventory.
std::string ReadSeed(bool welcomeLetter = false) {
    // If the seed cannot be opened, the text stays empty and the parse below throws, so a wrong
    // resource path ends the test at once.
    std::ifstream in(std::string(RUNSLASH_RESOURCE_TREE) + "/Backend/seed.json");
    std::ostringstream text;
    text << in.rdbuf();
    if (welcomeLetter) return text.str();
    nlohmann::json seed = nlohmann::json::parse(text.str());
    // Erasing by key does nothing when the key is absent, so a seed without such items passes
    // through with its content unchanged.
    seed.erase("newAccountItems");
    return seed.dump();
}

// Uses one fixed device id, so repeated calls on a file reach the same account: create is true for
// the first sign-in, and false where the test must show that the account already exists. User data
// and inventory are requested because the reopening test reads both from the sign-in's own
// payload.
backend::LoginRequest DeviceLogin(const backend::EmbeddedBackend& b, bool create) {
    backend::LoginRequest r{b.Settings().titleId, "device-kept", create, {}};
    r.infoRequest.getUserData = true;
    r.infoRequest.getUserInventory = true;
    return r;
}

// Owns one folder for the length of a test. Declare it before the back ends that keep files in it:
// locals are destroyed in reverse order, so those files are closed before the folder is removed.
class TempDir {
public:
    // The test's name keeps the folders of one run apart, so this must be constructed while a test
    // is running. Two instances inside one test would share a path, and the second would wipe the
    // first one's files.
    TempDir() : path(fs::temp_directory_path() / fs::path("backend-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // The random seed can be the same from run to run, so a folder left by a run that was
        // killed is cleared first. Removing a path that does not exist is no error.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    fs::path path;
};

TEST(EmbeddedBackend, AnAccountSurvivesClosingAndReopeningTheFile) {
    TempDir dir;
    const std::string file = (dir.path / "backend.db").string();
    std::string playerId, instanceId;
    {
        // This scope ends before the file is opened again, so the second back end shares no memory
        // with the first.
        backend::EmbeddedBackend b(file);
        ASSERT_TRUE(b.LoadSeed(ReadSeed()).Ok());
        const auto login = b.Login(backend::IdentityKind::ANDROID_DEVICE, DeviceLogin(b, true));
        ASSERT_TRUE(login.Ok());
        playerId = login.Value().playerId;
        const auto& ticket = login.Value().sessionTicket;
        ASSERT_TRUE(b.UpdateUserData(ticket, {{{"PlayerData", "{\"gold\":5}"}}, {}}).Ok());
        const auto bought = b.PurchaseItem(ticket, {"1", "sword1", "FR", 0});
        ASSERT_TRUE(bought.Ok());
        instanceId = bought.Value().items.at(0).itemInstanceId;
        // The script takes its argument as JSON text. The rarity goes in as the number 2 and is
        // read back after the reopening as the text "2", because custom data holds strings.
        ASSERT_TRUE(b.ExecuteCloudScript(ticket, {"itemCustomDataUpdate", nlohmann::json{{"itemRarity", 2}, {"ItemInstanceId", instanceId}}.dump(), true}).Ok());
    }
    backend::EmbeddedBackend reopened(file);
    // With create false this sign-in cannot make a new account, so success means the account was
    // found in the file.
    const auto login = reopened.Login(backend::IdentityKind::ANDROID_DEVICE, DeviceLogin(reopened, false));
    ASSERT_TRUE(login.Ok());
    EXPECT_EQ(login.Value().playerId, playerId);
    const auto& payload = login.Value().infoResultPayload;
    EXPECT_EQ(payload.userData->at("PlayerData").value, "{\"gold\":5}");
    ASSERT_EQ(payload.userInventory->size(), 1u);
    EXPECT_EQ(payload.userInventory->at(0).itemInstanceId, instanceId);
    EXPECT_EQ(payload.userInventory->at(0).customData.at("itemRarity"), "2");
    // New ids never repeat old ones after a restart.
    const auto again = reopened.PurchaseItem(login.Value().sessionTicket, {"1", "sword1", "FR", 0});
    ASSERT_TRUE(again.Ok());
    EXPECT_NE(again.Value().items.at(0).itemInstanceId, instanceId);
}

// A data folder's server time goes on from one play to the next and never runs back, even after a
// play that was cut short before it kept its clock.
TEST(EmbeddedBackend, TheServerTimeGoesOnFromWhereTheLastPlayLeftIt) {
    TempDir dir;
    const std::string file = (dir.path / "backend.db").string();
    constexpr backend::UtcMillis kStart = backend::ServerClock::kSampleStart;
    constexpr backend::UtcMillis kSecond = 1000;
    constexpr backend::UtcMillis kHour = 3600 * kSecond;
    // Declared outside the scopes below, so the time source runs on while back ends are closed and
    // opened.
    double seconds = 0;
    // Gives each back end the same source right after opening. The clock counts from the source's
    // reading at that moment: the second open happens with the source at 90, yet the time is
    // kStart plus 90 seconds, not 180.
    const auto open = [&] {
        auto b = std::make_unique<backend::EmbeddedBackend>(file);
        b->Clock().SetSource([&seconds] { return seconds; });
        return b;
    };
    {
        auto b = open();
        EXPECT_EQ(b->Clock().Now(), kStart) << "a new data folder starts at the sample start";
        seconds += 90;
        ASSERT_TRUE(b->SaveClock().Ok());
    }
    {
        auto b = open();
        EXPECT_EQ(b->Clock().Now(), kStart + 90 * kSecond);
        // No SaveClock follows, so the next open can know of these eight hours (28,800,000 ms)
        // only if LetTimePass stores them itself.
        ASSERT_TRUE(b->LetTimePass(8 * kHour).Ok());
        // The refusal must also leave the clock as it was, which the next line checks.
        EXPECT_FALSE(b->LetTimePass(-1).Ok()) << "time does not run back";
        EXPECT_EQ(b->Clock().Now(), kStart + 90 * kSecond + 8 * kHour);
    }
    backend::UtcMillis lastStamp = 0;
    {
        auto b = open();
        EXPECT_EQ(b->Clock().Now(), kStart + 90 * kSecond + 8 * kHour) << "the wait was kept at once";
        seconds += 600;
        const auto login = b->Login(backend::IdentityKind::ANDROID_DEVICE, DeviceLogin(*b, true));
        ASSERT_TRUE(login.Ok());
        // By now 90 seconds, eight hours and 600 seconds have passed, which puts this 29,490,000
        // ms after kStart. The sign-in leaves that stamp in the file although the clock is never
        // saved in this scope.
        lastStamp = b->Clock().Now();
        seconds += 5;  // cut short here: the clock is not kept
    }
    {
        auto b = open();
        EXPECT_EQ(b->Clock().Now(), lastStamp) << "the sign-in's stamp is the latest time the folder knows";
        // Setting the clock back and saving it succeeds, but the stored time keeps the later
        // value, as the last open shows.
        b->Clock().SetNow(kStart);
        ASSERT_TRUE(b->SaveClock().Ok());
    }
    EXPECT_EQ(open()->Clock().Now(), lastStamp) << "an earlier clock never moves the kept time back";
}

// Builds a current file, takes it back to schema version 1 by hand and opens it again, so the
// clock must be recovered from the stamps in the other tables.
TEST(EmbeddedBackend, AFolderFromBeforeTheKeptClockGoesOnFromItsLatestStamp) {
    TempDir dir;
    const std::string file = (dir.path / "backend.db").string();
    backend::UtcMillis stamp = 0;
    {
        backend::EmbeddedBackend b(file);
        // Moved an hour past the sample start, so that a reopened clock which merely began at its
        // default would fall short of the stamp and fail the comparison.
        b.Clock().SetNow(backend::ServerClock::kSampleStart + 3600 * 1000);
        ASSERT_TRUE(b.Login(backend::IdentityKind::ANDROID_DEVICE, DeviceLogin(b, true)).Ok());
        stamp = b.Clock().Now();
    }
    {
        // The back end above is closed by now, so this plain connection is the only one changing
        // the tables. The version number is lowered along with the drops, since it is what tells
        // the next open to migrate.
        backend::Database db(file);
        db.Exec("DROP TABLE server_clock");
        db.Exec("DROP TABLE store_receipts");
        db.SetUserVersion(1);
    }
    backend::EmbeddedBackend reopened(file);
    EXPECT_GE(reopened.Clock().Now(), stamp);
    EXPECT_TRUE(reopened.SaveClock().Ok()) << "the migration made the clock's table";
    EXPECT_TRUE(reopened.Login(backend::IdentityKind::ANDROID_DEVICE, DeviceLogin(reopened, false)).Ok());
}

TEST(EmbeddedBackend, RefusesADatabaseOfANewerSchema) {
    TempDir dir;
    const std::string file = (dir.path / "newer.db").string();
    {
        // Opening is enough to create the file with its schema; the block then closes it.
        backend::EmbeddedBackend b(file);
    }
    {
        backend::Database db(file);
        db.SetUserVersion(backend::EmbeddedBackend::kSchemaVersion + 1);
    }
    // The braces matter: with parentheses, the statement would declare a new variable called file
    // instead of opening the path.
    EXPECT_THROW(backend::EmbeddedBackend{file}, backend::DatabaseError);
}

TEST(EmbeddedBackend, AMalformedSeedIsRefusedAndTheOldContentStays) {
    backend::EmbeddedBackend b(":memory:");
    // Good content goes in first, so each refused seed below has something to damage.
    ASSERT_TRUE(b.LoadSeed(ReadSeed()).Ok());
    struct Case {
        const char* name;
        const char* seed;
    };
    // The numeric rows sit on different edges: 4294967296 is 2^32, one more than an unsigned
    // 32-bit value can hold, 1.5e300 is far outside, and 2.5 is within range but not whole.
    const Case cases[] = {
        {"not JSON", "{"},
        {"not an object", "[]"},
        {"item without id", R"({"catalogs": {"1": [{"itemClass": "WEAPON"}]}})"},
        {"negative price", R"({"catalogs": {"1": [{"itemId": "x", "prices": {"FR": -1}}]}})"},
        {"coupon of no catalog item", R"({"coupons": [{"code": "C", "itemId": "none"}]})"},
        {"news without a date text", R"({"titleNews": [{"newsId": "n", "timestamp": "yesterday"}]})"},
        {"an initial balance past 32 bits", R"({"currencies": [{"code": "GD", "initial": 1.5e300}]})"},
        {"a fractional initial balance", R"({"currencies": [{"code": "GD", "initial": 2.5}]})"},
        {"a price past 32 bits", R"({"catalogs": {"1": [{"itemId": "x", "prices": {"FR": 4294967296}}]}})"},
    };
    // Signed in once before the bad seeds, so the loop also shows that a refused load leaves the
    // session open.
    const auto login = b.Login(backend::IdentityKind::ANDROID_DEVICE, DeviceLogin(b, true));
    ASSERT_TRUE(login.Ok());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(b.LoadSeed(c.seed).Ok());
        // A load that cleared the old catalog before finding the error would answer with an empty
        // list here.
        const auto catalog = b.GetCatalogItems(login.Value().sessionTicket, "1");
        ASSERT_TRUE(catalog.Ok());
        EXPECT_FALSE(catalog.Value().empty());
    }
}

// Source readings are in seconds and the clock is in milliseconds. From 1000 at reading 100, a
// step of 2.5 gives 1000 + 2500 = 3500; after SetNow(50000), only the one second that follows is
// added, giving 51000.
TEST(ServerClock, StartsWhereSetAndAdvancesWithItsSource) {
    double seconds = 100;
    backend::ServerClock clock([&] { return seconds; }, 1000);
    EXPECT_EQ(clock.Now(), 1000);
    seconds += 2.5;
    EXPECT_EQ(clock.Now(), 3500);
    clock.SetNow(50000);
    seconds += 1;
    EXPECT_EQ(clock.Now(), 51000);
    // With no source given, the clock stands at its default start.
    backend::ServerClock still;
    EXPECT_EQ(still.Now(), backend::ServerClock::kSampleStart);
}

}  // namespace

namespace {

// Signs the same device in once more than the limit. With a limit of 3 that would be four
// sign-ins: ticket 0 is closed, and tickets 1 to 3 still work. Checking index 1 as well as the
// last shows that just the oldest one goes.
TEST(EmbeddedBackend, KeepsTheLatestSessionsOfAnAccountOpen) {
    backend::EmbeddedBackend b(":memory:");
    std::vector<std::string> tickets;
    for (size_t i = 0; i <= backend::EmbeddedBackend::kSessionsPerAccount; ++i) {
        const auto login = b.Login(backend::IdentityKind::ANDROID_DEVICE, DeviceLogin(b, true));
        ASSERT_TRUE(login.Ok());
        tickets.push_back(login.Value().sessionTicket);
    }
    EXPECT_EQ(b.GetTime(tickets.front()).Error().Code(), backend::ErrorCode::NotAuthenticated);
    EXPECT_TRUE(b.GetTime(tickets[1]).Ok());
    EXPECT_TRUE(b.GetTime(tickets.back()).Ok());
}

TEST(EmbeddedBackend, SeedsFromTheResourceTree) {
    // The seed is loaded by resource name below, so the root has to be set first.
    engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
    backend::EmbeddedBackend b(":memory:");
    ASSERT_TRUE(b.LoadSeedResource().Ok());
    const auto login = b.Login(backend::IdentityKind::ANDROID_DEVICE, DeviceLogin(b, true));
    ASSERT_TRUE(login.Ok());
    const auto data = b.GetTitleData(login.Value().sessionTicket, {"VersionAll"});
    ASSERT_TRUE(data.Ok());
    EXPECT_EQ(data.Value().count("VersionAll"), 1u);
    // A resource that is not there comes back as a failed result, not as an exception.
    EXPECT_FALSE(b.LoadSeedResource("Backend/none").Ok());
}

}  // namespace

namespace {

// Records what the tournament scripts hand over, and writes a tier the way the runner will.
class RecordingRunner : public backend::TournamentRunner {
public:
    void ChangeTier(backend::EmbeddedBackend&) override { ++changes; }
    // Calls back into the back end that is still running the script, so both writes have to work
    // inside the transaction already open there.
    void AddTierPlayers(backend::EmbeddedBackend& b, const std::string& leaderboard,
                        const std::vector<std::string>& playerIds) override {
        for (const auto& id : playerIds) {
            EXPECT_TRUE(b.AdminSetUserData(id, "TournamentTier", leaderboard).Ok());
            EXPECT_TRUE(b.AdminSetStatistic(id, leaderboard, 0).Ok());
        }
        // Appended, not assigned, so several script calls would add up in order.
        added.insert(added.end(), playerIds.begin(), playerIds.end());
    }
    int changes = 0;
    std::vector<std::string> added;
};

TEST(EmbeddedBackend, TheTournamentScriptsReachTheRunnerInTheirTransaction) {
    backend::EmbeddedBackend b(":memory:");
    // Shared with the back end, so the test can still read what was recorded after the scripts
    // have run.
    auto runner = std::make_shared<RecordingRunner>();
    b.SetTournamentRunner(runner);
    const auto tester = b.Login(backend::IdentityKind::ANDROID_DEVICE, DeviceLogin(b, true));
    ASSERT_TRUE(tester.Ok());
    // The player id is known only after the sign-in, so the tester list is set here, before the
    // scripts are called.
    b.SetTesterPlayerIds({tester.Value().playerId});
    const std::string ticket = tester.Value().sessionTicket;
    const nlohmann::json ids = nlohmann::json::array({tester.Value().playerId});
    // The ids are encoded twice: the array is dumped to text, and that text becomes a string
    // inside the argument's own JSON.
    ASSERT_TRUE(b.ExecuteCloudScript(ticket, {"addTierPlayer", nlohmann::json{{"leaderboardName", "Gold1"}, {"playerIds", ids.dump()}}.dump(), true}).Ok());
    ASSERT_TRUE(b.ExecuteCloudScript(ticket, {"changeTounamentTier", "{}", true}).Ok());
    EXPECT_EQ(runner->changes, 1);
    EXPECT_EQ(runner->added, std::vector<std::string>{tester.Value().playerId});
    // Read through the player's own call, which shows that what the runner wrote was kept when the
    // script finished.
    const auto data = b.GetUserData(ticket, {"TournamentTier"});
    ASSERT_TRUE(data.Ok());
    EXPECT_EQ(data.Value().data.at("TournamentTier").value, "Gold1");
    const auto split = b.ExecuteCloudScript(ticket, {"splitTest", R"({"testString":"aa/bb/cc/dd"})", true});
    ASSERT_TRUE(split.Ok());
    EXPECT_EQ(split.Value().functionResult, R"(["aa","bb","cc","dd"])");
}

TEST(EmbeddedBackend, AnOrderUnderWayKeepsItsLinesThroughANewSeed) {
    backend::EmbeddedBackend b(":memory:");
    ASSERT_TRUE(b.LoadSeed(ReadSeed()).Ok());
    const auto login = b.Login(backend::IdentityKind::ANDROID_DEVICE, DeviceLogin(b, true));
    ASSERT_TRUE(login.Ok());
    const std::string ticket = login.Value().sessionTicket;
    const auto started = b.StartPurchase(ticket, {"1", {{"sword1", 2}}});
    ASSERT_TRUE(started.Ok());
    // This seed has a currency but no catalog, so the two items and their WEAPON class at the
    // confirm must come from what the order stored at its start. FR stays defined because the
    // payment still needs it.
    ASSERT_TRUE(b.LoadSeed(R"({"currencies": [{"code": "FR", "initial": 0}]})").Ok());
    ASSERT_TRUE(b.PayForPurchase(ticket, {started.Value().orderId, "FR", started.Value().paymentOptions.at(0).providerName}).Ok());
    const auto confirmed = b.ConfirmPurchase(ticket, started.Value().orderId);
    ASSERT_TRUE(confirmed.Ok());
    ASSERT_EQ(confirmed.Value().items.size(), 2u);
    EXPECT_EQ(confirmed.Value().items[0].itemClass, "WEAPON");
}

// The figures a client sends of its own jewels and gold are recorded for the operator to audit,
// never taken as balances; a refused call records nothing.
TEST(EmbeddedBackend, TheClientsFiguresAreRecordedForAudit) {
    using nlohmann::json;
    backend::EmbeddedBackend b(":memory:");
    ASSERT_TRUE(b.LoadSeed(ReadSeed()).Ok());
    const auto login = b.Login(backend::IdentityKind::ANDROID_DEVICE, DeviceLogin(b, true));
    ASSERT_TRUE(login.Ok());
    const std::string ticket = login.Value().sessionTicket;
    const std::string playerId = login.Value().playerId;
    const auto bought = b.PurchaseItem(ticket, {"1", "sword2", "GD", 1234});
    ASSERT_TRUE(bought.Ok());
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(b.AdminPurchaseRecords(playerId), (std::vector<backend::EmbeddedBackend::PurchaseRecord>{{"1", "sword2", "GD", 1234}}))
        << "the gold price as the client sent it";
    const std::string id = bought.Value().items.at(0).itemInstanceId;
    struct Case {
        const char* name;
        const char* function;
        json args;
        bool refused;
    };
    // The refused row sends its key as the text "1001", where the accepted jewel purchase sends
    // the number 1001.
    const Case cases[] = {
        {"the jewel balance with item data", "itemCustomDataUpdate_type",
         {{"jewel", 120}, {"csType", 1}, {"itemRarity", 4}, {"itemLevel", 7}, {"itemUpgrade", 2}, {"ItemInstanceId", id}}, false},
        {"a jewel purchase", "recordBuyJewel", {{"key", 1001}, {"beforeJewel", 500}, {"afterJewel", 600}}, false},
        {"gold handed back by a reset", "resetItem",
         {{"addGold", 300}, {"itemRarity", 3}, {"itemLevel", 1}, {"itemUpgrade", 0}, {"ItemInstanceId", id},
          {"playerData", {{"Equipment", "a/b/////_//"}, {"UpgradeStone", "0/0/0/0/0/0"}}}},
         false},
        {"a refused call", "recordBuyJewel", {{"key", "1001"}, {"beforeJewel", 1}, {"afterJewel", 0}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Records pile up on the one account from case to case, so each case is measured against
        // the count before it.
        const size_t before = b.AdminScriptRecords(playerId).size();
        EXPECT_EQ(b.ExecuteCloudScript(ticket, {c.function, c.args.dump(), true}).Ok(), !c.refused);
        const auto records = b.AdminScriptRecords(playerId);
        if (c.refused) {
            EXPECT_EQ(records.size(), before);
            continue;
        }
        ASSERT_EQ(records.size(), before + 1);
        EXPECT_EQ(records.back().first, c.function);
        // Compared as parsed JSON, so key order and spacing in the stored text do not matter.
        EXPECT_EQ(json::parse(records.back().second), c.args);
    }
    const auto inventory = b.GetUserInventory(ticket);
    ASSERT_TRUE(inventory.Ok());
    EXPECT_EQ(inventory.Value().virtualCurrency.at("JW"), 0) << "a jewel figure is not a balance";
}

TEST(EmbeddedBackend, MailItemsArriveWithTheirCustomData) {
    backend::EmbeddedBackend b(":memory:");
    ASSERT_TRUE(b.LoadSeed(ReadSeed(true)).Ok());
    const auto login = b.Login(backend::IdentityKind::ANDROID_DEVICE, DeviceLogin(b, true));
    ASSERT_TRUE(login.Ok());
    ASSERT_TRUE(b.AdminGrantItem(login.Value().playerId, "Post", "post_welcome", {{"Body", "post_body_welcome"}}).Ok());
    // The count of two checked below also shows that this refused grant left nothing behind.
    EXPECT_FALSE(b.AdminGrantItem(login.Value().playerId, "Post", "no_such_letter", {}).Ok());
    const auto inventory = b.GetUserInventory(login.Value().sessionTicket);
    ASSERT_TRUE(inventory.Ok());
    ASSERT_EQ(inventory.Value().inventory.size(), 2u) << "the seed's welcome letter, then the one sent";
    const auto& welcome = inventory.Value().inventory[0];
    EXPECT_EQ(welcome.catalogVersion, "Post");
    EXPECT_EQ(welcome.itemId, "post_welcome");
    // Compares the whole map, so an additional key would fail the test as surely as a missing one.
    EXPECT_EQ(welcome.customData, (std::map<std::string, std::string>{{"Body", "post_body_letter"},
                                                                     {"EndDate", "2030_1_1_5_0_0"},
                                                                     {"Equipment", "sword2_0_3_1"},
                                                                     {"Title", "Welcome letter"}}));
    EXPECT_EQ(inventory.Value().inventory[1].customData.at("Body"), "post_body_welcome");

    // A second sign-in of the account gets no second letter; a seed that names an item no catalog
    // holds does not load.
    const auto again = b.Login(backend::IdentityKind::ANDROID_DEVICE, DeviceLogin(b, true));
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(b.GetUserInventory(again.Value().sessionTicket).Value().inventory.size(), 2u);
    EXPECT_FALSE(b.LoadSeed(R"({"newAccountItems": [{"catalogVersion": "Post", "itemId": "none"}]})").Ok());
}

}  // namespace

namespace {

// Runs the same SQL text again while its first result is half read. If both loops stepped one
// shared statement, the inner loop would use up the outer one's rows, and the nine pairs could not
// come out. Each pair is outer times ten plus inner, so 23 means row 2 outside and row 3 inside.
TEST(Database, AQueryRunWhileTheSameQueryIsReadGetsAStatementOfItsOwn) {
    backend::Database db(":memory:");
    db.Exec("CREATE TABLE t (v INTEGER); INSERT INTO t VALUES (1), (2), (3);");
    std::vector<std::int64_t> pairs;
    auto outer = db.Query("SELECT v FROM t ORDER BY v");
    while (outer.Step()) {
        auto inner = db.Query("SELECT v FROM t ORDER BY v");
        while (inner.Step()) pairs.push_back(outer.Int(0) * 10 + inner.Int(0));
    }
    EXPECT_EQ(pairs, (std::vector<std::int64_t>{11, 12, 13, 21, 22, 23, 31, 32, 33}));
}

TEST(EmbeddedBackend, RefusesAFileThatIsNoDatabase) {
    TempDir dir;
    const auto file = dir.path / "garbage.db";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement.
    // It must not be empty, because SQLite takes an empty file for a new database.
    std::ofstream(file) << std::string(4096, 'g');
    EXPECT_THROW(backend::EmbeddedBackend{file.string()}, backend::DatabaseError);
}

// The back end cannot tell a made-up identity from a real one by itself: without the provider's
// verifier, a code-based sign-in is refused rather than trusted.
TEST(EmbeddedBackendTest, CodeSignInsAreRefusedUntilTheirProvidersVerifierIsSet) {
    auto games = std::make_shared<engine::LocalGamesSignIn>();
    auto center = std::make_shared<engine::LocalGameCenterSignIn>();
    struct Case {
        const char* name;
        backend::IdentityKind kind;
        std::string code;
        backend::ErrorCode refusal;
    };
    // Each code is issued once and used in both loops, so the first refusal must not use it up.
    const Case cases[] = {
        {"games account", backend::IdentityKind::GOOGLE, games->IssueCode("g-1", "g1@example.com"),
         backend::ErrorCode::InvalidGoogleToken},
        {"game center", backend::IdentityKind::GAME_CENTER, center->IssueCode("G:1"),
         backend::ErrorCode::InvalidGameCenterAuthentication},
    };
    backend::EmbeddedBackend b(":memory:");
    ASSERT_TRUE(b.LoadSeed(ReadSeed()).Ok());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const backend::LoginRequest request{b.Settings().titleId, c.code, true, {}};
        const auto refused = b.Login(c.kind, request);
        ASSERT_FALSE(refused.Ok());
        EXPECT_EQ(refused.Error().Code(), c.refusal);
    }
    // The verifiers are the same objects that issued the codes, so the only thing that changes
    // between the two loops is that the back end can now check them.
    b.SetAuthCodeVerifier(games);
    b.SetGameCenterVerifier(center);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(b.Login(c.kind, {b.Settings().titleId, c.code, true, {}}).Ok());
    }
}

}  // namespace
