#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Strict UTF-8, for text that came from outside and is checked rather than shown.
class Utf8 {
public:
    // The code points of a UTF-8 text; none for a text that is not valid UTF-8 (a bad or missing
    // continuation byte, an overlong form, a surrogate, a value past U+10FFFF).
    static std::optional<std::u32string> Decode(std::string_view text);
};

}  // namespace engine
