#pragma once
#include "engine/audio/AudioClip.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Content;

// The sounds of the content by name, read from documents in the format of docs/content-clips.md.
// Clips never change once loaded, so pointers to them stay valid while the library lives.
class AudioClipLibrary {
public:
    static constexpr std::string_view kResourcePath = "Content/sounds";

    AudioClipLibrary();
    ~AudioClipLibrary();
    AudioClipLibrary(const AudioClipLibrary&) = delete;
    AudioClipLibrary& operator=(const AudioClipLibrary&) = delete;

    // Adds every clip of one document, or none: a document with any fault is reported (source
    // names it) and skipped whole.
    bool LoadDocument(std::string_view source, std::string_view text);
    bool LoadJson(std::string_view source, const nlohmann::json& doc);
    // Every sound entry of the content store, each on its own so that a faulty entry costs only
    // itself; answers how many loaded.
    int LoadContent(const Content& content);

    const AudioClip* Find(std::string_view name) const;
    // The clips of a group by number: entry n is the clip numbered n, nullptr where none is.
    std::vector<const AudioClip*> Group(std::string_view group) const;

private:
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
};

}  // namespace engine
