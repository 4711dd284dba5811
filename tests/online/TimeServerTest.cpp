/*
 * Tests a clock that takes the time from the back end and carries it forward with the engine's
 * time, read as universal time plus nine hours. FetchAt signs in, sets the back end's time and
 * waits for the first fetch; the tests then change the time scale, the device clock or the pause
 * state and compare what GetServerTime gives. A resume asks the back end again, and injected
 * faults show what a failed request leaves behind. The plain tests at the end need no engine
 * fixture: they cover the game day that starts at 05:00 and the text form of dates.
 */
#include "online/TimeServer.h"

#include "OnlineFixture.h"
#include "backend/Operation.h"
#include "engine/Time.h"

using engine::DateTime;

namespace {

class TimeServerTest : public onlinetest::OnlineTest {
protected:
    TimeServerTest() {
        // The clock gets its client before anything is loaded, since its fetches go through it.
        clock = engine::GameObject::Create("TimeServer")->AddComponent<TimeServer>();
        clock->SetClient(&client);
    }

    // Signs in and fetches the clock with the back end at the given universal time.
    void FetchAt(DateTime utc) {
        SignIn();
        SetServerUtc(utc);
        bool fetched = false;
        clock->LoadServerTimeFirst([&] { fetched = true; });
        // The fetch ends in a later frame, so the engine has to run until the callback has come,
        // for five seconds at most.
        ASSERT_TRUE(app.RunUntil([&] { return fetched; }, 5.0));
    }

    TimeServer* clock = nullptr;
};

TEST_F(TimeServerTest, ReadsTheMinimumDateBeforeTheFirstFetch) {
    // The minimum date is also a valid DateTime, so GetTimeServerOn is what tells a clock without
    // an answer from a running one.
    EXPECT_EQ(clock->GetServerTime(), DateTime::MinValue());
    EXPECT_FALSE(clock->GetTimeServerOn());
}

TEST_F(TimeServerTest, IsUniversalTimePlusNineHours) {
    FetchAt(DateTime::Of(2024, 5, 10, 20, 30, 0));
    // 20:30 plus nine hours is 29:30, that is 05:30 on the next day, so the date has to roll over
    // too.
    EXPECT_EQ(clock->GetServerTime(), DateTime::Of(2024, 5, 11, 5, 30, 0));
    EXPECT_TRUE(clock->GetTimeServerOn());
}

TEST_F(TimeServerTest, AFailedFirstFetchIsTriedAgainAfterGrowingWaitsAndSucceedsOnce) {
    SignIn();
    // Three requests fail and the fourth is answered, hence three retries, three log lines and one
    // success.
    client.Faults().FailNext(backend::Operation::GET_TIME, 3,
                             backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "down"));
    int successes = 0;
    int retries = 0;
    std::vector<double> retryTimes;
    clock->OnFetchRetry = [&] {
        ++retries;
        retryTimes.push_back(engine::Time::unscaledTime());
    };
    clock->LoadServerTimeFirst([&] { ++successes; });
    ASSERT_TRUE(app.RunUntil([&] { return successes > 0; }, 60.0));
    // Five more seconds would show a retry still pending after the success, which would call back
    // twice.
    app.RunSeconds(5.0);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(retries, 3);
    EXPECT_EQ(CountLogsContaining("There was a problem getting the time. Error: "), 3);
    ASSERT_EQ(retryTimes.size(), 3u);
    // Each failure waits longer than the one before it before asking again.
    EXPECT_GE(retryTimes[1] - retryTimes[0], 0.99);
    // Three retry times give two gaps, of at least one and two seconds; the 0.01 taken off leaves
    // room for rounding.
    EXPECT_GE(retryTimes[2] - retryTimes[1], 1.99);
}

TEST_F(TimeServerTest, AdvancesOnTheUnscaledClockNotTheDeviceClock) {
    FetchAt(DateTime::Of(2024, 5, 10, 0, 0, 0));
    // The player moves the device's clock forward by a day: "now" must not follow.
    engine::DateTime::SetDeviceClock(DateTime::Now().AddDays(1));
    // The fetched midnight reads as 09:00, the base for the difference. About ten seconds must
    // have passed, give or take one; following the device would give over 86,400.
    app.RunSeconds(10.05);
    const auto passed = clock->GetServerTime() - DateTime::Of(2024, 5, 10, 9, 0, 0);
    EXPECT_GE(passed.TotalSeconds(), 9.0);
    EXPECT_LE(passed.TotalSeconds(), 11.0);
}

TEST_F(TimeServerTest, StandsWhileTheTimeScaleIsZeroAndCatchesUpAfterResume) {
    FetchAt(DateTime::Of(2024, 5, 10, 0, 0, 0));
    app.RunSeconds(2.05);
    const DateTime beforePause = clock->GetServerTime();
    // A time scale of zero freezes the reading but loses no time: 2.05 + 30 + 1.05 is 33.1 seconds
    // after the fetch. A clock that left out the stop would show about 3.
    engine::Time::SetTimeScale(0.0f);
    app.RunSeconds(30.0);
    EXPECT_EQ(clock->GetServerTime(), beforePause);
    engine::Time::SetTimeScale(1.0f);
    app.RunSeconds(1.05);
    const double passed = (clock->GetServerTime() - DateTime::Of(2024, 5, 10, 9, 0, 0)).TotalSeconds();
    EXPECT_NEAR(passed, 33.0, 1.1);
}

TEST_F(TimeServerTest, AResumeRebasesFromTheServersAnswer) {
    FetchAt(DateTime::Of(2024, 5, 10, 0, 0, 0));
    app.SendPause(true);
    EXPECT_TRUE(clock->IsPaused());
    // The app slept for an hour: the engine's clock knows nothing of it, the server does.
    SetServerUtc(DateTime::Of(2024, 5, 10, 1, 0, 0));
    // The resume sends the request, and the pause ends only with its answer, so the test runs on
    // for a moment before it looks.
    app.SendPause(false);
    app.RunSeconds(1.1);
    EXPECT_FALSE(clock->IsPaused());
    // 01:00 universal time is 10:00 on this clock. Without the new base the reading would still be
    // near 09:00 and the difference close to minus 3,600 seconds.
    const double passed = (clock->GetServerTime() - DateTime::Of(2024, 5, 10, 10, 0, 0)).TotalSeconds();
    EXPECT_NEAR(passed, 0.5, 1.0);
}

TEST_F(TimeServerTest, AFailedResumeRequestKeepsThePauseForTheNextResume) {
    FetchAt(DateTime::Of(2024, 5, 10, 0, 0, 0));
    // The fault is set after FetchAt, so the single failure hits the resume's request and not the
    // first fetch.
    client.Faults().FailNext(backend::Operation::GET_TIME, 1,
                             backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "down"));
    app.SendPause(true);
    app.SendPause(false);
    app.RunSeconds(0.5);
    EXPECT_TRUE(clock->IsPaused());
    EXPECT_EQ(CountLogsContaining("There was a problem getting the time. Error: "), 1);
}

TEST(TimeServerGameDay, FollowsTheFiveOClockDay) {
    struct Case {
        const char* name;
        DateTime t;
        DateTime now;
        bool today;
    };
    // A game day runs from 05:00 to just before 05:00 of the next date. Thus 04:30 on the 3rd
    // belongs with 05:00 on the 2nd: five hours back they are 23:30 and 00:00 of the same date.
    // 01:00 and 04:00 on the 2nd both belong to the 1st. The minimum date is not today even for a
    // now on that very date.
    const Case cases[] = {
        {"04:59:59 before a 05:00 now", DateTime::Of(2024, 3, 2, 4, 59, 59), DateTime::Of(2024, 3, 2, 5, 0, 0), false},
        {"05:00 at a 05:00 now", DateTime::Of(2024, 3, 2, 5, 0, 0), DateTime::Of(2024, 3, 2, 5, 0, 0), true},
        {"04:30 next day at a 05:00 now", DateTime::Of(2024, 3, 3, 4, 30, 0), DateTime::Of(2024, 3, 2, 5, 0, 0), true},
        {"23:00 the day before a 04:00 now", DateTime::Of(2024, 3, 1, 23, 0, 0), DateTime::Of(2024, 3, 2, 4, 0, 0), true},
        {"04:59 the day before a 04:00 now", DateTime::Of(2024, 3, 1, 4, 59, 0), DateTime::Of(2024, 3, 2, 4, 0, 0), false},
        {"both early the same day", DateTime::Of(2024, 3, 2, 1, 0, 0), DateTime::Of(2024, 3, 2, 4, 0, 0), true},
        {"05:00 of the next day", DateTime::Of(2024, 3, 3, 5, 0, 0), DateTime::Of(2024, 3, 2, 6, 0, 0), false},
        {"over a month end", DateTime::Of(2024, 2, 29, 22, 0, 0), DateTime::Of(2024, 3, 1, 3, 0, 0), true},
        {"two days apart", DateTime::Of(2024, 3, 1, 6, 0, 0), DateTime::Of(2024, 3, 3, 4, 0, 0), false},
        {"the minimum date", DateTime::MinValue(), DateTime::Of(1, 1, 1, 1, 0, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TimeServer::IsSameGameDay(c.t, c.now), c.today);
        // Shifting both back by the day start compares calendar days.
        if (c.t != DateTime::MinValue()) {
            // This works out the expected answer a second way, as a check on the table. The
            // minimum date stays out because five hours before it there is no date.
            EXPECT_EQ(TimeServer::IsSameGameDay(c.t, c.now), c.t.AddHours(-5).Date() == c.now.AddHours(-5).Date());
        }
    }
}

TEST(TimeServerDateText, WritesEveryFieldWithoutLeadingZerosAndReadsItBack) {
    struct Case {
        const char* name;
        DateTime date;
        const char* text;
    };
    const Case cases[] = {
        {"morning", DateTime::Of(2023, 3, 2, 7, 5, 9), "2023_3_2_7_5_9"},
        {"minimum", DateTime::MinValue(), "1_1_1_0_0_0"},
        {"year end", DateTime::Of(2024, 12, 31, 23, 59, 59), "2024_12_31_23_59_59"},
        {"leap day", DateTime::Of(2024, 2, 29, 0, 0, 0), "2024_2_29_0_0_0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TimeServer::GetDateTimeString(c.date), c.text);
        // The reader returns an optional, and an empty one never equals a date, so a refused text
        // fails here as well.
        EXPECT_EQ(TimeServer::GetDateTimeByString(c.text), c.date);
    }
    const DateTime withFraction = DateTime::Of(2024, 12, 31, 23, 59, 59).Add(engine::TimeSpan(900 * engine::TimeSpan::kTicksPerMillisecond));
    // The 900 milliseconds are cut off, not rounded; rounding up would carry the text into the
    // next year.
    EXPECT_EQ(TimeServer::GetDateTimeString(withFraction), "2024_12_31_23_59_59");
}

TEST(TimeServerDateText, ReadsLeadingZerosAndIgnoresExtraFields) {
    EXPECT_EQ(TimeServer::GetDateTimeByString("2023_03_02_07_05_09"), DateTime::Of(2023, 3, 2, 7, 5, 9));
    // Reading stops to matter after the sixth field, so even an "x" further on does no harm.
    EXPECT_EQ(TimeServer::GetDateTimeByString("2023_3_2_7_5_9_123_x"), DateTime::Of(2023, 3, 2, 7, 5, 9));
}

TEST(TimeServerDateText, RefusesWhatIsNotADate) {
    // All six fields have to be there, be plain numbers and form a real date: the 30th of February
    // and hour 24 are refused, as are an empty field and a trailing space. An "x" is ignored as an
    // eighth field but not accepted as the sixth.
    for (const char* text : {"", "2023_3_2_7_5", "2023_3_2_7_5_x", "2023_13_2_7_5_9", "2023_2_30_0_0_0",
                             "2023_3_2_24_0_0", "2023__2_7_5_9", "2023_3_2_7_5_9 ", "-"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(TimeServer::GetDateTimeByString(text).has_value());
    }
}

}  // namespace
