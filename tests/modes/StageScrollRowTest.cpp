// The snapping row's rules: the cell under the centre, the settle, the click move's frames and the
// scaling of the cells near the centre.
#include "modes/StageScrollRow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The fraction is dropped before the halfway test: -350.9 counts as 350 and stays on index 0,
// while -351 moves on to index 1. Both ends clamp, so 420 gives 0 and -20000 gives the last index,
// 4.
TEST(StageScrollRow, TheCellUnderTheCentreMovesOnPast350WholeUnits) {
    struct Case {
        const char* name;
        float position;
        int cells;
        int index;
    };
    const Case cases[] = {
        {"on the first", 0, 5, 0},
        {"350 past the first", -350, 5, 0},
        {"350.9 past the first", -350.9f, 5, 0},
        {"351 past the first", -351, 5, 1},
        {"past the left end", 420, 5, 0},
        {"on the third", -1400, 5, 2},
        {"351 past the last", -4 * 700 - 351, 5, 4},
        {"far past the last", -20000, 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StageScrollRow::Index(c.position, c.cells), c.index);
    }
}

TEST(StageScrollRow, TheSettleMovesAt5000UnitsASecondAndStopsOnTheCell) {
    struct Case {
        const char* name;
        float from;
        int index;
        std::vector<float> frames;  // the position after each step; the last one arrives
    };
    // A step at 60 frames a second is 5000 / 60, about 83.33 units. From -300 the row passes
    // -216.67, -133.33 and -50; the fourth step lands exactly on 0 because less than a full step
    // is left.
    const Case cases[] = {
        {"back to the first", -300, 0, {-300 + 5000 / 60.0f, -300 + 2 * 5000 / 60.0f, -300 + 3 * 5000 / 60.0f, 0}},
        {"on to the second", -600, 1, {-683.33337f, -700}},
        {"already there", -700, 1, {-700}},
        {"from past the left end", 50, 0, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float position = c.from;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            const bool arrived = StageScrollRow::SettleStep(position, c.index, 1 / 60.0f);
            EXPECT_NEAR(position, c.frames[i], 0.01) << "frame " << i;
            EXPECT_EQ(arrived, i + 1 == c.frames.size()) << "frame " << i;
        }
    }
}

TEST(StageScrollRow, AClickMoveEndsOnceItsTravelReachesOneCell) {
    struct Case {
        const char* name;
        int from, to;
        std::vector<float> frames;  // the row's position on each frame; the last is the target
    };
    // Cells count from 1 here, so cell 3 rests at -1400. A one-cell move shows the start, 400
    // units of travel, then the target; longer moves land on the second step with nothing shown
    // between.
    const Case cases[] = {
        {"one cell on", 1, 2, {0, -400, -700}},
        {"two cells on", 1, 3, {0, -1400}},
        {"one cell back", 3, 2, {-1400, -1000, -700}},
        {"three cells back", 4, 1, {-2100, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageScrollRow::ClickMove move{c.from, c.to};
        float position = 0;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            const bool placed = move.Step(position);
            EXPECT_FLOAT_EQ(position, c.frames[i]) << "frame " << i;
            EXPECT_EQ(placed, i + 1 == c.frames.size()) << "frame " << i;
        }
    }
}

TEST(StageScrollRow, OnlyTheCellsWithinTwoPlacesAreRescaled) {
    std::vector<float> cellX;
    for (int i = 0; i < 8; ++i) cellX.push_back(700.0f * static_cast<float>(i));
    // No rescaled cell ends at 0.5 here, so a cell still holding it was left untouched.
    std::vector<float> scales(cellX.size(), 0.5f);
    // Halfway between the third and the fourth cell, the third counted as centred.
    StageScrollRow::Rescale(-1750, 2, cellX, scales);
    // The centre lies at 1750, 350 units from cells 2 and 3, which get 1 - 0.3 * 350 / 700 = 0.85.
    // Cells 0, 1 and 4 are over 700 away and stop at 0.7; cells 5 to 7 are more than two places
    // from index 2.
    const std::vector<float> expected{0.7f, 0.7f, 0.85f, 0.85f, 0.7f, 0.5f, 0.5f, 0.5f};
    for (std::size_t i = 0; i < cellX.size(); ++i) EXPECT_FLOAT_EQ(scales[i], expected[i]) << "cell " << i;
    EXPECT_FLOAT_EQ(StageScrollRow::Scale(1400, 1400), 1) << "the centred cell at rest";
}

}  // namespace
