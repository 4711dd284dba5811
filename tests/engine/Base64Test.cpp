/*
 * Checks that engine::Base64 encodes and decodes without loss and refuses malformed text.
 */
#include "engine/Base64.h"

#include <gtest/gtest.h>

namespace {

TEST(Base64, RoundTripsEveryTailLength) {
    struct Case {
        const char* plain;
        const char* coded;
    };
    // One leftover byte gives "==", two give "=", and a full group of three gives no padding.
    const Case cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
                          {"[{\"UID\":\"1\"}]", "W3siVUlEIjoiMSJ9XQ=="}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(engine::Base64::Encode(c.plain), c.coded);
        EXPECT_EQ(engine::Base64::Decode(c.coded), c.plain);
    }
}

TEST(Base64, RefusesMalformedText) {
    // Wrong lengths, a foreign character, text after the padding and padding inside a group.
    for (const char* bad : {"Zg=", "Z", "Zm9v!", "Zg==Zg==", "Zm=v"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(engine::Base64::Decode(bad).has_value());
    }
}

TEST(Base64, SkipsLineBreaks) { EXPECT_EQ(engine::Base64::Decode("Zm9v\nYg==\n"), "foob"); }

TEST(Base64, KeepsEveryByteValue) {
    std::string bytes;
    // 256 bytes are 85 groups of three and one left over, so padding is covered too.
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    EXPECT_EQ(engine::Base64::Decode(engine::Base64::Encode(bytes)), bytes);
}

}  // namespace
