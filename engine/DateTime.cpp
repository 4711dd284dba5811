/*
 * Converts between calendar fields and a count of 100 ns ticks from 0001-01-01, and keeps the
 * device's clock. Make checks the fields and turns them into days and then ticks; the getters go
 * back through ToCivil. Now adds the unscaled engine time passed since the clock was set to its
 * starting local time, and UtcNow takes the offset from that.
 */
#include "engine/DateTime.h"

#include "engine/Time.h"

#include <fmt/format.h>

namespace engine {
namespace {

// Days from 1970-01-01 to a civil date (H. Hinnant's algorithm).
constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: 1 March gives 2 / 5 + 0 = 0, and 1 January gives (153 * 10 + 2)
    // / 5 + 0 = 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, or 146097 days. For 1970-01-01, era 4 and doe 135080 make 584388 +
    // 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

constexpr Civil CivilFromDays(int64_t z) {
    z += 719468;
    // Division truncates towards zero, so negative days are shifted first to round down to the
    // earlier era.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Leap days are taken out before dividing. Day 1460 is the leap day closing the fourth year:
    // (1460 - 1) / 365 gives 3, where 1460 / 365 would give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// DaysFromCivil gives 306 - 719468 for that date, so this is 719162.
constexpr int64_t kDaysToEpoch1970 = -DaysFromCivil(1, 1, 1);  // days from 0001-01-01 to 1970-01-01

Civil ToCivil(int64_t ticks) { return CivilFromDays(ticks / TimeSpan::kTicksPerDay - kDaysToEpoch1970); }

struct DeviceClock {
    int64_t localStart = DateTime::Of(2026, 1, 1).Ticks();
    int64_t utcOffset = 0;
    Time::Ticks unscaledAtStart = 0;
};

DeviceClock& Clock() {
    static DeviceClock clock;
    return clock;
}

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::Make(int year, int month, int day, int hour, int minute, int second,
                                       int millisecond) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        return std::nullopt;
    }
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysToEpoch1970;
    return DateTime(days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
                    second * TimeSpan::kTicksPerSecond + millisecond * TimeSpan::kTicksPerMillisecond);
}

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
    // An impossible date such as 2025-02-29 becomes MinValue; use Make to tell it apart.
    return Make(year, month, day, hour, minute, second).value_or(MinValue());
}

DateTime DateTime::MaxValue() { return DateTime(Of(9999, 12, 31).Ticks() + TimeSpan::kTicksPerDay - 1); }

int DateTime::Year() const { return ToCivil(ticks).year; }
int DateTime::Month() const { return ToCivil(ticks).month; }
int DateTime::Day() const { return ToCivil(ticks).day; }

// Day 0 gives (0 + 1) % 7 = 1, so the cast relies on DayOfWeek numbering Monday as 1.
DayOfWeek DateTime::WeekDay() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((ticks / TimeSpan::kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    const int64_t days = ticks / TimeSpan::kTicksPerDay;
    return static_cast<int>(days - (DaysFromCivil(Year(), 1, 1) + kDaysToEpoch1970)) + 1;
}

DateTime DateTime::Add(TimeSpan span) const {
    const int64_t max = MaxValue().Ticks();
    const int64_t t = ticks + span.Ticks();
    if (span.Ticks() > 0 && (t < ticks || t > max)) return DateTime(max);
    if (span.Ticks() < 0 && (t > ticks || t < 0)) return MinValue();
    return DateTime(t);
}

DateTime DateTime::AddMonths(int months) const {
    const Civil c = ToCivil(ticks);
    // Months counted from year 0. For 2024-01-31 plus one month, 24289 / 12 is 2024 and 24289 % 12
    // + 1 is 2; the day is then cut from 31 to 29.
    int total = c.year * 12 + (c.month - 1) + months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    // Returns before month is used, since a negative total would leave a negative remainder.
    if (year < 1) return MinValue();
    if (year > 9999) return MaxValue();
    const int day = std::min(c.day, DaysInMonth(year, month));
    return DateTime(Of(year, month, day).Ticks() + ticks % TimeSpan::kTicksPerDay);
}

std::string DateTime::ToString() const {
    const Civil c = ToCivil(ticks);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day, Hour(), Minute(), Second());
}

DateTime DateTime::Now() {
    const DeviceClock& c = Clock();
    const int64_t elapsed = (Time::UnscaledTicks() - c.unscaledAtStart) / 100;  // ns to 100 ns
    return DateTime(c.localStart).Add(TimeSpan(elapsed));
}

DateTime DateTime::UtcNow() { return Now().Add(TimeSpan(-Clock().utcOffset)); }

void DateTime::SetDeviceClock(DateTime localNow, TimeSpan utcOffset) {
    DeviceClock& c = Clock();
    c.localStart = localNow.Ticks();
    c.utcOffset = utcOffset.Ticks();
    // Restarts the elapsed time at zero; with the old mark, Now would add time from before this
    // setting.
    c.unscaledAtStart = Time::UnscaledTicks();
}

}  // namespace engine
