#pragma once
#include "engine/DateTime.h"

#include <string>
#include <vector>

// One loaded entry of the player's tournament group, with the local seven-day score schedule a
// bot entry can follow (the screen shows the bot board's scores instead).
struct TournamentRankInfo {
    std::string id;
    std::string name;
    int score = 0;
    bool bot = false;
    std::string icon;
    std::string frame;
    int random1 = 0;
    int random2 = 0;
    int checkDays = 0;
    std::vector<int> randomTimeList{};
    std::vector<int> randomScoreList{};

    void Init() { checkDays = 0; }
    // An hour of 2 to 22 and a score of 50 to 150 for each of seven days; the same seeds give the
    // same schedule.
    void SetRandomScoreSchedule();
    // Adds each day's score once: at its hour on the day, or once the day has passed.
    void SetScore(engine::DateTime start, engine::DateTime now);
};
