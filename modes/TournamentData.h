#pragma once
#include "data/EnumNames.h"
#include "engine/DateTime.h"

#include <string>
#include <vector>

// A weekly tournament: its season, dates, stage and bosses, from the title data's schedule.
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
};

template <>
struct EnumNames<TournamentData::TournamentTier> {
    static constexpr std::array<std::string_view, 5> names{"NONE", "BRONZE", "SILVER", "GOLD", "PLATINUM"};
};
