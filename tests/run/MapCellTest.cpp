// The value rules of map files, cell by cell.
#include "run/MapCell.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

// One table feeds both readers: ReadInt returns the number as written, and ReadThousandths the
// same number divided by 1000, so "12250" gives 12250 and 12.25.
TEST(MapCell, NumbersReadFromTextOrBareIntegers) {
    struct Case {
        const char* name;
        json value;
        int plain;
        float thousandths;
    };
    const Case cases[] = {
        {"thousandths of a tile", "800", 800, 0.8f},
        {"a width in tiles", "40000", 40000, 40.0f},
        {"a check point", "6000", 6000, 6.0f},
        {"a fraction of a unit", "12250", 12250, 12.25f},
        {"negative", "-4200", -4200, -4.2f},
        {"zero", "0", 0, 0.0f},
        {"bare integer", 800, 800, 0.8f},
        {"bare negative integer", -5000, -5000, -5.0f},
        {"largest", "2147483647", 2147483647, 2147483.647f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MapCell::ReadInt(c.value), c.plain);
        // The float comparison allows for rounding, which the largest value needs: 2147483.647 has
        // more digits than a float can hold.
        EXPECT_FLOAT_EQ(MapCell::ReadThousandths(c.value), c.thousandths);
    }
}

TEST(MapCell, NumbersThatBreakTheRulesAreContentErrors) {
    struct Case {
        const char* name;
        json value;
    };
    // The type of the value counts, not just its size: a bare 8e2 equals 800 but is parsed as a
    // floating-point number and is refused. The text 2147483648 is one past the largest 32-bit
    // integer, and the bare 4294967296 would become 0 if it were cut to 32 bits.
    const Case cases[] = {
        {"fraction in text", "0.8"},       {"exponent in text", "8e2"},    {"bare fraction", 0.8},
        {"bare exponent form", 8e2},       {"empty", ""},                  {"blank around", " 800"},
        {"plus sign", "+800"},             {"lone minus", "-"},            {"letters", "80a"},
        {"past 32 bits", "2147483648"},    {"bare past 32 bits", 4294967296LL}, {"null", nullptr},
        {"boolean", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(MapCell::ReadInt(c.value), MapCell::Error);
    }
}

TEST(MapCell, BooleansInEitherCaseWithBlanks) {
    struct Case {
        const char* name;
        json value;
        bool expected;
    };
    const Case cases[] = {
        {"writer's true", "True", true},   {"writer's false", "False", false}, {"lower case", "false", false},
        {"upper case", "TRUE", true},      {"blanks around", "  True ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MapCell::ReadBool(c.value), c.expected);
    }
    // No other words or digits pass for a boolean, and a bare JSON true is refused too: the value
    // has to be text.
    EXPECT_THROW(MapCell::ReadBool("yes"), MapCell::Error);
    EXPECT_THROW(MapCell::ReadBool("1"), MapCell::Error);
    EXPECT_THROW(MapCell::ReadBool(true), MapCell::Error);
}

// A scale of zero would make the object vanish, so zero is read as "not set" and gives 1, like
// null. ReadScale takes the whole row and a key, since the key may be absent. Negative values pass
// through: "-1000" gives -1, a mirrored object.
TEST(MapCell, ScaleZeroNullOrAbsentReadsOne) {
    struct Case {
        const char* name;
        json row;
        float expected;
    };
    const Case cases[] = {
        {"text zero", {{"scaleX", "0"}}, 1.0f},
        {"null", {{"scaleX", nullptr}}, 1.0f},
        {"absent", json::object(), 1.0f},
        {"bare zero", {{"scaleX", 0}}, 1.0f},
        {"thousandths", {{"scaleX", "1200"}}, 1.2f},
        {"mirrored", {{"scaleX", "-1000"}}, -1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(MapCell::ReadScale(c.row, "scaleX"), c.expected);
    }
}

TEST(MapCell, RowListsAreArraysInsideText) {
    // The cell holds a string that is itself JSON. A real array is refused, as are an object in
    // place of the list and a row that is not an object. Broken text such as "[{" must surface as
    // a MapCell::Error, not as the parser's own exception.
    EXPECT_EQ(MapCell::ReadRows("[]").size(), 0u);
    EXPECT_EQ(MapCell::ReadRows(R"([{"a":"1"},{"a":"2"}])").size(), 2u);
    EXPECT_THROW(MapCell::ReadRows(json::array()), MapCell::Error);
    EXPECT_THROW(MapCell::ReadRows("{}"), MapCell::Error);
    EXPECT_THROW(MapCell::ReadRows("[1]"), MapCell::Error);
    EXPECT_THROW(MapCell::ReadRows("[{"), MapCell::Error);
}

TEST(MapCell, MissingFieldNamesTheKey) {
    // Caught by hand because EXPECT_THROW checks only the type, and here the message must contain
    // the missing key so that a faulty map file can be traced.
    try {
        MapCell::Field(json::object(), "mapWidth");
        FAIL() << "no error";
    } catch (const MapCell::Error& e) {
        EXPECT_NE(std::string(e.what()).find("mapWidth"), std::string::npos);
    }
}

}  // namespace
