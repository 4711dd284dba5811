// The "Start" scene as the game builds it, on the sample pack and the embedded back end: the loads
// behind the progress bar, the title picture, the login button and the account change.
#include "online/StartSceneManager.h"

#include "backend/EmbeddedBackend.h"
#include "backend/EmbeddedClient.h"
#include "data/DBManager.h"
#include "data/MultiString.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/SettingsStore.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "online/LoginManager.h"
#include "online/StartScene.h"
#include "run/MapManager.h"
#include "tests/online/StartSceneFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using onlinetest::Showing;
using onlinetest::Shown;

// Each test runs a real engine, scene and embedded back end. What the scene reports through
// LoginManager, Resources, Files, SettingsStore and Platform is static and outlives the engine, so
// the destructor has to put it back or the next test would start from this one's state.
class StartSceneTest : public ::testing::Test {
protected:
    // The client is built from the back end, so the back end has to stay declared before it.
    StartSceneTest() : backend(":memory:"), client(backend) {
        NewApp();
        // mkdtemp writes the generated name into the buffer it gets, so the pattern must be a
        // writable string; the path then takes its own copy.
        std::string pattern = (std::filesystem::temp_directory_path() / "runslash-start-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        // The data folder is set before Reload, so the settings are read again with this test's
        // own folder in place.
        engine::Files::SetDataFolder(folder);
        engine::SettingsStore::Main().Reload();
        EXPECT_TRUE(backend.LoadSeedResource().Ok());
    }
    ~StartSceneTest() override {
        // The engine goes while client and backend, which are members, still exist: the scene in
        // it was built on that client.
        sample.reset();
        app.reset();
        LoginManager::loginAgain = false;
        LoginManager::client = nullptr;
        LoginManager::accountId.clear();
        LoginManager::displayName.clear();
        LoginManager::loadServerTime = LoginManager::loadTitleData = false;
        LoginManager::multiStringService.reset();
        LoginManager::SignInStepDone();
        // The settings are emptied while the data folder is still the temporary one, and the
        // folder is deleted only after it is no longer in use as such.
        engine::SettingsStore::Main().DeleteAll();
        engine::Files::SetDataFolder({});
        std::filesystem::remove_all(folder);
        engine::Platform::Reset();
        LoginManager::language = 2;
    }

    // A fresh engine over the sample pack, as a new start of the app.
    void NewApp() {
        // The old content goes first, which brings back the root it had saved; the new
        // SampleContent then saves that same root, and not the sample tree, as the one to restore.
        sample.reset();
        app.reset();
        app.emplace();
        sample.emplace(*app);
        LoginManager::multiStringService.reset();
        // The count starts again with the engine, so a test that loops over cases can expect 1 in
        // each of them.
        loginChoices = 0;
    }

    // A gtest ASSERT needs a function that returns void, so a failed build is only noted here and
    // callers have to check the pointer themselves. The handler counts the requests for the login
    // choice, which is how tests see that no saved login was used.
    StartSceneManager* Boot() {
        StartSceneManager* start = BuildStartScene(client);
        EXPECT_NE(start, nullptr);
        if (start != nullptr) start->onShowLoginChoice = [this] { ++loginChoices; };
        return start;
    }

    std::optional<engine::Application> app;
    std::optional<onlinetest::SampleContent> sample;
    std::filesystem::path folder;
    backend::EmbeddedBackend backend;
    backend::EmbeddedClient client;
    int loginChoices = 0;
};

TEST_F(StartSceneTest, TheSignInStartsOnceAfterWhicheverLoadEndsLast) {
    struct Case {
        const char* name;
        bool tablesFirst;
        // Game seconds from the scene's first frame to the login choice, at most.
        double choiceBy;
    };
    // The tables take about half a second; the maps come in one frame.
    for (const Case c : {Case{"maps first: 0.1 s after the last table", false, 0.8},
                         Case{"tables first: in the frame the maps end", true, 0.05}}) {
        SCOPED_TRACE(c.name);
        NewApp();
        // Creating the DBManager ahead of Boot starts the tables before the scene exists; in the
        // other case the scene is left to load them.
        if (c.tablesFirst) engine::GameObject::Create("DBManager")->AddComponent<DBManager>()->LoadAllTables();
        StartSceneManager* start = Boot();
        ASSERT_NE(start, nullptr);
        app->RunSeconds(0.3);
        if (!c.tablesFirst) {
            EXPECT_FALSE(start->ready) << "the tables are still loading";
            EXPECT_TRUE(start->progressBar->gameObject()->activeSelf());
            // A bar strictly between 0 and 0.89 shows progress that has not reached the 0.9
            // expected once the scene is ready.
            EXPECT_GT(start->progressBar->value(), 0.0f);
            EXPECT_LT(start->progressBar->value(), 0.89f);
            EXPECT_TRUE(MapManager::instance->IsLoaded()) << "the maps are in";
            EXPECT_EQ(loginChoices, 0);
        }
        // This run follows the 0.3 s above, so the choice is checked 1.1 s after Boot with the
        // maps first and 0.35 s after it with the tables first.
        app->RunSeconds(c.choiceBy);
        EXPECT_TRUE(start->ready);
        EXPECT_EQ(loginChoices, 1) << "no saved login kind: the login choice, once";
        EXPECT_EQ(start->progressBar->value(), 0.9f);
        EXPECT_EQ(start->progressLabel->text(), "90%");
        // One more second would reveal a second start, as when both loads' endings each began a
        // sign-in.
        app->RunSeconds(1.0);
        EXPECT_EQ(loginChoices, 1);
        loginChoices = 0;
        LoginManager::multiStringService.reset();
    }
}

TEST_F(StartSceneTest, AnAccountChangeSignsInOnceAndIsThenForgotten) {
    // The flag has to be up before the scene is built, as on a restart after an account change.
    // Being static it would last into the next start, hence the check that it is down again.
    LoginManager::loginAgain = true;
    StartSceneManager* start = Boot();
    ASSERT_NE(start, nullptr);
    app->RunSeconds(2.0);
    EXPECT_FALSE(LoginManager::loginAgain);
    EXPECT_EQ(loginChoices, 0) << "the account change skips the login choice";
    EXPECT_FALSE(LoginManager::accountId.empty()) << "and signs in by the device id";
}

TEST_F(StartSceneTest, TheLoginButtonSignsInOnlyOnceTheTablesAreIn) {
    StartSceneManager* start = Boot();
    ASSERT_NE(start, nullptr);
    // Two frames are too few for the tables, so the press below falls within the loading; the
    // assertion on ready guards that premise.
    app->RunFrames(2);
    ASSERT_FALSE(start->ready);
    start->LoginButtonClick();
    app->RunFrames(2);
    EXPECT_FALSE(Showing(start->screenTextPopupObj)) << "no sign-in while the tables load";
    app->RunSeconds(2.0);
    ASSERT_EQ(loginChoices, 1);
    // The choice has come up but nobody is signed in: the early press was dropped, not kept for
    // later.
    EXPECT_TRUE(LoginManager::accountId.empty());

    start->LoginButtonClick();
    app->RunFrames(1);
    EXPECT_TRUE(Showing(start->screenTextPopupObj));
    ASSERT_NE(MultiString::instance, nullptr);
    EXPECT_EQ(start->screenTextPopupObj->bodyText, MultiString::instance->GetString("message_tryLogin"));
    app->RunSeconds(3.0);
    EXPECT_FALSE(LoginManager::accountId.empty());
}

// A stored language from 1 to 8 wins over the device's: 2 on a Korean device still gives the
// English title. Values outside that range, 0 and 9 here, fall back on the device. Both Chinese
// languages, 4 and 5, share one picture.
TEST_F(StartSceneTest, ShowsOnlyThePictureOfTheLanguage) {
    using L = engine::Platform::Language;
    struct Case {
        const char* name;
        int stored;
        L system;
        const char* picture;
    };
    const Case cases[] = {
        {"Korean", 1, L::OTHER, "title_korean"},       {"English", 2, L::KOREAN, "title_english"},
        {"Japanese", 3, L::OTHER, "title_japaness"},   {"simplified Chinese", 4, L::OTHER, "title_cn"},
        {"traditional Chinese", 5, L::OTHER, "title_cn"}, {"French", 6, L::OTHER, "title_fr"},
        {"German", 7, L::OTHER, "title_de"},           {"Spanish", 8, L::OTHER, "title_es"},
        {"0: an English device", 0, L::OTHER, "title_english"},
        {"9: a Korean device", 9, L::KOREAN, "title_korean"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewApp();
        // Setting and device language are in place before Boot, so the scene's first frame already
        // finds them.
        engine::SettingsStore::Main().SetInt("language", c.stored);
        engine::Platform::SetSystemLanguage(c.system);
        StartSceneManager* start = Boot();
        ASSERT_NE(start, nullptr);
        app->RunFrames(1);
        // Gathering the names of all active pictures catches a missing picture as well as a second
        // one left on: for 6 the list must be exactly title_fr.
        std::vector<std::string> shown;
        for (const engine::GameObject* picture : {start->title_korean, start->title_english, start->title_japaness,
                                                  start->title_cn, start->title_fr, start->title_de, start->title_es}) {
            ASSERT_NE(picture, nullptr);
            if (picture->activeSelf()) shown.push_back(picture->name);
        }
        EXPECT_EQ(shown, std::vector<std::string>{c.picture});
    }
}

}  // namespace
