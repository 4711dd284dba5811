/*
 * Builds cameras and objects, runs frames and checks which renderers are seen, who is told of a
 * change, and how render hooks take part. Visibility is settled in the render, after the frame's
 * tweens have stepped, so a test moves or switches things first and then calls app.RunFrames.
 * Cameras go by rising depth with their pre-render and post-render hooks around them, so a hook
 * can change what its camera sees. Notices are collected in lists and compared whole, so one too
 * many fails like one too few. Other tests ask views, bounds, sizes, materials and the main camera
 * directly.
 */
#include "AnimFixture.h"

#include "engine/anim/TweenPosition.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextMesh.h"

#include <cmath>
#include <functional>

using engine::Camera;
using engine::GameObject;
using engine::Rect;
using engine::Screen;
using engine::SpriteRenderer;

namespace {

class RenderTest : public animtest::AnimTest {
protected:
    // The camera starts at the origin with default size, depth and mask, so a test sets whatever
    // its numbers rest on. The default tag puts it up for Camera::main(); pass "Untagged" to keep
    // it out of that choice.
    Camera* MakeCamera(const char* name = "Main Camera", const char* tag = "MainCamera") {
        GameObject* o = GameObject::Create(name);
        o->tag = tag;
        return o->AddComponent<Camera>();
    }
};

// Notes its object's visibility notices.
class Watcher : public engine::Component {
public:
    // Grows for the component's whole life and is not cleared between frames, so a test compares
    // the full history since the object was made.
    std::vector<std::string> seen;
    void OnBecameVisible() override { seen.push_back("visible"); }
    void OnBecameInvisible() override { seen.push_back("invisible"); }
};

// The view is twice orthographicSize high, and its width is that height times the viewport's pixel
// ratio. Narrowed case: 3120 * 0.8865 / 1080 = 2.561, times 10.8 gives 27.6588. The viewport's
// offset of 0.0567 does not shift the view, which stays centred on the camera: x = -27.6588 / 2 =
// -13.8294.
TEST_F(RenderTest, ViewFollowsSizeViewportScreenAndPosition) {
    struct Case {
        const char* name;
        int screenW, screenH;
        Rect viewport;
        float size;
        float x;
        Rect expected;
    };
    const Case cases[] = {
        {"16:9 full screen", 1920, 1080, {0, 0, 1, 1}, 5.4f, 0, {-9.6f, -5.4f, 19.2f, 10.8f}},
        {"any 16:9 size", 1280, 720, {0, 0, 1, 1}, 5.4f, 0, {-9.6f, -5.4f, 19.2f, 10.8f}},
        {"4:3 screen", 1440, 1080, {0, 0, 1, 1}, 7.2f, 0, {-9.6f, -7.2f, 19.2f, 14.4f}},
        {"narrowed viewport", 3120, 1080, {0.0567f, 0, 0.8865f, 1}, 5.4f, 0,
         {-13.8294f, -5.4f, 27.6588f, 10.8f}},
        {"moved camera", 1920, 1080, {0, 0, 1, 1}, 5.4f, 3, {-6.6f, -5.4f, 19.2f, 10.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before ViewRect is read, as the view's width depends on the screen's ratio.
        Screen::SetResolution(c.screenW, c.screenH);
        Camera* cam = MakeCamera();
        cam->rect = c.viewport;
        cam->orthographicSize = c.size;
        cam->transform().SetLocalPosition({c.x, 0, -50});
        const Rect v = cam->ViewRect();
        EXPECT_NEAR(v.x, c.expected.x, 1e-3);
        EXPECT_NEAR(v.y, c.expected.y, 1e-3);
        EXPECT_NEAR(v.width, c.expected.width, 1e-3);
        EXPECT_NEAR(v.height, c.expected.height, 1e-3);
        GameObject::DestroyImmediate(cam->gameObject());
    }
}

TEST_F(RenderTest, ScreenDefaultsToTheDesignCanvasAndRefusesEmptySizes) {
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    // Each side is raised to 1 by itself, so the ratio of width to height can still be worked out
    // without dividing by zero.
    Screen::SetResolution(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
}

TEST_F(RenderTest, RendererIsToldWhenItsBoundsEnterAndLeaveTheView) {
    Camera* cam = MakeCamera();
    cam->orthographicSize = 5.4f;
    GameObject* leaf = GameObject::Create("Leaf");
    auto* sprite = leaf->AddComponent<SpriteRenderer>();
    sprite->size = {1, 1};
    auto* watcher = leaf->AddComponent<Watcher>();

    // The sprite is 1 wide and spans 11.5 to 12.5, wholly outside. A renderer that starts out of
    // view gets no "invisible" notice, because only changes are told.
    leaf->transform().SetLocalPosition({12, 0, 0});  // right of the view's edge at 9.6
    app.RunFrames(1);
    EXPECT_TRUE(watcher->seen.empty());
    EXPECT_FALSE(sprite->isVisible());

    // Now it spans 9.5 to 10.5, and an overlap of 0.1 is enough: the bounds decide, not the
    // centre, which is still outside at 10.
    leaf->transform().SetLocalPosition({10, 0, 0});  // its left half reaches in
    app.RunFrames(1);
    EXPECT_EQ(watcher->seen, std::vector<std::string>{"visible"});
    EXPECT_TRUE(sprite->isVisible());
    app.RunFrames(5);
    EXPECT_EQ(watcher->seen.size(), 1u);

    // The view now runs from -14.6 to 4.6 while the leaf stands still, so a move of the camera
    // alone must bring a new decision.
    cam->transform().SetLocalPosition({-5, 0, -50});  // the camera looks away
    app.RunFrames(1);
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"visible", "invisible"}));

    cam->transform().SetLocalPosition({0, 0, -50});
    app.RunFrames(1);
    // The object stays active, so its other components still hear "invisible". Switching off the
    // whole object is the quiet case, tested further down.
    sprite->SetEnabled(false);  // a switched-off renderer is seen by no camera
    app.RunFrames(1);
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"visible", "invisible", "visible", "invisible"}));
}

// Pins the order inside a frame: tweens step first, then cameras look. The other way round, the
// render would still find the sprite at x = 20 and the watcher would have heard nothing after one
// frame.
TEST_F(RenderTest, CamerasRenderAfterTheFramesAnimationHasMoved) {
    // A tween that ends inside the view this frame makes its sprite visible in the same frame.
    MakeCamera()->orthographicSize = 5.4f;
    GameObject* o = GameObject::Create("Incoming");
    o->AddComponent<SpriteRenderer>()->size = {0.5f, 0.5f};
    auto* watcher = o->AddComponent<Watcher>();
    auto* move = o->AddComponent<engine::TweenPosition>();
    move->from = {20, 0, 0};
    move->to = {0, 0, 0};
    // With no duration the first step lands on the end value, so a single frame covers the way
    // from 20 to 0.
    move->duration = 0;
    o->transform().SetLocalPosition(move->from);
    move->SetEnabled(false);
    move->PlayForward();  // samples the start at once
    EXPECT_EQ(o->transform().localPosition().x, 20);
    app.RunFrames(1);
    EXPECT_EQ(o->transform().localPosition().x, 0);
    EXPECT_EQ(watcher->seen, std::vector<std::string>{"visible"});
}

TEST_F(RenderTest, CameraSeesOnlyTheLayersOfItsMask) {
    // A UI camera at the origin must not make world sprites there visible.
    Camera* ui = MakeCamera("UICamera", "Untagged");
    // The mask holds one bit per layer, so this lets layer 5 through alone. The block keeps the
    // default layer and stands in the middle of the view, where nothing but the mask can hide it.
    ui->cullingMask = 1 << 5;
    GameObject* block = GameObject::Create("Block");
    block->AddComponent<SpriteRenderer>()->size = {1, 1};
    auto* watcher = block->AddComponent<Watcher>();
    GameObject* button = GameObject::Create("Button");
    button->layer = 5;
    auto* face = button->AddComponent<SpriteRenderer>();
    face->size = {1, 1};
    app.RunFrames(1);
    EXPECT_TRUE(watcher->seen.empty());
    EXPECT_TRUE(face->isVisible());
}

// Two "visible" notices in a row: components of an inactive object are not told, yet the renderer
// must forget that it was seen. If it kept the old state, coming back would look like no change
// and the second notice would be lost.
TEST_F(RenderTest, InactiveObjectLosesVisibilityQuietlyAndRegainsItWithANotice) {
    MakeCamera();
    GameObject* box = GameObject::Create("Box");
    box->AddComponent<SpriteRenderer>()->size = {1, 1};
    auto* watcher = box->AddComponent<Watcher>();
    app.RunFrames(1);
    box->SetActive(false);
    app.RunFrames(1);
    box->SetActive(true);
    app.RunFrames(1);
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"visible", "visible"}));
}

// Visibility notices of one render come in the order the renderers were made, also for one that
// was switched off and on again in between.
TEST_F(RenderTest, ARendererSwitchedOnAgainIsToldInTheOrderItWasMade) {
    // The boxes start out of view at x = 20, so the list is still empty when the camera moves onto
    // them. Box a is switched off and on before that move; if coming back put it at the end of the
    // walk, the result would be b, c, a.
    Camera* cam = MakeCamera();
    std::vector<std::string> told;
    class Teller : public engine::Component {
    public:
        // One list shared by the three components, since separate lists could not show the order
        // between objects.
        std::vector<std::string>* told = nullptr;
        void OnBecameVisible() override { told->push_back(name()); }
    };
    std::vector<GameObject*> boxes;
    for (const char* label : {"a", "b", "c"}) {
        GameObject* box = GameObject::Create(label);
        box->transform().SetLocalPosition({20, 0, 0});
        box->AddComponent<SpriteRenderer>()->size = {1, 1};
        box->AddComponent<Teller>()->told = &told;
        boxes.push_back(box);
    }
    app.RunFrames(1);
    boxes[0]->SetActive(false);
    app.RunFrames(2);
    boxes[0]->SetActive(true);
    cam->transform().SetLocalPosition({20, 0, -50});
    app.RunFrames(1);
    EXPECT_EQ(told, (std::vector<std::string>{"a", "b", "c"}));
}

// Wherever in the walk the first change of a render stands, every renderer after it whose
// visibility changes is told, in creation order; one switched off out of view before it leaves
// quietly, and a notice sees what the notices before it did.
TEST_F(RenderTest, EveryChangeOfARenderIsToldWhereverItStandsInTheWalk) {
    // The boxes are 1 wide and stand at x = 0, 3, 6, 9 and 12, so a camera centred on one sees
    // that one alone: at x = 6 it covers 4.22 to 7.78, while the neighbours end at 3.5 and begin
    // at 8.5.
    Camera* cam = MakeCamera();
    cam->orthographicSize = 1;  // sees 1.78 either side of its x
    std::vector<std::string> told;
    class Teller : public engine::Component {
    public:
        std::vector<std::string>* told = nullptr;
        // Runs in the middle of the walk, once this component's own notice is written down, so it
        // can change objects the walk has yet to reach.
        std::function<void()> onHidden;
        void OnBecameVisible() override { told->push_back(name() + "+"); }
        void OnBecameInvisible() override {
            told->push_back(name() + "-");
            if (onHidden) onHidden();
        }
    };
    std::vector<GameObject*> boxes;
    std::vector<Teller*> tellers;
    for (const char* label : {"a", "b", "c", "d", "e"}) {
        GameObject* box = GameObject::Create(label);
        box->transform().SetLocalPosition({3.0f * static_cast<float>(boxes.size()), 0, 0});
        box->AddComponent<SpriteRenderer>()->size = {1, 1};
        tellers.push_back(box->AddComponent<Teller>());
        tellers.back()->told = &told;
        boxes.push_back(box);
    }
    // Steps are not independent: each starts from the visibility, active flags and onHidden
    // callback that the steps before it left behind, so their order matters.
    struct Step {
        float cameraX;
        std::function<void()> before;
        std::vector<std::string> told;
    };
    // Counting from 0, step 4 goes from e back to b. b was made earlier, so "b+" comes before
    // "e-"; telling all leavers first would turn that round. In step 3, b is switched off while
    // out of view and adds no notice. The callback set in step 5 fires in that step only, as b
    // stays out of view afterwards.
    const std::vector<Step> steps = {
        {0, {}, {"a+"}},
        {6, {}, {"a-", "c+"}},
        {6, {}, {}},
        {12, [&] { boxes[1]->SetActive(false); }, {"c-", "e+"}},
        {3, [&] { boxes[1]->SetActive(true); }, {"b+", "e-"}},
        // b's notice switches d off just as d comes into view: d hears nothing, now or later.
        {9, [&] { tellers[1]->onHidden = [&] { boxes[3]->SetActive(false); }; }, {"b-"}},
        {9, {}, {}},
        {9, [&] { boxes[3]->SetActive(true); }, {"d+"}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].before) steps[i].before();
        cam->transform().SetLocalPosition({steps[i].cameraX, 0, -50});
        // Cleared after the step's change and before its frame, so the list holds just what this
        // render told.
        told.clear();
        app.RunFrames(1);
        EXPECT_EQ(told, steps[i].told) << "step " << i;
    }
}

TEST_F(RenderTest, ScaledSpriteBoundsGrowWithTheirObject) {
    GameObject* root = GameObject::Create("Root");
    // The scale acts on the child's place as well as its size: (1, 1) lands at (2, -3). The size
    // takes the scale without its sign, 1 * 2 by 2 * 3, so a mirrored parent still gives positive
    // sides, starting from (1, -6).
    root->transform().SetLocalScale({2, -3, 1});
    GameObject* o = GameObject::Create("Sprite", root);
    o->transform().SetLocalPosition({1, 1, 0});
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->size = {1, 2};
    const Rect b = sprite->bounds();
    EXPECT_FLOAT_EQ(b.width, 2);
    EXPECT_FLOAT_EQ(b.height, 6);
    EXPECT_FLOAT_EQ(b.x + b.width / 2, 2);
    EXPECT_FLOAT_EQ(b.y + b.height / 2, -3);
}

// A sprite's bounds are worked out in one walk up the parents: after any change on its way to the
// root, they are exactly those of its world position and scale.
TEST_F(RenderTest, SpriteBoundsFollowEveryChangeOnTheWayToTheRoot) {
    // The chain is scene, stage, map, leaf. other hangs directly under the scene, so a leaf moved
    // there no longer passes through stage or map.
    struct Way {
        GameObject *scene, *stage, *map, *other, *leaf;
        SpriteRenderer* sprite;
    };
    struct Case {
        const char* name;
        std::function<void(Way&)> change;
    };
    // Several cases would expose an old result or a wrong shortcut: a scale that returns to one, a
    // rotation of -0, which compares equal to 0 but differs in its sign bit, a new chain of
    // parents, and a body that moves the leaf without a transform call from the test.
    const Case cases[] = {
        {"the stage scrolls", [](Way& w) { w.stage->transform().SetLocalPosition({-0.37f, 0.1f, 0}); }},
        {"its own place", [](Way& w) { w.leaf->transform().SetLocalPosition({0.3f, -1.7f, 0}); }},
        {"a parent scaled", [](Way& w) { w.map->transform().SetLocalScale({1.5f, -0.75f, 1}); }},
        {"a parent scaled, then one again", [](Way& w) {
             w.map->transform().SetLocalScale({2, 0.5f, 1});
             w.map->transform().SetLocalScale(engine::Vector3::One());
         }},
        {"a parent turned", [](Way& w) { w.map->transform().SetLocalRotation(33); }},
        {"a parent turned, then to -0", [](Way& w) {
             w.stage->transform().SetLocalRotation(15);
             w.stage->transform().SetLocalRotation(-0.0f);
         }},
        {"the top turned", [](Way& w) { w.scene->transform().SetLocalRotation(-90); }},
        {"moved to another parent", [](Way& w) { w.leaf->transform().SetParent(&w.other->transform(), false); }},
        {"carried by its own body", [](Way& w) {
             auto* body = w.leaf->AddComponent<engine::Rigidbody2D>();
             body->SetBodyType(engine::Rigidbody2D::BodyType::Dynamic);
             w.leaf->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Way w{};
        w.scene = GameObject::Create("GameScene");
        w.scene->transform().SetLocalPosition({0.1f, 0.2f, 0});
        w.stage = GameObject::Create("StageRoot", w.scene);
        w.map = GameObject::Create("Map", w.stage);
        w.map->transform().SetLocalPosition({3.3f, -0.9f, 0});
        w.other = GameObject::Create("Other", w.scene);
        w.other->transform().SetLocalPosition({-2.1f, 0.7f, 0});
        w.other->transform().SetLocalScale({0.5f, 2, 1});
        w.leaf = GameObject::Create("Leaf", w.map);
        w.leaf->transform().SetLocalPosition({1.1f, 0.45f, 0});
        w.sprite = w.leaf->AddComponent<SpriteRenderer>();
        w.sprite->size = {0.8f, 0.6f};
        // The comparison has no tolerance, so bounds() must reach the same floats as position()
        // and lossyScale(); the same sums in another order may round differently and fail. At the
        // start the leaf stands near x = 0.1 + 3.3 + 1.1 = 4.5, which puts the left edge near 4.1.
        const auto expect = [&] {
            const engine::Vector3 p = w.leaf->transform().position();
            const engine::Vector3 s = w.leaf->transform().lossyScale();
            const float width = 0.8f * std::fabs(s.x), height = 0.6f * std::fabs(s.y);
            const Rect b = w.sprite->bounds();
            EXPECT_EQ(b.x, p.x - width / 2);
            EXPECT_EQ(b.y, p.y - height / 2);
            EXPECT_EQ(b.width, width);
            EXPECT_EQ(b.height, height);
        };
        // Asks once before the change, so an answer wrongly kept from here would show up
        // afterwards.
        expect();
        c.change(w);
        // Two checks per frame: one after the frame, in which a body may have moved the leaf, and
        // one right after the stage scrolls, because bounds() must be right at once and not only
        // after the next frame. With the leaf under other, the scroll must leave its bounds alone.
        for (int frame = 0; frame < 3; ++frame) {
            app.RunFrames(1);
            expect();
            w.stage->transform().SetLocalPosition(w.stage->transform().localPosition() + engine::Vector3{-0.13f, 0, 0});
            expect();
        }
        GameObject::DestroyImmediate(w.scene);
    }
}

// What a render works out of a sprite's place serves only that render's cameras: a sprite its own
// body carries (a move that takes no transform change number) is seen where it has gone.
TEST_F(RenderTest, ALaterCameraSeesASpriteItsBodyCarriedIntoItsView) {
    // The first camera goes before the second in the same frame, and the sprite at x = 40 is
    // outside its view. Nothing kept from an earlier render may stand in for the sprite's place
    // once the body has fallen further.
    Camera* first = MakeCamera("First", "Untagged");
    first->depth = 0;
    Camera* second = MakeCamera("Second", "Untagged");
    second->depth = 1;
    second->transform().SetLocalPosition({40, 0, -50});
    GameObject* o = GameObject::Create("Falling");
    o->transform().SetLocalPosition({40, 12, 0});  // above the view
    o->AddComponent<SpriteRenderer>()->size = {1, 1};
    auto* watcher = o->AddComponent<Watcher>();
    o->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::Rigidbody2D::BodyType::Dynamic);
    o->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    app.RunFrames(1);
    EXPECT_TRUE(watcher->seen.empty());
    // Stops at the first notice; the limit of 600 frames turns a sprite that is never seen into a
    // failed check instead of an endless loop.
    for (int frame = 0; frame < 600 && watcher->seen.empty(); ++frame) app.RunFrames(1);
    EXPECT_EQ(watcher->seen, std::vector<std::string>{"visible"});
    EXPECT_LT(o->transform().position().y, 12);
}

// A sprite is seen when some camera that looks at its layer has it in view; whether hooks run
// between the cameras changes nothing about which.
TEST_F(RenderTest, EachCameraSeesItsOwnLayersWhereItLooksWithOrWithoutHooks) {
    struct Case {
        int layer;
        float x;
        bool seen;
    };
    // The views centre on x = 0, 40 and 80. One camera must pass both tests, layer and place, by
    // itself: layer 0 at x = 40 has its layer in the first camera and its place in the second,
    // which does not add up to being seen.
    const Case cases[] = {
        {0, 0, true},    // the first camera's layer in its view
        {0, 40, false},  // in the second's view, a layer it does not look at
        {8, 0, false},   // in the first's view, a layer it does not look at
        {8, 40, true},   // the second camera's layer in its view
        {8, 80, true},   // the third looks at every layer
        {0, 80, true},
        {3, 20, false},  // between the views
    };
    // A hook may move things between cameras, so its presence can change how much work they share.
    // This one does nothing, and the table must hold in both passes.
    for (const bool hooked : {false, true}) {
        Camera* first = MakeCamera("First");
        first->cullingMask = 1 << 0;
        Camera* second = MakeCamera("Second", "Untagged");
        second->depth = 1;
        second->cullingMask = 1 << 8;
        second->transform().SetLocalPosition({40, 0, -50});
        Camera* third = MakeCamera("Third", "Untagged");
        third->depth = 2;
        third->transform().SetLocalPosition({80, 0, -50});
        const int hook = hooked ? app.render().AddPreRender([](Camera&) {}) : 0;
        std::vector<SpriteRenderer*> sprites;
        for (const Case& c : cases) {
            GameObject* o = GameObject::Create("Sprite");
            o->layer = c.layer;
            o->transform().SetLocalPosition({c.x, 0, 0});
            sprites.push_back(o->AddComponent<SpriteRenderer>());
            sprites.back()->size = {1, 1};
        }
        app.RunFrames(1);
        for (size_t i = 0; i < sprites.size(); ++i) {
            EXPECT_EQ(sprites[i]->isVisible(), cases[i].seen)
                << "layer " << cases[i].layer << " at " << cases[i].x << (hooked ? ", hooked" : "");
            GameObject::DestroyImmediate(sprites[i]->gameObject());
        }
        if (hooked) app.render().RemoveHook(hook);
        // The second pass makes its own three cameras; one left over from the first would look as
        // well.
        for (Camera* c : {first, second, third}) GameObject::DestroyImmediate(c->gameObject());
    }
}

// What one camera's hook moves, the next camera sees where it was moved to.
TEST_F(RenderTest, ACameraSeesWhatTheHookBeforeItMoved) {
    Camera* first = MakeCamera("First");
    first->depth = 0;
    Camera* second = MakeCamera("Second", "Untagged");
    second->depth = 1;
    second->transform().SetLocalPosition({40, 0, -50});
    GameObject* root = GameObject::Create("Root");
    GameObject* leaf = GameObject::Create("Leaf", root);
    leaf->transform().SetLocalPosition({20, 0, 0});  // in neither view
    leaf->AddComponent<SpriteRenderer>()->size = {1, 1};
    auto* watcher = leaf->AddComponent<Watcher>();
    // Acts when the second camera is about to render, by which time the first is done with the
    // leaf at x = 20. The root carries the leaf to 20 + 20 = 40, in the second view, though the
    // leaf's own transform is untouched, so checking that transform alone for changes would miss
    // the move.
    app.render().AddPreRender([&](Camera& c) {
        if (&c == second) root->transform().SetLocalPosition({20, 0, 0});
    });
    app.RunFrames(1);
    EXPECT_EQ(watcher->seen, std::vector<std::string>{"visible"});
}

// A place worked out for the first camera is taken again by the next only while nothing on the
// renderer's way to the root has moved: a hook may move the renderer, a parent of it, or scale one.
TEST_F(RenderTest, TheNextCameraWorksOutAgainWhatAHookMovedOnTheRenderersWay) {
    struct Case {
        const char* name;
        bool sprite;  // else a text, a point at its position
        float startX;
        std::function<void(GameObject& root, GameObject& leaf)> move;
        bool seen;
    };
    // The second view centres on x = 40. From 20 the leaf gets there by a root moved by 20, by its
    // own move, or by a root scaled by 2, as 20 * 2 = 40. The ways out end at 20, for example 40 -
    // 20. The last case moves nothing, so taking the first camera's result again must also give
    // the right answer.
    const Case cases[] = {
        {"sprite, root moved into the view", true, 20, [](GameObject& r, GameObject&) { r.transform().SetLocalPosition({20, 0, 0}); }, true},
        {"sprite, itself moved into the view", true, 20, [](GameObject&, GameObject& l) { l.transform().SetLocalPosition({40, 0, 0}); }, true},
        {"sprite, root scaled into the view", true, 20, [](GameObject& r, GameObject&) { r.transform().SetLocalScale({2, 2, 1}); }, true},
        {"sprite, itself moved out of the view", true, 40, [](GameObject&, GameObject& l) { l.transform().SetLocalPosition({20, 0, 0}); }, false},
        {"text, root moved into the view", false, 20, [](GameObject& r, GameObject&) { r.transform().SetLocalPosition({20, 0, 0}); }, true},
        {"text, itself moved into the view", false, 20, [](GameObject&, GameObject& l) { l.transform().SetLocalPosition({40, 0, 0}); }, true},
        {"text, root moved out of the view", false, 40, [](GameObject& r, GameObject&) { r.transform().SetLocalPosition({-20, 0, 0}); }, false},
        {"sprite, nothing of it moved", true, 40, [](GameObject&, GameObject&) {}, true},
    };
    Camera* first = MakeCamera("First");
    Camera* second = MakeCamera("Second", "Untagged");
    second->depth = 1;
    second->transform().SetLocalPosition({40, 0, -50});
    // The hook is added once and reaches the running case through these three variables, captured
    // by reference. While current is null it does nothing.
    const Case* current = nullptr;
    GameObject* root = nullptr;
    GameObject* leaf = nullptr;
    app.render().AddPreRender([&](Camera& c) {
        if (&c == second && current) current->move(*root, *leaf);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        root = GameObject::Create("Root");
        leaf = GameObject::Create("Leaf", root);
        leaf->transform().SetLocalPosition({c.startX, 0, 0});  // out of the first's view
        if (c.sprite) {
            leaf->AddComponent<SpriteRenderer>()->size = {1, 1};
        } else {
            leaf->AddComponent<engine::TextMesh>()->text = "7";
        }
        auto* watcher = leaf->AddComponent<Watcher>();
        current = &c;
        app.RunFrames(1);
        // Taken back before the root is destroyed, so the hook cannot act on objects that are
        // gone.
        current = nullptr;
        EXPECT_EQ(watcher->seen, c.seen ? std::vector<std::string>{"visible"} : std::vector<std::string>{});
        GameObject::DestroyImmediate(root);
    }
    GameObject::DestroyImmediate(first->gameObject());
    GameObject::DestroyImmediate(second->gameObject());
}

// Renderers of the same picture share one look-up of its size, which an atlas loaded after the
// first ask still reaches.
TEST_F(RenderTest, SpriteWithoutASizeTakesItsNativeSizeFromTheAtlas) {
    GameObject* o = GameObject::Create("Leaf");
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->atlas = "test/Stage";
    sprite->sprite = "leaf";
    // No size and no known picture gives zero, not an error. That zero must not be kept for good,
    // as the same renderer has to find the picture once the atlas is loaded.
    EXPECT_EQ(sprite->drawnSize(), engine::Vector2::Zero());
    ASSERT_TRUE(app.content().LoadDocument("atlases", R"({"atlases": {"test/Stage": {"sprites": {
        "leaf": {"width": 120, "height": 80}, "bud": {"width": 40, "height": 50}}}}})"));
    // Pixels become world units at 100 to one: 120 by 80 gives 1.2 by 0.8.
    EXPECT_EQ(sprite->drawnSize(), (engine::Vector2{1.2f, 0.8f}));
    auto* twin = GameObject::Create("Twin")->AddComponent<SpriteRenderer>();
    twin->atlas = "test/Stage";
    twin->sprite = "bud";
    EXPECT_EQ(twin->drawnSize(), (engine::Vector2{0.4f, 0.5f}));
    // A new name on a renderer that has already answered must lead to the other picture's size,
    // not repeat the bud's.
    twin->sprite = "leaf";
    EXPECT_EQ(twin->drawnSize(), (engine::Vector2{1.2f, 0.8f}));
    EXPECT_EQ(sprite->drawnSize(), (engine::Vector2{1.2f, 0.8f}));
    sprite->size = {2, 2};  // a size set wins
    EXPECT_EQ(sprite->drawnSize(), (engine::Vector2{2, 2}));
    // An empty size hands the choice back to the atlas. For a name the atlas lacks the result is
    // zero again, not the last size found.
    sprite->size = {};
    sprite->sprite = "missing";
    EXPECT_EQ(sprite->drawnSize(), engine::Vector2::Zero());
    EXPECT_FLOAT_EQ(sprite->bounds().width, 0);
}

TEST_F(RenderTest, HooksRunAroundEachCameraOnceAFrameInDepthOrder) {
    // The cameras are made in the opposite order to their depths, which shows that depth decides:
    // the UI camera has both its hooks run before Main gets its first.
    Camera* main = MakeCamera("Main");
    main->depth = 1;
    Camera* ui = MakeCamera("UICamera", "Untagged");
    ui->depth = 0;
    std::vector<std::string> calls;
    auto& render = app.render();
    const int pre = render.AddPreRender([&](Camera& c) { calls.push_back("pre " + c.name()); });
    render.AddPostRender([&](Camera& c) { calls.push_back("post " + c.name()); });
    app.RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"pre UICamera", "post UICamera", "pre Main", "post Main"}));
    // Only the pre hook goes. With the UI camera off, and so without hooks of its own, two frames
    // leave just Main's two post calls.
    render.RemoveHook(pre);
    ui->SetEnabled(false);
    calls.clear();
    app.RunFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"post Main", "post Main"}));
}

TEST_F(RenderTest, CameraMovedBeforeRenderAndBackAfterSeesTheMovedView) {
    // The camera shaker's pattern: push the camera before it renders and put it back after.
    Camera* cam = MakeCamera();
    cam->orthographicSize = 5.4f;  // sees x up to 9.6
    GameObject* edge = GameObject::Create("Edge");
    edge->AddComponent<SpriteRenderer>()->size = {0.2f, 0.2f};
    // The square spans 10.4 to 10.6, beyond the view's edge at 9.6. A push of 1 moves that edge to
    // 10.6 and takes it in.
    edge->transform().SetLocalPosition({10.5f, 0, 0});
    auto* watcher = edge->AddComponent<Watcher>();
    engine::Vector3 saved;
    // The view must be worked out after this hook and before the post hook, or the push would not
    // affect what is seen. saved links the two: written here, put back there.
    app.render().AddPreRender([&](Camera& c) {
        saved = c.transform().localPosition();
        c.transform().SetLocalPosition(saved + engine::Vector3{1, 0, 0});
    });
    app.render().AddPostRender([&](Camera& c) { c.transform().SetLocalPosition(saved); });
    app.RunFrames(1);
    EXPECT_EQ(watcher->seen, std::vector<std::string>{"visible"});
    EXPECT_EQ(cam->transform().localPosition(), engine::Vector3::Zero());
}

TEST_F(RenderTest, FailingHookIsLoggedAndTheFrameGoesOn) {
    MakeCamera();
    int after = 0;
    // The throw must not leave the frame: the post hook still runs. Two log entries in two frames
    // also show that a failing hook stays registered and is called again.
    app.render().AddPreRender([](Camera&) { throw std::runtime_error("hook fault"); });
    app.render().AddPostRender([&](Camera&) { ++after; });
    app.RunFrames(2);
    EXPECT_EQ(after, 2);
    EXPECT_EQ(CountLog(engine::LogType::EXCEPTION, "hook fault"), 2);
}

TEST_F(RenderTest, MainCameraIsTheFirstActiveOneTaggedSo) {
    EXPECT_EQ(Camera::main(), nullptr);
    MakeCamera("Other", "Untagged");
    Camera* first = MakeCamera("First");
    Camera* second = MakeCamera("Second");
    EXPECT_EQ(Camera::main(), first);
    // An inactive object drops out, so the next tagged camera takes over. At the end First,
    // inactive, and Other, untagged, both still exist and neither is returned.
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    GameObject::DestroyImmediate(second->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderTest, MaterialKeepsNamedValuesPerRenderer) {
    GameObject* a = GameObject::Create("A");
    auto* ra = a->AddComponent<SpriteRenderer>();
    GameObject* b = GameObject::Create("B");
    auto* rb = b->AddComponent<SpriteRenderer>();
    // Values set on A must not show on B. A float that was not set reads 0, so HasProperty is what
    // tells "unset" from "set to 0"; a render queue left alone reads -1.
    ra->material.SetFloat("_Outline", 1);
    ra->material.SetColor("_OutlineColor", {1, 0, 0, 1});
    ra->material.SetFloat("_OutlineSize", 3);
    ra->material.renderQueue = 3100;
    EXPECT_FLOAT_EQ(ra->material.GetFloat("_Outline"), 1);
    EXPECT_EQ(ra->material.GetColor("_OutlineColor"), (engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(ra->material.HasProperty("_OutlineSize"));
    EXPECT_FALSE(rb->material.HasProperty("_Outline"));
    EXPECT_FLOAT_EQ(rb->material.GetFloat("_Outline"), 0);
    EXPECT_EQ(rb->material.renderQueue, -1);
}

TEST_F(RenderTest, RenderersOfATreeAreFoundWhateverTheirKind) {
    // Effects among UI batches get one render queue for every renderer below them.
    GameObject* effect = GameObject::Create("Effect");
    effect->AddComponent<SpriteRenderer>();
    // Made inactive by the last argument. The search passes true to take in such objects, and it
    // also counts the effect's own renderer, hence 2.
    GameObject* sparks = GameObject::Create("Sparks", effect, false);
    sparks->AddComponent<engine::ParticleSystemRenderer>();
    const auto all = effect->GetComponentsInChildren<engine::Renderer>(true);
    ASSERT_EQ(all.size(), 2u);
    for (engine::Renderer* r : all) r->material.renderQueue = 3006;
    EXPECT_EQ(sparks->GetComponent<engine::Renderer>()->material.renderQueue, 3006);
}

}  // namespace
