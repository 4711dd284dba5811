// The tournament's clock rules that the screen, the mode panel, the lobby's reload and the run share.
#include "modes/NowTournamentSeason.h"
#include "modes/TournamentData.h"
#include "online/LoginManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::DateTime;

// Monday 4 January 2027, 00:00 on the server clock: week 1 of the sample pack's first season.
const DateTime kStart = DateTime::Of(2027, 1, 4);

// Five weeks from kStart, so the end date is Monday 8 February 2027. The strings are split on
// underscores into the lists that the map and mid-boss lookups read, so SetDataByString has to
// come after both are set.
TournamentData Row(int season, const char* maps = "", const char* midBosses = "") {
    TournamentData row;
    row.season = season;
    row.startDate = kStart;
    row.endDate = kStart.AddDays(35);
    row.mapString = maps;
    row.midBossString = midBosses;
    row.SetDataByString();
    return row;
}

class TournamentTime : public ::testing::Test {
protected:
    // GetNowMap takes no week argument; it reads this shared state.
    void SetWeek(int week) {
        LoginManager::nowTournamentSeason = std::make_shared<NowTournamentSeason>();
        LoginManager::nowTournamentSeason->season = 1;
        LoginManager::nowTournamentSeason->week = week;
    }
    // The state is static and would otherwise carry its week into the next test.
    void TearDown() override { LoginManager::nowTournamentSeason.reset(); }
};

TEST_F(TournamentTime, TheWeekByDateCountsSevenDayWeeksFromTheStartAndIsOneOutsideThem) {
    const TournamentData row = Row(1);
    // The week is the whole number of days / 7, plus 1: 6.99 gives 0 + 1 = 1 and 34 gives 4 + 1 =
    // 5. Day 35 is the end date itself and already counts as outside, as does -1.
    const struct {
        double days;
        int week;
    } cases[] = {{-1, 1}, {0, 1}, {6, 1}, {6.99, 1}, {7, 2}, {13, 2}, {14, 3}, {28, 5}, {34, 5}, {35, 1}, {40, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        EXPECT_EQ(row.WeekByDate(kStart.AddDays(c.days)), c.week);
    }
}

TEST_F(TournamentTime, WeeksAndTheSeasonCloseFourHoursEarly) {
    const TournamentData row = Row(1);
    // Week 1 runs out at 00:00 on 11 January; four hours less is 20:00 on the 10th.
    EXPECT_EQ(row.WeekEnd(1), DateTime::Of(2027, 1, 10, 20));
    EXPECT_EQ(row.WeekEnd(2), DateTime::Of(2027, 1, 17, 20));
    EXPECT_EQ(row.SeasonEnd(), DateTime::Of(2027, 2, 7, 20));
}

TEST_F(TournamentTime, OnlyThursdayFromOneToFourFiftyNineIsTheCalculationWindow) {
    // 7 January 2027 is the Thursday. The last two rows use an hour inside the window on Wednesday
    // and Friday, so they fail if only the hour is tested.
    const struct {
        DateTime at;
        bool inside;
    } cases[] = {
        {DateTime::Of(2027, 1, 7, 0, 59, 59), false}, {DateTime::Of(2027, 1, 7, 1), true},
        {DateTime::Of(2027, 1, 7, 4, 59, 59), true},  {DateTime::Of(2027, 1, 7, 5), false},
        {DateTime::Of(2027, 1, 6, 3), false},         {DateTime::Of(2027, 1, 8, 3), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at.Hour());
        EXPECT_EQ(TournamentData::InCalculationWindow(c.at), c.inside);
    }
}

TEST_F(TournamentTime, ASeasonRunsOnlyOnceTheBackEndHasSwitchedToItsRowAndUntilItEnds) {
    // A row season of -1 stands for no schedule row. It does not stop a season the back end has
    // started (state 2), while a real row must carry the same season number.
    const struct {
        const char* name;
        int state;
        bool end;
        int row;
        bool running;
    } cases[] = {
        {"row ahead of the back end", 3, false, 4, false},
        {"same season", 4, false, 4, true},
        {"ended", 4, true, 4, false},
        {"no season", 0, false, -1, false},
        {"no schedule row", 2, false, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NowTournamentSeason state;
        state.season = c.state;
        state.end = c.end;
        const TournamentData row = Row(c.row);
        EXPECT_EQ(TournamentData::SeasonRunning(&state, &row), c.running);
    }
    EXPECT_FALSE(TournamentData::SeasonRunning(nullptr, nullptr));
}

TEST_F(TournamentTime, TheMapOfTheBackEndsWeekFallsBackToOneBeyondTheListAndBelowWeekOne) {
    const TournamentData row = Row(1, "3_5_2");
    // Weeks below 1 read the first entry, 3. Week 4 is past the three entries and gives map 1, not
    // the last entry.
    const struct {
        int week;
        int map;
    } cases[] = {{-2, 3}, {0, 3}, {1, 3}, {2, 5}, {3, 2}, {4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.week);
        SetWeek(c.week);
        EXPECT_EQ(row.GetNowMap(), c.map);
    }
    // Unusable map numbers are replaced while the string is split: 0 and 7 become 1, and 4 is
    // kept.
    EXPECT_EQ(Row(1, "0_7_4").map, (std::vector<int>{1, 1, 4}));
}

TEST_F(TournamentTime, AWeekBelowOneTakesTheFirstWeeksMidBossesAndAShortListTakesNone) {
    // With two bosses a week the entry is (week - 1) * 2 + slot: week 2, slot 0 is entry 2, "304".
    // Week 3 would need entry 4 of a list that ends at 3. Slot 2 of week 1 is refused although
    // entry 2 exists, because it belongs to week 2.
    const TournamentData row = Row(1, "", "302_303_304_305");
    EXPECT_EQ(row.MidBossOfWeek(0, 2, 1), "303");
    EXPECT_EQ(row.MidBossOfWeek(2, 2, 0), "304");
    EXPECT_EQ(row.MidBossOfWeek(3, 2, 0), "");
    EXPECT_EQ(row.MidBossOfWeek(1, 2, 2), "");
}

TEST_F(TournamentTime, TheLobbysReloadSignsInAfreshOnceTheBackEndsWeekHasRunOut) {
    const TournamentData row = Row(1);
    NowTournamentSeason state;
    state.season = 1;
    state.week = 2;
    // 23:00 on 17 January is already past WeekEnd(2) at 20:00, yet the week has not passed: this
    // rule uses the full seven days.
    EXPECT_FALSE(row.WeekPassed(&state, kStart.AddDays(14).AddHours(-1)));
    EXPECT_TRUE(row.WeekPassed(&state, kStart.AddDays(14)));
    // The row is season 1's, so its dates say nothing about season 2.
    state.season = 2;
    EXPECT_FALSE(row.WeekPassed(&state, kStart.AddDays(20)));
}

}  // namespace
