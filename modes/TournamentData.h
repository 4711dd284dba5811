#pragma once
#include "data/EnumNames.h"

// A weekly tournament. Only the tier scale is here yet; the tournament's own state comes with the
// tournament screens.
class TournamentData {
public:
    enum class TournamentTier { NONE = 0, BRONZE = 1, SILVER = 2, GOLD = 3, PLATINUM = 4 };
};

template <>
struct EnumNames<TournamentData::TournamentTier> {
    static constexpr std::array<std::string_view, 5> names{"NONE", "BRONZE", "SILVER", "GOLD", "PLATINUM"};
};
