#pragma once
#include "engine/devices/UrlOpener.h"

#include <string>
#include <vector>

namespace engine {

// Opens nothing; keeps every address asked for.
class LocalUrlOpener : public UrlOpener {
public:
    void OpenUrl(std::string_view url) override { opened.emplace_back(url); }

    std::vector<std::string> opened;
};

}  // namespace engine
