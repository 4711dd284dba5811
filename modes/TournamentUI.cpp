#include "modes/TournamentUI.h"

#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "lobby/PlayerInfoIconData.h"
#include "online/LoginManager.h"

#include <algorithm>

namespace {

constexpr float kRowSpacing = 110;

}  // namespace

void TournamentUI::Awake() {
    LobbyPanel::Awake();
    MakeParts();
}

void TournamentUI::MakeParts() {
    if (partsMade) return;
    partsMade = true;
    engine::GameObject* root = Root();
    rankingReuseGrid = lobbyparts::Child(root, "RankList");
    myRankingObj = engine::TakeOrAdd<TournamentRankingObj>(lobbyparts::Child(root, "MyRank", {0, -420, 0}));
    myRankingObj->tournamentUI = this;
    myRankingObj->MakeParts();
}

void TournamentUI::AddRankInfoListSortScore(const TournamentRankInfo& info) {
    const auto lower = std::find_if(rankInfoList.begin(), rankInfoList.end(),
                                    [&](const TournamentRankInfo& entry) { return entry.score < info.score; });
    rankInfoList.insert(lower, info);
}

void TournamentUI::SetList() {
    MakeParts();
    if (rankInfoList.empty()) return;
    const std::string me = LoginManager::GetPlayerId();
    cells.clear();
    for (const TournamentRankInfo& info : rankInfoList) {
        const TournamentRankData row{info.id, static_cast<int>(cells.size()) + 1, info.icon, info.frame, info.name,
                                     info.score};
        cells.push_back({static_cast<int>(cells.size()), row});
        if (info.id == me) {
            myData = row;
            SetMyData();
        }
    }
    RefreshRows();
}

void TournamentUI::SetMyData() {
    MakeParts();
    if (myData) myRankingObj->Init(*myData);
}

void TournamentUI::SetMyRankIcon() {
    MakeParts();
    if (myData) myRankingObj->SetMyProfile();
    const std::string me = LoginManager::GetPlayerId();
    for (TournamentRankCell& cell : cells) {
        if (cell.data.id != me) continue;
        cell.data.icon = PlayerInfoIconData::IconNameOf(LoginManager::playerIcon, PlayerInfoIconData::kDefaultIcon);
        cell.data.frame =
            PlayerInfoIconData::IconNameOf(LoginManager::playerIconFrame, PlayerInfoIconData::kDefaultFrame);
        cell.data.nickname = LoginManager::displayName;
        break;
    }
    RefreshRows();
}

TournamentUI* TournamentUI::LobbyTournament() {
    return LobbyUI::instance != nullptr ? LobbyUI::instance->tournamentUI : nullptr;
}

void TournamentUI::RefreshRows() {
    ShowRows(rows, cells, rankingReuseGrid, rankPrefab, kRowSpacing);
    for (TournamentRankingObj* row : rows) row->tournamentUI = this;
}
