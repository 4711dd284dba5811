/*
 * Holds sprites by name and fills an atlas from a JSON entry. Any fault found on the way is thrown
 * and caught inside FromJson, so a caller gets a whole atlas or none.
 */
#include "engine/ui/UIAtlas.h"

#include "engine/content/ContentValues.h"

#include <nlohmann/json.hpp>

namespace engine {

const UIAtlas::Sprite* UIAtlas::Find(std::string_view spriteName) const {
    const auto it = sprites.find(std::string(spriteName));
    return it == sprites.end() ? nullptr : &it->second;
}

// A sprite whose name is already held replaces the earlier one, which also changes what pointers
// from Find show.
void UIAtlas::Add(Sprite sprite) {
    std::string key = sprite.name;
    sprites[std::move(key)] = std::move(sprite);
}

std::optional<UIAtlas> UIAtlas::FromJson(std::string_view name, const nlohmann::json& entry, std::string* error) {
    try {
        UIAtlas atlas;
        atlas.name = std::string(name);
        const auto& sprites = entry.at("sprites");
        // Iterating an array would not fail by itself: its indexes would become the sprite names.
        if (!sprites.is_object()) throw std::runtime_error("\"sprites\" is not an object of sprites by name");
        for (const auto& [spriteName, s] : sprites.items()) {
            Sprite sprite;
            sprite.name = spriteName;
            sprite.width = ReadInt(s.at("width"));
            sprite.height = ReadInt(s.at("height"));
            if (sprite.width < 0 || sprite.height < 0) throw std::runtime_error("negative size of " + sprite.name);
            // The border is optional and stays zero without the field; its order is left, bottom,
            // right, top.
            if (const auto b = s.find("border"); b != s.end()) {
                if (!b->is_array() || b->size() != 4) throw std::runtime_error("border of " + sprite.name + " is not [l, b, r, t]");
                sprite.borderLeft = ReadInt((*b)[0]);
                sprite.borderBottom = ReadInt((*b)[1]);
                sprite.borderRight = ReadInt((*b)[2]);
                sprite.borderTop = ReadInt((*b)[3]);
            }
            atlas.Add(std::move(sprite));
        }
        return atlas;
    } catch (const std::exception& e) {
        // The caller may pass null when it does not want the reason.
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace engine
