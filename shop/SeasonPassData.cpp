/*
 * Keeps the season pass state and converts it to and from one line of save text. Init reads the
 * text and GetSeasonPassString writes it, with fields joined by '/' and lists inside a field by
 * '_', so both must agree on the field order. StartSeason opens a season with fresh progress,
 * AddExp turns exp into levels, and GetItem marks claims in two flag lists indexed by level.
 * maxLevel and maxExp are not saved: Init sets them to 30 and 100. Season and attendance checks
 * use server time, so TimeServer::instance must exist before them.
 */
#include "shop/SeasonPassData.h"

#include "data/Cell.h"
#include "online/ServerScriptManager.h"
#include "online/TimeServer.h"

#include <stdexcept>

namespace {

engine::DateTime ServerNow() { return TimeServer::instance->GetServerTime(); }

engine::DateTime ParseDate(const std::string& text) {
    const auto date = TimeServer::GetDateTimeByString(text);
    if (!date) throw std::invalid_argument("'" + text + "' is not a date text");
    return *date;
}

// Flags {false, true} give "False_True"; an empty list gives an empty text, a field that Init
// skips.
std::string FlagsText(const std::vector<bool>& flags) {
    std::string text;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (i > 0) text += '_';
        text += flags[i] ? "True" : "False";
    }
    return text;
}

std::string CountsText(const std::array<int, 6>& counts) {
    std::string text;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (i > 0) text += '_';
        text += std::to_string(counts[i]);
    }
    return text;
}

std::vector<bool> ReadFlags(const std::string& text) {
    std::vector<bool> flags;
    for (const auto& piece : Cell::Split(text, '_')) flags.push_back(Cell::ParseFlag(piece));
    return flags;
}

// Reads at most six counts. Fewer pieces leave the remaining counts as they were, which Init has
// already set to 0.
void ReadCounts(const std::string& text, std::array<int, 6>& counts) {
    const auto pieces = Cell::Split(text, '_');
    for (std::size_t i = 0; i < pieces.size() && i < counts.size(); ++i) counts[i] = Cell::ParseInt(pieces[i]);
}

}  // namespace

bool SeasonPassData::CheckSeasonOn() const {
    // MinValue marks that no season is set; testing it first answers without asking for the server
    // time.
    return endDate != engine::DateTime::MinValue() && endDate > ServerNow();
}

// Takes only the season number and dates from newData. The purchase fields stay, and CheckBuyPass
// stops counting a pass bought for a different season.
void SeasonPassData::StartSeason(const SeasonPassData& newData) {
    season = newData.season;
    startDate = newData.startDate;
    endDate = newData.endDate;
    level = 1;
    exp = 0;
    lastLoginTime = engine::DateTime::MinValue();
    dailyQuestCount.fill(0);
    seasonQuestCount.fill(0);
    getFreeItemCheck.clear();
    getChargedItemCheck.clear();
    getFreeItemCheckString.clear();
    getChargedItemCheckString.clear();
}

// Clearing the dates is enough to make CheckSeasonOn false; level, exp and claims remain.
void SeasonPassData::FinishSeasonPass() {
    startDate = engine::DateTime::MinValue();
    endDate = engine::DateTime::MinValue();
}

void SeasonPassData::AddExp(int addExp) {
    exp += addExp;
    CheckLevelUp();
}

// With maxExp 100, level 3 and exp 250 become level 5 and exp 50. At maxLevel the loop stops and
// surplus exp stays in exp.
void SeasonPassData::CheckLevelUp() {
    // maxExp 0 would never leave the loop; nothing sets it so, but a level needs some exp.
    while (maxExp > 0 && exp >= maxExp && level < maxLevel) {
        ++level;
        exp -= maxExp;
    }
}

void SeasonPassData::InitGetItemCheck(int maxNum) {
    maxLevel = maxNum;
    // The index is the level itself, so a maxNum of 30 needs 31 flags, 0 to 30.
    getFreeItemCheck.assign(static_cast<std::size_t>(maxNum + 1), false);
    getChargedItemCheck.assign(static_cast<std::size_t>(maxNum + 1), false);
}

// Resizes rather than reassigns, so claims up to the new top level survive, where InitGetItemCheck
// wipes them all.
void SeasonPassData::GetItemNumCheck(int maxLevel_) {
    maxLevel = maxLevel_;
    const auto size = static_cast<std::size_t>(maxLevel_ + 1);
    if (getChargedItemCheck.size() >= size) return;
    getFreeItemCheck.resize(size, false);
    getChargedItemCheck.resize(size, false);
}

void SeasonPassData::GetItem(int level_, bool free) {
    auto& flags = free ? getFreeItemCheck : getChargedItemCheck;
    if (level_ < 0) return;
    // Claiming level 5 on an empty list grows it to six flags, so a claim works even before the
    // lists are sized.
    if (static_cast<std::size_t>(level_) >= flags.size()) flags.resize(static_cast<std::size_t>(level_) + 1, false);
    flags[static_cast<std::size_t>(level_)] = true;
}

void SeasonPassData::AddQuestCount(int clearCondition, int addCount) {
    // The condition is the index into both six-slot arrays; a value outside 0 to 5 is dropped.
    if (clearCondition < 0 || clearCondition >= 6) return;
    dailyQuestCount[static_cast<std::size_t>(clearCondition)] += addCount;
    seasonQuestCount[static_cast<std::size_t>(clearCondition)] += addCount;
}

// Also records the login, so a second call on the same server day returns false. Dates are
// compared, not elapsed hours: 23:59 followed by 00:01 is a new day.
bool SeasonPassData::CheckAttendance() {
    const engine::DateTime now = ServerNow();
    const bool newDay = lastLoginTime.Date() < now.Date();
    lastLoginTime = now;
    return newDay;
}

std::string SeasonPassData::GetSeasonPassString() {
    getFreeItemCheckString = FlagsText(getFreeItemCheck);
    getChargedItemCheckString = FlagsText(getChargedItemCheck);
    dailyQuestCountString = CountsText(dailyQuestCount);
    seasonQuestCountString = CountsText(seasonQuestCount);
    std::string text;
    text += std::to_string(season) + '/';
    text += TimeServer::GetDateTimeString(startDate) + '/';
    text += TimeServer::GetDateTimeString(endDate) + '/';
    text += std::to_string(level) + '/';
    text += std::to_string(exp) + '/';
    text += TimeServer::GetDateTimeString(lastLoginTime) + '/';
    text += getFreeItemCheckString + '/';
    text += getChargedItemCheckString + '/';
    text += dailyQuestCountString + '/';
    text += seasonQuestCountString + '/';
    // Season and pass share the last field: pass 1 bought for season 3 is written as "3_1".
    text += std::to_string(buyPassSeason) + '_' + std::to_string(buyPass);
    return text;
}

void SeasonPassData::Init(const std::string& seasonPassString) {
    buyPass = 0;
    maxLevel = 30;
    maxExp = 100;
    dailyQuestCount.fill(0);
    seasonQuestCount.fill(0);
    if (seasonPassString.empty()) {
        season = 0;
        startDate = engine::DateTime::MinValue();
        endDate = engine::DateTime::MinValue();
        level = 0;
        exp = 0;
        lastLoginTime = engine::DateTime::MinValue();
        return;
    }
    const auto fields = Cell::Split(seasonPassString);
    // Fields after the fifth are optional, so a shorter text still loads; each later one is
    // checked for presence before it is read.
    if (fields.size() < 5) throw std::invalid_argument("season pass text of fewer than five fields");
    season = Cell::ParseInt(fields[0]);
    startDate = ParseDate(fields[1]);
    endDate = ParseDate(fields[2]);
    level = Cell::ParseInt(fields[3]);
    exp = Cell::ParseInt(fields[4]);
    lastLoginTime = fields.size() > 5 ? ParseDate(fields[5]) : engine::DateTime::MinValue();
    if (fields.size() > 6 && !fields[6].empty()) {
        getFreeItemCheck = ReadFlags(fields[6]);
        getFreeItemCheckString = fields[6];
    }
    if (fields.size() > 7 && !fields[7].empty()) {
        getChargedItemCheck = ReadFlags(fields[7]);
        getChargedItemCheckString = fields[7];
    }
    if (fields.size() > 8 && !fields[8].empty()) {
        ReadCounts(fields[8], dailyQuestCount);
        dailyQuestCountString = fields[8];
    }
    if (fields.size() > 9 && !fields[9].empty()) {
        ReadCounts(fields[9], seasonQuestCount);
        seasonQuestCountString = fields[9];
    }
    if (fields.size() > 10 && !fields[10].empty()) {
        const auto pieces = Cell::Split(fields[10], '_');
        // "3_1" reads as season 3, pass 1.
        if (pieces.size() >= 2) {
            buyPassSeason = Cell::ParseInt(pieces[0]);
            buyPass = Cell::ParseInt(pieces[1]);
        } else {
            // The older form kept the pass alone; such buyers are reported so the server can
            // settle which season they paid for.
            buyPassSeason = 1;
            // A lone "1" becomes pass 1 of season 1 and is reported; a lone "0" is not.
            buyPass = Cell::ParseInt(pieces[0]);
            if (buyPass >= 1) ServerScriptManager::RecordSeasonPassBuyResetUser(buyPass);
        }
    } else {
        buyPassSeason = 0;
        buyPass = 0;
    }
}
