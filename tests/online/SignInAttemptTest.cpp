// Sign-in attempts that are given up on: a step that answers after the player was sent back to
// the login choice and signed in again must not run a second sign-in beside the new one.
#include "backend/Operation.h"
#include "engine/Input.h"
#include "engine/devices/LocalNetwork.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISystem.h"
#include "online/LoginUI.h"
#include "tests/online/AccountFixture.h"

namespace {

using backend::Operation;

class SignInAttemptTest : public onlinetest::AccountTest {
protected:
    SignInAttemptTest() {
        logHandler = engine::Log::AddHandler([this](std::string_view m, std::string_view, engine::LogType) {
            if (gatePassed > 0 && m.find("LoadEventSchedule start") != std::string_view::npos) ++titleDataAfterGate;
        });
    }
    ~SignInAttemptTest() override { engine::Log::RemoveHandler(logHandler); }

    // The player taps the login choice's guest button.
    void TapGuest() {
        ASSERT_TRUE(start->loginUI->ui->activeSelf()) << "the login choice is up";
        Tap(start->loginUI->guestLoginButton);
    }
    int logHandler = 0;
    // Title-data reads asked for after the gate passed: none belong to a sign-in that got that far.
    int titleDataAfterGate = 0;

    static backend::ErrorReport Down() { return backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "down"); }
};

TEST_F(SignInAttemptTest, AStepAnsweringAfterTheRetryIsDroppedAndTheGatePassesOnce) {
    struct Case {
        const char* name;
        Operation late;
    };
    const Case cases[] = {
        {"the sign-in request", Operation::LOGIN_WITH_ANDROID_DEVICE_ID},
        {"the clock", Operation::GET_TIME},
        {"the title data", Operation::GET_TITLE_DATA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client.Faults().Clear();
        gatePassed = loginChoices = agreements = 0;
        LoadingSceneController::nextScene.clear();
        // The step answers 40 s after it was asked.
        client.Faults().SetLatency(c.late, {1, 40.0});
        start->LoginStart();
        TapGuest();
        app.RunSeconds(31.0);
        ASSERT_EQ(loginChoices, 2) << "the step's wait ran out: the failure and the login choice";
        EXPECT_EQ(gatePassed, 0);

        client.Faults().SetLatency(c.late, {1, 0.0});
        TapGuest();
        app.RunSeconds(15.0);
        EXPECT_EQ(gatePassed, 1);
        EXPECT_EQ(LoadingSceneController::nextScene, "Game");
        const std::string account = LoginManager::accountId;
        const std::shared_ptr<Player> profile = LoginManager::player;
        LoadingSceneController::nextScene.clear();
        app.RunSeconds(15.0);  // past the first attempt's late answer
        EXPECT_EQ(gatePassed, 1) << "the late answer passed the gate a second time";
        EXPECT_TRUE(LoadingSceneController::nextScene.empty()) << "nor chose a scene again";
        EXPECT_EQ(LoginManager::accountId, account);
        EXPECT_EQ(LoginManager::player, profile) << "the profile is not loaded again";
        EXPECT_EQ(loginChoices, 2);
        Settings().SetInt("lastLogin", 0);
    }
}

TEST_F(SignInAttemptTest, AfterTheNetworkWatchdogALateSuccessGoesOnButARetryDropsItsPendingWork) {
    struct Case {
        const char* name;
        // The player signs in again once the network is back.
        bool retry;
    };
    for (const Case c : {Case{"a late success goes on", false}, Case{"the retry drops the display name's retry", true}}) {
        SCOPED_TRACE(c.name);
        client.Faults().Clear();
        gatePassed = loginChoices = titleDataAfterGate = 0;
        LoadingSceneController::nextScene.clear();
        // A new device: a new account without a name.
        engine::Files::Delete("device-id");
        engine::Files::Delete("device-id.copy");
        // A new account's name fails for a while: its retries wait and back off (1, 2, 4, 8 s).
        client.Faults().FailNext(Operation::UPDATE_USER_TITLE_DISPLAY_NAME, 4, Down());
        start->LoginStart();
        TapGuest();
        app.RunSeconds(0.5);
        SetOnline(false);
        app.RunSeconds(4.0);
        ASSERT_EQ(loginChoices, 2) << "the watchdog sent the player back to the login choice";
        ASSERT_TRUE(onlinetest::Showing(start->networdCheckPopup));
        SetOnline(true);
        if (c.retry) {
            Tap(start->networdCheckPopup->button1Obj);
            client.Faults().Clear();
            TapGuest();
        }
        app.RunSeconds(40.0);
        EXPECT_EQ(gatePassed, 1);
        EXPECT_EQ(LoadingSceneController::nextScene, "Game");
        EXPECT_EQ(titleDataAfterGate, 0) << "a retry of the attempt given up on ran on";
        EXPECT_EQ(LoginManager::displayName, "User_" + LoginManager::accountId);
        start->NetworkCheckPopupOff();
        Settings().SetInt("lastLogin", 0);
    }
}

}  // namespace
