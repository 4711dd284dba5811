#include "engine/ui/UIFont.h"

#include "engine/ui/UIText.h"

#include <nlohmann/json.hpp>

namespace engine {

float UIFont::Advance(char32_t c, bool bold) const {
    float a;
    if (const auto it = advances.find(c); it != advances.end()) {
        a = it->second;
    } else {
        a = c >= 0x1100 ? wideAdvance : defaultAdvance;
    }
    return bold ? a + boldExtra : a;
}

std::optional<UIFont> UIFont::FromJson(std::string_view name, const nlohmann::json& entry, std::string* error) {
    try {
        UIFont f;
        f.name = std::string(name);
        f.size = entry.value("size", f.size);
        f.lineHeight = entry.value("lineHeight", f.lineHeight);
        f.defaultAdvance = entry.value("defaultAdvance", f.defaultAdvance);
        f.wideAdvance = entry.value("wideAdvance", f.wideAdvance);
        f.boldExtra = entry.value("boldExtra", f.boldExtra);
        if (f.name.empty() || f.size <= 0 || f.lineHeight <= 0) throw std::runtime_error("bad name, size or line height");
        if (const auto it = entry.find("advances"); it != entry.end()) {
            for (const auto& [chars, advance] : it->items()) {
                const std::u32string codes = UIText::Decode(chars);
                if (codes.size() != 1) throw std::runtime_error("advance key '" + chars + "' is not one character");
                f.advances[codes[0]] = advance.get<float>();
            }
        }
        return f;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace engine
