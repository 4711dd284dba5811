/*
 * Turns the stored tournament text into a record and back. Parse cuts the text with Split, checks
 * the numbers with Number and the placement lists with Placements, and Text writes the same fields
 * in the same order. Reading is all or nothing: one bad number gives back the default record,
 * whose season is -1.
 */
#include "backend/TournamentRecord.h"

#include <charconv>
#include <optional>

namespace backend {
namespace {

std::optional<std::vector<TournamentRecord::Placement>> Placements(const std::string& text) {
    std::vector<TournamentRecord::Placement> placements;
    // Split gives one empty piece for an empty text, which would fail the count of five below, so
    // a record without placements is accepted here.
    if (text.empty()) return placements;
    const auto numbers = TournamentRecord::Split(text, '_');
    if (numbers.size() % 5 != 0) return std::nullopt;
    for (std::size_t i = 0; i < numbers.size(); i += 5) {
        TournamentRecord::Placement p{};
        for (std::size_t k = 0; k < 5; ++k) {
            const auto n = TournamentRecord::Number(numbers[i + k]);
            if (!n) return std::nullopt;
            p[k] = *n;
        }
        placements.push_back(p);
    }
    return placements;
}

std::string PlacementsText(const std::vector<TournamentRecord::Placement>& placements) {
    std::string text;
    for (const auto& p : placements) {
        for (const int n : p) {
            if (!text.empty()) text += '_';
            text += std::to_string(n);
        }
    }
    return text;
}

}  // namespace

// Empty pieces are kept: "a//b" gives "a", "" and "b", and an empty text gives one empty piece, so
// the result is never empty.
std::vector<std::string> TournamentRecord::Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// The number must fill the whole text: "", "12a" and values beyond int are refused. A minus sign
// is accepted, as unset fields are stored as -1.
std::optional<int> TournamentRecord::Number(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

TournamentRecord TournamentRecord::Parse(const std::string& text) {
    const auto fields = Split(text, '/');
    if (fields.size() != 11) return {};
    TournamentRecord record;
    record.saveDate = fields[0];
    // This order must match the one in Text, or values would change places between reading and
    // writing.
    int* numbers[] = {&record.season, &record.tier, &record.tierIndex, &record.minRank, &record.groupCount, &record.seed};
    for (std::size_t i = 0; i < 6; ++i) {
        const auto n = Number(fields[i + 1]);
        if (!n) return {};
        *numbers[i] = *n;
    }
    record.scores = fields[7];
    auto placements = Placements(fields[8]);
    const auto before = Number(fields[9]);
    auto beforePlacements = Placements(fields[10]);
    if (!placements || !before || !beforePlacements) return {};
    record.placements = std::move(*placements);
    record.beforeSeason = *before;
    record.beforePlacements = std::move(*beforePlacements);
    return record;
}

std::string TournamentRecord::Text() const {
    std::string text = saveDate;
    for (const int n : {season, tier, tierIndex, minRank, groupCount, seed}) text += '/' + std::to_string(n);
    text += '/' + scores;
    text += '/' + PlacementsText(placements);
    text += '/' + std::to_string(beforeSeason);
    text += '/' + PlacementsText(beforePlacements);
    return text;
}

// Searches both seasons' lists, so a late payment for the previous season is found too. The tier,
// p[2], is not compared.
bool TournamentRecord::MarkPaid(int paidSeason, int week, int rank) {
    for (auto* list : {&placements, &beforePlacements}) {
        for (Placement& p : *list) {
            if (p[0] == paidSeason && p[1] == week && p[3] == rank) {
                p[4] = 1;
                return true;
            }
        }
    }
    return false;
}

}  // namespace backend
