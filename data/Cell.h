#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Conversions of table cell texts. A text that does not convert throws std::invalid_argument (a
// number out of range std::out_of_range); the table readers catch either at the table boundary.
namespace Cell {

// Optional blanks around an optional sign and decimal digits.
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
// A decimal number with a point as separator (an exponent is accepted too).
float ParseFloat(std::string_view text);
// "True" or "False" in any letter case.
bool ParseFlag(std::string_view text);
// Splits at every separator; empty pieces are kept, so an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator = '/');
std::vector<int> SplitInts(std::string_view text, char separator = '/');

}  // namespace Cell
