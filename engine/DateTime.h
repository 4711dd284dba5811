#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// A length of time in 100 ns ticks, as the game's date arithmetic counts it.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks_) : ticks(ticks_) {}
    static constexpr TimeSpan FromDays(double d) { return TimeSpan(static_cast<int64_t>(d * kTicksPerDay)); }
    static constexpr TimeSpan FromHours(double h) { return TimeSpan(static_cast<int64_t>(h * kTicksPerHour)); }
    static constexpr TimeSpan FromMinutes(double m) { return TimeSpan(static_cast<int64_t>(m * kTicksPerMinute)); }
    static constexpr TimeSpan FromSeconds(double s) { return TimeSpan(static_cast<int64_t>(s * kTicksPerSecond)); }

    constexpr int64_t Ticks() const { return ticks; }
    constexpr double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }
    // Components, truncated toward zero like the game's spans.
    constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((ticks / kTicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks / kTicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks / kTicksPerSecond) % 60); }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks + o.ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks - o.ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time from 1 January of year 1 (the minimum, which the game uses as "never")
// to the end of year 9999, in 100 ns ticks, proleptic Gregorian.
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks_) : ticks(ticks_) {}

    // Answers nothing for an impossible date or time.
    static std::optional<DateTime> Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                        int millisecond = 0);
    // For known-good constants; an impossible date gives MinValue.
    static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static constexpr DateTime MinValue() { return DateTime(0); }
    static DateTime MaxValue();
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks / TimeSpan::kTicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks / TimeSpan::kTicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks / TimeSpan::kTicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks / TimeSpan::kTicksPerMillisecond) % 1000); }
    DayOfWeek WeekDay() const;
    int DayOfYear() const;
    DateTime Date() const { return DateTime(ticks - ticks % TimeSpan::kTicksPerDay); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::kTicksPerDay); }

    // Results are clamped to the representable range instead of wrapping.
    DateTime Add(TimeSpan span) const;
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMonths(int months) const;

    TimeSpan operator-(DateTime o) const { return TimeSpan(ticks - o.ticks); }
    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return Add(-s); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // "2026-12-26 08:30:00" for logs and tests.
    std::string ToString() const;

    // The device's clock, on the engine's unscaled virtual clock so that a play is deterministic.
    static DateTime Now();
    static DateTime UtcNow();
    // Sets the device's local time now and its offset from universal time.
    static void SetDeviceClock(DateTime localNow, TimeSpan utcOffset = TimeSpan());

private:
    int64_t ticks = 0;
};

}  // namespace engine
