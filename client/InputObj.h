#pragma once
#include "engine/ui/UIEventHandler.h"

#include <string>

namespace engine {
class UIInput;
}

// Beside a text input: clears the placeholder text when the input is selected.
class InputObj : public engine::UIEventHandler {
public:
    // Text code of the placeholder; basicText is the literal one, used when the code is empty.
    std::string basicKey;
    std::string basicText;
    engine::UIInput* input = nullptr;

    void Awake() override;
    void OnSelect(bool selected) override;
};
