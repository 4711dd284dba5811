#pragma once
#include "engine/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UIFont;

// Label text: the markup labels understand and the way a text breaks into lines.
//
// Markup: "[rrggbb]" or "[rrggbbaa]" starts a colour and "[-]" goes back to the one before; "[b]",
// "[i]", "[u]", "[s]", "[sub]", "[sup]", "[c]" and their "[/..]" set styles; "[url=target]" and
// "[/url]" mark a link. Any other bracket is printed as it stands.
class UIText {
public:
    struct Glyph {
        char32_t code = 0;
        Color color;
        bool bold = false;
        int link = -1;  // index into Markup::links
    };
    struct Markup {
        std::vector<Glyph> glyphs;
        std::vector<std::string> links;
    };
    struct Line {
        size_t begin = 0, end = 0;  // glyph range, the breaking space or newline excluded
        float width = 0;
    };
    struct Layout {
        std::vector<Line> lines;
        std::vector<float> glyphX;  // left edge of each glyph from its line's start
        std::vector<float> glyphWidth;
        float width = 0, height = 0;
        float lineHeight = 0;
    };
    struct Metrics {
        const UIFont* font = nullptr;
        float scale = 1;     // label font size over the font's native size
        float spacingX = 0, spacingY = 0;
        bool bold = false;   // the label's own style; "[b]" adds to it
    };

    // With encoding off, every character stands as it is, brackets included.
    static Markup Parse(std::string_view text, bool encoding, Color baseColor);
    // The text without its markup, as UTF-8.
    static std::string Strip(std::string_view text);
    static std::string PlainText(const Markup& markup);
    // Breaks at spaces (or anywhere inside a word wider than the line, and between wide characters)
    // so that no line is wider than maxWidth; maxWidth 0 or less breaks only at newlines.
    static Layout Arrange(const Markup& markup, const Metrics& metrics, float maxWidth);

    static std::u32string Decode(std::string_view utf8);
    static std::string Encode(std::u32string_view codes);
};

}  // namespace engine
