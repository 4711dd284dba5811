/*
 * Builds small screens from panels, sprites, labels and toggles, runs frames, and checks what the
 * UI system makes of them: the printed tree, the steps of each component, the size notices, the
 * draw batches and the toggle groups. A widget's own values can be read back at once, while
 * batches, render queues and notices are brought up to date during a frame. The batch tests
 * therefore let a screen settle before they make a change and run one more frame. Render queues
 * are counted across panels in depth order, so a change in one panel can shift another.
 */
#include "UIFixture.h"

#include "engine/render/Screen.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIRectListener.h"
#include "engine/ui/UIToggle.h"

using engine::Action;
using engine::GameObject;
using engine::UIPanel;
using engine::UISprite;
using engine::Vector2;

namespace {

class Screens : public uitest::UITest {};

TEST_F(Screens, DumpTreePrintsWhatTheScreenShows) {
    auto* screen = Object("ShopUI");
    screen->AddComponent<UIPanel>()->SetDepth(10);
    Label("Title", screen, "[ffcc00]Daily[-] Shop", {0, 400, 0});
    int clicks = 0;
    engine::UIButton* buy = Button("Buy", screen, {0, -300, 0}, &clicks);
    buy->GetComponent<UISprite>()->SetSpriteName("common_btn_yellow");
    Label("Price", buy->gameObject(), "100");
    engine::UIButton* sold = Button("Sold", screen, {300, -300, 0}, &clicks);
    sold->SetInteractable(false);
    Sprite("Gauge", screen, {0, 0, 0}, 400, 32)->SetFillAmount(0.25f);
    // Three labels are missing from the dump for three reasons: this one's object is inactive, the
    // next has alpha 0, and Outside is clipped away.
    Label("Hidden", screen, "not shown")->gameObject()->SetActive(false);
    Label("Faded", screen, "not shown")->SetAlpha(0);
    // With no UI component of its own this object gets no line, but its name still appears in the
    // paths of its children.
    auto* tabs = Object("Tabs", screen);
    auto* first = Object("First", tabs)->AddComponent<engine::UIToggle>();
    first->group = 3;
    Object("Second", tabs)->AddComponent<engine::UIToggle>()->group = 3;
    first->Set(true);
    auto* list = Object("List", screen);
    auto* clip = list->AddComponent<UIPanel>();
    clip->SetDepth(11);
    clip->SetClipping(UIPanel::Clipping::SoftClip);
    clip->SetBaseClipRegion({0, 0}, {400, 200});
    // The clip region reaches from y -100 to 100, so row 1 at 50 is listed and row 9 at 500 is
    // not.
    Label("Inside", list, "row 1", {0, 50, 0});
    Label("Outside", list, "row 9", {0, 500, 0});

    EXPECT_EQ(ui().DumpTree(screen),
              "ShopUI [panel depth=10]\n"
              "ShopUI/Title [label] \"Daily Shop\"\n"
              "ShopUI/Buy [sprite] \"common_btn_yellow\" [button]\n"
              "ShopUI/Buy/Price [label] \"100\"\n"
              "ShopUI/Sold [sprite] \"common_box_101\" [button disabled]\n"
              "ShopUI/Gauge [sprite] \"common_box_101\" fill=0.25\n"
              "ShopUI/Tabs/First [toggle] on\n"
              "ShopUI/Tabs/Second [toggle] off\n"
              "ShopUI/List [panel depth=11 clip=400x200 offset=(0,0)]\n"
              "ShopUI/List/Inside [label] \"row 1\"\n");
    // Screens are found by path.
    EXPECT_EQ(screen->transform().Find("Buy/Price")->gameObject()->GetComponent<engine::UILabel>()->text(), "100");
}

// A UI kind with nothing to do in the UI pass, and kinds below and beside it that count their steps.
class Quiet : public engine::UIBehaviour {};
// Made from Quiet but with a step of its own, so leaving out Quiet must not leave out this kind as
// well.
class CountingQuiet : public Quiet {
public:
    int steps = 0;

protected:
    void UIUpdate() override { ++steps; }
};
class Counting : public engine::UIBehaviour {
public:
    int steps = 0;

protected:
    void UIUpdate() override { ++steps; }
};

// The pass leaves out a kind that has nothing to do there, never one that has: not one made from
// it, not one made before or after it, not one switched off and on again.
TEST_F(Screens, TheUIPassStepsEveryKindWithWorkThereOnceAFrameWhileItIsOn) {
    auto* early = Object("Early")->AddComponent<Counting>();
    // Quiet runs for two frames before the kind made from it appears, so anything the pass has
    // settled about Quiet by then must not carry over.
    Object("Quiet")->AddComponent<Quiet>();
    app.RunFrames(2);
    auto* below = Object("Below")->AddComponent<CountingQuiet>();
    auto* late = Object("Late")->AddComponent<Counting>();
    Object("Quiet again")->AddComponent<Quiet>();
    app.RunFrames(3);
    EXPECT_EQ(early->steps, 5);
    EXPECT_EQ(below->steps, 3);
    EXPECT_EQ(late->steps, 3);

    // Two ways of being off: the component alone, and its whole object. Steps missed meanwhile are
    // not made up later.
    below->SetEnabled(false);
    late->gameObject()->SetActive(false);
    app.RunFrames(2);
    below->SetEnabled(true);
    late->gameObject()->SetActive(true);
    app.RunFrames(1);
    // The early one counts 2 + 3 + 2 + 1 = 8. The others miss the two frames they are off: 3 + 1 =
    // 4.
    EXPECT_EQ(early->steps, 8);
    EXPECT_EQ(below->steps, 4);
    EXPECT_EQ(late->steps, 4);
}

// Notes the size found at each notice. The list belongs to the test and must outlive the
// component, which only points to it.
class SizeWatcher : public engine::UIRectListener {
public:
    explicit SizeWatcher(std::vector<Vector2>* seen_) : seen(seen_) {}
    void OnRectChange() override {
        // An object without a widget has no size of its own, so the canvas size is noted instead.
        const auto* w = GetComponent<engine::UIWidget>();
        seen->push_back(w ? w->localSize() : ui().canvasSize());
    }
    std::vector<Vector2>* seen;
};

TEST_F(Screens, ResizeNoticeComesAfterStartUpAndOnEveryChange) {
    std::vector<Vector2> canvas, widget;
    Object("Detector")->AddComponent<SizeWatcher>(&canvas);
    UISprite* bg = Sprite("Background", Object("Screen"), {}, 400, 300);
    bg->gameObject()->AddComponent<SizeWatcher>(&widget);
    // Adding the component sends nothing yet; the first notice comes during the first frame.
    EXPECT_TRUE(canvas.empty());

    app.Frame();
    EXPECT_EQ(canvas, (std::vector<Vector2>{{1920, 1080}}));
    EXPECT_EQ(widget, (std::vector<Vector2>{{400, 300}}));
    app.RunFrames(3);
    EXPECT_EQ(canvas.size(), 1u);
    EXPECT_EQ(widget.size(), 1u);

    engine::Screen::SetResolution(2400, 1080);
    app.Frame();
    EXPECT_EQ(canvas.back(), (Vector2{2400, 1080}));
    // The sprite keeps its fixed size, so a new canvas is no change for its listener.
    EXPECT_EQ(widget.size(), 1u);
    bg->SetWidth(500);
    app.Frame();
    EXPECT_EQ(widget.back(), (Vector2{500, 300}));
    EXPECT_EQ(canvas.size(), 2u);

    // One created inactive hears when it first becomes active.
    std::vector<Vector2> late;
    // The last argument creates the object inactive. Once active it is told the current size, in a
    // single notice.
    auto* hidden = GameObject::Create("Late", nullptr, false);
    hidden->AddComponent<SizeWatcher>(&late);
    app.Frame();
    EXPECT_TRUE(late.empty());
    hidden->SetActive(true);
    app.Frame();
    EXPECT_EQ(late, (std::vector<Vector2>{{2400, 1080}}));
}

TEST_F(Screens, PanelsBatchWidgetsInDepthOrderWithARebuildNotice) {
    auto* back = Object("Back");
    auto* backPanel = back->AddComponent<UIPanel>();
    auto* front = Object("Front");
    auto* frontPanel = front->AddComponent<UIPanel>();
    frontPanel->SetDepth(1);
    // Depths 1 to 4 fix the draw order A, B, text, icon. Neighbours with the same material share a
    // batch, and each batch takes the next render queue, from 3000 on.
    UISprite* a = Sprite("A", back, {}, 10, 10, 1);
    UISprite* b = Sprite("B", back, {}, 10, 10, 2);
    engine::UILabel* text = Label("Text", back, "x");
    text->SetDepth(3);
    UISprite* icon = Sprite("Icon", back, {}, 10, 10, 4);
    icon->SetAtlas("Icon");
    UISprite* f = Sprite("F", front, {}, 10, 10, 0);
    int rebuilds = 0;
    backPanel->onRebuild.Add(Action([&] { ++rebuilds; }));
    app.Frame();

    ASSERT_EQ(backPanel->drawCalls().size(), 3u);
    EXPECT_EQ(backPanel->drawCalls()[0].widgets.size(), 2u);  // A and B share the atlas
    EXPECT_EQ(a->drawCall()->renderQueue, 3000);
    EXPECT_EQ(b->drawCall()->renderQueue, 3000);
    EXPECT_EQ(text->drawCall()->renderQueue, 3001);
    EXPECT_EQ(icon->drawCall()->renderQueue, 3002);
    EXPECT_EQ(f->drawCall()->renderQueue, 3003);  // the next panel draws after
    EXPECT_EQ(rebuilds, 1);

    app.Frame();
    EXPECT_EQ(rebuilds, 1);  // nothing changed
    b->SetDepth(5);          // B now draws after the icon: A | text | icon | B
    app.Frame();
    EXPECT_EQ(rebuilds, 1 + 1);
    // The four batches of the back panel now take 3000 to 3003, which pushes the front panel to
    // 3004.
    EXPECT_EQ(b->drawCall()->renderQueue, 3003);
    EXPECT_EQ(f->drawCall()->renderQueue, 3004);

    // StartAt takes the panel out of the shared count: F goes to 4000, although the back panel
    // ends at 3003.
    frontPanel->renderQueue = UIPanel::RenderQueue::StartAt;
    frontPanel->startingRenderQueue = 4000;
    f->SetDepth(1);
    app.Frame();
    EXPECT_EQ(f->drawCall()->renderQueue, 4000);

    icon->gameObject()->SetActive(false);
    app.Frame();
    EXPECT_EQ(icon->drawCall(), nullptr);
    // A and B use one atlas, but the text is drawn between them, so joining them would change what
    // covers what.
    EXPECT_EQ(backPanel->drawCalls().size(), 3u);  // A | text | B
    // One for the first build, one for B's new depth and one for the icon. The front panel's
    // change added none here.
    EXPECT_EQ(rebuilds, 3);
}

// Each change is made alone in a frame after the screen has settled, so only it can start the
// rebuild; text, colour and size changes made in the same frame decide nothing.
TEST_F(Screens, EveryChangeThatDecidesTheBatchesRebuildsThem) {
    struct Case {
        const char* name;
        void (*change)(UISprite* a, UISprite* b, engine::UILabel* label, UIPanel* back, UIPanel* front);
        // The materials of the back panel's batches, and the front panel's first render queue.
        std::vector<std::string> back;
        // Before the change the back panel holds atlas:UI, atlas:Icon and font:Test at 3000 to
        // 3002, and the front panel starts at 3003. Afterwards the front starts at 3000 plus the
        // number of back batches, or at 3000 itself once it goes behind.
        int frontQueue;
        // Also true when the materials stay the same but their queues move, as when the front
        // panel goes behind. A panel that is switched off drops its batches without a notice.
        bool backNotice;
    };
    const Case cases[] = {
        {"a sprite takes its neighbour's atlas",
         [](UISprite*, UISprite* b, engine::UILabel*, UIPanel*, UIPanel*) { b->SetAtlas("UI"); },
         {"atlas:UI", "font:Test"}, 3002, true},
        {"a label takes another font",
         [](UISprite*, UISprite*, engine::UILabel* label, UIPanel*, UIPanel*) { label->SetFont("Other"); },
         {"atlas:UI", "atlas:Icon", "font:Other"}, 3003, true},
        {"a widget is switched off",
         [](UISprite*, UISprite* b, engine::UILabel*, UIPanel*, UIPanel*) { b->SetEnabled(false); },
         {"atlas:UI", "font:Test"}, 3002, true},
        {"a widget's object is switched off",
         [](UISprite*, UISprite* b, engine::UILabel*, UIPanel*, UIPanel*) { b->gameObject()->SetActive(false); },
         {"atlas:UI", "font:Test"}, 3002, true},
        {"a widget is destroyed",
         [](UISprite*, UISprite* b, engine::UILabel*, UIPanel*, UIPanel*) { GameObject::DestroyImmediate(b->gameObject()); },
         {"atlas:UI", "font:Test"}, 3002, true},
        {"a widget goes under another",
         [](UISprite* a, UISprite*, engine::UILabel*, UIPanel*, UIPanel*) { a->SetDepth(9); },
         {"atlas:Icon", "font:Test", "atlas:UI"}, 3003, true},
        {"a widget joins",
         [](UISprite* a, UISprite*, engine::UILabel*, UIPanel*, UIPanel*) {
             // The new sprite has A's atlas, but depth 4 puts it after the label, so it opens a
             // fourth batch.
             auto* more = GameObject::Create("More", a->gameObject()->parent())->AddComponent<UISprite>();
             more->SetAtlas("UI");
             more->SetDepth(4);
         },
         {"atlas:UI", "atlas:Icon", "font:Test", "atlas:UI"}, 3004, true},
        {"the front panel goes behind",
         [](UISprite*, UISprite*, engine::UILabel*, UIPanel*, UIPanel* front) { front->SetDepth(-1); },
         {"atlas:UI", "atlas:Icon", "font:Test"}, 3000, true},
        {"the back panel is switched off",
         [](UISprite*, UISprite*, engine::UILabel*, UIPanel* back, UIPanel*) { back->SetEnabled(false); },
         {}, 3000, false},
    };
    // A copy that differs from the test font in its name alone, so the label's size stays the same
    // and only the material changes.
    engine::UIFont other = *ui().FindFont("Test");
    other.name = "Other";
    ui().AddFont(other);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* backObject = Object("Back");
        auto* back = backObject->AddComponent<UIPanel>();
        auto* frontObject = Object("Front");
        auto* front = frontObject->AddComponent<UIPanel>();
        front->SetDepth(1);
        UISprite* a = Sprite("A", backObject, {}, 10, 10, 1);
        UISprite* b = Sprite("B", backObject, {}, 10, 10, 2);
        b->SetAtlas("Icon");
        engine::UILabel* label = Label("Text", backObject, "x");
        label->SetDepth(3);
        UISprite* f = Sprite("F", frontObject, {}, 10, 10, 0);
        int backRebuilds = 0, frontRebuilds = 0;
        back->onRebuild.Add(Action([&] { ++backRebuilds; }));
        front->onRebuild.Add(Action([&] { ++frontRebuilds; }));
        app.RunFrames(2);
        ASSERT_EQ(back->drawCalls().size(), 3u);
        // Building the screen has already sent notices, which must not count towards the change.
        backRebuilds = frontRebuilds = 0;

        label->SetText("changed");
        label->SetColor(engine::Color::Black());
        a->SetDimensions(20, 20);
        a->SetFillAmount(0.5f);
        // One case destroys b here, so nothing below may use it.
        c.change(a, b, label, back, front);
        app.Frame();
        std::vector<std::string> materials;
        for (const engine::UIDrawCall& call : back->drawCalls()) materials.push_back(call.material);
        EXPECT_EQ(materials, c.back);
        EXPECT_EQ(f->drawCall()->renderQueue, c.frontQueue);
        EXPECT_EQ(backRebuilds, c.backNotice ? 1 : 0);
        // The front panel gets a notice just when its queue moved. A new font or a new order in
        // the back panel leaves three batches there, so the front stays at 3003 and is not told.
        EXPECT_EQ(frontRebuilds, c.frontQueue != 3003 ? 1 : 0);
        // The actions on the panels refer to this round's counters, so the panels must go before
        // the round ends. It also lets the next case count from 3000 again.
        GameObject::DestroyImmediate(backObject);
        GameObject::DestroyImmediate(frontObject);
    }
}

// Moves happen in frames where nothing else changes, so only the move can start the rebuild.
TEST_F(Screens, AWidgetMovedToAnotherPanelDrawsInItsBatchesWithBothRebuildNotices) {
    struct Case {
        const char* name;
        bool moveParentOfWidget;  // the widget's parent object moves, else the widget itself
        bool keepWorldPlace;
    };
    const Case cases[] = {{"the widget, keeping its world place", false, true},
                          {"the widget, to the new parent's place", false, false},
                          {"an object holding the widget", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* left = Object("Left");
        auto* leftPanel = left->AddComponent<UIPanel>();
        auto* right = Object("Right");
        auto* rightPanel = right->AddComponent<UIPanel>();
        rightPanel->SetDepth(1);
        auto* holder = Object("Holder", left);
        UISprite* icon = Sprite("Icon", holder, {}, 10, 10, 1);
        // Has the same material as the icon, so the left panel starts with one batch of two
        // widgets and still has a batch when the icon is gone.
        Sprite("Stays", left, {}, 10, 10, 0);
        // Depth 0 puts this ahead of the icon's 1 in the right panel's batch. The last move relies
        // on it: widgets[0] is then this sprite, and the icon is not made its own parent.
        Sprite("Other", right, {}, 10, 10, 0);
        int leftRebuilds = 0, rightRebuilds = 0;
        leftPanel->onRebuild.Add(Action([&] { ++leftRebuilds; }));
        rightPanel->onRebuild.Add(Action([&] { ++rightRebuilds; }));
        app.Frame();
        ASSERT_EQ(leftPanel->drawCalls().size(), 1u);
        ASSERT_EQ(leftPanel->drawCalls()[0].widgets.size(), 2u);
        app.Frame();
        leftRebuilds = rightRebuilds = 0;

        GameObject* moved = c.moveParentOfWidget ? holder : icon->gameObject();
        // A widget's panel follows from the objects above it, so moving the holder changes the
        // icon's panel just as moving the icon does.
        moved->transform().SetParent(&right->transform(), c.keepWorldPlace);
        app.Frame();
        EXPECT_EQ(leftPanel->FindDrawCall(icon), nullptr);
        ASSERT_NE(rightPanel->FindDrawCall(icon), nullptr);
        EXPECT_EQ(icon->drawCall(), rightPanel->FindDrawCall(icon));
        EXPECT_EQ(leftPanel->drawCalls()[0].widgets.size(), 1u);
        EXPECT_EQ(rightPanel->drawCalls()[0].widgets.size(), 2u);
        EXPECT_EQ(leftRebuilds, 1);
        EXPECT_EQ(rightRebuilds, 1);

        // Within the same panel the batches stay as they were: no notice.
        moved->transform().SetParent(&rightPanel->drawCalls()[0].widgets[0]->gameObject()->transform());
        app.Frame();
        EXPECT_NE(rightPanel->FindDrawCall(icon), nullptr);
        EXPECT_EQ(rightRebuilds, 1);
        GameObject::DestroyImmediate(left);
        GameObject::DestroyImmediate(right);
    }
}

TEST_F(Screens, TogglesOfAGroupAreExclusive) {
    auto* tabs = Object("Tabs");
    std::vector<engine::UIToggle*> t;
    for (int i = 0; i < 3; ++i) {
        // The tabs are 100 wide and 200 apart, so a tap on one can't reach another. The toggle
        // sits on the sprite's object, which gives it an area to be hit.
        UISprite* s = Sprite("Tab" + std::to_string(i), tabs, {static_cast<float>(200 * i), 0, 0}, 100, 100);
        auto* toggle = s->gameObject()->AddComponent<engine::UIToggle>();
        toggle->group = 7;
        toggle->SetActiveSprite(Sprite("Check", s->gameObject(), {}, 20, 20, 1));
        t.push_back(toggle);
    }
    int changes = 0;
    t[1]->onChange.Add(Action([&] { ++changes; }));
    t[0]->Set(true);
    Tap(t[1]->gameObject());
    EXPECT_FALSE(t[0]->value());
    EXPECT_TRUE(t[1]->value());
    EXPECT_EQ(ui().GetActiveToggle(7), t[1]);
    // The check mark follows its toggle through alpha: 0 when off, 1 when on.
    EXPECT_EQ(t[0]->activeSprite()->alpha(), 0);
    EXPECT_EQ(t[1]->activeSprite()->alpha(), 1);
    Tap(t[1]->gameObject());  // the group may not be left empty
    EXPECT_TRUE(t[1]->value());
    // The second tap changed no value, so onChange ran only for the switch to on.
    EXPECT_EQ(changes, 1);
    // With this set, a tap may turn off the active toggle and leave its group with none.
    t[1]->optionCanBeNone = true;
    Tap(t[1]->gameObject());
    EXPECT_EQ(ui().GetActiveToggle(7), nullptr);
}

TEST_F(Screens, SpritesTakeTheirNativeSizeFromTheAtlas) {
    UISprite* icon = Sprite("Icon", Object("Cell"), {}, 10, 10);
    icon->SetAtlas("Icon");
    icon->SetSpriteName("ui_item_gold");
    icon->MakePixelPerfect();
    EXPECT_EQ(icon->width(), 96);
    EXPECT_EQ(icon->height(), 88);
    // Fitting the longer side to 100 with the aspect kept.
    icon->SetKeepAspectRatio(engine::UIWidget::AspectRatioSource::BasedOnWidth);
    // 100 x 88 / 96 = 91.67, which is rounded to 92.
    icon->SetWidth(100);
    EXPECT_EQ(icon->height(), 92);
    icon->SetSpriteName("no_such_sprite");
    icon->MakePixelPerfect();
    // An unknown sprite has no native size to take, so the widget keeps the size it had and a
    // warning is logged.
    EXPECT_EQ(icon->width(), 100);
    EXPECT_EQ(CountLogs(engine::LogType::WARNING), 1);
}

}  // namespace
