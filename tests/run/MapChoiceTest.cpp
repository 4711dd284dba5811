// The choice of the next map: random categories without recent repeats, named lists.
#include "StageFixture.h"

#include "engine/Random.h"

#include <set>

namespace {

using Type = StageData::MapType;

class MapChoice : public runtest::StageFixture {
protected:
    // A stage whose random list always draws category 1.
    void OneCategory(int mode) {
        // The leading 1 marks a list of category weights, here 100 for category 1, while a leading
        // 0, as in "0/201", marks a list of map names.
        Stage(1, Type::STAGE, 1, "1/100");
        Select(1, mode);
    }
    // A draw that finds no map is recorded as "none", so it shows up as a wrong name in the
    // comparisons instead of a null dereference.
    std::vector<std::string> Draw(int n) {
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i) {
            const auto map = run->GetRandomMapUnrepeat();
            names.push_back(map != nullptr ? map->name : "none");
        }
        return names;
    }
};

TEST_F(MapChoice, NoRepeatWithinTheLimitWhereRepeatsAreRefused) {
    Maps(1, {"201", "202", "203", "204", "205"});
    for (const int mode : {1, 4, 5}) {
        SCOPED_TRACE(mode);
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            engine::Random::Global().Seed(seed);
            OneCategory(mode);
            const auto names = Draw(12);
            // Each window is one draw plus the three after it, so four different names mean that
            // none of the last three came back. Twelve draws give nine windows, starting at 0 to
            // 8.
            for (std::size_t i = 0; i + 3 < names.size(); ++i) {
                const std::set<std::string> window(names.begin() + static_cast<long>(i), names.begin() + static_cast<long>(i) + 4);
                EXPECT_EQ(window.size(), 4u) << "draws " << i << " to " << i + 3;
            }
        }
    }
}

TEST_F(MapChoice, OtherModesTakeARepeatAtOnce) {
    Maps(1, {"201", "202"});
    bool repeated = false;
    // One seed may happen to alternate the two maps, so seeds are tried until a repeat turns up.
    for (uint64_t seed = 1; seed <= 20 && !repeated; ++seed) {
        engine::Random::Global().Seed(seed);
        OneCategory(2);
        const auto names = Draw(4);
        for (std::size_t i = 1; i < names.size(); ++i) repeated |= names[i] == names[i - 1];
    }
    EXPECT_TRUE(repeated);
    // Four draws were made but three names remain: the history is trimmed in this mode too,
    // although it refuses nothing.
    EXPECT_EQ(run->mapNameList.size(), 3u);
}

// A category holding no more maps than the repeat limit used to redraw for ever: the draw gives
// way after a bound and takes the least recently played map.
TEST_F(MapChoice, SmallCategoryCyclesThroughItsMapsInsteadOfHanging) {
    Maps(1, {"201", "202", "203"});
    OneCategory(1);
    const auto names = Draw(9);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.begin() + 3).size(), 3u);
    // Once all three names are recent, the oldest is taken each time, so the first order repeats:
    // 202, 201, 203 would be followed by 202, 201, 203.
    for (std::size_t i = 3; i < names.size(); ++i) EXPECT_EQ(names[i], names[i - 3]) << i;
}

TEST_F(MapChoice, SingleMapCategoryRepeats) {
    Maps(1, {"201"});
    OneCategory(1);
    EXPECT_EQ(Draw(3), (std::vector<std::string>{"201", "201", "201"}));
}

TEST_F(MapChoice, RepeatLimitZeroKeepsNoNames) {
    Setting("mapRepeatRimit", "0");
    Maps(1, {"201", "202"});
    OneCategory(1);
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(run->GetRandomMapUnrepeat(), nullptr);
        // Checked after every draw, since even the name just drawn must not stay in the history.
        EXPECT_TRUE(run->mapNameList.empty());
    }
}

TEST_F(MapChoice, AnEmptyCategoryGivesNone) {
    OneCategory(1);
    EXPECT_EQ(run->GetRandomMapUnrepeat(), nullptr);
    EXPECT_TRUE(run->mapNameList.empty());
}

TEST_F(MapChoice, InfiniteRepeatFallsBackToTheStageCategories) {
    Maps(1, {"201", "202", "203", "204"});
    Maps(2, {"301"});
    Stage(401, Type::INFINITE, 1, "1/100");
    Level(1, 1, 5, 0, 0, "1/0/100");  // level 1 draws category 2 only
    Select(401, 5);
    // Category 2 holds only 301, so the second draw finds it refused and turns to the stage's own
    // list, which leads to category 1 and its names starting with 2. Both draws share one history,
    // oldest first.
    EXPECT_EQ(run->GetInfiniteRandomMapUnrepeat()->name, "301");
    const auto second = run->GetInfiniteRandomMapUnrepeat();
    EXPECT_EQ(second->name.front(), '2');
    EXPECT_EQ(run->mapNameList, (std::vector<std::string>{"301", second->name}));
}

TEST_F(MapChoice, NamedListNeverTheSameIndexTwiceInARow) {
    Stage(1, Type::STAGE, 1, "0/201");
    Select(1, 1);
    // With a single name the rule against repeats has to give way, and index 0 comes back every
    // time.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(run->GetRandomMap(), 0);
    Stage(2, Type::STAGE, 2, "0/201/202");
    Select(2, 1);
    int last = run->GetRandomMap();
    for (int i = 0; i < 10; ++i) {
        const int next = run->GetRandomMap();
        EXPECT_NE(next, last);
        last = next;
    }
}

}  // namespace
