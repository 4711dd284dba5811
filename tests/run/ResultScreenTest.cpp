/*
 * Checks the result screen's counting, titles, drop cells, piggy bank and confirm button, with its
 * static rules tested on their own first. A screen test opens the screen with UIOn, hands it the
 * run through SetData, adds drops or a piggy bank where needed, and only then starts the sequence
 * with ResultTweenOn. Watch then steps the frames until the screen sets effectEnd, and the final
 * labels and buttons are read after that. The mode, player, tournament and next scene are statics
 * of LoginManager and LoadingSceneController, so they outlive a test and are set or cleared where
 * a check depends on them.
 */
#include "StageFixture.h"

#include "data/MultiString.h"
#include "engine/content/Templates.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "lobby/TutorialObj.h"
#include "modes/TournamentData.h"
#include "online/LoadingSceneController.h"
#include "profile/Player.h"
#include "run/GameResultPiggyBankEffect.h"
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
    // Each digit is counted up in its own place while the lower ones stay: 352 takes two steps of
    // 1, five of 10 and three of 100. A digit of 0 takes no step, so 10 starts at 10, 101 jumps
    // from 1 to 101, and 0 shows nothing at all.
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
    // Hours before five belong to the day before. From 4:30 to 5:10 on one date the game day
    // changes, while from 23:00 to 3:00 the date changes but the game day does not.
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
        // The next scene is a static that an earlier test may have filled; cleared here, an empty
        // name means that no confirm has gone through.
        LoadingSceneController::nextScene.clear();
    }
    // Every text the label showed, without repeats, until the sequence ends.
    std::vector<std::string> Watch(engine::UILabel* label) {
        // Only repeats in a row are dropped, so a text that returns later is listed again. The
        // label is read before each frame, so a text set in the very frame that ends the sequence
        // is missing from the list and has to be read from the label. The cap of 2000 frames keeps
        // a sequence that never ends from hanging the test, and a sequence already over gives an
        // empty list.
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
    // Stands for a grant of items that is already over, so that only the counting is left to wait
    // for; the confirm test below starts from false instead.
    run->getAllEquipment = true;
    screen->UIOn();
    screen->SetData(row, true, 3, 5, 352, 0, 20, 0, 7, false);
    screen->ResultTweenOn(true);
    EXPECT_TRUE(screen->winTitle->activeSelf());
    EXPECT_FALSE(screen->loseTitle->activeSelf());
    const auto progress = Watch(screen->progressLabel);
    const std::vector<std::string> counted{"0 / 5", "1 / 5", "2 / 5", "3 / 5"};
    // Guards the step four back from the end in the next check, which would be invalid on a
    // shorter list. Only the tail is compared, as the label may show other texts before the count
    // starts.
    ASSERT_GE(progress.size(), counted.size());
    EXPECT_EQ(std::vector<std::string>(progress.end() - 4, progress.end()), counted);
    EXPECT_EQ(screen->goldLabel->text(), "352");
    // The two experience amounts given to SetData, 20 and 7, are shown as one sum.
    EXPECT_EQ(screen->expLabel->text(), "27");
    EXPECT_TRUE(screen->effectEnd);
    EXPECT_TRUE(screen->lobbyButton->gameObject()->activeSelf());
}

TEST_F(ResultScreen, GoldOfZeroStaysAtZeroAndTheStonesBecomeCells) {
    run->getAllEquipment = true;
    screen->UIOn();
    screen->SetData(row, false, 1, 5, 0, 0, 0, 0, 0, false);
    // The stones come as counts by kind, and a kind with a count of 0 gets no cell: the 3 and the
    // 1 make two cells after the sword's. The 2 beside the sword is not its quantity, as its cell
    // reads x1.
    screen->SetDropItem({"sword_1"}, {2}, {0, 3, 0, 0, 0, 1}, "", 0, "", 0);
    screen->ResultTweenOn(false);
    EXPECT_TRUE(screen->loseTitle->activeSelf());
    const auto gold = Watch(screen->goldLabel);
    // A target of 0 has no counting steps, so the label never leaves its first text.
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
    // The button wears this sprite while the grant is pending and changes to the other one when
    // GetItemEnd reports it done.
    EXPECT_EQ(screen->lobbyButton->normalSprite(), "common_box_103");
    screen->ResultTweenOn(true);
    // Confirm has two gates, the end of the counting and the end of the grant. Each is tried while
    // still closed, in the order they open, and the lobby loads only once both are open.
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
    LoginManager::stageMode = StageMode::TOURNAMENT;
    screen->UIOn();
    screen->SetData(row, false, 0, 5, 0, 0, 0, 0, 0, false);
    screen->ResultTweenOn(false);
    EXPECT_TRUE(screen->winTitle->activeSelf());
    EXPECT_FALSE(screen->loseTitle->activeSelf());
    // This test sets up no texts, and the label shows the bare key; with a table, the season test
    // below reads "Season 12".
    EXPECT_EQ(screen->resultLabel->text(), "word_season");
}

TEST_F(ResultScreen, AnInfiniteRunCountsItsMetresAndMarksANewBest) {
    // The step of the count follows the distance: 352 goes up by hundreds and ends on the odd 352,
    // while 150 goes up by tens. Only a distance above the best so far lights the icon and
    // replaces the best shown.
    struct Case {
        int metres, best;
        std::vector<std::string> counted;
        bool newBest;
        const char* bestShown;
    } const cases[] = {
        {352, 300, {"0 M", "100 M", "200 M", "300 M", "352 M"}, true, "352 M"},
        {150, 400, {"0 M", "10 M", "20 M", "30 M", "40 M", "50 M", "60 M", "70 M", "80 M", "90 M", "100 M", "110 M",
                    "120 M", "130 M", "140 M", "150 M"},
         false, "400 M"},
    };
    // The screen is told of the mode twice, by the login's stage mode and by the row's map type,
    // and the test keeps the two in agreement.
    LoginManager::stageMode = StageMode::INFINITE;
    row->mapType = StageData::MapType::INFINITE;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metres);
        // One screen serves both cases, so the icon lit by the first case's new best is put out by
        // hand before the second, which must leave it dark.
        screen->bestIcon->SetActive(false);
        // The best has to be in place before SetData, after which its label is read.
        screen->bestInfiniteDistance = c.best;
        screen->UIOn();
        screen->SetData(row, true, c.metres, 0, 0, 0, 0, 0, 0, false);
        EXPECT_TRUE(screen->infiniteModeObj->activeSelf());
        EXPECT_FALSE(screen->normalModeObj->activeSelf());
        EXPECT_EQ(screen->bestDistanceLabel->text(), std::to_string(c.best) + " M");
        screen->ResultTweenOn(true);
        // Only the last text is compared here, as a reused screen may still show the run before
        // when the watching starts.
        EXPECT_EQ(Watch(screen->distanceLabel).back(), c.counted.back());
        EXPECT_EQ(screen->bestIcon->activeSelf(), c.newBest);
        EXPECT_EQ(screen->bestDistanceLabel->text(), c.bestShown);
        EXPECT_EQ(screen->goldLabel->text(), "0") << "an infinite run counts no gold";
    }
    // The whole count, from a fresh screen.
    screen->UIOn();
    screen->bestInfiniteDistance = 300;
    screen->SetData(row, true, 352, 0, 0, 0, 0, 0, 0, false);
    screen->ResultTweenOn(true);
    std::vector<std::string> shown = Watch(screen->distanceLabel);
    // Drops whatever the label showed before the count began. If "0 M" never appeared, the list
    // ends up empty and the comparison fails.
    shown.erase(shown.begin(), std::find(shown.begin(), shown.end(), "0 M"));
    EXPECT_EQ(shown, cases[0].counted);
}

TEST_F(ResultScreen, ATournamentRunNamesItsSeasonAndCountsItsScore) {
    LoginManager::stageMode = StageMode::TOURNAMENT;
    row->mapType = StageData::MapType::TOURNAMENT;
    auto tournament = std::make_shared<TournamentData>();
    tournament->season = 12;
    LoginManager::nowTournament = tournament;
    // The texts are set up before SetData, after which the labels are read; the {0} takes the
    // season's number, 12.
    auto texts = std::make_shared<MultiString::Texts>();
    texts->Add("word_season", {"", "Season {0}"});
    texts->Add("word_tournament", {"", "Tournament"});
    MultiString multiString;
    multiString.multiString = texts;
    // The score is read from the run itself, which is why every number given to SetData is 0.
    run->tournamentBossScore = 352;

    screen->UIOn();
    screen->SetData(row, false, 0, 0, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(screen->resultLabel->text(), "Season 12");
    EXPECT_EQ(screen->stageLabel->text(), "Tournament");
    screen->ResultTweenOn(true);
    const auto progress = Watch(screen->progressLabel);
    // 152 appears only when 352 is counted digit by digit, between 52 and 252; a count by
    // hundreds, as for metres, would pass from 100 to 200.
    EXPECT_NE(std::find(progress.begin(), progress.end(), "152"), progress.end()) << "counted digit by digit";
    EXPECT_EQ(screen->progressLabel->text(), "352");
    // The tournament is a static too, and later tests must not find this season in it.
    LoginManager::nowTournament.reset();
}

TEST_F(ResultScreen, AScrollDungeonEventBadgesEveryStoneCell) {
    row->mapType = StageData::MapType::SCROLL;
    // The second pass reuses the screen, so it also shows that the cells and badges of the first
    // are replaced and not added to.
    for (const bool event : {true, false}) {
        SCOPED_TRACE(event ? "with the dungeon event" : "without it");
        run->getAllEquipment = true;
        screen->UIOn();
        screen->SetData(row, true, 0, 0, 0, 0, 0, 0, 0, event);
        screen->SetDropItem({"sword_1"}, {2}, {2, 0, 1, 0, 0, 0}, "", 0, "", 0);
        screen->ResultTweenOn(true);
        Watch(screen->goldLabel);
        ASSERT_EQ(screen->dropCells.size(), 3u);
        // A badge is recognised by the name of a child object under the cell.
        const auto badged = [](engine::GameObject* cell) { return cell->transform().Find("DungeonEventBonus") != nullptr; };
        EXPECT_FALSE(badged(screen->dropCells[0])) << "equipment has no badge";
        EXPECT_EQ(badged(screen->dropCells[1]), event);
        EXPECT_EQ(badged(screen->dropCells[2]), event);
    }
}

TEST(PiggyBankLevels, TheGaugeReadsTheLevelsLimitAndItsRewardRange) {
    struct Case {
        int level;
        bool listed;
        // The level is an index into both lists. Its limit is the entry itself, and its reward
        // runs from the entry before, or 0 at level 0, up to its own: level 2 reads 30 and 200 to
        // 500. A level outside the lists is refused, and its numbers are not looked at.
        int stackMax, min, max;
    } const cases[] = {
        {0, true, 10, 0, 100},
        {2, true, 30, 200, 500},
        {3, false, 0, 0, 0},
        {-1, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        int stackMax = 0, min = 0, max = 0;
        EXPECT_EQ(GameResultUI::PiggyBankLevelInfo("10/20/30", "100/200/500", c.level, stackMax, min, max), c.listed);
        if (!c.listed) continue;
        EXPECT_EQ(stackMax, c.stackMax);
        EXPECT_EQ(min, c.min);
        EXPECT_EQ(max, c.max);
    }
    // With a limit of 0 there is nothing to divide the stack by, so the gauge has a fixed answer.
    EXPECT_FLOAT_EQ(GameResultPiggyBankEffect::GaugeAt(5, 0), 1) << "a bank without a limit reads full";
    EXPECT_STREQ(GameResultPiggyBankEffect::PiggySprite(0), "pack_pig_bronze");
    EXPECT_STREQ(GameResultPiggyBankEffect::PiggySprite(1), "pack_pig_silver");
    EXPECT_STREQ(GameResultPiggyBankEffect::PiggySprite(4), "pack_pig");
}

TEST_F(ResultScreen, APiggyBankThatFilledPlaysItsJewelsAndGaugeBeforeTheConfirmButton) {
    // Both lists are set before SetPiggyBankInfo, as the bank's limit and reward range come from
    // them.
    Setting("piggyBankStackMax", "10/20/30");
    Setting("piggyBankReward", "100/200/500");
    run->getAllEquipment = true;
    screen->UIOn();
    screen->SetData(row, true, 3, 5, 0, 0, 0, 0, 0, false);
    // Level 1 reads a limit of 20 and a reward of 100 to 200. The stack of 4 puts the gauge at 4 /
    // 20 = 0.2, and the 30 is cut to the limit.
    screen->SetPiggyBankInfo(true, 1, 4, 30);
    screen->ResultTweenOn(true);
    // The watching ends with the counting, not with the bank, so the confirm button is still
    // hidden afterwards.
    Watch(screen->goldLabel);
    GameResultPiggyBankEffect* bank = screen->gameResultPiggyBankEffect;
    EXPECT_TRUE(bank->gameObject()->activeSelf());
    EXPECT_FALSE(screen->lobbyButton->gameObject()->activeSelf()) << "the bank plays first";
    EXPECT_EQ(bank->after, 20) << "the stack stops at the level's limit";
    EXPECT_EQ(bank->min, 100);
    EXPECT_EQ(bank->max, 200);
    // Ten jewels a tenth of a second apart, their flight, the gauge from 0.2 to full at a full gauge a
    // second, then 0.6 s.
    app.RunSeconds(2.5);
    // The jewels take about 1 s, the gauge 0.8 s and the pause 0.6 s, which makes 2.4 s before the
    // flight is added. At 2.5 s all jewels are back but the button still waits; at 4 s everything
    // is over.
    EXPECT_EQ(bank->returnJewel, 10);
    EXPECT_GT(bank->gauge->value(), 0.2f);
    EXPECT_FALSE(screen->lobbyButton->gameObject()->activeSelf());
    app.RunSeconds(1.5);
    EXPECT_FLOAT_EQ(bank->gauge->value(), 1);
    EXPECT_FALSE(bank->gameObject()->activeSelf());
    EXPECT_TRUE(screen->lobbyButton->gameObject()->activeSelf());
}

// A first-death tutorial that records what it is told.
class FirstDeathTutorial : public TutorialObj {
public:
    // The records are static because the screen creates the tutorial from its template, and the
    // test never holds the object.
    static inline int inits = 0;
    static inline std::vector<TutoCheck> checks;
    void Init() override { ++inits; }
    bool CheckTutorial(TutoCheck check) override {
        checks.push_back(check);
        return false;
    }
};

TEST_F(ResultScreen, AFirstLostRunOutsideTournamentsStartsTheFirstDeathTutorial) {
    // Puts the recording tutorial under the name the screen looks up, so a start shows in its
    // counters.
    app.templates().Register("Tutorial/firstDead", [](engine::GameObject* parent) {
        auto* object = engine::GameObject::Create("FirstDead", parent);
        object->AddComponent<FirstDeathTutorial>();
        return object;
    });
    // The tutorial needs a lost run, a mode other than the tournament and a player who has not
    // seen it. The first case meets all three, and each of the others breaks just one.
    struct Case {
        const char* name;
        bool win;
        int mode;
        int firstDead;
        bool started;
    } const cases[] = {
        {"first loss", false, 1, 0, true},
        {"a win", true, 1, 0, false},
        {"a tournament loss", false, 6, 0, false},
        {"the tutorial already seen", false, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new player and emptied records, so a start in one case cannot count for
        // the next.
        LoginManager::player = std::make_shared<Player>();
        LoginManager::player->firstDead = c.firstDead;
        LoginManager::stageMode = static_cast<StageMode>(c.mode);
        LoginManager::tutorialOn = false;
        FirstDeathTutorial::inits = 0;
        FirstDeathTutorial::checks.clear();
        run->getAllEquipment = true;
        screen->UIOn();
        screen->SetData(row, c.win, 1, 5, 0, 0, 0, 0, 0, false);
        screen->ResultTweenOn(c.win);
        Watch(screen->goldLabel);
        EXPECT_EQ(FirstDeathTutorial::inits, c.started ? 1 : 0);
        EXPECT_EQ(FirstDeathTutorial::checks, c.started ? std::vector<TutorialObj::TutoCheck>{TutorialObj::TutoCheck::DEAD}
                                                         : std::vector<TutorialObj::TutoCheck>{});
        // Starting the tutorial also raises the login's flag, which is static and is lowered again
        // after the last case for the tests that follow.
        EXPECT_EQ(LoginManager::tutorialOn, c.started);
    }
    LoginManager::tutorialOn = false;
}

}  // namespace
