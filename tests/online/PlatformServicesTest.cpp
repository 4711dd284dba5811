/*
 * Drives analytics, push tokens, lobby push registration, the Android notification permission and
 * the review prompt against local device objects. The fixture casts the services held by
 * engine::Devices::Main() to their local types, so a test can steer a service and then read what
 * it recorded. Results also come back through static members of LoginManager and through counted
 * log lines. Work that is spread over frames needs app.RunFrames or app.RunSeconds before its
 * result is checked.
 */
#include "backend/Operation.h"
#include "engine/Platform.h"
#include "engine/devices/LocalAnalytics.h"
#include "engine/devices/LocalNotificationPermission.h"
#include "engine/devices/LocalReviewPrompt.h"
#include "lobby/LobbyUI.h"
#include "online/AnalyticsManager.h"
#include "online/LoginManager.h"
#include "tests/online/OnlineFixture.h"

namespace {

// Analytics, push registration, the notification permission and the review prompt over the
// devices' local stand-ins.
class PlatformServicesTest : public onlinetest::OnlineTest {
protected:
    PlatformServicesTest() {
        // Borrowed pointers: the devices keep ownership. A cast yields null when another
        // implementation is installed.
        analytics = dynamic_cast<engine::LocalAnalytics*>(engine::Devices::Main().analytics.get());
        permissions = dynamic_cast<engine::LocalNotificationPermission*>(engine::Devices::Main().permissions.get());
        review = dynamic_cast<engine::LocalReviewPrompt*>(engine::Devices::Main().review.get());
        LoginManager::client = &client;
    }
    ~PlatformServicesTest() override {
        // These statics outlive the fixture. A client pointer left behind would dangle, and a
        // token left behind would make a later test's lobby register for push.
        LoginManager::client = nullptr;
        LoginManager::accountId.clear();
        LoginManager::SetPushToken("");
        LoginManager::reviewInfo = 0;
        // Undoes the platform switch made by the permission test.
        engine::Platform::Reset();
    }

    AnalyticsManager* CreateAnalytics() {
        return engine::GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    }
    LoginManager* CreateLoginManager() {
        return engine::GameObject::Create("LoginManager")->AddComponent<LoginManager>();
    }

    engine::LocalAnalytics* analytics = nullptr;
    engine::LocalNotificationPermission* permissions = nullptr;
    engine::LocalReviewPrompt* review = nullptr;
};

TEST_F(PlatformServicesTest, EventsBeforeTheServiceConfirmedAreDroppedAndNeverSentLater) {
    struct Case {
        const char* name;
        bool available;
        size_t sentAfterConfirmation;
    };
    // Two events are expected because two are logged after the confirmation; sending the early one
    // late would make it three.
    const Case cases[] = {{"available", true, 2}, {"cannot run", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Devices::Main().Reset();
        // Read again after the reset instead of reusing the constructor's pointer. Availability is
        // set before the manager exists, so its first request already sees it.
        analytics = dynamic_cast<engine::LocalAnalytics*>(engine::Devices::Main().analytics.get());
        analytics->available = c.available;
        AnalyticsManager* manager = CreateAnalytics();
        manager->LogStageClear(false, 3);  // before the service has answered
        app.RunSeconds(0.1);
        EXPECT_EQ(manager->Ready(), c.available);
        manager->LogStageClear(true, 7);
        manager->LogLobbyTutorial(10);
        const auto events = analytics->Events();
        ASSERT_EQ(events.size(), c.sentAfterConfirmation);
        if (c.available) {
            EXPECT_EQ(events[0].name, "clear_stage");
            EXPECT_EQ(events[0].parameters[0].name, "hard");
            // The parameter must hold an int64_t: std::get throws on any other alternative.
            EXPECT_EQ(std::get<int64_t>(events[0].parameters[0].value), 7);
            EXPECT_EQ(events[1].name, analytics->TutorialCompleteEventName());
            EXPECT_EQ(events[1].parameters[0].name, "lobby_12");
        } else {
            EXPECT_GE(CountLogsContaining("analytics: the service cannot run"), 1);
        }
        // The manager goes before the next case resets the devices.
        engine::GameObject::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(PlatformServicesTest, LobbyTutorialsReportTheirOwnNumberButTenReportsTwelve) {
    struct Case {
        int tutorial;
        const char* parameter;
    };
    // 10 and 12 share one name, and the neighbours 9 and 11 pin the exception to the single value
    // 10.
    const Case cases[] = {{1, "lobby_1"}, {9, "lobby_9"}, {10, "lobby_12"}, {11, "lobby_11"}, {12, "lobby_12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tutorial);
        EXPECT_EQ(AnalyticsManager::LobbyTutorialParameter(c.tutorial), c.parameter);
    }
}

TEST_F(PlatformServicesTest, TokenAndMessagesFromTheServiceThreadReachTheGame) {
    // Set before the manager is created, so the service's confirmation arrives from another thread
    // too.
    analytics->delivery.SetMode(engine::CallbackDelivery::Mode::OTHER_THREAD);
    AnalyticsManager* manager = CreateAnalytics();
    app.RunFrames(1);
    analytics->delivery.WaitForThreads();
    ASSERT_TRUE(manager->Ready());
    // No frame runs from here to the checks: the token and the message are in place as soon as the
    // delivery threads have finished.
    analytics->SendToken("token-1");
    engine::Analytics::Message message;
    message.from = "sender";
    // The data pairs do not show up in LastMessage, which is built from the notification's title
    // and body.
    message.data = {{"k", "v"}};
    message.notification = engine::Analytics::Message::Notification{"Hello", "World"};
    analytics->SendMessage(message);
    analytics->delivery.WaitForThreads();
    EXPECT_EQ(LoginManager::PushToken(), "token-1");
    EXPECT_EQ(manager->LastMessage(), "TITLE: Hello\nBODY: World\n");
    analytics->SendMessage({"sender", {}, std::nullopt});
    analytics->delivery.WaitForThreads();
    EXPECT_EQ(manager->LastMessage(), "") << "a message without a notification empties it";
}

TEST_F(PlatformServicesTest, TheTokenIsRegisteredWhenTheLobbyOpensWithOneAndASignedInAccount) {
    SignIn();
    LoginManager::accountId = "signed-in";
    // Each call is one complete lobby visit: half a second for the request and its answer, then
    // the lobby is destroyed, so three calls make three separate attempts.
    auto openLobby = [this] {
        auto* lobby = engine::GameObject::Create("LobbyUI")->AddComponent<LobbyUI>();
        app.RunSeconds(0.5);
        engine::GameObject::DestroyImmediate(lobby->gameObject());
    };
    openLobby();
    // An attempt is logged even without a token, while an outcome line appears once a request was
    // really sent.
    EXPECT_EQ(CountLogsContaining("RegisterForPush"), 1);
    EXPECT_EQ(CountLogsContaining("push registration"), 0) << "no token yet: nothing sent";

    LoginManager::SetPushToken("token-2");
    openLobby();
    EXPECT_EQ(CountLogsContaining("push registration succeeded"), 1);

    client.Faults().FailNext(backend::Operation::REGISTER_FOR_ANDROID_PUSH, 1,
                             backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "down"));
    openLobby();
    EXPECT_EQ(CountLogsContaining("push registration failed"), 1);
    app.RunSeconds(2.0);
    // Log counts add up over the whole test: one success and one failure make 2, and a retry
    // during the two seconds would make 3.
    EXPECT_EQ(CountLogsContaining("push registration"), 2) << "no retry until the next lobby";
}

TEST_F(PlatformServicesTest, ThePermissionIsAskedOnlyOnAndroidAndOnlyWhenNotHeld) {
    struct Case {
        const char* name;
        engine::Platform::Kind platform;
        bool held;
        size_t requests;
    };
    const Case cases[] = {
        {"android without it", engine::Platform::Kind::ANDROID, false, 1},
        {"android holding it", engine::Platform::Kind::ANDROID, true, 0},
        {"the other phone", engine::Platform::Kind::IPHONE, false, 0},
    };
    LoginManager* manager = CreateLoginManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Platform::Set(c.platform);
        // One permission object serves all the cases, so what the previous case asked for and was
        // granted is removed first.
        permissions->requests.clear();
        permissions->granted.clear();
        if (c.held) permissions->granted.insert("android.permission.POST_NOTIFICATIONS");
        LoginManager::CheckPermission();
        // Long enough for a delayed request to appear; without the wait the cases that expect 0
        // would prove nothing.
        app.RunSeconds(1.5);
        EXPECT_EQ(permissions->requests.size(), c.requests);
    }
    engine::GameObject::DestroyImmediate(manager->gameObject());
}

TEST_F(PlatformServicesTest, TheReviewInformationIsFetchedOnceAndUsedOnce) {
    LoginManager* manager = CreateLoginManager();
    app.RunSeconds(0.1);
    EXPECT_EQ(review->infoRequests, 1);
    // Zero stands for no review information, which is also what the destructor restores.
    ASSERT_NE(LoginManager::reviewInfo, 0);
    // Two calls in a row: the first uses up the information and launches the prompt, the second
    // finds none and logs that instead.
    LoginManager::ReviewOn();
    LoginManager::ReviewOn();
    app.RunSeconds(0.1);
    EXPECT_EQ(review->launched.size(), 1u);
    EXPECT_EQ(CountLogsContaining("Review Info null"), 1);
    EXPECT_EQ(review->infoRequests, 1) << "not fetched again";
    engine::GameObject::DestroyImmediate(manager->gameObject());
}

}  // namespace
