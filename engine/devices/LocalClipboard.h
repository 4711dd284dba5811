#pragma once
#include "engine/devices/Clipboard.h"

#include <vector>

namespace engine {

// Keeps every text copied, in order.
class LocalClipboard : public Clipboard {
public:
    void SetText(std::string_view text) override { copies.emplace_back(text); }
    std::string GetText() const override { return copies.empty() ? std::string() : copies.back(); }

    std::vector<std::string> copies;
};

}  // namespace engine
