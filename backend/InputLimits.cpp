/*
 * Compares a size with its bound, which itself still passes: 128 fits a max of 128, 129 does not.
 */
#include "backend/InputLimits.h"

#include <fmt/format.h>

namespace backend {

std::optional<ErrorReport> InputLimit::Check(std::size_t n) const {
    if (n <= max) return std::nullopt;
    return ErrorReport::Make(ErrorCode::InvalidParams, fmt::format("{} is past the limit {} of {}", n, name, max));
}

}  // namespace backend
