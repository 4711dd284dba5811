#pragma once
#include "engine/Decimal.h"

#include <cstdint>
#include <string>

// Keeps a number in memory as the Base64 text of its decimal digits rather than as a machine
// number. The encoded form never leaves memory; it only ever decodes text it encoded itself.
class DataChange {
public:
    static std::string IncodingData(const std::string& text);
    static std::string IncodingData(int32_t value) { return IncodingData(std::to_string(value)); }
    static std::string IncodingData(const engine::Decimal& value) { return IncodingData(value.ToString()); }
    // Throw std::invalid_argument for text that is not Base64 or not a number of the kind asked.
    static int32_t ChangeInt(const std::string& encoded);
    static engine::Decimal ChangeDecimal(const std::string& encoded);
};
