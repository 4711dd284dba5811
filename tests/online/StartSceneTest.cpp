#include "online/StartSceneManager.h"

#include "data/DBManager.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "online/LoginManager.h"
#include "tests/profile/ProfileFixture.h"

namespace {

using Title = StartSceneManager::Title;

// The start scene over the filled table store; the sign-in it starts is only counted here.
class StartSceneTest : public profiletest::ProfileTest {
protected:
    StartSceneTest() {
        store->dbLoaded = true;  // the fixture filled the tables in code
        engine::SettingsStore::Main().DeleteAll();
    }
    ~StartSceneTest() override {
        engine::SettingsStore::Main().DeleteAll();
        LoginManager::loginAgain = false;
        LoginManager::multiStringService.reset();
    }

    StartSceneManager* Boot(bool waitForMaps) {
        auto* start = engine::GameObject::Create("StartSceneManager", nullptr, false)->AddComponent<StartSceneManager>();
        start->waitForMaps = waitForMaps;
        start->onShowLoginChoice = [this] { ++loginChoices; };
        start->gameObject()->SetActive(true);
        return start;
    }

    int loginChoices = 0;
};

TEST_F(StartSceneTest, TheSignInStartsOnceAfterWhicheverLoadEndsLast) {
    struct Case {
        const char* name;
        bool mapsLast;
    };
    for (const Case c : {Case{"maps first", false}, Case{"maps last", true}}) {
        SCOPED_TRACE(c.name);
        StartSceneManager* start = Boot(c.mapsLast);
        app.RunSeconds(0.5);
        if (c.mapsLast) {
            EXPECT_TRUE(start->ready);
            EXPECT_EQ(start->loginStarts, 0);
            start->OnMapLoaded();
        }
        app.RunSeconds(0.5);
        EXPECT_EQ(start->loginStarts, 1);
        EXPECT_EQ(start->progressBar, 0.9f);
        EXPECT_EQ(start->progressLabel, "90%");
        EXPECT_EQ(loginChoices, 1) << "no saved login kind: the login choice";
        engine::GameObject::DestroyImmediate(start->gameObject());
        loginChoices = 0;
    }
}

TEST_F(StartSceneTest, AnAccountChangeSignsInOnceAndIsThenForgotten) {
    LoginManager::loginAgain = true;
    StartSceneManager* start = Boot(false);
    app.RunSeconds(0.5);
    EXPECT_EQ(start->loginStarts, 1);
    EXPECT_FALSE(LoginManager::loginAgain);
    EXPECT_EQ(loginChoices, 0) << "the account change skips the login choice";
}

TEST_F(StartSceneTest, TheLoginButtonWaitsForTheTables) {
    store->dbLoaded = false;
    StartSceneManager* start = Boot(false);
    start->LoginButtonClick();
    EXPECT_FALSE(start->ready);
    EXPECT_EQ(start->loginStarts, 0);
}

TEST(StartSceneTitle, PicksThePictureOfTheLanguage) {
    struct Case {
        int language;
        Title title;
    };
    const Case cases[] = {{1, Title::KOREAN}, {2, Title::ENGLISH}, {3, Title::JAPANESE}, {4, Title::CHINESE},
                          {5, Title::CHINESE}, {6, Title::FRENCH}, {7, Title::GERMAN},  {8, Title::SPANISH},
                          {0, Title::ENGLISH}, {9, Title::ENGLISH}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(StartSceneManager::TitleOf(c.language), c.title);
    }
}

}  // namespace
