#pragma once
#include "engine/content/ContentValues.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::contentfields {

// Readers of plain component fields for the content factories of the animation, audio and render
// modules: the fallback when the field is absent, std::invalid_argument when it has another shape.
// Only .cpp files include this, as it brings the full JSON header.

inline const nlohmann::json* Get(const nlohmann::json& data, std::string_view key) {
    const auto it = data.find(key);
    return it == data.end() ? nullptr : &*it;
}

inline float Number(const nlohmann::json& data, std::string_view key, float fallback) {
    const nlohmann::json* v = Get(data, key);
    if (!v) return fallback;
    if (!v->is_number()) throw std::invalid_argument("\"" + std::string(key) + "\" must be a number");
    return v->get<float>();
}

inline int Integer(const nlohmann::json& data, std::string_view key, int fallback) {
    const nlohmann::json* v = Get(data, key);
    if (!v) return fallback;
    if (const auto i = IntValue(*v)) return *i;
    throw std::invalid_argument("\"" + std::string(key) + "\" must be a whole number an int holds");
}

inline bool Flag(const nlohmann::json& data, std::string_view key, bool fallback) {
    const nlohmann::json* v = Get(data, key);
    if (!v) return fallback;
    if (!v->is_boolean()) throw std::invalid_argument("\"" + std::string(key) + "\" must be true or false");
    return v->get<bool>();
}

inline std::string Text(const nlohmann::json& data, std::string_view key, std::string fallback) {
    const nlohmann::json* v = Get(data, key);
    if (!v) return fallback;
    if (!v->is_string()) throw std::invalid_argument("\"" + std::string(key) + "\" must be a text");
    return v->get<std::string>();
}

}  // namespace engine::contentfields
