#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An exact base-10 number for life, damage and skill points, held as IEEE decimal128.
//
// Every value is kept inside the range the game's numbers were designed for: a coefficient
// below 2^96 (28 to 29 significant digits) and at most 28 digits after the point. A result that
// needs more is rounded half to even (from the exact value, never twice); an integer part that
// does not fit throws std::overflow_error and a division by zero throws std::domain_error, so a
// broken computation fails at the callback that made it instead of going on with a wrong number.
//
// The number of digits after the point is part of the value's text, as it is in a ledger:
// 1.10 + 1.20 is "2.30", 0.1 * 3 is "0.3", and 10 / 4 is "2.5". Text is plain positional
// digits, never an exponent.
class Decimal {
public:
    constexpr Decimal() = default;
    Decimal(int32_t value);  // NOLINT: integers mix with decimals as in the game's arithmetic
    Decimal(int64_t value);  // NOLINT
    // A float's digits are a choice (FromFloat keeps its shortest text); never convert silently.
    Decimal(float) = delete;
    Decimal(double) = delete;

    // "-12.50", " 3 ", ".5", "+7.": optional sign, digits with an optional point, surrounding
    // spaces. No exponent, no thousands separators. Answers nothing for malformed text or a
    // number out of range; digits past the 28th after the point are rounded half to even.
    static std::optional<Decimal> Parse(std::string_view text);
    // Through the shortest text that reads back as the same float or double, so 0.1f becomes
    // exactly 0.1. Not-a-number, infinities and magnitudes past the range throw.
    static Decimal FromFloat(float value);
    static Decimal FromDouble(double value);

    std::string ToString() const;
    double ToDouble() const;
    float ToFloat() const;
    // Toward zero; throws std::overflow_error when the integer part does not fit.
    int32_t ToInt32() const;
    int64_t ToInt64() const;

    // The integer part (toward zero).
    Decimal Truncate() const;
    bool IsZero() const;
    bool IsNegative() const;  // below zero; a zero is never negative

    Decimal operator-() const;
    Decimal operator+() const { return *this; }
    Decimal& operator+=(const Decimal& other);
    Decimal& operator-=(const Decimal& other);
    Decimal& operator*=(const Decimal& other);
    Decimal& operator/=(const Decimal& other);

    friend Decimal operator+(Decimal a, const Decimal& b) { return a += b; }
    friend Decimal operator-(Decimal a, const Decimal& b) { return a -= b; }
    friend Decimal operator*(Decimal a, const Decimal& b) { return a *= b; }
    friend Decimal operator/(Decimal a, const Decimal& b) { return a /= b; }

    // By value: 1.5 equals 1.50 although their texts differ.
    friend bool operator==(const Decimal& a, const Decimal& b);
    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b);

private:
    // The decimal128 encoding (binary integer coefficient), low word first.
    struct Bits {
        uint64_t low = 0;
        uint64_t high = 0x3040000000000000ull;  // +0 with exponent 0
    };

    explicit Decimal(Bits raw) : bits(raw) {}
    friend struct DecimalAccess;

    Bits bits;
};

}  // namespace engine
