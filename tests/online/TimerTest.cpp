/*
 * Checks what a countdown shows and when it ends. Two tests hand values straight to the static
 * text functions; the others switch on a Timer component and let the engine application run frames
 * against a device clock set by hand. The fixture first puts a small text table, a language and a
 * local TimeServer in place, because the expected labels are built from those texts and that
 * clock.
 */
#include "online/Timer.h"

#include "data/MultiString.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "online/LoginManager.h"
#include "online/TimeServer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::DateTime;
using engine::TimeSpan;

// English texts of the countdown words, in the table's layout (one text per language).
class TimerTest : public ::testing::Test {
protected:
    TimerTest() {
        auto texts = std::make_shared<MultiString::Texts>();
        const auto add = [&](const char* code, const char* english) {
            // Eight texts, with the English one second. Language 2 below picks it, so languages
            // count from one; a wrong index would show up as a dash in the label.
            texts->Set(code, std::vector<std::string>{"-", english, "-", "-", "-", "-", "-", "-"});
        };
        add("word_days", "{0}d");
        add("word_hours", "{0}h");
        add("word_minute", "{0}m");
        add("word_second", "{0}s");
        add("word_end", "End");
        // A start scene of an earlier test in this process may still hold the text service.
        LoginManager::multiStringService.reset();
        strings = std::make_unique<MultiString>();
        strings->multiString = texts;
        LoginManager::language = 2;
        clock = engine::GameObject::Create("TimeServer")->AddComponent<TimeServer>();
        clock->local = true;
        timer = engine::GameObject::Create("Timer")->AddComponent<Timer>();
    }

    // Declared first, so the engine exists before the constructor body creates game objects and
    // outlives the text service.
    engine::Application app;
    std::unique_ptr<MultiString> strings;
    TimeServer* clock = nullptr;
    Timer* timer = nullptr;
};

TEST_F(TimerTest, ShowsTheTwoLargestPartsOfTheTimeLeft) {
    struct Case {
        const char* name;
        TimeSpan remain;
        const char* text;
    };
    // A day or more shows days and hours, a minute or more hours and minutes, anything shorter
    // minutes and seconds. The rest is cut off, not rounded: 59 minutes 59 seconds reads 0h 59m.
    const Case cases[] = {
        {"days and hours", TimeSpan::FromDays(2) + TimeSpan::FromHours(5) + TimeSpan::FromMinutes(30), "2d  5h"},
        {"exactly a day", TimeSpan::FromDays(1), "1d  0h"},
        {"hours and minutes", TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(59), "0h  59m"},
        {"a minute", TimeSpan::FromMinutes(1), "0h  1m"},
        {"seconds", TimeSpan::FromSeconds(59), "0m  59s"},
        {"nothing left", TimeSpan(), "0m  0s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Timer::RemainText(c.remain), c.text);
    }
}

TEST_F(TimerTest, MidnightModeCountsToTheNextMidnight) {
    struct Case {
        int hour;
        int minute;
        const char* text;
    };
    // The seconds of the current time are ignored: 10:00:30 counts as 10:00 and gives 14h 0m.
    const Case cases[] = {{10, 0, "14h  0m"}, {10, 1, "13h  59m"}, {23, 59, "0h  1m"}, {0, 0, "24h  0m"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Timer::UntilMidnightText(DateTime::Of(2024, 5, 1, c.hour, c.minute, 30)), c.text);
    }
}

TEST_F(TimerTest, EndsOnTheFirstFrameAfterTheEndTimeAndRunsItsActionOnce) {
    DateTime::SetDeviceClock(DateTime::Of(2024, 5, 1, 12, 0, 0));
    int ended = 0;
    timer->SetEndTime(DateTime::Of(2024, 5, 1, 12, 0, 2));
    timer->SetEndAction([&] { ++ended; });
    timer->TimerSwitch(true);
    app.RunFrames(1);
    // One frame has used a little of the two seconds, so the part left is cut to 1s.
    EXPECT_EQ(timer->timerLabel, "0m  1s");
    app.RunSeconds(3.0);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(timer->timerLabel, "End");
    EXPECT_FALSE(timer->timerOn);
    timer->TimerEnd();
    EXPECT_EQ(ended, 2) << "the action stays set";
}

TEST_F(TimerTest, MidnightModeNeverEnds) {
    DateTime::SetDeviceClock(DateTime::Of(2024, 5, 1, 23, 59, 0));
    int ended = 0;
    // One second ahead, so an ordinary countdown would end within the five seconds run below.
    timer->SetEndTime(DateTime::Of(2024, 5, 1, 23, 59, 1));
    timer->SetEndAction([&] { ++ended; });
    timer->SetTomorrowCheck();
    timer->TimerSwitch(true);
    app.RunSeconds(5.0);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(timer->timerLabel, "0h  1m");
}

TEST_F(TimerTest, EndAndFinishWithoutAnAction) {
    timer->SetFinish();
    EXPECT_EQ(timer->timerLabel, "0m  0s");
    timer->TimerSwitch(true);
    timer->TimerEnd();
    EXPECT_EQ(timer->timerLabel, "End");
    EXPECT_FALSE(timer->timerOn);
}

}  // namespace
