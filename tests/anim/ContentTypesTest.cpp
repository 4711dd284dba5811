/*
 * Checks that component descriptions in JSON templates turn into live components with the right
 * field values, and that faulty descriptions are reported. A test wraps component text in a
 * template document, loads it into the content store, instantiates the template and inspects the
 * resulting object and the captured log. The animation and sound content that templates refer to
 * by name is loaded first by the fixture, because a name that cannot be found is only noticed as a
 * warning.
 */
#include "AnimFixture.h"

#include "engine/anim/Animator.h"
#include "engine/anim/FrameAnimation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/anim/TweenColor.h"
#include "engine/anim/TweenPosition.h"
#include "engine/anim/TweenRotation.h"
#include "engine/anim/TweenScale.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Content.h"
#include "engine/content/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

using engine::GameObject;
using engine::LogType;

namespace {

class ContentTypesTest : public animtest::AnimTest {
protected:
    void SetUp() override {
        // These entries back the names used in the large template below. Without them its
        // references would raise warnings, and that test demands a log free of warnings and
        // errors.
        Load(R"({"clips": {"test/Hop": {"length": 0.5}},
                 "controllers": {"test/Slime": {"states": [{"name": "Hop", "clip": "test/Hop"}]}},
                 "particles": {"test/puff": {"duration": 0.4, "lifetime": 0.2}}})");
        ASSERT_TRUE(app.audio().clips().LoadDocument("test", R"({"sounds": {"test/hop": {"length": 0.3}}})"));
    }
    // Takes one or more JSON objects separated by commas, without the surrounding brackets, which
    // are added here. The load is checked with EXPECT because ASSERT returns without a value and
    // cannot be used in a function that returns one; callers check the returned object for null.
    GameObject* Build(const std::string& components) {
        const std::string doc = R"({"templates": {"Test/Thing": {"components": [)" + components + "]}}}";
        EXPECT_TRUE(app.content().LoadDocument("test", doc));
        return app.templates().Instantiate("Test/Thing");
    }
};

// Puts many component types on one object, so a single instantiation covers them. The tweens are
// disabled in the template, which keeps them from running on that object while their fields are
// compared.
TEST_F(ContentTypesTest, TemplateFieldsReachTheComponents) {
    GameObject* o = Build(R"(
        {"type": "SpriteRenderer", "sprite": "slime_0", "atlas": "Enemies", "size": [0.8, 0.5], "color": [1, 1, 1, 0.5],
         "flipX": true, "sortingOrder": 20,
         "material": {"name": "Outline", "renderQueue": 3100, "floats": {"_Outline": 0, "_OutlineSize": 3},
                      "colors": {"_OutlineColor": "#FF0000"}}},
        {"type": "Animator", "controller": "test/Slime", "speed": 2, "applyRootMotion": true, "updateMode": "UnscaledTime"},
        {"type": "FrameAnimation", "sprites": ["a", "b"], "framesPerSecond": 12, "loop": true},
        {"type": "ParticleSystem", "effect": "test/puff", "playOnAwake": true},
        {"type": "TweenPosition", "from": [0, 0], "to": [1, 2], "duration": 0.5, "delay": 0.1, "style": "PingPong",
         "ignoreTimeScale": true, "enabled": false},
        {"type": "TweenScale", "from": [1, 1], "to": [2, 2], "curve": [[0, 0], [0.5, 1.5], [1, 1]], "enabled": false},
        {"type": "TweenRotation", "from": 0, "to": 90, "style": "Loop", "enabled": false},
        {"type": "TweenAlpha", "from": 1, "to": 0, "enabled": false},
        {"type": "TweenColor", "from": "#FFFFFF", "to": [1, 0, 0], "enabled": false},
        {"type": "AudioSource", "clip": "test/hop", "volume": 0.8, "pitch": 1.5, "loop": true},
        {"type": "Camera", "orthographicSize": 5.4, "rect": [0.1, 0, 0.8, 1], "depth": 2, "cullingMask": 32}
    )");
    ASSERT_NE(o, nullptr);
    // The streamed text is evaluated only when the comparison fails. At least one entry has then
    // been counted, so reading the last log entry is valid.
    EXPECT_EQ(CountLogs(LogType::ERROR) + CountLogs(LogType::WARNING), 0) << logs.back().text;

    auto* sprite = o->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->sprite, "slime_0");
    EXPECT_EQ(sprite->atlas, "Enemies");
    EXPECT_EQ(sprite->size, (engine::Vector2{0.8f, 0.5f}));
    EXPECT_FLOAT_EQ(sprite->color.a, 0.5f);
    EXPECT_TRUE(sprite->flipX);
    EXPECT_EQ(sprite->sortingOrder, 20);
    EXPECT_EQ(sprite->material.renderQueue, 3100);
    // Shader values are looked up by property name. The colour is given as "#FF0000" without alpha
    // and comes out opaque, with an alpha of 1.
    EXPECT_FLOAT_EQ(sprite->material.GetFloat("_OutlineSize"), 3);
    EXPECT_EQ(sprite->material.GetColor("_OutlineColor"), (engine::Color{1, 0, 0, 1}));

    auto* animator = o->GetComponent<engine::Animator>();
    // Nothing in the test plays a state. The animator already stands in "Hop", the one state of
    // its controller.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Hop");
    EXPECT_FLOAT_EQ(animator->speed, 2);
    EXPECT_TRUE(animator->applyRootMotion);
    // Enum fields are written as text in the template: "UnscaledTime" here, and "PingPong" and
    // "Loop" for the tween styles below.
    EXPECT_EQ(animator->updateMode, engine::Animator::UpdateMode::UNSCALED_TIME);

    auto* frames = o->GetComponent<engine::FrameAnimation>();
    EXPECT_EQ(frames->sprites, (std::vector<std::string>{"a", "b"}));
    EXPECT_FLOAT_EQ(frames->framesPerSecond, 12);
    EXPECT_TRUE(frames->loop);

    auto* particles = o->GetComponent<engine::ParticleSystem>();
    // The template gives only the effect name, so these two times must come from the particle
    // entry "test/puff" loaded in SetUp.
    EXPECT_FLOAT_EQ(particles->duration, 0.4f);
    EXPECT_FLOAT_EQ(particles->lifetime, 0.2f);
    EXPECT_TRUE(particles->isPlaying());  // played as the object woke

    auto* move = o->GetComponent<engine::TweenPosition>();
    EXPECT_FALSE(move->enabled());
    // A position of two numbers is accepted and leaves z at 0, so [1, 2] becomes (1, 2, 0).
    EXPECT_EQ(move->to, (engine::Vector3{1, 2, 0}));
    EXPECT_FLOAT_EQ(move->delay, 0.1f);
    EXPECT_EQ(move->style, engine::Tweener::Style::PING_PONG);
    EXPECT_TRUE(move->ignoreTimeScale);
    // The curve is read exactly at its middle key [0.5, 1.5], so the result is the key's own value
    // and does not depend on how values between keys are blended. It also shows that a curve may
    // rise above 1.
    EXPECT_FLOAT_EQ(o->GetComponent<engine::TweenScale>()->animationCurve.Evaluate(0.5f), 1.5f);
    EXPECT_EQ(o->GetComponent<engine::TweenRotation>()->style, engine::Tweener::Style::LOOP);
    // Three numbers make an opaque colour, as the missing alpha becomes 1.
    EXPECT_EQ(o->GetComponent<engine::TweenColor>()->to, (engine::Color{1, 0, 0, 1}));

    auto* audio = o->GetComponent<engine::AudioSource>();
    // Compares pointers: the component refers to the very clip the library holds, not to a copy of
    // it.
    EXPECT_EQ(audio->clip, app.audio().clips().Find("test/hop"));
    EXPECT_FLOAT_EQ(audio->volume, 0.8f);
    EXPECT_FLOAT_EQ(audio->pitch, 1.5f);
    EXPECT_TRUE(audio->loop);

    auto* camera = o->GetComponent<engine::Camera>();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.4f);
    EXPECT_EQ(camera->rect, (engine::Rect{0.1f, 0, 0.8f, 1}));
    EXPECT_FLOAT_EQ(camera->depth, 2);
    EXPECT_EQ(camera->cullingMask, 32);
}

// Two kinds of fault are kept apart. A value of the wrong form or outside the known choices is an
// error and the component is dropped. An unknown controller, sound or field name is a warning and
// the component stays. In both kinds the object itself is still created.
TEST_F(ContentTypesTest, BadFieldsLeaveTheComponentOutAndUnknownNamesAreWarned) {
    struct Case {
        const char* name;
        const char* component;
        LogType type;
        const char* report;
        // Whether the component is expected on the object in spite of the report.
        bool kept;
    };
    // The report strings are fragments of the expected message. The curve case also checks that
    // the message quotes the offending key, [1], and not the whole curve.
    const Case cases[] = {
        {"tween style", R"({"type": "TweenScale", "style": "Bounce"})", LogType::ERROR, "\"style\" is", false},
        {"curve key of one number", R"({"type": "TweenScale", "curve": [[0, 0], [1]]})", LogType::ERROR, "keys are [time, value], not [1]", false},
        {"number as text", R"({"type": "AudioSource", "volume": "loud"})", LogType::ERROR, "\"volume\" must be a number", false},
        {"camera rect of three", R"({"type": "Camera", "rect": [0, 0, 1]})", LogType::ERROR, "\"rect\" must be", false},
        {"sprite list of numbers", R"({"type": "FrameAnimation", "sprites": [1]})", LogType::ERROR, "list of sprite names", false},
        {"update mode", R"({"type": "Animator", "updateMode": "Physics"})", LogType::ERROR, "\"updateMode\" is", false},
        {"unknown controller", R"({"type": "Animator", "controller": "test/None"})", LogType::WARNING,
         "no animator controller named 'test/None'", true},
        {"unknown sound", R"({"type": "AudioSource", "clip": "test/none"})", LogType::WARNING, "no sound named 'test/none'", true},
        {"misspelt field", R"({"type": "TweenAlpha", "durration": 2})", LogType::WARNING, "durration", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        // The case name becomes part of the template name, as in "Test/tween style", so a case
        // adds and instantiates a template of its own.
        const std::string doc = std::string(R"({"templates": {"Test/)") + c.name + R"(": {"components": [)" +
                                c.component + "]}}}";
        // Loading succeeds even for a faulty component, so a caller cannot learn of the fault from
        // the return value. The log count below spans loading and instantiating together, and the
        // report must appear exactly once over both.
        ASSERT_TRUE(app.content().LoadDocument(c.name, doc));
        GameObject* o = app.templates().Instantiate(std::string("Test/") + c.name);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(CountLog(c.type, c.report), 1) << (logs.empty() ? "" : logs.back().text);
        // The component list does not include the transform, so an object whose only component was
        // dropped has a size of 0.
        EXPECT_EQ(o->Components().size(), c.kept ? 1u : 0u);
    }
}

}  // namespace
