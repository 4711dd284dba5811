// The 05:00 game day, the Monday week and the calendar month; the daily counters, attendance and
// the shop, random-box, ad, dungeon and patrol counters.
#include "data/Cell.h"
#include "data/DBManager.h"
#include "events/AttendanceData.h"
#include "online/TimeServer.h"
#include "profile/Player.h"
#include "run/StageData.h"
#include "shop/SeasonPassData.h"
#include "shop/ShopData.h"

#include <algorithm>
#include <cstdint>

using engine::DateTime;
using engine::DayOfWeek;

namespace {

constexpr int kDayStartHour = 5;

// Monday 1 ... Sunday 7.
int WeekdayNumber(DateTime date) {
    // Only Sunday needs remapping; the other days already carry the numbers 1 to 6 that the week
    // arithmetic relies on.
    const int day = static_cast<int>(date.WeekDay());
    return day == static_cast<int>(DayOfWeek::Sunday) ? 7 : day;
}

int* Counter(Player::CountDic& dic, const std::string& uid) { return dic.Find(uid); }

// A missing key reads as 0, so the dictionaries need no entry until something is counted.
int CountOf(const Player::CountDic& dic, const std::string& uid) {
    const int* count = dic.Find(uid);
    return count == nullptr ? 0 : *count;
}

// The first count for a key creates its entry with num as the starting value.
void AddCount(Player::CountDic& dic, const std::string& uid, int num) {
    if (int* count = Counter(dic, uid)) {
        *count += num;
    } else {
        dic.Set(uid, num);
    }
}

// A missing key is left missing, because it already reads as 0.
void ResetCount(Player::CountDic& dic, const std::string& uid) {
    if (int* count = Counter(dic, uid)) *count = 0;
}

// Shared by the limited daily uses: it refuses at zero or below, so a counter is never taken under
// zero here.
bool UseOne(int& counter) {
    if (counter <= 0) return false;
    --counter;
    return true;
}

// Looks for the row before reading it, so a missing store or key gives the fallback instead of
// reaching SettingInt.
int SettingOr(const char* key, int fallback) {
    const DBManager* store = DBManager::s_instance();
    return store != nullptr && store->GetGameSettingData(key) != nullptr ? Player::SettingInt(key) : fallback;
}

}  // namespace

bool Player::CheckWeekBoundary(DateTime earlier, DateTime now) {
    // The first Monday 05:00 strictly after the last check; a weekday comparison alone misses the
    // same weekday less than seven days later (Wednesday to the next Wednesday's morning).
    const int weekday = WeekdayNumber(earlier);
    // The remainder gives the days to the coming Monday: 0 from a Monday, 5 from a Wednesday, 1
    // from a Sunday.
    DateTime boundary = earlier.Date().AddDays((8 - weekday) % 7).AddHours(kDayStartHour);
    // From Monday 06:00 the first guess is 05:00 of that same day, already past, so the boundary
    // moves a week on. From Monday 04:00 it stays on that day.
    if (boundary <= earlier) boundary = boundary.AddDays(7);
    return boundary <= now;
}

// Tells whether a 05:00 lies between the two times, working from dates and hours alone. It expects
// earlier to be the older one.
bool Player::CheckNewGameDay(DateTime earlier, DateTime now) {
    const DateTime a = earlier.Date();
    const DateTime b = now.Date();
    if (a == b) return earlier.Hour() < kDayStartHour && now.Hour() >= kDayStartHour;
    // On neighbouring dates only one case stays in the same game day: 23:00 to 04:00 the next
    // morning. From 03:00 to 04:00 the next day a 05:00 has passed, so that counts as new.
    if (a.AddDays(1) == b) return !(earlier.Hour() >= kDayStartHour && now.Hour() < kDayStartHour);
    return true;
}

// The hours before 05:00 belong to the previous date: 03:00 on the 10th gives 05:00 on the 9th.
DateTime Player::GameDayStart(DateTime now) {
    DateTime day = now.Date();
    if (now.Hour() < kDayStartHour) day = day.AddDays(-1);
    return day.AddHours(kDayStartHour);
}

// Refills the tries from the settings and takes the clear state back to 0, so
// GetDailyDungeonReward can report a new clear.
void Player::ResetDailyDungeon() {
    dailyDungeonCount = SettingInt("dailyDungeon_count");
    goldDungeonCount = SettingInt("goldDungeon_count");
    scrollDungeonCount = SettingInt("scrollDungeon_count");
    skillDungeonCount = 0;
    dailyDungeonClear = 0;
}

void Player::ResetFastPatrol() {
    fastPatrolCount = SettingInt("patrol_fastCount");
    // The pass bonus is added to the fresh setting value, so repeated resets do not stack it.
    if (seasonPassData != nullptr && seasonPassData->CheckBuyPass() != 0) fastPatrolCount += 2;
    fastPatrolAdsCount = SettingInt("patrol_fastAdsCount");
}

// Daily progress and claim states are cleared on each call without a day check, so the caller must
// decide that a new day has begun. Weekly ones are cleared only across a week boundary.
void Player::ResetAchievement() {
    const DateTime now = ServerTime();
    for (auto& [key, value] : dailyDic) value = 0;
    for (auto& [key, value] : dailyStateDic) value = 0;
    // This must be tested before weeklyCheckDate is overwritten below; afterwards both times would
    // be equal and no week could ever end.
    if (CheckWeekBoundary(weeklyCheckDate, now)) {
        for (auto& [key, value] : weeklyDic) value = 0;
        for (auto& [key, value] : weeklyStateDic) value = 0;
    }
    dailyStartDate = now;
    weeklyCheckDate = now;
}

void Player::ResetStaminaBuy() {
    buyStaminaJewelCount = SettingInt("stamina_buy_count");
    buyStaminaAdsCount = SettingInt("stamina_ads_count");
}

void Player::ResetPackageBuy() {
    const DateTime r = shopPackageResetTime;
    const DateTime n = ServerTime();
    // Within the same game day the stamp also stays as it was, so the next call still measures
    // from the last real reset.
    if (!CheckNewGameDay(r, n)) return;
    if (!shopPackageBuyDic.Empty()) {
        const bool weekly = CheckWeekBoundary(r, n);
        // Months are compared by calendar, not by 30 days: a stamp from 31 January and a check on
        // 1 February count as a new month.
        const bool monthly = r.Year() < n.Year() || (r.Year() == n.Year() && r.Month() < n.Month()) ||
                             (r.Year() == n.Year() && r.Month() == n.Month() && n.Day() == 1);
        const DBManager* store = DBManager::s_instance();
        for (auto& [key, count] : shopPackageBuyDic) {
            int uid = 0;
            try {
                uid = Cell::ParseInt(key);
            } catch (const std::exception&) {
                // A key that is not a number is passed over, so one bad entry does not keep the
                // others from being reset.
                continue;
            }
            const auto row = store == nullptr ? nullptr : store->GetShopData(uid);
            if (row == nullptr) continue;
            // Here limit works as the reset period: 1 clears each new game day, 7 on a new week
            // and 30 on a new month. Counts with another limit are kept.
            if (row->limit == 1 || (row->limit == 7 && weekly) || (row->limit == 30 && monthly)) count = 0;
        }
    }
    // The stamp moves even when no purchase was recorded, so the next period is measured from this
    // check.
    shopPackageResetTime = n;
}

// Keeps the current attendance cycle while it is in its window and has days left, and otherwise
// starts a new one. A profile without a cycle starts with NEW.
void Player::CheckAttendance() {
    using Type = AttendanceData::AttendanceType;
    const DateTime now = ServerTime();
    Type next = Type::NEW;
    if (static_cast<Type>(attendanceType) != Type::NONE) {
        const auto current = static_cast<Type>(attendanceType);
        // Adding 13 days to the start gives a window of 14 dates, both ends included. For other
        // types the -1 puts the end before the start, so the cycle does not hold.
        const int window = current == Type::NORMAL || current == Type::NEW || current == Type::RETURN ? 13 : -1;
        const DateTime windowEnd = attendanceStartTime.AddDays(window);
        // The whole date is compared, so a window ending on the same day of another month does
        // not keep an old cycle alive.
        const bool running = windowEnd >= now || windowEnd.Date() == now.Date();
        const DBManager* store = DBManager::s_instance();
        const auto rows = store == nullptr ? nullptr : store->GetAttendanceTypeData(EnumName(current));
        const int days = rows == nullptr ? 0 : static_cast<int>(rows->size());
        // With no rows days is 0, so the cycle counts as finished and is replaced.
        if (running && attendanceCheck < days) return;
        // A last check 30 days ago leads to RETURN, one 10 days ago to NORMAL.
        next = attendanceCheckTime.AddDays(28) <= now ? Type::RETURN : Type::NORMAL;
    }
    attendanceType = static_cast<int>(next);
    attendanceStartTime = now;
    attendanceCheck = 0;
    attendanceCheckTime = DateTime::MinValue();
}

// ---- Counters ----

int Player::GetUseRandomBoxCount1(const std::string& uid) const { return CountOf(useRandomBoxCountDic1, uid); }
int Player::GetUseRandomBoxCount2(const std::string& uid) const { return CountOf(useRandomBoxCountDic2, uid); }
int Player::GetUseRandomBoxCount3(const std::string& uid) const { return CountOf(useRandomBoxCountDic3, uid); }
void Player::AddUseRandomBoxCount1(const std::string& uid, int num) { AddCount(useRandomBoxCountDic1, uid, num); }
void Player::AddUseRandomBoxCount2(const std::string& uid, int num) { AddCount(useRandomBoxCountDic2, uid, num); }
void Player::AddUseRandomBoxCount3(const std::string& uid, int num) { AddCount(useRandomBoxCountDic3, uid, num); }
void Player::ResetUseRandomBoxCount1(const std::string& uid) { ResetCount(useRandomBoxCountDic1, uid); }
void Player::ResetUseRandomBoxCount2(const std::string& uid) { ResetCount(useRandomBoxCountDic2, uid); }
void Player::ResetUseRandomBoxCount3(const std::string& uid) { ResetCount(useRandomBoxCountDic3, uid); }

void Player::AddShopDailyBuyItem(int index, int value) {
    // An index outside the list, negative ones included, is ignored and the list is not grown.
    if (index >= 0 && static_cast<std::size_t>(index) < shopDailyBuyItem.size()) {
        shopDailyBuyItem[static_cast<std::size_t>(index)] += value;
    }
}

void Player::AddShopPackageBuy(const std::string& uid, int num) { AddCount(shopPackageBuyDic, uid, num); }
void Player::ResetShopPackageBuy(const std::string& uid) { ResetCount(shopPackageBuyDic, uid); }

namespace {

// The free box comes back at the 05:00 `days` game days after the one it was taken on.
bool FreeBoxReady(DateTime taken, int days) {
    // The minimum date stands for a box never taken. It is handled first because GameDayStart
    // would step one day below that minimum.
    if (taken == DateTime::MinValue()) return true;
    // A box taken at 03:00 on the 10th belongs to the game day of the 9th, so with days at 1 it is
    // back at 05:00 on the 10th.
    const DateTime ready = Player::GameDayStart(taken).AddDays(days);
    return ready < Player::ServerTime();
}

}  // namespace

// This and the next method only answer whether the box is ready; neither records that it was
// taken.
bool Player::UseBuyRandomBox1Ads() const { return FreeBoxReady(buyFreeRandomBoxDate1, 1); }
bool Player::UseBuyRandomBox2Ads() const { return FreeBoxReady(buyFreeRandomBoxDate2, 3); }

bool Player::UseFastPatrolCount() {
    const int cost = SettingInt("patrol_fastStaminaCost");
    // Both conditions are tested before anything is spent, so a refused patrol costs neither
    // stamina nor a use.
    if (fastPatrolCount <= 0 || stamina < cost) return false;
    UseStamina(cost);
    --fastPatrolCount;
    return true;
}

bool Player::UseFastPatrolAdsCount() { return UseOne(fastPatrolAdsCount); }
bool Player::UseBuyStaminaJewelCount() { return UseOne(buyStaminaJewelCount); }
bool Player::UseBuyStaminaAdsCount() { return UseOne(buyStaminaAdsCount); }

// Returns the state from before the call. A state of 1 is handed out once and becomes 2, so a
// second call returns 2.
int Player::GetDailyDungeonReward() {
    const int state = dailyDungeonClear;
    if (state == 1) dailyDungeonClear = 2;
    return state;
}

namespace {

std::shared_ptr<StageData> PatrolStage(int nowStage) {
    const DBManager* store = DBManager::s_instance();
    if (store == nullptr) return nullptr;
    const int count = store->GetStageNum();
    // The inner max keeps the upper bound at 1 or more; std::clamp is undefined when its upper
    // bound is below the lower one.
    return store->GetStageData(std::clamp(nowStage, 1, std::max(1, count)));
}

}  // namespace

int Player::GetPatrolGoldPerHour() const {
    const int interval = SettingOr("patrol_intervalMinute", 0);
    if (interval < 1) return 0;
    const auto stage = PatrolStage(nowStage);
    if (stage == nullptr) return 0;
    const int pct = SettingInt("patrol_rewardPercent");
    // Whole intervals per hour: 15 minutes gives 4, 25 minutes gives 2, and more than 60 gives 0.
    const int k = 60 / interval;
    // The product is formed in double and cut only at the end. A percent setting of 50, clearGold
    // 200 and 4 intervals give 10 * 4 = 40.
    return static_cast<int>(static_cast<double>(pct) * stage->clearGold / 1000.0 * k);
}

int Player::GetPatrolRandomUpStonePerHour(int hour) const {
    const int interval = SettingOr("patrol_intervalMinute", 0);
    if (interval < 1) return 0;
    const auto stage = PatrolStage(nowStage);
    if (stage == nullptr) return 0;
    const int pct = SettingInt("patrol_rewardPercent");
    // Hours are multiplied in before the whole-number division, so fractions add up: at 600 per
    // hour before dividing, one hour gives 0 and two give 1200 / 1000 = 1.
    return hour * pct * stage->scrollDropNum * (60 / interval) / 1000;
}

// Unlike the overload that takes hours, this rate is at least 1, and a missing interval setting or
// stage also gives 1 instead of 0.
int Player::GetPatrolRandomUpStonePerHour() const {
    const int interval = SettingOr("patrol_intervalMinute", 0);
    if (interval < 1) return 1;
    const auto stage = PatrolStage(nowStage);
    if (stage == nullptr) return 1;
    const int v = SettingInt("patrol_rewardPercent") * stage->scrollDropNum * (60 / interval);
    return std::max(v / 1000, 1);
}
