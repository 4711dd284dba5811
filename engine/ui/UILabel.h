#pragma once
#include "engine/ui/UIText.h"
#include "engine/ui/UIWidget.h"

#include <string>
#include <string_view>

namespace engine {

class UIFont;

// A text widget. Its size follows the text as the overflow mode says, measured with the metrics of
// its font from the content data, so screens can size bubbles and boxes around it.
class UILabel : public UIWidget {
public:
    enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
    enum class Alignment { Automatic, Left, Center, Right };
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

    const std::string& text() const { return textValue; }
    void SetText(std::string_view text);
    // The text as shown: markup removed (when encoding is on), as UTF-8.
    std::string processedText() const;

    const std::string& font() const { return fontName; }
    void SetFont(std::string_view name);
    int fontSize() const { return fontSizeValue; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return style; }
    void SetFontStyle(FontStyle s);
    bool bold() const { return style == FontStyle::Bold || style == FontStyle::BoldAndItalic; }

    Overflow overflow() const { return overflowValue; }
    void SetOverflow(Overflow o);
    Alignment alignment = Alignment::Automatic;
    bool supportEncoding() const { return encoding; }
    void SetSupportEncoding(bool on);
    float spacingX() const { return spacingXValue; }
    float spacingY() const { return spacingYValue; }
    void SetSpacing(float x, float y);

    // The printed text's size in design points, and its lines, after wrapping and shrinking.
    Vector2 printedSize() const;
    int lineCount() const;
    // The font size actually printed: below fontSize when ShrinkContent had to shrink the text.
    float printedFontSize() const;
    // The colour of the n-th shown character (markup colours applied), for checks.
    Color ColorAt(size_t characterIndex) const;

    // The link target under a world position ("[url=target]...[/url]"), or empty.
    std::string GetUrlAtPosition(Vector3 world) const;
    std::string GetUrlAtCharacterIndex(size_t characterIndex) const;
    // Index of the shown character under a world position, or -1.
    int GetCharacterIndexAtPosition(Vector3 world) const;

    std::string materialKey() const override { return "font:" + fontName; }
    std::string Describe() const override;

protected:
    void UpdateLayout() const override;

private:
    void Invalidate();
    const UIFont& ResolveFont() const;
    UIText::Metrics MetricsAt(float fontSize) const;
    float AlignOffset(float lineWidth) const;

    std::string textValue;
    std::string fontName;
    int fontSizeValue = 32;
    FontStyle style = FontStyle::Normal;
    Overflow overflowValue = Overflow::ResizeFreely;
    bool encoding = true;
    float spacingXValue = 0, spacingYValue = 0;

    mutable bool layoutDirty = true;
    mutable UIText::Markup markup;
    mutable UIText::Layout layout;
    mutable float printedSizeValue = 32;
    mutable int layoutWidth = -1, layoutHeight = -1;  // the size the layout was made for
};

}  // namespace engine
