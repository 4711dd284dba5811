// The tournament group: loaded from the tier's player and bot boards, merged by the week's score
// and shown in the recycling list with the player's own row.
#include "modes/TournamentUI.h"

#include "backend/Types.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UIReuseGrid.h"
#include "engine/ui/UIScrollView.h"
#include "lobby/PlayerInfoIconData.h"
#include "modes/NowTournamentSeason.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"

#include <algorithm>

namespace {

// The version of a statistic the board counts now: the last one listed.
std::optional<unsigned> CurrentVersion(const std::vector<backend::StatisticVersion>& versions) {
    // back() on an empty vector is undefined, so an empty list becomes nullopt, which LoadBoard
    // treats as a board without a version.
    if (versions.empty()) return std::nullopt;
    return versions.back().version;
}

}  // namespace

// The two head counts of a row add up to 50: 30 + 20, 35 + 15, 40 + 10, 50 + 0. The zero of tier 4
// makes LoadBoard skip the bot pass. Tier 1 and values outside 2 to 4 take the bronze row.
TournamentUI::GroupBoards TournamentUI::BoardsOf(int tier) {
    switch (tier) {
        case 2: return {"SilverGroup1", "Silver1", 35, "SilverGroup2", "Silver2", 15};
        case 3: return {"GoldGroup1", "Gold1", 40, "GoldGroup2", "Gold2", 10};
        case 4: return {"PlatinumGroup1", "Platinum1", 50, "PlatinumGroup2", "Platinum2", 0};
        default: return {"BronzeGroup1", "Bronze1", 30, "BronzeGroup2", "Bronze2", 20};
    }
}

// Splits at the first slash: "a/b" gives icon "a" and frame "b". Without a slash substr(0, npos)
// takes the whole text as the icon and the frame falls back to its default; "/b" keeps the frame
// and takes the default icon. Neither part of the result comes from an empty text.
std::pair<std::string, std::string> TournamentUI::AvatarKeys(const std::string& avatar) {
    const std::size_t slash = avatar.find('/');
    std::string icon = avatar.substr(0, slash);
    std::string frame = slash == std::string::npos ? std::string() : avatar.substr(slash + 1);
    if (icon.empty()) icon = PlayerInfoIconData::kDefaultIcon;
    if (frame.empty()) frame = PlayerInfoIconData::kDefaultFrame;
    return {icon, frame};
}

// The score is taken from the statistic that matches both the name and the version. A value of an
// earlier version is passed over, and the entry then keeps the score a new TournamentRankInfo
// starts with.
TournamentRankInfo TournamentUI::InfoOf(const backend::LeaderboardEntry& entry, const std::string& scoreName,
                                        unsigned version, bool bot) {
    TournamentRankInfo info;
    info.id = entry.playerId;
    info.name = entry.displayName.value_or("");
    info.bot = bot;
    // Profile and address are both optional; a missing one becomes an empty text, from which
    // AvatarKeys makes the two defaults.
    const std::string avatar = entry.profile && entry.profile->avatarUrl ? *entry.profile->avatarUrl : "";
    const auto [icon, frame] = AvatarKeys(avatar);
    info.icon = PlayerInfoIconData::IconNameOf(icon, PlayerInfoIconData::kDefaultIcon);
    info.frame = PlayerInfoIconData::IconNameOf(frame, PlayerInfoIconData::kDefaultFrame);
    if (entry.profile && entry.profile->statistics) {
        for (const backend::StatisticValue& value : *entry.profile->statistics) {
            if (value.statisticName == scoreName && value.version == version) info.score = value.value;
        }
    }
    return info;
}

// Starts a load unless the last one began less than kReloadSeconds ago. The time and the create
// flag are set before the request goes out, so opening the screen again during a load is held back
// too. FinishLoad(false) clears create, which lets the next call through at once.
void TournamentUI::CreateRankingList() {
    MakeParts();
    const float now = engine::Time::fixedTime();
    if (create && now - lastLoadTime < kReloadSeconds) return;
    lastLoadTime = now;
    create = true;
    loading = true;
    engine::Show(blockObj, true);
    const Player* player = LoginManager::player.get();
    const auto& season = LoginManager::nowTournamentSeason;
    // Outside the running season the player has no group to load.
    if (player == nullptr || season == nullptr || player->tournamentSeason != season->season) return FinishLoad(true);
    // tournamentMinRank is the position on the board where the page starts; the length of the page
    // comes from the tier's row.
    LoadBoard(BoardsOf(player->tournamentTier), player->tournamentMinRank, false);
}

// Runs in two steps that answer later: first the versions of the score, then one page of the
// board. The player pass calls this method again with bots set, using the same start, and the last
// pass fills the list on screen.
void TournamentUI::LoadBoard(const GroupBoards& boards, int start, bool bots) {
    ServerScriptManager* gateway = ServerScriptManager::instance;
    if (gateway == nullptr) return FinishLoad(false);
    const std::string score = bots ? boards.botScore : boards.playerScore;
    // The answers can arrive after this component is gone, so the callbacks hold a handle and ask
    // it again each time instead of capturing this.
    engine::Handle<TournamentUI> self(this);
    gateway->GetStatisticVersions(
        score,
        [self, boards, start, bots, score](const std::vector<backend::StatisticVersion>& versions) {
            TournamentUI* ui = self.Get();
            ServerScriptManager* gateway = ServerScriptManager::instance;
            if (ui == nullptr) return;
            const auto version = CurrentVersion(versions);
            if (!version || gateway == nullptr) {
                engine::Log::Error("tournament: {} has no version", score);
                return ui->FinishLoad(true);
            }
            gateway->GetLeaderBoardWithStatistics(
                bots ? boards.botBoard : boards.playerBoard, start, bots ? boards.bots : boards.players,
                [self, boards, start, bots, score, version = *version](const backend::LeaderboardResult& result) {
                    TournamentUI* ui = self.Get();
                    if (ui == nullptr) return;
                    // Cleared when the player page arrives, not when it is requested, so a failed
                    // request keeps the former entries. The bot pass must not clear, because it
                    // adds to the players just stored.
                    if (!bots) ui->rankInfoList.clear();
                    for (const auto& entry : result.leaderboard) {
                        ui->AddRankInfoListSortScore(InfoOf(entry, score, version, bots));
                    }
                    // The bots are asked for once the players have answered.
                    if (!bots && boards.bots > 0) return ui->LoadBoard(boards, start, true);
                    ui->SetList();
                    ui->FinishLoad(true);
                },
                [self] {
                    if (TournamentUI* ui = self.Get()) ui->FinishLoad(false);
                });
        },
        [self] {
            if (TournamentUI* ui = self.Get()) ui->FinishLoad(true);
        });
}

// Ends a load on success and failure alike. It undoes the loading flag and the blocker that
// CreateRankingList set, so a new early exit in LoadBoard has to go through here or the blocker
// stays up.
void TournamentUI::FinishLoad(bool keepCreate) {
    // A failed page is loaded again at the next opening; a failed version waits out the interval.
    if (!keepCreate) create = false;
    loading = false;
    engine::Show(blockObj, false);
}

// Keeps the list in falling order by inserting before the first entry with a strictly smaller
// score. With 90, 70, 40 a new 70 lands at index 2, behind the equal one, so ties keep their order
// of arrival and players stand before bots of the same score. If no entry is smaller, it goes to
// the end.
void TournamentUI::AddRankInfoListSortScore(const TournamentRankInfo& info) {
    const auto lower = std::find_if(rankInfoList.begin(), rankInfoList.end(),
                                    [&](const TournamentRankInfo& entry) { return entry.score < info.score; });
    rankInfoList.insert(lower, info);
}

void TournamentUI::SetList() {
    MakeParts();
    // With nothing loaded the grid and myData keep what they had.
    if (rankInfoList.empty() || rankingReuseGrid == nullptr) return;
    const std::string me = LoginManager::GetPlayerId();
    std::vector<std::shared_ptr<engine::UIReuseCellData>> items;
    for (const TournamentRankInfo& info : rankInfoList) {
        // The rank is the position in the sorted list: items is still empty at the first row,
        // which gives 0 + 1 = 1. Equal scores therefore get different ranks.
        const TournamentRankData row{info.id, static_cast<int>(items.size()) + 1, info.icon, info.frame, info.name,
                                     info.score};
        items.push_back(std::make_shared<TournamentRankCell>(row));
        if (info.id == me) {
            myData = row;
            SetMyData();
        }
    }
    rankingReuseGrid->SetItems(std::move(items));
    // Must follow SetItems, since it reads the cells that the new items are bound to.
    RefreshRows();
    rankingReuseGrid->ResetPosition();
}

void TournamentUI::SetMyData() {
    MakeParts();
    if (myData) myRankingObj->Init(*myData);
}

// Brings a changed icon, frame or name into the rows already loaded, without asking the back end.
// The cell data is changed first and RefreshRows then has the grid update its cells from it.
void TournamentUI::SetMyRankIcon() {
    MakeParts();
    if (myData) myRankingObj->SetMyProfile();
    const std::string me = LoginManager::GetPlayerId();
    if (rankingReuseGrid == nullptr) return;
    for (const auto& item : rankingReuseGrid->items()) {
        auto* cell = dynamic_cast<TournamentRankCell*>(item.get());
        if (cell == nullptr || cell->data.id != me) continue;
        cell->data.icon = PlayerInfoIconData::IconNameOf(LoginManager::playerIcon, PlayerInfoIconData::kDefaultIcon);
        cell->data.frame =
            PlayerInfoIconData::IconNameOf(LoginManager::playerIconFrame, PlayerInfoIconData::kDefaultFrame);
        cell->data.nickname = LoginManager::displayName;
        break;
    }
    RefreshRows();
}

// Rebuilds rows from the cells in use; a negative Index marks a cell that shows no item.
void TournamentUI::RefreshRows() {
    if (rankingReuseGrid == nullptr) return;
    rankingReuseGrid->UpdateAllCellData();
    std::vector<std::pair<int, TournamentRankingObj*>> shown;
    for (engine::UIReuseCell* cell : rankingReuseGrid->cells()) {
        if (cell->Index < 0) continue;
        if (auto* row = cell->gameObject()->GetComponent<TournamentRankingObj>()) {
            row->tournamentUI = this;
            shown.emplace_back(cell->Index, row);
        }
    }
    // Cells are recycled while scrolling, so their order in the grid need not be the order on
    // screen. Sorting the pairs by index puts rows in list order.
    std::sort(shown.begin(), shown.end());
    rows.clear();
    for (const auto& [index, row] : shown) rows.push_back(row);
}
