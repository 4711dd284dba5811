#pragma once
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// Metrics of one font from the content data, at the font's native pixel size. Labels scale them to
// their own font size, so widths and heights come out as a renderer would print them.
class UIFont {
public:
    std::string name;
    int size = 32;                 // native pixel size the metrics are given at
    float lineHeight = 38;         // baseline to baseline
    float defaultAdvance = 16;     // any character not listed
    float wideAdvance = 32;        // characters beyond Latin (CJK, Hangul, kana)
    float boldExtra = 1;           // added to each advance when bold
    std::unordered_map<char32_t, float> advances;

    float Advance(char32_t c, bool bold) const;

    // Reads a "fonts" entry of the content data; nullopt (and the reason) when it is malformed.
    static std::optional<UIFont> FromJson(std::string_view name, const nlohmann::json& entry, std::string* error);
};

}  // namespace engine
