/*
 * Answers which week, map and bosses a season is on, from the row's dates and lists and from the
 * login manager's season state. SetDataByString must run first, since the map and mid-boss lookups
 * read the lists it fills. Two week counts exist side by side: WeekByDate derives one from the
 * clock, while GetNowMap takes the stored one through NowWeek.
 */
#include "modes/TournamentData.h"

#include "modes/NowTournamentSeason.h"
#include "online/LoginManager.h"

#include <algorithm>
#include <charconv>

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        // On the last part `at` is npos, so the count is huge and substr stops at the end of the
        // text.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

void TournamentData::SetDataByString() {
    midBoss = midBossString.empty() ? std::vector<std::string>{} : Split(midBossString, '_');
    map.clear();
    if (mapString.empty()) return;
    for (const std::string& part : Split(mapString, '_')) {
        int number = 0;
        const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), number);
        // The whole part must be a number: "3_9_2x" gives 3, 1, 1. A bad part still takes a place,
        // so later weeks keep their index.
        const bool valid = ec == std::errc() && ptr == part.data() + part.size() && number >= 1 && number <= 5;
        map.push_back(valid ? number : 1);
    }
}

namespace {

constexpr int kWeekDays = 7;
constexpr int kSeasonWeeks = 5;
constexpr double kCountingHours = 4;

}  // namespace

int TournamentData::GetNowMap() const { return MapOfWeek(NowWeek()); }

int TournamentData::MapOfWeek(int week) const {
    week = std::max(week, 1);
    if (week > static_cast<int>(map.size())) return 1;
    return map[static_cast<std::size_t>(week - 1)];
}

std::string TournamentData::MidBossOfWeek(int week, int slots, int order) const {
    week = std::max(week, 1);
    // With 3 slots, week 2 order 1 is entry 4, and the list must hold all 6 entries of both weeks
    // or the answer is empty.
    if (order < 0 || order >= slots || static_cast<int>(midBoss.size()) < week * slots) return {};
    return midBoss[static_cast<std::size_t>(order + (week - 1) * slots)];
}

int TournamentData::WeekByDate(engine::DateTime now) const {
    for (int week = 2; week <= kSeasonWeeks; ++week) {
        // The ranges are half-open: the exact moment of a boundary belongs to the new week.
        if (startDate.AddDays(kWeekDays * (week - 1)) <= now && now < startDate.AddDays(kWeekDays * week)) return week;
    }
    return 1;
}

engine::DateTime TournamentData::WeekEnd(int week) const {
    return startDate.AddDays(kWeekDays * week).AddHours(-kCountingHours);
}

engine::DateTime TournamentData::SeasonEnd() const { return endDate.AddHours(-kCountingHours); }

bool TournamentData::WeekPassed(const NowTournamentSeason* state, engine::DateTime now) const {
    // With the state on week 2 this turns true 14 days after the start; a state of another season
    // does not count as passed.
    return state != nullptr && state->season > 0 && season == state->season &&
           now >= startDate.AddDays(kWeekDays * state->week);
}

int TournamentData::NowWeek() {
    const auto& state = LoginManager::nowTournamentSeason;
    return std::max(state != nullptr ? state->week : 1, 1);
}

bool TournamentData::InCalculationWindow(engine::DateTime now) {
    return now.WeekDay() == engine::DayOfWeek::Thursday && now.Hour() >= 1 && now.Hour() <= 4;
}

bool TournamentData::SeasonRunning(const NowTournamentSeason* state, const TournamentData* row) {
    if (state == nullptr || state->season == 0 || state->end) return false;
    // Without a row the state alone decides.
    return row == nullptr || state->season >= row->season;
}

bool TournamentData::SeasonRunning() {
    return SeasonRunning(LoginManager::nowTournamentSeason.get(), LoginManager::nowTournament.get());
}
