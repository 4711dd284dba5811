/*
 * Runs the whole sign-in on an embedded back end and checks what the player sees, what is saved
 * and when the gate is passed. The fixture boots the start scene and counts two outcomes: the
 * login choice being shown again, and the server data being loaded. Tests then inject failures or
 * slow answers into the client, call Login and run engine time past the waits they care about.
 * Much of LoginManager's state is static, so the fixture and several tests put it back by hand.
 */
#include "online/LoginManager.h"

#include "backend/EmbeddedBackend.h"
#include "backend/EmbeddedClient.h"
#include "backend/Operation.h"
#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "data/EquipmentData.h"
#include "online/StartScene.h"
#include "online/StartSceneManager.h"
#include "shop/ConfirmPurchaseData.h"
#include "tests/online/StartSceneFixture.h"
#include "tests/profile/ProfileFixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using engine::Platform;
using onlinetest::Showing;
using onlinetest::Shown;

// Sign-in from the start scene the game builds, on the embedded back end with the sample title
// data, in a fresh data folder.
class LoginTest : public profiletest::ProfileTest {
protected:
    // The data folder must be set before the settings are reloaded, or they would be read from
    // another folder. The seed goes into the back end before the start scene is built on its
    // client.
    LoginTest() : content(app), backend(":memory:"), client(backend) {
        std::string pattern = (std::filesystem::temp_directory_path() / "runslash-login-XXXXXX").string();
        // mkdtemp replaces the six X characters inside the string it is given, so the pattern has
        // to be a writable copy.
        folder = ::mkdtemp(pattern.data());
        engine::Files::SetDataFolder(folder);
        engine::SettingsStore::Main().Reload();
        std::ifstream seed(std::string(RUNSLASH_SOURCE_DIR) + "/Resources/Backend/seed.json");
        std::stringstream text;
        text << seed.rdbuf();
        EXPECT_TRUE(backend.LoadSeed(text.str()).Ok());
        start = BuildStartScene(client);
        EXPECT_NE(start, nullptr);
        start->onShowLoginChoice = [this] { ++loginChoices; };
        LoginManager::onServerDataLoaded = [this] { ++gatePassed; };
        // The start scene boots first: tables in (the fixture filled them), no saved login kind,
        // so it shows the login choice once; the tests sign in themselves from there.
        store->dbLoaded = true;
        app.RunSeconds(0.2);
        EXPECT_EQ(loginChoices, 1);
        // The boot's own login choice is taken off the count, so a test that expects 1 means one
        // choice after its own sign-in.
        loginChoices = 0;
        engine::Log::SetEnabled(true);  // the boot switched it off; the tests read it
        allLogsHandler = engine::Log::AddHandler([this](std::string_view m, std::string_view, engine::LogType) { allLogs += m; });
    }
    // The static client pointer and the gate callback refer to this fixture, so both are cleared
    // before its members go. Settings are emptied while the temporary folder is still in use, and
    // the folder is deleted after the engine has let go of it.
    ~LoginTest() override {
        engine::Log::RemoveHandler(allLogsHandler);
        LoginManager::client = nullptr;
        LoginManager::onServerDataLoaded = nullptr;
        LoginManager::accountId.clear();
        LoginManager::displayName.clear();
        LoginManager::loadServerTime = LoginManager::loadTitleData = false;
        engine::SettingsStore::Main().DeleteAll();
        engine::Files::SetDataFolder({});
        std::filesystem::remove_all(folder);
    }

    engine::SettingsStore& Settings() { return engine::SettingsStore::Main(); }

    onlinetest::SampleContent content;
    std::filesystem::path folder;
    backend::EmbeddedBackend backend;
    backend::EmbeddedClient client;
    StartSceneManager* start = nullptr;
    int loginChoices = 0;
    // Counts how often LoginManager reports its server data loaded, which these tests call passing
    // the gate.
    int gatePassed = 0;
    // Log texts are joined without separators; it is meant for searching, as in the checks that an
    // id was never logged.
    std::string allLogs;
    int allLogsHandler = 0;
};

TEST_F(LoginTest, TheDeviceIdIsMadeOncePerDataFolderAndNeverLogged) {
    const std::string id = LoginManager::DeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(LoginManager::DeviceId(), id);
    EXPECT_EQ(engine::Files::ReadText("device-id"), id);
    EXPECT_EQ(engine::Files::ReadText("device-id.copy"), id) << "and its copy";
    EXPECT_FALSE(Settings().HasKey("deviceId")) << "in its own files only";
    // Damaged settings are set aside and start empty; the id and its account stay.
    std::ofstream(folder / "settings.json") << "{\"keys\": {\"lastLogin\"";
    // The temporary stream above closes at the end of its statement, so the cut-off JSON is on
    // disk before this read.
    Settings().Reload();
    EXPECT_EQ(LoginManager::DeviceId(), id);
    LoginManager::Login();
    app.RunSeconds(5.0);
    EXPECT_EQ(allLogs.find(id), std::string::npos);
}

// A folder from before the id had its own file keeps the settings' id, so its player keeps the
// account; a device-id file that no write of ours could leave does not stand in for it.
TEST_F(LoginTest, AnOldFolderKeepsTheDeviceIdItsSettingsHold) {
    struct Case {
        const char* name;
        const char* file;  // the device-id file's text; nothing: no file
        bool movedAside;
    };
    const Case cases[] = {
        {"no file", nullptr, false},
        {"an empty file", "", true},
        {"a file that is not an id", "\x01\n two words", true},
    };
    const std::string old = "0123456789abcdef0123456789abcdef";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass removes the id file and the damaged one left by the pass before, so movedAside
        // reflects this case alone.
        engine::Files::Delete("device-id");
        engine::Files::Delete("device-id.damaged");
        if (c.file != nullptr) std::ofstream(folder / "device-id") << c.file;
        Settings().SetString("deviceId", old);
        // The id is saved to disk as well as held in memory, as an old folder would have it.
        ASSERT_TRUE(Settings().Save());
        EXPECT_EQ(LoginManager::DeviceId(), old);
        EXPECT_EQ(engine::Files::ReadText("device-id"), old) << "written once, for good";
        EXPECT_EQ(engine::Files::Exists("device-id.damaged"), c.movedAside);
        EXPECT_EQ(allLogs.find(old), std::string::npos);
    }
    // Signing in with it reaches the account the old settings made.
    std::string account;
    // Asks the back end directly with the old id, creating the account before LoginManager signs
    // in. The later Login must then find that account and report newlyCreated as false.
    client.LoginWithAndroidDeviceID({backend.Settings().titleId, old, true, {}},
                                    [&](const backend::LoginResult& result) { account = result.playerId; }, {});
    app.RunSeconds(0.5);
    // An empty id here would make the comparison below meaningless, so the test stops.
    ASSERT_FALSE(account.empty());
    LoginManager::Login();
    app.RunSeconds(5.0);
    EXPECT_EQ(LoginManager::accountId, account);
    EXPECT_FALSE(LoginManager::newlyCreated);
}

TEST_F(LoginTest, AFirstSignInCreatesTheAccountNamesItAndPassesTheGateOnce) {
    LoginManager::Login();
    app.RunSeconds(5.0);
    EXPECT_EQ(gatePassed, 1);
    EXPECT_FALSE(LoginManager::accountId.empty());
    EXPECT_TRUE(LoginManager::newlyCreated);
    // With no name on a new account, the manager makes one from the account id.
    EXPECT_EQ(LoginManager::displayName, "User_" + LoginManager::accountId);
    EXPECT_EQ(Settings().GetInt("lastLogin"), 1);
    EXPECT_FALSE(Showing(start->screenPopupObj)) << "no taking-long message on a quick sign-in";

    const std::string first = LoginManager::accountId;
    // The second Login runs in the same folder and process. The gate count goes to 2 because each
    // completed sign-in passes it once.
    LoginManager::Login();
    app.RunSeconds(5.0);
    EXPECT_EQ(gatePassed, 2);
    EXPECT_EQ(LoginManager::accountId, first) << "the data folder's device id signs into the same account";
    EXPECT_FALSE(LoginManager::newlyCreated);
}

TEST_F(LoginTest, AFailedDisplayNameIsAskedAgainAfterAWaitWithTheDelayedMessage) {
    // Two refusals in a row, so the name has to be asked for at least three times before it can be
    // settled. The gate must wait for that and still be passed once.
    client.Faults().FailNext(backend::Operation::UPDATE_USER_TITLE_DISPLAY_NAME, 2,
                             backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "down"));
    LoginManager::Login();
    app.RunSeconds(0.5);
    EXPECT_TRUE(LoginManager::displayName.empty());
    EXPECT_TRUE(Showing(start->screenPopupObj));
    EXPECT_EQ(Shown(start->screenPopupObj), "message_delayLogin");
    app.RunSeconds(10.0);
    EXPECT_FALSE(LoginManager::displayName.empty());
    EXPECT_EQ(gatePassed, 1);
}

TEST_F(LoginTest, AnEarlySignInFailureShowsItsTextForTwoSeconds) {
    client.Faults().FailNext(backend::Operation::LOGIN_WITH_ANDROID_DEVICE_ID, 1,
                             backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "down"));
    LoginManager::Login();
    app.RunSeconds(0.5);
    EXPECT_TRUE(Showing(start->screenPopupObj));
    EXPECT_EQ(Shown(start->screenPopupObj), "message_failLogin");
    EXPECT_FALSE(Showing(start->screenTextPopupObj));
    EXPECT_EQ(loginChoices, 1);
    // Brings the time since Login to 2.5 seconds, past the two seconds the text may stay.
    app.RunSeconds(2.0);
    EXPECT_FALSE(Showing(start->screenPopupObj));
    // Now 12.5 seconds after Login, beyond the 10 seconds at which the taking-long message would
    // come up.
    app.RunSeconds(10.0);
    EXPECT_FALSE(Showing(start->screenPopupObj)) << "the taking-long message was called off";
    EXPECT_EQ(gatePassed, 0);
}

TEST_F(LoginTest, TheSavedLoginKindChoosesTheSignIn) {
    // Kind 3 must leave the account id empty. Kind 0 below signs in with the device id, as a
    // missing setting does in the tests above.
    Settings().SetInt("lastLogin", 3);
    LoginManager::Login();
    app.RunSeconds(2.0);
    EXPECT_TRUE(LoginManager::accountId.empty()) << "an unknown kind starts nothing";
    Settings().SetInt("lastLogin", 0);
    LoginManager::Login();
    app.RunSeconds(2.0);
    EXPECT_FALSE(LoginManager::accountId.empty());
}

// A stored value that stands for a language wins over the system's. The stored 0, 9 and -1 do not,
// so the system language is turned into a number and saved: 9 with an unlisted system language
// returns 2, and the setting becomes 2.
TEST_F(LoginTest, TheLanguageComesFromTheSettingOrTheSystem) {
    struct Case {
        const char* name;
        int stored;
        Platform::Language system;
        int language;
        bool written;
    };
    const Case cases[] = {
        {"stored Japanese kept", 3, Platform::Language::KOREAN, 3, false},
        {"0 replaced by Korean", 0, Platform::Language::KOREAN, 1, true},
        {"9 replaced by English", 9, Platform::Language::OTHER, 2, true},
        {"Chinese without a script", -1, Platform::Language::CHINESE, 4, true},
        {"traditional Chinese", 0, Platform::Language::CHINESE_TRADITIONAL, 5, true},
        {"German", 0, Platform::Language::GERMAN, 7, true},
        {"Spanish", 0, Platform::Language::SPANISH, 8, true},
        {"French", 0, Platform::Language::FRENCH, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings().SetInt("language", c.stored);
        Platform::SetSystemLanguage(c.system);
        EXPECT_EQ(LoginManager::LoadLanguage(), c.language);
        // When nothing is to be written the setting must still hold what was stored, so a needless
        // rewrite with another value would show.
        EXPECT_EQ(Settings().GetInt("language"), c.written ? c.language : c.stored);
    }
    // The system language and LoginManager's language outlive the test, so both are put back for
    // the tests that follow.
    Platform::Reset();
    LoginManager::language = 2;
}

}  // namespace

namespace {

// Silences one step at a time. Each case must stay quiet at 29 seconds and have failed by 31, so
// the limit lies between the two, whichever step hangs.
TEST_F(LoginTest, AStepWithoutAnAnswerEndsInTheFailureAndTheLoginChoice) {
    struct Case {
        const char* name;
        backend::Operation silent;
    };
    const Case cases[] = {
        {"the sign-in request", backend::Operation::LOGIN_WITH_ANDROID_DEVICE_ID},
        {"the clock", backend::Operation::GET_TIME},
        {"the title data", backend::Operation::GET_TITLE_DATA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the slow answer of the previous case, so just one operation hangs in each pass.
        client.Faults().Clear();
        client.Faults().SetLatency(c.silent, {1, 1000.0});  // answers long after anyone waits
        loginChoices = 0;
        // Ends any wait still running from the pass before, so it cannot add a login choice to
        // this one.
        LoginManager::SignInStepDone();
        LoginManager::Login();
        app.RunSeconds(29.0);
        EXPECT_EQ(loginChoices, 0);
        app.RunSeconds(2.0);
        EXPECT_EQ(loginChoices, 1);
        EXPECT_EQ(Shown(start->screenPopupObj), "message_failLogin");
        EXPECT_EQ(gatePassed, 0);
    }
}

TEST_F(LoginTest, TheGateHandsTheWaitToTheNextStep) {
    LoginManager::Login();
    app.RunSeconds(5.0);
    ASSERT_EQ(gatePassed, 1);
    // Nothing in this test reports the next step as done, so the wait that starts at the gate runs
    // out. Passing the gate therefore does not end the watch over the sign-in.
    app.RunSeconds(31.0);
    EXPECT_EQ(loginChoices, 1) << "an inventory and profile load that never ends is a failure too";
    // Called at the end so that no wait is left running when the test is over.
    LoginManager::SignInStepDone();
}

}  // namespace

namespace {

TEST_F(LoginTest, TheStartingSwordsAreGrantedAndTheGrantEndsAfterTheLastItemData) {
    // The item table gets a row for each sword's uid before the grant asks for them.
    store->equipmentDic = std::make_shared<RowDic<std::string, EquipmentData>>();
    for (const char* uid : {"sword1", "sword2", "sword3"}) {
        auto row = std::make_shared<EquipmentData>();
        row->uid = uid;
        store->equipmentDic->Set(uid, row);
    }
    LoginManager::Login();
    app.RunSeconds(5.0);
    ASSERT_EQ(gatePassed, 1);
    int granted = 0;
    LoginManager::onStartingItemsGranted = [&] { ++granted; };
    // Set after the gate is passed, so the refusal hits the item data of the grant and not a call
    // made during sign-in.
    client.Faults().FailNext(backend::Operation::EXECUTE_CLOUD_SCRIPT, 1,
                             backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "down"));
    std::vector<ConfirmPurchaseData> lines;
    for (const char* uid : {"sword1", "sword2", "sword3"}) {
        ConfirmPurchaseData line;
        line.uid = uid;
        line.num = 1;
        line.rarity = 1;
        lines.push_back(line);
    }
    LoginManager::StartPurchase(lines);
    app.RunSeconds(2.0);
    EXPECT_EQ(granted, 1) << "once, after the third answer, a failed one included";
    // The counter reaches 3 with one refusal among the answers. Counting successes alone would
    // stop it at 2, and the end of the grant would never be reported.
    EXPECT_EQ(LoginManager::buyItemCount, 3);
    EXPECT_EQ(LoginManager::equipDic.Count(), 3u);
    for (const auto& [id, item] : LoginManager::equipDic) {
        EXPECT_EQ(item->GetLevel(), 1);
        // Rarity 1 in the purchase line comes out as COMMON on the item. The item whose data call
        // was refused must show the same level and rarity as the others.
        EXPECT_EQ(item->GetRarity(), ItemData::Rarity::COMMON);
    }
    // The callback refers to a local counter, so it is removed before the test returns.
    LoginManager::onStartingItemsGranted = nullptr;
    LoginManager::SignInStepDone();
}

TEST_F(LoginTest, AFailedStartingGrantOffersTheRetryPath) {
    LoginManager::Login();
    app.RunSeconds(5.0);
    client.Faults().FailNext(backend::Operation::START_PURCHASE, 1,
                             backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "down"));
    loginChoices = 0;
    // The list can be empty because the purchase request itself is refused.
    LoginManager::StartPurchase({});
    app.RunSeconds(1.0);
    EXPECT_EQ(loginChoices, 1);
    EXPECT_EQ(Shown(start->screenPopupObj), "message_failLogin");
}

}  // namespace

namespace {

TEST_F(LoginTest, TitleDataAndNewsRetriesBackOffAndEachTitleDataRetryShowsTheDelayedMessage) {
    std::vector<double> dataAsked, newsRefused;
    const int handler = engine::Log::AddHandler([&](std::string_view m, std::string_view, engine::LogType) {
        const double now = engine::Time::unscaledTime();
        // Title data is timed by the line logged when a read starts, the news by the text of its
        // refusal. The two lists therefore count different moments: tries for one, failures for
        // the other.
        if (m.find("LoadEventSchedule start") != std::string_view::npos) dataAsked.push_back(now);
        if (m.find("news down") != std::string_view::npos) newsRefused.push_back(now);
    });
    // Three refusals give four title-data tries, with gaps of 1, 2 and 4 seconds. The news list
    // holds the three refusals alone, so it shows gaps of 1 and 2; its successful fourth try logs
    // no refusal.
    client.Faults().FailNext(backend::Operation::GET_TITLE_DATA, 3,
                             backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "data down"));
    client.Faults().FailNext(backend::Operation::GET_TITLE_NEWS, 3,
                             backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "news down"));
    LoginManager::Login();
    app.RunUntil([&] { return !dataAsked.empty(); }, 5.0);
    app.RunSeconds(0.2);
    EXPECT_TRUE(Showing(start->screenPopupObj)) << "at once, long before the taking-long message's 10 s";
    EXPECT_EQ(Shown(start->screenPopupObj), "message_delayLogin");
    // The title-data waits add up to 7 seconds, so 20 leaves room for the rest of the sign-in.
    app.RunSeconds(20.0);
    engine::Log::RemoveHandler(handler);
    EXPECT_EQ(gatePassed, 1);
    const auto gaps = [](const std::vector<double>& at) {
        std::vector<int> out;
        // Rounded to whole seconds, because a retry happens on a frame and so comes a little off
        // the exact time.
        for (size_t i = 1; i < at.size(); ++i) out.push_back(static_cast<int>(std::lround(at[i] - at[i - 1])));
        return out;
    };
    EXPECT_EQ(gaps(dataAsked), (std::vector<int>{1, 2, 4})) << "three failures, each try waiting twice as long";
    EXPECT_EQ(gaps(newsRefused), (std::vector<int>{1, 2})) << "the news back off the same way, silently";
}

// Two reads of the title data are expected in either order of answers. With a slow clock the
// second read has to wait, so 1 is seen in the first second. With slow title data the clock and
// the name are settled quickly, so the second read is asked while the first is still pending,
// giving 2.
TEST_F(LoginTest, TheTestSignInReadsTheTitleDataBesideTheClockAndAgainAfterTheName) {
    struct Case {
        const char* name;
        backend::Operation slow;
        // Title-data reads asked in the first second, while the slow answer is awaited.
        int readsFirst;
    };
    const Case cases[] = {{"the title data before the clock", backend::Operation::GET_TIME, 1},
                          {"the clock before the title data: both reads wait", backend::Operation::GET_TITLE_DATA, 2}};
    Settings().SetString("testDeviceId", "0123456789abcdef0123456789abcdef");
    LoginManager::testLogin = LoginManager::TestLogin::SELF;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client.Faults().Clear();
        // Two seconds is longer than the first check at 1 second and well inside the 8 seconds
        // that follow.
        client.Faults().SetLatency(c.slow, {1, 2.0});
        gatePassed = 0;
        int dataReads = 0;
        const int handler = engine::Log::AddHandler([&](std::string_view m, std::string_view, engine::LogType) {
            // Adds 1 for a matching line and 0 for any other.
            dataReads += m.find("LoadEventSchedule start") != std::string_view::npos;
        });
        LoginManager::Login();
        app.RunSeconds(1.0);
        EXPECT_EQ(dataReads, c.readsFirst) << "the first asked at once, not after the clock";
        EXPECT_EQ(gatePassed, 0);
        app.RunSeconds(8.0);
        engine::Log::RemoveHandler(handler);
        // Two reads finish but the gate must be passed once, so the early read must not open it by
        // itself.
        EXPECT_EQ(gatePassed, 1);
        EXPECT_EQ(dataReads, 2) << "read again once the name is settled";
        EXPECT_EQ(LoginManager::displayName, "User_" + LoginManager::accountId);
        EXPECT_EQ(Settings().GetInt("lastLogin"), 1);
    }
    // The chosen test sign-in is static and would change how later tests sign in.
    LoginManager::testLogin = LoginManager::TestLogin::BASIC;
}

}  // namespace
