/*
 * Interface for putting text on the device's clipboard and reading it back.
 */
#pragma once
#include <string>
#include <string_view>

namespace engine {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void SetText(std::string_view text) = 0;
    virtual std::string GetText() const = 0;
};

}  // namespace engine
