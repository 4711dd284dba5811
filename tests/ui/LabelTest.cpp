/*
 * Builds labels through the UI fixture and reads back what each one works out: the text without
 * markup, the colour of a character, the rectangle, the line count, the printed font size and the
 * link under a point. Most expected numbers follow from the round metrics of the test font, so a
 * position or a character index can be checked by hand. The last test loads a small document of
 * fonts and atlases and checks which entries the UI system takes in.
 */
#include "UIFixture.h"

#include "engine/ui/UIText.h"

using engine::Color;
using engine::UILabel;
using engine::UIText;
using engine::Vector3;

namespace {

class Labels : public uitest::UITest {};

TEST(UIText, MarkupIsStrippedAndColoursNest) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // A colour tag needs six or eight hex digits, so [abc], [12345] and [ff00] stay as plain text.
    // A [-] is dropped even when no colour is open.
    const Case cases[] = {
        {"[ff0000]Red[-] text", "Red text"},
        {"[00FF84]A[0000ff]B[-]C[-]D", "ABCD"},
        {"[ff000080]half[-]", "half"},
        {"[b]Bold[/b] [i]it[/i] [u]u[/u] [s]s[/s] [sub]1[/sub][sup]2[/sup] [c]c[/c]", "Bold it u s 12 c"},
        {"[url=https://example.com/a?b=1]link[/url]!", "link!"},
        {"[abc] and [12345] and [ff00] stay", "[abc] and [12345] and [ff00] stay"},
        {"open [ at the end", "open [ at the end"},
        {"[-] with nothing to close", " with nothing to close"},
        {"한글 [ff0000]색[-]", "한글 색"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UIText::Strip(c.text), c.shown);
    }
}

TEST_F(Labels, ColourTagsColourTheirCharactersOnly) {
    UILabel* l = Label("Notice", Object("Screen"), "[ff0000]Red[-] [00FF84]g[0000ff]b[-]g[-] plain");
    l->SetColor({1, 1, 1, 0.5f});
    EXPECT_EQ(l->processedText(), "Red gbg plain");
    // The indices below count characters of the processed text: the first space is 3, the g b g
    // run 4 to 6, the p of "plain" 8. Six-digit tags give no alpha, so the label's 0.5 shows in
    // their colours too. Hex 84 is 132.
    const Color red{1, 0, 0, 0.5f}, green{0, 1, 132 / 255.0f, 0.5f}, blue{0, 0, 1, 0.5f}, own{1, 1, 1, 0.5f};
    EXPECT_EQ(l->ColorAt(0), red);
    EXPECT_EQ(l->ColorAt(2), red);
    EXPECT_EQ(l->ColorAt(3), own);
    EXPECT_EQ(l->ColorAt(4), green);
    EXPECT_EQ(l->ColorAt(5), blue);
    // Closing the blue tag returns to the green one around it, not to the label's own colour.
    EXPECT_EQ(l->ColorAt(6), green);
    EXPECT_EQ(l->ColorAt(8), own);

    l->SetSupportEncoding(false);
    EXPECT_EQ(l->processedText(), "[ff0000]Red[-] [00FF84]g[0000ff]b[-]g[-] plain");
}

// The test font: 10 points a character at size 10 ("W" 20), one more when bold, lines 12 apart.
TEST_F(Labels, SizeFollowsTheTextTheFontAndTheOverflow) {
    struct Case {
        const char* name;
        const char* text;
        int fontSize;
        bool bold;
        UILabel::Overflow overflow;
        int width, height;  // the rectangle before, for the modes that keep it
        int expectWidth, expectHeight, expectLines;
    };
    using O = UILabel::Overflow;
    // A line breaks when the next word would pass the width: "aaa bbb" is 70 wide, so 65 gives
    // three lines and 70 gives two. Ten letters at width 40 split into 4, 4 and 2. Bold is charged
    // per bold character: 5 x 11 = 55, or 50 + 2 when markup covers two letters. A trailing
    // newline opens one more line.
    const Case cases[] = {
        {"one line", "Hello", 10, false, O::ResizeFreely, 0, 0, 50, 12, 1},
        {"wide letter", "WoW", 10, false, O::ResizeFreely, 0, 0, 50, 12, 1},
        {"twice the size", "Hello", 20, false, O::ResizeFreely, 0, 0, 100, 24, 1},
        {"bold adds per character", "Hello", 10, true, O::ResizeFreely, 0, 0, 55, 12, 1},
        {"markup takes no room", "[ff0000]Hel[-]lo", 10, false, O::ResizeFreely, 0, 0, 50, 12, 1},
        {"bold markup", "[b]He[/b]llo", 10, false, O::ResizeFreely, 0, 0, 52, 12, 1},
        {"newlines", "Hi\nHello\n", 10, false, O::ResizeFreely, 0, 0, 50, 36, 3},
        {"wraps at spaces", "aaa bbb ccc", 10, false, O::ResizeHeight, 65, 0, 65, 36, 3},
        {"two words fit a line", "aaa bbb ccc", 10, false, O::ResizeHeight, 70, 0, 70, 24, 2},
        {"a long word breaks", "aaaaaaaaaa", 10, false, O::ResizeHeight, 40, 0, 40, 36, 3},
        {"wide characters break anywhere", "가나다라마", 10, false, O::ResizeHeight, 30, 0, 30, 24, 2},
        {"clamp keeps the rectangle", "aaa bbb ccc", 10, false, O::ClampContent, 75, 20, 75, 20, 2},
        {"shrink keeps the rectangle", "aaaaaaaaaa", 10, false, O::ShrinkContent, 50, 12, 50, 12, 1},
        {"empty text", "", 10, false, O::ResizeFreely, 0, 0, 0, 12, 1},
    };
    auto* screen = Object("Screen");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UILabel* l = Label(c.name, screen, "");
        // Overflow is set before the size, because a label that resizes freely drops a size given
        // from outside.
        l->SetOverflow(c.overflow);
        if (c.width) l->SetDimensions(c.width, c.height);
        l->SetFontSize(c.fontSize);
        l->SetFontStyle(c.bold ? UILabel::FontStyle::Bold : UILabel::FontStyle::Normal);
        l->SetText(c.text);
        EXPECT_EQ(l->width(), c.expectWidth);
        EXPECT_EQ(l->height(), c.expectHeight);
        EXPECT_EQ(l->lineCount(), c.expectLines);
    }
}

TEST_F(Labels, ShrinkContentLowersTheFontSizeUntilTheTextFits) {
    UILabel* l = Label("Price", Object("Screen"), "");
    l->SetOverflow(UILabel::Overflow::ShrinkContent);
    l->SetDimensions(50, 12);
    l->SetText("aaaaaaaaaa");  // 100 wide at size 10
    EXPECT_FLOAT_EQ(l->printedFontSize(), 5);
    EXPECT_LE(l->printedSize().x, 50);
    // The search starts again from the set font size, not from the last shrunk one: 30 points fit
    // in 50, so the size returns to 10.
    l->SetText("aaa");
    EXPECT_FLOAT_EQ(l->printedFontSize(), 10);
}

TEST_F(Labels, ASizeSetFromOutsideGivesWayToTheText) {
    UILabel* free = Label("Free", Object("Screen"), "Hello");
    free->SetDimensions(300, 300);
    EXPECT_EQ(free->width(), 50);
    EXPECT_EQ(free->height(), 12);
    UILabel* wrapped = Label("Wrapped", free->gameObject(), "aaa bbb");
    wrapped->SetOverflow(UILabel::Overflow::ResizeHeight);
    // ResizeHeight keeps the given width and replaces the height. At 40 only "aaa" fits, so two
    // lines make 24; at 100 the whole 70 fits on one line of 12.
    wrapped->SetDimensions(40, 100);
    EXPECT_EQ(wrapped->height(), 24);
    wrapped->SetWidth(100);
    EXPECT_EQ(wrapped->height(), 12);
    EXPECT_EQ(wrapped->width(), 100);
}

TEST_F(Labels, MetricsComeFromTheContentFonts) {
    const engine::UIFont* main = ui().FindFont("Main");
    ASSERT_NE(main, nullptr);
    UILabel* l = Label("Title", Object("Screen"), "Wi");
    l->SetFont("Main");
    l->SetFontSize(32);
    EXPECT_EQ(l->width(), 32 + 8);
    EXPECT_EQ(l->height(), 38);
    l->SetFontSize(16);
    EXPECT_EQ(l->width(), 20);
    EXPECT_EQ(l->height(), 19);

    // An unknown font measures with the default one, and says so once.
    l->SetFont("Missing");
    l->SetFontSize(32);
    EXPECT_EQ(l->width(), 40);
    l->SetText("Wii");
    EXPECT_EQ(l->width(), 48);
    // The label was measured again after both the size and the text changed, yet the log holds a
    // single warning.
    EXPECT_EQ(CountLogs(engine::LogType::WARNING), 1);
}

TEST_F(Labels, LinksAreFoundUnderAPosition) {
    // Left pivot at the origin: "See " takes x 0..40, the link 40..80, " or " 80..120, then the second.
    UILabel* l = Label("Body", Object("Screen"), "See [url=news/1]this[/url] or [url=https://x.test/?a=1&b=2]that[/url]");
    l->SetPivot(engine::UIPivot::Left);
    struct Case {
        float x, y;
        const char* url;
    };
    // The label is one line of 12 points centred on y 0, so 3 and -5 hit while 7 misses. The
    // second link ends at x 160, so 165 misses.
    const Case cases[] = {
        {5, 0, ""},  {45, 0, "news/1"}, {79, 3, "news/1"}, {100, 0, ""}, {125, -5, "https://x.test/?a=1&b=2"},
        {155, 0, "https://x.test/?a=1&b=2"}, {165, 0, ""}, {45, 7, ""}, {-3, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(l->GetUrlAtPosition({c.x, c.y, 0}), c.url);
    }

    // A screen asks for the link at the last touch.
    l->gameObject()->AddComponent<engine::UIBoxCollider>()->size = {400, 40, 0};
    std::string tapped;
    auto* button = l->gameObject()->AddComponent<engine::UIButton>();
    // The click comes at the release, so the handler asks for the last touch position, which is
    // still known then.
    button->onClick.Add(engine::Action([&] { tapped = l->GetUrlAtPosition(ui().lastTouchPosition()); }));
    Tap(Vector3{60, 2, 0});
    EXPECT_EQ(tapped, "news/1");
}

TEST_F(Labels, LinksOnWrappedLines) {
    UILabel* l = Label("Body", Object("Screen"), "aaa [url=two]bb[/url] ccc");
    l->SetOverflow(UILabel::Overflow::ResizeHeight);
    l->SetPivot(engine::UIPivot::TopLeft);
    l->SetDimensions(60, 0);
    // The points below depend on this wrapping, hence the assert. From the top left pivot the
    // lines run downwards: y -6 is in the first and -18 in the second, and the link covers x 40 to
    // 60.
    ASSERT_EQ(l->lineCount(), 2);  // "aaa bb" / "ccc"
    EXPECT_EQ(l->GetUrlAtPosition({45, -6, 0}), "two");
    EXPECT_EQ(l->GetUrlAtPosition({15, -18, 0}), "");
}

}  // namespace

namespace {

class UIContentData : public enginetest::EngineTest {};

TEST_F(UIContentData, MalformedFontsAndAtlasesAreReportedAndLeftOut) {
    // The load as a whole succeeds, and a malformed entry costs only itself: a size of 0, a key of
    // two letters, an advance given as text, sprites given as a list, a border of two numbers.
    ASSERT_TRUE(app.content().LoadDocument("ui_fonts_test", R"({
      "fonts": {
        "Good": {"size": 20, "lineHeight": 24, "advances": {"a": 9}},
        "NoSize": {"size": 0, "lineHeight": 24},
        "TwoLetterKey": {"size": 20, "lineHeight": 24, "advances": {"ab": 9}},
        "TextAdvance": {"size": 20, "lineHeight": 24, "advances": {"a": "nine"}}
      },
      "atlases": {
        "GoodAtlas": {"sprites": {"dot": {"width": 4, "height": 6}}},
        "ListOfSprites": {"sprites": [{"name": "dot", "width": 4, "height": 6}]},
        "BadBorder": {"sprites": {"dot": {"width": 4, "height": 6, "border": [1, 2]}}}
      }
    })"));
    engine::UISystem& ui = app.ui();
    ASSERT_NE(ui.FindFont("Good"), nullptr);
    EXPECT_FLOAT_EQ(ui.FindFont("Good")->Advance(U'a', false), 9);
    EXPECT_FLOAT_EQ(ui.FindFont("Good")->Advance(U'a', true), 10);
    for (const char* bad : {"NoSize", "TwoLetterKey", "TextAdvance"}) EXPECT_EQ(ui.FindFont(bad), nullptr) << bad;
    ASSERT_NE(ui.FindAtlas("GoodAtlas"), nullptr);
    EXPECT_EQ(ui.FindAtlas("GoodAtlas")->Find("dot")->height, 6);
    EXPECT_EQ(ui.FindAtlas("ListOfSprites"), nullptr);
    EXPECT_EQ(ui.FindAtlas("BadBorder"), nullptr);
    // One error for each entry left out: three fonts and two atlases.
    EXPECT_EQ(CountLogs(engine::LogType::ERROR), 5);
}

}  // namespace
