#include "online/LoginManager.h"

#include "engine/SettingsStore.h"
#include "engine/devices/LocalForumKit.h"
#include "engine/devices/LocalGamesSignIn.h"
#include "tests/online/OnlineFixture.h"

#include <memory>

namespace {

// The platform services the login manager sets up when it is created and started.
class LoginServicesTest : public onlinetest::OnlineTest {
protected:
    // The base fixture has already reset the devices, so the sign-in installed here stays in
    // place. The test shares ownership of it; the forum kit belongs to the devices, and its
    // pointer is null if another kind of kit is installed, which the forum tests check first.
    LoginServicesTest() {
        games = std::make_shared<engine::LocalGamesSignIn>();
        engine::Devices::Main().UseGamesSignIn(games);
        forum = dynamic_cast<engine::LocalForumKit*>(engine::Devices::Main().forum.get());
    }
    // Settings are shared by the whole process, so they are emptied to keep one test's values out
    // of the next.
    ~LoginServicesTest() override { engine::SettingsStore::Main().DeleteAll(); }

    void CreateManager() {
        engine::GameObject::Create("LoginManager")->AddComponent<LoginManager>();
        app.RunSeconds(0.1);
    }

    std::string AllLogs() const {
        std::string all;
        for (const auto& l : logs) all += l.text + "\n";
        return all;
    }

    std::shared_ptr<engine::LocalGamesSignIn> games;
    engine::LocalForumKit* forum = nullptr;
};

TEST_F(LoginServicesTest, TheGamesSignInIsConfiguredWithItsDebugLogOnlyWhenTheSettingAsks) {
    struct Case {
        const char* name;
        bool set;
        int value;
        bool debugLog;
    };
    const Case cases[] = {
        {"no setting", false, 0, false},
        {"set to 0", true, 0, false},
        {"set to 1", true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SettingsStore::Main().DeleteAll();
        if (c.set) engine::SettingsStore::Main().SetInt("gamesSignInDebugLog", c.value);
        // Starts from the opposite of the expected value, so the check passes only if the manager
        // really writes the flag.
        games->debugLog = !c.debugLog;
        games->activated = false;
        CreateManager();
        EXPECT_EQ(games->debugLog, c.debugLog);
        EXPECT_TRUE(games->activated);
        EXPECT_TRUE(games->configured.requestServerAuthCode);
        EXPECT_FALSE(games->configured.forceRefresh);
        EXPECT_TRUE(games->configured.requestEmail);
        EXPECT_EQ(games->configured.scopes, std::vector<std::string>{"profile"});
        // Every pass reuses the same sign-in device but needs a new manager, as the set-up happens
        // when one is created.
        if (LoginManager::instance != nullptr) engine::GameObject::DestroyImmediate(LoginManager::instance->gameObject());
    }
}

TEST_F(LoginServicesTest, TheForumKitTakesItsSecretFromTheSettingsAndNeverLogsIt) {
    ASSERT_NE(forum, nullptr);
    const std::string secret = "s3cr3t-forum-client-value";
    engine::SettingsStore::Main().SetString("forumId", "31000");
    engine::SettingsStore::Main().SetString("forumClientId", "client-7");
    engine::SettingsStore::Main().SetString("forumClientSecret", secret);
    CreateManager();
    EXPECT_TRUE(forum->initialized);
    EXPECT_TRUE(forum->initializedWithSecret);
    EXPECT_EQ(forum->forumId, "31000");
    EXPECT_EQ(forum->clientId, "client-7");
    EXPECT_FALSE(forum->screenshotFeedPosts);

    forum->SendMenuCode("menu-42");
    EXPECT_EQ(forum->terminated, 1) << "a menu code shuts the kit down";
    EXPECT_EQ(CountLogsContaining("menu-42"), 1);
    // Searched last, so the log lines from both the start and the shutdown of the kit are covered.
    EXPECT_EQ(AllLogs().find(secret), std::string::npos);
}

TEST_F(LoginServicesTest, WithoutASecretTheForumKitStaysOff) {
    ASSERT_NE(forum, nullptr);
    engine::SettingsStore::Main().SetString("forumId", "31000");
    engine::SettingsStore::Main().SetString("forumClientId", "client-7");
    CreateManager();
    EXPECT_FALSE(forum->initialized);
    // The missing setting is named in exactly one log line, which tells whoever set up the build
    // why the forum is off.
    EXPECT_EQ(CountLogsContaining("forumClientSecret"), 1);
}

}  // namespace
