#pragma once
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "online/RetryBackoff.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace backend {
class Client;
struct ServerTimeResult;
}

class TimeServerReconnect;

// The one clock of the game: the back end's universal time plus nine hours, fetched at sign-in
// and advanced by the engine's unscaled clock, so that moving the device's clock moves nothing.
// Lives as long as the app runs.
class TimeServer : public engine::Component {
public:
    using DateTime = engine::DateTime;

    static inline TimeServer* instance = nullptr;
    static constexpr int kServerHourOffset = 9;
    // A game day begins at this hour.
    static constexpr int kDayStartHour = 5;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // The back end the clock asks; LoginManager's when none is set.
    void SetClient(backend::Client* backendClient) { client = backendClient; }

    // Fetches the server time and rebases the clock; runs successAction after the first success.
    // A failure is tried again after a growing wait in unscaled time.
    void LoadServerTimeFirst(std::function<void()> successAction);
    // Drops the first fetch under way: its answer and its pending retry do nothing.
    void CancelFirstFetch();
    // Asks the back end for the time; on resume its answer rebases the clock.
    void LoadServerTime();

    DateTime GetServerTime() const;
    // Whether the date lies in the current game day (05:00:00 to 04:59:59 of the next day).
    bool CheckToday(DateTime date) const;
    // The same against a given "now".
    static bool IsSameGameDay(DateTime date, DateTime now);

    // "2023_3_2_7_5_9": each field without leading zeros; fractions of a second are dropped.
    static std::string GetDateTimeString(DateTime date);
    // Reads the first six "_"-separated fields; nothing when the text is not a valid date.
    static std::optional<DateTime> GetDateTimeByString(std::string_view text);

    void StartTimeCorrection();
    void StopTimeCorrection();
    // Off when the device has no network, which also switches the reconnect watcher on.
    bool GetTimeServerOn();

    DateTime ServerTime() const { return m_ServerTime; }
    DateTime ServerTimeNow() const { return m_ServerTime_Now; }
    bool IsPaused() const { return isPaused; }
    // Tries of the current first fetch that failed.
    int FailedFetches() const { return fetchBackoff.Tries(); }

    // Called with the fetched time after each successful first fetch.
    std::function<void(DateTime)> OnTimeUpdated;
    // Called each time a failed first fetch is about to wait before its next try.
    std::function<void()> OnFetchRetry;

    TimeServerReconnect* timeServerReconnect = nullptr;

    // Developer settings of a local test clock; never changed at run time.
    int addDay = 0;
    int addHour = 0;
    int addMinute = 0;
    bool local = false;

private:
    backend::Client* Client() const;
    void RequestFirst();
    void Rebase(const backend::ServerTimeResult& reply);
    void SetReconnectWatcher(bool on);
    engine::Routine TimeCorrection();
    engine::Routine RetryFirstAfter(float seconds);

    backend::Client* client = nullptr;
    DateTime m_ServerTime;
    DateTime m_ServerTime_Now;
    // The unscaled clock at the last rebase; the server time advances by what passed since.
    engine::Time::Ticks startUnscaled = 0;
    engine::RoutineHandle m_TimeCorrection;
    engine::RoutineHandle retryRoutine;
    std::function<void()> firstSuccessAction;
    RetryBackoff fetchBackoff;
    // Counts first fetches, so that the answer of one superseded by a newer fetch is dropped.
    int fetchGeneration = 0;
    bool timeServerOn = false;
    bool isPaused = false;
};
