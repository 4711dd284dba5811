/*
 * Decides whether a nickname may be used: the name is decoded to code points, each one is held
 * against a fixed table of ranges, and the raw bytes are then searched for banned words. The
 * checker neither splits nor trims the words it is given, so the list has to be prepared with the
 * two line helpers first. Nothing here keeps state.
 */
#include "lobby/NicknameFilter.h"

#include "data/Cell.h"
#include "engine/Utf8.h"

namespace nickname {

namespace {

bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

struct Range {
    // Both ends belong to the range.
    char32_t first;
    char32_t last;
};

// Space, digits, Latin letters, the Latin-1 letters and signs, Latin Extended-A and -B, the
// combining marks, Thai, Latin Extended Additional, Hiragana and Katakana, the CJK ideographs and
// the Hangul syllables.
constexpr Range kAllowed[] = {
    {U' ', U' '},         {U'0', U'9'},         {U'A', U'Z'},         {U'a', U'z'},
    {0x00C0, 0x024F},     {0x0300, 0x036F},     {0x0E00, 0x0E7F},     {0x1E00, 0x1EFF},
    {0x3040, 0x30FC},     {0x4E00, 0x9FFF},     {0xAC00, 0xD7A3},
};

}  // namespace

std::optional<std::u32string> Decode(std::string_view text) { return engine::Utf8::Decode(text); }

bool Allowed(char32_t c) {
    for (const Range& range : kAllowed) {
        if (c >= range.first && c <= range.last) return true;
    }
    return false;
}

// "A" counts 1 and U+1F600 counts 2, a surrogate pair.
int Utf16Length(const std::u32string& text) {
    int units = 0;
    for (char32_t c : text) units += c > 0xFFFF ? 2 : 1;
    return units;
}

std::vector<std::string> SplitLines(std::string_view text) { return Cell::Split(text, '\n'); }

std::string Trim(std::string_view line) {
    while (!line.empty() && Space(line.front())) line.remove_prefix(1);
    while (!line.empty() && Space(line.back())) line.remove_suffix(1);
    return std::string(line);
}

int Check(std::string_view name, const std::vector<std::string>& badNicks) {
    const auto decoded = Decode(name);
    if (!decoded) return 0;
    for (char32_t c : *decoded) {
        // The table lets a space through, so it is refused here.
        if (c == U' ' || !Allowed(c)) return 0;
    }
    for (const std::string& word : badNicks) {
        // An empty word would be found in every name and refuse them all.
        if (!word.empty() && name.find(word) != std::string_view::npos) return 0;
    }
    return 1;
}

}  // namespace nickname
