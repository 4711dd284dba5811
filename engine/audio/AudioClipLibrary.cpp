/*
 * Turns JSON sound entries into clips owned by one map and answers lookups by name or group.
 * LoadDocument and LoadContent both end in LoadJson, which checks a whole document against the
 * clips already held and adds its clips only at the end. Faults found in the entries are thrown,
 * then caught and logged in LoadJson, which answers false.
 */
#include "engine/audio/AudioClipLibrary.h"

#include "engine/Log.h"
#include "engine/content/Content.h"
#include "engine/content/ContentValues.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>
#include <stdexcept>

namespace engine {
namespace {

// Numbers index arrays; a typo of a few digits must not allocate a huge one.
constexpr int kMaxNumber = 100000;

}  // namespace

AudioClipLibrary::AudioClipLibrary() = default;
AudioClipLibrary::~AudioClipLibrary() = default;

bool AudioClipLibrary::LoadDocument(std::string_view source, std::string_view text) {
    // With exceptions off, bad text parses to a discarded value, which LoadJson reports.
    return LoadJson(source, nlohmann::json::parse(text, nullptr, false));
}

int AudioClipLibrary::LoadContent(const Content& content) {
    int loaded = 0;
    for (const std::string& name : content.Names("sounds")) {
        // Wraps the single entry as {"sounds": {name: entry}}, the shape of a full document, so
        // that one set of checks serves both.
        const nlohmann::json doc = {{"sounds", {{name, *content.Find("sounds", name)}}}};
        loaded += LoadJson("sound \"" + name + "\"", doc) ? 1 : 0;
    }
    return loaded;
}

bool AudioClipLibrary::LoadJson(std::string_view source, const nlohmann::json& doc) {
    using nlohmann::json;
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("sound content {}: not a JSON object", source);
        return false;
    }
    try {
        // New clips wait here; a throw further down drops them and leaves clips as it was.
        std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> added;
        std::set<std::pair<std::string, int>> numbers;  // group and number, each taken once
        // Numbers held by earlier loads count too, so a clash between documents is found.
        for (const auto& [name, c] : clips) {
            if (!c->group.empty()) numbers.insert({c->group, c->number});
        }
        // A document without this key is accepted and adds nothing.
        if (doc.contains("sounds")) {
            const json& sounds = doc.at("sounds");
            if (!sounds.is_object()) throw std::runtime_error("'sounds' is not an object of entries by name");
            for (const auto& [name, entry] : sounds.items()) {
                const std::string where = "sound '" + name + "'";
                if (clips.count(name)) throw std::runtime_error(where + " is already loaded");
                if (!entry.is_object()) throw std::runtime_error(where + " is not an object");
                auto clip = std::make_unique<AudioClip>();
                clip->name = name;
                if (!entry.contains("length") || !entry.at("length").is_number()) {
                    throw std::runtime_error(where + " has no length in seconds");
                }
                clip->length = entry.at("length").get<float>();
                if (!std::isfinite(clip->length) || clip->length < 0) {
                    throw std::runtime_error(where + ": the length must be a finite number of 0 or more");
                }
                if (entry.contains("group")) {
                    if (!entry.at("group").is_string()) throw std::runtime_error(where + ": 'group' is not a text");
                    clip->group = entry.at("group").get<std::string>();
                    // A missing number and one that is not whole both end up empty here and share
                    // one error.
                    const auto number = entry.contains("number") ? IntValue(entry.at("number")) : std::nullopt;
                    if (!number) throw std::runtime_error(where + " has a group but no whole number");
                    clip->number = *number;
                    if (clip->number < 0 || clip->number > kMaxNumber) {
                        throw std::runtime_error(where + ": the number must lie from 0 to " + std::to_string(kMaxNumber));
                    }
                    // The insert fails when the pair is already there: a second "SE" 12 is
                    // refused, while "SE" 13 passes.
                    if (!numbers.insert({clip->group, clip->number}).second) {
                        throw std::runtime_error(where + ": " + clip->group + " " + std::to_string(clip->number) +
                                                 " is taken by another sound");
                    }
                }
                added.emplace(name, std::move(clip));
            }
        }
        // Moves the map nodes over without copying clips, so pointers handed out before stay good.
        // No name can clash, as each was checked against clips above.
        clips.merge(added);
        return true;
    } catch (const std::exception& e) {
        Log::Error("sound content {}: {}", source, e.what());
        return false;
    }
}

const AudioClip* AudioClipLibrary::Find(std::string_view name) const {
    auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second.get();
}

std::vector<const AudioClip*> AudioClipLibrary::Group(std::string_view group) const {
    std::vector<const AudioClip*> out;
    for (const auto& [name, c] : clips) {
        if (c->group != group) continue;
        // Grows to fit the highest number met so far: numbers 0 and 3 give four entries, with 1
        // and 2 null. An unknown group gives an empty list.
        if (out.size() <= static_cast<size_t>(c->number)) out.resize(static_cast<size_t>(c->number) + 1, nullptr);
        out[static_cast<size_t>(c->number)] = c.get();
    }
    return out;
}

}  // namespace engine
