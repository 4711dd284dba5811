#include "engine/content/ContentValues.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

using engine::Color;
using engine::Vector3;
using nlohmann::json;

namespace {

TEST(ContentValues, ReadsTheSharedShapes) {
    EXPECT_EQ(engine::ReadVector2(json::parse("[1.5, -2]")), engine::Vector2(1.5f, -2));
    EXPECT_EQ(engine::ReadVector3(json::parse("[1, 2]"), 7), Vector3(1, 2, 7));
    EXPECT_EQ(engine::ReadVector3(json::parse("[1, 2, 3]"), 7), Vector3(1, 2, 3));
    EXPECT_EQ(engine::ReadColor(json::parse("[0.5, 0, 1]")), (Color{0.5f, 0, 1, 1}));
    EXPECT_EQ(engine::ReadColor(json::parse("[0, 0, 0, 0.25]")), (Color{0, 0, 0, 0.25f}));
    EXPECT_EQ(engine::ReadColor(json("#FF0000")), (Color{1, 0, 0, 1}));
    EXPECT_EQ(engine::ReadColor(json("#00ff0080")), (Color{0, 1, 0, 128 / 255.0f}));

    const json object = json::parse(R"({"at": [4, 5], "tint": "#000000"})");
    EXPECT_EQ(engine::Vector3Field(object, "at", {0, 0, 9}), Vector3(4, 5, 9));
    EXPECT_EQ(engine::Vector3Field(object, "missing", {1, 2, 3}), Vector3(1, 2, 3));
    EXPECT_EQ(engine::ColorField(object, "tint", Color::White()), Color::Black());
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
    try {
        engine::Vector2Field(json::parse(R"({"size": "big"})"), "size", {});
        FAIL() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("\"size\""), std::string::npos) << e.what();
    }
}

}  // namespace
