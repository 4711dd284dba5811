/*
 * Turns saved values into text and back, for JSON objects and for flat pair lists. Reading goes
 * through Text first and parses the result, so the type a value was stored with matters little.
 * Writing starts an ObjectText, adds members in order and ends with one Close, which hands out the
 * text. With a StringMemo, the writer copies escaped strings from its previous object, and a
 * quoting memo has a second, escaped copy built in step with the first. Close leaves that copy in
 * the memo, where Quoted finds it for as long as the text matches.
 */
#include "profile/SaveText.h"

#include "data/Cell.h"
#include "online/TimeServer.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace SaveText {

bool Present(const Json& object, const char* key) { return object.contains(key); }

bool Set(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && !it->is_null();
}

// Set is tested first because at() throws for a missing key.
bool Filled(const Json& object, const char* key) { return Set(object, key) && !Text(object.at(key)).empty(); }

// Null gives empty text, which Int, Flag and Date then hand to their parsers. Numbers fall through
// to dump, as do arrays and objects, which come back as JSON text.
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
    // Valid JSON such as [1] or 5 passes the parser, so the kind of value needs its own test.
    // Malformed text has already thrown in parse.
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
// after the backslash) or a six-byte \u00XX escape ('u'); 'h' marks a byte of a multi-byte
// UTF-8 sequence.
constexpr std::array<char, 256> MakeEscapes() {
    std::array<char, 256> table{};
    for (int c = 0; c < 0x20; ++c) table[static_cast<std::size_t>(c)] = 'u';
    for (int c = 0x80; c < 0x100; ++c) table[static_cast<std::size_t>(c)] = 'h';
    table['"'] = '"';
    table['\\'] = '\\';
    // These five control bytes lie below 0x20 and were set to 'u' by the first loop, so the short
    // escapes must be written after it.
    table['\b'] = 'b';
    table['\t'] = 't';
    table['\n'] = 'n';
    table['\f'] = 'f';
    table['\r'] = 'r';
    return table;
}
constexpr auto kEscapes = MakeEscapes();

// The bytes each byte's escape adds to the text, or kHigh for a multi-byte sequence's byte.
constexpr std::uint64_t kHigh = std::uint64_t{1} << 40;
constexpr std::array<std::uint64_t, 256> MakeExtra() {
    std::array<std::uint64_t, 256> table{};
    for (std::size_t c = 0; c < 256; ++c) {
        const char escape = kEscapes[c];
        table[c] = escape == 0 ? 0 : escape == 'u' ? 5 : escape == 'h' ? kHigh : 1;
    }
    return table;
}
constexpr auto kExtra = MakeExtra();

// Room for `count` more bytes at the end of `out`, to be written in place.
char* Grow(std::string& out, std::size_t count) {
    const std::size_t start = out.size();
    out.resize(start + count);
    return out.data() + start;
}

// The value's escaped bytes, within quotes or without.
void AppendEscaped(std::string& out, std::string_view value, bool quotes) {
    // The length first, then every byte written in place: the save file holds the other save
    // strings, themselves JSON, so it escapes some ten thousand bytes a save. Runs of bytes that
    // need no escape are copied whole.
    std::uint64_t extra = 0;
    for (const char c : value) extra += kExtra[static_cast<unsigned char>(c)];
    if (extra >= kHigh) {
        // The library checks and copies multi-byte UTF-8 itself; such a text is left to it
        // whole, so that it reads and fails alike.
        const std::string dumped = Json(std::string(value)).dump();
        // If the text is not valid UTF-8, dump has thrown before this point and out is unchanged.
        if (quotes) {
            out += dumped;
        } else {
            // dump adds its own quotes; the first and last bytes are cut off.
            out.append(dumped, 1, dumped.size() - 2);
        }
        return;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    const std::size_t start = out.size();
    // The size is exact, so the writes below need no bounds test. The three bytes a"b need 3 + 1 +
    // 2 = 6 with quotes.
    out.resize(start + value.size() + extra + (quotes ? 2 : 0));
    char* o = out.data() + start;
    if (quotes) *o++ = '"';
    const char* p = value.data();
    const char* const end = p + value.size();
    while (p != end) {
        const char* run = p;
        while (p != end && kEscapes[static_cast<unsigned char>(*p)] == 0) ++p;
        // The run is empty when two escaped bytes stand side by side, and nothing is copied then.
        std::memcpy(o, run, static_cast<std::size_t>(p - run));
        o += p - run;
        // A text that ends in a plain run stops here; reading *p would go past its end.
        if (p == end) break;
        const auto byte = static_cast<unsigned char>(*p++);
        const char escape = kEscapes[byte];
        *o++ = '\\';
        if (escape != 'u') {
            *o++ = escape;
        } else {
            *o++ = 'u';
            *o++ = '0';
            *o++ = '0';
            *o++ = kHex[byte >> 4];
            *o++ = kHex[byte & 0xF];
        }
    }
    if (quotes) *o = '"';
}

}  // namespace

void AppendString(std::string& out, std::string_view value) { AppendEscaped(out, value, true); }

// The whole text is compared, so a text from elsewhere gives null and the caller has to escape it.
// The pointer leads into the memo and its content changes with the next Close of a quoting writer.
const std::string* StringMemo::Quoted(std::string_view text) const {
    return quoting && !lastQuoted.empty() && text == last ? &lastQuoted : nullptr;
}

// Reserving the last object's length spares regrowth when the new one is about as long. The quoted
// copy opens with the outer quote that Close completes.
ObjectText::ObjectText(StringMemo& memo_) : memo(&memo_) {
    text.reserve(memo_.size);
    text += '{';
    if (memo_.quoting) {
        quoted.reserve(memo_.lastQuoted.size());
        quoted += "\"{";
    }
}

void ObjectText::Key(std::string_view key) {
    // Every member starts here: its pieces go in at once.
    const bool first = text.size() == 1;
    // Two quotes and a colon make 3 bytes, and a comma before later members makes 4: hp as the
    // first key takes 5 bytes.
    char* o = Grow(text, key.size() + (first ? 3 : 4));
    if (!first) *o++ = ',';
    *o++ = '"';
    std::memcpy(o, key.data(), key.size());
    o += key.size();
    *o++ = '"';
    *o = ':';
    if (memo == nullptr || !memo->quoting) return;
    std::uint64_t extra = 0;
    for (const char c : key) extra += kExtra[static_cast<unsigned char>(c)];
    // A name holding a quote, backslash or control byte is longer in the quoted copy, so it takes
    // this slower path. Plain names are written in place below.
    if (extra != 0) {
        if (!first) quoted += ',';
        quoted += "\\\"";
        AppendEscaped(quoted, key, false);
        quoted += "\\\":";
        return;
    }
    // Each quote is two bytes here, so the frame is 5 bytes, or 6 with the comma.
    o = Grow(quoted, key.size() + (first ? 5 : 6));
    if (!first) *o++ = ',';
    std::memcpy(o, "\\\"", 2);
    o += 2;
    std::memcpy(o, key.data(), key.size());
    o += key.size();
    std::memcpy(o, "\\\":", 3);
}

ObjectText& ObjectText::String(std::string_view key, std::string_view value) {
    Key(key);
    if (memo == nullptr) {
        AppendString(text, value);
        return *this;
    }
    // Entries go by the order of String calls, not by key. If a writer skips a member, the later
    // ones meet another's entry, fail the comparison with raw and are escaped anew, so the output
    // stays right and only the saving is lost.
    if (next == memo->entries.size()) memo->entries.emplace_back();
    StringMemo::Entry& entry = memo->entries[next++];
    // An empty form was never written, or its text was refused.
    if (entry.json.empty() || entry.raw != value) {
        // Both forms are cleared first and raw is set last. If AppendString throws, json stays
        // empty and the next call escapes again instead of copying an old form.
        entry.json.clear();
        entry.quoted.clear();
        AppendString(entry.json, value);
        entry.raw.assign(value);
    }
    text += entry.json;
    if (memo->quoting) {
        // The JSON form is escaped once more, its own quotes included: "a" becomes \"a\". This is
        // done once for each changed value and kept in the entry.
        if (entry.quoted.empty()) AppendEscaped(entry.quoted, entry.json, false);
        quoted += entry.quoted;
    }
    return *this;
}

ObjectText& ObjectText::Int(std::string_view key, long long value) {
    Key(key);
    // The longest 64-bit value takes 20 characters with its sign. to_chars writes no terminator,
    // so the end pointer bounds the append.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
    if (memo != nullptr && memo->quoting) quoted.append(digits, end);
    return *this;
}

ObjectText& ObjectText::Bool(std::string_view key, bool value) {
    Key(key);
    const char* word = value ? "true" : "false";
    text += word;
    if (memo != nullptr && memo->quoting) quoted += word;
    return *this;
}

// The JSON is not checked, so a malformed value would break the whole object. It has no memo entry
// and is escaped on each call when quoting.
ObjectText& ObjectText::Raw(std::string_view key, std::string_view json) {
    Key(key);
    text += json;
    if (memo != nullptr && memo->quoting) AppendEscaped(quoted, json, false);
    return *this;
}

std::string ObjectText::Close() {
    text += '}';
    if (memo != nullptr) {
        memo->size = text.size();
        if (memo->quoting) {
            quoted += "}\"";
            // last is copied before text is moved out below, since Quoted compares against it.
            memo->last = text;
            memo->lastQuoted = std::move(quoted);
        }
    }
    return std::move(text);
}

// Pieces are not escaped, so one that contains the separator would read back as two. An empty
// piece still gets its separator.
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
    // The branch is chosen at compile time because std::to_string has no form for a string.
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
        // The text is empty only before the first pair: even an empty key leaves a separator and a
        // value behind.
        if (!text.empty()) text += separator;
        text += KeyText(key);
        text += separator;
        text += std::to_string(value);
    }
    return text;
}

// The map is not cleared, so keys it already holds count as repeats. Pairs read before a throw
// stay in it.
template <typename K>
void ReadPairsOf(const std::string& text, OrderedDic<K, int>& map, bool firstWins, char separator) {
    const auto pieces = Cell::Split(text, separator);
    // 3/10/5 splits into three pieces and is refused before any pair is added.
    if (pieces.size() % 2 != 0) throw std::invalid_argument("pair list '" + text + "' has a key without a value");
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
        const K key = ParseKey<K>(pieces[i]);
        const int value = Cell::ParseInt(pieces[i + 1]);
        // From 3/10/3/20, firstWins keeps 10 for key 3; without it the second 3 throws.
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
