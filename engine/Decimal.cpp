#include "engine/Decimal.h"

#include "engine/Assert.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <system_error>

// The archive linked is the by-value, global-rounding, global-flags build; these must match it.
#define DECIMAL_CALL_BY_REFERENCE 0
#define DECIMAL_GLOBAL_ROUNDING 1
#define DECIMAL_GLOBAL_EXCEPTION_FLAGS 1
extern "C" {
#include <bid_conf.h>
#include <bid_functions.h>
}

namespace engine {

using u128 = unsigned __int128;

struct DecimalAccess {
    using Bits = Decimal::Bits;
    static Decimal From(Decimal::Bits bits) { return Decimal(bits); }
    static const Decimal::Bits& Of(const Decimal& d) { return d.bits; }
};

namespace {

constexpr int EXPONENT_BIAS = 6176;
constexpr int MAX_SCALE = 28;
constexpr u128 COEFFICIENT_LIMIT = u128(1) << 96;  // the coefficient stays below this

constexpr u128 Pow10(int n) {
    u128 r = 1;
    for (int i = 0; i < n; ++i) r *= 10;
    return r;
}

struct Parts {
    bool negative = false;
    u128 coefficient = 0;
    int exponent = 0;
};

BID_UINT128 ToBid(const Decimal& d) {
    const auto& bits = DecimalAccess::Of(d);
    BID_UINT128 x;
    x.w[0] = bits.low;
    x.w[1] = bits.high;
    return x;
}

bool IsSpecial(const BID_UINT128& x) { return ((x.w[1] >> 59) & 0xF) == 0xF; }  // infinity or NaN

Parts Decode(const BID_UINT128& x) {
    RS_ASSERT(!IsSpecial(x));
    Parts p;
    p.negative = (x.w[1] >> 63) != 0;
    // The library's finite results always use the small-coefficient form: 10^34 < 2^113.
    RS_ASSERT(((x.w[1] >> 61) & 3) != 3);
    p.exponent = static_cast<int>((x.w[1] >> 49) & 0x3FFF) - EXPONENT_BIAS;
    p.coefficient = (u128(x.w[1] & ((uint64_t(1) << 49) - 1)) << 64) | x.w[0];
    return p;
}

Decimal Encode(const Parts& p) {
    RS_ASSERT(p.coefficient < COEFFICIENT_LIMIT && p.exponent >= -MAX_SCALE && p.exponent <= 0);
    DecimalAccess::Bits bits;
    bits.low = static_cast<uint64_t>(p.coefficient);
    bits.high = (p.negative ? uint64_t(1) << 63 : 0) |
                (static_cast<uint64_t>(p.exponent + EXPONENT_BIAS) << 49) |
                static_cast<uint64_t>(p.coefficient >> 64);
    return DecimalAccess::From(bits);
}

// Drops the lowest `digits` digits, rounding half to even. `sticky` says the true magnitude lies
// above `coefficient` (it was cut toward zero), which breaks what would otherwise be a tie.
u128 DropDigits(u128 coefficient, int digits, bool sticky) {
    if (digits == 0) return coefficient;
    if (digits > 38) return 0;  // 5 x 10^38 is past every coefficient held here
    const u128 unit = Pow10(digits);
    const u128 half = unit / 2;
    const u128 kept = coefficient / unit;
    const u128 rest = coefficient % unit;
    const bool up = rest > half || (rest == half && (sticky || (kept & 1) != 0));
    return up ? kept + 1 : kept;
}

// Brings an exact (or, with `sticky`, cut-toward-zero) value into the kept range, rounding once.
Decimal Make(Parts p, bool sticky) {
    if (p.coefficient == 0 && !sticky) {
        p.negative = false;
        p.exponent = std::clamp(p.exponent, -MAX_SCALE, 0);
        return Encode(p);
    }
    if (p.exponent > 0) {
        // A cut value with a positive exponent has 34 digits: far past the range.
        if (sticky || p.exponent > 29 || p.coefficient > (COEFFICIENT_LIMIT - 1) / Pow10(p.exponent)) {
            throw std::overflow_error("Decimal overflow");
        }
        return Encode({p.negative, p.coefficient * Pow10(p.exponent), 0});
    }
    for (int drop = std::max(0, -MAX_SCALE - p.exponent); p.exponent + drop <= 0; ++drop) {
        const u128 kept = DropDigits(p.coefficient, drop, sticky);
        if (kept < COEFFICIENT_LIMIT) {
            // Rounding everything away leaves a zero, which carries no sign.
            return Encode({p.negative && kept != 0, kept, p.exponent + drop});
        }
    }
    throw std::overflow_error("Decimal overflow");
}

using BinaryOp = BID_UINT128 (*)(BID_UINT128, BID_UINT128);

// The library computes with 34 digits, cut toward zero; Make then rounds to the kept range from
// that cut and the inexact flag, so a result is rounded once, as if from the exact value.
Decimal Apply(BinaryOp op, const Decimal& a, const Decimal& b) {
    _IDEC_glbround = BID_ROUNDING_TO_ZERO;
    _IDEC_glbflags = BID_EXACT_STATUS;
    const BID_UINT128 r = op(ToBid(a), ToBid(b));
    const bool inexact = (_IDEC_glbflags & BID_INEXACT_EXCEPTION) != 0;
    _IDEC_glbround = BID_ROUNDING_TO_NEAREST;
    if (IsSpecial(r)) throw std::overflow_error("Decimal overflow");
    return Make(Decode(r), inexact);
}

BID_UINT128 Add(BID_UINT128 a, BID_UINT128 b) { return bid128_add(a, b); }
BID_UINT128 Sub(BID_UINT128 a, BID_UINT128 b) { return bid128_sub(a, b); }
BID_UINT128 Mul(BID_UINT128 a, BID_UINT128 b) { return bid128_mul(a, b); }
BID_UINT128 Div(BID_UINT128 a, BID_UINT128 b) { return bid128_div(a, b); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Positional digits with an optional exponent (only the shortest float texts carry one).
std::optional<Decimal> ParseText(std::string_view text, bool allowExponent) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    size_t i = 0;
    Parts p;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) p.negative = text[i++] == '-';

    // Enough digits for a correct rounding to 29 are kept; the rest only count as sticky.
    constexpr int KEPT_DIGITS = 36;
    int kept = 0;
    int digits = 0;
    int exponent = 0;
    bool sticky = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!IsDigit(c)) break;
        ++digits;
        if (kept == 0 && c == '0') {
            if (point) --exponent;
            continue;
        }
        if (kept < KEPT_DIGITS) {
            p.coefficient = p.coefficient * 10 + (c - '0');
            ++kept;
            if (point) --exponent;
        } else {
            sticky |= c != '0';
            if (!point) ++exponent;
        }
    }
    if (digits == 0) return std::nullopt;
    if (allowExponent && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        int shift = 0;
        const char* first = text.data() + i + 1;
        const char* last = text.data() + text.size();
        if (first < last && *first == '+') ++first;
        const auto [end, ec] = std::from_chars(first, last, shift);
        if (ec != std::errc() || end == first) return std::nullopt;
        i = static_cast<size_t>(end - text.data());
        // Far past the range either way; keeps the sum below from overflowing.
        if (shift > 1000 || shift < -1000) {
            if (shift > 0 && p.coefficient != 0) return std::nullopt;
            shift = shift > 0 ? 0 : -1000;
        }
        exponent += shift;
    }
    if (i != text.size()) return std::nullopt;
    p.exponent = exponent;
    if (p.coefficient == 0) sticky = false;
    try {
        return Make(p, sticky);
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

template <typename Float>
Decimal FromShortestText(Float value) {
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof(text), value);
    RS_ASSERT(ec == std::errc());
    const auto parsed = ParseText(std::string_view(text, static_cast<size_t>(end - text)), true);
    if (!parsed) throw std::overflow_error("Decimal cannot hold " + std::string(text, end));
    return *parsed;
}

// The value's integer part, toward zero.
u128 IntegerPart(const Parts& p) { return p.coefficient / Pow10(-p.exponent); }

}  // namespace

Decimal::Decimal(int32_t value) : Decimal(static_cast<int64_t>(value)) {}

Decimal::Decimal(int64_t value) {
    const bool negative = value < 0;
    // Two's complement: the magnitude of INT64_MIN only fits unsigned.
    const uint64_t magnitude = negative ? ~static_cast<uint64_t>(value) + 1 : static_cast<uint64_t>(value);
    *this = Encode({negative, magnitude, 0});
}

std::optional<Decimal> Decimal::Parse(std::string_view text) { return ParseText(text, false); }

Decimal Decimal::FromFloat(float value) { return FromShortestText(value); }
Decimal Decimal::FromDouble(double value) { return FromShortestText(value); }

std::string Decimal::ToString() const {
    const Parts p = Decode(ToBid(*this));
    // u128 has no to_chars: write the digits from the back.
    char digits[40];
    int n = 0;
    u128 c = p.coefficient;
    do {
        digits[n++] = static_cast<char>('0' + static_cast<int>(c % 10));
        c /= 10;
    } while (c != 0);
    const int scale = -p.exponent;
    std::string out;
    out.reserve(static_cast<size_t>(n + scale + 3));
    if (p.negative && p.coefficient != 0) out += '-';
    if (n <= scale) {
        out += "0.";
        out.append(static_cast<size_t>(scale - n), '0');
        for (int k = n - 1; k >= 0; --k) out += digits[k];
    } else {
        for (int k = n - 1; k >= 0; --k) {
            out += digits[k];
            if (k == scale && k != 0) out += '.';
        }
    }
    return out;
}

double Decimal::ToDouble() const {
    _IDEC_glbround = BID_ROUNDING_TO_NEAREST;
    return bid128_to_binary64(ToBid(*this));
}

float Decimal::ToFloat() const {
    _IDEC_glbround = BID_ROUNDING_TO_NEAREST;
    return bid128_to_binary32(ToBid(*this));
}

int64_t Decimal::ToInt64() const {
    const Parts p = Decode(ToBid(*this));
    const u128 whole = IntegerPart(p);
    const u128 limit = p.negative ? u128(1) << 63 : (u128(1) << 63) - 1;
    if (whole > limit) throw std::overflow_error("Decimal " + ToString() + " does not fit in 64 bits");
    return p.negative ? static_cast<int64_t>(~static_cast<uint64_t>(whole) + 1) : static_cast<int64_t>(whole);
}

int32_t Decimal::ToInt32() const {
    const int64_t whole = ToInt64();
    if (whole < INT32_MIN || whole > INT32_MAX) {
        throw std::overflow_error("Decimal " + ToString() + " does not fit in 32 bits");
    }
    return static_cast<int32_t>(whole);
}

Decimal Decimal::Truncate() const {
    const Parts p = Decode(ToBid(*this));
    return Make({p.negative, IntegerPart(p), 0}, false);
}

bool Decimal::IsZero() const { return Decode(ToBid(*this)).coefficient == 0; }

bool Decimal::IsNegative() const {
    const Parts p = Decode(ToBid(*this));
    return p.negative && p.coefficient != 0;
}

Decimal Decimal::operator-() const {
    Parts p = Decode(ToBid(*this));
    p.negative = !p.negative && p.coefficient != 0;
    return Encode(p);
}

Decimal& Decimal::operator+=(const Decimal& other) { return *this = Apply(Add, *this, other); }
Decimal& Decimal::operator-=(const Decimal& other) { return *this = Apply(Sub, *this, other); }
Decimal& Decimal::operator*=(const Decimal& other) { return *this = Apply(Mul, *this, other); }

Decimal& Decimal::operator/=(const Decimal& other) {
    if (other.IsZero()) throw std::domain_error("Decimal division by zero");
    return *this = Apply(Div, *this, other);
}

namespace {

// The least coefficient that, scaled up by 10^shift, reaches COEFFICIENT_LIMIT: from there on it
// passes every coefficient held, and below it the scaled value fits 128 bits.
constexpr std::array<u128, MAX_SCALE + 1> kPassesEveryCoefficient = [] {
    std::array<u128, MAX_SCALE + 1> t{};
    for (int shift = 0; shift <= MAX_SCALE; ++shift) t[shift] = (COEFFICIENT_LIMIT + Pow10(shift) - 1) / Pow10(shift);
    return t;
}();

constexpr std::array<u128, MAX_SCALE + 1> kPow10 = [] {
    std::array<u128, MAX_SCALE + 1> t{};
    for (int shift = 0; shift <= MAX_SCALE; ++shift) t[shift] = Pow10(shift);
    return t;
}();

std::weak_ordering Magnitudes(const Parts& x, const Parts& y) {
    if (x.exponent == y.exponent) return x.coefficient <=> y.coefficient;
    const bool xHigher = x.exponent > y.exponent;
    const Parts& high = xHigher ? x : y;
    const Parts& low = xHigher ? y : x;
    const int shift = high.exponent - low.exponent;
    RS_ASSERT(shift <= MAX_SCALE);
    const std::weak_ordering highToLow = high.coefficient >= kPassesEveryCoefficient[shift]
                                             ? std::weak_ordering::greater
                                             : high.coefficient * kPow10[shift] <=> low.coefficient;
    return xHigher ? highToLow : 0 <=> highToLow;
}

// Every value held is finite, its coefficient below 2^96 and its scale at most 28 digits, so two
// line up exactly in 128 bits, at a tenth of what the library's comparisons cost.
std::weak_ordering Compare(const Decimal& a, const Decimal& b) {
    const Parts x = Decode(ToBid(a)), y = Decode(ToBid(b));
    const int signX = x.coefficient == 0 ? 0 : x.negative ? -1 : 1;
    const int signY = y.coefficient == 0 ? 0 : y.negative ? -1 : 1;
    if (signX != signY || signX == 0) return signX <=> signY;
    const std::weak_ordering m = Magnitudes(x, y);
    return signX > 0 ? m : 0 <=> m;
}

}  // namespace

bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }

std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) { return Compare(a, b); }

}  // namespace engine
