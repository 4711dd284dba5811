#pragma once
#include <array>
#include <string>
#include <string_view>

// Member names of an enumeration whose values run from 0 upward, in value order. A value that two
// members share (END repeating the last real member) appears once, under the real member's name,
// so "END" names no member. Each enumeration that table cells name specialises this beside it.
template <typename E>
struct EnumNames;

// The value of the member named exactly `text`, or -1 when none is.
template <typename E>
int EnumValue(std::string_view text) {
    const auto& names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == text) return static_cast<int>(i);
    }
    return -1;
}

// A member by name, or the first member (value 0) when the text names none.
template <typename E>
E EnumOrFirst(std::string_view text) {
    const int value = EnumValue<E>(text);
    return static_cast<E>(value < 0 ? 0 : value);
}

// The name a value prints as; a value outside the members prints as its number.
template <typename E>
std::string EnumName(E value) {
    const auto& names = EnumNames<E>::names;
    const auto i = static_cast<long long>(value);
    if (i >= 0 && i < static_cast<long long>(names.size())) return std::string(names[static_cast<std::size_t>(i)]);
    return std::to_string(i);
}
