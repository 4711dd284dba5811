#pragma once
#include "data/OrderedDic.h"
#include "engine/DateTime.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The shared pieces of the profile's save strings: member presence tests, values read through
// their text form (a number and the same decimal in a string read alike), dates as date text and
// the flat "/" lists. Every reader throws on text that does not parse.
namespace SaveText {

using Json = nlohmann::ordered_json;

// The key exists.
bool Present(const Json& object, const char* key);
// The key exists and is not null.
bool Set(const Json& object, const char* key);
// Set, and its text is not empty.
bool Filled(const Json& object, const char* key);

// A value's text: a string as it stands, a number in decimal, a flag as True or False.
std::string Text(const Json& value);
int Int(const Json& value);
bool Flag(const Json& value);
engine::DateTime Date(const Json& value);

// A JSON object from a save text; throws for anything else.
Json ParseObject(std::string_view text);

std::string DateText(engine::DateTime date);
engine::DateTime ParseDate(std::string_view text);

// What a writer's string members were escaped to last time, by their places in its object, so
// that a member whose text did not change is copied rather than escaped again; and the object's
// last length, reserved at once. A quoting memo also keeps the object's last text as it stands
// inside another JSON text (AppendString's form), built from its members' own quoted forms: the
// save file holds the profile's save strings so.
class StringMemo {
public:
    StringMemo() = default;
    explicit StringMemo(bool quoting_) : quoting(quoting_) {}
    // AppendString's form of `text` when it is the object's last text; else nothing.
    const std::string* Quoted(std::string_view text) const;

private:
    friend class ObjectText;
    struct Entry {
        std::string raw, json, quoted;
    };
    std::vector<Entry> entries;
    std::size_t size = 0;
    bool quoting = false;
    std::string last, lastQuoted;
};

// A JSON object written member by member straight into its text, exactly as the JSON library's
// compact dump writes the same object (members in the order written, its escapes, its integers),
// so that a save builds no document. Member names are the writers' own literals, written as
// they stand.
class ObjectText {
public:
    ObjectText() : text(1, '{') {}
    // One memo serves one writer, and one object of it at a time.
    explicit ObjectText(StringMemo& memo);
    ObjectText& String(std::string_view key, std::string_view value);
    ObjectText& Int(std::string_view key, long long value);
    ObjectText& Int(std::string_view key, int value) { return Int(key, static_cast<long long>(value)); }
    ObjectText& Bool(std::string_view key, bool value);
    // A member whose value is already JSON text, written as it stands.
    ObjectText& Raw(std::string_view key, std::string_view json);
    // A flag is not a number, nor a number a flag: each says which it writes.
    ObjectText& Int(std::string_view key, bool value) = delete;
    ObjectText& Bool(std::string_view key, int value) = delete;
    // The object's text; the writer is spent.
    std::string Close();

private:
    void Key(std::string_view key);
    std::string text;
    StringMemo* memo = nullptr;
    std::size_t next = 0;
    // The text as it stands quoted, kept beside it for a quoting memo.
    std::string quoted;
};

// Appends the value as the library writes a JSON string; throws as it does for text that is not
// UTF-8.
void AppendString(std::string& out, std::string_view value);

// Pieces joined by one separator.
std::string Join(const std::vector<std::string>& pieces, char separator);
std::string JoinInts(const std::vector<int>& values, char separator);

// key, value, key, value ... joined by the separator; empty for an empty map.
std::string PairList(const OrderedDic<int, int>& map, char separator = '/');
std::string PairList(const OrderedDic<std::string, int>& map, char separator = '/');

// Reads key, value pairs from a list; an odd number of pieces throws. With firstWins a repeated
// key keeps its first value, otherwise it throws.
void ReadPairs(const std::string& text, OrderedDic<int, int>& map, bool firstWins, char separator = '/');
void ReadPairs(const std::string& text, OrderedDic<std::string, int>& map, bool firstWins, char separator = '/');

}  // namespace SaveText
