#include "profile/SaveText.h"

#include "data/Cell.h"
#include "online/TimeServer.h"

#include <nlohmann/json.hpp>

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

void AppendString(std::string& out, std::string_view value) {
    static constexpr char kHex[] = "0123456789abcdef";
    const std::size_t start = out.size();
    out.reserve(start + value.size() + value.size() / 4 + 2);
    out += '"';
    const char* plain = value.data();
    const char* const end = value.data() + value.size();
    for (const char* p = plain; p != end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') continue;
        if (c >= 0x80) {
            // The library checks and copies multi-byte UTF-8 itself; such a text is left to it
            // whole, so that it reads and fails alike.
            out.resize(start);
            out += Json(std::string(value)).dump();
            return;
        }
        out.append(plain, p);
        plain = p + 1;
        out += '\\';
        switch (c) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '\b': out += 'b'; break;
            case '\t': out += 't'; break;
            case '\n': out += 'n'; break;
            case '\f': out += 'f'; break;
            case '\r': out += 'r'; break;
            default:
                out.append("u00", 3);
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
        }
    }
    out.append(plain, end);
    out += '"';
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
