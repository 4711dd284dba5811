/*
 * Checks the encoding of numbers as Base64 text by taking values there and back, and by comparing
 * two small integers with their known encoded form. Text that does not decode to a number of the
 * wanted kind must throw std::invalid_argument and not yield a default value.
 */
#include "client/DataChange.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

namespace {

TEST(DataChangeTest, IntegersReadBackUnchanged) {
    // The two limits matter most: INT32_MIN has no positive counterpart in 32 bits, so a reader
    // that parses the digits first and negates afterwards would overflow.
    for (int32_t v : {0, -5, 1, 12345, INT32_MAX, INT32_MIN}) {
        SCOPED_TRACE(v);
        const std::string encoded = DataChange::IncodingData(v);
        EXPECT_NE(encoded, std::to_string(v));
        EXPECT_EQ(DataChange::ChangeInt(encoded), v);
    }
    // The decimal digits' UTF-8 bytes in standard Base64, fill characters included.
    EXPECT_EQ(DataChange::IncodingData(12), "MTI=");
    EXPECT_EQ(DataChange::IncodingData(-5), "LTU=");
}

TEST(DataChangeTest, DecimalsKeepEveryDigit) {
    for (const char* text : {"12.5", "0", "-3.25", "1234567890123456789.0123456789"}) {
        SCOPED_TRACE(text);
        const engine::Decimal value = *engine::Decimal::Parse(text);
        const engine::Decimal back = DataChange::ChangeDecimal(DataChange::IncodingData(value));
        EXPECT_EQ(back, value);
        // Compared as text as well, since decimals can be equal in value yet written with
        // different digits.
        EXPECT_EQ(back.ToString(), value.ToString());
    }
}

TEST(DataChangeTest, TextThatIsNotAnEncodedNumberOfTheKindFails) {
    struct Case {
        const char* name;
        std::string encoded;
        bool asInt;
    };
    // All but the first are valid Base64, so they must fail at the number itself. 2147483648 is
    // one more than INT32_MAX.
    const Case cases[] = {
        {"not Base64", "@@@", true},
        {"a fraction as an integer", DataChange::IncodingData(std::string("12.5")), true},
        {"past the 32-bit range", DataChange::IncodingData(std::string("2147483648")), true},
        {"empty text as an integer", DataChange::IncodingData(std::string()), true},
        {"words as a decimal", DataChange::IncodingData(std::string("twelve")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.asInt) {
            EXPECT_THROW(DataChange::ChangeInt(c.encoded), std::invalid_argument);
        } else {
            EXPECT_THROW(DataChange::ChangeDecimal(c.encoded), std::invalid_argument);
        }
    }
}

}  // namespace
