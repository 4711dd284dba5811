#pragma once
#include "engine/Component.h"

#include <string>
#include <vector>

// The fonts by index for screens that switch a label between a word font and a number font.
// Lives from the start scene on.
class FontManager : public engine::Component {
public:
    static inline FontManager* instance = nullptr;
    static FontManager* s_instance() { return instance; }

    // Entry 0 for localised words, 1 for price digits.
    std::vector<std::string> font{"Main", "Number"};

    void Awake() override;
    void OnDestroy() override;

    // Past the end of the list: the first font.
    const std::string& GetFont(int index) const;
};
