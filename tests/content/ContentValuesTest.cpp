/*
 * Checks how JSON values become vectors, colours and whole numbers, both read directly and looked
 * up as fields of an object. Each value is parsed from text and handed to a reader, whose result
 * is compared exactly or whose refusal is expected as std::invalid_argument. The field readers
 * fall back to the default they are given when the key is absent, while a value of the wrong shape
 * still throws. No test shares state with another.
 */
#include "engine/content/ContentValues.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

using engine::Color;
using engine::Vector3;
using nlohmann::json;

namespace {

TEST(ContentValues, ReadsTheSharedShapes) {
    EXPECT_EQ(engine::ReadVector2(json::parse("[1.5, -2]")), engine::Vector2(1.5f, -2));
    // The second argument supplies z when the array has two numbers, so [1, 2] with 7 gives (1, 2,
    // 7); a third number in the data wins over it.
    EXPECT_EQ(engine::ReadVector3(json::parse("[1, 2]"), 7), Vector3(1, 2, 7));
    EXPECT_EQ(engine::ReadVector3(json::parse("[1, 2, 3]"), 7), Vector3(1, 2, 3));
    EXPECT_EQ(engine::ReadColor(json::parse("[0.5, 0, 1]")), (Color{0.5f, 0, 1, 1}));
    EXPECT_EQ(engine::ReadColor(json::parse("[0, 0, 0, 0.25]")), (Color{0, 0, 0, 0.25f}));
    EXPECT_EQ(engine::ReadColor(json("#FF0000")), (Color{1, 0, 0, 1}));
    // Hex digits match in either case, and the optional fourth pair is alpha: 80 is 128, so alpha
    // is 128 / 255.
    EXPECT_EQ(engine::ReadColor(json("#00ff0080")), (Color{0, 1, 0, 128 / 255.0f}));

    const json object = json::parse(R"({"at": [4, 5], "tint": "#000000"})");
    // The two numbers replace x and y, and z stays at the default's 9.
    EXPECT_EQ(engine::Vector3Field(object, "at", {0, 0, 9}), Vector3(4, 5, 9));
    EXPECT_EQ(engine::Vector3Field(object, "missing", {1, 2, 3}), Vector3(1, 2, 3));
    EXPECT_EQ(engine::ColorField(object, "tint", Color::White()), Color::Black());
}

// A whole number is read only where an int holds it: a fraction or one past the range is refused, not cut.
TEST(ContentValues, WholeNumbersAreThoseAnIntHolds) {
    struct Case {
        const char* value;
        std::optional<int> read;
    };
    // 4294967297 is 2^32 + 1, which would turn into 1 if it were cut to 32 bits. 8.0 is refused
    // although it is whole, because the JSON parser stores it as a floating-point number.
    const Case cases[] = {
        {"8", 8}, {"-3", -3}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt}, {"-2147483649", std::nullopt}, {"18446744073709551615", std::nullopt},
        {"4294967297", std::nullopt}, {"1e27", std::nullopt}, {"8.0", std::nullopt}, {"2.5", std::nullopt},
        {R"("8")", std::nullopt}, {"true", std::nullopt}, {"null", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(engine::IntValue(json::parse(c.value)), c.read);
        if (c.read) {
            EXPECT_EQ(engine::ReadInt(json::parse(c.value)), *c.read);
        } else {
            EXPECT_THROW(engine::ReadInt(json::parse(c.value)), std::invalid_argument);
        }
    }
}

TEST(ContentValues, RefusesOtherShapesNamingTheField) {
    struct Case {
        const char* name;
        const char* value;
    };
    const Case vectors[] = {
        {"one number", "[1]"}, {"four numbers", "[1, 2, 3, 4]"}, {"text inside", R"([1, "2"])"},
        {"an object", R"({"x": 1, "y": 2})"}, {"a number", "3"},
    };
    for (const Case& c : vectors) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(engine::ReadVector3(json::parse(c.value)), std::invalid_argument);
    }
    const Case colours[] = {
        {"two parts", "[1, 1]"}, {"no hash", R"("FF0000")"}, {"short", R"("#FFF")"}, {"not hex", R"("#GG0000")"},
    };
    for (const Case& c : colours) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(engine::ReadColor(json::parse(c.value)), std::invalid_argument);
    }
    // A plain throw check cannot see the message, so the exception is caught here and its text
    // searched for the quoted field name.
    try {
        engine::Vector2Field(json::parse(R"({"size": "big"})"), "size", {});
        FAIL() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("\"size\""), std::string::npos) << e.what();
    }
}

}  // namespace
