#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine::Base64 {

std::string Encode(std::string_view bytes);
// Standard alphabet with padding; white space is skipped. Answers nothing for malformed text.
std::optional<std::string> Decode(std::string_view text);

}  // namespace engine::Base64
