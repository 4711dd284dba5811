// The stage row's cell parsers and its choices by stage mode.
#include "run/StageData.h"
#include "run/StageDropTableData.h"

#include "engine/Random.h"

#include <gtest/gtest.h>

namespace {

// Builds a row by way of the real parsers: all cells are filled first, then read. The defaults "-"
// and "-1" mean an empty cell, so a test names only the cells it is about.
StageData Row(const char* mapList, const char* midBossMap = "-", const char* midBossUid = "-1",
              const char* boss = "-1", const char* rarity = "-") {
    StageData row;
    row.mapListString = mapList;
    row.midBossMapString = midBossMap;
    row.midBossUidString = midBossUid;
    row.bossUidString = boss;
    row.equipDropRarityString = rarity;
    row.enemyUidListString = "100/101";
    row.SetEnemyUidList();
    row.SetMapList();
    row.SetMidBossList();
    row.SetBossList();
    row.SetDropTableData();
    return row;
}

// The part before the first slash is the mark: 1 for weights, 0 for named maps. A weight list
// comes out with exactly five entries, short ones filled up with "0" and long ones cut; a named
// list keeps its own length.
TEST(StageRow, MapListCells) {
    struct Case {
        const char* name;
        const char* cell;
        bool random;
        std::vector<std::string> list;
    };
    const Case cases[] = {
        {"two weights", "1/30/70", true, {"30", "70", "0", "0", "0"}},
        {"only the mark", "1", true, {"0", "0", "0", "0", "0"}},
        {"too many weights", "1/1/2/3/4/5/6", true, {"1", "2", "3", "4", "5"}},
        {"named list", "0/201/305", false, {"201", "305"}},
        {"tutorial list", "0/110/111", false, {"110", "111"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto row = Row(c.cell);
        EXPECT_EQ(row.randomMap, c.random);
        EXPECT_EQ(row.mapList, c.list);
    }
}

// Categories count from 1 in the order of the weights. With 30 and 70 a draw of 29 gives category
// 1 and a draw of 30 gives category 2.
TEST(StageRow, CategoryFollowsTheWeights) {
    const auto row = Row("1/30/70");
    for (uint64_t seed = 1; seed < 60; ++seed) {
        // A second generator with the same seed foretells the draw. This works only while
        // GetRandomCategory makes its choice from one Range(0, sum of the weights) as its first
        // draw.
        engine::Random mirror(seed);
        const int draw = mirror.Range(0, 100);
        engine::Random::Global().Seed(seed);
        EXPECT_EQ(row.GetRandomCategory(), draw < 30 ? 1 : 2) << "draw " << draw;
    }
    const auto none = Row("1");
    const auto named = Row("0/201/305");
    // Category 0 means that there is nothing to draw from: all weights are zero, or the list names
    // its maps.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(none.GetRandomCategory(), 0);
        EXPECT_EQ(named.GetRandomCategory(), 0);
    }
}

// A bad weight counts zero but keeps its place, so the categories after it don't move up.
// "1/30/ab/70" sums to 100: draws below 30 give category 1, the others category 3, and category 2
// can't come up.
TEST(StageRow, AWeightThatIsNoIntegerCountsZeroInsteadOfStoppingTheDraw) {
    struct Case {
        const char* name;
        const char* cell;
        int total;  // the span the draw takes
        int split;  // draws below it give `below`, the others `above`
        int below, above;
    };
    const Case cases[] = {
        {"a word first", "1/x/70", 70, 0, 0, 2},
        {"a word between", "1/30/ab/70", 100, 30, 1, 3},
        {"a fraction", "1/30/1.5", 30, 30, 1, 0},
        {"out of range", "1/99999999999/5", 5, 0, 0, 2},
        {"an empty weight", "1//40", 40, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto row = Row(c.cell);
        for (uint64_t seed = 1; seed < 30; ++seed) {
            engine::Random mirror(seed);
            const int draw = mirror.Range(0, c.total);
            engine::Random::Global().Seed(seed);
            EXPECT_EQ(row.GetRandomCategory(), draw < c.split ? c.below : c.above) << "draw " << draw;
        }
    }
    const auto words = Row("1/a/b");
    EXPECT_EQ(words.GetRandomCategory(), 0) << "no weight left draws nothing";
}

// A mid-boss cell such as "3_250_912" is split by position into index, map name and loop map name.
// The three lists run in parallel: entry 1 of each belongs to "6_350_913". The mark "?" stays in
// bossUseUids but is left out of bossList, which holds real uids only.
TEST(StageRow, MidBossAndBossCells) {
    const auto row = Row("1/30", "3_250_912/6_350_913", "305/302", "302/?/303");
    EXPECT_EQ(row.midBossMapIndex, (std::vector<int>{3, 6}));
    EXPECT_EQ(row.midBossMapName, (std::vector<std::string>{"250", "350"}));
    EXPECT_EQ(row.midBossLoopMapName, (std::vector<std::string>{"912", "913"}));
    EXPECT_EQ(row.midBossUids, (std::vector<std::string>{"305", "302"}));
    EXPECT_EQ(row.bossUseUids, (std::vector<std::string>{"302", "?", "303"}));
    EXPECT_EQ(row.bossList, (std::vector<std::string>{"302", "303"}));

    // The marks for an empty cell give empty lists, not a list with "-1" in it.
    const auto none = Row("1/30");
    EXPECT_TRUE(none.midBossMapIndex.empty());
    EXPECT_TRUE(none.midBossUids.empty());
    EXPECT_TRUE(none.bossUseUids.empty());
    EXPECT_TRUE(none.bossList.empty());
}

// The weights are added up into limits of 70, 95 and 100. A draw of 69 gives rarity 1, 70 gives 2
// and 95 gives 3.
TEST(StageRow, DropRarityWeights) {
    const auto row = Row("1/30", "-", "-1", "-1", "70/25/5");
    EXPECT_EQ(row.equipDropRarity, (std::vector<int>{70, 25, 5}));
    EXPECT_EQ(row.equipDropRarityMax, 100);
    for (uint64_t seed = 1; seed < 60; ++seed) {
        engine::Random mirror(seed);
        const int draw = mirror.Range(0, 100);
        engine::Random::Global().Seed(seed);
        EXPECT_EQ(row.GetRandomRarity(), draw < 70 ? 1 : draw < 95 ? 2 : 3) << "draw " << draw;
    }
    // An empty cell leaves a sum of 0, by which a row without rarities can be told.
    EXPECT_EQ(Row("1/30").equipDropRarityMax, 0);
}

// Both ends of a range belong to it. The rows must be done in order, as each starts one above the
// pMax of the row before: 1 to 50, 51 to 80, 81 to 100, with no gap and no overlap.
TEST(StageRow, DropTableRanges) {
    std::vector<StageDropTableData> rows(3);
    rows[0].probability = 50;
    rows[1].probability = 30;
    rows[2].probability = 20;
    rows[0].SetProbabilityRange(1);
    for (std::size_t i = 1; i < rows.size(); ++i) rows[i].SetProbabilityRange(rows[i - 1].pMax + 1);
    EXPECT_EQ(rows[0].pMin, 1);
    EXPECT_EQ(rows[0].pMax, 50);
    EXPECT_EQ(rows[1].pMin, 51);
    EXPECT_EQ(rows[1].pMax, 80);
    EXPECT_EQ(rows[2].pMax, 100);
    EXPECT_TRUE(rows[1].CheckRandomSelect(51));
    EXPECT_FALSE(rows[1].CheckRandomSelect(81));
}

// The three bosses take turns by game day, counted from 23 May 2023. A game day starts at 05:00,
// so 04:59 on the 24th still belongs to the first.
TEST(StageRow, ScrollDungeonBossChangesEachGameDay) {
    const auto row = Row("1/30", "-", "-1", "304/302/303");
    struct Case {
        const char* name;
        engine::DateTime now;
        const char* boss;
    };
    const Case cases[] = {
        {"first day", engine::DateTime::Of(2023, 5, 23, 6), "304"},
        {"before 05:00 of the second day", engine::DateTime::Of(2023, 5, 24, 4, 59), "304"},
        {"second day", engine::DateTime::Of(2023, 5, 24, 5), "302"},
        {"third day", engine::DateTime::Of(2023, 5, 25, 6), "303"},
        {"the cycle again", engine::DateTime::Of(2023, 5, 26, 6), "304"},
        {"a leap year on: 366 days", engine::DateTime::Of(2024, 5, 23, 6), "304"},
        {"a clock before the first day counts as the first day", engine::DateTime::Of(2023, 5, 21, 6), "304"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(row.GetBossUid(StageMode::SCROLLDUNGEON, c.now), c.boss);
        // The call also stores its answer in the row, and does so on a const row; readers of
        // `boss` see the latest choice.
        EXPECT_EQ(row.boss, c.boss);
    }
}

// Chapter and gold dungeon take the first boss of the list whatever the date. "-1" is the answer
// for no boss: in infinite mode, for a mode number of 0, and for an empty list.
TEST(StageRow, BossByMode) {
    const auto row = Row("1/30", "-", "-1", "304/305");
    const auto now = engine::DateTime::Of(2024, 1, 1, 12);
    EXPECT_EQ(row.GetBossUid(StageMode::CHAPTER, now), "304");
    EXPECT_EQ(row.GetBossUid(StageMode::GOLDDUNGEON, now), "304");
    EXPECT_EQ(row.GetBossUid(StageMode::INFINITE, now), "-1");
    EXPECT_EQ(row.GetBossUid(static_cast<StageMode>(0), now), "-1");
    EXPECT_EQ(Row("1/30").GetBossUid(StageMode::CHAPTER, now), "-1");

    // The daily dungeon draws once and keeps the draw on the shared row.
    auto daily = Row("1/30", "-", "-1", "304/305/306/307");
    const std::string first = daily.GetBossUid(StageMode::DAILYDUNGEON, now);
    // Four bosses are listed, so drawing afresh on each call would agree twenty times running only
    // once in 4^20.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(daily.GetBossUid(StageMode::DAILYDUNGEON, now), first);
}

// A row left at its default type answers its own index. A daily row counts 1 to 5 by game day and
// starts again: four days on gives 5, five days on gives 1. The scroll row follows the same day
// change at 05:00, so 04:00 on the 24th still gives 1.
TEST(StageRow, SpecialBackgroundByDayForScrollAndDaily) {
    auto row = Row("1/30");
    row.backgroundIndex = 3;
    const auto day0 = engine::DateTime::Of(2023, 5, 23, 6);
    EXPECT_EQ(row.GetSpecialBackgroundIndex(day0), 3);
    row.mapType = StageData::MapType::DAILY;
    EXPECT_EQ(row.GetSpecialBackgroundIndex(day0), 1);
    EXPECT_EQ(row.GetSpecialBackgroundIndex(day0.AddDays(4)), 5);
    EXPECT_EQ(row.GetSpecialBackgroundIndex(day0.AddDays(5)), 1);
    row.mapType = StageData::MapType::SCROLL;
    EXPECT_EQ(row.GetSpecialBackgroundIndex(day0.AddDays(1)), 2);
    EXPECT_EQ(row.GetSpecialBackgroundIndex(engine::DateTime::Of(2023, 5, 24, 4)), 1);
}

}  // namespace
