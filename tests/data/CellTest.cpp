/*
 * Checks how the text of a table cell becomes a number, a flag, a list of pieces or an enum
 * member. Tables of inputs and direct calls pin down which spellings are accepted, which throw,
 * and what the enum lookups return for a name they don't know. The tests are independent and share
 * no state.
 */
#include "data/Cell.h"
#include "data/EnumNames.h"
#include "data/ItemData.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(Cell, IntegersAcceptSignsAndBlanksOnly) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // The limits of int are both accepted and the first number past the upper one is refused. The
    // lowest value is written as -2147483647 - 1 because 2147483648 itself does not fit an int
    // literal.
    const Case cases[] = {{"15", true, 15},         {" 15 ", true, 15},        {"-7", true, -7},
                          {"+7", true, 7},          {"2147483647", true, 2147483647},
                          {"-2147483648", true, -2147483647 - 1},
                          {"12.5", false, 0},       {"1/2", false, 0},         {"", false, 0},
                          {"-", false, 0},          {"1e3", false, 0},         {"2147483648", false, 0},
                          {"0x10", false, 0},       {"1 2", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.ok) {
            EXPECT_EQ(Cell::ParseInt(c.text), c.value);
        } else {
            // The kind of exception is left open here, unlike in the tests below.
            EXPECT_ANY_THROW(Cell::ParseInt(c.text));
        }
    }
}

TEST(Cell, FlagsAreTheWordsInAnyCase) {
    EXPECT_TRUE(Cell::ParseFlag("True"));
    EXPECT_TRUE(Cell::ParseFlag("true"));
    EXPECT_TRUE(Cell::ParseFlag("TRUE"));
    EXPECT_FALSE(Cell::ParseFlag("False"));
    EXPECT_THROW(Cell::ParseFlag("1"), std::invalid_argument);
    EXPECT_THROW(Cell::ParseFlag("yes"), std::invalid_argument);
}

TEST(Cell, DecimalsUseAPoint) {
    EXPECT_FLOAT_EQ(Cell::ParseFloat("1.5"), 1.5f);
    EXPECT_FLOAT_EQ(Cell::ParseFloat("-0.25"), -0.25f);
    EXPECT_FLOAT_EQ(Cell::ParseFloat("3"), 3.0f);
    // A comma is refused rather than ending the number early, which would read 1,5 as 1.
    EXPECT_THROW(Cell::ParseFloat("1,5"), std::invalid_argument);
    EXPECT_THROW(Cell::ParseFloat(""), std::invalid_argument);
}

// One separator more always means one piece more, so "a//b/" with three slashes gives four pieces,
// and empty text gives one empty piece.
TEST(Cell, SplitKeepsEmptyPieces) {
    EXPECT_EQ(Cell::Split(""), std::vector<std::string>{""});
    EXPECT_EQ(Cell::Split("a//b/"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(Cell::Split("3_250_912", '_'), (std::vector<std::string>{"3", "250", "912"}));
    // That one empty piece is no integer, so an empty cell is an error and not an empty list.
    EXPECT_THROW(Cell::SplitInts(""), std::invalid_argument);
}

// Lookup by name is case-sensitive and gives -1 for an unknown name; END counts as unknown.
TEST(EnumNames, EndNamesNoMember) {
    EXPECT_EQ(EnumValue<ItemData::Rarity>("MYTH"), 6);
    EXPECT_EQ(EnumValue<ItemData::Rarity>("END"), -1);
    EXPECT_EQ(EnumValue<ItemData::Rarity>("myth"), -1);
    EXPECT_EQ(EnumValue<ItemData::ItemType>("PROFILEFRAME"), 10);
    EXPECT_EQ(EnumName(ItemData::Rarity::END), "MYTH");
    // An unknown name falls back to the first member, which is NONE for rarities.
    EXPECT_EQ(EnumOrFirst<ItemData::Rarity>("LEGENDARY"), ItemData::Rarity::NONE);
}

}  // namespace
