/*
 * Runs a server clock from two stored values: the last fetched time and the unscaled engine ticks
 * at the moment it arrived. The first fetch sets both, starts the coroutine that recomputes the
 * current time about once a second, and then runs the caller's action; a failed one waits and asks
 * again. Coming back from the background fetches once more and replaces the base. A generation
 * number ties an answer to the first fetch it belongs to. The game-day checks build on the
 * resulting time, while the text conversions stand alone.
 */
#include "online/TimeServer.h"

#include "backend/Client.h"
#include "engine/Log.h"
#include "engine/SingleInstance.h"
#include "engine/devices/Devices.h"
#include "online/LoginManager.h"
#include "online/TimeServerReconnect.h"

#include <charconv>

using engine::DateTime;
using engine::TimeSpan;

namespace {

// Converts milliseconds since 1970 into 100 ns ticks on top of the epoch's own ticks: 1000 ms
// become 10,000,000 ticks, one second.
DateTime FromUtcMillis(int64_t millis) {
    static const int64_t unixEpoch = DateTime::Of(1970, 1, 1).Ticks();
    return DateTime(unixEpoch).Add(TimeSpan(millis * TimeSpan::kTicksPerMillisecond));
}

bool SameCalendarDay(DateTime a, DateTime b) { return a.Date() == b.Date(); }

}  // namespace

void TimeServer::Awake() { engine::ClaimInstance(instance, this); }

void TimeServer::OnDestroy() { engine::ReleaseInstance(instance, this); }

void TimeServer::LoadServerTimeFirst(std::function<void()> successAction) {
    firstSuccessAction = std::move(successAction);
    fetchBackoff.Reset();
    StopCoroutine(retryRoutine);
    retryRoutine = {};
    // Raised before the request goes out, because RequestFirst captures the number; answers to
    // older requests then no longer match and are dropped.
    ++fetchGeneration;
    RequestFirst();
}

void TimeServer::CancelFirstFetch() {
    StopCoroutine(retryRoutine);
    retryRoutine = {};
    firstSuccessAction = nullptr;
    // Stopping the routine ends a waiting retry, but a request already sent can still answer; the
    // new number makes that answer return early.
    ++fetchGeneration;
}

backend::Client* TimeServer::Client() const { return client != nullptr ? client : LoginManager::client; }

void TimeServer::RequestFirst() {
    backend::Client* client = Client();
    // Without a client the try ends here: no callback runs and no retry is set up.
    if (client == nullptr) {
        engine::Log::Error("TimeServer has no back end to ask");
        return;
    }
    // The answer may come after the component is gone, so the callbacks hold a handle and look the
    // clock up again instead of keeping a raw pointer.
    const engine::Handle<TimeServer> self(this);
    const int generation = fetchGeneration;
    client->GetTime(
        [self, generation](const backend::ServerTimeResult& reply) {
            TimeServer* clock = self.Get();
            if (clock == nullptr || generation != clock->fetchGeneration) return;
            // The rebase comes before the callbacks, so that OnTimeUpdated and the success action
            // already see the new time.
            clock->Rebase(reply);
            if (clock->OnTimeUpdated) clock->OnTimeUpdated(clock->m_ServerTime);
            clock->timeServerOn = true;
            clock->StartTimeCorrection();
            clock->SetReconnectWatcher(false);
            clock->isPaused = false;
            clock->fetchBackoff.Reset();
            // Taken out first: the action may start a new sign-in and with it a new first fetch.
            auto action = std::move(clock->firstSuccessAction);
            clock->firstSuccessAction = nullptr;
            if (action) action();
        },
        [self, generation](const backend::ErrorReport& error) {
            TimeServer* clock = self.Get();
            if (clock == nullptr || generation != clock->fetchGeneration) return;
            engine::Log::Error("There was a problem getting the time. Error: " + error.GenerateErrorReport());
            const float wait = clock->fetchBackoff.NextWait();
            if (clock->OnFetchRetry) clock->OnFetchRetry();
            clock->retryRoutine = clock->StartCoroutine(clock->RetryFirstAfter(wait));
        });
}

// Waits in real time, so a time scale of zero does not hold the retry up. The generation stays the
// same, since this is still the same first fetch.
engine::Routine TimeServer::RetryFirstAfter(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    // The handle is cleared before asking again, as this routine is about to finish and there is
    // no wait left to stop.
    retryRoutine = {};
    RequestFirst();
}

// Sets the base, the current time and the tick mark together; they must belong to the same moment
// or the clock would jump at the next correction. With the nine hours added, 20:00 universal time
// reads 05:00 of the next day, which is when a game day begins.
void TimeServer::Rebase(const backend::ServerTimeResult& reply) {
    m_ServerTime = FromUtcMillis(reply.time).AddHours(kServerHourOffset);
    m_ServerTime_Now = m_ServerTime;
    startUnscaled = engine::Time::UnscaledTicks();
}

void TimeServer::LoadServerTime() {
    backend::Client* client = Client();
    if (client == nullptr) return;
    const engine::Handle<TimeServer> self(this);
    client->GetTime(
        [self](const backend::ServerTimeResult& reply) {
            TimeServer* clock = self.Get();
            if (clock == nullptr) return;
            // A resume rebases: the time spent in the background is the server's to tell.
            if (clock->isPaused && clock->timeServerOn) clock->Rebase(reply);
            clock->isPaused = false;
        },
        [](const backend::ErrorReport& error) {
            // A failed resume fetch leaves isPaused set and the clock running on its old base.
            engine::Log::Error("There was a problem getting the time. Error: " + error.GenerateErrorReport());
        });
}

void TimeServer::OnApplicationPause(bool paused) {
    // Until a first fetch has succeeded there is no base to renew, so pauses are ignored.
    if (!timeServerOn) return;
    if (paused) {
        isPaused = true;
    } else if (isPaused) {
        LoadServerTime();
    }
}

void TimeServer::StartTimeCorrection() {
    // Stopping the earlier routine first keeps a second first fetch from leaving two loops
    // running.
    StopTimeCorrection();
    m_TimeCorrection = StartCoroutine(TimeCorrection());
}

void TimeServer::StopTimeCorrection() {
    if (m_TimeCorrection.IsNone()) return;
    StopCoroutine(m_TimeCorrection);
    m_TimeCorrection = {};
}

engine::Routine TimeServer::TimeCorrection() {
    // Guards against a start before any fetch: MinValue stands for a time not yet set.
    co_await engine::WaitUntil([this] { return m_ServerTime != DateTime::MinValue(); });
    for (;;) {
        // Scaled on purpose: while a run is paused the clock stands and catches up afterwards.
        co_await engine::WaitForSeconds(1.0f);
        // Measured from the base anew on each pass instead of adding a second at a time, so late
        // wake-ups do not add up. After five seconds 5,000,000,000 ns give 50,000,000 ticks.
        const engine::Time::Ticks passed = engine::Time::UnscaledTicks() - startUnscaled;
        m_ServerTime_Now = m_ServerTime.Add(TimeSpan(passed / 100));  // ns to 100 ns ticks
    }
}

// With the local switch on, the device's clock plus the offsets replaces the server time.
// Otherwise the answer is the value of the last correction, which can lag by about a second.
DateTime TimeServer::GetServerTime() const {
    if (local) return DateTime::Now().AddDays(addDay).AddHours(addHour).AddMinutes(addMinute);
    return m_ServerTime_Now;
}

bool TimeServer::CheckToday(DateTime date) const { return IsSameGameDay(date, GetServerTime()); }

// Splits a calendar day at 05:00 and compares the halves. 2 March 06:00 and 3 March 04:00 are one
// game day: the dates are neighbours, the first is late and the second early. 3 March 04:00 and 3
// March 06:00 are not, although they share a date. An unset date, MinValue, matches nothing.
bool TimeServer::IsSameGameDay(DateTime t, DateTime now) {
    if (t == DateTime::MinValue()) return false;
    const bool tEarly = t.Hour() < kDayStartHour;
    const bool nowEarly = now.Hour() < kDayStartHour;
    if (SameCalendarDay(t, now)) return tEarly == nowEarly;
    if (SameCalendarDay(t.AddDays(1), now)) return !tEarly && nowEarly;
    // The mirrored case, where t lies on the calendar day after now.
    if (SameCalendarDay(t, now.AddDays(1))) return tEarly && !nowEarly;
    return false;
}

std::string TimeServer::GetDateTimeString(DateTime date) {
    // Every save writes some thirty of these: digits straight into one buffer.
    char text[64];
    // With a four-digit year the longest text is 19 characters, 14 digits and 5 separators, so the
    // buffer has room to spare.
    char* end = text;
    for (const int field : {date.Year(), date.Month(), date.Day(), date.Hour(), date.Minute(), date.Second()}) {
        if (end != text) *end++ = '_';
        end = std::to_chars(end, text + sizeof text, field).ptr;
    }
    return std::string(text, end);
}

std::optional<DateTime> TimeServer::GetDateTimeByString(std::string_view text) {
    int fields[6] = {};
    size_t start = 0;
    for (int i = 0; i < 6; ++i) {
        // Catches text with too few fields: in "2023_3_2_7_5" the fifth field ends at the text's
        // end, start moves one past it, and the sixth pass returns nothing.
        if (start > text.size()) return std::nullopt;
        size_t end = text.find('_', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view field = text.substr(start, end - start);
        const char* first = field.data();
        const char* last = field.data() + field.size();
        // from_chars does not accept a leading plus sign, so it is stepped over here.
        if (!field.empty() && *first == '+') ++first;
        const auto [ptr, ec] = std::from_chars(first, last, fields[i]);
        // The whole field has to be a number that fits an int, so "7x", an empty field or an
        // overflow rejects the text.
        if (field.empty() || ec != std::errc() || ptr != last) return std::nullopt;
        start = end + 1;
    }
    return DateTime::Make(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
}

// More than a getter: an unreachable network switches the clock off. Reachability alone does not
// switch it back on; that takes a successful first fetch.
bool TimeServer::GetTimeServerOn() {
    if (!engine::Devices::Main().network->IsReachable()) {
        timeServerOn = false;
        SetReconnectWatcher(true);
    }
    return timeServerOn;
}

void TimeServer::SetReconnectWatcher(bool on) {
    if (timeServerReconnect != nullptr) timeServerReconnect->SetEnabled(on);
}
