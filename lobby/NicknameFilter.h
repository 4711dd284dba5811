#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The nickname rules on code points: the text must decode as UTF-8, hold no space, use only the
// letters and digits of the allowed scripts (and their combining marks), and hold no banned word.
namespace nickname {

// The code points of a UTF-8 text; none for a text that is not valid UTF-8 (a bad or missing
// continuation byte, an overlong form, a surrogate, a value past U+10FFFF).
std::optional<std::u32string> Decode(std::string_view text);
// A code point of the allowed set (the space among them; the space test comes before).
bool Allowed(char32_t c);
// The text's length in UTF-16 code units.
int Utf16Length(const std::u32string& text);
// The banned-word list's lines, split at line feeds, as they stand.
std::vector<std::string> SplitLines(std::string_view text);
// A line without the white space at its ends (a carriage return included); the list trims its
// entries one a frame.
std::string Trim(std::string_view line);
// 1 when the name passes, 0 when it is refused; the words are compared ordinally, case-sensitive.
int Check(std::string_view name, const std::vector<std::string>& badNicks);

}  // namespace nickname
