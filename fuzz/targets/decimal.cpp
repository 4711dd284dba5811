// The Decimal text form, as the save strings and the tables hand it over: one or two numbers, one
// a line. A text that reads writes back to a text that reads to the same value and the same text;
// the arithmetic on what reads either answers or throws the errors it documents.
#include "engine/Decimal.h"
#include "fuzz/FuzzSupport.h"

#include <stdexcept>

using engine::Decimal;

namespace {

void CheckText(const Decimal& value) {
    const std::string text = value.ToString();
    const auto again = Decimal::Parse(text);
    FUZZ_CHECK(again.has_value(), "'{}' does not read back", text);
    FUZZ_CHECK(*again == value, "'{}' reads back as another value", text);
    FUZZ_CHECK(again->ToString() == text, "'{}' writes back as '{}'", text, again->ToString());
    FUZZ_CHECK(value.IsNegative() == (value < Decimal(0)), "'{}': the sign and the order disagree", text);
    FUZZ_CHECK(-(-value) == value, "'{}': a double negation changes it", text);
}

// Runs one operation; a result must itself be a sound value.
template <typename F>
std::optional<Decimal> Try(F&& operation) {
    try {
        const Decimal result = operation();
        CheckText(result);
        return result;
    } catch (const std::overflow_error&) {
    } catch (const std::domain_error&) {
    }
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::Text(data, size);
    const auto cut = input.find('\n');
    const auto a = Decimal::Parse(input.substr(0, cut));
    const auto b = cut == std::string_view::npos ? std::nullopt : Decimal::Parse(input.substr(cut + 1));
    if (a) {
        CheckText(*a);
        Try([&] { return a->Truncate(); });
        try {
            FUZZ_CHECK(Decimal(a->ToInt64()) == a->Truncate(), "'{}': the integer and the integer part differ",
                       a->ToString());
        } catch (const std::overflow_error&) {
        }
    }
    if (a && b) {
        const auto sum = Try([&] { return *a + *b; });
        const auto otherSum = Try([&] { return *b + *a; });
        FUZZ_CHECK(sum.has_value() == otherSum.has_value() && (!sum || *sum == *otherSum), "{} + {} is not symmetric",
                   a->ToString(), b->ToString());
        const auto product = Try([&] { return *a * *b; });
        const auto otherProduct = Try([&] { return *b * *a; });
        FUZZ_CHECK(product.has_value() == otherProduct.has_value() && (!product || *product == *otherProduct),
                   "{} * {} is not symmetric", a->ToString(), b->ToString());
        Try([&] { return *a - *b; });
        const auto quotient = Try([&] { return *a / *b; });
        FUZZ_CHECK(!b->IsZero() || !quotient, "{} / 0 answered", a->ToString());
        const auto order = *a <=> *b;
        FUZZ_CHECK((*b <=> *a) == (0 <=> order), "{} and {} order both ways", a->ToString(), b->ToString());
    }
    return 0;
}
