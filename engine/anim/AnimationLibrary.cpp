/*
 * Turns JSON into clips, controllers and particle settings, kept in three maps by name.
 * LoadDocument parses a text and LoadContent wraps store entries one by one; both end in LoadJson,
 * which checks and stores. LoadJson builds new entries in local maps with the Read helpers, and a
 * fault throws to its catch, so the member maps change only after the whole document has passed. A
 * clip must be loaded before the controllers that name it, or stand in the same document, because
 * a state keeps a pointer to its clip.
 */
#include "engine/anim/AnimationLibrary.h"

#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/content/Content.h"
#include "engine/content/ContentValues.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

using nlohmann::json;

// Ends in the catch of LoadJson, which logs the text together with the document's source. The
// helpers below report bad content this way and so need no error result.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

// A missing key gives the fallback, but a present one of the wrong kind is a fault. Zero is
// allowed: a clip of length 0 loads, and the animator counts it as played through.
float ReadSeconds(const json& entry, const char* key, float fallback, const std::string& where) {
    if (!entry.contains(key)) return fallback;
    const json& v = entry.at(key);
    if (!v.is_number()) Fail(where + ": '" + key + "' is not a number");
    const float seconds = v.get<float>();
    if (!std::isfinite(seconds) || seconds < 0) Fail(where + ": '" + key + "' must be a finite number of 0 or more");
    return seconds;
}

bool ReadFlag(const json& entry, const char* key, bool fallback, const std::string& where) {
    if (!entry.contains(key)) return fallback;
    if (!entry.at(key).is_boolean()) Fail(where + ": '" + key + "' is not true or false");
    return entry.at(key).get<bool>();
}

// Missing and empty texts come out alike, as an empty string, so callers test empty() to see that
// an optional name was left out.
std::string ReadText(const json& entry, const char* key, const std::string& where) {
    if (!entry.contains(key)) return {};
    if (!entry.at(key).is_string()) Fail(where + ": '" + key + "' is not a text");
    return entry.at(key).get<std::string>();
}

const json& Section(const json& doc, const char* kind) {
    // Static because the function answers a reference, which the caller goes on iterating after
    // the return.
    static const json empty = json::object();
    if (!doc.contains(kind)) return empty;
    const json& s = doc.at(kind);
    if (!s.is_object()) Fail(std::string("'") + kind + "' is not an object of entries by name");
    return s;
}

std::unique_ptr<AnimationClip> ReadClip(const std::string& name, const json& entry) {
    const std::string where = "clip '" + name + "'";
    if (!entry.is_object()) Fail(where + " is not an object");
    auto clip = std::make_unique<AnimationClip>();
    clip->path = name;
    // For "enemy/Attack" the slash is at 5, so the name starts at 6: "Attack". Without a slash
    // rfind gives npos, and adding 1 wraps to 0, which takes the whole name.
    clip->name = name.substr(name.rfind('/') + 1);
    // Without this test the fallback of 0 below would let a clip with no length through.
    if (!entry.contains("length")) Fail(where + " has no length");
    clip->length = ReadSeconds(entry, "length", 0, where);
    clip->loop = ReadFlag(entry, "loop", false, where);
    if (entry.contains("events")) {
        if (!entry.at("events").is_array()) Fail(where + ": 'events' is not a list");
        for (const json& e : entry.at("events")) {
            if (!e.is_object()) Fail(where + ": an event is not an object");
            ClipEvent event;
            event.time = ReadSeconds(e, "time", 0, where);
            event.function = ReadText(e, "function", where);
            if (event.function.empty()) Fail(where + ": an event names no function");
            if (e.contains("int")) {
                const auto i = IntValue(e.at("int"));
                if (!i) Fail(where + ": an event's 'int' is not an integer an int holds");
                event.intParameter = *i;
            }
            clip->events.push_back(std::move(event));
        }
    }
    if (entry.contains("positions")) {
        if (!entry.at("positions").is_array()) Fail(where + ": 'positions' is not a list");
        for (const json& t : entry.at("positions")) {
            if (!t.is_object()) Fail(where + ": a position track is not an object");
            PositionTrack track;
            track.path = ReadText(t, "path", where);
            // An empty list is refused too, so a loaded track has at least one key.
            if (!t.contains("keys") || !t.at("keys").is_array() || t.at("keys").empty())
                Fail(where + ": a position track has no list of keys");
            for (const json& k : t.at("keys")) {
                if (!k.is_array() || k.size() < 3 || k.size() > 4) Fail(where + ": a position key is not [time, x, y] or [time, x, y, z]");
                // Starts at zeros so that a key may leave out z: [0.5, 1, 2] becomes time 0.5 and
                // position (1, 2, 0).
                float v[4] = {0, 0, 0, 0};
                for (std::size_t i = 0; i < k.size(); ++i) {
                    if (!k[i].is_number()) Fail(where + ": a position key holds something other than numbers");
                    v[i] = k[i].get<float>();
                    if (!std::isfinite(v[i])) Fail(where + ": a position key holds a number that is not finite");
                }
                if (v[0] < 0) Fail(where + ": a position key's time is below 0");
                track.keys.push_back({v[0], {v[1], v[2], v[3]}});
            }
            // PositionTrack::Evaluate needs time order. The sort is stable so that two keys at one
            // time keep their file order and make a jump: the line before ends at the first, the
            // line after starts at the second.
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const PositionKey& a, const PositionKey& b) { return a.time < b.time; });
            clip->positions.push_back(std::move(track));
        }
    }
    // Same-time events keep their file order.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    return clip;
}

// Reads a parameter given as a bare default or as an object with "type" and "default". Without a
// type, the JSON value decides: 1.5 is a float, 3 an int, true a bool. A trigger needs its type
// written, and a default beside it is not read.
AnimatorParameter ReadParameter(const std::string& name, const json& entry, const std::string& where) {
    AnimatorParameter p;
    p.name = name;
    const json& value = entry.is_object() ? entry.value("default", json()) : entry;
    const std::string type = entry.is_object() ? entry.value("type", std::string()) : std::string();
    // A default of 1 without a type makes an int parameter, which a state cannot use as its speed
    // parameter; 1.0 or an explicit "float" makes a float one.
    if (type == "float" || (type.empty() && value.is_number_float())) {
        p.type = AnimatorParameter::Type::FLOAT;
        if (!value.is_null() && !value.is_number()) Fail(where + ": float parameter '" + name + "' has a bad default");
        p.defaultFloat = value.is_number() ? value.get<float>() : 0.0f;
    } else if (type == "int" || (type.empty() && value.is_number_integer())) {
        p.type = AnimatorParameter::Type::INT;
        const auto i = IntValue(value);
        if (!value.is_null() && !i) Fail(where + ": int parameter '" + name + "' has a bad default");
        p.defaultInt = i.value_or(0);
    } else if (type == "bool" || (type.empty() && value.is_boolean())) {
        p.type = AnimatorParameter::Type::BOOL;
        if (!value.is_null() && !value.is_boolean()) Fail(where + ": bool parameter '" + name + "' has a bad default");
        p.defaultBool = value.is_boolean() && value.get<bool>();
    } else if (type == "trigger") {
        p.type = AnimatorParameter::Type::TRIGGER;
    } else {
        Fail(where + ": parameter '" + name + "' has no known type");
    }
    return p;
}

}  // namespace

AnimationLibrary::AnimationLibrary() = default;
AnimationLibrary::~AnimationLibrary() = default;

bool AnimationLibrary::LoadDocument(std::string_view source, std::string_view text) {
    // Parses without exceptions: bad text comes back as a discarded value, which LoadJson reports
    // as not being an object.
    return LoadJson(source, json::parse(text, nullptr, false));
}

// Loads entries one at a time, so a fault rejects one entry and the loop goes on. A clip that
// fails still takes with it the controllers that name it, since to them it is an unknown clip.
int AnimationLibrary::LoadContent(const Content& content) {
    int loaded = 0;
    // Clips first: controllers point at them.
    for (const char* kind : {"clips", "controllers", "particles"}) {
        for (const std::string& name : content.Names(kind)) {
            // Wraps the entry as {kind: {name: entry}}, the shape LoadJson expects of a whole
            // document.
            const json doc = {{kind, {{name, *content.Find(kind, name)}}}};
            loaded += LoadJson(std::string(kind) + " \"" + name + "\"", doc) ? 1 : 0;
        }
    }
    return loaded;
}

bool AnimationLibrary::LoadJson(std::string_view source, const json& doc) {
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("animation content {}: not a JSON object", source);
        return false;
    }
    try {
        std::map<std::string, std::unique_ptr<AnimationClip>, std::less<>> newClips;
        for (const auto& [name, entry] : Section(doc, "clips").items()) {
            // Checked here because the merge at the end would not report a name that is already
            // taken; it would leave the new entry behind in the local map.
            if (clips.count(name)) Fail("clip '" + name + "' is already loaded");
            newClips.emplace(name, ReadClip(name, entry));
        }
        // Looks in this document first, then among the loaded clips. The pointer stays good
        // through the merge, because the clip sits behind a unique_ptr that moves with its map
        // node.
        auto findClip = [&](const std::string& name) -> const AnimationClip* {
            if (auto it = newClips.find(name); it != newClips.end()) return it->second.get();
            if (auto it = clips.find(name); it != clips.end()) return it->second.get();
            return nullptr;
        };

        std::map<std::string, std::unique_ptr<AnimatorController>, std::less<>> newControllers;
        for (const auto& [name, entry] : Section(doc, "controllers").items()) {
            const std::string where = "controller '" + name + "'";
            if (controllers.count(name)) Fail(where + " is already loaded");
            if (!entry.is_object()) Fail(where + " is not an object");
            auto c = std::make_unique<AnimatorController>();
            c->name = name;
            if (!entry.contains("states") || !entry.at("states").is_array() || entry.at("states").empty()) {
                Fail(where + " has no list of states");
            }
            for (const json& s : entry.at("states")) {
                if (!s.is_object()) Fail(where + ": a state is not an object");
                AnimatorState state;
                state.name = ReadText(s, "name", where);
                if (state.name.empty()) Fail(where + ": a state has no name");
                // The controller holds the states read so far, so this finds a repeat when its
                // second copy comes up.
                if (c->FindState(state.name) >= 0) Fail(where + ": state '" + state.name + "' appears twice");
                state.nameHash = Animator::StringToHash(state.name);
                const std::string clipName = ReadText(s, "clip", where);
                if (!clipName.empty()) {
                    // A state may do without a clip, and the animator tests for that. A clip that
                    // is named has to exist.
                    state.clip = findClip(clipName);
                    if (!state.clip) Fail(where + ": state '" + state.name + "' names the unknown clip '" + clipName + "'");
                }
                if (s.contains("speed")) {
                    if (!s.at("speed").is_number()) Fail(where + ": state '" + state.name + "' has a bad speed");
                    state.speed = s.at("speed").get<float>();
                }
                state.speedParameter = ReadText(s, "speedParameter", where);
                state.next = ReadText(s, "next", where);
                c->states.push_back(std::move(state));
            }
            if (entry.contains("parameters")) {
                if (!entry.at("parameters").is_object()) Fail(where + ": 'parameters' is not an object by name");
                for (const auto& [pname, pentry] : entry.at("parameters").items()) {
                    c->parameters.push_back(ReadParameter(pname, pentry, where));
                }
            }
            // A second pass, because a state may be followed by one listed after it and the
            // parameters are read after the states.
            for (const AnimatorState& s : c->states) {
                if (!s.next.empty() && c->FindState(s.next) < 0) {
                    Fail(where + ": state '" + s.name + "' is followed by the unknown state '" + s.next + "'");
                }
                if (!s.speedParameter.empty()) {
                    // The type matters as well as the name: Animator::StateSpeed multiplies by the
                    // parameter's float value, which an int or bool parameter does not set.
                    const bool declared = std::any_of(c->parameters.begin(), c->parameters.end(), [&](const auto& p) {
                        return p.name == s.speedParameter && p.type == AnimatorParameter::Type::FLOAT;
                    });
                    if (!declared) Fail(where + ": speed parameter '" + s.speedParameter + "' is not a float parameter");
                }
            }
            const std::string defaultState = ReadText(entry, "default", where);
            if (!defaultState.empty()) {
                c->defaultState = c->FindState(defaultState);
                if (c->defaultState < 0) Fail(where + ": the default state '" + defaultState + "' is not among its states");
            }
            newControllers.emplace(name, std::move(c));
        }

        std::map<std::string, std::unique_ptr<ParticleSettings>, std::less<>> newParticles;
        for (const auto& [name, entry] : Section(doc, "particles").items()) {
            const std::string where = "particles '" + name + "'";
            if (particles.count(name)) Fail(where + " are already loaded");
            if (!entry.is_object()) Fail(where + " is not an object");
            auto p = std::make_unique<ParticleSettings>();
            p->name = name;
            p->duration = ReadSeconds(entry, "duration", p->duration, where);
            p->loop = ReadFlag(entry, "loop", false, where);
            p->lifetime = ReadSeconds(entry, "lifetime", 0, where);
            newParticles.emplace(name, std::move(p));
        }

        // Reached only when all three sections have passed. The names are known to be new, so
        // every entry moves over, and merge relinks the nodes without copying them.
        clips.merge(newClips);
        controllers.merge(newControllers);
        particles.merge(newParticles);
        return true;
    } catch (const std::exception& e) {
        // Exceptions of the JSON library end here too, such as the one for a parameter whose
        // "type" is not a text, so they also reject the document as a whole.
        Log::Error("animation content {}: {}", source, e.what());
        return false;
    }
}

// The map compares with std::less<>, so a string_view is looked up without building a string. An
// unknown name gives null.
const AnimationClip* AnimationLibrary::FindClip(std::string_view name) const {
    auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second.get();
}

const AnimatorController* AnimationLibrary::FindController(std::string_view name) const {
    auto it = controllers.find(name);
    return it == controllers.end() ? nullptr : it->second.get();
}

const ParticleSettings* AnimationLibrary::FindParticles(std::string_view name) const {
    auto it = particles.find(name);
    return it == particles.end() ? nullptr : it->second.get();
}

// The names come in sorted order, as the map keeps them.
std::vector<std::string> AnimationLibrary::ControllerNames() const {
    std::vector<std::string> names;
    for (const auto& [name, c] : controllers) names.push_back(name);
    return names;
}

}  // namespace engine
