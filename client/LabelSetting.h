#pragma once
#include "engine/Component.h"

// A label's own font and bold style, read by its text adapter.
class LabelSetting : public engine::Component {
public:
    bool bold = false;
    // -1 leaves the font alone, 2 is the platform's built-in font, any other value an entry of the
    // login manager's font list.
    int fontNum = -1;
};
