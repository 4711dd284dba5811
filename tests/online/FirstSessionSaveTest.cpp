// A new account's first session on a back end that refuses every write: what the player earned
// is in the local file alone, and the next sign-in keeps it and fills the server copy.
#include "tests/online/AccountFixture.h"

#include "backend/Operation.h"
#include "profile/Player.h"
#include "tests/profile/UserData.h"

namespace {

using backend::Operation;

class FirstSessionSave : public onlinetest::AccountTest {
protected:
    std::map<std::string, std::string> ServerData() { return profiletest::ReadUserData(client, app); }
    static backend::ErrorReport Down() {
        return backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "down");
    }
};

TEST_F(FirstSessionSave, EveryWriteFailedAndTheNextSignInKeepsTheLocalProgress) {
    client.Faults().FailNext(Operation::UPDATE_USER_DATA, 1000, Down());
    SignInToSceneChoice();
    ASSERT_TRUE(LoginManager::newlyCreated);
    ASSERT_EQ(agreements, 1);
    const std::string account = LoginManager::accountId;
    // A first run: its stage is remembered, its gold granted and saved.
    Settings().SetInt("lastPlayStage" + account, 2);
    LoginManager::AddGold(480);
    LoginManager::player->nowStage = 2;
    LoginManager::instance->SavePlayerData();
    app.RunSeconds(1.0);
    const int gold = LoginManager::player->GetGold();
    ASSERT_GE(gold, 480);
    ASSERT_TRUE(ServerData().empty()) << "no write reached the server";

    // The app stops; the next start finds the back end writing again.
    client.Faults().Clear();
    LoginManager::player.reset();
    SignInToSceneChoice();
    EXPECT_EQ(gatePassed, 2);
    EXPECT_FALSE(LoginManager::newlyCreated);
    EXPECT_EQ(LoginManager::accountId, account);
    EXPECT_EQ(LoginManager::player->GetGold(), gold) << "the local file's profile is taken";
    EXPECT_EQ(LoginManager::player->nowStage, 2);
    EXPECT_EQ(agreements, 1) << "the terms agreed in the first session hold";
    EXPECT_EQ(Settings().GetInt("lastPlayStage" + account, -1), 2) << "the stage played last is kept";

    // The sign-in's forced save filled the server copy with that profile.
    const auto data = ServerData();
    for (const char* key : {"PlayerData", "SaveData1", "SaveData2", "SaveData3", "SeasonPass", "EquipmentSaveData",
                            "RetryRandomBoxData", "LastSaveTime"}) {
        EXPECT_EQ(data.count(key), 1u) << key;
    }
    ASSERT_EQ(data.count("PlayerData"), 1u);
    EXPECT_NE(data.at("PlayerData").find("\"gold\":" + std::to_string(gold)), std::string::npos);

    // A third start signs in as any returning account, from the server copy.
    std::filesystem::remove(folder / ("Data_" + account + ".bin"));
    LoginManager::player.reset();
    SignInToSceneChoice();
    EXPECT_EQ(LoginManager::player->GetGold(), gold);
    EXPECT_EQ(LoginManager::player->nowStage, 2);
}

TEST_F(FirstSessionSave, ALocalFileThatDoesNotReadGivesANewProfile) {
    client.Faults().FailNext(Operation::UPDATE_USER_DATA, 1000, Down());
    SignInToSceneChoice();
    const std::string account = LoginManager::accountId;
    LoginManager::AddGold(480);
    LoginManager::instance->SavePlayerData();
    app.RunSeconds(1.0);
    const int gold = LoginManager::player->GetGold();
    client.Faults().Clear();
    std::ofstream(folder / ("Data_" + account + ".bin"), std::ios::binary) << "{not json";

    LoginManager::player.reset();
    SignInToSceneChoice();
    EXPECT_EQ(LoginManager::player->GetGold(), gold - 480) << "a first profile's gold";
    EXPECT_EQ(agreements, 2) << "a new profile asks for the terms";
    EXPECT_EQ(ServerData().count("PlayerData"), 1u);
}

}  // namespace
