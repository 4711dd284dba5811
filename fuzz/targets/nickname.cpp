// A typed nickname through the filter's UTF-8 decoder and character rules. A text that decodes
// encodes back to the very same bytes (so no overlong form, surrogate or stray byte is taken), and
// a name passes only when every code point is an allowed one other than the space.
#include "fuzz/FuzzSupport.h"
#include "lobby/NicknameFilter.h"

namespace {

std::string Encode(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view name = fuzz::Text(data, size);
    const auto decoded = nickname::Decode(name);
    const int verdict = nickname::Check(name, {});
    if (!decoded) {
        FUZZ_CHECK(verdict == 0, "a text that does not decode passed");
        return 0;
    }
    FUZZ_CHECK(Encode(*decoded) == name, "the decoded text encodes to other bytes");
    FUZZ_CHECK(nickname::Utf16Length(*decoded) >= static_cast<int>(decoded->size()), "fewer UTF-16 units than code points");
    bool allowed = true;
    for (char32_t c : *decoded) allowed = allowed && c != U' ' && nickname::Allowed(c);
    FUZZ_CHECK(verdict == (allowed ? 1 : 0), "the verdict {} disagrees with the characters", verdict);
    if (allowed && !name.empty()) {
        FUZZ_CHECK(nickname::Check(name, {std::string(name)}) == 0, "a name that is a banned word passed");
    }
    return 0;
}
