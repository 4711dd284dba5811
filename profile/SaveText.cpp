#include "profile/SaveText.h"

#include "data/Cell.h"
#include "online/TimeServer.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <stdexcept>

namespace SaveText {

bool Present(const Json& object, const char* key) { return object.contains(key); }

bool Set(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && !it->is_null();
}

bool Filled(const Json& object, const char* key) { return Set(object, key) && !Text(object.at(key)).empty(); }

std::string Text(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_null()) return {};
    return value.dump();
}

int Int(const Json& value) { return Cell::ParseInt(Text(value)); }

bool Flag(const Json& value) { return Cell::ParseFlag(Text(value)); }

engine::DateTime Date(const Json& value) { return ParseDate(Text(value)); }

Json ParseObject(std::string_view text) {
    Json object = Json::parse(text);
    if (!object.is_object()) throw std::invalid_argument("save text is not a JSON object");
    return object;
}

std::string DateText(engine::DateTime date) { return TimeServer::GetDateTimeString(date); }

engine::DateTime ParseDate(std::string_view text) {
    const auto date = TimeServer::GetDateTimeByString(text);
    if (!date) throw std::invalid_argument("'" + std::string(text) + "' is not a date text");
    return *date;
}

namespace {

// What the library writes for an ASCII byte: the byte itself (0), a two-byte escape (the letter
// after the backslash) or a six-byte \u00XX escape ('u').
constexpr std::array<char, 128> MakeEscapes() {
    std::array<char, 128> table{};
    for (int c = 0; c < 0x20; ++c) table[static_cast<std::size_t>(c)] = 'u';
    table['"'] = '"';
    table['\\'] = '\\';
    table['\b'] = 'b';
    table['\t'] = 't';
    table['\n'] = 'n';
    table['\f'] = 'f';
    table['\r'] = 'r';
    return table;
}
constexpr auto kEscapes = MakeEscapes();

}  // namespace

void AppendString(std::string& out, std::string_view value) {
    // The length first, then every byte written in place: the save file holds the other save
    // strings, themselves JSON, so it escapes some ten thousand bytes a save.
    std::size_t extra = 0;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            // The library checks and copies multi-byte UTF-8 itself; such a text is left to it
            // whole, so that it reads and fails alike.
            out += Json(std::string(value)).dump();
            return;
        }
        const char escape = kEscapes[byte];
        extra += escape == 0 ? 0 : escape == 'u' ? 5 : 1;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    const std::size_t start = out.size();
    out.resize(start + value.size() + extra + 2);
    char* o = out.data() + start;
    *o++ = '"';
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        const char escape = kEscapes[byte];
        if (escape == 0) {
            *o++ = c;
        } else if (escape != 'u') {
            *o++ = '\\';
            *o++ = escape;
        } else {
            *o++ = '\\';
            *o++ = 'u';
            *o++ = '0';
            *o++ = '0';
            *o++ = kHex[byte >> 4];
            *o++ = kHex[byte & 0xF];
        }
    }
    *o = '"';
}

void ObjectText::Key(std::string_view key) {
    if (text.size() > 1) text += ',';
    text += '"';
    text += key;
    text += "\":";
}

ObjectText& ObjectText::String(std::string_view key, std::string_view value) {
    Key(key);
    AppendString(text, value);
    return *this;
}

ObjectText& ObjectText::Int(std::string_view key, long long value) {
    Key(key);
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
    return *this;
}

ObjectText& ObjectText::Bool(std::string_view key, bool value) {
    Key(key);
    text += value ? "true" : "false";
    return *this;
}

ObjectText& ObjectText::Raw(std::string_view key, std::string_view json) {
    Key(key);
    text += json;
    return *this;
}

std::string ObjectText::Close() {
    text += '}';
    return std::move(text);
}

std::string Join(const std::vector<std::string>& pieces, char separator) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

std::string JoinInts(const std::vector<int>& values, char separator) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += separator;
        text += std::to_string(values[i]);
    }
    return text;
}

namespace {

template <typename K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else {
        return std::to_string(key);
    }
}

template <typename K>
K ParseKey(const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else {
        return Cell::ParseInt(text);
    }
}

template <typename K>
std::string PairListOf(const OrderedDic<K, int>& map, char separator) {
    std::string text;
    for (const auto& [key, value] : map) {
        if (!text.empty()) text += separator;
        text += KeyText(key);
        text += separator;
        text += std::to_string(value);
    }
    return text;
}

template <typename K>
void ReadPairsOf(const std::string& text, OrderedDic<K, int>& map, bool firstWins, char separator) {
    const auto pieces = Cell::Split(text, separator);
    if (pieces.size() % 2 != 0) throw std::invalid_argument("pair list '" + text + "' has a key without a value");
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
        const K key = ParseKey<K>(pieces[i]);
        const int value = Cell::ParseInt(pieces[i + 1]);
        if (!map.TryAdd(key, value) && !firstWins) {
            throw std::invalid_argument("pair list '" + text + "' names a key twice");
        }
    }
}

}  // namespace

std::string PairList(const OrderedDic<int, int>& map, char separator) { return PairListOf(map, separator); }
std::string PairList(const OrderedDic<std::string, int>& map, char separator) { return PairListOf(map, separator); }

void ReadPairs(const std::string& text, OrderedDic<int, int>& map, bool firstWins, char separator) {
    ReadPairsOf(text, map, firstWins, separator);
}
void ReadPairs(const std::string& text, OrderedDic<std::string, int>& map, bool firstWins, char separator) {
    ReadPairsOf(text, map, firstWins, separator);
}

}  // namespace SaveText
