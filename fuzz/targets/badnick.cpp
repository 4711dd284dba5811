// The banned-word list as the lobby loads it: split at line feeds, each entry trimmed. The lines
// join back to the text, a trimmed entry has no white space at its ends and no line feed, and a
// name that holds any entry is refused.
#include "fuzz/FuzzSupport.h"
#include "lobby/NicknameFilter.h"

#include <cctype>

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    std::vector<std::string> words = nickname::SplitLines(text);
    std::string joined;
    for (std::size_t i = 0; i < words.size(); ++i) joined += (i == 0 ? "" : "\n") + words[i];
    FUZZ_CHECK(joined == text, "the lines do not join back to the text");
    for (std::string& word : words) {
        word = nickname::Trim(word);
        FUZZ_CHECK(word.find('\n') == std::string::npos, "an entry holds a line feed");
        if (word.empty()) continue;
        const auto front = static_cast<unsigned char>(word.front());
        const auto back = static_cast<unsigned char>(word.back());
        FUZZ_CHECK(!std::isspace(front) && !std::isspace(back), "'{}' keeps white space at an end", word);
    }
    for (const std::string& word : words) {
        if (word.empty()) continue;
        FUZZ_CHECK(nickname::Check("x" + word + "x", words) == 0, "a name holding '{}' passed", word);
    }
    return 0;
}
