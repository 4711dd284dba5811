/*
 * Checks engine::Decimal as exact base-ten arithmetic with a bounded range, using its public
 * calls. Values enter as text, floats, doubles or integers, and results are read back mainly as
 * text, because equality ignores trailing zeros while ToString shows them. Larger groups are
 * tables walked by a loop, with a trace or message that names the failing row. The expected
 * numbers rest on two limits: at most 28 digits after the point, and digits that, read without the
 * point, stay below 2^96.
 */
#include "engine/Decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <thread>

namespace {

using engine::Decimal;

// Bad text records a failure and carries on with a default Decimal instead of stopping, since the
// fatal ASSERT macros cannot be used in a function that returns a value.
Decimal D(const char* text) {
    const auto d = Decimal::Parse(text);
    EXPECT_TRUE(d.has_value()) << text;
    return d.value_or(Decimal());
}

TEST(Decimal, TenthTimesThreeIsExactlyThreeTenths) {
    const Decimal r = D("0.1") * 3;
    EXPECT_EQ(r, D("0.3"));
    EXPECT_EQ(r.ToString(), "0.3");
    EXPECT_EQ((D("0.1") + D("0.1") + D("0.1")).ToString(), "0.3");
    // The float nearest 0.1 is really about 0.10000000149, so this holds only if FromFloat takes
    // the shortest decimal text of the float, not its exact binary value.
    EXPECT_EQ(Decimal::FromFloat(0.1f) * 3, D("0.3"));
}

TEST(Decimal, ParsesAndWritesPlainDigits) {
    struct Case {
        const char* text;
        const char* written;
    };
    // Leading zeros, outer spaces, a plus sign and the sign of zero are dropped; zeros after the
    // point stay. At 28 places, half a unit goes to the even 0 and 1.5 units to 2, but a 5 with a
    // far 1 behind it is above the tie and goes up. 79228162514264337593543950335 is 2^96 - 1, so
    // 7.9228162514264337593543950336 loses its last digit 6 and ends in 34 instead of 33.
    const Case cases[] = {
        {"0", "0"},
        {"-0", "0"},
        {"12", "12"},
        {"-12.50", "-12.50"},
        {"+7.", "7"},
        {".5", "0.5"},
        {"  3  ", "3"},
        {"0.000", "0.000"},
        {"0.05", "0.05"},
        {"007.100", "7.100"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"-79228162514264337593543950335", "-79228162514264337593543950335"},
        {"0.0000000000000000000000000001", "0.0000000000000000000000000001"},
        // Past 28 digits after the point: rounded once, half to even.
        {"0.00000000000000000000000000005", "0.0000000000000000000000000000"},
        {"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
        {"0.000000000000000000000000000050000000000000000000000000001", "0.0000000000000000000000000001"},
        {"0.12345678901234567890123456789", "0.1234567890123456789012345679"},
        // 29 digits that pass 2^96 keep one digit less.
        {"7.9228162514264337593543950336", "7.922816251426433759354395034"},
        {"1234567890.12345678901234567890123456789", "1234567890.1234567890123456789"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto d = Decimal::Parse(c.text);
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->ToString(), c.written);
        EXPECT_EQ(Decimal::Parse(d->ToString()), d) << "the written text reads back as the same value";
    }
}

TEST(Decimal, RefusesMalformedOrOutOfRangeText) {
    // Digits before the point cannot be rounded away, so too large a whole number is refused.
    // 79228162514264337593543950336 is exactly 2^96, one past the end. The last two rows would
    // look small to a parser that wrapped: the first is 2^128 + 544, and the negative one is 2^96
    // times 100000, whose low 96 bits are all zero.
    for (const char* bad : {"", " ", "-", ".", "+-1", "1.2.3", "1e5", "1,000", "0x10", "nan", "inf", "1 2",
                            "12a", "79228162514264337593543950336", "100000000000000000000000000000",
                            "10000000000000000000000000000000000000000",
                            "340282366920938463463374607431768212000", "-7922816251426433759354395033600000"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Decimal::Parse(bad).has_value());
    }
}

TEST(Decimal, ConvertsFloatsThroughTheirShortestText) {
    struct Case {
        float value;
        const char* written;
    };
    const Case cases[] = {
        {0.1f, "0.1"},   {0.02f, "0.02"},     {1.5f, "1.5"},      {-2.75f, "-2.75"},   {100.0f, "100"},
        {0.0f, "0"},     {-0.0f, "0"},        {1e-7f, "0.0000001"}, {3e10f, "30000000000"},
        {16777216.0f, "16777216"}, {1.2345678f, "1.2345678"}, {0.3333333f, "0.3333333"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(Decimal::FromFloat(c.value).ToString(), c.written);
        // The shortest text of a float reads back as that same float, so exact equality is right
        // here. Negative zero passes too, as -0.0f == 0.0f although its sign is gone.
        EXPECT_EQ(Decimal::FromFloat(c.value).ToFloat(), c.value);
    }
}

TEST(Decimal, ConvertsDoublesThroughTheirShortestText) {
    struct Case {
        double value;
        const char* written;
    };
    // The sum 0.1 + 0.2 is computed in double, which gives 0.30000000000000004, and the conversion
    // must show that as it is. 5e-324 is far below 28 places, so it rounds to zero and still
    // carries 28 zeros.
    const Case cases[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e22, "10000000000000000000000"},
        {-1234.5678, "-1234.5678"},
        {5e-324, "0.0000000000000000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(Decimal::FromDouble(c.value).ToString(), c.written);
    }
    EXPECT_EQ(D("0.30000000000000004").ToDouble(), 0.1 + 0.2);
    EXPECT_EQ(D("-1234.5678").ToDouble(), -1234.5678);
}

TEST(Decimal, RefusesFloatsItCannotHold) {
    // 1e29 is finite but passes the largest value, about 7.92e28, so it throws like NaN and the
    // infinities.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity(), 1e29}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Decimal::FromDouble(bad), std::overflow_error);
    }
    EXPECT_THROW(Decimal::FromFloat(std::numeric_limits<float>::infinity()), std::overflow_error);
}

TEST(Decimal, ArithmeticKeepsTheScaleOfItsOperands) {
    struct Case {
        const char* name;
        Decimal result;
        const char* written;
    };
    // The results are computed while this table is built, so an operation that throws ends the
    // test before the first trace is set. Products add scales (1 + 1 places give 3.00), while
    // quotients come out without padding zeros. 10 / 3 can keep 29 digits because its digits,
    // about 3.33e28, are still below 2^96. The magnitude of INT64_MIN, 2^63, does not fit in an
    // int64_t.
    const Case cases[] = {
        {"sum keeps the longer scale", D("1.10") + D("1.2"), "2.30"},
        {"difference to zero keeps scale", D("1.0") - D("1.0"), "0.0"},
        {"product adds scales", D("1.5") * D("2.0"), "3.00"},
        {"exact quotient is short", Decimal(10) / Decimal(4), "2.5"},
        {"quotient by a fraction", Decimal(1) / D("0.5"), "2"},
        {"whole quotient", Decimal(10) / Decimal(2), "5"},
        {"third rounds at 28 places", Decimal(1) / Decimal(3), "0.3333333333333333333333333333"},
        {"two thirds rounds up", Decimal(2) / Decimal(3), "0.6666666666666666666666666667"},
        {"ten thirds keeps 29 digits", Decimal(10) / Decimal(3), "3.3333333333333333333333333333"},
        {"large quotient fits 2^96", Decimal(100000) / Decimal(3), "33333.333333333333333333333333"},
        {"negative quotient", Decimal(-2) / Decimal(3), "-0.6666666666666666666666666667"},
        {"percent of life", D("1250.5") * Decimal(15) / Decimal(100), "187.575"},
        {"negation", -D("2.50"), "-2.50"},
        {"negated zero has no sign", -Decimal(0), "0"},
        {"int64 extremes", Decimal(INT64_MIN), "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result.ToString(), c.written);
    }
}

TEST(Decimal, RoundsHalfToEvenOnceFromTheExactValue) {
    // At 28 places, 2.5 units go to 2 and 3.5 units to 4. The first long product has 21 + 14 = 35
    // places before it is cut to 28. The far-apart sum would need 26 + 28 = 54 digits; with 29
    // kept, three places remain after the point, all zero.
    struct Case {
        const char* name;
        Decimal result;
        const char* written;
    };
    // The exact values of the last cases need more than 34 digits: rounding to 34 first and to the
    // kept range after would meet a false tie there and round down.
    const Case cases[] = {
        {"tie to even, down", D("0.00000000000000000000000000025") * 1, "0.0000000000000000000000000002"},
        {"tie to even, up", D("0.00000000000000000000000000035") * 1, "0.0000000000000000000000000004"},
        {"product just above a tie", D("0.000474603530175097051") * D("3377.30745209191353"),
         "1.6028820392494846209743787401"},
        {"product just below a tie", D("223.904987366514243") * D("8514222.41234258864"),
         "1906376861.6712597311789254120"},
        {"quotient just above a tie", D("963242798364.611") / D("34635.780831"),
         "27810627.485622658402599013721"},
        {"sum far apart keeps 29 digits", D("79228162514264337593543950") + D("0.0000000000000000000000000001"),
         "79228162514264337593543950.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result.ToString(), c.written);
    }
}

TEST(Decimal, FailsLoudlyPastItsRange) {
    const Decimal max = D("79228162514264337593543950335");
    EXPECT_THROW(max + 1, std::overflow_error);
    EXPECT_THROW(max * 2, std::overflow_error);
    EXPECT_THROW(-max - 1, std::overflow_error);
    EXPECT_THROW(Decimal(1) / Decimal(0), std::domain_error);
    EXPECT_THROW(Decimal(1) / D("0.000"), std::domain_error);
    EXPECT_NO_THROW(max - 1);
}

TEST(Decimal, ComparesByValue) {
    EXPECT_EQ(D("1.5"), D("1.50"));
    EXPECT_NE(D("1.5"), D("1.51"));
    EXPECT_LT(D("-0.1"), Decimal(0));
    EXPECT_LT(D("0.3333333333333333333333333333"), D("0.3333333333333333333333333334"));
    EXPECT_GT(D("100"), 99);
    EXPECT_LE(Decimal(0), D("-0"));
    EXPECT_TRUE(D("-0.0").IsZero());
    EXPECT_FALSE(D("-0.0").IsNegative());
    EXPECT_TRUE(D("-0.01").IsNegative());
}

// Values of different scales are lined up before they are compared, right up to the range's ends,
// where lining one up would pass 128 bits.
TEST(Decimal, OrdersAcrossScalesAndSigns) {
    struct Case {
        const char* a;
        const char* b;
        int order;  // a against b
    };
    // Lining up the first row means multiplying by 10^28, which gives about 7.9e56, while 128 bits
    // end near 3.4e38. Both sides hold the same digits there, so only the scale tells them apart.
    const Case cases[] = {
        {"79228162514264337593543950335", "7.9228162514264337593543950335", 1},
        {"1", "0.0000000000000000000000000001", 1},
        {"1", "0.9999999999999999999999999999", 1},
        {"7.922816251426433759354395033", "7.9228162514264337593543950330", 0},
        {"7.922816251426433759354395033", "7.9228162514264337593543950331", -1},
        {"7922816251426433759354395033", "7922816251426433759354395033.4", -1},
        {"2.50", "2.5", 0},
        {"2.50", "2.51", -1},
        {"1000000000", "999999999.99", 1},
        {"-1000000000", "-999999999.99", -1},
        {"-0.0000000000000000000000000001", "0", -1},
        {"-5", "3", -1},
        {"0.000", "-0", 0},
        {"-79228162514264337593543950335", "79228162514264337593543950335", -1},
    };
    for (const Case& c : cases) {
        const Decimal a = D(c.a), b = D(c.b);
        EXPECT_EQ((a <=> b) < 0, c.order < 0) << c.a << " " << c.b;
        EXPECT_EQ((a <=> b) > 0, c.order > 0) << c.a << " " << c.b;
        EXPECT_EQ(a == b, c.order == 0) << c.a << " " << c.b;
        // The swapped comparison must give the mirrored answer, which puts the longer scale on the
        // other side too.
        EXPECT_EQ((b <=> a) < 0, c.order > 0) << c.b << " " << c.a;
        EXPECT_EQ(b == a, c.order == 0) << c.b << " " << c.a;
    }
}

TEST(Decimal, TruncatesTowardZero) {
    struct Case {
        const char* text;
        int32_t whole;
        const char* truncated;
    };
    // The fraction goes before the range check: 2147483647.9 is above INT32_MAX yet converts, and
    // -0.5 becomes 0 without a sign. The lowest value is written as a subtraction because
    // 2147483648 by itself does not fit in an int.
    const Case cases[] = {{"2.9", 2, "2"},     {"-2.9", -2, "-2"}, {"0.99", 0, "0"}, {"-0.5", 0, "0"},
                          {"187.575", 187, "187"}, {"7", 7, "7"},    {"2147483647.9", 2147483647, "2147483647"},
                          {"-2147483648.9", -2147483647 - 1, "-2147483648"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(D(c.text).ToInt32(), c.whole);
        EXPECT_EQ(D(c.text).ToInt64(), c.whole);
        EXPECT_EQ(D(c.text).Truncate().ToString(), c.truncated);
    }
}

TEST(Decimal, IntegerConversionsRefuseWhatDoesNotFit) {
    EXPECT_THROW(D("2147483648").ToInt32(), std::overflow_error);
    EXPECT_THROW(D("-2147483649").ToInt32(), std::overflow_error);
    // Cutting gives exactly INT64_MAX; rounding the half up would give 9223372036854775808, which
    // the last check expects to be refused.
    EXPECT_EQ(D("9223372036854775807.5").ToInt64(), INT64_MAX);
    EXPECT_EQ(Decimal(INT64_MIN).ToInt64(), INT64_MIN);
    EXPECT_THROW(D("9223372036854775808").ToInt64(), std::overflow_error);
}

TEST(Decimal, KeepsItsRoundingOnOtherThreads) {
    // The library's rounding mode and flags are per thread; a fresh thread must compute alike.
    std::string written;
    // The join comes before the string is read, so it needs no lock. With 2 / 3, a thread that cut
    // instead of rounding would end in 6, not 7.
    std::thread([&] { written = (Decimal(2) / Decimal(3)).ToString(); }).join();
    EXPECT_EQ(written, "0.6666666666666666666666666667");
}

}  // namespace
