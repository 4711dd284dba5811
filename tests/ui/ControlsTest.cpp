/*
 * Exercises small UI controls on bare objects: progress bar, input field, anchor, grid and colour
 * targets. A test builds a control, changes it, and reads back its values and the widgets it
 * drives; several also compare the text from DumpTree. Changes to the bar and the colour targets
 * are read at once, while typed text, a new screen size and a grid's repositionNow are read after
 * app.Frame().
 */
#include "UIFixture.h"

#include "engine/render/ColorTarget.h"
#include "engine/render/Screen.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"

using engine::Action;
using engine::GameObject;
using engine::Input;
using engine::Vector3;

namespace {

class Controls : public uitest::UITest {};

TEST_F(Controls, AProgressBarClampsItsValueAndFillsItsForeground) {
    auto* bar = Object("ExpBar")->AddComponent<engine::UIProgressBar>();
    engine::UISprite* fill = Sprite("Fill", bar->gameObject(), {}, 400, 32);
    bar->SetForeground(fill);
    int changes = 0;
    bar->onChange.Add(Action([&] { ++changes; }));
    struct Case {
        float set, value;
    };
    // Values are held to 0 to 1, and NAN becomes 0. The order matters for the count of five
    // changes: after clamping, each value differs from the one before it. The -1 that follows the
    // loop clamps to the 0 already there and calls nothing.
    const Case cases[] = {{0.25f, 0.25f}, {1.5f, 1}, {-2, 0}, {0.999f, 0.999f}, {NAN, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        bar->SetValue(c.set);
        EXPECT_FLOAT_EQ(bar->value(), c.value);
        EXPECT_FLOAT_EQ(fill->fillAmount(), c.value);
    }
    EXPECT_EQ(changes, 5);
    bar->SetValue(-1);  // already 0: no change
    EXPECT_EQ(changes, 5);

    // A plain widget foreground shows the value by its width.
    engine::UILabel* mark = Label("Mark", bar->gameObject(), "");
    mark->SetOverflow(engine::UILabel::Overflow::ClampContent);
    mark->SetDimensions(300, 10);
    bar->SetForeground(mark);
    // Five steps put stops at 0, 0.25, 0.5, 0.75 and 1, so 0.3 snaps to 0.25, and a quarter of the
    // mark's 300 is 75.
    bar->numberOfSteps = 5;
    bar->SetValue(0.3f);
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    EXPECT_EQ(mark->width(), 75);
    EXPECT_EQ(ui().DumpTree(bar->gameObject()),
              "ExpBar [progress bar] 0.25\nExpBar/Fill [sprite] \"common_box_101\" fill=0.00\nExpBar/Mark [label] \"\"\n");
}

// Clears a placeholder when its field is selected, as a screen's companion of a field does.
class Placeholder : public engine::UIEventHandler {
public:
    // Runs both when the field is selected and when it is left. Only the exact placeholder is
    // cleared, so a name the player has typed stays.
    void OnSelect(bool selected) override {
        auto* input = GetComponent<engine::UIInput>();
        if (selected && input->value() == "Your name") input->SetValue("");
        selections.push_back(selected);
    }
    std::vector<bool> selections;
};

TEST_F(Controls, AnInputFieldTakesTypedTextWhileSelected) {
    auto* field = Sprite("NameInput", Object("Popup"), {}, 400, 60)->gameObject();
    auto* input = field->AddComponent<engine::UIInput>();
    auto* placeholder = field->AddComponent<Placeholder>();
    engine::UILabel* label = Label("Text", field, "");
    input->SetLabel(label);
    input->defaultText = "Tap to type";
    input->characterLimit = 6;
    input->SetValue("Your name");
    EXPECT_EQ(input->value(), "Your n") << "held to its limit";
    input->SetValue("Your name", false);
    int changes = 0, submits = 0;
    input->onChange.Add(Action([&] { ++changes; }));
    input->onSubmit.Add(Action([&] { ++submits; }));

    Input::TypeText("ignored");  // not selected yet
    app.Frame();
    EXPECT_EQ(input->value(), "Your n");

    input->SetValue("Your name");
    // A limit of 0 means no limit. The full text is needed here, because Placeholder does not
    // clear the shortened form.
    input->characterLimit = 0;
    input->SetValue("Your name");
    Tap(field);
    EXPECT_TRUE(input->isSelected());
    EXPECT_EQ(placeholder->selections, (std::vector<bool>{true}));
    EXPECT_EQ(input->value(), "");
    EXPECT_EQ(label->text(), "Tap to type");

    input->characterLimit = 4;
    Input::TypeText("Kim");
    app.Frame();
    EXPECT_EQ(input->value(), "Kim");
    EXPECT_EQ(label->text(), "Kim");
    // The limit counts characters and not bytes: two backspaces leave K, and three more characters
    // make four, though together they take nine bytes in UTF-8. The x typed next is one too many
    // and is dropped, while the newline submits and ends the selection.
    Input::TypeText("\b\bé한글");
    app.Frame();
    EXPECT_EQ(input->value(), "Ké한글");
    Input::TypeText("x\n");
    app.Frame();
    EXPECT_EQ(input->value(), "Ké한글");
    EXPECT_EQ(submits, 1);
    EXPECT_FALSE(input->isSelected());
    EXPECT_EQ(placeholder->selections, (std::vector<bool>{true, false}));
    EXPECT_GE(changes, 3);
    EXPECT_EQ(ui().DumpTree(field), "NameInput [sprite] \"common_box_101\" [input] \"Ké한글\"\nNameInput/Text [label] \"Ké한글\"\n");
}

TEST_F(Controls, AnchorsFollowTheCanvasEdges) {
    auto* root = Object("UI Root");
    root->AddComponent<engine::UIRoot>();
    auto* close = Object("Close", root)->AddComponent<engine::UIAnchor>();
    close->side = engine::UIAnchor::Side::TopRight;
    close->pixelOffset = {-100, -50};
    auto* box = Sprite("Box", root, {100, 0, 0}, 200, 100);
    auto* badge = Object("Badge", root)->AddComponent<engine::UIAnchor>();
    badge->SetContainer(box);
    badge->side = engine::UIAnchor::Side::Left;
    // The box is 200 wide around x 100, so its left edge is at 0, and a quarter of its width moves
    // the badge to 50 on each screen.
    badge->relativeOffset = {0.25f, 0};
    struct Case {
        int w, h;
        Vector3 close;
    };
    // The canvas keeps at least 1920 by 1080 units and grows on one side to match the screen's
    // shape: 1440 by 1080 becomes 1920 by 1440. The top right corner there is at 960, 720, and the
    // pixel offset brings the button to 860, 670.
    const Case cases[] = {{1920, 1080, {860, 490, 0}}, {2400, 1080, {1100, 490, 0}}, {1440, 1080, {860, 670, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        engine::Screen::SetResolution(c.w, c.h);
        app.Frame();
        EXPECT_EQ(close->transform().position(), c.close);
        EXPECT_EQ(badge->transform().position(), (Vector3{50, 0, 0}));
    }
}

TEST_F(Controls, AGridLaysOutItsShownChildren) {
    auto* grid = Object("Rewards", nullptr, {-300, 200, 0})->AddComponent<engine::UIGrid>();
    grid->cellWidth = 200;
    grid->cellHeight = 150;
    grid->maxPerLine = 4;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 6; ++i) cells.push_back(Object("Cell" + std::to_string(i), grid->gameObject(), {1, 1, 5}));
    cells[1]->SetActive(false);
    grid->repositionNow = true;
    app.Frame();
    EXPECT_EQ(cells[0]->transform().localPosition(), (Vector3{0, 0, 5}));
    EXPECT_EQ(cells[1]->transform().localPosition(), (Vector3{1, 1, 5})) << "hidden cells keep their place";
    EXPECT_EQ(cells[2]->transform().localPosition(), (Vector3{200, 0, 5}));
    // Hidden cell 1 takes no place, so cell 5 is the fifth shown and wraps to the second row of
    // four. Laid out vertically with maxPerLine 0 there is no wrap, and the same cell goes four
    // steps of 150 down, to -600.
    EXPECT_EQ(cells[5]->transform().localPosition(), (Vector3{0, -150, 5}));
    EXPECT_EQ(cells[5]->transform().position(), (Vector3{-300, 50, 5}));
    grid->arrangement = engine::UIGrid::Arrangement::Vertical;
    grid->maxPerLine = 0;
    grid->Reposition();
    EXPECT_EQ(cells[5]->transform().localPosition(), (Vector3{0, -600, 5}));
}

TEST_F(Controls, WidgetsAndTextMeshesAreColourTargets) {
    engine::UISprite* s = Sprite("Icon", Object("Cell"), {}, 10, 10);
    engine::ColorTarget* t = engine::ColorTarget::Find(s->gameObject());
    ASSERT_EQ(t, s);
    t->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(s->alpha(), 0.5f);

    auto* panelObject = Object("Popup");
    auto* panel = panelObject->AddComponent<engine::UIPanel>();
    // The panel itself is the colour target here, and its alpha passes down: a new child sprite
    // ends at 0.25.
    engine::ColorTarget::Find(panelObject)->SetColor({1, 0, 0, 0.25f});
    EXPECT_FLOAT_EQ(panel->alpha(), 0.25f);
    EXPECT_FLOAT_EQ(Sprite("Child", panelObject, {}, 10, 10)->finalAlpha(), 0.25f);

    auto* number = Object("Damage")->AddComponent<engine::TextMesh>();
    number->text = "1234";
    number->fontSize = 40;
    number->outlineSize = 1.4f;
    number->sortingOrder = 310;
    engine::ColorTarget::Find(number->gameObject())->SetColor({0, 1, 240 / 255.0f, 1});
    EXPECT_EQ(number->color, (engine::Color{0, 1, 240 / 255.0f, 1}));
    EXPECT_EQ(ui().DumpTree(number->gameObject()), "Damage [text mesh] \"1234\" size=40 outline=1.4 order=310\n");
}

}  // namespace
