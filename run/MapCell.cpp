/*
 * Turns the JSON values of map files into C++ values and throws Error for whatever breaks the
 * rules. Integers go through ReadInt, which checks the range and leaves texts to ParseDecimal; the
 * thousandths and scale readers build on it. ParseDecimal itself reports failure by its result, so
 * it also serves callers that only want to test a text.
 */
#include "run/MapCell.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

// The result refers into the object, which must outlive it. A value that is not an object has no
// keys and gives the same error.
const nlohmann::json& MapCell::Field(const nlohmann::json& object, std::string_view key) {
    const auto it = object.find(key);
    if (it == object.end()) throw Error("missing key \"" + std::string(key) + "\"");
    return *it;
}

bool MapCell::ParseDecimal(std::string_view text, int& out) {
    if (text.empty()) return false;
    const std::size_t digits = text.front() == '-' ? 1 : 0;
    // A lone minus sign has no digits and is refused.
    if (digits == text.size()) return false;
    if (!std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digits), text.end(),
                     [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    // The digit check has already refused a plus sign, blanks and fractions, so what can still
    // fail here is the range: "2147483647" passes and "2147483648" does not. On failure out keeps
    // its old value.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

int MapCell::ReadInt(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        // Unsigned values are compared in their own type, since a very large one could turn
        // negative as a signed 64-bit number and slip past the upper check.
        if (value.is_number_unsigned()) {
            const auto u = value.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                throw Error("number " + value.dump() + " is out of range");
            }
            return static_cast<int>(u);
        }
        const auto i = value.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
            throw Error("number " + value.dump() + " is out of range");
        }
        return static_cast<int>(i);
    }
    if (!value.is_string()) throw Error("expected an integer text, found " + value.dump());
    int out = 0;
    if (!ParseDecimal(value.get_ref<const std::string&>(), out)) throw Error("\"" + value.get<std::string>() + "\" is not an integer");
    return out;
}

float MapCell::ReadThousandths(const nlohmann::json& value) { return DivideThousandths(static_cast<float>(ReadInt(value))); }

bool MapCell::ReadBool(const nlohmann::json& value) {
    if (!value.is_string()) throw Error("expected \"True\" or \"False\", found " + value.dump());
    std::string text = value.get<std::string>();
    // The character is taken as unsigned because isspace is undefined for negative values other
    // than EOF.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "true") return true;
    if (text == "false") return false;
    throw Error("\"" + value.get<std::string>() + "\" is not \"True\" or \"False\"");
}

std::string MapCell::ReadText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return value.dump();
    throw Error("expected a text, found " + value.dump());
}

float MapCell::ReadScale(const nlohmann::json& object, std::string_view key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return 1;
    // A bare integer is read by its text, so 0 is the text "0" as well.
    if ((it->is_string() && it->get_ref<const std::string&>() == "0") || (it->is_number_integer() && *it == 0)) return 1;
    return ReadThousandths(*it);
}

nlohmann::json MapCell::ReadRows(const nlohmann::json& value) {
    if (!value.is_string()) throw Error("a row list must be the text of an array, found " + value.dump());
    // The last argument turns off parse exceptions; broken text comes back as a discarded value
    // and is reported as an Error like other content faults. An empty array passes.
    auto rows = nlohmann::json::parse(value.get_ref<const std::string&>(), nullptr, false);
    if (rows.is_discarded() || !rows.is_array()) throw Error("a row list is not the text of a JSON array");
    for (const auto& row : rows) {
        if (!row.is_object()) throw Error("a row of a list is not an object");
    }
    return rows;
}
