/*
 * Turns label text into styled glyphs and breaks them into measured lines. Parse decodes the UTF-8
 * and resolves the bracket tags, so each glyph carries its own colour, bold flag and link index.
 * Arrange works on that glyph list alone; its arrays run parallel to it and its lines are index
 * ranges into it, so a Layout is only meaningful beside its Markup. No state is kept between
 * calls.
 */
#include "engine/ui/UIText.h"

#include "engine/ui/UIFont.h"

#include <cmath>
#include <optional>

namespace engine {
namespace {

int HexDigit(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

std::optional<float> HexByte(const std::u32string& s, size_t at) {
    const int hi = HexDigit(s[at]), lo = HexDigit(s[at + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    return static_cast<float>(hi * 16 + lo) / 255.0f;
}

// One bad digit rejects the whole tag, which makes Parse print it as text. The tag's alpha is
// scaled by baseAlpha, so a faded label fades its coloured parts too: "ff000080" with baseAlpha
// 0.5 gives 128 / 255 * 0.5, about 0.25.
std::optional<Color> ParseColor(const std::u32string& tag, float baseAlpha) {
    if (tag.size() != 6 && tag.size() != 8) return std::nullopt;
    Color c;
    for (size_t i = 0; i < tag.size(); i += 2) {
        const auto v = HexByte(tag, i);
        if (!v) return std::nullopt;
        (i == 0 ? c.r : i == 2 ? c.g : i == 4 ? c.b : c.a) = *v;
    }
    c.a = (tag.size() == 8 ? c.a : 1.0f) * baseAlpha;
    return c;
}

bool IsWide(char32_t c) { return c >= 0x1100; }

}  // namespace

std::u32string UIText::Decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
        // cannot start a sequence. The length test below comes before the continuation bytes are
        // read, so a cut-off sequence never reads past the end.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
            out.push_back(0xFFFD);  // a broken byte stands for one unknown character
            ++i;
            continue;
        }
        // The lead gives its payload bits and each continuation byte adds six: C3 A9 gives 3, then
        // 3 << 6 | 0x29 = 0xE9.
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((n & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (n & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Skips the lead byte only, so the byte that broke the sequence is tried again as a
            // start of its own.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string UIText::Encode(std::u32string_view codes) {
    std::string out;
    for (const char32_t c : codes) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

UIText::Markup UIText::Parse(std::string_view text, bool encoding, Color baseColor) {
    const std::u32string s = Decode(text);
    Markup m;
    // The base colour stays at the bottom: "[-]" pops only what lies above it, so colors.back() is
    // valid for every glyph.
    std::vector<Color> colors{baseColor};
    int boldDepth = 0;
    int link = -1;
    for (size_t i = 0; i < s.size(); ++i) {
        if (encoding && s[i] == '[') {
            const size_t close = s.find(']', i + 1);
            if (close != std::u32string::npos) {
                const std::u32string tag = s.substr(i + 1, close - i - 1);
                bool known = true;
                if (tag == U"-") {
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag == U"b") {
                    ++boldDepth;
                } else if (tag == U"/b") {
                    if (boldDepth > 0) --boldDepth;
                } else if (tag == U"i" || tag == U"/i" || tag == U"u" || tag == U"/u" || tag == U"s" || tag == U"/s" ||
                           tag == U"sub" || tag == U"/sub" || tag == U"sup" || tag == U"/sup" || tag == U"c" ||
                           tag == U"/c") {
                    // styles that change neither metrics nor colour
                } else if (tag.rfind(U"url=", 0) == 0) {
                    // Links do not nest: a second "[url=" replaces the open one, and "[/url]" ends
                    // linking altogether.
                    m.links.push_back(Encode(tag.substr(4)));
                    link = static_cast<int>(m.links.size()) - 1;
                } else if (tag == U"/url") {
                    link = -1;
                } else if (const auto c = ParseColor(tag, baseColor.a)) {
                    colors.push_back(*c);
                } else {
                    // Only the bracket gets printed and scanning goes on right behind it, so
                    // "[x[b]" prints "[x" and still turns bold on.
                    known = false;
                }
                if (known) {
                    i = close;
                    continue;
                }
            }
        }
        m.glyphs.push_back({s[i], colors.back(), boldDepth > 0, link});
    }
    return m;
}

std::string UIText::PlainText(const Markup& markup) {
    std::u32string codes;
    codes.reserve(markup.glyphs.size());
    for (const Glyph& g : markup.glyphs) codes.push_back(g.code);
    return Encode(codes);
}

std::string UIText::Strip(std::string_view text) { return PlainText(Parse(text, true, Color::White())); }

// With advances of 10, no spacingX and maxWidth 45, "ab cd" overflows at d (40 + 10). The line
// closes at the space as range 0 to 2, width 20; c moves to x 0 of the next line and d follows at
// 10. Without a font all advances are 0.
UIText::Layout UIText::Arrange(const Markup& markup, const Metrics& metrics, float maxWidth) {
    Layout out;
    const auto& g = markup.glyphs;
    out.glyphX.assign(g.size(), 0);
    out.glyphWidth.assign(g.size(), 0);
    out.lineHeight = (metrics.font ? metrics.font->lineHeight : 0) * metrics.scale + metrics.spacingY;
    for (size_t i = 0; i < g.size(); ++i) {
        if (g[i].code == '\n' || !metrics.font) continue;
        out.glyphWidth[i] = metrics.font->Advance(g[i].code, metrics.bold || g[i].bold) * metrics.scale;
    }

    // Greedy filling: the line is closed before a glyph that would overflow it, at the last break
    // opportunity when there is one: a space (dropped) or the gap after a wide glyph.
    Line line;
    float x = 0;
    size_t breakEnd = SIZE_MAX, breakNext = SIZE_MAX;
    // The width is the largest right edge, not the last one, because a negative spacingX can pull
    // a later glyph back. Clearing the break marks keeps the next line from breaking at a place in
    // this one.
    auto closeLine = [&](size_t end, size_t next) {
        line.end = end;
        line.width = 0;
        for (size_t k = line.begin; k < end; ++k) {
            line.width = std::max(line.width, out.glyphX[k] + out.glyphWidth[k]);
        }
        out.lines.push_back(line);
        line = Line{next, next, 0};
        x = 0;
        breakEnd = breakNext = SIZE_MAX;
    };
    auto place = [&](size_t k) {
        const float s = k == line.begin ? 0 : x + metrics.spacingX;
        out.glyphX[k] = s;
        x = s + out.glyphWidth[k];
        if (g[k].code == ' ') {
            breakEnd = k;
            breakNext = k + 1;
        } else if (IsWide(g[k].code)) {
            breakEnd = breakNext = k + 1;
        }
    };
    for (size_t i = 0; i < g.size(); ++i) {
        if (g[i].code == '\n') {
            closeLine(i, i + 1);
            continue;
        }
        const float start = i == line.begin ? 0 : x + metrics.spacingX;
        // A line's first glyph never overflows, so each line takes at least one and the loop moves
        // on. Spaces may hang past the limit, and the 0.01 keeps rounding from wrapping a line
        // that just fits.
        const bool overflows = maxWidth > 0 && i > line.begin && g[i].code != ' ' &&
                               start + out.glyphWidth[i] > maxWidth + 0.01f;
        if (overflows) {
            if (breakEnd != SIZE_MAX && breakEnd > line.begin) {
                // Copied because closeLine resets breakNext, and the loop below still needs it.
                const size_t next = breakNext;
                closeLine(breakEnd, next);
                for (size_t k = next; k < i; ++k) place(k);  // the carried-over word
            } else {
                closeLine(i, i);
            }
        }
        place(i);
    }
    // Runs for empty text too, which therefore has one empty line, as does the end of a text
    // closing with a newline.
    closeLine(g.size(), g.size());
    for (const Line& l : out.lines) out.width = std::max(out.width, l.width);
    // lineHeight already holds spacingY, so the gap under the last line comes off: two lines of 20
    // + 4 make 44.
    out.height = out.lines.empty() ? 0 : out.lineHeight * static_cast<float>(out.lines.size()) - metrics.spacingY;
    return out;
}

}  // namespace engine
