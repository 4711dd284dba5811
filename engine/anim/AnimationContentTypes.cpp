/*
 * Gives the component registry its JSON readers for the animation components.
 * RegisterAnimationComponents passes, for each class, a name, a function that copies JSON fields
 * into a component, and the list of field names. The tween readers all begin with ReadTweener for
 * the shared fields and then read from and to themselves. Most fields pass the member's present
 * value as their fallback. A style, mode, curve or sprite list of the wrong form throws
 * std::invalid_argument.
 */
#include "engine/anim/AnimationContentTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ContentFields.h"
#include "engine/anim/FrameAnimation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/anim/TweenColor.h"
#include "engine/anim/TweenPosition.h"
#include "engine/anim/TweenRotation.h"
#include "engine/anim/TweenScale.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/ContentValues.h"

namespace engine {
namespace {

using nlohmann::json;
namespace f = contentfields;

// The names that ReadTweener reads, plus from and to, which each tween reads in its own type. The
// vector is built during static initialization, so RegisterAnimationComponents must not run from
// another file's static initializer.
const std::vector<std::string> kTweenFields = {"duration", "delay", "ignoreTimeScale", "style", "curve", "from", "to"};

// Takes the list by value, so kTweenFields keeps its seven names while the copy for TweenPosition
// has eight.
std::vector<std::string> With(std::vector<std::string> fields, std::initializer_list<const char*> more) {
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

void ReadTweener(Tweener& t, const json& d) {
    t.duration = f::Number(d, "duration", t.duration);
    t.delay = f::Number(d, "delay", t.delay);
    t.ignoreTimeScale = f::Flag(d, "ignoreTimeScale", t.ignoreTimeScale);
    // Unlike the fields above, style falls back to a fixed text and not to the tweener's present
    // value. The match is exact, so "once" is refused.
    const std::string style = f::Text(d, "style", "Once");
    if (style == "Once") {
        t.style = Tweener::Style::ONCE;
    } else if (style == "Loop") {
        t.style = Tweener::Style::LOOP;
    } else if (style == "PingPong") {
        t.style = Tweener::Style::PING_PONG;
    } else {
        throw std::invalid_argument("\"style\" is \"Once\", \"Loop\" or \"PingPong\", not \"" + style + "\"");
    }
    // An empty list passes and gives a curve without keys, which answers its input.
    if (const json* curve = f::Get(d, "curve")) {
        if (!curve->is_array()) throw std::invalid_argument("\"curve\" must be a list of [time, value]");
        std::vector<AnimationCurve::Keyframe> keys;
        for (const json& k : *curve) {
            // The array test comes first because the size and index tests describe a pair only for
            // an array. [0.5, 1] passes; [0.5] and [0.5, "1"] throw.
            if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number()) {
                throw std::invalid_argument("\"curve\" keys are [time, value], not " + k.dump());
            }
            keys.push_back({k[0].get<float>(), k[1].get<float>()});
        }
        // Content may list the keys in any order, because the curve's constructor sorts them.
        t.animationCurve = AnimationCurve(std::move(keys));
    }
}

}  // namespace

void RegisterAnimationComponents(ComponentTypes& types) {
    types.Register<Animator>("Animator", [](Animator& a, const json& d) {
        a.speed = f::Number(d, "speed", a.speed);
        a.applyRootMotion = f::Flag(d, "applyRootMotion", a.applyRootMotion);
        const std::string mode = f::Text(d, "updateMode", "Normal");
        // Tested before the choice below, which would otherwise turn a misspelled mode into
        // UNSCALED_TIME.
        if (mode != "Normal" && mode != "UnscaledTime") {
            throw std::invalid_argument("\"updateMode\" is \"Normal\" or \"UnscaledTime\", not \"" + mode + "\"");
        }
        a.updateMode = mode == "Normal" ? Animator::UpdateMode::NORMAL : Animator::UpdateMode::UNSCALED_TIME;
        // An unknown controller is warned of and leaves the animator without one, as in code.
        if (const std::string controller = f::Text(d, "controller", ""); !controller.empty()) a.SetController(controller);
    }, {"controller", "speed", "applyRootMotion", "updateMode"});
    types.Register<FrameAnimation>("FrameAnimation", [](FrameAnimation& a, const json& d) {
        if (const json* sprites = f::Get(d, "sprites")) {
            if (!sprites->is_array()) throw std::invalid_argument("\"sprites\" must be a list of sprite names");
            for (const json& s : *sprites) {
                if (!s.is_string()) throw std::invalid_argument("\"sprites\" must be a list of sprite names");
                a.sprites.push_back(s.get<std::string>());
            }
        }
        a.framesPerSecond = f::Number(d, "framesPerSecond", a.framesPerSecond);
        a.loop = f::Flag(d, "loop", a.loop);
        a.ignoreTimeScale = f::Flag(d, "ignoreTimeScale", a.ignoreTimeScale);
    }, {"sprites", "framesPerSecond", "loop", "ignoreTimeScale"});
    types.Register<ParticleSystem>("ParticleSystem", [](ParticleSystem& p, const json& d) {
        // The effect comes first so that the fields below start from what it left and a field
        // written beside it wins. Loaded last, it could overwrite them.
        if (const std::string effect = f::Text(d, "effect", ""); !effect.empty()) p.LoadSettings(effect);
        p.duration = f::Number(d, "duration", p.duration);
        p.loop = f::Flag(d, "loop", p.loop);
        p.lifetime = f::Number(d, "lifetime", p.lifetime);
        p.playOnAwake = f::Flag(d, "playOnAwake", p.playOnAwake);
        p.useUnscaledTime = f::Flag(d, "useUnscaledTime", p.useUnscaledTime);
    }, {"effect", "duration", "loop", "lifetime", "playOnAwake", "useUnscaledTime"});
    types.Register<TweenPosition>("TweenPosition", [](TweenPosition& t, const json& d) {
        ReadTweener(t, d);
        t.from = Vector3Field(d, "from", t.from);
        t.to = Vector3Field(d, "to", t.to);
        t.worldSpace = f::Flag(d, "worldSpace", t.worldSpace);
    }, With(kTweenFields, {"worldSpace"}));
    types.Register<TweenScale>("TweenScale", [](TweenScale& t, const json& d) {
        ReadTweener(t, d);
        t.from = Vector3Field(d, "from", t.from);
        t.to = Vector3Field(d, "to", t.to);
    }, kTweenFields);
    types.Register<TweenRotation>("TweenRotation", [](TweenRotation& t, const json& d) {
        ReadTweener(t, d);
        t.from = f::Number(d, "from", t.from);
        t.to = f::Number(d, "to", t.to);
    }, kTweenFields);
    types.Register<TweenAlpha>("TweenAlpha", [](TweenAlpha& t, const json& d) {
        ReadTweener(t, d);
        t.from = f::Number(d, "from", t.from);
        t.to = f::Number(d, "to", t.to);
    }, kTweenFields);
    types.Register<TweenColor>("TweenColor", [](TweenColor& t, const json& d) {
        ReadTweener(t, d);
        t.from = ColorField(d, "from", t.from);
        t.to = ColorField(d, "to", t.to);
    }, kTweenFields);
}

}  // namespace engine
