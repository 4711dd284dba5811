/*
 * Checks small engine types one at a time: calendar dates and spans, seeded random draws,
 * comparable callbacks, the log switch and text resources read from a folder. Values are mostly
 * built and compared directly, while the device clock test runs an Application to move time on.
 * The play seed, the log switch and the resource root outlive the objects in a test, so the tests
 * that change them set them again before they end.
 */
#include "EngineFixture.h"

#include "engine/Action.h"
#include "engine/DateTime.h"
#include "engine/Random.h"
#include "engine/Resources.h"

#include <filesystem>
#include <optional>
#include <fstream>
#include <set>
#include <string>
#include <vector>

using engine::DateTime;
using engine::DayOfWeek;
using engine::TimeSpan;

namespace {

TEST(DateTimeValues, CalendarFieldsAndWeekdays) {
    struct Case {
        const char* name;
        int y, m, d;
        DayOfWeek weekday;
        int dayOfYear;
    };
    // The day of the year follows from the month lengths: 29 February 2024 is 31 + 29 = 60, and 1
    // March 1900 is 31 + 28 + 1 = 60, since 1900 divides by 100 but not by 400 and has no leap
    // day.
    const Case cases[] = {{"first day", 1, 1, 1, DayOfWeek::Monday, 1},
                          {"leap day", 2024, 2, 29, DayOfWeek::Thursday, 60},
                          {"century non-leap", 1900, 3, 1, DayOfWeek::Thursday, 60},
                          {"year end", 2026, 12, 31, DayOfWeek::Thursday, 365},
                          {"a monday", 2026, 12, 28, DayOfWeek::Monday, 362}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto date = DateTime::Make(c.y, c.m, c.d, 5, 6, 7);
        // Make answers an empty result for an impossible date, so the test stops here before the
        // lines below dereference it.
        ASSERT_TRUE(date);
        EXPECT_EQ(date->Year(), c.y);
        EXPECT_EQ(date->Month(), c.m);
        EXPECT_EQ(date->Day(), c.d);
        EXPECT_EQ(date->Hour(), 5);
        EXPECT_EQ(date->Minute(), 6);
        EXPECT_EQ(date->Second(), 7);
        EXPECT_EQ(date->WeekDay(), c.weekday);
        EXPECT_EQ(date->DayOfYear(), c.dayOfYear);
    }
}

// Each call breaks one limit: 2025 has no 29 February, months end at 12, years start at 1, and
// hours end at 23.
TEST(DateTimeValues, ImpossibleDatesAreRefused) {
    EXPECT_FALSE(DateTime::Make(2025, 2, 29));
    EXPECT_FALSE(DateTime::Make(2026, 13, 1));
    EXPECT_FALSE(DateTime::Make(0, 1, 1));
    EXPECT_FALSE(DateTime::Make(2026, 1, 1, 24));
}

TEST(DateTimeValues, ArithmeticCrossesMonthsAndClampsAtTheEnds) {
    const DateTime d = DateTime::Of(2026, 1, 31, 23, 0, 0);
    EXPECT_EQ(d.AddHours(2), DateTime::Of(2026, 2, 1, 1, 0, 0));
    // February 2026 has no 31st, so the day is cut to 28 and does not run over into March; the
    // hour is kept.
    EXPECT_EQ(d.AddMonths(1), DateTime::Of(2026, 2, 28, 23, 0, 0));
    EXPECT_EQ((DateTime::Of(2026, 3, 1) - DateTime::Of(2026, 2, 1)).TotalDays(), 28);
    // A step past either end stays at that end and does not wrap round.
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    // -90 seconds is -1 minute and -30 seconds: the minutes part is cut towards zero, not rounded
    // down to -2.
    EXPECT_EQ(TimeSpan::FromSeconds(-90).Minutes(), -1);
}

TEST(DateTimeValues, DeviceClockRunsOnTheUnscaledVirtualClock) {
    engine::Application app;
    // The clock is given as local time with its offset, so 08:00 at +9 hours is 23:00 UTC on the
    // day before. Ninety seconds later the two read 08:01:30 and 23:01:30.
    DateTime::SetDeviceClock(DateTime::Of(2026, 12, 26, 8, 0, 0), TimeSpan::FromHours(9));
    // Scaled time stands still at scale 0, so the 90 seconds can reach the device clock through
    // unscaled time alone.
    engine::Time::SetTimeScale(0);
    app.RunSeconds(90);
    EXPECT_EQ(DateTime::Now(), DateTime::Of(2026, 12, 26, 8, 1, 30));
    EXPECT_EQ(DateTime::UtcNow(), DateTime::Of(2026, 12, 25, 23, 1, 30));
}

TEST(RandomDraws, IntegerRangesExcludeTheTopAndFloatRangesIncludeBothEnds) {
    engine::Random r(7);
    std::set<int> seen;
    // The range 3 to 7 holds 3, 4, 5 and 6. With 2000 draws from a fixed seed, all four are
    // expected to turn up, which the set's size confirms.
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        seen.insert(v);
        const float f = r.Range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
    }
    EXPECT_EQ(seen.size(), 4u);
    // An empty or reversed range gives its first argument: (5, 5) and (5, 2) both answer 5. The
    // range -3 to -2 holds one value, -3.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.Range(-3, -2), -3);
}

TEST(RandomDraws, SameSeedSameSequence) {
    engine::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        // Two seeds may agree on single draws, so one difference in the hundred is enough.
        differs |= x != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

// A reseed from the same clock reading draws differently under two play seeds, the same under
// one, and as before under none.
TEST(RandomDraws, ThePlaySeedIsMixedIntoEverySeeding) {
    // The play seed is set before the Random is made and cleared before returning, so no call
    // leaves its seed to the next, or to the plain draws below.
    const auto draws = [](std::optional<uint64_t> playSeed) {
        engine::Random::SetPlaySeed(playSeed);
        engine::Random r(1234);
        std::vector<int> out;
        for (int i = 0; i < 8; ++i) out.push_back(r.Range(0, 1000000));
        engine::Random::SetPlaySeed(std::nullopt);
        return out;
    };
    const std::vector<int> none = draws(std::nullopt);
    std::vector<int> plain;
    engine::Random r(1234);
    for (int i = 0; i < 8; ++i) plain.push_back(r.Range(0, 1000000));
    EXPECT_EQ(none, plain);
    EXPECT_EQ(draws(5), draws(5));
    EXPECT_NE(draws(5), draws(6));
    EXPECT_NE(draws(0), none) << "a seed of 0 is a seed too";
    EXPECT_NE(draws(5), none);
}

// Close and Open have the same signature, so two actions on one Panel differ by the operation
// alone. The count shows that a call arrived.
struct Panel {
    int closes = 0;
    void Close() { ++closes; }
    void Open() {}
};

TEST(Actions, EqualWhenTheyNameTheSameTargetAndOperation) {
    Panel a, b;
    const auto closeA = engine::Action::Of(&a, &Panel::Close);
    EXPECT_EQ(closeA, engine::Action::Of(&a, &Panel::Close));
    EXPECT_FALSE(closeA == engine::Action::Of(&b, &Panel::Close));
    EXPECT_FALSE(closeA == engine::Action::Of(&a, &Panel::Open));
    closeA();
    EXPECT_EQ(a.closes, 1);

    const engine::Action lambda([] {});
    const engine::Action copy = lambda;
    EXPECT_EQ(lambda, copy);
    // A copy equals its source, but an action made from another lambda does not, even though both
    // do nothing: equality is not judged by behaviour.
    EXPECT_FALSE(lambda == engine::Action([] {}));
    EXPECT_FALSE(lambda == closeA);
}

struct Named {
    virtual ~Named() = default;
    std::string name = "door";
};
struct Shutter {
    virtual ~Shutter() = default;
    int shut = 0;
    virtual void Shut() { ++shut; }
};
// Named comes first and holds data, so the Shutter part of a Door starts at a different address
// from the Door itself. An action that mixed up the two addresses would call on the wrong part.
struct Door : Named, Shutter {
    int slammed = 0;
    void Shut() override { ++slammed; }
};

// An action of a target's operation, and each copy of it however far it is passed, calls that
// operation on that target: an override where the operation is virtual, and the right part of a
// target that has the operation's class as its second base.
TEST(Actions, CopiesCallTheOperationOnTheirTarget) {
    Panel panel;
    Door door;
    std::vector<engine::Action> kept;
    {
        const engine::Action close = engine::Action::Of(&panel, &Panel::Close);
        // Naming Shutter makes the Door pointer convert to its Shutter part before the action
        // stores it, which the Target check below relies on.
        const engine::Action shut = engine::Action::Of<Shutter>(&door, &Shutter::Shut);
        kept = {close, shut};
    }
    std::vector<engine::Action> passed = kept;
    // The first actions have left their scope and kept is emptied, so the calls below depend on
    // nothing but the last copies.
    kept.clear();
    for (const engine::Action& a : passed) {
        EXPECT_TRUE(static_cast<bool>(a));
        a();
    }
    EXPECT_EQ(panel.closes, 1);
    EXPECT_EQ(door.slammed, 1);
    EXPECT_EQ(door.shut, 0);
    EXPECT_EQ(passed[1].Target(), static_cast<Shutter*>(&door));
    EXPECT_FALSE(static_cast<bool>(engine::Action()));
}

TEST(LogSwitch, OffDeliversNothingAndOnDeliversTypeAndStack) {
    std::vector<std::pair<engine::LogType, std::string>> got;
    const int id = engine::Log::AddHandler([&](std::string_view m, std::string_view stack, engine::LogType t) {
        got.emplace_back(t, std::string(m) + "|" + std::string(stack));
    });
    engine::Log::SetEnabled(false);
    engine::Log::Error("hidden {}", 1);
    engine::Log::SetEnabled(true);
    engine::Log::Exception("shown", "at Frame");
    // The handler refers to the local list got, so it has to go before the test returns. It is
    // removed ahead of the ASSERT, which would return early on failure.
    engine::Log::RemoveHandler(id);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, engine::LogType::EXCEPTION);
    EXPECT_EQ(got[0].second, "shown|at Frame");
}

TEST(ResourceTree, LoadsByPathWithoutExtensionAndStaysInsideTheTree) {
    const auto root = std::filesystem::temp_directory_path() / "runslash-resources-test";
    // Clears what an interrupted earlier run may have left, since List is compared with an exact
    // set of names.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Maps");
    std::ofstream(root / "Maps" / "12.json") << "{\"map\":12}";
    std::ofstream(root / "Maps" / "3.json") << "{}";
    // Lies just outside Maps, the first root, so the climb through ../ leads to a folder that does
    // hold a file of that name.
    std::ofstream(root / "secret.txt") << "no";
    const auto saved = engine::Resources::Root();
    engine::Resources::SetRoot(root / "Maps");
    EXPECT_EQ(engine::Resources::LoadText("12"), "{\"map\":12}");
    EXPECT_FALSE(engine::Resources::LoadText("../secret"));
    EXPECT_FALSE(engine::Resources::LoadText("/etc/passwd"));
    engine::Resources::SetRoot(root);
    // Names come without their extension and in text order, so 12 stands before 3.
    EXPECT_EQ(engine::Resources::List("Maps"), (std::vector<std::string>{"12", "3"}));
    // The checks above are EXPECTs, which do not return on failure, so the saved root is put back
    // and the folder removed in either case.
    engine::Resources::SetRoot(saved);
    std::filesystem::remove_all(root);
}

}  // namespace
