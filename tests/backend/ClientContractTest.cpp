// The contract every backend::Client implementation passes; the embedded one is instantiated at
// the end of the file, a networked one would add its own harness.
#include "tests/backend/ContractHarness.h"

#include "backend/EmbeddedBackend.h"
#include "backend/EmbeddedClient.h"

#include "engine/MainThreadQueue.h"
#include "engine/devices/LocalGameCenterSignIn.h"
#include "engine/devices/LocalGamesSignIn.h"
#include "engine/devices/LocalPurchaseStore.h"

#include <fstream>
#include <map>
#include <sstream>

namespace contract {
namespace {

using backend::Client;
using backend::ErrorCode;
using nlohmann::json;

// Call uses this budget twice: up to 3 frames waiting for the first answer, then exactly 3 more
// watching for a second one. A test that needs a longer delay drives Frame by hand, as the latency
// test does.
constexpr int kAnswerFrames = 3;

// The sample seed; its welcome letter left out unless asked, as these tests count what an
// account's own operations put in its inventory.
std::string ReadSeed(bool welcomeLetter = false) {
    std::ifstream in(std::string(RUNSLASH_RESOURCE_TREE) + "/Backend/seed.json");
    std::ostringstream text;
    text << in.rdbuf();
    if (welcomeLetter) return text.str();
    // This overload of parse throws on malformed text, and that includes the empty text left when
    // the file can't be opened. A missing seed therefore stops the test while its harness is being
    // built, before any sign-in could give a misleading result.
    nlohmann::json seed = nlohmann::json::parse(text.str());
    seed.erase("newAccountItems");
    return seed.dump();
}

// Runs the back end in the test process. All devices of one harness are built over the same
// backend and queue, which is how an account made through one device is found through another, and
// one Frame delivers answers for all of them. Time is the harness's own counter, so tests need no
// real waiting.
class EmbeddedHarness : public ContractHarness {
public:
    // Members are initialized before this body runs, so signIn, gameCenter, store and seconds can
    // be used here although they are declared at the end of the class.
    EmbeddedHarness() : backend(":memory:") {
        const auto seeded = backend.LoadSeed(ReadSeed());
        // EXPECT is used because ASSERT returns early from its function, which a constructor
        // doesn't allow. A seed that fails to load is thus reported, and the construction goes on.
        EXPECT_TRUE(seeded.Ok()) << (seeded.Ok() ? "" : seeded.Error().GenerateErrorReport());
        // The object that issues codes for a test is the same one the back end asks to verify
        // them. That is why the harness keeps its own pointer to each: IssueAuthCode,
        // IssueGameCenterCode and IssueReceipt must reach the very instances registered here and
        // in the next two lines.
        backend.SetAuthCodeVerifier(signIn);
        backend.SetGameCenterVerifier(gameCenter);
        backend.SetReceiptVerifier(store);
        // The clock reads the counter through this, not a copy of its value, so each Frame that
        // adds seconds is seen at once. The harness must stay in place as long as the backend uses
        // the source; both hold since the backend is its member and the factory puts the harness
        // on the heap.
        backend.Clock().SetSource([this] { return seconds; });
    }
    std::unique_ptr<Client> NewDevice() override { return std::make_unique<backend::EmbeddedClient>(backend, queue); }
    // The time is added before the queue is drained, so work that becomes due by this frame's
    // seconds can run in this frame. The frame number is raised first too, which makes the first
    // drained frame number 1.
    void Frame(double passed) override {
        seconds += passed;
        queue.Drain(++frame, seconds);
    }
    // The fault plan is reached through the one device, not through the backend. A test can
    // therefore fail a call on one client and use a second client to see what the back end really
    // did.
    void FailNext(Client& device, backend::Operation op, int count, const backend::ErrorReport& report,
                  backend::FaultPlan::Stage stage) override {
        Embedded(device).Faults().FailNext(op, count, report, stage);
    }
    void SetLatency(Client& device, backend::Operation op, backend::FaultPlan::Latency latency) override {
        Embedded(device).Faults().SetLatency(op, latency);
    }
    std::string SignedInPlayer(Client& device) override { return Embedded(device).PlayerId(); }
    std::string TitleId() const override { return backend.Settings().titleId; }
    std::string IssueAuthCode(const std::string& userId, const std::string& email) override {
        return signIn->IssueCode(userId, email);
    }
    std::string IssueGameCenterCode(const std::string& playerId) override { return gameCenter->IssueCode(playerId); }
    // The setter takes the whole set, so the current one is copied, extended and written back.
    // Passing just the new id would drop the testers marked earlier. Marking the same id twice
    // leaves the set as it was.
    void MarkTester(const std::string& playerId) override {
        auto testers = backend.Settings().testerPlayerIds;
        testers.insert(playerId);
        backend.SetTesterPlayerIds(testers);
    }
    backend::UtcMillis ServerNow() override { return backend.Clock().Now(); }
    // The purchase answers on another thread and its callback writes into the local variable by
    // reference. WaitForThreads must come before the return: without it the result could be read
    // before it is filled, and the callback could write to a variable that no longer exists.
    StoreReceipt IssueReceipt(const std::string& productId) override {
        StoreReceipt issued;
        store->delivery.SetMode(engine::CallbackDelivery::Mode::OTHER_THREAD);
        store->Purchase(productId, [&](const engine::PurchaseStore::Result& r) { issued = {r.receipt, r.transactionId}; });
        store->delivery.WaitForThreads();
        return issued;
    }

private:
    // Casting to a reference makes a wrong client type throw std::bad_cast, where a pointer cast
    // would give null. Any client passed to the fault and player id helpers must come from this
    // harness's NewDevice.
    static backend::EmbeddedClient& Embedded(Client& device) { return dynamic_cast<backend::EmbeddedClient&>(device); }

    backend::EmbeddedBackend backend;
    engine::MainThreadQueue queue;
    std::shared_ptr<engine::LocalGamesSignIn> signIn = std::make_shared<engine::LocalGamesSignIn>();
    std::shared_ptr<engine::LocalGameCenterSignIn> gameCenter = std::make_shared<engine::LocalGameCenterSignIn>();
    std::shared_ptr<engine::LocalPurchaseStore> store = std::make_shared<engine::LocalPurchaseStore>();
    // These two counters are the harness's whole notion of time: both are handed to the queue on
    // each Frame, and seconds also feeds the back end's clock.
    std::int64_t frame = 0;
    double seconds = 0;
};

// The tests below speak to the back end through Client and to its surroundings through
// ContractHarness, without naming the embedded classes. That keeps them usable for any
// implementation that supplies a HarnessFactory, so a new test should ask the harness for what
// Client can't do.
class ClientContract : public ::testing::TestWithParam<HarnessFactory> {
protected:
    // GoogleTest builds a new fixture for each test, so each test gets its own harness. Accounts,
    // testers and planned faults of one test don't reach the next, which lets tests reuse items
    // and coupon codes freely.
    void SetUp() override { harness = GetParam().make(); }

    // Runs frames until the call has answered, then a few more to see that it answers only once.
    template <typename T, typename F>
    Answer<T> Call(F&& call) {
        // The callable receives the Answer and takes its Ok and Err callbacks from it, so this one
        // helper fits every Client method. T can't be deduced from the callable, which is why
        // callers name the result type.
        Answer<T> answer;
        call(answer);
        // An answer given during the call itself skips this loop. One that comes on the first
        // frame ends it after one, and with the 3 frames below 4 have run in total. A call that
        // stays silent uses all 6 and then fails the count check. Each Call therefore moves the
        // frame count on, by 3 to 6.
        for (int i = 0; i < kAnswerFrames && answer.Count() == 0; ++i) harness->Frame();
        for (int i = 0; i < kAnswerFrames; ++i) harness->Frame();
        EXPECT_EQ(answer.Count(), 1) << "every call answers exactly once";
        return answer;
    }

    // The title id comes from the harness because each implementation may have its own. The
    // identity is whatever the sign-in kind expects: a plain id for devices and custom ids, a
    // freshly issued code for the Google and Game Center kinds. The infoRequest keeps its
    // defaults, so a test that wants account data sets those flags itself.
    backend::LoginRequest Request(const std::string& identity, bool create) const {
        backend::LoginRequest r;
        r.titleId = harness->TitleId();
        r.identity = identity;
        r.createAccount = create;
        return r;
    }

    // Maps a kind to its Client method, so tests can be written as tables over IdentityKind. A
    // kind without a case here would call nothing, and Call would then report that no answer came.
    Answer<backend::LoginResult> Login(Client& c, backend::IdentityKind kind, const backend::LoginRequest& r) {
        return Call<backend::LoginResult>([&](auto& a) {
            switch (kind) {
                case backend::IdentityKind::ANDROID_DEVICE: c.LoginWithAndroidDeviceID(r, a.Ok(), a.Err()); break;
                case backend::IdentityKind::CUSTOM: c.LoginWithCustomID(r, a.Ok(), a.Err()); break;
                case backend::IdentityKind::GOOGLE: c.LoginWithGoogleAccount(r, a.Ok(), a.Err()); break;
                case backend::IdentityKind::IOS_DEVICE: c.LoginWithIOSDeviceID(r, a.Ok(), a.Err()); break;
                case backend::IdentityKind::GAME_CENTER: c.LoginWithGameCenter(r, a.Ok(), a.Err()); break;
            }
        });
    }

    // Signs in with createAccount set, so a known custom id opens its existing account and an
    // unknown one makes it. Calling it twice with one id gives two devices on the same account. On
    // failure the client is still returned and playerId keeps what it held, with the failure
    // recorded by EXPECT.
    std::unique_ptr<Client> SignedIn(const std::string& customId, std::string* playerId = nullptr) {
        auto c = harness->NewDevice();
        const auto a = Login(*c, backend::IdentityKind::CUSTOM, Request(customId, true));
        EXPECT_TRUE(a.Succeeded());
        if (playerId && a.Succeeded()) *playerId = a.Value().playerId;
        return c;
    }

    // The arguments travel as JSON text, so args is dumped here. A list inside them must be dumped
    // by the caller as well: listData is a string holding an array, which ends up encoded twice.
    Answer<backend::ExecuteScriptResult> Script(Client& c, const std::string& name, const json& args) {
        return Call<backend::ExecuteScriptResult>([&](auto& a) {
            c.ExecuteCloudScript(backend::ExecuteScriptRequest{name, args.dump(), true}, a.Ok(), a.Err());
        });
    }

    // The zero-price grant chain: start in catalog "1", pay in "FR", confirm.
    std::vector<backend::ItemInstance> Grant(Client& c, const std::vector<std::pair<std::string, int>>& lines) {
        // Each line becomes an item id with a quantity, so {"sword1", 2} asks for two separate
        // instances. The order id from this step is what ties the pay and confirm steps to it.
        backend::StartPurchaseRequest start{"1", {}};
        for (const auto& [id, n] : lines) start.items.push_back({id, n});
        const auto started = Call<backend::StartPurchaseResult>([&](auto& a) { c.StartPurchase(start, a.Ok(), a.Err()); });
        EXPECT_TRUE(started.Succeeded());
        // The steps below read the order id and payment options from Value, so a failed start ends
        // here with no items. The failure itself is already recorded by the line above.
        if (!started.Succeeded()) return {};
        std::string provider;
        // Takes the first option that accepts "FR" and ignores later ones. Provider names are read
        // from the answer so that no test depends on what a back end calls its payment provider.
        for (const auto& o : started.Value().paymentOptions) {
            if (o.currency == "FR" && provider.empty()) provider = o.providerName;
        }
        const auto paid = Call<backend::PayForPurchaseResult>([&](auto& a) {
            c.PayForPurchase({started.Value().orderId, "FR", provider}, a.Ok(), a.Err());
        });
        EXPECT_TRUE(paid.Succeeded());
        const auto confirmed = Call<backend::ConfirmPurchaseResult>(
            [&](auto& a) { c.ConfirmPurchase(paid.Value().orderId, a.Ok(), a.Err()); });
        EXPECT_TRUE(confirmed.Succeeded());
        return confirmed.Succeeded() ? confirmed.Value().items : std::vector<backend::ItemInstance>{};
    }

    // An empty string stands for a grant that gave nothing, since front on an empty vector is
    // undefined. The failure has been recorded in Grant by then, and a lookup of the empty id
    // won't match a granted item.
    std::string GrantOne(Client& c, const std::string& itemId = "sword1") {
        const auto items = Grant(c, {{itemId, 1}});
        return items.empty() ? std::string() : items.front().itemInstanceId;
    }

    // Asks the back end on each call and keeps nothing, so a test sees the state after its latest
    // operation. A failed request is recorded and gives an empty result, which lets the callers
    // loop over it without a check.
    backend::InventoryResult Inventory(Client& c) {
        const auto a = Call<backend::InventoryResult>([&](auto& x) { c.GetUserInventory(x.Ok(), x.Err()); });
        EXPECT_TRUE(a.Succeeded());
        return a.Succeeded() ? a.Value() : backend::InventoryResult{};
    }

    // A missing instance is a test failure, not just an empty map. Otherwise an item that was
    // wrongly deleted would look the same as one that has no custom data, and the tests that
    // expect an empty map would pass.
    std::map<std::string, std::string> CustomData(Client& c, const std::string& instanceId) {
        // The loop binds a member of a temporary result, and that keeps the whole InventoryResult
        // alive until the loop ends. It works because Inventory returns by value and the member is
        // named directly.
        for (const auto& item : Inventory(c).inventory) {
            if (item.itemInstanceId == instanceId) return item.customData;
        }
        ADD_FAILURE() << "no instance " << instanceId;
        return {};
    }

    // Unlike CustomData, absence is a normal answer here, so tests can use it to check that an
    // item was deleted.
    bool Owns(Client& c, const std::string& instanceId) {
        for (const auto& item : Inventory(c).inventory) {
            if (item.itemInstanceId == instanceId) return true;
        }
        return false;
    }

    // Clients made by NewDevice work on objects the harness owns, so they must be gone before it
    // is. Clients held as locals of a test body meet this, as the body ends before the fixture is
    // destroyed. Don't keep one in a fixture member declared above this one.
    std::unique_ptr<ContractHarness> harness;
};

// --- Sign-in and identities -------------------------------------------------------------------

TEST_P(ClientContract, EverySignInKindCreatesOrRefusesByItsFlag) {
    // Tells how a case shows who it is: by sending the identity itself, or by sending a code that
    // a provider issued for that identity.
    enum class Proof { ITSELF, GAMES_CODE, GAME_CENTER_CODE };
    struct Case {
        const char* name;
        backend::IdentityKind kind;
        Proof proof;
    };
    const Case cases[] = {{"device id", backend::IdentityKind::ANDROID_DEVICE, Proof::ITSELF},
                          {"custom id", backend::IdentityKind::CUSTOM, Proof::ITSELF},
                          {"games account", backend::IdentityKind::GOOGLE, Proof::GAMES_CODE},
                          {"iOS device id", backend::IdentityKind::IOS_DEVICE, Proof::ITSELF},
                          {"game center", backend::IdentityKind::GAME_CENTER, Proof::GAME_CENTER_CODE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The kind's name is part of the identity, so no case can be answered by an account an
        // earlier case created.
        const std::string identity = std::string("identity of ") + c.name;
        // Code-based kinds get a fresh code per sign-in, all naming the same identity.
        const auto code = [&] {
            switch (c.proof) {
                case Proof::GAMES_CODE: return harness->IssueAuthCode(identity, "p@example.com");
                case Proof::GAME_CENTER_CODE: return harness->IssueGameCenterCode(identity);
                // Breaks out to the shared return, which hands over the identity unchanged. All
                // returns of this lambda must have the same type, here std::string, for its return
                // type to be deduced.
                case Proof::ITSELF: break;
            }
            return identity;
        };
        auto device = harness->NewDevice();
        // The refusal must be tried before the account is made; afterwards the same request would
        // sign in. Trying it on the same device also shows that a refused sign-in doesn't hinder
        // the next one.
        const auto refused = Login(*device, c.kind, Request(code(), false));
        EXPECT_EQ(refused.ErrorCode(), static_cast<int>(ErrorCode::AccountNotFound));
        const auto created = Login(*device, c.kind, Request(code(), true));
        ASSERT_TRUE(created.Succeeded());
        EXPECT_TRUE(created.Value().newlyCreated);
        EXPECT_FALSE(created.Value().sessionTicket.empty());
        // A new device is used so that the account must come from the back end and not from
        // anything the first client remembers. The temporary client lives until the whole Login
        // expression ends, so it is still there for all frames Call runs.
        const auto again = Login(*harness->NewDevice(), c.kind, Request(code(), false));
        ASSERT_TRUE(again.Succeeded());
        EXPECT_FALSE(again.Value().newlyCreated);
        EXPECT_EQ(again.Value().playerId, created.Value().playerId);
    }
}

TEST_P(ClientContract, SignInRefusesAForeignTitleAndCodesItsProviderDidNotIssue) {
    auto device = harness->NewDevice();
    // Everything but the title id is valid and account creation is allowed, so the title is the
    // one thing left to refuse.
    auto wrongTitle = Request("device-1", true);
    wrongTitle.titleId = "ANOTHER";
    EXPECT_EQ(Login(*device, backend::IdentityKind::ANDROID_DEVICE, wrongTitle).ErrorCode(),
              static_cast<int>(ErrorCode::InvalidTitleId));
    struct Case {
        const char* name;
        backend::IdentityKind kind;
        std::string code;
        ErrorCode refusal;
    };
    // The cases cross the two providers on the same player "G:7": a code one of them really issued
    // is offered to the other. The bare id shows that knowing a player's id is no proof of being
    // that player.
    const Case cases[] = {
        {"a made-up games code", backend::IdentityKind::GOOGLE, "made-up-code", ErrorCode::InvalidGoogleToken},
        {"a game-center code as a games code", backend::IdentityKind::GOOGLE, harness->IssueGameCenterCode("G:7"),
         ErrorCode::InvalidGoogleToken},
        {"a bare game-center player id", backend::IdentityKind::GAME_CENTER, "G:7",
         ErrorCode::InvalidGameCenterAuthentication},
        {"a games code as a game-center code", backend::IdentityKind::GAME_CENTER,
         harness->IssueAuthCode("G:7", "p@example.com"), ErrorCode::InvalidGameCenterAuthentication},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Creation is allowed on purpose. With it off, a back end that skipped the code check
        // could still answer with a refusal because no such account exists.
        EXPECT_EQ(Login(*device, c.kind, Request(c.code, true)).ErrorCode(), static_cast<int>(c.refusal));
    }
}

TEST_P(ClientContract, SignInReturnsOnlyTheAccountDataAsked) {
    auto first = SignedIn("data-player");
    // The account gets one data key and one item first, so the counts below show real content and
    // not just fields that are present. The second, empty list of the request names keys to
    // remove.
    ASSERT_TRUE(Call<backend::UserDataResult>([&](auto& a) {
                    first->UpdateUserData({{{"PlayerData", "{}"}}, {}}, a.Ok(), a.Err());
                }).Succeeded());
    GrantOne(*first);

    // Four flags are set, and the two blocks left out, account info and player statistics, must
    // stay absent. The currency balances have no flag of their own here: they are expected along
    // with the inventory.
    auto request = Request("data-player", false);
    request.infoRequest.getPlayerProfile = true;
    request.infoRequest.profileConstraints.showStatistics = true;
    request.infoRequest.getUserData = true;
    request.infoRequest.getUserInventory = true;
    const auto full = Login(*harness->NewDevice(), backend::IdentityKind::CUSTOM, request);
    ASSERT_TRUE(full.Succeeded());
    const auto& payload = full.Value().infoResultPayload;
    ASSERT_TRUE(payload.playerProfile && payload.userData && payload.userInventory && payload.userVirtualCurrency);
    EXPECT_EQ(payload.userData->count("PlayerData"), 1u);
    EXPECT_EQ(payload.userInventory->size(), 1u);
    // No statistic was ever written for this player, so has_value checks that the block was asked
    // for and delivered, not that it holds anything. The separate playerStatistics block below
    // wasn't asked for and must be missing.
    EXPECT_TRUE(payload.playerProfile->statistics.has_value());
    EXPECT_FALSE(payload.accountInfo.has_value());
    EXPECT_FALSE(payload.playerStatistics.has_value());

    // The same account without any flags shows that the data above was sent because it was asked
    // for, and not because it exists.
    const auto bare = Login(*harness->NewDevice(), backend::IdentityKind::CUSTOM, Request("data-player", false));
    ASSERT_TRUE(bare.Succeeded());
    EXPECT_FALSE(bare.Value().infoResultPayload.userData.has_value());
    EXPECT_FALSE(bare.Value().infoResultPayload.userInventory.has_value());
}

TEST_P(ClientContract, LinkingAnIdentityLinkedElsewhereIsRefused) {
    auto a = SignedIn("link-a");
    auto b = SignedIn("link-b");
    const auto link = [&](Client& c, const std::string& user, bool force) {
        const std::string code = harness->IssueAuthCode(user, user + "@example.com");
        return Call<backend::Empty>([&](auto& x) { c.LinkGoogleAccount({code, force}, x.Ok(), x.Err()); });
    };
    EXPECT_TRUE(link(*a, "games-1", false).Succeeded());
    EXPECT_TRUE(link(*a, "games-1", false).Succeeded()) << "linking the same identity again changes nothing";
    // The two refusals look alike but differ in whose side is taken: here account a already has
    // another games identity, while on the next line the identity already belongs to another
    // account. Both need the first link above to have succeeded.
    EXPECT_EQ(link(*a, "games-2", false).ErrorCode(), static_cast<int>(ErrorCode::AccountAlreadyLinked));
    EXPECT_EQ(link(*b, "games-1", false).ErrorCode(), static_cast<int>(ErrorCode::LinkedAccountAlreadyClaimed));

    // Creation is off, so success proves that the games identity leads to an existing account.
    auto request = Request(harness->IssueAuthCode("games-1", "games-1@example.com"), false);
    request.infoRequest.getUserAccountInfo = true;
    const auto viaGames = Login(*harness->NewDevice(), backend::IdentityKind::GOOGLE, request);
    ASSERT_TRUE(viaGames.Succeeded());
    ASSERT_TRUE(viaGames.Value().infoResultPayload.accountInfo.has_value());
    EXPECT_EQ(viaGames.Value().infoResultPayload.accountInfo->googleEmail, "games-1@example.com");

    // Signs in to the existing link-b account once more just to learn its player id; the extra
    // client is dropped at once. The id is needed to show below that the identity changed hands
    // and didn't get a new account.
    std::string bId;
    SignedIn("link-b", &bId);
    EXPECT_TRUE(link(*b, "games-1", true).Succeeded()) << "force-link moves a verified identity";
    const auto moved = Login(*harness->NewDevice(), backend::IdentityKind::GOOGLE,
                             Request(harness->IssueAuthCode("games-1", "games-1@example.com"), false));
    ASSERT_TRUE(moved.Succeeded());
    EXPECT_EQ(moved.Value().playerId, bId);
}

// The account was made with a custom id, which stays after the games identity is unlinked. That is
// what makes the unlink allowed here; an account's last identity is refused, as a later test
// checks.
TEST_P(ClientContract, UnlinkedIdentitiesNoLongerSignIn) {
    auto a = SignedIn("unlink-a");
    const std::string code = harness->IssueAuthCode("games-u", "u@example.com");
    ASSERT_TRUE(Call<backend::Empty>([&](auto& x) { a->LinkGoogleAccount({code, false}, x.Ok(), x.Err()); }).Succeeded());
    EXPECT_TRUE(Call<backend::Empty>([&](auto& x) { a->UnlinkGoogleAccount(x.Ok(), x.Err()); }).Succeeded());
    // A fresh code names the same user, so the provider still vouches for it. Since creation is
    // off, AccountNotFound shows that the link is gone, not that the proof was bad.
    EXPECT_EQ(Login(*harness->NewDevice(), backend::IdentityKind::GOOGLE,
                    Request(harness->IssueAuthCode("games-u", "u@example.com"), false))
                  .ErrorCode(),
              static_cast<int>(ErrorCode::AccountNotFound));
    // This account never had a Game Center identity, so removing one has its own error and doesn't
    // quietly succeed.
    EXPECT_EQ(Call<backend::Empty>([&](auto& x) { a->UnlinkGameCenterAccount(x.Ok(), x.Err()); }).ErrorCode(),
              static_cast<int>(ErrorCode::LinkedIdentifierNotFound));
}

// Takes one call each from data, inventory and scripts on a device that never signed in. The
// script names an instance that doesn't exist, yet NotAuthenticated is expected, so the session
// has to be checked before the arguments.
TEST_P(ClientContract, EveryCallBeforeSignInIsRefused) {
    auto device = harness->NewDevice();
    EXPECT_EQ(Call<backend::UserDataResult>([&](auto& a) { device->GetUserData({}, a.Ok(), a.Err()); }).ErrorCode(),
              static_cast<int>(ErrorCode::NotAuthenticated));
    EXPECT_EQ(Call<backend::InventoryResult>([&](auto& a) { device->GetUserInventory(a.Ok(), a.Err()); }).ErrorCode(),
              static_cast<int>(ErrorCode::NotAuthenticated));
    EXPECT_EQ(Script(*device, "removeItem", {{"ItemInstanceId", "X"}}).ErrorCode(),
              static_cast<int>(ErrorCode::NotAuthenticated));
}

TEST_P(ClientContract, DeletedAccountsLoseTheirDataAndIdentities) {
    std::string id;
    auto a = SignedIn("doomed", &id);
    GrantOne(*a);
    ASSERT_TRUE(Call<backend::Empty>([&](auto& x) { a->DeleteAccount(x.Ok(), x.Err()); }).Succeeded());
    // The device that asked for the deletion loses its session with it, and the next call is
    // refused like one made before sign-in.
    EXPECT_EQ(Call<backend::UserDataResult>([&](auto& x) { a->GetUserData({}, x.Ok(), x.Err()); }).ErrorCode(),
              static_cast<int>(ErrorCode::NotAuthenticated));
    EXPECT_EQ(Login(*harness->NewDevice(), backend::IdentityKind::CUSTOM, Request("doomed", false)).ErrorCode(),
              static_cast<int>(ErrorCode::AccountNotFound));
    // The custom id is free again after the deletion. Signing in with creation on makes a new
    // account with another player id, and the sword granted above must not be in its inventory.
    std::string fresh;
    auto again = SignedIn("doomed", &fresh);
    EXPECT_NE(fresh, id);
    EXPECT_TRUE(Inventory(*again).inventory.empty());
}

TEST_P(ClientContract, UnlinkingTheLastIdentityIsRefused) {
    enum class Only { GAME_CENTER, IOS_DEVICE };
    struct Case {
        const char* name;
        Only only;
    };
    const Case cases[] = {{"a game-center account", Only::GAME_CENTER}, {"an iOS device account", Only::IOS_DEVICE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string identity = std::string("only identity of ") + c.name;
        // Signs in on a new device with the single identity of this case. The code or id is built
        // on each call, as the identity is used once to create the account and once more after the
        // refused unlink. The success check sits in here, so callers need none.
        const auto signIn = [&](bool create) {
            const auto kind = c.only == Only::GAME_CENTER ? backend::IdentityKind::GAME_CENTER : backend::IdentityKind::IOS_DEVICE;
            const auto proof = c.only == Only::GAME_CENTER ? harness->IssueGameCenterCode(identity) : identity;
            auto device = harness->NewDevice();
            const auto answer = Login(*device, kind, Request(proof, create));
            EXPECT_TRUE(answer.Succeeded());
            return device;
        };
        // The account is created through the identity itself and not through SignedIn, because
        // that would add a custom id and the unlink would no longer concern the last identity.
        auto device = signIn(true);
        const auto unlinked = Call<backend::Empty>([&](auto& x) {
            if (c.only == Only::GAME_CENTER) device->UnlinkGameCenterAccount(x.Ok(), x.Err());
            else device->UnlinkIOSDeviceID(x.Ok(), x.Err());
        });
        EXPECT_EQ(unlinked.ErrorCode(), static_cast<int>(ErrorCode::LastIdentityNotUnlinkable));
        signIn(false);  // the identity still signs in
    }
}

// --- Lost answers, failures and delays ----------------------------------------------------------

TEST_P(ClientContract, AFailureBeforeTheWorkAnswersItsReportAndChangesNothing) {
    auto a = SignedIn("fail-before");
    // The fault covers the next two writes, and the loop below makes three. Writes "0" and "1" get
    // the injected report, and write "2" goes through.
    harness->FailNext(*a, backend::Operation::UPDATE_USER_DATA, 2,
                      backend::ErrorReport::Make(ErrorCode::ServiceUnavailable, "injected"),
                      backend::FaultPlan::Stage::BEFORE_WORK);
    std::vector<int> outcomes;  // 0 success, else the error code
    for (int i = 0; i < 3; ++i) {
        const auto written = Call<backend::UserDataResult>([&](auto& x) {
            a->UpdateUserData({{{"PlayerData", std::to_string(i)}}, {}}, x.Ok(), x.Err());
        });
        outcomes.push_back(written.ErrorCode());
    }
    // 1499 is the number the injected ServiceUnavailable report carries, and 0 is what ErrorCode
    // gives for a success. The order matters as much as the counts: faults apply to the next calls
    // made and then run out.
    EXPECT_EQ(outcomes, (std::vector<int>{1499, 1499, 0}));
    const auto data = Call<backend::UserDataResult>([&](auto& x) { a->GetUserData({}, x.Ok(), x.Err()); });
    ASSERT_TRUE(data.Succeeded());
    EXPECT_EQ(data.Value().data.at("PlayerData").value, "2") << "the failed writes never reached the back end";
}

TEST_P(ClientContract, ALostConfirmMadeTheItemsAndTheResumedOneFindsThemMade) {
    // The steps are written out instead of using Grant, because the fault has to fall on the
    // confirm of an order that is already started and paid.
    auto a = SignedIn("lost-confirm");
    const auto started = Call<backend::StartPurchaseResult>([&](auto& x) { a->StartPurchase({"1", {{"sword1", 1}}}, x.Ok(), x.Err()); });
    ASSERT_TRUE(started.Succeeded());
    const std::string order = started.Value().orderId;
    ASSERT_TRUE(Call<backend::PayForPurchaseResult>([&](auto& x) {
                    a->PayForPurchase({order, "FR", started.Value().paymentOptions.at(0).providerName}, x.Ok(), x.Err());
                }).Succeeded());
    // AFTER_WORK lets the back end confirm the order and then replaces the answer with the report.
    // To the caller this looks the same as a call that never arrived.
    harness->FailNext(*a, backend::Operation::CONFIRM_PURCHASE, 1, backend::ErrorReport::Make(ErrorCode::ServiceUnavailable, "lost"),
                      backend::FaultPlan::Stage::AFTER_WORK);
    EXPECT_EQ(Call<backend::ConfirmPurchaseResult>([&](auto& x) { a->ConfirmPurchase(order, x.Ok(), x.Err()); }).ErrorCode(), 1499);
    const auto again = Call<backend::ConfirmPurchaseResult>([&](auto& x) { a->ConfirmPurchase(order, x.Ok(), x.Err()); });
    ASSERT_TRUE(again.Succeeded());
    // The order was already confirmed, so the repeated call succeeds but lists no items. A caller
    // that resumes a purchase can't take them from this answer; the inventory holds the one sword
    // the lost confirm made.
    EXPECT_TRUE(again.Value().items.empty());
    EXPECT_EQ(Inventory(*a).inventory.size(), 1u);
}

// The device learns only what reaches it: a sign-in or a deletion whose answer is lost leaves the
// device with the session and player id it had.
TEST_P(ClientContract, ALostOrFailedSignInLeavesTheDeviceAsItWas) {
    using Stage = backend::FaultPlan::Stage;
    // accountMade tells what the back end is left with, while signedInBefore and stage set up the
    // case. The device itself must behave the same whichever stage is used, as it can't tell the
    // two apart.
    struct Case {
        const char* name;
        bool signedInBefore;
        Stage stage;
        bool accountMade;  // the back end did the work
    };
    const Case cases[] = {{"a new device, the answer lost", false, Stage::AFTER_WORK, true},
                          {"a new device, the call lost", false, Stage::BEFORE_WORK, false},
                          {"a signed-in device, the answer lost", true, Stage::AFTER_WORK, true},
                          {"a signed-in device, the call lost", true, Stage::BEFORE_WORK, false}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter gives each case its own pair of accounts, such as before-0 and other-0.
        // Without it the account made in the first case would make the second one's final sign-in
        // succeed.
        const std::string mine = "before-" + std::to_string(n), other = "other-" + std::to_string(n);
        ++n;
        std::string before;
        // For a new device the string stays empty, and that is also what SignedInPlayer is
        // expected to give when nobody is signed in. One comparison below thus serves both kinds
        // of device.
        auto device = c.signedInBefore ? SignedIn(mine, &before) : harness->NewDevice();
        if (c.signedInBefore) {
            ASSERT_TRUE(Call<backend::UserDataResult>([&](auto& x) {
                            device->UpdateUserData({{{"PlayerData", mine}}, {}}, x.Ok(), x.Err());
                        }).Succeeded());
        }
        // Must be planned after SignedIn, which signs in with a custom id itself and would use up
        // the single fault.
        harness->FailNext(*device, backend::Operation::LOGIN_WITH_CUSTOM_ID, 1,
                          backend::ErrorReport::Make(ErrorCode::ServiceUnavailable, "lost"), c.stage);
        EXPECT_EQ(Login(*device, backend::IdentityKind::CUSTOM, Request(other, true)).ErrorCode(), 1499);
        EXPECT_EQ(harness->SignedInPlayer(*device), before);
        // Shows whose session the device still holds. The data was written under the first
        // account, so reading it back proves the failed sign-in didn't switch the device to the
        // other one.
        const auto data = Call<backend::UserDataResult>([&](auto& x) { device->GetUserData({}, x.Ok(), x.Err()); });
        if (c.signedInBefore) {
            ASSERT_TRUE(data.Succeeded());
            EXPECT_EQ(data.Value().data.at("PlayerData").value, mine) << "the device still acts for its own account";
        } else {
            EXPECT_EQ(data.ErrorCode(), static_cast<int>(ErrorCode::NotAuthenticated));
        }
        // A second device with creation off asks whether the account exists. It is found where
        // just the answer was lost and not found where the call was lost.
        const auto later = Login(*harness->NewDevice(), backend::IdentityKind::CUSTOM, Request(other, false));
        EXPECT_EQ(later.Succeeded(), c.accountMade);
    }
}

TEST_P(ClientContract, ALostDeletionAnswerLeavesTheDevicesPlayerIdButTheAccountIsGone) {
    std::string lostId, answeredId;
    auto lost = SignedIn("deleted-lost", &lostId);
    auto answered = SignedIn("deleted-answered", &answeredId);
    // Just the first device's answer is lost; the second deletion is the comparison. The work is
    // done for both, so the checks below can separate what the back end knows from what each
    // device was told.
    harness->FailNext(*lost, backend::Operation::DELETE_ACCOUNT, 1, backend::ErrorReport::Make(ErrorCode::ServiceUnavailable, "lost"),
                      backend::FaultPlan::Stage::AFTER_WORK);
    EXPECT_EQ(Call<backend::Empty>([&](auto& x) { lost->DeleteAccount(x.Ok(), x.Err()); }).ErrorCode(), 1499);
    EXPECT_TRUE(Call<backend::Empty>([&](auto& x) { answered->DeleteAccount(x.Ok(), x.Err()); }).Succeeded());
    // A device clears its player id when a successful deletion answer reaches it. Without the
    // answer the id stays, so a player id on the device is no proof that the account still exists.
    EXPECT_EQ(harness->SignedInPlayer(*lost), lostId) << "the device never learnt of the deletion";
    EXPECT_EQ(harness->SignedInPlayer(*answered), "");
    for (const char* customId : {"deleted-lost", "deleted-answered"}) {
        SCOPED_TRACE(customId);
        EXPECT_EQ(Login(*harness->NewDevice(), backend::IdentityKind::CUSTOM, Request(customId, false)).ErrorCode(),
                  static_cast<int>(ErrorCode::AccountNotFound));
    }
    // The session ended with the account on the back end, so the device is refused although it
    // still holds its old player id.
    EXPECT_EQ(Call<backend::UserDataResult>([&](auto& x) { lost->GetUserData({}, x.Ok(), x.Err()); }).ErrorCode(),
              static_cast<int>(ErrorCode::NotAuthenticated));
}

TEST_P(ClientContract, ADelayHoldsTheAnswerForItsFramesOrSecondsAndCallsAnswerInAnyOrder) {
    auto a = SignedIn("delayed");
    // The first number of a latency is in frames, the second in seconds. GetTime is held for 4
    // frames, while GetTitleData needs 1 frame and half a second as well.
    harness->SetLatency(*a, backend::Operation::GET_TIME, {4, 0});
    harness->SetLatency(*a, backend::Operation::GET_TITLE_DATA, {1, 0.5});
    std::vector<std::string> order;
    // The calls are made directly, since Call would run frames after each one and they would no
    // longer be waiting at the same time. All three are under way before the first frame.
    a->GetTime([&](const auto&) { order.push_back("time"); }, {});
    a->GetTitleData({}, [&](const auto&) { order.push_back("title"); }, {});
    a->GetUserInventory([&](const auto&) { order.push_back("inventory"); }, {});
    // Trace: frame 1 delivers the inventory, which has no delay; frames 2 and 3 deliver nothing;
    // frame 4 delivers the time. The title data was asked for before the inventory but waits on
    // its seconds, so the order of the calls doesn't fix the order of the answers.
    harness->Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"inventory"}));
    harness->Frame();
    harness->Frame();
    EXPECT_EQ(order.size(), 1u);
    harness->Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"inventory", "time"}));
    // The title data has long had its one frame, and 0.4 seconds still leave it short of 0.5. The
    // next 0.2 seconds take it past the limit.
    harness->Frame(0.4);
    EXPECT_EQ(order.size(), 2u);
    harness->Frame(0.2);
    EXPECT_EQ(order, (std::vector<std::string>{"inventory", "time", "title"}));
}

// --- Profile ------------------------------------------------------------------------------------

TEST_P(ClientContract, TakenDisplayNamesAreRefused) {
    auto a = SignedIn("name-a");
    auto b = SignedIn("name-b");
    // Both clients go through this helper, so the same name can be tried from either account. The
    // empty name is refused for its form, which is a different error from a name that is taken.
    const auto rename = [&](Client& c, const std::string& name) {
        return Call<backend::DisplayNameResult>([&](auto& x) { c.UpdateUserTitleDisplayName(name, x.Ok(), x.Err()); });
    };
    const auto taken = rename(*a, "Alpha");
    ASSERT_TRUE(taken.Succeeded());
    EXPECT_EQ(taken.Value().displayName, "Alpha");
    EXPECT_EQ(rename(*b, "Alpha").ErrorCode(), 1058);
    EXPECT_TRUE(rename(*a, "Alpha").Succeeded()) << "keeping one's own name is no clash";
    EXPECT_EQ(rename(*b, "").ErrorCode(), static_cast<int>(ErrorCode::InvalidParams));
    ASSERT_TRUE(Call<backend::Empty>([&](auto& x) { a->UpdateAvatarUrl("icon3/frame2", x.Ok(), x.Err()); }).Succeeded());

    // Just the avatar is asked for, yet the display name is expected as well: it belongs to the
    // profile without a flag of its own.
    backend::ProfileConstraints shown;
    shown.showAvatarUrl = true;
    const auto profile = Call<backend::PlayerProfile>([&](auto& x) { a->GetPlayerProfile(shown, x.Ok(), x.Err()); });
    ASSERT_TRUE(profile.Succeeded());
    EXPECT_EQ(profile.Value().displayName, "Alpha");
    EXPECT_EQ(profile.Value().avatarUrl, "icon3/frame2");
}

// --- Per-player data ----------------------------------------------------------------------------

TEST_P(ClientContract, UserDataReadsBackWhatWasWrittenAndOmitsAbsentKeys) {
    auto a = SignedIn("data-a");
    auto b = SignedIn("data-b");
    // Taken before the write so the stored time can be checked from both sides. The clock may move
    // on while Call runs its frames, which is why the checks use a range and not an exact time.
    const auto writtenFrom = harness->ServerNow();
    const auto written = Call<backend::UserDataResult>([&](auto& x) {
        a->UpdateUserData({{{"PlayerData", "{\"level\":3}"}, {"SaveData1", "abc"}, {"RetryRandomBoxData", ""}}, {}}, x.Ok(),
                          x.Err());
    });
    ASSERT_TRUE(written.Succeeded());

    const auto all = Call<backend::UserDataResult>([&](auto& x) { a->GetUserData({}, x.Ok(), x.Err()); });
    ASSERT_TRUE(all.Succeeded());
    EXPECT_EQ(all.Value().data.size(), 3u);
    EXPECT_EQ(all.Value().data.at("PlayerData").value, "{\"level\":3}");
    EXPECT_EQ(all.Value().data.at("RetryRandomBoxData").value, "") << "empty text is a value";
    EXPECT_GE(all.Value().data.at("SaveData1").lastUpdated, writtenFrom);
    EXPECT_LE(all.Value().data.at("SaveData1").lastUpdated, harness->ServerNow());

    // SaveData9 was never written. It is left out of the answer without an error, so a caller has
    // to look for a key before reading it, and an absent key stays distinct from one that holds
    // empty text.
    const auto named =
        Call<backend::UserDataResult>([&](auto& x) { a->GetUserData({"SaveData1", "SaveData9"}, x.Ok(), x.Err()); });
    ASSERT_TRUE(named.Succeeded());
    EXPECT_EQ(named.Value().data.size(), 1u);
    EXPECT_EQ(named.Value().data.count("SaveData9"), 0u);

    // The first part of the request holds values to write and the second names keys to remove. An
    // empty first part changes no other key.
    ASSERT_TRUE(Call<backend::UserDataResult>([&](auto& x) {
                    a->UpdateUserData({{}, {"SaveData1"}}, x.Ok(), x.Err());
                }).Succeeded());
    const auto after = Call<backend::UserDataResult>([&](auto& x) { a->GetUserData({}, x.Ok(), x.Err()); });
    EXPECT_EQ(after.Value().data.count("SaveData1"), 0u);

    const auto other = Call<backend::UserDataResult>([&](auto& x) { b->GetUserData({}, x.Ok(), x.Err()); });
    ASSERT_TRUE(other.Succeeded());
    EXPECT_TRUE(other.Value().data.empty()) << "no account reads another's data";
}

// --- Purchases ----------------------------------------------------------------------------------

TEST_P(ClientContract, TheGrantChainCreatesTheItemsOfEveryLineInOrder) {
    auto a = SignedIn("grant-a");
    // Two lines ask for three units: sword1 twice, then ring1. Each unit becomes an instance with
    // its own id, and the units of one line stay together in the order the lines were sent.
    const auto items = Grant(*a, {{"sword1", 2}, {"ring1", 1}});
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].itemId, "sword1");
    EXPECT_EQ(items[1].itemId, "sword1");
    EXPECT_EQ(items[2].itemId, "ring1");
    EXPECT_EQ(items[2].itemClass, "RING");
    EXPECT_NE(items[0].itemInstanceId, items[1].itemInstanceId);

    // One entry per instance, dumped to text because the script takes listData as a string. The
    // numbers sent here come back from the inventory as text, 3 as "3", since custom data maps
    // strings to strings.
    json list = json::array();
    for (const auto& item : items)
        list.push_back({{"ItemInstanceId", item.itemInstanceId}, {"itemRarity", 3}, {"itemLevel", 1}, {"itemUpgrade", 0}});
    ASSERT_TRUE(Script(*a, "itemListCustomDataUpdate_type", {{"jewel", 50}, {"csType", 21}, {"listData", list.dump()}})
                    .Succeeded());
    const auto inventory = Inventory(*a);
    ASSERT_EQ(inventory.inventory.size(), 3u);
    for (const auto& item : inventory.inventory) {
        SCOPED_TRACE(item.itemInstanceId);
        EXPECT_EQ(item.catalogVersion, "1");
        EXPECT_EQ(item.customData, (std::map<std::string, std::string>{
                                       {"itemRarity", "3"}, {"itemLevel", "1"}, {"itemUpgrade", "0"}}));
    }
    // Checks that the balance is listed at all, not its amount, so a client can look up "GD" even
    // for a player who has no gold there.
    EXPECT_EQ(inventory.virtualCurrency.count("GD"), 1u);
}

TEST_P(ClientContract, ASecondConfirmSucceedsWithNoItems) {
    auto a = SignedIn("confirm-a");
    const auto started = Call<backend::StartPurchaseResult>(
        [&](auto& x) { a->StartPurchase({"1", {{"sword2", 1}}}, x.Ok(), x.Err()); });
    ASSERT_TRUE(started.Succeeded());
    ASSERT_FALSE(started.Value().paymentOptions.empty());
    const std::string order = started.Value().orderId;
    // Tried before paying, since a paid order would be confirmed. The refusal doesn't spoil the
    // order, as it can still be paid and confirmed below.
    EXPECT_EQ(Call<backend::ConfirmPurchaseResult>([&](auto& x) { a->ConfirmPurchase(order, x.Ok(), x.Err()); }).ErrorCode(),
              static_cast<int>(ErrorCode::InvalidPaymentState))
        << "an unpaid order confirms nothing";
    const std::string provider = started.Value().paymentOptions.front().providerName;
    ASSERT_TRUE(Call<backend::PayForPurchaseResult>([&](auto& x) {
                    a->PayForPurchase({order, "FR", provider}, x.Ok(), x.Err());
                }).Succeeded());
    // The same pay call again must succeed, so a client that lost the first answer can just repeat
    // it and go on to confirm.
    EXPECT_TRUE(Call<backend::PayForPurchaseResult>([&](auto& x) {
                    a->PayForPurchase({order, "FR", provider}, x.Ok(), x.Err());
                }).Succeeded())
        << "a resumed pay of a paid order charges nothing more";
    const auto first = Call<backend::ConfirmPurchaseResult>([&](auto& x) { a->ConfirmPurchase(order, x.Ok(), x.Err()); });
    ASSERT_TRUE(first.Succeeded());
    EXPECT_EQ(first.Value().items.size(), 1u);
    const auto second = Call<backend::ConfirmPurchaseResult>([&](auto& x) { a->ConfirmPurchase(order, x.Ok(), x.Err()); });
    ASSERT_TRUE(second.Succeeded());
    // The second confirm answers with success and an empty list, and the inventory still holds one
    // item: repeating the call neither fails nor grants twice.
    EXPECT_TRUE(second.Value().items.empty());
    EXPECT_EQ(Inventory(*a).inventory.size(), 1u);
}

TEST_P(ClientContract, AnOrderBelongsToTheAccountThatStartedIt) {
    auto a = SignedIn("order-a");
    auto b = SignedIn("order-b");
    const auto started = Call<backend::StartPurchaseResult>(
        [&](auto& x) { a->StartPurchase({"1", {{"sword2", 1}}}, x.Ok(), x.Err()); });
    ASSERT_TRUE(started.Succeeded());
    const std::string order = started.Value().orderId;
    const std::string provider = started.Value().paymentOptions.front().providerName;
    // The other account uses the right order id and provider, so the owner is the one thing wrong.
    // The error is the one for an order that doesn't exist.
    EXPECT_EQ(Call<backend::PayForPurchaseResult>([&](auto& x) {
                  b->PayForPurchase({order, "FR", provider}, x.Ok(), x.Err());
              }).ErrorCode(),
              static_cast<int>(ErrorCode::OrderNotFound));
    // The owner pays first so that the confirm below is refused for its caller. On an unpaid order
    // InvalidPaymentState would be a reason as well, and the ownership check might go untested.
    ASSERT_TRUE(Call<backend::PayForPurchaseResult>([&](auto& x) {
                    a->PayForPurchase({order, "FR", provider}, x.Ok(), x.Err());
                }).Succeeded());
    EXPECT_EQ(Call<backend::ConfirmPurchaseResult>([&](auto& x) { b->ConfirmPurchase(order, x.Ok(), x.Err()); }).ErrorCode(),
              static_cast<int>(ErrorCode::OrderNotFound));
    EXPECT_TRUE(Inventory(*b).inventory.empty());
}

TEST_P(ClientContract, StartRefusesItemsOutsideTheCatalogAndBadQuantities) {
    auto a = SignedIn("start-a");
    struct Case {
        const char* name;
        backend::StartPurchaseRequest request;
        ErrorCode code;
    };
    // In the second case sword1 is a real item, but of catalog "1" and not of "Post", so an item
    // is looked up in the named catalog alone. Both a line with quantity 0 and an order without
    // lines count as bad parameters.
    const Case cases[] = {{"unknown item", {"1", {{"nothing", 1}}}, ErrorCode::ItemNotFound},
                          {"other catalog", {"Post", {{"sword1", 1}}}, ErrorCode::ItemNotFound},
                          {"zero quantity", {"1", {{"sword1", 0}}}, ErrorCode::InvalidParams},
                          {"no lines", {"1", {}}, ErrorCode::InvalidParams}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Call<backend::StartPurchaseResult>([&](auto& x) { a->StartPurchase(c.request, x.Ok(), x.Err()); })
                      .ErrorCode(),
                  static_cast<int>(c.code));
    }
}

// The first equipment product of the sample shop sold for gold: its item and price.
std::pair<std::string, std::uint32_t> ShopGoldProduct() {
    // The item and price are read from the sample data so that the purchase test follows it when
    // the shop changes. A missing column throws, and PRICE is stored as text, hence the
    // conversion. If no row matches, a failure is recorded and an empty pair returned.
    std::ifstream in(std::string(RUNSLASH_SOURCE_DIR) + "/Resources/Json/12.json");
    for (const auto& row : json::parse(in)) {
        if (row.at("CATEGORY") == "EQUIPMENT" && row.at("PAYMENT") == "GOLD")
            return {row.at("ITEMID").get<std::string>(), static_cast<std::uint32_t>(std::stoul(row.at("PRICE").get<std::string>()))};
    }
    ADD_FAILURE() << "the sample shop sells no equipment for gold";
    return {};
}

TEST_P(ClientContract, TheOneStepPurchaseSellsOnlyWhatACatalogPricesInTheCurrency) {
    auto a = SignedIn("buy-a");
    const auto [goldItem, goldPrice] = ShopGoldProduct();
    struct Case {
        const char* name;
        backend::PurchaseItemRequest request;
        ErrorCode code;
    };
    // The currency has to be one the catalog sells the item for, while a lower gold amount is
    // accepted: half of goldPrice still buys. A free item has to be bought in "FR" at exactly 0; a
    // price of 10, or 0 in gold, gives WrongPrice. Items of the coupon, mail and season-pass
    // catalogs can't be bought this way even at 0.
    const Case cases[] = {
        {"a free single item, as a daily offer grants it", {"1", "sword3", "FR", 0}, ErrorCode::Success},
        {"a shop product at its gold price", {"1", goldItem, "GD", goldPrice}, ErrorCode::Success},
        {"the same product at a price the client lowered", {"1", goldItem, "GD", goldPrice / 2}, ErrorCode::Success},
        {"a free item at a price", {"1", "sword3", "FR", 10}, ErrorCode::WrongPrice},
        {"a free item in gold", {"1", "sword3", "GD", 0}, ErrorCode::WrongPrice},
        {"a gold product in jewels", {"1", goldItem, "JW", goldPrice}, ErrorCode::WrongPrice},
        {"a coupon bundle", {"Coupon", "COUPON_WELCOME", "GD", 0}, ErrorCode::WrongPrice},
        {"a mail item", {"Post", "post_welcome", "JW", 0}, ErrorCode::WrongPrice},
        {"a season-pass reward", {"SeasonPass1", "2_charged", "GD", 0}, ErrorCode::WrongPrice},
        {"an unknown currency", {"1", "sword3", "XX", 0}, ErrorCode::InvalidParams},
        {"an unknown item", {"1", "nothing", "FR", 0}, ErrorCode::ItemNotFound},
    };
    // Counts the granted items for the inventory check. Three cases are allowed and each runs
    // twice, so it ends at 6.
    size_t bought = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Twice: a refused purchase stays refused, an allowed one sells again.
        for (int time = 0; time < 2; ++time) {
            const auto answer = Call<backend::PurchaseItemResult>([&](auto& x) { a->PurchaseItem(c.request, x.Ok(), x.Err()); });
            EXPECT_EQ(answer.ErrorCode(), static_cast<int>(c.code));
            // A refused purchase has no value to look at. It is left out of the count as well, so
            // an item granted despite the refusal would make the inventory larger than bought.
            if (c.code != ErrorCode::Success) continue;
            ASSERT_TRUE(answer.Succeeded());
            ASSERT_EQ(answer.Value().items.size(), 1u);
            EXPECT_EQ(answer.Value().items[0].itemId, c.request.itemId);
            ++bought;
        }
    }
    const auto inventory = Inventory(*a);
    EXPECT_EQ(inventory.inventory.size(), bought) << "nothing refused reached the inventory";
    EXPECT_EQ(inventory.virtualCurrency.at("GD"), 0) << "gold lives in the profile; the back end only records it";
}

// --- Server scripts -----------------------------------------------------------------------------

TEST_P(ClientContract, EveryArgumentFormOfTheItemScriptsIsAccepted) {
    auto a = SignedIn("forms-a");
    using Data = std::map<std::string, std::string>;
    // args is a function because the instance ids exist only after the grant inside the loop. For
    // main, no value means the item should be gone and isn't looked up, while an empty Data means
    // it must still be there without any custom data.
    struct Case {
        const char* name;
        const char* function;
        std::function<json(const std::vector<std::string>& ids)> args;
        // Expected custom data of ids[0] afterwards; none when the item is deleted.
        std::optional<Data> main;
        std::vector<int> deleted;  // indexes into ids
    };
    // Lists are passed to the scripts as JSON text inside the arguments, and this turns an array
    // into that text. It must be declared before the table, as some of the entries capture it by
    // reference.
    const auto list = [](json array) { return array.dump(); };
    // Example: "fuse consuming two" sends mainRarity 4 and mainUpgrade 1 with ids[1] and ids[2] as
    // material, so ids[0] must end with itemRarity "4" and itemUpgrade "1" and the other two must
    // be gone. Data is compared as a whole, so a key written beyond the expected ones fails too; a
    // skill book sent with an empty additionalOption must not get that key.
    const Case cases[] = {
        {"item data with the jewel balance", "itemCustomDataUpdate_type",
         [](auto& id) { return json{{"jewel", 120}, {"csType", 1}, {"itemRarity", 4}, {"itemLevel", 7}, {"itemUpgrade", 2}, {"ItemInstanceId", id[0]}}; },
         Data{{"itemRarity", "4"}, {"itemLevel", "7"}, {"itemUpgrade", "2"}}, {}},
        {"item data of a patrol grant, without jewel", "itemCustomDataUpdate_type",
         [](auto& id) { return json{{"csType", 6}, {"itemRarity", 2}, {"itemLevel", 1}, {"itemUpgrade", 0}, {"ItemInstanceId", id[0]}}; },
         Data{{"itemRarity", "2"}, {"itemLevel", "1"}, {"itemUpgrade", "0"}}, {}},
        {"list data", "itemListCustomDataUpdate_type",
         [&](auto& id) { return json{{"jewel", 0}, {"csType", 19}, {"listData", list(json::array({{{"ItemInstanceId", id[0]}, {"itemRarity", 5}, {"itemLevel", 2}, {"itemUpgrade", 1}}}))}}; },
         Data{{"itemRarity", "5"}, {"itemLevel", "2"}, {"itemUpgrade", "1"}}, {}},
        {"an empty list", "itemListCustomDataUpdate_type",
         [&](auto&) { return json{{"jewel", 0}, {"csType", 19}, {"listData", "[]"}}; }, Data{}, {}},
        {"equipment data", "itemCustomDataUpdate",
         [](auto& id) { return json{{"itemRarity", 1}, {"itemLevel", 1}, {"itemUpgrade", 0}, {"ItemInstanceId", id[0]}}; },
         Data{{"itemRarity", "1"}, {"itemLevel", "1"}, {"itemUpgrade", "0"}}, {}},
        {"a skill book's rarity only", "itemCustomDataUpdate",
         [](auto& id) { return json{{"itemRarity", 3}, {"ItemInstanceId", id[0]}}; }, Data{{"itemRarity", "3"}}, {}},
        {"skill book with options", "skillBookCustomDataUpdate",
         [](auto& id) { return json{{"itemRarity", 4}, {"additionalOption", "11_5/12_3"}, {"ItemInstanceId", id[0]}}; },
         Data{{"itemRarity", "4"}, {"additionalOption", "11_5/12_3"}}, {}},
        {"skill book without options", "skillBookCustomDataUpdate",
         [](auto& id) { return json{{"itemRarity", 4}, {"additionalOption", ""}, {"ItemInstanceId", id[0]}}; },
         Data{{"itemRarity", "4"}}, {}},
        {"fuse consuming two", "reforgeItem",
         [](auto& id) { return json{{"mainRarity", 4}, {"mainUpgrade", 1}, {"mainItemInstanceId", id[0]}, {"sub1ItemInstanceId", id[1]}, {"sub2ItemInstanceId", id[2]}}; },
         Data{{"itemRarity", "4"}, {"itemUpgrade", "1"}}, {1, 2}},
        {"fuse consuming one, empty second", "reforgeItem",
         [](auto& id) { return json{{"mainRarity", 5}, {"mainUpgrade", 0}, {"mainItemInstanceId", id[0]}, {"sub1ItemInstanceId", id[1]}, {"sub2ItemInstanceId", ""}}; },
         Data{{"itemRarity", "5"}, {"itemUpgrade", "0"}}, {1}},
        {"fuse with a material unit", "reforgeItem",
         [](auto& id) { return json{{"mainRarity", 5}, {"mainUpgrade", 1}, {"mainItemInstanceId", id[0]}, {"sub1ItemInstanceId", id[1]}, {"sub2ItemInstanceId", "ringUpgradeItemL_2"}}; },
         Data{{"itemRarity", "5"}, {"itemUpgrade", "1"}}, {1}},
        {"fuse-all", "reforgeAllItem",
         [&](auto& id) { return json{{"upData", list(json::array({{{"mainRarity", 6}, {"mainItemInstanceId", id[0]}}}))}, {"removeData", list(json::array({{{"removeItemInstanceId", id[1]}}, {{"removeItemInstanceId", id[2]}}}))}}; },
         Data{{"itemRarity", "6"}}, {1, 2}},
        {"fuse-all with nothing to remove", "reforgeAllItem",
         [&](auto& id) { return json{{"upData", list(json::array({{{"mainRarity", 2}, {"mainItemInstanceId", id[0]}}}))}, {"removeData", "[]"}}; },
         Data{{"itemRarity", "2"}}, {}},
        {"reset", "resetItem",
         [](auto& id) { return json{{"addGold", 300}, {"itemRarity", 3}, {"itemLevel", 1}, {"itemUpgrade", 0}, {"ItemInstanceId", id[0]}, {"playerData", {{"Equipment", "a/b/////_//"}, {"UpgradeStone", "0/0/0/0/0/0"}}}}; },
         Data{{"itemRarity", "3"}, {"itemLevel", "1"}, {"itemUpgrade", "0"}}, {}},
        {"transfer", "transferItem",
         [](auto& id) { return json{{"mainItemInstanceId", id[0]}, {"targetItemInstanceId", id[1]}, {"mainUpgrade", 0}, {"targetLevel", 9}, {"targetUpgrade", 2}}; },
         Data{{"itemLevel", "1"}, {"itemUpgrade", "0"}}, {}},
        {"remove one", "removeItem", [](auto& id) { return json{{"ItemInstanceId", id[0]}}; }, std::nullopt, {0}},
        {"remove a list", "removeItems",
         [&](auto& id) { return json{{"removeData", list(json::array({{{"removeItemInstanceId", id[0]}}, {{"removeItemInstanceId", id[1]}}}))}}; },
         std::nullopt, {0, 1}},
        {"jewel record", "recordBuyJewel", [](auto&) { return json{{"key", 1001}, {"beforeJewel", 500}, {"afterJewel", 200}}; }, Data{}, {}},
        {"tournament reward record", "recordGetTournamentReward", [](auto&) { return json{{"rewardString", "1_2_3/1_3_10"}}; }, Data{}, {}},
        {"leaderboard overflow record", "recordOverLeaderBoard", [](auto&) { return json{{"statisticName", "InfiniteScore"}, {"score", 99999}}; }, Data{}, {}},
        {"season-pass reset record", "recordSeasonPassBuyResetUser", [](auto&) { return json{{"buyPass", 1}}; }, Data{}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Three new swords per case, as the table's indexes run from 0 to 2. Items from earlier
        // cases stay in the inventory, which does no harm because the checks go by instance id.
        const auto granted = Grant(*a, {{"sword1", 3}});
        ASSERT_EQ(granted.size(), 3u);
        std::vector<std::string> ids;
        for (const auto& item : granted) ids.push_back(item.itemInstanceId);
        const auto answer = Script(*a, c.function, c.args(ids));
        ASSERT_TRUE(answer.Succeeded()) << answer.Error().GenerateErrorReport();
        if (c.main) {
            EXPECT_EQ(CustomData(*a, ids[0]), *c.main);
        }
        // All three items are checked, not just those a case deletes. A script that removes an
        // item it shouldn't, such as the target of a transfer, fails here as well.
        for (int i = 0; i < 3; ++i) {
            const bool gone = std::find(c.deleted.begin(), c.deleted.end(), i) != c.deleted.end();
            EXPECT_EQ(Owns(*a, ids[i]), !gone) << "item " << i;
        }
    }
}

TEST_P(ClientContract, TransferKeepsTheTargetsNewLevelAndDropsTheSourceToOne) {
    auto a = SignedIn("transfer-a");
    const auto ids = Grant(*a, {{"sword1", 2}});
    ASSERT_EQ(ids.size(), 2u);
    // Gives the source a state in which each field differs from what the transfer should leave:
    // level 12 must drop to 1 and upgrade 1 to 0, while rarity 3 must stay.
    ASSERT_TRUE(Script(*a, "itemCustomDataUpdate", {{"itemRarity", 3}, {"itemLevel", 12}, {"itemUpgrade", 1}, {"ItemInstanceId", ids[0].itemInstanceId}}).Succeeded());
    // The caller sends the target's new level and both upgrades but no level for the source. The
    // drop to level 1 is the script's own doing.
    ASSERT_TRUE(Script(*a, "transferItem", {{"mainItemInstanceId", ids[0].itemInstanceId}, {"targetItemInstanceId", ids[1].itemInstanceId}, {"mainUpgrade", 0}, {"targetLevel", 12}, {"targetUpgrade", 1}}).Succeeded());
    const auto source = CustomData(*a, ids[0].itemInstanceId);
    EXPECT_EQ(source.at("itemLevel"), "1");
    EXPECT_EQ(source.at("itemUpgrade"), "0");
    EXPECT_EQ(source.at("itemRarity"), "3");
    const auto target = CustomData(*a, ids[1].itemInstanceId);
    EXPECT_EQ(target.at("itemLevel"), "12");
    EXPECT_EQ(target.at("itemUpgrade"), "1");
}

TEST_P(ClientContract, AFuseAllEntrySentAgainNeverLowersTheItem) {
    auto a = SignedIn("fuse-again-a");
    const std::string id = GrantOne(*a);
    ASSERT_TRUE(Script(*a, "itemCustomDataUpdate", {{"itemRarity", 4}, {"itemLevel", 3}, {"itemUpgrade", 1}, {"ItemInstanceId", id}}).Succeeded());
    // Sends a single entry with nothing to remove, so the rarity is the one thing that can change.
    const auto fuseAll = [&](int rarity) {
        const json up = json::array({{{"mainRarity", rarity}, {"mainItemInstanceId", id}}});
        return Script(*a, "reforgeAllItem", {{"upData", up.dump()}, {"removeData", "[]"}});
    };
    // The item has rarity 4, so an entry with 2 is accepted but has no effect, and level and
    // upgrade stay too. The entry with 5 below is higher and does take effect. Sending an old fuse
    // again after a lost answer therefore can't undo a later rise.
    ASSERT_TRUE(fuseAll(2).Succeeded());
    EXPECT_EQ(CustomData(*a, id), (std::map<std::string, std::string>{{"itemRarity", "4"}, {"itemLevel", "3"}, {"itemUpgrade", "1"}}));
    ASSERT_TRUE(fuseAll(5).Succeeded());
    EXPECT_EQ(CustomData(*a, id).at("itemRarity"), "5");
}

TEST_P(ClientContract, ScriptsRefuseMalformedArgumentsAndChangeNothing) {
    auto a = SignedIn("refuse-a");
    const std::string id = GrantOne(*a);
    // A second owned item is needed for the case that names one material twice: it must be refused
    // for the repetition and not because the item is unknown.
    const std::string other = GrantOne(*a);
    struct Case {
        const char* name;
        const char* function;
        json args;
    };
    // The cases mark the edges of what is accepted. Rarity is refused at 0 and 7, while 1 to 6
    // appear as valid in the test of argument forms; itemUpgrade is refused at 4 and csType at 0
    // and 32. Level and upgrade come as a pair, numbers must not be text, and a list must be text
    // that holds an array. A wrong letter in a key is an error, not an ignored field.
    const Case cases[] = {
        {"rarity out of range", "itemCustomDataUpdate", {{"itemRarity", 7}, {"ItemInstanceId", id}}},
        {"rarity none", "itemCustomDataUpdate", {{"itemRarity", 0}, {"ItemInstanceId", id}}},
        {"rarity as text", "itemCustomDataUpdate", {{"itemRarity", "3"}, {"ItemInstanceId", id}}},
        {"level without upgrade", "itemCustomDataUpdate", {{"itemRarity", 3}, {"itemLevel", 2}, {"ItemInstanceId", id}}},
        {"level zero", "itemCustomDataUpdate", {{"itemRarity", 3}, {"itemLevel", 0}, {"itemUpgrade", 0}, {"ItemInstanceId", id}}},
        {"upgrade past the last sub-step", "itemCustomDataUpdate", {{"itemRarity", 3}, {"itemLevel", 1}, {"itemUpgrade", 4}, {"ItemInstanceId", id}}},
        {"a misspelt key", "itemCustomDataUpdate", {{"itemRarity", 3}, {"ItemInstanceID", id}}},
        {"change reason 0", "itemCustomDataUpdate_type", {{"csType", 0}, {"itemRarity", 1}, {"itemLevel", 1}, {"itemUpgrade", 0}, {"ItemInstanceId", id}}},
        {"a jewel figure past 32 bits", "itemCustomDataUpdate_type", {{"jewel", 18446744073709551615ull}, {"csType", 1}, {"itemRarity", 1}, {"itemLevel", 1}, {"itemUpgrade", 0}, {"ItemInstanceId", id}}},
        {"change reason past the last", "itemCustomDataUpdate_type", {{"csType", 32}, {"itemRarity", 1}, {"itemLevel", 1}, {"itemUpgrade", 0}, {"ItemInstanceId", id}}},
        {"list as a nested array", "itemListCustomDataUpdate_type", {{"csType", 1}, {"listData", json::array()}}},
        {"list text that is no array", "itemListCustomDataUpdate_type", {{"csType", 1}, {"listData", "{}"}}},
        {"unknown instance", "removeItem", {{"ItemInstanceId", "0000000000000000"}}},
        {"fuse consuming the main", "reforgeItem", {{"mainRarity", 4}, {"mainUpgrade", 0}, {"mainItemInstanceId", id}, {"sub1ItemInstanceId", id}, {"sub2ItemInstanceId", ""}}},
        {"fuse consuming one item twice", "reforgeItem", {{"mainRarity", 4}, {"mainUpgrade", 0}, {"mainItemInstanceId", id}, {"sub1ItemInstanceId", other}, {"sub2ItemInstanceId", other}}},
        {"fuse with a made-up material", "reforgeItem", {{"mainRarity", 4}, {"mainUpgrade", 0}, {"mainItemInstanceId", id}, {"sub1ItemInstanceId", "goldUpgradeItemL_1"}, {"sub2ItemInstanceId", ""}}},
        {"transfer onto itself", "transferItem", {{"mainItemInstanceId", id}, {"targetItemInstanceId", id}, {"mainUpgrade", 0}, {"targetLevel", 2}, {"targetUpgrade", 0}}},
        {"record with a text for a number", "recordBuyJewel", {{"key", "1001"}, {"beforeJewel", 1}, {"afterJewel", 0}}},
        {"not an object", "removeItem", json::array({id})},
        {"unknown function", "grantEverything", json::object()},
    };
    // The item gets known data first, with values that differ from those in the cases, so a
    // partial write would show. Without it the comparison would mostly see empty maps.
    ASSERT_TRUE(Script(*a, "itemCustomDataUpdate", {{"itemRarity", 2}, {"itemLevel", 3}, {"itemUpgrade", 1}, {"ItemInstanceId", id}}).Succeeded());
    const auto before = Inventory(*a);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto answer = Script(*a, c.function, c.args);
        EXPECT_FALSE(answer.Succeeded());
        // Any error will do here. The point is that the call is refused and nothing changes, not
        // which code is used for each mistake.
        EXPECT_NE(answer.ErrorCode(), 0);
        const auto after = Inventory(*a);
        ASSERT_EQ(after.inventory.size(), before.inventory.size());
        // Items are compared by position, which relies on the inventory keeping its order between
        // two reads. The size check above keeps the index in range for both lists.
        for (size_t i = 0; i < after.inventory.size(); ++i)
            EXPECT_EQ(after.inventory[i].customData, before.inventory[i].customData);
    }
}

TEST_P(ClientContract, AScriptNamingAnotherAccountsInstanceIsRefusedWithNothingChanged) {
    auto a = SignedIn("owner-a");
    auto b = SignedIn("owner-b");
    // The names are seen from account b, which makes all the calls below: mine belongs to b,
    // theirs to a.
    const std::string mine = GrantOne(*b);
    const std::string theirs = GrantOne(*a);
    ASSERT_TRUE(Script(*a, "itemCustomDataUpdate", {{"itemRarity", 2}, {"itemLevel", 3}, {"itemUpgrade", 1}, {"ItemInstanceId", theirs}}).Succeeded());
    const auto list = [](json entries) { return entries.dump(); };
    struct Case {
        const char* name;
        const char* function;
        json args;
    };
    // Where a case changes both items, the caller's own comes into play before the other's, as in
    // the two lists with theirs last. A script that wrote or deleted while still checking would
    // have changed mine by the time it reaches theirs, so each script has to work as a whole or
    // not at all.
    const Case cases[] = {
        {"item data", "itemCustomDataUpdate", {{"itemRarity", 6}, {"itemLevel", 99}, {"itemUpgrade", 3}, {"ItemInstanceId", theirs}}},
        {"a list failing half-way", "itemListCustomDataUpdate_type",
         {{"csType", 1}, {"listData", list(json::array({{{"ItemInstanceId", mine}, {"itemRarity", 6}, {"itemLevel", 9}, {"itemUpgrade", 3}}, {{"ItemInstanceId", theirs}, {"itemRarity", 6}, {"itemLevel", 9}, {"itemUpgrade", 3}}}))}}},
        {"fuse consuming theirs", "reforgeItem", {{"mainRarity", 6}, {"mainUpgrade", 3}, {"mainItemInstanceId", mine}, {"sub1ItemInstanceId", theirs}, {"sub2ItemInstanceId", ""}}},
        {"fuse-all removing theirs", "reforgeAllItem",
         {{"upData", list(json::array({{{"mainRarity", 6}, {"mainItemInstanceId", mine}}}))}, {"removeData", list(json::array({{{"removeItemInstanceId", theirs}}}))}}},
        {"transfer onto theirs", "transferItem", {{"mainItemInstanceId", mine}, {"targetItemInstanceId", theirs}, {"mainUpgrade", 0}, {"targetLevel", 99}, {"targetUpgrade", 3}}},
        {"remove theirs", "removeItem", {{"ItemInstanceId", theirs}}},
        {"remove a list with theirs last", "removeItems",
         {{"removeData", list(json::array({{{"removeItemInstanceId", mine}}, {{"removeItemInstanceId", theirs}}}))}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Script(*b, c.function, c.args).ErrorCode(), static_cast<int>(ErrorCode::ItemNotOwned));
        // Both sides are checked after each case: theirs keeps the data set above, and mine is
        // still owned and has none. Since no case may change anything, the same two items serve
        // for all of them.
        EXPECT_EQ(CustomData(*a, theirs), (std::map<std::string, std::string>{{"itemRarity", "2"}, {"itemLevel", "3"}, {"itemUpgrade", "1"}}));
        EXPECT_TRUE(Owns(*b, mine));
        EXPECT_TRUE(CustomData(*b, mine).empty()) << "the caller's own item is untouched too";
    }
}

TEST_P(ClientContract, TesterOnlyCallsAnswerOnlyTesters) {
    std::string testerId;
    auto tester = SignedIn("tester", &testerId);
    auto player = SignedIn("player");
    // The account is marked after its device has signed in, and the device isn't signed in again.
    // The right must therefore be looked up for each call and not fixed when the session starts.
    harness->MarkTester(testerId);
    struct Case {
        const char* function;
        json args;
    };
    const Case cases[] = {{"changeTounamentTier", json::object()},
                          {"addTierPlayer", {{"leaderboardName", "Gold1"}, {"playerIds", json::array({testerId}).dump()}}},
                          {"splitTest", {{"testString", "aa/bb/cc/dd"}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        // The player sends the same valid arguments as the tester, so the account is the only
        // difference between the two answers.
        EXPECT_EQ(Script(*player, c.function, c.args).ErrorCode(), static_cast<int>(ErrorCode::NotAuthorized));
        EXPECT_TRUE(Script(*tester, c.function, c.args).Succeeded());
    }
    EXPECT_EQ(Call<backend::StatisticVersion>([&](auto& x) { player->IncrementPlayerStatisticVersion("Bronze1", x.Ok(), x.Err()); })
                  .ErrorCode(),
              static_cast<int>(ErrorCode::NotAuthorized));
    EXPECT_EQ(Call<backend::SegmentResult>([&](auto& x) { player->GetPlayersInSegment("AllPlayers", x.Ok(), x.Err()); }).ErrorCode(),
              static_cast<int>(ErrorCode::NotAuthorized));
    const auto segment =
        Call<backend::SegmentResult>([&](auto& x) { tester->GetPlayersInSegment("AllPlayers", x.Ok(), x.Err()); });
    ASSERT_TRUE(segment.Succeeded());
    // The two accounts signed in above are all the players there are, as each test has a back end
    // of its own.
    EXPECT_EQ(segment.Value().players.size(), 2u);
}

// --- Statistics and leaderboards -----------------------------------------------------------------

TEST_P(ClientContract, LeaderboardRanksKeepTheOrderOfEqualScores) {
    struct Player {
        const char* name;
        int score;
    };
    // FirstHigh and SecondHigh share the score 30, and the one listed first also reports first.
    // The loop signs in and reports in this order, and that decides the tie. The names are used as
    // display names, so the board can be checked by them.
    const Player players[] = {{"Low", 10}, {"FirstHigh", 30}, {"SecondHigh", 30}, {"Middle", 20}};
    std::vector<std::unique_ptr<Client>> devices;
    for (const auto& p : players) {
        auto c = SignedIn(std::string("board-") + p.name);
        ASSERT_TRUE(Call<backend::DisplayNameResult>([&](auto& x) { c->UpdateUserTitleDisplayName(p.name, x.Ok(), x.Err()); }).Succeeded());
        ASSERT_TRUE(Call<backend::Empty>([&](auto& x) { c->UpdateAvatarUrl(std::string("icon_") + p.name, x.Ok(), x.Err()); }).Succeeded());
        ASSERT_TRUE(Call<backend::Empty>([&](auto& x) { c->UpdatePlayerStatistics({{{"InfiniteScore", p.score}}}, x.Ok(), x.Err()); }).Succeeded());
        devices.push_back(std::move(c));
    }
    // Sending an unchanged score again keeps its place.
    ASSERT_TRUE(Call<backend::Empty>([&](auto& x) { devices[1]->UpdatePlayerStatistics({{{"InfiniteScore", 30}}}, x.Ok(), x.Err()); }).Succeeded());

    // The position starts at 0 and the page holds up to 100 entries. Avatar and statistics are
    // asked for in each entry's profile; linked accounts aren't, and the loop below expects them
    // to be missing.
    backend::LeaderboardRequest request{"InfiniteScore", 0, 100, {}};
    request.profileConstraints.showAvatarUrl = true;
    request.profileConstraints.showStatistics = true;
    const auto board = Call<backend::LeaderboardResult>([&](auto& x) { devices[0]->GetLeaderboard(request, x.Ok(), x.Err()); });
    ASSERT_TRUE(board.Succeeded());
    // Sorted by score, 30, 30, 20, 10, with the tie in the order the scores were first reached.
    // FirstHigh has sent its 30 twice by now and must still be ahead.
    const std::vector<std::string> order = {"FirstHigh", "SecondHigh", "Middle", "Low"};
    ASSERT_EQ(board.Value().leaderboard.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        const auto& e = board.Value().leaderboard[i];
        SCOPED_TRACE(order[i]);
        EXPECT_EQ(e.displayName, order[i]);
        EXPECT_EQ(e.position, static_cast<int>(i));
        ASSERT_TRUE(e.profile.has_value());
        EXPECT_EQ(e.profile->avatarUrl, "icon_" + order[i]);
        ASSERT_TRUE(e.profile->statistics.has_value());
        EXPECT_EQ(e.profile->statistics->at(0).statisticName, "InfiniteScore");
        EXPECT_FALSE(e.profile->linkedAccounts.has_value());
    }
    // Starts at position 2 and takes one entry. Positions count from 0, so after FirstHigh and
    // SecondHigh this is Middle.
    const auto page = Call<backend::LeaderboardResult>([&](auto& x) {
        devices[0]->GetLeaderboard({"InfiniteScore", 2, 1, {}}, x.Ok(), x.Err());
    });
    ASSERT_EQ(page.Value().leaderboard.size(), 1u);
    EXPECT_EQ(page.Value().leaderboard[0].displayName, "Middle");

    // With room for one entry, the board around a player is that player alone. devices[2] belongs
    // to SecondHigh, whose position is still the one on the whole board, 1, and not 0 within this
    // answer.
    const auto mine = Call<backend::LeaderboardResult>([&](auto& x) {
        devices[2]->GetLeaderboardAroundPlayer({"InfiniteScore", 1, {}}, x.Ok(), x.Err());
    });
    ASSERT_EQ(mine.Value().leaderboard.size(), 1u);
    EXPECT_EQ(mine.Value().leaderboard[0].displayName, "SecondHigh");
    EXPECT_EQ(mine.Value().leaderboard[0].position, 1);
    EXPECT_EQ(mine.Value().leaderboard[0].statValue, 30);
}

TEST_P(ClientContract, ANewStatisticVersionStartsTheBoardAfresh) {
    std::string testerId;
    auto tester = SignedIn("version-tester", &testerId);
    harness->MarkTester(testerId);
    auto player = SignedIn("version-player");
    // The score has to be sent before the version is raised, so that there is an old value to fall
    // off the board.
    ASSERT_TRUE(Call<backend::Empty>([&](auto& x) { player->UpdatePlayerStatistics({{{"Bronze1", 500}}}, x.Ok(), x.Err()); }).Succeeded());
    const auto bumped = Call<backend::StatisticVersion>([&](auto& x) { tester->IncrementPlayerStatisticVersion("Bronze1", x.Ok(), x.Err()); });
    ASSERT_TRUE(bumped.Succeeded());

    const auto versions = Call<std::vector<backend::StatisticVersion>>([&](auto& x) { player->GetPlayerStatisticVersions("Bronze1", x.Ok(), x.Err()); });
    ASSERT_TRUE(versions.Succeeded());
    ASSERT_FALSE(versions.Value().empty());
    // Versions are listed with the newest last, so the current one is taken from the back.
    EXPECT_EQ(versions.Value().back().version, bumped.Value().version);

    const auto board = Call<backend::LeaderboardResult>([&](auto& x) { player->GetLeaderboard({"Bronze1", 0, 50, {}}, x.Ok(), x.Err()); });
    EXPECT_TRUE(board.Value().leaderboard.empty()) << "last week's scores stop counting";
    // The value isn't deleted with the board. It can still be read, marked with the version it was
    // sent under, so a client has to compare versions before it treats a value as current.
    const auto stats = Call<std::vector<backend::StatisticValue>>([&](auto& x) { player->GetPlayerStatistics({"Bronze1"}, x.Ok(), x.Err()); });
    ASSERT_EQ(stats.Value().size(), 1u);
    EXPECT_LT(stats.Value()[0].version, bumped.Value().version) << "the old value keeps its version";

    // 40 is below the 500 of the version before, and it still counts: the new board starts without
    // regard to older scores.
    ASSERT_TRUE(Call<backend::Empty>([&](auto& x) { player->UpdatePlayerStatistics({{{"Bronze1", 40}}}, x.Ok(), x.Err()); }).Succeeded());
    const auto fresh = Call<backend::LeaderboardResult>([&](auto& x) { player->GetLeaderboard({"Bronze1", 0, 50, {}}, x.Ok(), x.Err()); });
    ASSERT_EQ(fresh.Value().leaderboard.size(), 1u);
    EXPECT_EQ(fresh.Value().leaderboard[0].statValue, 40);
}

// --- Title data, news, coupons, push and time ------------------------------------------------------

TEST_P(ClientContract, TitleDataAndNewsComeFromTheSeed) {
    auto a = SignedIn("title-a");
    const std::vector<std::string> keys = {"Version", "VersionAll", "SeasonPassSchedule", "TournamentTest",
                                           "TournamentSchedule", "NowTournamentSeason", "NowTournamentSeasonTest",
                                           "CycleEventSchedule", "CycleEventSchedule_test", "SBoxSchedule",
                                           "EventSchedule", "EventSchedule_test"};
    const auto data = Call<std::map<std::string, std::string>>([&](auto& x) { a->GetTitleData(keys, x.Ok(), x.Err()); });
    ASSERT_TRUE(data.Succeeded());
    // Each of the keys must be found. A name missing in the seed would make the answer smaller
    // than the list.
    EXPECT_EQ(data.Value().size(), keys.size());
    const auto news = Call<std::vector<backend::TitleNewsItem>>([&](auto& x) { a->GetTitleNews(10, x.Ok(), x.Err()); });
    ASSERT_TRUE(news.Succeeded());
    // Two items at least are needed, or the order check below would have no pair to compare. News
    // comes newest first, and equal times are allowed.
    ASSERT_GE(news.Value().size(), 2u);
    for (size_t i = 1; i < news.Value().size(); ++i) EXPECT_GE(news.Value()[i - 1].timestamp, news.Value()[i].timestamp);
    for (const auto& item : news.Value()) {
        SCOPED_TRACE(item.newsId);
        // With the last argument false a bad text doesn't throw but gives a discarded value, which
        // is no object. Each bad body is thus reported under its own news id and the loop goes on.
        const auto body = json::parse(item.body, nullptr, false);
        EXPECT_TRUE(body.is_object()) << "a news body is a JSON object text";
    }
}

TEST_P(ClientContract, ACouponIsRedeemedOncePerAccount) {
    auto a = SignedIn("coupon-a");
    auto b = SignedIn("coupon-b");
    const auto redeem = [&](Client& c, const std::string& code) {
        return Call<backend::RedeemCouponResult>([&](auto& x) { c.RedeemCoupon({"Coupon", code}, x.Ok(), x.Err()); });
    };
    const auto first = redeem(*a, "WELCOME27");
    ASSERT_TRUE(first.Succeeded());
    ASSERT_EQ(first.Value().grantedItems.size(), 1u);
    // Kept for the catalog lookup at the end: what a coupon grants is an entry of the "Coupon"
    // catalog, and that entry is a bundle.
    const std::string entry = first.Value().grantedItems[0].itemId;
    EXPECT_EQ(redeem(*a, "WELCOME27").ErrorCode(), static_cast<int>(ErrorCode::CouponAlreadyRedeemed));
    // A coupon is used up per account, not for everyone. The second account can redeem the same
    // code after the first has done so.
    EXPECT_TRUE(redeem(*b, "WELCOME27").Succeeded());
    EXPECT_EQ(redeem(*a, "NO-SUCH-CODE").ErrorCode(), static_cast<int>(ErrorCode::CouponNotFound));

    const auto catalog = Call<std::vector<backend::CatalogItem>>([&](auto& x) { a->GetCatalogItems("Coupon", x.Ok(), x.Err()); });
    ASSERT_TRUE(catalog.Succeeded());
    const auto it = std::find_if(catalog.Value().begin(), catalog.Value().end(), [&](const auto& i) { return i.itemId == entry; });
    ASSERT_NE(it, catalog.Value().end()) << "the granted item is an entry of the coupon catalog";
    EXPECT_TRUE(it->bundle.has_value());
}

TEST_P(ClientContract, AStoreReceiptIsAcceptedOnceForTheProductItProves) {
    auto a = SignedIn("receipt-a");
    auto b = SignedIn("receipt-b");
    // Two receipts for the same product come from two purchases, so they differ in their
    // transaction. This lets the table show that a transaction is used up, while the product can
    // be bought again.
    const auto first = harness->IssueReceipt("11");
    const auto second = harness->IssueReceipt("11");
    ASSERT_FALSE(first.receipt.empty());
    const auto validate = [&](Client& c, const std::string& productId, const std::string& receipt) {
        return Call<backend::ValidateReceiptResult>(
            [&](auto& x) { c.ValidateReceipt({productId, receipt}, x.Ok(), x.Err()); });
    };
    struct Case {
        const char* name;
        Client* device;
        std::string productId;
        std::string receipt;
        ErrorCode expected;
    };
    // The order of the rows matters. The first receipt is offered for the wrong product before it
    // is used rightly, so a refusal must not use it up. Once accepted it is refused for every
    // account, including the one that used it.
    const Case cases[] = {
        {"another product than the receipt proves", a.get(), "12", first.receipt, ErrorCode::InvalidReceipt},
        {"a receipt the store never issued", a.get(), "11", R"({"Store":"LocalStore","TransactionId":"x"})",
         ErrorCode::InvalidReceipt},
        {"an empty receipt", a.get(), "11", "", ErrorCode::InvalidReceipt},
        {"the receipt proves its product", a.get(), "11", first.receipt, ErrorCode::Success},
        {"the same transaction again", a.get(), "11", first.receipt, ErrorCode::ReceiptAlreadyUsed},
        {"the same transaction from another account", b.get(), "11", first.receipt, ErrorCode::ReceiptAlreadyUsed},
        {"the next transaction", b.get(), "11", second.receipt, ErrorCode::Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto answer = validate(*c.device, c.productId, c.receipt);
        EXPECT_EQ(answer.Count(), 1);
        EXPECT_EQ(answer.ErrorCode(), c.expected == ErrorCode::Success ? 0 : static_cast<int>(c.expected));
        if (c.expected == ErrorCode::Success) {
            ASSERT_TRUE(answer.Succeeded());
            EXPECT_EQ(answer.Value().productId, "11");
            // The expected transaction is chosen by comparing the receipt text, as the table has
            // two successes, one for each receipt.
            EXPECT_EQ(answer.Value().transactionId, c.receipt == first.receipt ? first.transactionId : second.transactionId);
        }
    }
    // This receipt has been used by now, yet the answer has to be NotAuthenticated: the missing
    // sign-in is found before the receipt is looked at.
    auto fresh = harness->NewDevice();
    EXPECT_EQ(validate(*fresh, "11", second.receipt).ErrorCode(), static_cast<int>(ErrorCode::NotAuthenticated));
}

TEST_P(ClientContract, PushRegistrationNeedsAToken) {
    auto a = SignedIn("push-a");
    EXPECT_TRUE(Call<backend::Empty>([&](auto& x) {
                    a->RegisterForAndroidPush({"token-123", true, "Push notifications registered successfully"}, x.Ok(), x.Err());
                }).Succeeded());
    // An empty token leaves no device to push to and is refused as a bad parameter. The same
    // account has just registered a valid one, so the token is what makes the difference.
    EXPECT_EQ(Call<backend::Empty>([&](auto& x) { a->RegisterForAndroidPush({"", true, ""}, x.Ok(), x.Err()); }).ErrorCode(),
              static_cast<int>(ErrorCode::InvalidParams));
}

TEST_P(ClientContract, ServerTimeIsTheBackEndsClock) {
    auto a = SignedIn("time-a");
    // The time is read before and after because Call runs several frames in between and the clock
    // may move with them. The answer has to lie within these two readings, ends included.
    const auto before = harness->ServerNow();
    const auto time = Call<backend::ServerTimeResult>([&](auto& x) { a->GetTime(x.Ok(), x.Err()); });
    ASSERT_TRUE(time.Succeeded());
    EXPECT_GE(time.Value().time, before);
    EXPECT_LE(time.Value().time, harness->ServerNow());
}

// Each entry in Values runs every test above once more with its own harness. The last argument
// names the runs; GoogleTest accepts only letters, digits and underscores in such a name, and each
// must be unique, so a new HarnessFactory needs a name that keeps to this.
INSTANTIATE_TEST_SUITE_P(Embedded, ClientContract,
                         ::testing::Values(HarnessFactory{"Embedded", [] { return std::make_unique<EmbeddedHarness>(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace contract
