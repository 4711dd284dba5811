/*
 * Builds a seven-day score plan from two seeds and pays it into the score as the clock moves on.
 * SetRandomScoreSchedule has to run before SetScore, which finds nothing to add while the lists
 * are empty.
 */
#include "modes/TournamentRankInfo.h"

#include "engine/Random.h"

namespace {
constexpr int kDays = 7;
}  // namespace

void TournamentRankInfo::SetRandomScoreSchedule() {
    engine::Random hours(static_cast<uint64_t>(random1));
    engine::Random scores(static_cast<uint64_t>(random2));
    randomTimeList.clear();
    randomScoreList.clear();
    for (int i = 0; i < kDays; ++i) {
        randomTimeList.push_back(hours.Range(2, 23));
        randomScoreList.push_back(scores.Range(50, 151));
    }
}

void TournamentRankInfo::SetScore(engine::DateTime start, engine::DateTime now) {
    const int days = std::min<int>(kDays, static_cast<int>(std::min(randomTimeList.size(), randomScoreList.size())));
    // checkDays counts the days already added, so a repeated call resumes at the first unpaid day.
    for (int i = checkDays; i < days; ++i) {
        const engine::DateTime day = start.AddDays(i);
        if (day > now) return;
        const auto at = static_cast<std::size_t>(i);
        // A start at 05:00 with a drawn hour of 3 fails the same-day test below, so that score
        // waits for the next date.
        if (day.Date() < now.Date()) {
            score += randomScoreList[at];
            ++checkDays;
        } else if (day.Hour() < randomTimeList[at] && now.Hour() >= randomTimeList[at]) {
            score += randomScoreList[at];
            ++checkDays;
        } else {
            return;
        }
    }
}
