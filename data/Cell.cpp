/*
 * Turns cell text into numbers, flags and lists. Each parser trims blanks from a view of the text,
 * demands that the whole remainder fit, and reports a bad form through Fail with the untrimmed
 * original. ParseInt and ParseLong share ParseInteger and differ only in the type that sets the
 * range; SplitInts chains Split and ParseInt.
 */
#include "data/Cell.h"

#include <charconv>
#include <limits>
#include <stdexcept>

namespace Cell {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Narrows the view without copying, so the result is valid only as long as the caller's text.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

[[noreturn]] void Fail(std::string_view kind, std::string_view text) {
    throw std::invalid_argument("'" + std::string(text) + "' is not " + std::string(kind));
}

template <typename T>
T ParseInteger(std::string_view original, std::string_view kind) {
    std::string_view text = Trim(original);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A digit must follow the sign directly, so "-", "+-5" and "- 5" are refused.
    if (text.empty() || text.front() < '0' || text.front() > '9') Fail(kind, original);
    // Parsed as unsigned magnitude so that the most negative value still fits.
    uint64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (ec == std::errc::result_out_of_range) throw std::out_of_range("'" + std::string(original) + "' is out of range");
    // Stopping before the end means trailing text, as in "12a".
    if (ec != std::errc() || end != text.data() + text.size()) Fail(kind, original);
    // The negative side reaches one further: for int32_t, 2147483648 passes with a minus, but
    // without one the limit is 2147483647.
    const uint64_t limit = negative ? static_cast<uint64_t>(std::numeric_limits<T>::max()) + 1
                                    : static_cast<uint64_t>(std::numeric_limits<T>::max());
    if (magnitude > limit) throw std::out_of_range("'" + std::string(original) + "' is out of range");
    // Negates in two steps because the lowest int64_t has no positive counterpart. For "-0" the
    // unsigned subtraction wraps, the cast gives -1, and the result is 1 - 1 = 0.
    if (negative) return static_cast<T>(-static_cast<int64_t>(magnitude - 1) - 1);
    return static_cast<T>(magnitude);
}

}  // namespace

int ParseInt(std::string_view text) { return ParseInteger<int32_t>(text, "an integer"); }

int64_t ParseLong(std::string_view text) { return ParseInteger<int64_t>(text, "an integer"); }

float ParseFloat(std::string_view original) {
    std::string_view text = Trim(original);
    // std::from_chars takes no leading plus, so it is dropped here; a minus is left for it to
    // read.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) Fail("a decimal number", original);
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) throw std::out_of_range("'" + std::string(original) + "' is out of range");
    if (ec != std::errc() || end != text.data() + text.size()) Fail("a decimal number", original);
    return value;
}

bool ParseFlag(std::string_view original) {
    const std::string_view text = Trim(original);
    auto equalsIgnoringCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const char c = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
            // Only a is lowered, so b must be given in lower case.
            if (c != b[i]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase(text, "true")) return true;
    if (equalsIgnoringCase(text, "false")) return false;
    Fail("a flag", original);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, at - start));
        // After a separator at the very end, start equals the text's size, and the next round adds
        // an empty piece: "a/" gives "a" and "".
        start = at + 1;
    }
}

std::vector<int> SplitInts(std::string_view text, char separator) {
    std::vector<int> values;
    // Empty pieces reach ParseInt and throw, so "" and "1/2/" give no list.
    for (const auto& piece : Split(text, separator)) values.push_back(ParseInt(piece));
    return values;
}

}  // namespace Cell
