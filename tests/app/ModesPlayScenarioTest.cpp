// The driver's player on the mode screens of the sample lobby, on the embedded back end, through
// their buttons alone: back after a run it takes the cleared hard stage's reward and the distance
// rewards whose dots are lit, each with a "claim" line; before a run it drags the hard-mode row to
// the stage asked for and starts it with the screen's play button.
#include "app/LobbyPlay.h"
#include "app/TutorialPlay.h"
#include "tests/lobby/LobbyFixture.h"

#include "modes/HardModeUI.h"
#include "modes/InfiniteModeUI.h"
#include "lobby/ModeUI.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using Content = Player::UnlockContents;

class ModesPlayScenario : public lobbytest::OnlineLobby {
protected:
    ModesPlayScenario() {
        Player& player = *LoginManager::player;
        player.unlockList.assign(Player::kUnlockCount, false);
        // Past the equipment tutorial, with both modes open.
        for (const Content content : {Content::ITEM, Content::HARDMODE, Content::INFINITEDUNGEON}) {
            player.unlockList[static_cast<std::size_t>(content)] = true;
        }
    }
    ~ModesPlayScenario() override { LoginManager::stageMode = StageMode::CHAPTER; }

    // The lobby with the driver's player at its buttons (before the play's first run, or back
    // after one), until it is done.
    void PlayTheLobby(bool pressPlay) {
        ASSERT_NE(Enter(), nullptr);
        driver = std::make_unique<LobbyPlay>();
        driver->print = [this](const nlohmann::json& line) { lines.push_back(line); };
        tutorials.print = driver->print;
        driver->tutorials = &tutorials;
        driver->onTap = [this](const char* screen, const char* button) { taps.push_back(std::string(screen) + "/" + button); };
        driver->pickStage = pickStage;
        driver->pickHard = true;
        driver->onPicked = [this](bool started, const std::string& refusal) { picked = started ? "started" : refusal; };
        driver->Start(pressPlay);
        for (int i = 0; i < 120 && !driver->Done(); ++i) app->RunSeconds(0.5);
        ASSERT_TRUE(driver->Done());
    }
    std::vector<nlohmann::json> Events(const std::string& event) const {
        std::vector<nlohmann::json> found;
        for (const auto& line : lines) {
            if (line.value("event", "") == event) found.push_back(line);
        }
        return found;
    }
    bool Tapped(const std::string& tap) const { return std::find(taps.begin(), taps.end(), tap) != taps.end(); }

    int pickStage = 0;
    std::string picked;
    std::unique_ptr<LobbyPlay> driver;
    TutorialPlay tutorials;
    std::vector<nlohmann::json> lines;
    std::vector<std::string> taps;
};

TEST_F(ModesPlayScenario, BackAfterARunTheWaitingModeRewardsAreTakenThroughTheirScreens) {
    Player& player = *LoginManager::player;
    // Hard stage 1 cleared and its reward waiting; an infinite run just reached 1000 m: the
    // rewards of 500 and 1000 m wait, 2000 m does not.
    player.nowHardStage = 2;
    for (int stage = 1; stage <= 5; ++stage) player.hardModeRewardDic.Set(stage, stage == 1 ? 1 : 0);
    player.infiniteModeDistance = 1000;
    LoginManager::stageMode = StageMode::INFINITE;
    const int jewels = player.GetJewel();
    const int swords = OwnedOnServer("sword2");

    PlayTheLobby(false);
    EXPECT_FALSE(driver->playRefused) << "the lobby got stuck";

    const auto claims = Events("claim");
    ASSERT_EQ(claims.size(), 3u) << ::testing::PrintToString(taps);
    EXPECT_EQ(claims[0].at("panel"), "hardMode");
    EXPECT_EQ(claims[0].at("reason"), 17);
    EXPECT_EQ(claims[0].at("stage"), 1);
    EXPECT_EQ(claims[0].at("result"), "claimed");
    EXPECT_EQ(claims[0].at("lines").size(), 3u) << "jewels, stones and the sword";
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(claims[i].at("panel"), "infiniteMode");
        EXPECT_EQ(claims[i].at("reason"), 15);
        EXPECT_EQ(claims[i].at("reward"), static_cast<int>(i));
        EXPECT_EQ(claims[i].at("result"), "claimed");
    }
    EXPECT_EQ(claims[1].at("distance"), 500);
    EXPECT_EQ(claims[2].at("distance"), 1000);

    EXPECT_EQ(player.hardModeRewardDic.At(1), 2);
    EXPECT_EQ(OwnedOnServer("sword2"), swords + 1);
    EXPECT_EQ(player.GetInfiniteModeRewardCheck(1), 1);
    EXPECT_EQ(player.GetInfiniteModeRewardCheck(2), 1);
    EXPECT_EQ(player.GetInfiniteModeRewardCheck(3), 0);
    EXPECT_EQ(player.GetJewel(), jewels + 50 + 5) << "the hard stage's and the 500 m reward's jewels";
    // The cleared stage stands beside the open one: the row is swiped to it before its box is tapped.
    const std::vector<std::string> order{"lobby/hardMode", "hardMode/reward", "lobby/itemsReceivedConfirm", "hardMode/close",
                                         "lobby/infiniteMode", "mode/infinite", "infiniteMode/reward",
                                         "lobby/itemsReceivedConfirm", "infiniteMode/reward", "lobby/itemsReceivedConfirm",
                                         "infiniteMode/close", "mode/close"};
    ASSERT_GE(taps.size(), order.size());
    EXPECT_EQ(std::vector<std::string>(taps.begin(), taps.begin() + static_cast<std::ptrdiff_t>(order.size())), order);
    // Then the equipment acts, which take the sword just won up.
    const auto equips = Events("equip");
    ASSERT_EQ(equips.size(), 1u);
    EXPECT_EQ(equips[0].at("item").at("uid"), "sword2");
    const LobbyUI& lobby = *LobbyUI::instance;
    EXPECT_FALSE(lobby.hardStageUI->IsOpen());
    EXPECT_FALSE(lobby.modeUI->IsOpen());
    EXPECT_FALSE(lobby.hardModeRedDotObj->activeSelf());
}

TEST_F(ModesPlayScenario, NothingWaitingOpensNoModeScreen) {
    LoginManager::player->nowHardStage = 2;
    PlayTheLobby(false);
    EXPECT_TRUE(Events("claim").empty());
    EXPECT_FALSE(Tapped("lobby/hardMode"));
    EXPECT_FALSE(Tapped("lobby/infiniteMode"));
}

TEST_F(ModesPlayScenario, TheHardModeRowIsSwipedToTheStageAskedForAndItsPlayStartsIt) {
    struct Case {
        const char* name;
        int open;
        int asked;
        int centred;
        const char* picked;
    };
    const Case cases[] = {
        {"two cells back", 4, 2, 2, "started"},
        {"past the open stage: refused", 2, 4, 4, "Stage lock"},
        {"past the last stage: refused", 5, 9, 5, "no stage 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        taps.clear();
        picked.clear();
        LoadingSceneController::nextScene.clear();
        LoginManager::player->nowHardStage = c.open;
        pickStage = c.asked;
        PlayTheLobby(true);
        const auto picks = Events("stagePick");
        ASSERT_EQ(picks.size(), 1u);
        EXPECT_EQ(picks[0].at("screen"), "hardMode");
        EXPECT_EQ(picks[0].at("from"), c.open);
        EXPECT_EQ(picks[0].at("centred"), c.centred);
        EXPECT_EQ(picked, c.picked);
        const bool started = std::string(c.picked) == "started";
        EXPECT_EQ(driver->playRefused, !started);
        EXPECT_EQ(Tapped("hardMode/play"), started);
        EXPECT_EQ(LoadingSceneController::nextScene, started ? "Game" : "");
        if (started) {
            EXPECT_EQ(engine::SettingsStore::Main().GetInt("lastPlayHard" + LoginManager::GetPlayerId()), c.asked);
        }
        // The next case enters a new lobby, as after a run.
        if (LobbyUI* before = LobbyUI::instance) {
            engine::Transform* root = &before->transform();
            while (root->parent() != nullptr) root = root->parent();
            engine::GameObject::Destroy(root->gameObject());
            app->RunFrames(1);
        }
    }
}

}  // namespace
