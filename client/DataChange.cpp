/*
 * Converts numbers to Base64 text and back. Decoding first undoes the Base64 and then parses the
 * digits, and a failure in either step throws instead of giving a default number.
 */
#include "client/DataChange.h"

#include "engine/Base64.h"

#include <charconv>
#include <stdexcept>

namespace {

std::string Decoded(const std::string& encoded) {
    std::optional<std::string> text = engine::Base64::Decode(encoded);
    if (!text) throw std::invalid_argument("not an encoded number: \"" + encoded + "\"");
    return *text;
}

}  // namespace

std::string DataChange::IncodingData(const std::string& text) { return engine::Base64::Encode(text); }

int32_t DataChange::ChangeInt(const std::string& encoded) {
    const std::string text = Decoded(encoded);
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text has to be used up: "12a" stops before the end, and "2147483648" is out of
    // range for 32 bits, so both throw.
    if (ec != std::errc() || ptr != end || text.empty()) {
        throw std::invalid_argument("not a 32-bit integer: \"" + text + "\"");
    }
    return value;
}

engine::Decimal DataChange::ChangeDecimal(const std::string& encoded) {
    const std::string text = Decoded(encoded);
    std::optional<engine::Decimal> value = engine::Decimal::Parse(text);
    if (!value) throw std::invalid_argument("not a decimal number: \"" + text + "\"");
    return *value;
}
