#pragma once
#include "backend/ErrorReport.h"

#include <utility>
#include <variant>

namespace backend {

// The answer of one back-end operation before it is delivered: a value or an error report.
template <typename T>
class Result {
public:
    Result(T value) : outcome(std::in_place_index<0>, std::move(value)) {}
    Result(ErrorReport error) : outcome(std::in_place_index<1>, std::move(error)) {}

    bool Ok() const { return outcome.index() == 0; }
    const T& Value() const { return std::get<0>(outcome); }
    T& Value() { return std::get<0>(outcome); }
    const ErrorReport& Error() const { return std::get<1>(outcome); }

private:
    std::variant<T, ErrorReport> outcome;
};

}  // namespace backend
