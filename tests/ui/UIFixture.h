/*
 * Gives UI tests an application with content and a predictable font, short builders for objects
 * and widgets, and pointer gestures. The gestures take world positions, turn them into pixels
 * through the UI system and run the frames themselves, so results can be checked as soon as they
 * return. The builders place an object relative to the parent passed in.
 */
#pragma once
#include "tests/engine/EngineFixture.h"

#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UILabel.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"

#include <string>

namespace uitest {

// A fresh application with the built content data, a font of round metrics and pointer helpers.
class UITest : public enginetest::EngineTest {
protected:
    UITest() {
        engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
        // The presence of font names stands for loaded content, so the folder is not read a second
        // time.
        if (app.content().Names(engine::Content::kFonts).empty()) app.content().LoadFolder("Content");
        engine::UIFont f;  // every character 10 wide at size 10, "W" 20, lines 12 apart
        f.name = "Test";
        f.size = 10;
        f.lineHeight = 12;
        f.defaultAdvance = 10;
        f.wideAdvance = 10;
        f.boldExtra = 1;
        f.advances[U'W'] = 20;
        ui().AddFont(f);
    }

    engine::UISystem& ui() { return app.ui(); }

    engine::GameObject* Object(const std::string& name, engine::GameObject* parent = nullptr, engine::Vector3 at = {}) {
        auto* go = engine::GameObject::Create(name, parent);
        go->transform().SetLocalPosition(at);
        return go;
    }
    engine::UISprite* Sprite(const std::string& name, engine::GameObject* parent, engine::Vector3 at, int w, int h,
                             int depth = 0) {
        auto* s = Object(name, parent, at)->AddComponent<engine::UISprite>();
        s->SetAtlas("UI");
        s->SetSpriteName("common_box_101");
        s->SetDimensions(w, h);
        s->SetDepth(depth);
        return s;
    }
    // A sprite button with a count of its clicks.
    engine::UIButton* Button(const std::string& name, engine::GameObject* parent, engine::Vector3 at, int* clicks,
                             int depth = 0, int w = 100, int h = 100) {
        auto* s = Sprite(name, parent, at, w, h, depth);
        auto* b = s->gameObject()->AddComponent<engine::UIButton>();
        // The callback keeps the pointer, so the counter must live as long as the button can be
        // clicked; null means no counting.
        if (clicks) b->onClick.Add(engine::Action([clicks] { ++*clicks; }));
        return b;
    }
    engine::UILabel* Label(const std::string& name, engine::GameObject* parent, const std::string& text,
                           engine::Vector3 at = {}) {
        auto* l = Object(name, parent, at)->AddComponent<engine::UILabel>();
        // Test is the font added by the constructor; at size 10 a text such as aW is 10 + 20 = 30
        // wide.
        l->SetFont("Test");
        l->SetFontSize(10);
        l->SetText(text);
        return l;
    }

    engine::Vector2 PixelOf(engine::Vector3 world) { return ui().WorldToScreen(world); }
    // Down in one frame, up in the next, at a world position on the canvas.
    void Tap(engine::Vector3 world) {
        engine::Input::PressPointer(PixelOf(world));
        app.Frame();
        engine::Input::ReleasePointer();
        app.Frame();
    }
    void Tap(engine::GameObject* go) { Tap(go->transform().position()); }
    // Presses at from, moves to to in steps frames, releases there.
    void Drag(engine::Vector3 from, engine::Vector3 to, int steps) {
        engine::Input::PressPointer(PixelOf(from));
        app.Frame();
        // The last step reaches the target exactly, as i / steps is then 1. From y 0 to 200 in 4
        // steps the pointer passes 50, 100, 150 and 200. With steps at 0 it is released where it
        // was pressed.
        for (int i = 1; i <= steps; ++i) {
            engine::Input::MovePointer(PixelOf(engine::Vector3::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps))));
            app.Frame();
        }
        engine::Input::ReleasePointer();
        app.Frame();
    }
};

}  // namespace uitest
