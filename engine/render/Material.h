#pragma once
#include "engine/Math.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

// A renderer's material as game code sees it: a render queue and named values ("_Outline",
// "_OutlineColor", "_OutlineSize"). Every renderer owns its own copy.
class Material {
public:
    std::string name;
    int renderQueue = -1;  // -1: the shader's own queue

    void SetFloat(std::string_view property, float value) { floats[std::string(property)] = value; }
    void SetColor(std::string_view property, Color value) { colors[std::string(property)] = value; }
    // Unset values read as 0 and clear black, as an unknown property does.
    float GetFloat(std::string_view property) const {
        auto it = floats.find(property);
        return it == floats.end() ? 0.0f : it->second;
    }
    Color GetColor(std::string_view property) const {
        auto it = colors.find(property);
        return it == colors.end() ? Color::Clear() : it->second;
    }
    bool HasProperty(std::string_view property) const {
        return floats.find(property) != floats.end() || colors.find(property) != colors.end();
    }

private:
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
};

}  // namespace engine
