// A tampered client calls backend::Client with anything: past every input's size, with names that
// are no text, with prices that overflow, against a database whose values are out of range.
#include "tests/backend/ContractHarness.h"

#include "backend/Database.h"
#include "backend/EmbeddedBackend.h"
#include "backend/EmbeddedClient.h"
#include "backend/InputLimits.h"

#include "engine/MainThreadQueue.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using backend::Client;
using backend::ErrorCode;
using contract::Answer;
using nlohmann::json;

// The most frames a call may take to answer before the harness counts it as unanswered.
constexpr int kAnswerFrames = 3;

// What a call answered: its error code (0 for a success) and message.
struct Outcome {
    // The default is a success, so an empty Outcome means the call went through.
    int code = 0;
    std::string message;
};

// Drops the result type, so calls with different results can share one table of cases. The error
// is read only when there is one.
template <typename T>
Outcome Of(const Answer<T>& answer) {
    return answer.Succeeded() ? Outcome{} : Outcome{answer.ErrorCode(), answer.Error().errorMessage};
}
// A charged currency with a balance, and items priced near the 32-bit range.
constexpr const char* kCharged = "CR";
// Chosen to lie between one and two of the item priced at 600: the first can be paid, and two cost
// 1200 and cannot.
constexpr std::int64_t kBalance = 1000;

// Loads the sample seed and adds what the price tests need: a currency that is really charged, and
// three items priced in it. Every other part of the seed but the new-account items stays as it is.
std::string Seed() {
    std::ifstream in(std::string(RUNSLASH_RESOURCE_TREE) + "/Backend/seed.json");
    std::ostringstream text;
    text << in.rdbuf();
    json seed = json::parse(text.str());
    // Accounts start empty: what they hold is what the tampered calls made.
    seed.erase("newAccountItems");
    seed["currencies"].push_back({{"code", kCharged}, {"initial", kBalance}, {"recordedOnly", false}});
    for (auto& item : seed["catalogs"]["1"]) {
        // A hundred of these cost 4,294,967,300, which is 2^32 + 4, so a 32-bit sum would come out
        // as 4.
        if (item["itemId"] == "sword2") item["prices"][kCharged] = 42'949'673;
        // This is 2^31: one is already past a signed 32-bit balance, and two make 2^32, which
        // wraps to 0.
        if (item["itemId"] == "armor2") item["prices"][kCharged] = 2'147'483'648u;
        if (item["itemId"] == "ring2") item["prices"][kCharged] = 600;
    }
    return seed.dump();
}

// Names the file after the running test, so tests do not meet in one database. XDG_DATA_HOME has
// to be set before the tests run, since its value is used unchecked.
std::string DatabasePath() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return (std::filesystem::path(std::getenv("XDG_DATA_HOME")) / (std::string(test->name()) + ".db")).string();
}

// Keeps the back end on a file, not in memory, because tests open connections of their own to it,
// to plant values no client call would write and to count rows. Clients come from SignedIn, and
// their calls are answered only while Call runs frames.
class TamperedClient : public ::testing::Test {
protected:
    // Remove hands its argument back so that leftovers are gone before the back end opens the path
    // in the next initializer. This relies on path being declared before backend.
    TamperedClient() : path(Remove(DatabasePath())), backend(path) {
        const auto seeded = backend.LoadSeed(Seed());
        EXPECT_TRUE(seeded.Ok()) << (seeded.Ok() ? "" : seeded.Error().GenerateErrorReport());
        // The server time follows the frames the test runs. The source is set in the body because
        // seconds is initialised after backend.
        backend.Clock().SetSource([this] { return seconds; });
    }
    ~TamperedClient() override { Remove(path); }

    static std::string Remove(const std::string& file) {
        // The two suffixes are SQLite's write-ahead log and its shared-memory file. Left behind,
        // they could be taken for part of a new database of the same name; removing a missing file
        // is no error.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix);
        return file;
    }

    template <typename T, typename F>
    Answer<T> Call(F&& call) {
        // The callbacks write into this local, so the answer has to arrive before the function
        // returns. T must be named by the caller, as it cannot be deduced from the call.
        Answer<T> answer;
        call(answer);
        // The count is tested before each frame, so running stops with the frame that answered.
        for (int i = 0; i < kAnswerFrames && answer.Count() == 0; ++i) Frame();
        EXPECT_EQ(answer.Count(), 1) << "every call answers exactly once";
        return answer;
    }
    // Moves the time on before draining, so the queue and the server clock see the same moment.
    void Frame() {
        seconds += 1.0 / 60;
        queue.Drain(++frame, seconds);
    }

    // Makes a client of its own for each custom id and creates the account if needed. A failed
    // sign-in is reported but still returns the client, and playerId is then left untouched.
    std::unique_ptr<Client> SignedIn(const std::string& customId, std::string* playerId = nullptr) {
        auto c = std::make_unique<backend::EmbeddedClient>(backend, queue);
        const auto login = Call<backend::LoginResult>([&](auto& a) {
            c->LoginWithCustomID({backend.Settings().titleId, customId, true, {}}, a.Ok(), a.Err());
        });
        EXPECT_TRUE(login.Succeeded());
        if (playerId != nullptr && login.Succeeded()) *playerId = login.Value().playerId;
        return c;
    }

    backend::InventoryResult Inventory(Client& c) {
        const auto a = Call<backend::InventoryResult>([&](auto& x) { c.GetUserInventory(x.Ok(), x.Err()); });
        EXPECT_TRUE(a.Succeeded());
        // A failed call has no value to read, so an empty inventory stands in and the test can go
        // on to report.
        return a.Succeeded() ? a.Value() : backend::InventoryResult{};
    }

    // One whole number the query answers, read through a connection of the test's own.
    template <typename... Args>
    std::int64_t Count(const char* sql, const Args&... args) {
        // Opened anew for each query and closed on return, so it reads what is stored in the file
        // and holds no lock afterwards.
        backend::Database db(path);
        auto s = db.Query(sql, args...);
        // No row gives -1, which a COUNT never yields, so a missing row cannot pass for a zero.
        return s.Step() ? s.Int(0) : -1;
    }

    // Must stay ahead of backend, which opens this path while the fixture is being constructed.
    std::string path;
    backend::EmbeddedBackend backend;
    engine::MainThreadQueue queue;
    std::int64_t frame = 0;
    double seconds = 0;
};

// Each input at its limit is taken whole; one past it is refused with the limit named, and nothing
// of it is stored.
TEST_F(TamperedClient, EveryInputIsTakenAtItsLimitAndRefusedPastIt) {
    using Limit = backend::InputLimit;
    namespace limits = backend::limits;
    // One input and its limit. The send function must make the input exactly n units long, in
    // whatever unit the limit counts, and stored must be false on a fresh account, or the refusal
    // check would mean nothing.
    struct Case {
        const char* name;
        const Limit& limit;
        // Sends the input at size n.
        std::function<Outcome(Client& c, std::size_t n)> send;
        // What the account holds of the input afterwards.
        std::function<bool(Client& c, const std::string& playerId)> stored;
    };
    const auto writeData = [this](Client& c, backend::UpdateUserDataRequest request) {
        return Of(Call<backend::UserDataResult>([&](auto& x) { c.UpdateUserData(request, x.Ok(), x.Err()); }));
    };
    // An empty key list asks for all the keys, so the rows can look for one key or for any at all.
    const auto dataKeys = [this](Client& c) {
        return Call<backend::UserDataResult>([&](auto& x) { c.GetUserData({}, x.Ok(), x.Err()); }).Value().data;
    };
    // Returns the whole answer, not an Outcome, because some rows need the order id and the
    // payment options.
    const auto start = [this](Client& c, const std::vector<backend::ItemPurchaseRequest>& lines) {
        backend::StartPurchaseRequest request{"1", lines};
        return Call<backend::StartPurchaseResult>([&](auto& x) { c.StartPurchase(request, x.Ok(), x.Err()); });
    };
    // Counted in the database, since an order that was never confirmed leaves nothing in the
    // inventory.
    const auto orders = [this](const std::string& playerId) {
        return Count("SELECT COUNT(*) FROM orders o JOIN accounts a ON a.id = o.account_id WHERE a.player_id = ?", playerId);
    };
    const auto script = [this](Client& c, const std::string& name, const std::string& argument) {
        return Of(Call<backend::ExecuteScriptResult>(
            [&](auto& x) { c.ExecuteCloudScript({name, argument, true}, x.Ok(), x.Err()); }));
    };
    const Case cases[] = {
        {"a data value", limits::kUserDataValueBytes,
         [&](Client& c, std::size_t n) { return writeData(c, {{{"SaveData2", std::string(n, 'v')}}, {}}); },
         [&](Client& c, const std::string&) { return dataKeys(c).count("SaveData2") == 1; }},
        {"keys in one write", limits::kUserDataKeysPerCall,
         [&](Client& c, std::size_t n) {
             backend::UpdateUserDataRequest request;
             // The keys differ, so the map really holds n entries.
             for (std::size_t i = 0; i < n; ++i) request.data["Key" + std::to_string(i)] = "1";
             return writeData(c, request);
         },
         [&](Client& c, const std::string&) { return !dataKeys(c).empty(); }},
        {"a data key", limits::kUserDataKeyBytes,
         [&](Client& c, std::size_t n) { return writeData(c, {{{std::string(n, 'k'), "1"}}, {}}); },
         [&](Client& c, const std::string&) { return !dataKeys(c).empty(); }},
        {"a script argument, stored whole in the record", limits::kScriptArgumentBytes,
         [&](Client& c, std::size_t n) {
             // Measures the JSON around an empty text, 19 bytes here, so the filler brings the
             // whole argument to exactly n. The letter r needs no escaping, so each one adds a
             // single byte.
             const std::string frame = json{{"rewardString", ""}}.dump();
             return script(c, "recordGetTournamentReward",
                           json{{"rewardString", std::string(n - frame.size(), 'r')}}.dump());
         },
         [&](Client&, const std::string& playerId) { return !backend.AdminScriptRecords(playerId).empty(); }},
        {"an item's custom data", limits::kItemCustomDataBytes,
         [&](Client& c, std::size_t n) {
             // The script needs an item the account owns, so a book is bought first by start, pay
             // and confirm. It is there even when the script is refused, which lets the stored
             // check read the first item in both runs.
             const auto started = start(c, {{"skillmain1", 1}});
             const std::string order = started.Value().orderId;
             Call<backend::PayForPurchaseResult>([&](auto& x) {
                 c.PayForPurchase({order, "FR", started.Value().paymentOptions.front().providerName}, x.Ok(), x.Err());
             });
             const auto book = Call<backend::ConfirmPurchaseResult>([&](auto& x) { c.ConfirmPurchase(order, x.Ok(), x.Err()); });
             // The book keeps "itemRarity" "1" and "additionalOption" with its text.
             const std::size_t kept = std::string("itemRarity1additionalOption").size();
             return script(c, "skillBookCustomDataUpdate",
                           json{{"itemRarity", 1},
                                {"additionalOption", std::string(n - kept, 'o')},
                                {"ItemInstanceId", book.Value().items.at(0).itemInstanceId}}
                               .dump());
         },
         [&](Client& c, const std::string&) { return Inventory(c).inventory.at(0).customData.count("additionalOption") == 1; }},
        {"lines of an order", limits::kOrderLines,
         [&](Client& c, std::size_t n) {
             // Repeats one line n times with a quantity of 1, so the number of lines is what
             // grows.
             return Of(start(c, std::vector<backend::ItemPurchaseRequest>(n, {"sword1", 1})));
         },
         [&](Client&, const std::string& playerId) { return orders(playerId) > 0; }},
        {"a line's quantity", limits::kLineQuantity,
         [&](Client& c, std::size_t n) { return Of(start(c, {{"sword1", static_cast<std::int32_t>(n)}})); },
         [&](Client&, const std::string& playerId) { return orders(playerId) > 0; }},
        {"items one confirm makes", limits::kOrderItems,
         [&](Client& c, std::size_t n) {
             std::vector<backend::ItemPurchaseRequest> lines;
             // Splits n into lines of at most 100, for instance 250 into 100, 100 and 50, because
             // a single line's quantity has a limit of its own.
             for (std::size_t left = n; left > 0; left -= std::min<std::size_t>(left, 100))
                 lines.push_back({"sword1", static_cast<std::int32_t>(std::min<std::size_t>(left, 100))});
             const auto started = start(c, lines);
             // An order refused at its start has no order id to pay for, so its error is the
             // outcome.
             if (!started.Succeeded()) return Of(started);
             const std::string order = started.Value().orderId;
             Call<backend::PayForPurchaseResult>([&](auto& x) {
                 c.PayForPurchase({order, "FR", started.Value().paymentOptions.front().providerName}, x.Ok(), x.Err());
             });
             const auto made = Call<backend::ConfirmPurchaseResult>([&](auto& x) { c.ConfirmPurchase(order, x.Ok(), x.Err()); });
             EXPECT_EQ(made.Value().items.size(), n);
             return Of(made);
         },
         [&](Client& c, const std::string&) { return !Inventory(c).inventory.empty(); }},
        {"statistics in one update", limits::kStatisticsPerUpdate,
         [&](Client& c, std::size_t n) {
             backend::UpdateStatisticsRequest request;
             // Different names, so n entries mean n statistics and not repeated updates of one.
             for (std::size_t i = 0; i < n; ++i) request.statistics.push_back({"Stat" + std::to_string(i), 1});
             return Of(Call<backend::Empty>([&](auto& x) { c.UpdatePlayerStatistics(request, x.Ok(), x.Err()); }));
         },
         [&](Client& c, const std::string&) {
             return !Call<std::vector<backend::StatisticValue>>([&](auto& x) { c.GetPlayerStatistics({}, x.Ok(), x.Err()); })
                         .Value()
                         .empty();
         }},
        {"an avatar text", limits::kAvatarUrlBytes,
         [&](Client& c, std::size_t n) {
             return Of(Call<backend::Empty>([&](auto& x) { c.UpdateAvatarUrl(std::string(n, 'a'), x.Ok(), x.Err()); }));
         },
         [&](Client& c, const std::string&) {
             backend::ProfileConstraints shown;
             // The address has to be asked for. Without this flag an absent value could just mean
             // it was not shown, and the refusal check would prove nothing.
             shown.showAvatarUrl = true;
             return Call<backend::PlayerProfile>([&](auto& x) { c.GetPlayerProfile(shown, x.Ok(), x.Err()); })
                 .Value()
                 .avatarUrl.has_value();
         }},
    };
    int account = 0;
    for (const auto& c : cases) {
        // Each size gets a fresh account, so what the accepted run stored cannot be mistaken for
        // something kept from the refused one.
        for (const std::size_t n : {c.limit.max, c.limit.max + 1}) {
            SCOPED_TRACE(std::string(c.name) + (n > c.limit.max ? ", one past its limit" : ", at its limit"));
            std::string playerId;
            auto device = SignedIn("limits-" + std::to_string(++account), &playerId);
            const Outcome outcome = c.send(*device, n);
            if (n <= c.limit.max) {
                EXPECT_EQ(outcome.code, 0) << outcome.message;
                EXPECT_TRUE(c.stored(*device, playerId));
                continue;
            }
            EXPECT_EQ(outcome.code, static_cast<int>(ErrorCode::InvalidParams));
            // The message has to name the limit that was hit, which also shows that the refusal
            // came from this limit and not from another check.
            EXPECT_NE(outcome.message.find(c.limit.name), std::string::npos) << outcome.message;
            EXPECT_FALSE(c.stored(*device, playerId)) << "nothing of a refused input is kept";
        }
    }
}

// A display name is text as typed: valid UTF-8 of 1 to 25 code points without control characters;
// a refused one leaves the name before it.
TEST_F(TamperedClient, ADisplayNameIsValidTextOfOneToTwentyFiveCodePoints) {
    // Takes the name "Bob" for another account first. The case with a NUL would become exactly
    // that name if the text were cut at its first zero byte.
    auto other = SignedIn("names-other");
    ASSERT_TRUE(Call<backend::DisplayNameResult>([&](auto& x) { other->UpdateUserTitleDisplayName("Bob", x.Ok(), x.Err()); })
                    .Succeeded());
    std::string hangul;
    // These are 75 bytes but 25 code points, so a limit that counted bytes would wrongly refuse
    // the name.
    for (int i = 0; i < 25; ++i) hangul += "\xEA\xB0\x80";  // U+AC00
    struct Case {
        const char* name;
        std::string displayName;
        bool accepted;
    };
    // The accented row is four code points in eight bytes: two plain letters, U+00EB in two bytes
    // and U+1F600 in four. The NUL row passes its length of 10 explicitly, because a plain literal
    // would end at the zero byte.
    const Case cases[] = {
        {"plain letters", "Alice", true},
        {"25 code points of three bytes", hangul, true},
        {"a letter with an accent and an emoji", "Zo\xC3\xAB\xF0\x9F\x98\x80", true},
        {"26 code points", hangul + "a", false},
        {"a letter and a megabyte of continuation bytes", "a" + std::string(1 << 20, '\x80'), false},
        {"a stray continuation byte", "ab\x80", false},
        {"a byte that is never UTF-8", "ab\xFF", false},
        {"an overlong slash", "a\xC0\xAF", false},
        {"a surrogate", "a\xED\xA0\x80", false},
        {"a cut sequence at the end", "ab\xE2\x82", false},
        {"a NUL hiding a tail behind a taken name", std::string("Bob\0hidden", 10), false},
        {"a tab", "Al\tice", false},
        {"a delete", "Al\x7F", false},
        {"a C1 control", "Al\xC2\x85", false},
        {"nothing", "", false},
    };
    int account = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto device = SignedIn("names-" + std::to_string(++account));
        // Gives the account a good name of its own first, so a refusal can be told from a name
        // that was simply never set.
        const std::string before = "Before" + std::to_string(account);
        ASSERT_TRUE(Call<backend::DisplayNameResult>([&](auto& x) { device->UpdateUserTitleDisplayName(before, x.Ok(), x.Err()); })
                        .Succeeded());
        const auto answer =
            Call<backend::DisplayNameResult>([&](auto& x) { device->UpdateUserTitleDisplayName(c.displayName, x.Ok(), x.Err()); });
        EXPECT_EQ(answer.ErrorCode(), c.accepted ? 0 : static_cast<int>(ErrorCode::InvalidParams));
        const auto profile = Call<backend::PlayerProfile>([&](auto& x) { device->GetPlayerProfile({}, x.Ok(), x.Err()); });
        // Compared whole without printing a megabyte.
        EXPECT_TRUE(profile.Value().displayName == (c.accepted ? c.displayName : before))
            << "the name kept is " << profile.Value().displayName.value_or("none").substr(0, 40);
    }
}

// A charged currency pays exactly the sum of the catalog prices, or nothing: a sum past the
// currency's range is not offered and not paid, however it would wrap in 32 bits.
TEST_F(TamperedClient, AChargedOrderCostsExactlyItsPricesWithinTheBalance) {
    // What the player orders and what must come of it: the option offered, the answer to paying
    // and the balance left. An empty offered means that the charged currency is missing from the
    // payment options.
    struct Case {
        const char* name;
        std::vector<backend::ItemPurchaseRequest> lines;
        std::optional<std::uint32_t> offered;  // the charged currency's payment option
        ErrorCode paid;
        std::int64_t balance;  // afterwards
    };
    // The rows fail at two different steps. A sum past the range is never offered, so paying in
    // that currency is an invalid payment state. A sum like 600 + 42,949,673 = 42,950,273 fits and
    // is offered, and fails only against the balance of 1000.
    const Case cases[] = {
        {"100 at 42,949,673 would wrap to 4", {{"sword2", 100}}, std::nullopt, ErrorCode::InvalidPaymentState, kBalance},
        {"two at 2^31 would wrap to 0", {{"armor2", 2}}, std::nullopt, ErrorCode::InvalidPaymentState, kBalance},
        {"two lines whose sum would wrap", {{"armor2", 1}, {"armor2", 1}}, std::nullopt, ErrorCode::InvalidPaymentState,
         kBalance},
        {"one at 2^31, past a balance's range", {{"armor2", 1}}, std::nullopt, ErrorCode::InvalidPaymentState, kBalance},
        {"one at 600 and one at 42,949,673, past the balance", {{"ring2", 1}, {"sword2", 1}}, 42'950'273u,
         ErrorCode::InsufficientFunds, kBalance},
        {"two at 600, past the balance", {{"ring2", 2}}, 1200u, ErrorCode::InsufficientFunds, kBalance},
        {"one at 600", {{"ring2", 1}}, 600u, ErrorCode::Success, kBalance - 600},
    };
    int account = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto device = SignedIn("charged-" + std::to_string(++account));
        const auto started = Call<backend::StartPurchaseResult>(
            [&](auto& x) { device->StartPurchase({"1", c.lines}, x.Ok(), x.Err()); });
        ASSERT_TRUE(started.Succeeded()) << "the free currency prices every line";
        std::optional<std::uint32_t> offered;
        std::string provider;
        for (const auto& option : started.Value().paymentOptions) {
            // Taken from whichever option comes last, since the charged one may be missing and the
            // payment below still needs a provider name.
            provider = option.providerName;
            if (option.currency == kCharged) offered = option.price;
        }
        EXPECT_EQ(offered, c.offered);
        const std::string order = started.Value().orderId;
        // Tried even when the currency was not offered, as a tampered client would do.
        const auto paid = Call<backend::PayForPurchaseResult>(
            [&](auto& x) { device->PayForPurchase({order, kCharged, provider}, x.Ok(), x.Err()); });
        EXPECT_EQ(paid.ErrorCode(), static_cast<int>(c.paid));
        // Sent whether or not the payment went through. The balance and the item count below are
        // what show its effect: 400 left and one item after the paid order, 1000 and none after
        // the others.
        const auto confirmed = Call<backend::ConfirmPurchaseResult>([&](auto& x) { device->ConfirmPurchase(order, x.Ok(), x.Err()); });
        const auto inventory = Inventory(*device);
        EXPECT_EQ(inventory.virtualCurrency.at(kCharged), c.balance);
        EXPECT_EQ(inventory.inventory.size(), c.paid == ErrorCode::Success ? 1u : 0u) << "an unpaid order makes nothing";
    }
}

// The versions of a statistic listed from the version the file holds: the latest ones, ending with
// the current, and a version no back end wrote is damaged data.
TEST_F(TamperedClient, AStatisticVersionReadFromTheFileIsBoundedOrRefusedAsDamaged) {
    std::string playerId;
    auto device = SignedIn("versions", &playerId);
    // The version calls below are made by this player, so the account is listed as a tester first.
    backend.SetTesterPlayerIds({playerId});
    struct Case {
        const char* name;
        std::int64_t stored;
        ErrorCode answer;
        std::vector<std::uint32_t> ends;  // the first and the last version listed
        std::size_t listed;
    };
    // The list holds at most 100 versions and ends with the current one: version 5 gives 0 to 5,
    // six in all, while 4,294,967,295 starts at 4,294,967,196. The third row is 2^32, the first
    // value that no longer fits.
    const Case cases[] = {
        {"a few versions", 5, ErrorCode::Success, {0, 5}, 6},
        {"the last 32-bit version", 4'294'967'295, ErrorCode::Success, {4'294'967'196u, 4'294'967'295u}, 100},
        {"past the 32-bit range", 4'294'967'296, ErrorCode::InternalServerError, {}, 0},
        {"negative", -1, ErrorCode::InternalServerError, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The block closes this connection before the back end is asked, so the planted value
            // is in the file by then.
            backend::Database db(path);
            // Inserts the row for the first case and overwrites its version for the later ones, so
            // the cases need no clean-up between them.
            db.Run("INSERT INTO statistic_versions(name, version, activated_ms) VALUES('Tier', ?, 0) "
                   "ON CONFLICT(name) DO UPDATE SET version = excluded.version",
                   c.stored);
        }
        const auto versions = Call<std::vector<backend::StatisticVersion>>(
            [&](auto& x) { device->GetPlayerStatisticVersions("Tier", x.Ok(), x.Err()); });
        EXPECT_EQ(versions.ErrorCode(), static_cast<int>(c.answer));
        // A refused read has no list to compare.
        if (!versions.Succeeded()) continue;
        ASSERT_EQ(versions.Value().size(), c.listed);
        EXPECT_EQ(versions.Value().front().version, c.ends[0]);
        EXPECT_EQ(versions.Value().back().version, c.ends[1]);
    }
    // At the last version there is no next one to move to.
    {
        // The last case left -1 in the row, so the highest version is put back before the
        // increment is tried.
        backend::Database db(path);
        db.Run("UPDATE statistic_versions SET version = 4294967295 WHERE name = 'Tier'");
    }
    const auto next = Call<backend::StatisticVersion>(
        [&](auto& x) { device->IncrementPlayerStatisticVersion("Tier", x.Ok(), x.Err()); });
    EXPECT_EQ(next.ErrorCode(), static_cast<int>(ErrorCode::InvalidParams));
    // Read straight from the file, to show that the refused increment neither wrapped the version
    // to 0 nor moved it past 32 bits.
    EXPECT_EQ(Count("SELECT version FROM statistic_versions WHERE name = 'Tier'"), 4'294'967'295);
}

}  // namespace
