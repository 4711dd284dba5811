#pragma once
#include "engine/Math.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A renderer's material as game code sees it: a render queue and named values ("_Outline",
// "_OutlineColor", "_OutlineSize"). Every renderer owns its own copy.
class Material {
public:
    std::string name;
    int renderQueue = -1;  // -1: the shader's own queue

    Material() = default;
    Material(const Material& other) : name(other.name), renderQueue(other.renderQueue), values(Copy(other.values)) {}
    Material& operator=(const Material& other) {
        if (this != &other) {
            name = other.name;
            renderQueue = other.renderQueue;
            values = Copy(other.values);
        }
        return *this;
    }
    Material(Material&&) noexcept = default;
    Material& operator=(Material&&) noexcept = default;
    ~Material() = default;

    void SetFloat(std::string_view property, float value) { Own().floats[std::string(property)] = value; }
    void SetColor(std::string_view property, Color value) { Own().colors[std::string(property)] = value; }
    // Unset values read as 0 and clear black, as an unknown property does.
    float GetFloat(std::string_view property) const {
        if (!values) return 0.0f;
        auto it = values->floats.find(property);
        return it == values->floats.end() ? 0.0f : it->second;
    }
    Color GetColor(std::string_view property) const {
        if (!values) return Color::Clear();
        auto it = values->colors.find(property);
        return it == values->colors.end() ? Color::Clear() : it->second;
    }
    bool HasProperty(std::string_view property) const {
        return values && (values->floats.find(property) != values->floats.end() ||
                          values->colors.find(property) != values->colors.end());
    }

private:
    struct Values {
        std::map<std::string, float, std::less<>> floats;
        std::map<std::string, Color, std::less<>> colors;
    };
    static std::unique_ptr<Values> Copy(const std::unique_ptr<Values>& from) {
        return from ? std::make_unique<Values>(*from) : nullptr;
    }
    Values& Own() {
        if (!values) values = std::make_unique<Values>();
        return *values;
    }

    // Made with the first value set: most renderers never set one, and a pooled map keeps
    // hundreds of them.
    std::unique_ptr<Values> values;
};

}  // namespace engine
