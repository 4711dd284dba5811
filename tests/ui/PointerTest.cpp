/*
 * Posts pointer presses, moves and releases to the input, runs frames, and checks which object
 * takes them and which of its action lists run. The input calls only record what the finger did
 * and the UI acts on it during a frame, so the tests run a frame before they check the result.
 * Widgets are placed in design points from the centre of the screen, while the input works in
 * pixels, so positions are converted on the way.
 */
#include "UIFixture.h"

#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UIRoot.h"

using engine::Action;
using engine::GameObject;
using engine::Input;
using engine::UIButton;
using engine::UIPanel;
using engine::Vector3;

namespace {

class Pointer : public uitest::UITest {};

TEST_F(Pointer, ClickRunsOnReleaseOverTheButtonOnly) {
    auto* screen = Object("Screen");
    screen->AddComponent<UIPanel>();
    int clicks = 0;
    UIButton* button = Button("Play", screen, {200, 100, 0}, &clicks);
    std::vector<std::string> journal;
    button->onPress.Add(Action([&] { journal.push_back("press"); }));
    button->onRelease.Add(Action([&] { journal.push_back("release"); }));
    button->onClick.Add(Action([&] { journal.push_back("click"); }));

    Input::PressPointer(PixelOf({210, 90, 0}));
    app.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"press"}));
    EXPECT_EQ(button->state(), UIButton::State::Pressed);
    EXPECT_EQ(ui().pressedObject(), button->gameObject());
    Input::ReleasePointer();
    app.Frame();
    // On a release over the button the release list runs first, then the click list.
    EXPECT_EQ(journal, (std::vector<std::string>{"press", "release", "click"}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->state(), UIButton::State::Normal);

    // Pressed on the button but released away from it: a release, no click.
    Input::PressPointer(PixelOf({200, 100, 0}));
    app.Frame();
    Input::MovePointer(PixelOf({200, 100 + 5, 0}));
    app.Frame();
    // The finger has left the button by now, so the release below happens over nothing.
    Input::MovePointer(PixelOf({600, 600, 0}));
    app.Frame();
    Input::ReleasePointer();
    app.Frame();
    EXPECT_EQ(clicks, 1);

    Tap(Vector3{600, 600, 0});  // nothing there
    EXPECT_EQ(clicks, 1);
}

// A press and a release posted before one frame, as a quick finger gives them: the button clicks,
// and the pointer is free for the next tap.
TEST_F(Pointer, PressAndReleaseBeforeOneFrameClickOnceAndLeaveThePointerFree) {
    auto* screen = Object("Screen");
    screen->AddComponent<UIPanel>();
    int clicks = 0;
    UIButton* button = Button("Play", screen, {200, 100, 0}, &clicks);
    for (int tap = 1; tap <= 3; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap));
        Input::PressPointer(PixelOf({200, 100, 0}));
        Input::ReleasePointer();
        // This frame delivers the press and keeps the release for the next one. The click count
        // therefore trails by one here: in round 2 it is still 1, and becomes 2 after the second
        // frame.
        app.Frame();
        EXPECT_EQ(button->state(), UIButton::State::Pressed);
        EXPECT_EQ(clicks, tap - 1);
        app.Frame();
        EXPECT_EQ(clicks, tap);
        EXPECT_FALSE(Input::GetPointer());
        EXPECT_EQ(ui().pressedObject(), nullptr);
    }
}

TEST_F(Pointer, AnActionAddedTwiceRunsOnce) {
    struct Screen : engine::Component {
        int closes = 0;
        void Close() { ++closes; }
    };
    auto* go = Object("Popup");
    auto* screen = go->AddComponent<Screen>();
    UIButton* close = Button("Close", go, {}, nullptr);
    // Actions made from the same object and method count as equal. The second Add changes nothing,
    // and one built afresh is enough for Remove to find the first.
    close->onClick.Add(Action::Of(screen, &Screen::Close));
    close->onClick.Add(Action::Of(screen, &Screen::Close));
    Tap(close->gameObject());
    EXPECT_EQ(screen->closes, 1);
    close->onClick.Remove(Action::Of(screen, &Screen::Close));
    Tap(close->gameObject());
    EXPECT_EQ(screen->closes, 1);
}

// A button over a background button: whatever keeps the top one from taking the pointer lets the
// tap through to the one below, or to nothing.
TEST_F(Pointer, HiddenDisabledAndClippedWidgetsAreNotHit) {
    struct Case {
        const char* name;
        // A plain function pointer, so the changes below must be lambdas without captures and
        // reach everything from the top button.
        void (*change)(UIButton* top);
        bool topClicked;
    };
    // Where an object has a box collider, its area decides the hit instead of the widget's
    // rectangle: switched off or moved 500 points away, it puts the button out of reach although
    // the sprite still covers the point. Alpha plays no part in the hit.
    const Case cases[] = {
        {"shown and interactable", [](UIButton*) {}, true},
        {"object inactive", [](UIButton* b) { b->gameObject()->SetActive(false); }, false},
        {"parent inactive", [](UIButton* b) { b->transform().parent()->gameObject()->SetActive(false); }, false},
        {"button not interactable", [](UIButton* b) { b->SetInteractable(false); }, false},
        {"button component disabled", [](UIButton* b) { b->SetEnabled(false); }, false},
        {"widget disabled", [](UIButton* b) { b->GetComponent<engine::UISprite>()->SetEnabled(false); }, false},
        {"hit area disabled",
         [](UIButton* b) { b->gameObject()->AddComponent<engine::UIBoxCollider>()->SetEnabled(false); }, false},
        {"hit area moved away",
         [](UIButton* b) { b->gameObject()->AddComponent<engine::UIBoxCollider>()->center = {500, 0, 0}; }, false},
        {"clipped by its panel",
         [](UIButton* b) {
             auto* p = b->transform().parent()->gameObject()->GetComponent<UIPanel>();
             p->SetClipping(UIPanel::Clipping::SoftClip);
             // The region spans x 300 to 500, so the tap at 0 falls outside it.
             p->SetBaseClipRegion({400, 0}, {200, 200});
         },
         false},
        {"transparent but shown", [](UIButton* b) { b->GetComponent<engine::UISprite>()->SetAlpha(0); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* screen = Object("Screen");
        int backClicks = 0, topClicks = 0;
        Button("Back", screen, {}, &backClicks, 0, 400, 400);
        auto* topPanel = Object("Popup", screen);
        topPanel->AddComponent<UIPanel>()->SetDepth(5);
        UIButton* top = Button("Ok", topPanel, {}, &topClicks);
        c.change(top);
        Tap(Vector3{0, 0, 0});
        EXPECT_EQ(topClicks, c.topClicked ? 1 : 0);
        EXPECT_EQ(backClicks, c.topClicked ? 0 : 1);
        // Without this the next tap would also meet the buttons of earlier cases, which lie at the
        // same place.
        GameObject::DestroyImmediate(screen);
    }
}

TEST_F(Pointer, DepthDecidesWhichOverlappingWidgetTakesThePointer) {
    struct Case {
        const char* name;
        int panelA, depthA, panelB, depthB;
        bool aWins;
    };
    const Case cases[] = {
        {"higher widget depth in one panel", 0, 5, 0, 3, true},
        {"lower widget depth in one panel", 0, 2, 0, 3, false},
        {"panel depth before widget depth", 1, 0, 0, 50, true},
        {"lower panel loses whatever its widgets", 0, 50, 1, 0, false},
        {"a tie goes to the later one", 0, 4, 0, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* screen = Object("Screen");
        auto* pa = Object("PanelA", screen);
        pa->AddComponent<UIPanel>()->SetDepth(c.panelA);
        // Equal panel depths stand for one shared panel, so those cases compare widget depths
        // alone.
        auto* pb = c.panelA == c.panelB ? pa : Object("PanelB", screen);
        if (pb != pa) pb->AddComponent<UIPanel>()->SetDepth(c.panelB);
        int a = 0, b = 0;
        Button("A", pa, {}, &a, c.depthA);
        Button("B", pb, {20, 20, 0}, &b, c.depthB);
        // Halfway between the two centres, where both buttons lie under the pointer.
        Tap(Vector3{10, 10, 0});
        EXPECT_EQ(a, c.aWins ? 1 : 0);
        EXPECT_EQ(b, c.aWins ? 0 : 1);
        GameObject::DestroyImmediate(screen);
    }
}

TEST_F(Pointer, ABoxColliderBlocksWhatLiesBelow) {
    auto* screen = Object("Screen");
    int clicks = 0;
    Button("Buy", screen, {}, &clicks);
    auto* blocker = Sprite("Block", screen, {}, 1920, 1080, 10)->gameObject();
    // The blocker has a collider but no button, so at depth 10 it takes the tap and nothing is
    // clicked.
    blocker->AddComponent<engine::UIBoxCollider>()->size = {1920, 1080, 0};
    Tap(Vector3{0, 0, 0});
    EXPECT_EQ(clicks, 0);
    blocker->SetActive(false);
    Tap(Vector3{0, 0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, HoldAndDragReachTheirLists) {
    auto* area = Sprite("Stick", Object("Screen"), {}, 300, 300)->gameObject();
    auto* trigger = area->AddComponent<engine::UIEventTrigger>();
    std::vector<std::string> j;
    // The first entry is spelt out as a std::pair because the bare braces after it can't give the
    // loop a type themselves. Each action keeps its own copy of the name, which has to last after
    // the loop.
    for (auto [list, name] : {std::pair{&trigger->onPress, "press"}, {&trigger->onRelease, "release"},
                              {&trigger->onClick, "click"}, {&trigger->onHold, "hold"},
                              {&trigger->onDragStart, "dragStart"}, {&trigger->onDragEnd, "dragEnd"}}) {
        list->Add(Action([&j, name = std::string(name)] { j.push_back(name); }));
    }
    int drags = 0;
    // Counted apart from the journal, since onDrag runs repeatedly: once for each of the 4 steps
    // below.
    trigger->onDrag.Add(Action([&] { ++drags; }));

    // Held still past the hold time: one hold, then the click at release.
    Input::PressPointer(PixelOf({0, 0, 0}));
    app.RunSeconds(1.0);
    Input::ReleasePointer();
    app.Frame();
    EXPECT_EQ(j, (std::vector<std::string>{"press", "hold", "release", "click"}));

    // Moved past the drag threshold: drags, no hold and no click.
    j.clear();
    Drag({0, 0, 0}, {120, 0, 0}, 4);
    // The drag is ended before the release is reported.
    EXPECT_EQ(j, (std::vector<std::string>{"press", "dragStart", "dragEnd", "release"}));
    EXPECT_EQ(drags, 4);
}

TEST_F(Pointer, PixelsMapOntoTheCanvasOfTheScreen) {
    struct Case {
        int w, h;
        float canvasW, canvasH;
    };
    // The 1920 x 1080 design always fits whole in these cases and the other direction gains room.
    // 1440 x 1080 keeps the width, so the height becomes 1080 x 1920 / 1440 = 1440; 3120 x 1440
    // keeps the height, so the width becomes 3120 x 1080 / 1440 = 2340.
    const Case cases[] = {{1920, 1080, 1920, 1080}, {1280, 720, 1920, 1080}, {2400, 1080, 2400, 1080},
                          {1440, 1080, 1920, 1440}, {3120, 1440, 2340, 1080}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        engine::Screen::SetResolution(c.w, c.h);
        EXPECT_FLOAT_EQ(ui().canvasSize().x, c.canvasW);
        EXPECT_FLOAT_EQ(ui().canvasSize().y, c.canvasH);
        // The world origin is the centre of the screen, so the top right corner lies half a canvas
        // away in both directions.
        const Vector3 corner = ui().ScreenToWorld({static_cast<float>(c.w), static_cast<float>(c.h)});
        EXPECT_NEAR(corner.x, c.canvasW / 2, 0.01);
        EXPECT_NEAR(corner.y, c.canvasH / 2, 0.01);
        EXPECT_EQ(engine::Screen::width(), c.w);
    }
    // A button at the top right of a small phone screen is hit through its pixels.
    engine::Screen::SetResolution(1280, 720);
    auto* root = Object("UI Root");
    root->AddComponent<engine::UIRoot>();
    int clicks = 0;
    Button("Close", root, {900, 480, 0}, &clicks);
    // (1240 - 640) x 1.5 = 900 and (680 - 360) x 1.5 = 480, the centre of the button.
    Input::PressPointer({1240, 680});  // 1.5 design points a pixel, from the screen's centre
    app.Frame();
    Input::ReleasePointer();
    app.Frame();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
