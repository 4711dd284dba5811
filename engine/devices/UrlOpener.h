#pragma once
#include <string_view>

namespace engine {

// Opens a web page or a mail link outside the app.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void OpenUrl(std::string_view url) = 0;
};

}  // namespace engine
