/*
 * Ends runs through GameManager::GameEnd and compares the player's profile, and the RunResult
 * passed to onRunEnd, with the expected rewards. Some effects are there as soon as GameEnd
 * returns, such as the daily dungeon counters and the filed tournament score, while the rewards
 * and the result arrive two seconds later. Cases in a loop share one run and one player, so a loop
 * first resets the fields it relies on. The progress, exp, drop, slot and distance formulas are
 * also called directly, without ending a run.
 */
#include "RunFixture.h"
#include "StageFixture.h"

#include "backend/EmbeddedBackend.h"
#include "backend/EmbeddedClient.h"
#include "buffs/BuffData.h"
#include "character/CharacterObject.h"
#include "enemies/EnemyObject.h"
#include "modes/TournamentData.h"
#include "online/ServerScriptManager.h"
#include "online/TimeServer.h"
#include "engine/ui/UILabel.h"
#include "run/BossTimer.h"
#include "shop/RandomBoxCatalogData.h"

#include <cmath>

namespace {

using runtest::StageFixture;

// A chapter stage run over a profile, ended by the test.
class RunEnd : public StageFixture {
protected:
    // Sets up stage 7 in mode 1 with 100 clear exp and 20 stage exp, so a win at full progress is
    // worth 120. The result callback counts its calls, which lets a test tell a single grant from
    // a repeated one.
    RunEnd() {
        clock = engine::GameObject::Create("TimeServer")->AddComponent<TimeServer>();
        clock->local = true;
        LoginManager::player = std::make_shared<Player>();
        // Level -1 means the player has no piggy bank, so tests that do not set a level see no
        // change to it.
        LoginManager::player->piggyBankLevel = -1;
        store->randomBoxCatalogListDic = std::make_shared<ListIndex<std::string, RandomBoxCatalogData>>();
        Setting("bonusBoxCatalog", "bonusBox");
        auto row = Stage(7, StageData::MapType::STAGE, 3, "1/0/0");
        row->clearExp = 100;
        row->stageExp = 20;
        Select(7, 1);
        run->onRunEnd = [this](const GameManager::RunResult& result) {
            ++ends;
            last = result;
        };
    }
    // The box catalog holds just this row, so every draw gives it.
    void BoxRow(const std::string& category, const std::string& item, int num) {
        auto row = std::make_shared<RandomBoxCatalogData>();
        row->catalog = "bonusBox";
        row->category = category;
        row->itemUid = item;
        row->num = num;
        row->probability = 1;
        row->pMin = 0;
        row->pMax = 0;
        auto& list = ListOf(*store->randomBoxCatalogListDic, std::string("bonusBox"));
        // Clearing first means a later call replaces the earlier row and the draw stays certain.
        list.clear();
        list.push_back(row);
    }
    // The 2.2 s cover the two-second wait before the rewards, so the profile and the last result
    // can be read on return.
    void EndAndWait(bool win) {
        run->GameEnd(win);
        app.RunSeconds(2.2);
    }
    Player& player() { return *LoginManager::player; }

    TimeServer* clock = nullptr;
    int ends = 0;
    GameManager::RunResult last;
};

TEST_F(RunEnd, TheFirstEndDecidesAndTheRewardsAreGrantedOnce) {
    run->gold = 30;
    // Clearing as many chapters as there are maps makes the progress 1.0, which gives the full 100
    // clear exp on top of the 20 stage exp.
    run->clearChapter = run->mapNum;
    run->GameEnd(true);
    run->GameEnd(false);
    EXPECT_TRUE(run->clear);
    EXPECT_TRUE(run->stop);
    app.RunSeconds(1.5);
    EXPECT_EQ(ends, 0) << "the rewards wait two seconds";
    app.RunSeconds(1.0);
    // This end comes 2.5 s in, after the rewards were granted. The wait that follows is long
    // enough for a second grant to show up as a count of 2.
    run->GameEnd(true);
    app.RunSeconds(2.5);
    ASSERT_EQ(ends, 1);
    EXPECT_TRUE(last.win);
    EXPECT_EQ(player().GetGold(), 30);
    EXPECT_EQ(last.clearExp + last.stageExp, 120);
    EXPECT_EQ(player().exp, 120);
    EXPECT_TRUE(run->getAllEquipment);
}

TEST_F(RunEnd, MapProgressCountsTheBossChapterOnlyOnAWin) {
    struct Case {
        int mapNum, cleared;
        bool boss, win;
        float progress;
    };
    // A boss adds one chapter to the total, and a win adds it to the cleared ones: 3 of 6 maps
    // lost to the boss is 3/7, while 6 of 6 with the boss beaten is 7/7. Without a boss the win
    // changes nothing, so 3 of 5 is 0.6. Zero maps must give 0 and not a division by zero.
    const Case cases[] = {
        {6, 3, true, false, 3.0f / 7}, {6, 6, true, true, 1.0f}, {5, 3, false, true, 0.6f}, {0, 0, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mapNum << " maps, " << c.cleared << " cleared");
        run->mapNum = c.mapNum;
        run->clearChapter = c.cleared;
        EXPECT_FLOAT_EQ(run->GetMapProgress(c.boss, c.win), c.progress);
    }
}

TEST_F(RunEnd, ClearExpAndEquipmentDropsFollowProgressAndTheDailyDungeon) {
    struct Case {
        int mode;
        bool win;
        float progress;
        int clearExp;
        int expected;
    };
    // Mode 1 pays the plain share, 0.6 of 100 being 60. Mode 4, the daily dungeon, pays more: 200
    // for a full win, and 65 where half progress alone would be 50.
    const Case exp[] = {{4, true, 1.0f, 100, 200}, {4, false, 0.5f, 100, 65}, {1, true, 0.6f, 100, 60},
                        {1, false, 0.0f, 100, 0}};
    for (const Case& c : exp) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " progress " << c.progress);
        LoginManager::stageMode = static_cast<StageMode>(c.mode);
        run->clearExp = c.clearExp;
        EXPECT_EQ(run->ClearExpReward(c.progress, c.win), c.expected);
    }

    struct Drop {
        int mode;
        bool win;
        float progress;
        float ability;
        int draw;
        int drops;
    };
    // A drop rate of 250 is two certain drops plus a 50 in 100 chance of a third, so a draw of 49
    // gives 3 and a draw of 50 gives 2. The ability case raises the chance to 52, which lets a
    // draw of 51 through. At zero progress in mode 1 even a draw of 0 gives nothing.
    const Drop drops[] = {
        {1, true, 1.0f, 0, 49, 3}, {1, true, 1.0f, 0, 50, 2},  {1, true, 1.0f, 29, 51, 3},  // ability 29 adds 2
        {4, true, 0.5f, 0, 99, 2}, {4, false, 0.5f, 0, 0, 2},  {1, false, 0.0f, 0, 0, 0},
    };
    run->equipDrop = 250;
    for (const Drop& d : drops) {
        SCOPED_TRACE(testing::Message() << "mode " << d.mode << " draw " << d.draw << " ability " << d.ability);
        LoginManager::stageMode = static_cast<StageMode>(d.mode);
        EXPECT_EQ(run->EquipDropCount(d.progress, d.win, d.ability, d.draw), d.drops);
    }
}

// dailyDungeonClear goes 0 for not cleared, 1 for a reward waiting, 2 for a reward taken. A win
// moves 0 to 1 but must not turn 2 back into 1, which would open the reward again. A win also uses
// up one of the three entries, and a loss leaves all three.
TEST_F(RunEnd, ADailyWinOpensTheRewardOnlyWhileItWasNotCleared) {
    struct Case {
        const char* name;
        int clearBefore;
        bool win;
        int clearAfter;
        int countAfter;
    };
    const Case cases[] = {
        {"first win of the day", 0, true, 1, 2},
        {"a second win while the reward waits", 1, true, 1, 2},
        {"a win after the reward was taken", 2, true, 2, 2},
        {"a loss", 0, false, 0, 3},
    };
    Stage(8, StageData::MapType::DAILY, 1, "1/0/0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player().dailyDungeonClear = c.clearBefore;
        player().dailyDungeonCount = 3;
        Select(8, 4);
        run->GameEnd(c.win);
        EXPECT_EQ(player().dailyDungeonClear, c.clearAfter);
        EXPECT_EQ(player().dailyDungeonCount, c.countAfter);
        // The rewards of this end are waited out so that they do not fall into the next case.
        app.RunSeconds(2.2);
    }
}

// The slot is the weekday, Monday 1 to Saturday 6, of the time moved back by five hours. Tuesday
// 03:00 becomes Monday 22:00 and gives 1, while Saturday 05:00 becomes Saturday 00:00 and gives 6.
// Sunday has no slot of its own and gives 0.
TEST_F(RunEnd, TheScrollDungeonGivesTheStonesOfTheGameDay) {
    using engine::DateTime;
    struct Case {
        DateTime at;
        int slot;  // 0: spread over random slots
    };
    // 2027-01-05 is a Tuesday.
    const Case cases[] = {
        {DateTime::Of(2027, 1, 5, 3), 1},   // before 05:00 the day is still Monday
        {DateTime::Of(2027, 1, 4, 3), 0},   // Monday 03:00 is still Sunday
        {DateTime::Of(2027, 1, 3, 12), 0},  // Sunday
        {DateTime::Of(2027, 1, 3, 4), 6},   // Sunday 04:00 is still Saturday
        {DateTime::Of(2027, 1, 9, 5), 6},   // Saturday
        {DateTime::Of(2027, 1, 5, 5), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "weekday " << static_cast<int>(c.at.WeekDay()) << " hour " << c.at.Hour());
        EXPECT_EQ(GameManager::ScrollDungeonSlot(c.at), c.slot);
    }
}

TEST_F(RunEnd, TheScrollDungeonOnTheServerClockGrantsTheDaysSlotOrSpreads) {
    struct Case {
        const char* name;
        engine::DateTime at;
        int daySlot;  // 0: spread
    };
    const Case cases[] = {
        {"Tuesday 03:30", engine::DateTime::Of(2027, 1, 5, 3, 30), 1},
        {"Monday 03:30", engine::DateTime::Of(2027, 1, 4, 3, 30), 0},
    };
    auto row = Stage(9, StageData::MapType::SCROLL, 1, "1/0/0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(9, 3);
        ends = 0;
        player().upgradeStone = {};
        // The local clock runs on the machine's, moved by whole minutes onto the case's time.
        clock->addDay = clock->addHour = 0;
        // The cast drops the fraction, so the clock can stand up to a minute away from the case's
        // time. At 03:30 that is far enough from the 05:00 change of day not to matter.
        clock->addMinute = static_cast<int>((c.at - engine::DateTime::Now()).TotalMinutes());
        run->scroll = {1, 0, 0, 0, 0, 0};
        run->scrollNum = 4;
        EndAndWait(true);
        ASSERT_EQ(ends, 1);
        int total = 0;
        for (int slot = 1; slot <= 6; ++slot) total += player().GetUpgradeStone(slot);
        if (c.daySlot != 0) {
            EXPECT_EQ(player().GetUpgradeStone(c.daySlot), 4) << "the day's slot gets the run's scrolls";
            EXPECT_EQ(total, 4);
            // Slots count from 1 and the result's array from 0. The case's slot is the first one,
            // where the 1 already in run->scroll and the 4 scrolls make the 5 shown.
            EXPECT_EQ(last.stones[c.daySlot - 1], 5) << "the screen shows the slot with them";
        } else {
            // With no slot for the day, the 1 in run->scroll and the 4 spread ones are all
            // granted, and just the sum can be foretold.
            EXPECT_EQ(total, 5);
        }
    }
}

// A lost run grants its scrolls too. The 1 and 2 already assigned to slots and the 4 still to be
// spread make 7.
TEST_F(RunEnd, ScrollsOfAChapterStageAreSpreadOverSlotsAndAllGranted) {
    run->scroll = {1, 0, 0, 0, 0, 2};
    run->scrollNum = 4;
    EndAndWait(false);
    ASSERT_EQ(ends, 1);
    int total = 0;
    for (int slot = 1; slot <= 6; ++slot) {
        EXPECT_EQ(player().GetUpgradeStone(slot), last.stones[slot - 1]);
        total += player().GetUpgradeStone(slot);
    }
    EXPECT_EQ(total, 7);
    // The spread is random and may add to these slots as well, so their assigned 1 and 2 are lower
    // limits.
    EXPECT_GE(last.stones[0], 1);
    EXPECT_GE(last.stones[5], 2);
}

// The box holds 500 gold. With 10 from the run the player gets 510, but with 0 from the run the
// box pays nothing either, although the result still names gold as the bonus item.
TEST_F(RunEnd, BoxGoldComesOnlyWithGoldOfTheRun) {
    struct Case {
        int runGold;
        int expected;
    };
    for (const Case c : {Case{0, 0}, Case{10, 510}}) {
        SCOPED_TRACE(c.runGold);
        // An end sets clear, whether won or lost, and later ends are then ignored. Taking it back
        // lets the same run end again in the next case.
        run->clear = false;
        player().SetGold(0);
        ends = 0;
        BoxRow("MONEY", "gold", 500);
        run->bonusBoxGetNum = 1;
        run->gold = c.runGold;
        EndAndWait(true);
        ASSERT_EQ(ends, 1);
        EXPECT_EQ(player().GetGold(), c.expected);
        EXPECT_EQ(last.bonusItemUid, "gold");
    }
}

// A count of 3 means three draws of three stones, 9 in all. The draws may hit the same slot, so a
// slot holds a multiple of 3, while the result shows a single draw: 3 stones and that slot's name.
TEST_F(RunEnd, RandomUpGrantsCountTimesCountStonesAndShowsTheLastSlot) {
    BoxRow("MATERIAL", "randomUp", 3);
    run->bonusBoxGetNum = 1;
    EndAndWait(true);
    ASSERT_EQ(ends, 1);
    int total = 0;
    for (int slot = 1; slot <= 6; ++slot) {
        EXPECT_EQ(player().GetUpgradeStone(slot) % 3, 0) << "slot " << slot;
        total += player().GetUpgradeStone(slot);
    }
    EXPECT_EQ(total, 9);
    EXPECT_EQ(last.bonusItemNum, 3);
    const std::array<std::string, 6> names{"weaponUp", "armorUp", "gloveUp", "bootsUp", "ringUp", "necklaceUp"};
    EXPECT_NE(std::find(names.begin(), names.end(), last.bonusItemUid), names.end()) << last.bonusItemUid;
}

// A level is worth 1000 points, shared evenly by its chapters. For level 0, x = -60 lies midway
// between the entries 40 and 80, so 2.5 of 4 chapters give 625. For level 1, with 8 - 4 = 4
// chapters, -180 lies midway between 160 and 200, so 1.5 of 4 give 375 on top of 1000.
TEST_F(RunEnd, InfiniteDistanceKeepsTheLastShownWhenTheMeterCannotMeasure) {
    const std::vector<float> w{0, 40, 80, 120, 160, 200};
    struct Case {
        const char* name;
        int cc;
        std::vector<float> widths;
        float x;
        int level;
        std::vector<int> levels;
        int before;
        int expected;
    };
    const Case cases[] = {
        {"level 0, half through chapter 2 of 4", 1, w, -60, 0, {4}, -1, 625},
        {"level 1, half through its second chapter", 4, w, -180, 1, {4, 8}, 3, 1375},
        {"next chapter not laid out", 5, w, -210, 1, {4, 8}, 3, 777},
        {"next chapter without a width", 1, {0, 40, 0}, -60, 0, {4}, -1, 777},
        {"level past the table", 1, w, -60, 2, {4, 8}, 3, 777},
        {"a level of no chapters", 1, w, -60, 1, {4, 4}, 3, 777},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 777 stands for the distance shown last. It must come back unchanged when an index would
        // leave its table or a division would have no usable divisor.
        EXPECT_EQ(GameManager::InfiniteDistanceScore(c.cc, c.widths, c.x, c.level, c.levels, c.before, 777), c.expected);
    }
}

TEST_F(RunEnd, AWonChapterStageEarnsItsClearedShareAndKeepsTheAutoAttackSwitch) {
    run->enemyKillCount = 4;
    run->clearChapter = 3;
    // The halves expected below rest on this count: 3 cleared of 6 is a progress of 0.5, which
    // turns the 100 clear exp into 50.
    ASSERT_EQ(run->mapNum, 6) << "five maps and the start map";
    EndAndWait(true);
    ASSERT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(last.mapProgress, 0.5f);
    EXPECT_EQ(last.clearExp, 50);
    EXPECT_EQ(engine::SettingsStore::Main().GetInt("AutoAttackOn", -1), 1);
}

TEST_F(RunEnd, AChapterStageFillsThePiggyBankOnceTheSeasonPassIsUnlocked) {
    struct Case {
        const char* name;
        bool unlocked;
        int level;
        int mode;
        bool added;
        int stackAfter;
    };
    // The bank grows by the chapters cleared, here 3, so 10 becomes 13. It takes an unlocked
    // season pass, a bank level of at least 0 and a chapter stage; one of these is absent in each
    // of the last three cases.
    const Case cases[] = {
        {"unlocked chapter stage", true, 0, 1, true, 13},
        {"season pass locked", false, 0, 1, false, 10},
        {"no piggy bank", true, -1, 1, false, 10},
        {"daily dungeon", true, 0, 4, false, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ends = 0;
        run->clear = false;
        run->clearChapter = 3;
        LoginManager::stageMode = static_cast<StageMode>(c.mode);
        // The list needs an entry for the season pass before the next line can set it by index.
        player().unlockList.assign(8, false);
        player().unlockList[static_cast<std::size_t>(Player::UnlockContents::SEASONPASS)] = c.unlocked;
        player().piggyBankStackMax = {100, 200, 300};
        player().piggyBankLevel = c.level;
        player().piggyBankStack = 10;
        EndAndWait(true);
        ASSERT_EQ(ends, 1);
        EXPECT_EQ(last.piggyBankAdded, c.added);
        // Without an addition the result reports level -1 and zeros, even when the player owns a
        // bank, as in the daily dungeon case.
        EXPECT_EQ(last.piggyBankLevel, c.added ? 0 : -1);
        // The result carries the stack as it was before this run, 10, and the added 3 separately.
        // The profile already holds the sum.
        EXPECT_EQ(last.piggyBankStack, c.added ? 10 : 0);
        EXPECT_EQ(last.piggyBankAdd, c.added ? 3 : 0);
        EXPECT_EQ(player().piggyBankStack, c.stackAfter);
    }
}

// The list is kept from high to low and cut to five after the insertion. A 600 goes between 700
// and 500, which pushes the 100 out, while a 50 would land sixth and is dropped itself. A list
// with fewer than five entries takes any score.
TEST(TournamentScore, TheRunsScoreIsFiledAmongTheWeeksFiveBest) {
    struct Case {
        const char* name;
        std::vector<int> before;
        int score;
        std::vector<int> after;
    } const cases[] = {
        {"first run of the week", {}, 600, {600}},
        {"placed in order, the sixth dropped", {900, 700, 500, 300, 100}, 600, {900, 700, 600, 500, 300}},
        {"below all five: nothing changes", {900, 700, 500, 300, 100}, 50, {900, 700, 500, 300, 100}},
        {"an equal score goes after the equal ones", {900, 600, 300}, 600, {900, 600, 600, 300}},
        {"fewer than five keep the low score", {900}, 50, {900, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> best = c.before;
        GameManager::FileTournamentScore(best, c.score);
        EXPECT_EQ(best, c.after);
    }
}

TEST_F(RunEnd, ATournamentRunIsFiledOutsideThursdaysCountingHours) {
    struct Case {
        const char* name;
        engine::DateTime at;
        bool filed;
    } const cases[] = {
        {"Thursday 03:59", engine::DateTime::Of(2027, 1, 7, 3, 59), false},
        {"Thursday 05:00", engine::DateTime::Of(2027, 1, 7, 5, 0), true},
        {"Wednesday 03:00", engine::DateTime::Of(2027, 1, 6, 3, 0), true},
    };
    Stage(11, StageData::MapType::TOURNAMENT, 1, "1/0/0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(11, 6);
        player().tournamentScoreList = {500};
        // The three partial scores stay on the shared run, so they are zeroed to make this run's
        // score exactly the 700 added below.
        run->tournamentBossScore = run->tournamentEnemyScore = run->tournamentMidBossScore = 0;
        clock->addDay = clock->addHour = 0;
        // Rounded up, so the clock stands in the case's minute.
        clock->addMinute = static_cast<int>(std::ceil((c.at - engine::DateTime::Now()).TotalMinutes()));
        run->AddTournamentBossScore(700);
        run->GameEnd(true);
        // Read without waiting, since the score is filed during GameEnd itself and not with the
        // delayed rewards.
        EXPECT_EQ(player().tournamentScoreList, c.filed ? std::vector<int>({700, 500}) : std::vector<int>({500}));
    }
}

TEST_F(RunEnd, TheWeeksSumReachesTheTierBoardAndCountsAsSentOnlyOnceTaken) {
    // The backend lives in memory, so the boards start empty for this test. It is declared before
    // the client that refers to it and therefore outlives it.
    backend::EmbeddedBackend backend(":memory:");
    backend::EmbeddedClient client(backend);
    auto* gateway = engine::GameObject::Create("ServerScriptManager")->AddComponent<ServerScriptManager>();
    gateway->SetClient(&client);
    bool signedIn = false;
    client.LoginWithAndroidDeviceID({backend.Settings().titleId, "device-1", true, {}},
                                    [&](const auto&) { signedIn = true; }, {});
    // The login answers through a callback while frames run, so the test waits for it before any
    // statistic is posted or read.
    app.RunUntil([&] { return signedIn; }, 1.0);
    ASSERT_TRUE(signedIn);
    // Reads the player's value on the board of the tier set below. -1 means no answer came within
    // three frames, and 0 means an answer with no statistic in it, so a lost reply cannot pass for
    // an empty board.
    const auto board = [&] {
        int value = -1;
        client.GetPlayerStatistics({"Silver1"}, [&](const std::vector<backend::StatisticValue>& values) {
            value = values.empty() ? 0 : values[0].value;
        }, {});
        app.RunFrames(3);
        return value;
    };

    LoginManager::nowTournament = std::make_shared<TournamentData>();
    LoginManager::nowTournament->season = 3;
    // The player's season has to match the current one for the tier to count. The last part of the
    // test changes it to show the other case.
    player().tournamentSeason = 3;
    player().tournamentTier = 2;
    Stage(11, StageData::MapType::TOURNAMENT, 1, "1/0/0");
    clock->addDay = clock->addHour = 0;
    // Wednesday noon is well away from Thursday's counting hours, so these runs are all filed.
    clock->addMinute = static_cast<int>(
        std::ceil((engine::DateTime::Of(2027, 1, 6, 12, 0) - engine::DateTime::Now()).TotalMinutes()));
    // The sums build on the 500 already filed. Adding 700 makes 1200, but the post fails and the
    // sent mark stays 0. Adding 100 makes 1300, which is posted whole and not as a difference. A
    // score of 0 leaves the sum at 1300, equal to the mark, so there is nothing to post.
    struct Case {
        const char* name;
        int score;
        bool postFails;
        int lastSent;
        int boardAfter;
    } const cases[] = {
        {"a failed post is not counted as sent", 700, true, 0, 0},
        {"so the next run's end posts the sum again", 100, false, 1300, 1300},
        {"a score of 0 does not grow the sum: nothing is posted", 0, false, 1300, 1300},
    };
    player().tournamentScoreList = {500};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.postFails) {
            // The fault hits one statistics update and is then used up, so the next case's post
            // goes through without a reset.
            client.Faults().FailNext(backend::Operation::UPDATE_PLAYER_STATISTICS, 1,
                                     backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "injected"));
        }
        Select(11, 6);
        run->tournamentBossScore = run->tournamentEnemyScore = run->tournamentMidBossScore = 0;
        run->AddTournamentBossScore(c.score);
        run->GameEnd(true);
        app.RunFrames(3);
        EXPECT_EQ(player().tournamentLastSaveScore, c.lastSent);
        EXPECT_EQ(board(), c.boardAfter);
    }

    // A season the player holds no tier in sets no statistic: the sum counts as sent at once.
    player().tournamentSeason = 2;
    Select(11, 6);
    run->tournamentBossScore = 0;
    run->AddTournamentBossScore(2000);
    run->GameEnd(true);
    // 1300 and the new 2000 make 3300. The mark moves up to it although the board, checked next,
    // keeps its 1300.
    EXPECT_EQ(player().tournamentLastSaveScore, 3300);
    EXPECT_EQ(board(), 1300);
    // The current tournament is static state and would otherwise reach the tests after this one.
    LoginManager::nowTournament.reset();
}

TEST_F(RunEnd, TheEndStopsTheBossItsTimerAndTheBerserkersRageOnAWin) {
    class Boss : public EnemyObject {
    public:
        // Counts the calls, so the second GameEnd below can be seen not to stop the boss again.
        void GameEnd() override { ++ends; }
        int ends = 0;
    };
    auto* boss = engine::GameObject::Create("Boss")->AddComponent<Boss>();
    run->bossObj = boss;
    auto* timer = engine::GameObject::Create("BossTimer")->AddComponent<BossTimer>();
    run->bossTimerUI = timer;
    timer->SetTimer(30);
    timer->TimerOn();
    // A few frames let the timer write its label, which gives the end a reading to freeze.
    app.RunFrames(3);
    auto* character = engine::GameObject::Create("Player")->AddComponent<CharacterObject>();
    auto* rage = engine::GameObject::Create("Berserker");
    // The run finds the rage object through the character's buff dictionary, keyed by the effect's
    // number, so it must be entered before the run ends.
    character->buffObjDic[static_cast<int>(BuffData::EFFECT::BERSERKER)] = rage;
    run->playerObj = character;

    run->GameEnd(true);
    run->GameEnd(true);
    EXPECT_EQ(boss->ends, 1);
    EXPECT_FALSE(timer->timerOn);
    const std::string shown = timer->timerLabel->text();
    EXPECT_FALSE(shown.empty());
    app.RunFrames(3);
    EXPECT_EQ(timer->timerLabel->text(), shown) << "the last reading stays";
    EXPECT_FALSE(rage->activeSelf());
    // These objects were made by the test and not by the fixture, so the run lets go of them
    // before it is torn down.
    run->playerObj = nullptr;
    run->bossObj = nullptr;
    run->bossTimerUI = nullptr;
}

// Three things must hold together: the run is won, nowStage is 10 or more, and the player's own
// reviewOn is still 0. The last three cases each break one of them.
TEST_F(RunEnd, AWonRunFromStageTenOnAsksOnceForTheReview) {
    struct Case {
        const char* name;
        int nowStage;
        int shown;
        bool win;
        bool asked;
    } const cases[] = {
        {"stage 10 won", 10, 0, true, true},
        {"stage 9 won", 9, 0, true, false},
        {"stage 10 lost", 10, 0, false, false},
        {"the review already shown", 12, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(7, 1);
        // This static flag is the request itself, and the player's field of the same name records
        // that the review was shown. It is cleared per case so that an earlier request cannot pass
        // for a new one.
        LoginManager::reviewOn = false;
        player().nowStage = c.nowStage;
        player().reviewOn = c.shown;
        EndAndWait(c.win);
        EXPECT_EQ(LoginManager::reviewOn, c.asked);
    }
    LoginManager::reviewOn = false;
}

}  // namespace
