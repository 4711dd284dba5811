// Another device signs in to the account later: the save that finds out shows one notice on the
// screen there is, nothing more is written to the server, and the notice's button quits the app.
#include "tests/online/AccountFixture.h"

#include "backend/Operation.h"
#include "client/PopupObj.h"
#include "data/MultiString.h"
#include "engine/ui/UILabel.h"
#include "lobby/LobbyUI.h"
#include "profile/Player.h"
#include "run/GameUI.h"
#include "tests/profile/UserData.h"

namespace {

using backend::Operation;

// Where the player is when the notice comes: the start scene only, the lobby, or a run.
enum class Screen { START, LOBBY, RUN };

class MultiLogin : public onlinetest::AccountTest, public ::testing::WithParamInterface<Screen> {
protected:
    MultiLogin() {
        ServerScriptManager::onMultiLoginPopup = [this](PopupObj* popup) {
            ++notices;
            notice = popup;
        };
    }
    ~MultiLogin() override { ServerScriptManager::onMultiLoginPopup = nullptr; }

    // Signed in, then another device signs in to the account: its login time is on the server.
    void AnotherDeviceSignsIn() {
        SignInToSceneChoice();
        ASSERT_EQ(gatePassed, 1);
        LoginManager::player->AddGold(25);
        ASSERT_TRUE(backend.AdminSetUserData(LoginManager::accountId, "PlayerData",
                                             R"({"lastLoginTime":"2099_1_1_0_0_0","level":3})")
                        .Ok());
        before = profiletest::ReadUserData(client, app);
    }

    // Every kind of save, and the gateway's own check, after the notice came up.
    void SaveEveryWay() {
        LoginManager& manager = *LoginManager::instance;
        manager.SavePlayerData();
        app.RunFrames(5);
        manager.SavePlayerData(true);
        manager.SavePlayerData(false, {}, {}, true);
        manager.DelayedSavePlayerDataCheck(true);
        LoginManager::player->tournamentSeason = 5;
        manager.SaveTornamentData_Server(LoginManager::player->lastLoginTime, true, false, false, true);
        int refused = 0;
        gateway->ActionAfterCheckNewLogin([] {}, [&] { ++refused; });
        app.RunSeconds(4.0);
        EXPECT_EQ(refused, 1) << "the gateway's check finds the later device too";
    }

    void ExpectOneNoticeUnder(engine::GameObject* parent) {
        EXPECT_EQ(notices, 1) << "one notice only";
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(onlinetest::Showing(notice));
        EXPECT_EQ(notice->gameObject()->parent(), parent);
        EXPECT_EQ(notice->bodyLabel->text(), MultiString::instance->GetString("message_multiLogin"));
        EXPECT_EQ(profiletest::ReadUserData(client, app), before) << "nothing is written once it is up";
        EXPECT_FALSE(app.quitRequested()) << "the app waits for the notice's button";
        notice->Button1Click();
        EXPECT_TRUE(app.quitRequested());
    }

    int notices = 0;
    PopupObj* notice = nullptr;
    std::map<std::string, std::string> before;
};

TEST_P(MultiLogin, OneNoticeOnTheScreenThereIsAndNothingMoreIsWritten) {
    AnotherDeviceSignsIn();
    engine::GameObject* holder = start->popupRoot;
    if (GetParam() == Screen::LOBBY) {
        holder = engine::GameObject::Create("LobbyUI");
        holder->AddComponent<LobbyUI>()->blockObj = true;
    } else if (GetParam() == Screen::RUN) {
        holder = engine::GameObject::Create("GameUI");
        holder->AddComponent<GameUI>();
    }
    SaveEveryWay();
    ExpectOneNoticeUnder(holder);
}

INSTANTIATE_TEST_SUITE_P(Screens, MultiLogin, ::testing::Values(Screen::START, Screen::LOBBY, Screen::RUN),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             switch (info.param) {
                                 case Screen::LOBBY: return std::string("Lobby");
                                 case Screen::RUN: return std::string("RunScreen");
                                 default: return std::string("StartScene");
                             }
                         });

}  // namespace
