#include "engine/devices/LocalGameCenterSignIn.h"
#include "engine/devices/LocalNetwork.h"
#include "lobby/LobbyUI.h"
#include "lobby/OptionUI.h"
#include "profile/Player.h"
#include "tests/online/AccountFixture.h"

#include <regex>
#include <set>

namespace {

using onlinetest::AccountTest;

// Adds a lobby with only the option screen that linking writes to. The lobby pointer is null while
// no lobby is open, and Link depends on that.
class AccountLinkTest : public AccountTest {
protected:
    LobbyUI* OpenLobby() {
        lobby = engine::GameObject::Create("LobbyUI")->AddComponent<LobbyUI>();
        lobby->optionUI = engine::GameObject::Create("OptionUI", lobby->gameObject())->AddComponent<OptionUI>();
        // Set as if a request were under way, so a test can see that the answer clears it.
        lobby->blockObj = true;
        return lobby;
    }
    // Destroyed at once, not at the end of a frame, so the login manager finds no lobby on the
    // very next call.
    void CloseLobby() {
        engine::GameObject::DestroyImmediate(lobby->gameObject());
        lobby = nullptr;
    }
    // The settings screen's games-account button, answered.
    void Link() {
        // The block is raised again for each request; otherwise a false value afterwards could be
        // left over from the previous one.
        if (lobby != nullptr) lobby->blockObj = true;
        LoginManager::LinkGoogleAccount();
        app.RunSeconds(1.0);
    }

    LobbyUI* lobby = nullptr;
};

TEST_F(AccountLinkTest, AGamesAccountSignInCreatesItsAccountOnceAndSignsInAgainWithoutTheDialog) {
    Settings().SetInt("lastLogin", 2);
    LoginManager::newGoogleAccount = true;  // the games-account button allows a new account
    SignInToSceneChoice();
    ASSERT_EQ(gatePassed, 1);
    const std::string first = LoginManager::accountId;
    EXPECT_TRUE(LoginManager::newlyCreated);
    // The permission to create an account is used up by the sign-in that needed it.
    EXPECT_FALSE(LoginManager::newGoogleAccount);
    EXPECT_EQ(LoginManager::player->linkedAccountId, games->email);
    EXPECT_EQ(LastLogin(), 2) << "the profile load keeps the games kind for a linked profile";
    EXPECT_EQ(LoadingSceneController::nextScene, "Game");

    // The second sign-in must reach the same account without raising this count.
    const int dialogs = games->authenticateCalls;
    SignInToSceneChoice();
    EXPECT_EQ(gatePassed, 2);
    EXPECT_EQ(LoginManager::accountId, first);
    EXPECT_FALSE(LoginManager::newlyCreated);
    EXPECT_EQ(games->authenticateCalls, dialogs) << "an authenticated service signs in with its code";
    EXPECT_EQ(agreements, 1) << "the terms were agreed at the first sign-in";
}

TEST_F(AccountLinkTest, AFailedGamesAuthenticationShowsTheFailureAndTheLoginChoice) {
    Settings().SetInt("lastLogin", 2);
    // The failure comes from the games service, before any account is reached. The gate stays
    // unpassed and the saved kind stays 2, so choosing again is left to the player.
    games->authenticateSucceeds = false;
    SignInToSceneChoice();
    EXPECT_EQ(gatePassed, 0);
    EXPECT_EQ(loginChoices, 1);
    EXPECT_EQ(onlinetest::Shown(start->screenPopupObj), "message_failLogin");
    EXPECT_EQ(LastLogin(), 2);
}

TEST_F(AccountLinkTest, TheGameCenterSignInMarksItsLinkAndSavesTheGamesKind) {
    auto* center = dynamic_cast<engine::LocalGameCenterSignIn*>(engine::Devices::Main().gameCenter.get());
    ASSERT_NE(center, nullptr);
    // This sign-in is started directly and not through Login, so the test prepares the player
    // itself.
    LoginManager::SetNewPlayer();
    LoginManager::Login_IOSGameCenter();
    app.RunSeconds(8.0);
    EXPECT_EQ(gatePassed, 1);
    EXPECT_TRUE(LoginManager::linkGameCenter);
    EXPECT_EQ(LoginManager::player->linkedAccountId, center->playerId);
    // Game Center shares kind 2 with the other games sign-in; linkGameCenter is what tells them
    // apart.
    EXPECT_EQ(LastLogin(), 2);
}

TEST_F(AccountLinkTest, TheFirstLinkPaysItsJewelsOnceAndALinkWithoutTheLobbyOnlySavesTheKind) {
    // The reward's size comes from this setting, so the expected balance below is the starting
    // jewels plus 50.
    Setting("link_reward_jewel", "50");
    SignInToSceneChoice();
    ASSERT_EQ(LastLogin(), 1);
    const int jewels = LoginManager::player->GetJewel();
    OpenLobby();
    // 1 marks the first-link reward as still to be paid, and paying it moves the mark to 2. The
    // mark, not the linked id, is what stops a second payment.
    LoginManager::player->firstLink = 1;
    lobby->optionUI->linkRewardObj = lobby->optionUI->linkRedDot = true;

    Link();
    EXPECT_EQ(LoginManager::player->GetJewel(), jewels + 50);
    EXPECT_EQ(LoginManager::player->firstLink, 2);
    EXPECT_EQ(LoginManager::player->linkedAccountId, games->email);
    EXPECT_EQ(lobby->optionUI->googleButtonLabel, games->email);
    EXPECT_FALSE(lobby->optionUI->linkRewardObj);
    EXPECT_FALSE(lobby->optionUI->linkRedDot);
    EXPECT_FALSE(lobby->blockObj);
    // The lobby counts reward displays separately from the balance, so a repeated display would
    // show even if no jewels were added.
    EXPECT_EQ(lobby->jewelRewards, 1);
    EXPECT_EQ(LastLogin(), 2);

    Link();
    EXPECT_EQ(LoginManager::player->GetJewel(), jewels + 50) << "paid once per profile";
    EXPECT_EQ(lobby->jewelRewards, 1);

    // The saved profile keeps the paid mark: another link after a fresh sign-in pays nothing.
    LoginManager::UnlinkGoogleAccount();
    app.RunSeconds(1.0);
    EXPECT_TRUE(LoginManager::player->linkedAccountId.empty());
    EXPECT_EQ(lobby->optionUI->googleButtonLabel, "word_option_googleplay");
    EXPECT_EQ(LastLogin(), 1);

    // With no lobby open the link still succeeds at the back end and saves kind 2, but the
    // profile's linked id stays empty.
    CloseLobby();
    Link();
    EXPECT_TRUE(LoginManager::player->linkedAccountId.empty()) << "no lobby: the profile is not changed";
    EXPECT_EQ(LastLogin(), 2);
}

TEST_F(AccountLinkTest, ARefusedLinkHidesTheBlockAndNamesOnlyTheAlreadyLinkedCase) {
    // Identity A belongs to an account of its own; the guest account then tries to link it.
    Settings().SetInt("lastLogin", 2);
    LoginManager::newGoogleAccount = true;
    SignInToSceneChoice();
    const std::string owner = LoginManager::accountId;
    // Signing out sets the saved kind to 0, so kind 1 has to be saved again before the guest can
    // sign in.
    LoginManager::SignOut();
    Settings().SetInt("lastLogin", 1);
    SignInToSceneChoice();
    ASSERT_NE(LoginManager::accountId, owner);
    OpenLobby();

    struct Case {
        const char* name;
        bool authenticates;
        const char* toast;
    };
    // An empty toast means that nothing is shown: a failed authentication ends quietly, and only
    // an identity owned by another account is named to the player.
    const Case cases[] = {
        {"the identity has its own account", true, "message_alreadyLinkedAccount"},
        {"the authentication failed", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        games->authenticateSucceeds = c.authenticates;
        // Cleared for each case, or the first case's message would still be there when the second
        // expects none.
        lobby->lastTextPopup.clear();
        const int jewels = LoginManager::player->GetJewel();
        Link();
        EXPECT_FALSE(lobby->blockObj);
        EXPECT_EQ(lobby->lastTextPopup, c.toast);
        EXPECT_TRUE(LoginManager::player->linkedAccountId.empty());
        EXPECT_EQ(LoginManager::player->GetJewel(), jewels);
        // A refused link must leave the guest's kind saved, so that the next start signs in to the
        // guest and not to the identity's owner.
        EXPECT_EQ(LastLogin(), 1);
    }
}

// Follows one device through guest A, a new account B and back to A. The change signs in first and
// keeps the result; LoginStart then uses it in place of a new login.
TEST_F(AccountLinkTest, AnAccountChangeLoadsTheNewAccountWholeAndEndsInTheSceneChoiceWithoutTheGate) {
    // A guest account, linked to identity A, with its terms agreed and its swords.
    SignInToSceneChoice();
    const std::string guest = LoginManager::accountId;
    const std::set<std::string> guestItems = OwnedIds();
    ASSERT_EQ(guestItems.size(), 3u);
    OpenLobby();
    Link();
    ASSERT_EQ(LoginManager::player->linkedAccountId, games->email);

    // Changing to the same games account changes nothing.
    LoadingSceneController::nextScene.clear();
    LoginManager::NewLinkGoogleAccount();
    app.RunSeconds(1.0);
    EXPECT_EQ(LoadingSceneController::nextScene, "");
    EXPECT_EQ(LoginManager::accountId, guest);

    // Identity B: the change makes its account, and the start scene signs in with the held result.
    UseGamesIdentity("games-player-0002", "player0002@example.com");
    LoginManager::NewLinkGoogleAccount();
    app.RunSeconds(1.0);
    ASSERT_EQ(LoadingSceneController::nextScene, "Start");
    EXPECT_TRUE(LoginManager::loginAgain);
    EXPECT_EQ(LastLogin(), 2);
    CloseLobby();
    // Taken before LoginStart and compared after it: the changed account is loaded without calling
    // the server data hook again.
    const int gates = gatePassed;
    start->LoginStart();
    EXPECT_FALSE(LoginManager::loginAgain) << "used once";
    app.RunSeconds(8.0);
    const std::string second = LoginManager::accountId;
    EXPECT_NE(second, guest);
    EXPECT_EQ(LoginManager::player->linkedAccountId, "player0002@example.com");
    EXPECT_EQ(LoginManager::displayName, "");
    const std::set<std::string> secondItems = OwnedIds();
    EXPECT_EQ(secondItems.size(), 3u) << "the new account got its own starting swords";
    // The item ids must not overlap, since a shared id would mean the guest's inventory had
    // survived the change.
    for (const auto& id : guestItems) EXPECT_EQ(secondItems.count(id), 0u);
    EXPECT_EQ(agreements, 2) << "the new account agreed to the terms";
    EXPECT_EQ(LoadingSceneController::nextScene, "Game");
    EXPECT_EQ(gatePassed, gates);

    // Back to identity A, whose account agreed before: straight to the scene choice.
    OpenLobby();
    UseGamesIdentity("games-player-0001", "player0001@example.com");
    LoginManager::NewLinkGoogleAccount();
    app.RunSeconds(1.0);
    CloseLobby();
    LoadingSceneController::nextScene.clear();
    start->LoginStart();
    app.RunSeconds(8.0);
    EXPECT_EQ(LoginManager::accountId, guest);
    EXPECT_EQ(OwnedIds(), guestItems);
    // Still 2, one for each account: the agreement is remembered by the account, not by the
    // device.
    EXPECT_EQ(agreements, 2);
    EXPECT_EQ(LoadingSceneController::nextScene, "Game");
    EXPECT_EQ(gatePassed, gates);
    EXPECT_EQ(loginChoices, 0);
}

// The device login compares the account it gets with the one in use. The same account changes
// nothing, while another one drops the loaded data and goes back through the Start scene.
TEST_F(AccountLinkTest, ADeviceReLoginToAnotherAccountLoadsThatAccountWhole) {
    SignInToSceneChoice();
    const std::string guest = LoginManager::accountId;
    const std::set<std::string> guestItems = OwnedIds();

    // The same account: nothing else is loaded.
    LoadingSceneController::nextScene.clear();
    LoginManager::ReLoginAndroidDeviceID();
    app.RunSeconds(1.0);
    EXPECT_EQ(LoadingSceneController::nextScene, "");
    EXPECT_EQ(OwnedIds(), guestItems);

    // Signed in to a games account of its own, then back to the device's account.
    LoginManager::SignOut();
    Settings().SetInt("lastLogin", 2);
    // Without this permission the sign-in would not create an account for the identity.
    LoginManager::newGoogleAccount = true;
    SignInToSceneChoice();
    ASSERT_NE(LoginManager::accountId, guest);
    ASSERT_NE(OwnedIds(), guestItems);
    // Marks the games account's player. If the amount were still there at the end, the old player
    // would have been kept for the guest.
    LoginManager::player->SetGold(123456);

    LoginManager::ReLoginAndroidDeviceID();
    app.RunSeconds(1.0);
    EXPECT_EQ(LastLogin(), 1);
    EXPECT_EQ(LoginManager::accountId, guest);
    ASSERT_EQ(LoadingSceneController::nextScene, "Start");
    // Checked before LoginStart runs, so the items cannot be shown or used as the guest's while
    // the reload is pending.
    EXPECT_TRUE(LoginManager::equipDic.Count() == 0) << "the games account's items are dropped at once";
    start->LoginStart();
    app.RunSeconds(8.0);
    EXPECT_EQ(LoginManager::accountId, guest);
    EXPECT_EQ(OwnedIds(), guestItems);
    EXPECT_NE(LoginManager::player->GetGold(), 123456);
    EXPECT_EQ(LoadingSceneController::nextScene, "Game");
}

TEST_F(AccountLinkTest, SignOutReturnsToTheLoginChoice) {
    SignInToSceneChoice();
    LoginManager::SignOut();
    EXPECT_EQ(LastLogin(), 0);
    EXPECT_EQ(LoadingSceneController::nextScene, "Start");
    EXPECT_EQ(LoginManager::equipDic.Count(), 0u);
    EXPECT_TRUE(LoginManager::soltInventory) << "the sign-in flags are re-armed";
    // With kind 0 saved, LoginStart has no account to sign in to, so it shows the choice once and
    // the gate count stays as it was.
    const int gates = gatePassed;
    start->LoginStart();
    app.RunSeconds(2.0);
    EXPECT_EQ(loginChoices, 1);
    EXPECT_EQ(gatePassed, gates);
}

TEST_F(AccountLinkTest, AGrantStillWaitingAtSignOutNeverRunsForTheNextAccount) {
    SignInToSceneChoice();
    // Pretends that a grant is in progress, which makes the next one wait instead of running at
    // once.
    LoginManager::recordedGrantRunning = true;
    bool ran = false;
    LoginManager::RunRecordedGrant([&] { ran = true; });
    LoginManager::SignOut();
    // The end of a grant is what starts a waiting one. Called after the sign-out it must find
    // none, because the waiting grant belonged to the account that left.
    LoginManager::RecordedGrantEnded();
    EXPECT_FALSE(ran);
    EXPECT_FALSE(LoginManager::recordedGrantRunning);
}

}  // namespace

namespace {

// Uses the same sign-in, but stops it just past the gate to see what the gate itself has done.
class PostLoginGateTest : public AccountTest {
protected:
    int PushStatistic() {
        // -1 stays if the statistic is missing, which keeps it apart from a stored 0. The answer
        // has to arrive during the half second below, as it writes to this local.
        int value = -1;
        client.GetPlayerStatistics(
            {"Push"},
            [&](const std::vector<backend::StatisticValue>& values) {
                for (const auto& v : values) value = v.value;
            },
            {});
        app.RunSeconds(0.5);
        return value;
    }
};

TEST_F(PostLoginGateTest, TheGateSendsTheSavedPushChoiceAndStopsTheNetworkWatchdog) {
    // Both choices are agreed to, and together they are sent as the single value 2.
    Settings().SetInt("agree_push", 1);
    Settings().SetInt("agree_push_night", 1);
    // The consent is held open: the sign-in waits there with the device going offline.
    LoginManager::onShowAgreement = [this] { ++agreements; };
    SignInToSceneChoice();
    ASSERT_EQ(agreements, 1);
    EXPECT_EQ(PushStatistic(), 2);
    auto* network = dynamic_cast<engine::LocalNetwork*>(engine::Devices::Main().network.get());
    network->reachability = engine::Network::Reachability::NOT_REACHABLE;
    // Long enough offline for a watchdog that was still running to bring back the login choice.
    app.RunSeconds(10.0);
    EXPECT_EQ(loginChoices, 0) << "past the gate the watchdog no longer sends the player back";
    network->reachability = engine::Network::Reachability::VIA_LOCAL_AREA;
}

}  // namespace

namespace {

// Nothing that proves who the player is reaches the log, on the main paths or when an answer fails
// or is lost on its way back: not the session tickets, the device id, the games sign-in's codes or
// the forum kit's secret.
TEST_F(AccountLinkTest, NoSecretReachesTheLog) {
    std::string logs;
    // The stack text is collected with the message, since a secret could appear in either. The
    // handler writes to a local and is removed before the log is searched.
    const int handler = engine::Log::AddHandler([&](std::string_view message, std::string_view stack, engine::LogType) {
        logs.append(message).append("\n").append(stack).append("\n");
    });
    const std::string forumSecret = "forum-client-secret-0123";
    Settings().SetString("forumClientSecret", forumSecret);
    // The forum kit takes its secret when the login manager starts.
    engine::GameObject::DestroyImmediate(LoginManager::instance->gameObject());
    engine::GameObject::Create("LoginManager")->AddComponent<LoginManager>();
    app.RunSeconds(0.1);
    // Fails one call and lets the next through. BEFORE_WORK means the back end did nothing;
    // AFTER_WORK means it did the work and only the answer was lost, the case where a ticket
    // already exists when the error is logged.
    const auto fail = [&](backend::Operation op, backend::FaultPlan::Stage stage) {
        client.Faults().FailNext(op, 1, backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "injected"), stage);
    };
    // Codes can change between sign-ins, so each one seen is kept and not just the last.
    std::set<std::string> codes;
    const auto keepCode = [&] {
        if (!games->ServerAuthCode().empty()) codes.insert(games->ServerAuthCode());
    };
    using Stage = backend::FaultPlan::Stage;
    // The first sign-in loses its answer and the second succeeds, which is why the gate count is 1
    // after two attempts.
    fail(backend::Operation::LOGIN_WITH_ANDROID_DEVICE_ID, Stage::AFTER_WORK);
    SignInToSceneChoice();
    SignInToSceneChoice();
    ASSERT_EQ(gatePassed, 1);
    fail(backend::Operation::LINK_GOOGLE_ACCOUNT, Stage::BEFORE_WORK);
    // Two rounds again: the first meets the injected failure, the second takes the normal path.
    for (int i = 0; i < 2; ++i) {
        Link();
        keepCode();
    }
    Settings().SetInt("lastLogin", 2);
    fail(backend::Operation::LOGIN_WITH_GOOGLE_ACCOUNT, Stage::AFTER_WORK);
    for (int i = 0; i < 2; ++i) {
        SignInToSceneChoice();
        keepCode();
    }
    // The account is deleted but the game is told of a failure, so the error path runs after the
    // work is done.
    fail(backend::Operation::DELETE_ACCOUNT, Stage::AFTER_WORK);
    gateway->DeleteAccount();
    app.RunSeconds(2.0);
    engine::Log::RemoveHandler(handler);

    // Guards the searches below, which would all pass on an empty log. The check on the codes does
    // the same for their loop.
    ASSERT_NE(logs.find("injected"), std::string::npos) << "the failures were logged";
    ASSERT_FALSE(codes.empty());
    std::vector<std::pair<std::string, std::string>> secrets = {{"the device id", LoginManager::DeviceId()},
                                                                {"the forum secret", forumSecret}};
    for (const auto& code : codes) secrets.emplace_back("a games code", code);
    for (const auto& [name, secret] : secrets) {
        SCOPED_TRACE(name);
        EXPECT_EQ(logs.find(secret), std::string::npos);
    }
    // The test holds no ticket to search for, so it looks for the form instead: 64 upper-case
    // hexadecimal digits in a row.
    EXPECT_FALSE(std::regex_search(logs, std::regex("[0-9A-F]{64}"))) << "a session ticket";
}

}  // namespace
