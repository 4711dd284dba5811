/*
 * Converts JSON values into ints, vectors, colours and object references, checking their shape
 * first. The Read functions throw std::invalid_argument with the offending value in the message.
 * The Field functions look a key up in an object and pass its value to the matching reader through
 * the Field template, which supplies the fallback and adds the key to the error.
 */
#include "engine/content/ContentValues.h"

#include "engine/GameObject.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// The index must be within the array; callers check the size with IsNumberArray first. The message
// shows the whole array, as a lone bad element would be hard to find in the data.
float Number(const nlohmann::json& array, size_t i, std::string_view what) {
    const auto& v = array[i];
    if (!v.is_number()) throw std::invalid_argument(fmt::format("{} must hold numbers: {}", what, array.dump()));
    return v.get<float>();
}

// Checks only the array's length, bounds included; whether the elements are numbers is left to
// Number.
bool IsNumberArray(const nlohmann::json& value, size_t lo, size_t hi) {
    return value.is_array() && value.size() >= lo && value.size() <= hi;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color ParseHexColor(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        throw std::invalid_argument(fmt::format("a colour is \"#RRGGBB\" or \"#RRGGBBAA\": \"{}\"", text));
    }
    float parts[4] = {1, 1, 1, 1};
    // The length is 7 or 9 here, so both digits of a pair are in range. Seven characters fill
    // three parts and leave alpha at 1; nine fill all four.
    for (size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        const int hi = HexDigit(text[1 + 2 * i]), lo = HexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) throw std::invalid_argument(fmt::format("not a hexadecimal colour: \"{}\"", text));
        // In "#FF8000" the middle pair gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
        parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

// Only a missing key, or a value that is not an object, gives the fallback. A field that is
// present but null goes to the reader, which throws for vectors and colours.
template <typename T, typename Read>
T Field(const nlohmann::json& object, std::string_view key, T fallback, Read read) {
    if (!object.is_object()) return fallback;
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    try {
        return read(*it);
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(fmt::format("\"{}\": {}", key, e.what()));
    }
}

}  // namespace

std::optional<int> IntValue(const nlohmann::json& value) {
    constexpr auto lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // Unsigned comes first because is_number_integer is true for it too. Read as signed,
    // 18446744073709551615 would turn into -1 and pass the range check.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        return v <= static_cast<std::uint64_t>(hi) ? std::optional(static_cast<int>(v)) : std::nullopt;
    }
    // Goes by how the number is stored, so 3.0 is refused although it has no fraction.
    if (!value.is_number_integer()) return std::nullopt;
    const auto v = value.get<std::int64_t>();
    return v >= lo && v <= hi ? std::optional(static_cast<int>(v)) : std::nullopt;
}

int ReadInt(const nlohmann::json& value) {
    if (const auto v = IntValue(value)) return *v;
    throw std::invalid_argument(fmt::format("expected a whole number an int holds: {}", value.dump()));
}

Vector2 ReadVector2(const nlohmann::json& value) {
    if (!IsNumberArray(value, 2, 2)) throw std::invalid_argument(fmt::format("expected [x, y]: {}", value.dump()));
    return {Number(value, 0, "[x, y]"), Number(value, 1, "[x, y]")};
}

Vector3 ReadVector3(const nlohmann::json& value, float missingZ) {
    if (!IsNumberArray(value, 2, 3)) {
        throw std::invalid_argument(fmt::format("expected [x, y] or [x, y, z]: {}", value.dump()));
    }
    const float z = value.size() == 3 ? Number(value, 2, "[x, y, z]") : missingZ;
    return {Number(value, 0, "[x, y, z]"), Number(value, 1, "[x, y, z]"), z};
}

Color ReadColor(const nlohmann::json& value) {
    if (value.is_string()) return ParseHexColor(value.get<std::string>());
    if (!IsNumberArray(value, 3, 4)) {
        throw std::invalid_argument(fmt::format("expected [r, g, b], [r, g, b, a] or \"#RRGGBB\": {}", value.dump()));
    }
    // Array numbers are used as they stand, neither divided by 255 nor clamped; a missing alpha
    // means opaque.
    const float a = value.size() == 4 ? Number(value, 3, "a colour") : 1.0f;
    return {Number(value, 0, "a colour"), Number(value, 1, "a colour"), Number(value, 2, "a colour"), a};
}

GameObject* ReadObjectPath(const GameObject& from, const nlohmann::json& value) {
    if (value.is_null()) return nullptr;
    if (!value.is_string()) throw std::invalid_argument(fmt::format("expected a path of child names: {}", value.dump()));
    // The path starts at the children of from, so the objects it names must exist before this is
    // called; Templates builds the whole tree before adding components.
    const Transform* found = from.transform().Find(value.get_ref<const std::string&>());
    if (!found) {
        throw std::invalid_argument(fmt::format("\"{}\" has no child \"{}\"", from.name, value.get<std::string>()));
    }
    return found->gameObject();
}

Vector2 Vector2Field(const nlohmann::json& object, std::string_view key, Vector2 fallback) {
    return Field(object, key, fallback, [](const nlohmann::json& v) { return ReadVector2(v); });
}

Vector3 Vector3Field(const nlohmann::json& object, std::string_view key, Vector3 fallback) {
    // A two-number value takes its z from the fallback: [7, 8] with fallback (1, 2, 3) gives (7,
    // 8, 3).
    return Field(object, key, fallback, [&](const nlohmann::json& v) { return ReadVector3(v, fallback.z); });
}

Color ColorField(const nlohmann::json& object, std::string_view key, Color fallback) {
    return Field(object, key, fallback, [](const nlohmann::json& v) { return ReadColor(v); });
}

}  // namespace engine
