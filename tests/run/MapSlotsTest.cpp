// The run's maps by slot: released maps read as null at their slots however many went before, and
// the maps still placed keep their slots.
#include "run/MapSlots.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <vector>

namespace {

// Stand-in maps: only their addresses are read.
std::array<int, 64> places{};
MapObject* Map(std::size_t slot) { return reinterpret_cast<MapObject*>(&places[slot]); }

TEST(MapSlots, ReleasedMapsReadAsNullAndTheOthersKeepTheirSlots) {
    struct Case {
        const char* name;
        std::size_t placed;
        std::vector<std::size_t> released;  // in this order
    };
    const Case cases[] = {
        {"none released", 5, {}},
        // As the chain releases: the map three slots back, over and over, past several batches.
        {"oldest first, far past a batch", 60, [] {
             std::vector<std::size_t> v;
             for (std::size_t s = 0; s + 3 < 60; ++s) v.push_back(s);
             return v;
         }()},
        {"a later map before an earlier one", 40, {5, 0, 1, 2, 3, 4, 20, 6}},
        {"every map", 20, [] {
             std::vector<std::size_t> v;
             for (std::size_t s = 0; s < 20; ++s) v.push_back(s);
             return v;
         }()},
        {"twice, and past the end", 20, {0, 0, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapSlots slots;
        for (std::size_t s = 0; s < c.placed; ++s) slots.push_back(Map(s));
        std::vector<bool> gone(c.placed, false);
        for (const std::size_t s : c.released) {
            slots.Release(s);
            if (s < c.placed) gone[s] = true;
        }
        ASSERT_EQ(slots.size(), c.placed);
        std::vector<MapObject*> walked(slots.begin(), slots.end());
        ASSERT_EQ(walked.size(), c.placed);
        for (std::size_t s = 0; s < c.placed; ++s) {
            MapObject* expected = gone[s] ? nullptr : Map(s);
            EXPECT_EQ(slots[s], expected) << s;
            EXPECT_EQ(slots.at(s), expected) << s;
            EXPECT_EQ(walked[s], expected) << s;
        }
        EXPECT_EQ(slots.back(), gone.back() ? nullptr : Map(c.placed - 1));
        // A map placed after the releases takes the next slot.
        slots.push_back(Map(c.placed));
        EXPECT_EQ(slots.size(), c.placed + 1);
        EXPECT_EQ(slots[c.placed], Map(c.placed));
        EXPECT_THROW(slots.at(c.placed + 1), std::out_of_range);
    }
}

TEST(MapSlots, ANewStageStartsAtSlotZero) {
    MapSlots slots;
    for (std::size_t s = 0; s < 40; ++s) slots.push_back(Map(s));
    for (std::size_t s = 0; s < 37; ++s) slots.Release(s);
    slots.clear();
    EXPECT_TRUE(slots.empty());
    slots.push_back(Map(0));
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0], Map(0));
    EXPECT_EQ(slots.front(), Map(0));
}

}  // namespace
