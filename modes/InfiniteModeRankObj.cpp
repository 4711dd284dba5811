/*
 * Supplies the name and score text with which an infinite-mode ranking row is filled.
 */
#include "modes/InfiniteModeRankObj.h"

std::string InfiniteModeRankObj::ShownName(const RankingEntry& data) const {
    return data.nickname.empty() ? data.id : data.nickname;
}

std::string InfiniteModeRankObj::ShownScore(int score) const { return std::to_string(score); }
