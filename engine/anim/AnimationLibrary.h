#pragma once
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSettings.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Content;

// The animation content: clips, animator controllers and particle timings by name, read from
// documents in the format of docs/content-clips.md. Entries never change once loaded, so pointers
// to them stay valid while the library lives.
class AnimationLibrary {
public:
    static constexpr std::string_view kResourcePath = "Content/clips";

    AnimationLibrary();
    ~AnimationLibrary();
    AnimationLibrary(const AnimationLibrary&) = delete;
    AnimationLibrary& operator=(const AnimationLibrary&) = delete;

    // Adds every entry of one document, or none: a document with any fault is reported (source
    // names it) and skipped whole. A name already loaded is a fault, since entries point at each other.
    bool LoadDocument(std::string_view source, std::string_view text);
    bool LoadJson(std::string_view source, const nlohmann::json& doc);
    // Every clip, controller and particle entry of the content store, each on its own so that a
    // faulty entry costs only itself; answers how many loaded.
    int LoadContent(const Content& content);

    const AnimationClip* FindClip(std::string_view name) const;
    const AnimatorController* FindController(std::string_view name) const;
    const ParticleSettings* FindParticles(std::string_view name) const;
    std::vector<std::string> ControllerNames() const;

private:
    std::map<std::string, std::unique_ptr<AnimationClip>, std::less<>> clips;
    std::map<std::string, std::unique_ptr<AnimatorController>, std::less<>> controllers;
    std::map<std::string, std::unique_ptr<ParticleSettings>, std::less<>> particles;
};

}  // namespace engine
