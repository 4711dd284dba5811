#include "engine/ui/UILabel.h"

#include "engine/ui/UIFont.h"
#include "engine/ui/UISystem.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {

void UILabel::Invalidate() { layoutDirty = true; }

void UILabel::SetText(std::string_view text) {
    if (text == textValue) return;
    textValue = std::string(text);
    Invalidate();
}

std::string UILabel::processedText() const {
    UpdateLayout();
    return UIText::PlainText(markup);
}

void UILabel::SetFont(std::string_view name) {
    if (name == fontName) return;
    fontName = std::string(name);
    Invalidate();
    // The font names the label's batch.
    MarkChanged();
}

void UILabel::SetFontSize(int size) {
    if (size == fontSizeValue) return;
    fontSizeValue = std::max(size, 1);
    Invalidate();
}

void UILabel::SetFontStyle(FontStyle s) {
    if (s == style) return;
    style = s;
    Invalidate();
}

void UILabel::SetOverflow(Overflow o) {
    if (o == overflowValue) return;
    overflowValue = o;
    Invalidate();
}

void UILabel::SetSupportEncoding(bool on) {
    if (on == encoding) return;
    encoding = on;
    Invalidate();
}

void UILabel::SetSpacing(float x, float y) {
    spacingXValue = x;
    spacingYValue = y;
    Invalidate();
}

const UIFont& UILabel::ResolveFont() const { return ui().FontOrDefault(fontName); }

UIText::Metrics UILabel::MetricsAt(float size) const {
    const UIFont& f = ResolveFont();
    UIText::Metrics m;
    m.font = &f;
    m.scale = size / static_cast<float>(f.size);
    m.spacingX = spacingXValue;
    m.spacingY = spacingYValue;
    m.bold = bold();
    return m;
}

void UILabel::UpdateLayout() const {
    // The widget's own width and height, before this pass may change them.
    const int w = UIWidget::widthField();
    const int h = UIWidget::heightField();
    // A size set from outside is measured again: kept by the clamping modes, overridden by the others.
    if (!layoutDirty && w == layoutWidth && h == layoutHeight) return;
    layoutDirty = false;
    markup = UIText::Parse(textValue, encoding, color());
    printedSizeValue = static_cast<float>(fontSizeValue);
    switch (overflowValue) {
        case Overflow::ResizeFreely:
            layout = UIText::Arrange(markup, MetricsAt(printedSizeValue), 0);
            SetSizeFromContent(static_cast<int>(std::ceil(layout.width - 0.001f)),
                               static_cast<int>(std::ceil(layout.height - 0.001f)));
            break;
        case Overflow::ResizeHeight:
            layout = UIText::Arrange(markup, MetricsAt(printedSizeValue), static_cast<float>(w));
            SetSizeFromContent(w, static_cast<int>(std::ceil(layout.height - 0.001f)));
            break;
        case Overflow::ClampContent:
            layout = UIText::Arrange(markup, MetricsAt(printedSizeValue), static_cast<float>(w));
            break;
        case Overflow::ShrinkContent:
            // The largest whole font size at which the wrapped text fits the rectangle.
            for (;;) {
                layout = UIText::Arrange(markup, MetricsAt(printedSizeValue), static_cast<float>(w));
                const bool fits = layout.height <= static_cast<float>(h) + 0.01f && layout.width <= static_cast<float>(w) + 0.01f;
                if (fits || printedSizeValue <= 1) break;
                printedSizeValue -= 1;
            }
            break;
    }
    layoutWidth = UIWidget::widthField();
    layoutHeight = UIWidget::heightField();
}

Vector2 UILabel::printedSize() const {
    UpdateLayout();
    return {layout.width, layout.height};
}

int UILabel::lineCount() const {
    UpdateLayout();
    return static_cast<int>(layout.lines.size());
}

float UILabel::printedFontSize() const {
    UpdateLayout();
    return printedSizeValue;
}

Color UILabel::ColorAt(size_t characterIndex) const {
    const UIText::Markup now = UIText::Parse(textValue, encoding, color());  // the current colour
    return characterIndex < now.glyphs.size() ? now.glyphs[characterIndex].color : color();
}

float UILabel::AlignOffset(float lineWidth) const {
    Alignment a = alignment;
    if (a == Alignment::Automatic) {
        const float px = pivotOffset().x;
        a = px < 0.25f ? Alignment::Left : px > 0.75f ? Alignment::Right : Alignment::Center;
    }
    const float room = static_cast<float>(width()) - lineWidth;
    return a == Alignment::Left ? 0 : a == Alignment::Right ? room : room * 0.5f;
}

int UILabel::GetCharacterIndexAtPosition(Vector3 world) const {
    UpdateLayout();
    const Vector3 p = transform().InverseTransformPoint(world);
    const Rect r = localRect();
    // Lines stack down from the top of the rectangle (vertically centred for a centre pivot when
    // the text is shorter than the rectangle).
    const float po = pivotOffset().y;
    const float spare = r.height - layout.height;
    const float top = r.y + r.height - (po > 0.75f ? 0 : po < 0.25f ? spare : spare * 0.5f);
    for (size_t li = 0; li < layout.lines.size(); ++li) {
        const UIText::Line& line = layout.lines[li];
        const float lineTop = top - layout.lineHeight * static_cast<float>(li);
        if (p.y > lineTop || p.y < lineTop - layout.lineHeight) continue;
        const float left = r.x + AlignOffset(line.width);
        for (size_t k = line.begin; k < line.end; ++k) {
            const float x0 = left + layout.glyphX[k];
            if (p.x >= x0 && p.x <= x0 + layout.glyphWidth[k]) return static_cast<int>(k);
        }
    }
    return -1;
}

std::string UILabel::GetUrlAtCharacterIndex(size_t characterIndex) const {
    UpdateLayout();
    if (characterIndex >= markup.glyphs.size()) return {};
    const int link = markup.glyphs[characterIndex].link;
    return link < 0 ? std::string{} : markup.links[static_cast<size_t>(link)];
}

std::string UILabel::GetUrlAtPosition(Vector3 world) const {
    const int index = GetCharacterIndexAtPosition(world);
    return index < 0 ? std::string{} : GetUrlAtCharacterIndex(static_cast<size_t>(index));
}

std::string UILabel::Describe() const {
    if (!isVisible()) return {};
    return fmt::format("[label] \"{}\"", processedText());
}

}  // namespace engine
