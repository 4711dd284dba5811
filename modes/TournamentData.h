#pragma once
#include "data/EnumNames.h"
#include "engine/DateTime.h"

#include <string>
#include <vector>

class NowTournamentSeason;

// A weekly tournament: its season, dates, stage and bosses, from the title data's schedule, with
// the clock rules every tournament screen and the run share. Times are the server clock.
class TournamentData {
public:
    enum class TournamentTier { NONE = 0, BRONZE = 1, SILVER = 2, GOLD = 3, PLATINUM = 4 };

    // -1 when no tournament runs.
    int season = -1;
    engine::DateTime startDate;
    engine::DateTime endDate;
    int stage = 0;
    std::string boss;
    std::string midBossString;
    std::string mapString;
    std::vector<std::string> midBoss;
    std::vector<int> map;

    // Splits the mid-boss and map texts at "_"; a map number outside 1 to 5 becomes 1.
    void SetDataByString();

    // The map of the back end's current week; 1 past the list.
    int GetNowMap() const;
    int MapOfWeek(int week) const;
    // Mid-boss slot `order` of `slots` in `week`; empty when the list does not cover the week.
    std::string MidBossOfWeek(int week, int slots, int order) const;

    // The week the screens show: 2 to 5 inside those weeks, 1 at any other time.
    int WeekByDate(engine::DateTime now) const;
    // The last four hours before a week boundary belong to the back end's weekly count.
    engine::DateTime WeekEnd(int week) const;
    engine::DateTime SeasonEnd() const;
    // The back end's week has run out: the next reload must be a full sign-in.
    bool WeekPassed(const NowTournamentSeason* state, engine::DateTime now) const;

    // The back end's week as the run reads it; below 1 reads as 1.
    static int NowWeek();
    // Thursday 01:00 to 04:59: no run starts and no score is filed.
    static bool InCalculationWindow(engine::DateTime now);
    // A schedule row that began before the back end switched its season does not run yet.
    static bool SeasonRunning(const NowTournamentSeason* state, const TournamentData* row);
    // The login manager's current season state and row.
    static bool SeasonRunning();
};

template <>
struct EnumNames<TournamentData::TournamentTier> {
    static constexpr std::array<std::string_view, 5> names{"NONE", "BRONZE", "SILVER", "GOLD", "PLATINUM"};
};
