#pragma once
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// A sprite atlas from the content data: the sprites it holds and their native pixel sizes.
class UIAtlas {
public:
    struct Sprite {
        std::string name;
        int width = 0, height = 0;
        int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;  // sliced edges
    };

    std::string name;

    const Sprite* Find(std::string_view spriteName) const;
    void Add(Sprite sprite);
    size_t size() const { return sprites.size(); }

    // Reads an "atlases" entry of the content data; nullopt (and the reason) when it is malformed.
    static std::optional<UIAtlas> FromJson(std::string_view name, const nlohmann::json& entry, std::string* error);

private:
    std::unordered_map<std::string, Sprite> sprites;
};

}  // namespace engine
