/*
 * Exercises the gateway's account calls against an in-memory back end, from the push statistic and
 * leaderboards to renaming, the login guard and account deletion. A request is answered while the
 * application runs, so a test sends it, runs the app for a short time and then reads the counters
 * its callbacks changed. Results also appear in static fields of LoginManager and
 * LoadingSceneController, which outlive a test and are cleared by the fixture. Failures come from
 * faults queued on the client for a named operation.
 */
#include "backend/EmbeddedBackend.h"
#include "backend/EmbeddedClient.h"
#include "backend/Operation.h"
#include "lobby/LobbyUI.h"
#include "lobby/PlayerInfoUI.h"
#include "online/ServerScriptManager.h"
#include "profile/Player.h"
#include "profile/SaveText.h"
#include "shop/SeasonPassData.h"
#include "engine/SettingsStore.h"
#include "engine/devices/LocalGameCenterSignIn.h"
#include "online/LoadingSceneController.h"
#include "tests/profile/ProfileFixture.h"

#include <nlohmann/json.hpp>

namespace {

// The gateway's account services on an embedded back end with one signed-in device.
class AccountServicesTest : public profiletest::ProfileTest {
protected:
    // The gateway needs its client and LoginManager its profile before the sign-in runs, so SignIn
    // comes last and a test body starts with an answered login.
    AccountServicesTest() : backend(":memory:"), client(backend) {
        gateway = engine::GameObject::Create("ServerScriptManager")->AddComponent<ServerScriptManager>();
        gateway->SetClient(&client);
        LoginManager::player = NewProfile();
        SignIn("device-1");
    }
    // These statics survive the fixture. The failed-deletion test expects an empty nextScene, for
    // example, and would break on the "Start" left by the successful deletion.
    ~AccountServicesTest() override {
        LoginManager::displayName.clear();
        LoginManager::nowSeasonPass = nullptr;
        LoadingSceneController::nextScene.clear();
    }

    // Also used to switch accounts: a second call with another device moves the same client, and
    // so the gateway, to that device's account. It returns at the answer or after the limit of
    // 1.0, and a refused login is not reported here.
    void SignIn(const std::string& device) {
        backend::LoginRequest request{backend.Settings().titleId, device, true, {}};
        bool done = false;
        client.LoginWithAndroidDeviceID(request, [&](const auto&) { done = true; }, {});
        app.RunUntil([&] { return done; }, 1.0);
    }

    // The result is -1 if the read fails or the back end lists no such statistic, which keeps a
    // missing value apart from a stored 0.
    int Statistic(const std::string& name) {
        int value = -1;
        client.GetPlayerStatistics(
            {name},
            [&](const std::vector<backend::StatisticValue>& values) {
                for (const auto& v : values) value = v.value;
            },
            {});
        app.RunSeconds(0.5);
        return value;
    }

    // Takes the whole PlayerData text, not just a time, and writes it through the client directly.
    // The local profile keeps its own lastLoginTime, as if another device had saved.
    void PutServerLoginTime(const std::string& playerData) {
        client.UpdateUserData({{{"PlayerData", playerData}}, {}}, [](const auto&) {}, {});
        app.RunSeconds(0.5);
    }

    // Must stay declared before the client: members are constructed in this order, and the client
    // is built on the back end and destroyed before it.
    backend::EmbeddedBackend backend;
    backend::EmbeddedClient client;
    ServerScriptManager* gateway = nullptr;
};

TEST_F(AccountServicesTest, ThePushStatisticCountsNightPushOnlyWithPush) {
    struct Case {
        bool push, night;
        int value;
    };
    // Night push adds 1 on top of push and counts for nothing alone. The same account goes through
    // 2, 1, 0, 0, so a statistic that summed its updates or kept the highest would fail.
    const Case cases[] = {{true, true, 2}, {true, false, 1}, {false, true, 0}, {false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.push << c.night);
        gateway->UpdatePush(c.push, c.night);
        app.RunSeconds(0.5);
        EXPECT_EQ(Statistic("Push"), c.value);
    }
}

TEST_F(AccountServicesTest, LeaderboardAndNameAnswersReachOnlyALiveLobby) {
    gateway->UpdatePlayerStatistics("InfiniteScore", 700);
    app.RunSeconds(0.5);
    struct Case {
        const char* name;
        bool lobby;
        bool fails;
        int finished, failed;
    };
    // Two requests go out in a case, the board and the player's own place, so a reached callback
    // counts 2 in total. Without a lobby neither the answer nor the failure callback may run.
    const Case cases[] = {
        {"lobby, answer", true, false, 2, 0},
        {"lobby, failure", true, true, 0, 2},
        {"no lobby, answer", false, false, 0, 0},
        {"no lobby, failure", false, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LobbyUI* lobby = c.lobby ? engine::GameObject::Create("LobbyUI")->AddComponent<LobbyUI>() : nullptr;
        if (c.fails) {
            const auto error = backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "down");
            // One fault for each of the two operations, so the pair of requests below uses them up
            // and the next case starts without any.
            client.Faults().FailNext(backend::Operation::GET_LEADERBOARD, 1, error);
            client.Faults().FailNext(backend::Operation::GET_LEADERBOARD_AROUND_PLAYER, 1, error);
        }
        int finished = 0, failed = 0;
        // -1 is neither a valid place nor the posted score, so a callback that got an empty board
        // is noticed.
        int position = -1, score = -1;
        gateway->GetLeaderBoard(
            "InfiniteScore", 0, 100, [&](const backend::LeaderboardResult& r) {
                ++finished;
                if (!r.leaderboard.empty()) score = r.leaderboard.front().statValue;
            },
            [&] { ++failed; });
        gateway->GetLeaderBoardMyIndex(
            "InfiniteScore", [&](const backend::LeaderboardResult& r) {
                ++finished;
                if (!r.leaderboard.empty()) position = r.leaderboard.front().position;
            },
            [&] { ++failed; });
        app.RunSeconds(0.5);
        EXPECT_EQ(finished, c.finished);
        EXPECT_EQ(failed, c.failed);
        // The account is the sole one with a score, so it leads the board, and places count from
        // 0.
        if (c.finished > 0) {
            EXPECT_EQ(score, 700);
            EXPECT_EQ(position, 0);
        }
        // Removed at once, because the later cases need a scene in which no lobby is alive.
        if (lobby != nullptr) engine::GameObject::DestroyImmediate(lobby->gameObject());
    }
}

TEST_F(AccountServicesTest, ANewDisplayNameIsKeptAndShownOnlyInALiveLobby) {
    int shown = 0;
    // With no lobby in the scene the name is still stored, but the caller's callback stays silent.
    gateway->ChangeDisplayName("Runner", [&](const auto&) { ++shown; }, {});
    app.RunSeconds(0.5);
    EXPECT_EQ(LoginManager::displayName, "Runner");
    EXPECT_EQ(shown, 0);

    auto* lobby = engine::GameObject::Create("LobbyUI")->AddComponent<LobbyUI>();
    // The bar is not passed to the gateway; the rename has to find it through the scene and update
    // its nickName.
    auto* bar = lobby->gameObject()->AddComponent<PlayerInfoUI>();
    gateway->ChangeDisplayName("Sprinter", [&](const auto&) { ++shown; }, {});
    app.RunSeconds(0.5);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(bar->nickName, "Sprinter");

    // A name another account holds is refused with its number.
    SignIn("device-2");
    // Stays 0 if the rename is accepted or never answered, so the number below shows that the
    // failure callback ran.
    int refused = 0;
    gateway->ChangeDisplayName("Sprinter", {}, [&](const backend::ErrorReport& e) {
        refused = e.error;
    });
    app.RunSeconds(0.5);
    EXPECT_EQ(refused, 1058);
    EXPECT_EQ(LoginManager::displayName, "Sprinter");
}

TEST_F(AccountServicesTest, TheSeasonPassCatalogIsNamedByTheRunningSeason) {
    struct Case {
        const char* name;
        int running;  // -1: no pass in the title data
        int profile;
        const char* version;
    };
    // A running pass wins over the profile even when its season is 0: with 0 running and 5 in the
    // profile the name is the bare "SeasonPass", not "SeasonPass5". The number is appended only
    // when the chosen season is not 0.
    const Case cases[] = {
        {"the title data's season", 3, 5, "SeasonPass3"},
        {"the profile's season without one", -1, 5, "SeasonPass5"},
        {"season 0", 0, 5, "SeasonPass"},
        {"no pass anywhere", -1, 0, "SeasonPass"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The static still holds the previous case's pass, which would hide the fallback to the
        // profile.
        LoginManager::nowSeasonPass = nullptr;
        if (c.running >= 0) {
            LoginManager::nowSeasonPass = std::make_shared<SeasonPassData>();
            LoginManager::nowSeasonPass->SetSeason(c.running);
        }
        LoginManager::player->GetSeasonPassData().SetSeason(c.profile);
        EXPECT_EQ(ServerScriptManager::SeasonPassCatalogVersion(), c.version);
    }
}

TEST_F(AccountServicesTest, TheMultiLoginGuardStopsOnlyALaterDevice) {
    const engine::DateTime signedIn = engine::DateTime::Of(2026, 3, 10, 12, 0, 0);
    LoginManager::player->lastLoginTime = signedIn;
    // Builds a save holding nothing but the sign-in time, in the text form that SaveText gives
    // dates.
    const auto playerData = [](engine::DateTime at) {
        return nlohmann::json{{"lastLoginTime", SaveText::DateText(at)}}.dump();
    };
    struct Case {
        const char* name;
        std::string serverData;  // "" leaves the account without data
        bool readFails;
        int actions, fails;
    };
    // The cases build on each other, since what one writes to the server stays there. The one
    // without data must come first, and the failing read finds the harmless "{}" underneath, so
    // its failure comes from the fault alone.
    const Case cases[] = {
        {"no data on the server", "", false, 1, 0},
        {"the same sign-in time", playerData(signedIn), false, 1, 0},
        {"no login time in the copy", "{}", false, 1, 0},
        {"the read fails", "", true, 0, 1},
        // Last: with no popup to show the notice in, the app quits at once.
        {"a second later", playerData(signedIn + engine::TimeSpan::FromSeconds(1)), false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.serverData.empty()) PutServerLoginTime(c.serverData);
        if (c.readFails) {
            client.Faults().FailNext(backend::Operation::GET_USER_DATA, 1,
                                     backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "down"));
        }
        int actions = 0, fails = 0;
        gateway->ActionAfterCheckNewLogin([&] { ++actions; }, [&] { ++fails; });
        app.RunSeconds(0.5);
        EXPECT_EQ(actions, c.actions);
        EXPECT_EQ(fails, c.fails);
        // The app quits when the guard itself refuses, not when the read failed: both end with 0
        // actions, but a failed read just calls the fail callback.
        EXPECT_EQ(app.quitRequested(), c.actions == 0 && !c.readFails);
    }
}

TEST_F(AccountServicesTest, DeletionUnlinksTheGameCenterThenRemovesTheAccountAndReturnsToTheStart) {
    // One object both issues the codes and verifies them for the back end, so the codes made here
    // are accepted.
    auto center = std::make_shared<engine::LocalGameCenterSignIn>();
    backend.SetGameCenterVerifier(center);
    backend::LoginRequest request{backend.Settings().titleId, center->IssueCode("G:42"), true, {}};
    bool done = false;
    client.LoginWithGameCenter(request, [&](const auto&) { done = true; }, {});
    app.RunUntil([&] { return done; }, 1.0);
    // A value other than 0, so that the 0 read after the deletion must have been written by it.
    // The default of -1 in that read tells a missing key from a stored 0.
    engine::SettingsStore::Main().SetInt("lastLogin", 2);

    gateway->DeleteAccount();
    app.RunSeconds(2.0);
    EXPECT_EQ(engine::SettingsStore::Main().GetInt("lastLogin", -1), 0);
    EXPECT_EQ(LoadingSceneController::nextScene, "Start");
    int refusal = 0;
    // The third field is false here, unlike at the sign-in above, so an identity without an
    // account is refused instead of getting a new one. Had the link survived, the login would
    // succeed and refusal would stay 0.
    client.LoginWithGameCenter({backend.Settings().titleId, center->IssueCode("G:42"), false, {}}, {},
                               [&](const backend::ErrorReport& error) { refusal = error.error; });
    app.RunSeconds(0.5);
    EXPECT_EQ(refusal, static_cast<int>(backend::ErrorCode::AccountNotFound))
        << "the game center identity no longer signs in";
}

TEST_F(AccountServicesTest, AFailedDeletionStepLetsTheScreenComeBack) {
    int failed = 0;
    gateway->onDeleteAccountFailed = [&] { ++failed; };
    // The deletion request itself fails, so the flow must end in onDeleteAccountFailed and leave
    // the scene unchanged.
    client.Faults().FailNext(backend::Operation::DELETE_ACCOUNT, 1,
                             backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "down"));
    gateway->DeleteAccount();
    app.RunSeconds(2.0);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(LoadingSceneController::nextScene, "");
}

}  // namespace
