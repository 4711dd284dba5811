// The tournament's rewards: the tier claim states of the season and the payment of the weekly
// placements the back end has written into the profile.
#include "modes/TournamentUI.h"

#include "data/DBManager.h"
#include "data/MultiString.h"
#include "lobby/LobbyUI.h"
#include "modes/NowTournamentSeason.h"
#include "modes/TournamentData.h"
#include "modes/TournamentRewardData.h"
#include "modes/TournamentRewardPopup.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "online/TimeServer.h"

#include <algorithm>

namespace {

using Placements = std::vector<Player::TournamentRewardData>;

// Without a time server the result is the smallest date, not the device's clock.
engine::DateTime Now() {
    return TimeServer::instance != nullptr ? TimeServer::instance->GetServerTime() : engine::DateTime::MinValue();
}

// The first row of the season and tier whose bracket holds the rank.
const TournamentRewardData* RankRow(int season, int tier, int rank) {
    // No store, no list and no matching bracket all give null, which Collect takes as a placement
    // that pays nothing.
    const DBManager* store = DBManager::instance;
    const auto rows = store != nullptr ? store->GetTournamentRewardTierSeasonList(season, tier) : nullptr;
    if (rows == nullptr) return nullptr;
    for (const auto& row : *rows) {
        if (row->Covers(rank)) return row.get();
    }
    return nullptr;
}

// The unpaid placements of one list: their lines and the record text of what is paid.
struct Payment {
    // Positions rather than pointers, because the marking may run later, when the list may have
    // been replaced; MarkPaid checks each one against the size of that moment.
    std::vector<std::size_t> unpaid;
    std::string record;
};

// A given season overrides the entry's own when the reward row is looked up, but the record text
// keeps the entry's season. Two unpaid placements, season 3 week 2 rank 5 and season 3 week 3 rank
// 1, give "3_2_5/3_3_1". A placement without a reward row is still listed, so that it gets marked
// and is not examined again.
Payment Collect(const Placements& placements, std::optional<int> season, GrantLines& lines) {
    Payment payment;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const auto& entry = placements[i];
        if (entry.getReward != 0) continue;
        if (const TournamentRewardData* row = RankRow(season.value_or(entry.season), entry.tier, entry.rank)) {
            row->AddLines(lines, false);
        }
        payment.unpaid.push_back(i);
        if (!payment.record.empty()) payment.record += '/';
        payment.record += std::to_string(entry.season) + '_' + std::to_string(entry.week) + '_' + std::to_string(entry.rank);
    }
    return payment;
}

// Marks the placements paid and tells the back end which ones.
void MarkPaid(Placements& placements, const Payment& payment) {
    for (const std::size_t i : payment.unpaid) {
        if (i >= placements.size()) continue;
        placements[i].getReward = 1;
        if (TournamentUI::onPlacementPaid) TournamentUI::onPlacementPaid(placements[i]);
    }
    if (!payment.record.empty() && ServerScriptManager::instance != nullptr) {
        ServerScriptManager::instance->RecordGetTournamentReward(payment.record);
    }
}

}  // namespace

// Rebuilds the four claim states. Within a season a nonzero state is kept and a zero one becomes 1
// once the tier is reached; a newer season drops the old states. With tier 3, {2, 0, 0, 0} becomes
// {2, 1, 1, 0} in the same season and {1, 1, 1, 0} in a fresh one.
void TournamentUI::SetReward() {
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    const auto& row = LoginManager::nowTournament;
    // Without a current row the season is -1, which is not above a stored season of 0 or more, so
    // the kept states survive.
    const int season = row != nullptr ? row->season : -1;
    const bool fresh = season > player->tournamentGetRewardSeason;
    if (fresh) player->tournamentGetRewardSeason = season;
    std::array<int, 4> states{};
    for (std::size_t i = 0; i < states.size(); ++i) {
        const int old = player->tournamentGetReward[i];
        states[i] = old != 0 && !fresh ? old : static_cast<int>(i) < player->tournamentTier ? 1 : 0;
    }
    player->tournamentGetReward = states;
}

void TournamentUI::CheckReward() {
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    maxTier = 0;
    for (const auto& entry : player->tournamentReward) {
        maxTier = std::max(maxTier, entry.tier);
        // The highest tier seen so far opens the states below it: a placement in tier 3 raises
        // indexes 0 to 2 from 0 to 1. Other values stay as they are.
        for (int t = 0; t < maxTier && t < static_cast<int>(player->tournamentGetReward.size()); ++t) {
            if (player->tournamentGetReward[static_cast<std::size_t>(t)] == 0) player->tournamentGetReward[static_cast<std::size_t>(t)] = 1;
        }
    }
    const auto& state = LoginManager::nowTournamentSeason;
    GrantLines lines;
    // Current placements look up their rewards under the running season, or 0 when none is known;
    // the earlier ones in the next call use the season stored in each entry.
    Payment now = Collect(player->tournamentReward, state != nullptr ? state->season : 0, lines);
    Payment before = Collect(player->tournamentBeforeReward, std::nullopt, lines);
    if (now.unpaid.empty() && before.unpaid.empty()) return;
    // Holds copies, since it may run after this method has returned and lines is gone. The player
    // is fetched again for the same reason.
    auto mark = [now, before, save = !lines.Empty()] {
        Player* paid = LoginManager::player.get();
        if (paid == nullptr) return;
        MarkPaid(paid->tournamentReward, now);
        MarkPaid(paid->tournamentBeforeReward, before);
        if (save && LoginManager::instance != nullptr) {
            LoginManager::instance->SaveTornamentData_Server(Now(), true, false, false, false);
        }
    };
    // Nothing to grant: the placements are only marked and recorded.
    if (lines.Empty() || lobbyUI == nullptr) return mark();
    // The marking travels with the request, so on this path nothing is marked paid by CheckReward
    // itself.
    lobbyUI->AskRewardItem(ServerScriptManager::CSType::tournament, MultiString::Text("word_get"), lines.types,
                           lines.uids, lines.counts, lines.rarities, std::move(mark));
}
