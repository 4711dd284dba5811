#pragma once
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The content data of the resource tree: documents of named entries by kind ("templates", "clips",
// "sprites", "atlases", "sounds", "fonts", ...). Each file is one JSON object whose keys are kinds,
// each kind an object of entries by name. A bad file is reported and skipped as a whole; the other
// files still load.
class Content {
public:
    static constexpr std::string_view kTemplates = "templates";
    static constexpr std::string_view kClips = "clips";
    static constexpr std::string_view kSprites = "sprites";
    static constexpr std::string_view kAtlases = "atlases";
    static constexpr std::string_view kSounds = "sounds";
    static constexpr std::string_view kFonts = "fonts";

    Content();
    ~Content();
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    // Loads every asset directly inside the folder, in name order; answers how many loaded.
    int LoadFolder(std::string_view folder = "Content");
    // Loads one document; source names it in reports. Answers false when it was reported and skipped.
    bool LoadDocument(std::string_view source, std::string_view text);

    // The entry, or nullptr. Pointers stay valid while the store lives.
    const nlohmann::json* Find(std::string_view kind, std::string_view name) const;
    // Entry names of a kind, in name order.
    std::vector<std::string> Names(std::string_view kind) const;
    // How many documents have been taken so far: what was looked up before may have been added since.
    int documents() const { return taken; }

private:
    struct Store;
    std::unique_ptr<Store> store;
    int taken = 0;
};

}  // namespace engine
