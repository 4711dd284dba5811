/*
 * Drives LoginManager through sign-in, save and load against an embedded back end, and checks what
 * ends up in the profile in use, the local file and the server's user data. A persistence test
 * signs in a new account, usually changes LoginManager::player, calls a save method and runs
 * frames so that requests and their callbacks complete; signing in again then shows which copy was
 * chosen. The profile, account id and client are statics of LoginManager, so they outlive a
 * fixture and have to be reset between tests. The last fixture needs no back end: it hands item
 * lists straight to the inventory loader and checks how they are sorted and which starting swords
 * are still due.
 */
#include "ProfileFixture.h"
#include "tests/profile/UserData.h"

#include "backend/EmbeddedBackend.h"
#include "backend/EmbeddedClient.h"
#include "backend/Types.h"
#include "engine/Base64.h"
#include "engine/Files.h"
#include "engine/MainThreadQueue.h"
#include "engine/Platform.h"
#include "online/LoginManager.h"
#include "profile/SaveText.h"
#include "shop/SeasonPassData.h"
#include "engine/Time.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace profiletest {
namespace {

using backend::Operation;
using engine::DateTime;

// The embedded back end in memory, a signed-in account, a data folder of the test's own and
// the login manager on a frame loop the test drives.
class PersistenceTest : public ProfileTest {
protected:
    PersistenceTest() : backend(":memory:"), client(backend) {
        // mkdtemp replaces the six X characters in place, so it needs a writable, null-terminated
        // buffer; data() of a non-const string gives one.
        std::string pattern = (std::filesystem::temp_directory_path() / "runslash-profile-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        // The data folder is a process-wide setting. It is set before the first save so that files
        // land in the test's own folder, and the destructor sets it back.
        engine::Files::SetDataFolder(folder);
        // The platform decides the form of the local file: plain JSON text here, which the tests
        // parse directly, and Base64 text on the phone platform.
        engine::Platform::Set(engine::Platform::Kind::DESKTOP);
        manager = engine::GameObject::Create("LoginManager")->AddComponent<LoginManager>();
        LoginManager::client = &client;
        // The login's callback runs while frames run, not inside the call. It holds a reference to
        // this local, so the frames have to run before the constructor returns.
        bool done = false;
        client.LoginWithCustomID({backend.Settings().titleId, "device-1", true, {}}, [&](const auto&) { done = true; },
                                 {});
        app.RunFrames(2);
        EXPECT_TRUE(done);
        // The id is known only once the login has been answered. It becomes part of the local
        // file's name, so no save may come before this line.
        LoginManager::accountId = client.PlayerId();
    }
    // Runs before the base destructor and before the members go away, so the static client pointer
    // is cleared while the client it points to still exists.
    ~PersistenceTest() override {
        LoginManager::client = nullptr;
        LoginManager::accountId.clear();
        engine::Platform::Reset();
        engine::Files::SetDataFolder({});
        // The overload with an error code does not report a failed removal by throwing, which a
        // destructor must not let out.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // A key that the account lacks is absent from the map, so tests can ask count() whether a key
    // was ever sent.
    std::map<std::string, std::string> ServerData() { return profiletest::ReadUserData(client, app); }

    // Writes through the client and past the manager, so the manager does not learn of the change.
    // That makes it fit to plant values as another device would, or to mark a key and see whether
    // a save overwrites it.
    void PutServer(const std::map<std::string, std::string>& data) {
        client.UpdateUserData({data, {}}, {}, {});
        app.RunFrames(2);
    }

    // Built from the client's id and not from LoginManager::accountId, so it still names the right
    // file when a test changes the latter.
    std::string FileName() const { return "Data_" + client.PlayerId() + ".bin"; }
    // Gives the raw bytes, in whichever form the platform wrote them. A missing file gives an
    // empty string, not a failure.
    std::string ReadFile() const {
        std::ifstream in(folder / FileName(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Replaces the whole content. The temporary stream closes at the end of the statement, so a
    // read that follows sees the complete text.
    void WriteFile(const std::string& text) const { std::ofstream(folder / FileName(), std::ios::binary) << text; }

    // A new account's sign-in: the profile is created and saved everywhere.
    void SignInNew() {
        // The empty map stands for an account with no server data. A failing ASSERT leaves only
        // this helper, not the test that called it.
        ASSERT_TRUE(manager->LoadPlayerData({}));
        app.RunFrames(3);
    }

    // Signs in again on the same device, as the next start of the game does.
    bool SignInAgain() {
        // Only the profile is dropped. The local file stays in the folder, so the load has both
        // the file and the server's data to choose from; the result is false when neither can be
        // read.
        LoginManager::player.reset();
        return manager->LoadPlayerData(ServerData());
    }

    // The client is built on the back end, so the back end must be declared first: members are
    // constructed in this order and destroyed in reverse.
    backend::EmbeddedBackend backend;
    backend::EmbeddedClient client;
    std::filesystem::path folder;
    // Not owned by the fixture: the component belongs to the game object created in the
    // constructor.
    LoginManager* manager = nullptr;
};

TEST_F(PersistenceTest, ANewAccountIsCreatedAndSavedEverywhere) {
    SignInNew();
    const auto data = ServerData();
    for (const char* key : {"PlayerData", "SaveData1", "SaveData2", "SaveData3", "SeasonPass", "EquipmentSaveData",
                            "RetryRandomBoxData", "LastSaveTime"}) {
        EXPECT_EQ(data.count(key), 1u) << key;
    }
    EXPECT_TRUE(engine::Files::Exists(FileName()));
    // Compares the text and not just the key: the server must hold the very string the manager
    // keeps for its local copy.
    EXPECT_EQ(data.at("PlayerData"), manager->local.playerData);
}

// Each case starts from a file the manager has written and takes members away. "seven" loses data9
// and data8, so both read as empty strings and the profile comes back without its grant record;
// "eight" loses data9 only and keeps the record.
TEST_F(PersistenceTest, LocalFilesOfSevenEightAndNineMembersLoad) {
    SignInNew();
    struct Case {
        const char* name;
        int members;
        bool base64;
    };
    const Case cases[] = {{"seven", 7, false}, {"eight", 8, false}, {"nine", 9, false}, {"phone form", 9, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Platform::Set(c.base64 ? engine::Platform::Kind::ANDROID : engine::Platform::Kind::DESKTOP);
        // The values are set again in each round because signing in replaces the profile object.
        LoginManager::player->gold = 777;
        LoginManager::player->tournamentSeason = 9;
        LoginManager::player->retryRandomBoxData = std::make_shared<Player::RetryRandomBoxData>();
        LoginManager::player->retryRandomBoxData->itemsList = {{"sword1", 1, 1}};
        // An hour ahead of the test's clock, which makes the file later than the server's last
        // save.
        ASSERT_TRUE(manager->SavePlayerData_Local(Now().AddHours(1)));
        std::string text = ReadFile();
        // The phone form is only decoded here and the file left as written, so that case loads
        // exactly what the manager produced. The plain form is parsed, edited and written back.
        if (c.base64) {
            text = *engine::Base64::Decode(text);
        } else {
            auto file = nlohmann::ordered_json::parse(text);
            if (c.members < 9) file.erase("data9");
            if (c.members < 8) file.erase("data8");
            WriteFile(file.dump());
        }
        const auto read = manager->ReadLocalSaveFile();
        ASSERT_TRUE(read.has_value());
        // A missing member must not make the file unreadable: it reads as an empty string, and the
        // other members still count.
        EXPECT_EQ(read->data8.empty(), c.members < 8);
        EXPECT_EQ(read->data9.empty(), c.members < 9);
        ASSERT_TRUE(SignInAgain());
        EXPECT_EQ(LoginManager::player->gold, 777) << "the newer local file wins";
        EXPECT_EQ(LoginManager::player->retryRandomBoxData != nullptr, c.members >= 8);
    }
}

// Gold and stage are checked together after each sign-in, since a merge that picked value by value
// could get one of them right and the other wrong.
TEST_F(PersistenceTest, TheMergeTakesOneSourceWhole) {
    SignInNew();
    // This reference is good only until the next sign-in, which replaces the profile; the later
    // lines go through LoginManager::player again.
    Player& p = *LoginManager::player;
    p.gold = 100;
    p.nowStage = 2;
    manager->SavePlayerData(true);
    app.RunFrames(3);
    // Taken once and used as the reference point for the file dates below. The text carries whole
    // seconds, which is why two saves can bear equal times.
    const std::string serverLastSave = ServerData().at("LastSaveTime");

    // The file newer: every string comes from it.
    LoginManager::player->gold = 500;
    LoginManager::player->nowStage = 3;
    // One second is enough. The server holds gold 100 and stage 2, the file 500 and 3, so the
    // numbers tell which copy was taken.
    manager->SavePlayerData_Local(SaveText::ParseDate(serverLastSave).AddSeconds(1));
    ASSERT_TRUE(SignInAgain());
    EXPECT_EQ(LoginManager::player->gold, 500);
    EXPECT_EQ(LoginManager::player->nowStage, 3);

    // Within the server save's second, the file written after it: the later save.
    manager->SavePlayerData_Local(SaveText::ParseDate(serverLastSave));
    ASSERT_TRUE(SignInAgain());
    EXPECT_EQ(LoginManager::player->gold, 500);
    EXPECT_EQ(LoginManager::player->nowStage, 3);

    // A file of an older version has no save count: equal times go to the server's.
    manager->SavePlayerData_Local(SaveText::ParseDate(serverLastSave));
    auto file = nlohmann::ordered_json::parse(ReadFile());
    file.erase("data10");
    WriteFile(file.dump());
    ASSERT_TRUE(SignInAgain());
    // The file still says 500 and 3, so 100 and 2 show that the server's copy was taken, and taken
    // whole.
    EXPECT_EQ(LoginManager::player->gold, 100);
    EXPECT_EQ(LoginManager::player->nowStage, 2);

    // The server saved after the file, within the same second: the server's.
    LoginManager::player->gold = 700;
    manager->SavePlayerData_Local(SaveText::ParseDate(serverLastSave));
    LoginManager::player->gold = 800;
    // The order matters: the file was written first with gold 700, then the server gets 800 under
    // the same date. The dates cannot separate the two, so the order of the saves has to.
    manager->SavePlayerData_Server(SaveText::ParseDate(serverLastSave), true, {}, {}, true);
    app.RunFrames(3);
    ASSERT_TRUE(SignInAgain());
    EXPECT_EQ(LoginManager::player->gold, 800);
}

// The tournament record is merged apart from the rest of the profile: first by season, then by
// date, and on a full tie the server's record stays.
TEST_F(PersistenceTest, TheTournamentRecordFollowsItsOwnRule) {
    SignInNew();
    struct Case {
        const char* name;
        std::string local;
        std::string server;
        int expectedSeason;
    };
    // In these strings the first field is the date, the second the season, the third the tier and
    // the eighth the last saved score. In the first case the file has season 3 of 10 March and the
    // server season 4 of 1 March: season 4 wins although its date is earlier.
    const Case cases[] = {
        {"the higher season wins though older", "2026_3_10_0_0_0/3/1/1/1/1/1/50//0/",
         "2026_3_1_0_0_0/4/1/1/1/1/1/10//0/", 4},
        {"equal seasons: the later date", "2026_3_10_0_0_0/4/1/1/1/1/1/50//0/", "2026_3_1_0_0_0/4/1/1/1/1/1/10//0/",
         4},
        {"equal seasons and dates: the server's", "2026_3_1_0_0_0/5/2/1/1/1/1/50//0/",
         "2026_3_1_0_0_0/5/1/1/1/1/1/10//0/", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PutServer({{"TournamentTier", c.server}});
        // The manager writes a complete file first and only data9 is then replaced, so everything
        // but the tournament record stays as the manager wrote it.
        manager->SavePlayerData_Local(Now());
        auto file = nlohmann::ordered_json::parse(ReadFile());
        file["data9"] = c.local;
        WriteFile(file.dump());
        ASSERT_TRUE(SignInAgain());
        EXPECT_EQ(LoginManager::player->tournamentSeason, c.expectedSeason);
    }
    // These two look at the last case, where season and date are equal. The file says tier 2 and
    // score 50, the server tier 1 and score 10.
    EXPECT_EQ(LoginManager::player->tournamentTier, 1) << "equal dates keep the server's tier";
    EXPECT_EQ(LoginManager::player->tournamentLastSaveScore, 10);
}

TEST_F(PersistenceTest, AnUnreadableCopyFallsBackToTheOther) {
    SignInNew();
    LoginManager::player->gold = 321;
    manager->SavePlayerData(true);
    app.RunFrames(3);
    const auto server = ServerData();

    // A broken local file: the server copy.
    WriteFile("{not json");
    ASSERT_TRUE(SignInAgain());
    EXPECT_EQ(LoginManager::player->gold, 321);

    // A newer local file and a broken server string: the file is newer and reads, so it is used;
    // with the file older the server's broken copy gives way to the file.
    LoginManager::player->gold = 654;
    // Thirty days back, so by date alone the server's copy would be chosen; only its broken string
    // makes it give way to the file.
    manager->SavePlayerData_Local(Now().AddDays(-30));
    // One unreadable string is enough to give up the whole server copy. Its PlayerData, with gold
    // 321, was not touched, yet the sign-in ends with the file's 654.
    PutServer({{"SaveData1", "{broken"}});
    ASSERT_TRUE(SignInAgain());
    EXPECT_EQ(LoginManager::player->gold, 654);

    // The sign-in from the file repaired the server copy with its own save.
    app.RunFrames(5);
    EXPECT_NE(ServerData().at("SaveData1"), "{broken");

    // Both broken: the sign-in stops and nothing is written over the account.
    PutServer({{"SaveData1", "{broken"}});
    WriteFile("{not json");
    // Taken after the broken value was planted, so the comparison below covers every key as the
    // failed sign-in found it.
    const auto before = ServerData();
    EXPECT_FALSE(SignInAgain());
    // The frames give a save that was queued by mistake the time to arrive. Without them the
    // comparison could hold merely because nothing had been sent yet.
    app.RunFrames(5);
    EXPECT_EQ(ServerData(), before);
}

TEST_F(PersistenceTest, AnUnsafePlayerIdWritesNoFile) {
    SignInNew();
    // The id goes into a file name, so path separators, a space, an empty id and one of 65
    // characters are all refused.
    for (const std::string& id : std::vector<std::string>{"../escape", "a/b", std::string(65, 'a'), "", "id with space"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(LoginManager::IsSafeAccountId(id));
        LoginManager::accountId = id;
        // A default-constructed iterator is the end, so the distance is the number of entries,
        // folders included, at any depth below the data folder.
        const int files = static_cast<int>(std::distance(std::filesystem::recursive_directory_iterator(folder),
                                                         std::filesystem::recursive_directory_iterator()));
        // A refused id is reported through the return value; the caller gets false and no file.
        EXPECT_FALSE(manager->SavePlayerData_Local(Now()));
        EXPECT_EQ(static_cast<int>(std::distance(std::filesystem::recursive_directory_iterator(folder),
                                                 std::filesystem::recursive_directory_iterator())),
                  files);
    }
    EXPECT_TRUE(LoginManager::IsSafeAccountId("AB-12_cd"));
    // The name is relative to the data folder. An id that fails the check gives no name at all, so
    // a caller has to test the optional before using it.
    EXPECT_EQ(LoginManager::RetryFileName("AB-12_cd"), std::optional<std::string>("Data/rrdAB-12_cd.json"));
    EXPECT_EQ(LoginManager::RetryFileName("../x"), std::nullopt);
    // The sign-in goes on with the server copy.
    LoginManager::accountId = "../escape";
    EXPECT_TRUE(SignInAgain());
}

TEST_F(PersistenceTest, OnlyChangedKeysAreSent) {
    SignInNew();
    // A value planted on the server shows whether a key was sent again.
    PutServer({{"SaveData1", "planted"}, {"SaveData3", "planted"}});
    // Gold is kept in the PlayerData string, so this change makes that key differ and leaves
    // SaveData1 as it was last sent.
    LoginManager::player->gold = 42;
    int succeeded = 0;
    // The first argument tells whether to skip the device check. With false the save depends on
    // the login time in the server's PlayerData; with true it goes without that test.
    manager->SavePlayerData(false, [&] { ++succeeded; });
    app.RunFrames(4);
    const auto data = ServerData();
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(data.at("SaveData1"), "planted") << "unchanged keys are not sent";
    // The saved JSON has no space after the colon, and the search text relies on that.
    EXPECT_NE(data.at("PlayerData").find("\"gold\":42"), std::string::npos);
}

TEST_F(PersistenceTest, AFailedWriteIsSentAgainWithTheNextSave) {
    SignInNew();
    // Only the next write fails; the one after it reaches the server again.
    client.Faults().FailNext(Operation::UPDATE_USER_DATA, 1,
                             backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "injected"));
    LoginManager::player->gold = 99;
    int failed = 0;
    manager->SavePlayerData(true, {}, [&] { ++failed; });
    app.RunFrames(4);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(ServerData().at("PlayerData").find("\"gold\":99"), std::string::npos);
    int succeeded = 0;
    // The profile has not changed since the failed save. The key goes again only because a failed
    // write does not count as the server's copy; if it did, this save would find nothing to send
    // and gold 99 would be lost.
    manager->SavePlayerData(true, [&] { ++succeeded; });
    app.RunFrames(4);
    EXPECT_EQ(succeeded, 1);
    EXPECT_NE(ServerData().at("PlayerData").find("\"gold\":99"), std::string::npos);
}

TEST_F(PersistenceTest, ASaveWithNothingToSendSucceedsOnTheNextFrame) {
    SignInNew();
    int succeeded = 0;
    manager->SavePlayerData(true, [&] { ++succeeded; });
    // The callback must not run inside the call, even with nothing to send, so a caller can finish
    // its own work before the answer comes.
    EXPECT_EQ(succeeded, 0);
    app.RunFrames(2);
    EXPECT_EQ(succeeded, 1);
    int tournament = 0;
    // The same rule for the tournament record: without a change there is still an answer, and it
    // comes through the frame loop.
    manager->SaveTornamentData_Server(Now(), false, false, false, false, [&] { ++tournament; });
    app.RunFrames(3);
    EXPECT_EQ(tournament, 1);
}

TEST_F(PersistenceTest, ANewProfileSendsItsTournamentRecord) {
    SignInNew();
    LoginManager::player->tournamentSeason = 2;
    LoginManager::player->tournamentScoreList = {50};
    int succeeded = 0;
    manager->SaveTornamentData_Server(Now(), false, false, false, false, [&] { ++succeeded; });
    app.RunFrames(4);
    EXPECT_EQ(succeeded, 1);
    const auto data = ServerData();
    ASSERT_EQ(data.count("TournamentTier"), 1u);
    // The record begins with its date. Three characters from the first slash give the season with
    // both its slashes, whatever the date is; this fits seasons of one digit.
    EXPECT_EQ(data.at("TournamentTier").substr(data.at("TournamentTier").find('/'), 3), "/2/");
}

// A checked save stops when the server's PlayerData names a later login than this device's own. A
// login time that is missing, or an empty PlayerData, does not stop it.
TEST_F(PersistenceTest, TheDeviceCheck) {
    SignInNew();
    struct Case {
        const char* name;
        std::string serverPlayerData;
        bool stops;
    };
    const Case cases[] = {
        {"no login time on the server", R"({"level":1})", false},
        {"an empty server copy", "", false},
        {"an earlier login", R"({"lastLoginTime":"1_1_1_0_0_0"})", false},
        {"a later login elsewhere", R"({"lastLoginTime":"2099_1_1_0_0_0"})", true},
    };
    // The stopping case has to be the last one: it makes the application quit, and no frames run
    // after that.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared in each round so that the check below reads this round's outcome.
        manager->multiLoginStopped = false;
        PutServer({{"PlayerData", c.serverPlayerData}});
        // Gives each round a change, so that the save has something to send.
        LoginManager::player->gold += 1;
        int succeeded = 0;
        manager->SavePlayerData(false, [&] { ++succeeded; });
        app.RunFrames(5);
        EXPECT_EQ(manager->multiLoginStopped, c.stops);
        EXPECT_EQ(succeeded, c.stops ? 0 : 1);
        if (c.stops) {
            // The app is quitting and runs no more frames: look through another device.
            EXPECT_TRUE(app.quitRequested());
            // This client gets a queue of its own, drained by hand, because its callbacks cannot
            // come through the application's frames any more.
            engine::MainThreadQueue queue;
            backend::EmbeddedClient other(backend, queue);
            std::string stored;
            // The same device id on the same back end leads to the same account. The login has to
            // be drained before the data is asked for.
            other.LoginWithCustomID({backend.Settings().titleId, "device-1", false, {}}, {}, {});
            queue.Drain(1, 1.0);
            other.GetUserData({"PlayerData"}, [&](const backend::UserDataResult& r) {
                stored = r.data.at("PlayerData").value;
            }, {});
            queue.Drain(2, 2.0);
            EXPECT_EQ(stored, c.serverPlayerData) << "nothing is written";
        }
    }
}

// At namespace scope, so the hook can count replaced files without capturing anything. The test
// sets it to zero before it installs the hook.
int replacements = 0;

TEST_F(PersistenceTest, LocalSavesAskedUnderAHoldAreWrittenOnceWhenTheLastHoldEnds) {
    SignInNew();
    // Time passes before the file is read and the count starts, so that saves from the sign-in do
    // not fall into the measured part.
    app.RunSeconds(3.0);
    const std::string before = ReadFile();
    replacements = 0;
    engine::Files::SetBeforeReplace([] { ++replacements; });
    {
        // Holds nest, and only the end of the outermost one writes. Gold goes 5, 6, 7 under them:
        // the file ends up with 7, while the server gets 6, the value when its save was asked for.
        const LoginManager::LocalSaveHold outer(manager);
        LoginManager::player->gold = 5;
        // Under a hold, true means that the request was taken; the file is unchanged until the
        // hold ends.
        EXPECT_TRUE(manager->SavePlayerData_Local(Now().AddHours(1)));
        {
            const LoginManager::LocalSaveHold inner(manager);
            LoginManager::player->gold = 6;
            // A full save asks for a local save as well. It is the last request under the hold, so
            // its time, not the hour ahead asked for above, goes into the file.
            manager->SavePlayerData(true);
        }
        EXPECT_EQ(ReadFile(), before) << "the inner hold's end is not the last";
        LoginManager::player->gold = 7;
    }
    EXPECT_EQ(replacements, 1);
    const auto file = nlohmann::ordered_json::parse(ReadFile());
    EXPECT_EQ(file.at("data1").get<std::string>(), SaveText::DateText(Player::ServerTime()))
        << "the save time of the last request";
    EXPECT_NE(file.at("data2").get<std::string>().find("\"gold\":7"), std::string::npos)
        << "the profile as it stands when the hold ends";
    app.RunFrames(3);
    EXPECT_NE(ServerData().at("PlayerData").find("\"gold\":6"), std::string::npos)
        << "the server save is not held: it went with what it was asked for";

    { const LoginManager::LocalSaveHold idle(manager); }
    EXPECT_EQ(replacements, 1) << "a hold without a save asked writes nothing";
    // The hook is a process-wide setting, so it is taken out again before other tests write files.
    engine::Files::SetBeforeReplace(nullptr);
}

TEST_F(PersistenceTest, CoalescedSavesKeepEveryRequest) {
    SignInNew();
    app.RunSeconds(3.0);
    // Two requests half a second apart, soon after a write: one save after the spacing, both
    // requests' actions run.
    manager->lastSaveTime = engine::Time::fixedTime();
    // One counter for each request, so that a callback dropped when requests are joined would
    // show.
    int a = 0, b = 0;
    LoginManager::player->gold = 1;
    manager->DelayedSavePlayerDataCheck(false, [&] { ++a; });
    const std::string localAfterFirst = ReadFile();
    app.RunSeconds(0.5);
    LoginManager::player->gold = 2;
    manager->DelayedSavePlayerDataCheck(false, [&] { ++b; });
    EXPECT_NE(ReadFile(), localAfterFirst) << "every request writes the local file at once";
    // Half a second after the last save the spacing still holds the server save back, so neither
    // callback has run.
    EXPECT_EQ(a + b, 0);
    app.RunSeconds(2.0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(manager->delayedSaveOn);
    // The joined save carries the profile as it stands when it is sent, gold 2, and not the 1 of
    // the first request.
    EXPECT_NE(ServerData().at("PlayerData").find("\"gold\":2"), std::string::npos);

    // A request while a save is in flight gets one follow-up save with its actions.
    app.RunSeconds(3.0);
    int c = 0, d = 0;
    LoginManager::player->gold = 3;
    manager->DelayedSavePlayerDataCheck(true, [&] { ++c; });  // goes at once, spacing passed
    LoginManager::player->gold = 4;
    manager->DelayedSavePlayerDataCheck(true, [&] { ++d; });  // absorbed while in flight
    app.RunFrames(3);
    EXPECT_EQ(c, 1);
    // The answer to the first save must not be taken for an answer to the second request, whose
    // gold of 4 came after that save had started.
    EXPECT_EQ(d, 0);
    // The follow-up keeps the spacing too, so it needs seconds and not just a few frames.
    app.RunSeconds(2.5);
    EXPECT_EQ(d, 1);
    EXPECT_NE(ServerData().at("PlayerData").find("\"gold\":4"), std::string::npos);
}

TEST_F(PersistenceTest, AnUncheckedRequestTurnsAPendingCheckedSaveUnchecked) {
    SignInNew();
    // Makes it look as if a save had just gone out, so both requests below wait in one pending
    // save.
    manager->lastSaveTime = engine::Time::fixedTime();
    int first = 0, second = 0;
    LoginManager::player->gold = 5;
    manager->DelayedSavePlayerDataCheck(false, [&] { ++first; });
    EXPECT_FALSE(manager->delayedSaveSkipOn);
    // The skip flag of the pending save goes from false to true here. One save serves both
    // requests, and the unchecked one must not be stopped by a check asked for by the other.
    manager->DelayedSavePlayerDataCheck(true, [&] { ++second; });
    EXPECT_TRUE(manager->delayedSaveSkipOn);
    // A later login on the server would stop a checked save; the unchecked one goes through.
    PutServer({{"PlayerData", R"({"lastLoginTime":"2099_1_1_0_0_0","level":1})"}});
    app.RunSeconds(2.5);
    EXPECT_FALSE(manager->multiLoginStopped);
    EXPECT_EQ(first, 1) << "the earlier request's actions are kept";
    EXPECT_EQ(second, 1);
    EXPECT_NE(ServerData().at("PlayerData").find("\"gold\":5"), std::string::npos);
}

TEST_F(PersistenceTest, ACheckedTournamentSaveYieldsToANewerRecord) {
    SignInNew();
    LoginManager::player->tournamentSeason = 3;
    // Both records are of season 3, so the dates decide: 1 March here against 9 March on the
    // server.
    LoginManager::player->tournamentSaveDate = DateTime::Of(2026, 3, 1);
    PutServer({{"TournamentTier", "2026_3_9_0_0_0/3/1/1/1/1/1/99//0/"}});
    int answered = 0;
    // Both callbacks raise the same counter, so zero rules out a success as well as a failure.
    manager->SaveTornamentData_Server(Now(), false, false, false, false, [&] { ++answered; }, [&] { ++answered; });
    app.RunFrames(4);
    EXPECT_EQ(answered, 0) << "no request and no callback";
    EXPECT_EQ(ServerData().at("TournamentTier"), "2026_3_9_0_0_0/3/1/1/1/1/1/99//0/");
}

// An account whose server copy lacks a key, signed in again without a local file: the key's server
// copy is empty and, for the equipment work lists, so is the in-use copy. The work lists are
// missing in every case, so the sign-in resumes no work and makes no checked save of its own.
TEST_F(PersistenceTest, TheChangeTestTellsCheckedFromUncheckedSaves) {
    struct Case {
        const char* name;
        const char* missingKey;
        bool checked;
        bool sent;
    };
    const Case cases[] = {
        {"an unchecked save leaves out a profile string the server lacks", "SaveData2", false, false},
        {"a checked save sends it", "SaveData2", true, true},
        {"the same for the player data", "PlayerData", false, false},
        {"the player data in a checked save", "PlayerData", true, true},
        {"an unchecked save leaves out the work lists the sign-in did not find", "EquipmentSaveData", false, false},
        {"a checked save sends them", "EquipmentSaveData", true, true},
        {"the grant record goes in either save", "RetryRandomBoxData", false, true},
    };
    SignInNew();
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first member of the request holds values to set, the second keys to remove. The work
        // lists go in every round because the round before may have sent them.
        client.UpdateUserData({{}, {c.missingKey, "EquipmentSaveData"}}, {}, {});
        app.RunFrames(2);
        ASSERT_EQ(ServerData().count(c.missingKey), 0u);
        // With the file left in place the sign-in could take the missing string from there, and
        // the key's in-use copy would not be in the state the case needs.
        std::filesystem::remove(folder / FileName());
        ASSERT_TRUE(SignInAgain());
        app.RunFrames(5);
        // The missing key's current string differs from its empty server copy; the work lists and
        // the grant record get entries, and a key the server holds changes too.
        Player& p = *LoginManager::player;
        // A new number in each round changes SaveData3, so the check further down finds this
        // round's save and not an earlier one.
        p.firstLink = ++round;
        auto item = std::make_shared<EquipmentData>();
        item->instanceId = "upgraded";
        p.AddUpgradeItemList(*item);
        p.retryRandomBoxData = std::make_shared<Player::RetryRandomBoxData>();
        p.retryRandomBoxData->itemsList = {{"sword1", 1, 1}};
        int succeeded = 0;
        // The argument means skipping the check, hence the negation.
        manager->SavePlayerData(!c.checked, [&] { ++succeeded; });
        app.RunFrames(5);
        EXPECT_EQ(succeeded, 1);
        const auto data = ServerData();
        EXPECT_EQ(data.count(c.missingKey), c.sent ? 1u : 0u);
        // Keys the server holds go whenever they changed.
        EXPECT_NE(data.at("SaveData3").find("\"firstLink\":" + std::to_string(round)), std::string::npos);
        if (c.sent) {
            // Once sent, the server copy is what was sent: nothing goes again.
            client.Faults().FailNext(Operation::UPDATE_USER_DATA, 1, backend::ErrorReport::Make(
                                                                         backend::ErrorCode::ServiceUnavailable, "x"));
            // The armed fault turns any write into a failure callback, so a count of zero shows
            // that no write was sent.
            int failed = 0;
            manager->SavePlayerData(!c.checked, {}, [&] { ++failed; });
            app.RunFrames(5);
            EXPECT_EQ(failed, 0) << "nothing changed, so nothing was sent";
            // Since no write was sent, the fault is still armed. Left in place it would fail the
            // write that opens the next round.
            client.Faults().Clear();
        }
    }
}

TEST_F(PersistenceTest, ATournamentFollowUpWaitsForTheCoalescedSaveInFlight) {
    SignInNew();
    app.RunSeconds(3.0);
    // The coalesced save goes at once (the spacing has passed) and its write takes a second.
    client.Faults().SetLatency(Operation::UPDATE_USER_DATA, {1, 1.0});
    LoginManager::player->gold = 10;
    manager->DelayedSavePlayerDataCheck(false);
    app.RunFrames(3);
    // Makes sure that the save is still in flight; otherwise the follow-up below would have
    // nothing to wait for.
    ASSERT_TRUE(manager->delayedSaveOn);
    // The tier reward is claimed meanwhile: the record, then a delayed full save.
    LoginManager::player->gold = 20;
    LoginManager::player->tournamentSeason = 4;
    manager->SaveTornamentData_Server(Now(), true, false, true, false);
    // Long enough for the slow first write, the tournament record and the follow-up with its
    // spacing, as each write takes a second.
    app.RunSeconds(6.0);
    const auto data = ServerData();
    // Gold 20 was set after the first save had gone out with 10, so it can only come from the
    // follow-up.
    EXPECT_NE(data.at("PlayerData").find("\"gold\":20"), std::string::npos) << "the follow-up was sent";
    EXPECT_EQ(data.at("TournamentTier").substr(data.at("TournamentTier").find('/'), 3), "/4/");
    EXPECT_FALSE(manager->delayedSaveOn);
}

TEST_F(PersistenceTest, AFailedTournamentWriteIsSentAgain) {
    SignInNew();
    struct Case {
        const char* name;
        bool checkSkip;
    };
    const Case cases[] = {{"checked", false}, {"unchecked", true}};
    int season = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The season rises to 3 and then to 4, so each round has a record that differs from the
        // one sent in the round before.
        LoginManager::player->tournamentSeason = ++season;
        client.Faults().FailNext(Operation::UPDATE_USER_DATA, 1,
                                 backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "injected"));
        int failed = 0;
        manager->SaveTornamentData_Server(Now(), false, false, false, c.checkSkip, {}, [&] { ++failed; });
        app.RunFrames(5);
        EXPECT_EQ(failed, 1);
        int succeeded = 0;
        // The same record again, with nothing changed in between: it is sent because the failed
        // write left it marked as still to go, in checked and unchecked saves alike.
        manager->SaveTornamentData_Server(Now(), false, false, false, c.checkSkip, [&] { ++succeeded; });
        app.RunFrames(5);
        EXPECT_EQ(succeeded, 1);
        const auto data = ServerData();
        ASSERT_EQ(data.count("TournamentTier"), 1u);
        EXPECT_EQ(data.at("TournamentTier").substr(data.at("TournamentTier").find('/'), 3),
                  "/" + std::to_string(season) + "/");
    }
}

}  // namespace
}  // namespace profiletest

namespace profiletest {
namespace {

// Needs no account or server: the inventory is passed in as a list, and the results are read from
// the return value and the static dictionaries.
class InventoryTest : public ProfileTest {
protected:
    InventoryTest() {
        manager = engine::GameObject::Create("LoginManager")->AddComponent<LoginManager>();
        // The base fixture fills only the list of normal equipment, not this dictionary by uid, so
        // the rows for the items used below are added here.
        store->equipmentDic = std::make_shared<RowDic<std::string, EquipmentData>>();
        for (const char* uid : {"sword1", "sword2", "sword3", "armor1"}) {
            auto row = std::make_shared<EquipmentData>();
            row->uid = uid;
            store->equipmentDic->Set(uid, row);
        }
    }
    // Builds an item as the back end would list it. Catalog "1" is the usual one; passing "Post"
    // makes the item mail.
    static backend::ItemInstance Item(std::string id, std::string instance, std::string itemClass,
                                      std::map<std::string, std::string> data,
                                      std::string catalog = "1") {
        backend::ItemInstance item;
        item.itemId = std::move(id);
        item.itemInstanceId = std::move(instance);
        item.itemClass = std::move(itemClass);
        item.catalogVersion = std::move(catalog);
        item.customData = std::move(data);
        return item;
    }
    LoginManager* manager = nullptr;
};

TEST_F(InventoryTest, OwnedItemsAndStartingSwords) {
    // A piece needs all three values, given as text. The last case leaves out itemLevel, and the
    // item is then not counted as owned.
    const std::map<std::string, std::string> full{{"itemRarity", "1"}, {"itemUpgrade", "0"}, {"itemLevel", "3"}};
    struct Case {
        const char* name;
        std::vector<backend::ItemInstance> items;
        std::vector<std::string> swords;
        std::size_t owned;
    };
    // Armour counts towards the three pieces as well: three armour pieces and no sword still give
    // an empty answer. Items that are not counted as equipment do not reduce the swords due.
    const Case cases[] = {
        {"an empty inventory gets all three", {}, {"sword1", "sword2", "sword3"}, 0},
        {"two swords owned: the third",
         {Item("sword1", "i1", "WEAPON", full), Item("sword2", "i2", "WEAPON", full)}, {"sword3"}, 2},
        {"three pieces owned: nothing",
         {Item("armor1", "i1", "ARMOR", full), Item("armor1", "i2", "ARMOR", full), Item("armor1", "i3", "ARMOR", full)},
         {}, 3},
        {"incomplete data and mail are not equipment",
         {Item("sword1", "i1", "WEAPON", {{"itemRarity", "1"}, {"itemUpgrade", "0"}}),
          Item("sword2", "p1", "WEAPON", full, "Post")},
         {"sword1", "sword2", "sword3"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(manager->LoadPlayerInventory(c.items), c.swords);
        // The third case leaves three pieces and the fourth expects none, so each load must start
        // from an empty dictionary and not add to the previous one.
        EXPECT_EQ(LoginManager::equipDic.Count(), c.owned);
    }
    // Left by the last case: a piece with incomplete data is set aside under its instance id, not
    // dropped.
    EXPECT_TRUE(LoginManager::lessDataEquipDic.ContainsKey("i1"));
    manager->LoadPlayerInventory({Item("sword1", "i9", "WEAPON", full)});
    // The dictionary is keyed by instance id, so two pieces of the same uid can be owned side by
    // side.
    const auto& sword = LoginManager::equipDic.At("i9");
    EXPECT_EQ(sword->level, 3);
    EXPECT_EQ(sword->equipmentType, EquipmentData::EquipmentType::WEAPON);
    // The text "1" in itemRarity reads as COMMON, as the class "WEAPON" reads as the equipment
    // type above.
    EXPECT_EQ(sword->rarity, ItemData::Rarity::COMMON);
}

}  // namespace
}  // namespace profiletest
