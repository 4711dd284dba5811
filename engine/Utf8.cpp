/*
 * Turns UTF-8 bytes into code points in one strict pass, answering nullopt at the first malformed
 * sequence rather than a partial result.
 */
#include "engine/Utf8.h"

namespace engine {

std::optional<std::u32string> Utf8::Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, c = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, c = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, c = lead & 0x07, least = 0x10000;
        } else {
            return std::nullopt;
        }
        // Checked before reading on: the lead byte and all its continuation bytes must lie within
        // the text.
        if (text.size() - i <= static_cast<std::size_t>(extra)) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            // For E2 82 AC, c goes from 0x2 to 0x82 to 0x20AC.
            c = (c << 6) | (next & 0x3F);
        }
        // The least bound refuses overlong forms: C0 80 decodes to 0, below 0x80. Surrogates and
        // values past 0x10FFFF are refused as well.
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        out.push_back(c);
        i += 1 + extra;
    }
    return out;
}

}  // namespace engine
