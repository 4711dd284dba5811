#include "StageFixture.h"

#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "online/LoadingSceneController.h"
#include "run/GameResultUI.h"
#include "run/GameUI.h"

#include <string>
#include <vector>

namespace {

using runtest::StageFixture;

TEST(ResultCount, CountsDigitByDigitFromTheUnitsUp) {
    struct Case {
        int target;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {352, {1, 2, 12, 22, 32, 42, 52, 152, 252, 352}},
        {0, {}},
        {10, {10}},
        {101, {1, 101}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(GameResultUI::CountSteps(c.target), c.shown);
    }
}

TEST(ResultCount, TheGameDayBeginsAtFive) {
    using engine::DateTime;
    struct Case {
        DateTime start, now;
        bool changed;
    };
    const Case cases[] = {
        {DateTime::Of(2027, 1, 5, 4, 30), DateTime::Of(2027, 1, 5, 5, 10), true},
        {DateTime::Of(2027, 1, 5, 23), DateTime::Of(2027, 1, 6, 3), false},
        {DateTime::Of(2027, 1, 5, 23), DateTime::Of(2027, 1, 6, 6), true},
        {DateTime::Of(2027, 1, 5, 6), DateTime::Of(2027, 1, 5, 22), false},
        {DateTime::Of(2027, 1, 5, 2), DateTime::Of(2027, 1, 5, 4), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start.Day() << " " << c.start.Hour() << " -> " << c.now.Day() << " "
                                        << c.now.Hour());
        EXPECT_EQ(GameResultUI::GameDayChanged(c.start, c.now), c.changed);
    }
}

// The result screen under an in-run screen, its labels watched frame by frame.
class ResultScreen : public StageFixture {
protected:
    ResultScreen() {
        gameUI = engine::GameObject::Create("GameUI")->AddComponent<GameUI>();
        row = Stage(7, StageData::MapType::STAGE, 3, "1/0/0");
        app.RunFrames(1);
        screen = run->ResultScreen();
        app.RunFrames(1);
        LoadingSceneController::nextScene.clear();
    }
    // Every text the label showed, without repeats, until the sequence ends.
    std::vector<std::string> Watch(engine::UILabel* label) {
        std::vector<std::string> shown;
        for (int frame = 0; frame < 2000 && !screen->effectEnd; ++frame) {
            if (shown.empty() || shown.back() != label->text()) shown.push_back(label->text());
            app.RunFrames(1);
        }
        return shown;
    }

    GameUI* gameUI = nullptr;
    std::shared_ptr<StageData> row;
    GameResultUI* screen = nullptr;
};

TEST_F(ResultScreen, ProgressCountsUpToTheClearedMapsThenGoldAndExperience) {
    run->getAllEquipment = true;
    screen->UIOn();
    screen->SetData(row, true, 3, 5, 352, 0, 20, 0, 7, false);
    screen->ResultTweenOn(true);
    EXPECT_TRUE(screen->winTitle->activeSelf());
    EXPECT_FALSE(screen->loseTitle->activeSelf());
    const auto progress = Watch(screen->progressLabel);
    const std::vector<std::string> counted{"0 / 5", "1 / 5", "2 / 5", "3 / 5"};
    ASSERT_GE(progress.size(), counted.size());
    EXPECT_EQ(std::vector<std::string>(progress.end() - 4, progress.end()), counted);
    EXPECT_EQ(screen->goldLabel->text(), "352");
    EXPECT_EQ(screen->expLabel->text(), "27");
    EXPECT_TRUE(screen->effectEnd);
    EXPECT_TRUE(screen->lobbyButton->gameObject()->activeSelf());
}

TEST_F(ResultScreen, GoldOfZeroStaysAtZeroAndTheStonesBecomeCells) {
    run->getAllEquipment = true;
    screen->UIOn();
    screen->SetData(row, false, 1, 5, 0, 0, 0, 0, 0, false);
    screen->SetDropItem({"sword_1"}, {2}, {0, 3, 0, 0, 0, 1}, "", 0, "", 0);
    screen->ResultTweenOn(false);
    EXPECT_TRUE(screen->loseTitle->activeSelf());
    const auto gold = Watch(screen->goldLabel);
    EXPECT_EQ(gold, std::vector<std::string>{"0"});
    ASSERT_EQ(screen->dropCells.size(), 3u);
    EXPECT_EQ(screen->dropCells[0]->GetComponent<engine::UILabel>()->text(), "sword_1 x1");
    EXPECT_EQ(screen->dropCells[1]->GetComponent<engine::UILabel>()->text(), "armorUp x3");
    EXPECT_EQ(screen->dropCells[2]->GetComponent<engine::UILabel>()->text(), "necklaceUp x1");
    EXPECT_EQ(screen->resultLabel->text(), "Lose");
}

TEST_F(ResultScreen, ConfirmWaitsForTheSequenceAndTheGrantThenLoadsTheLobby) {
    run->getAllEquipment = false;
    screen->UIOn();
    screen->SetData(row, true, 0, 5, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(screen->lobbyButton->normalSprite(), "common_box_103");
    screen->ResultTweenOn(true);
    screen->ConfirmButtonClick();
    EXPECT_TRUE(LoadingSceneController::nextScene.empty()) << "confirmed before the counting ended";
    Watch(screen->goldLabel);
    screen->ConfirmButtonClick();
    EXPECT_TRUE(LoadingSceneController::nextScene.empty()) << "confirmed while the grant runs";
    run->GetItemEnd();
    EXPECT_EQ(screen->lobbyButton->normalSprite(), "common_box_102");
    LoginManager::stageStartTime = engine::DateTime::Of(2027, 1, 5, 12);
    screen->ConfirmButtonClick();
    EXPECT_EQ(LoadingSceneController::nextScene, "Lobby");
}

TEST_F(ResultScreen, ATournamentRunShowsTheWinTitleEvenWhenLost) {
    LoginManager::stageMode = 6;
    screen->UIOn();
    screen->SetData(row, false, 0, 5, 0, 0, 0, 0, 0, false);
    screen->ResultTweenOn(false);
    EXPECT_TRUE(screen->winTitle->activeSelf());
    EXPECT_FALSE(screen->loseTitle->activeSelf());
    EXPECT_EQ(screen->resultLabel->text(), "word_season");
}

}  // namespace
