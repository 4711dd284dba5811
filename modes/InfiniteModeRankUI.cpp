/*
 * Loads the infinite-mode leaderboard and the player's own entry, and shows them as a recycling
 * list and a separate row. UIOn starts the requests still needed. LoadRank's reply goes to
 * FinishLoadRank, which turns the entries into rankList, and SetList copies that into the grid's
 * records. The own entry goes from LoadMyRank through FinishLoadMyRank straight to myRankObj.
 * loadRankCheck and loadMyRankCheck mark a request under way and keep a second one from starting.
 */
#include "modes/InfiniteModeRankUI.h"

#include "backend/Types.h"
#include "engine/Application.h"
#include "engine/content/Templates.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIReuseGrid.h"
#include "engine/ui/UIScrollView.h"
#include "lobby/PanelParts.h"
#include "lobby/PlayerInfoIconData.h"
#include "online/LoginManager.h"
#include "modes/RankingReuseCell.h"
#include "online/ServerScriptManager.h"

#include <algorithm>
#include <memory>
#include <tuple>

namespace {

constexpr float kRowSpacing = 110;
constexpr float kListWidth = 900;
constexpr float kListHeight = 660;
constexpr engine::Vector3 kListHome{0, 60, 0};

// Positions count from 0 and ranks from 1, so position 0 gives rank 1. A missing display name
// becomes an empty nickname, which makes the row show the id instead.
InfiniteModeRankData RowOf(const backend::LeaderboardEntry& entry) {
    InfiniteModeRankData row;
    row.id = entry.playerId;
    row.rank = entry.position + 1;
    row.nickname = entry.displayName.value_or("");
    row.score = entry.statValue;
    const std::string avatar = entry.profile && entry.profile->avatarUrl ? *entry.profile->avatarUrl : "";
    std::tie(row.icon, row.frame) = InfiniteModeRankUI::AvatarSprites(avatar);
    return row;
}

// The player's own entries take the icon, frame and name now in use.
void TakeMyProfile(InfiniteModeRankData& row) {
    row.icon = PlayerInfoIconData::IconNameOf(LoginManager::playerIcon, PlayerInfoIconData::kDefaultIcon);
    row.frame = PlayerInfoIconData::IconNameOf(LoginManager::playerIconFrame, PlayerInfoIconData::kDefaultFrame);
    row.nickname = LoginManager::displayName;
}

}  // namespace

std::pair<std::string, std::string> InfiniteModeRankUI::AvatarSprites(const std::string& avatar) {
    const std::size_t slash = avatar.find('/');
    // With no slash the count is npos, so the whole text is the icon and the frame stays empty.
    const std::string icon = avatar.substr(0, slash);
    std::string frame;
    // The frame lies between the first and second slash: in "hero/gold/x" they stand at 4 and 9,
    // so 9 - 4 - 1 = 4 characters, "gold", are taken. Without a second slash find gives npos, and
    // substr cuts the huge count to the end of the text.
    if (slash != std::string::npos) frame = avatar.substr(slash + 1, avatar.find('/', slash + 1) - slash - 1);
    return {PlayerInfoIconData::IconNameOf(icon, PlayerInfoIconData::kDefaultIcon),
            PlayerInfoIconData::IconNameOf(frame, PlayerInfoIconData::kDefaultFrame)};
}

void InfiniteModeRankUI::Awake() { MakeParts(); }

void InfiniteModeRankUI::MakeParts() {
    // Several methods call this as their first step, since a reply or another panel may reach them
    // before Awake; the flag makes the later calls do nothing.
    if (partsMade) return;
    partsMade = true;
    using lobbyparts::Child;
    ui = Child(gameObject(), "UI");
    checkNetworkObj = Child(ui, "CheckNetwork");
    loadingObj = Child(ui, "Loading");
    engine::GameObject* list = Child(ui, "RankList", kListHome);
    // A panel that the template brings keeps its own clipping and depth; just a newly added one is
    // set up here.
    if (list->GetComponent<engine::UIPanel>() == nullptr) {
        auto* clip = list->AddComponent<engine::UIPanel>();
        clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
        clip->SetBaseClipRegion({0, 0}, {kListWidth, kListHeight});
        if (const auto* parent = gameObject()->GetComponentInParent<engine::UIPanel>()) clip->SetDepth(parent->depth());
    }
    rankListScrollView = engine::TakeOrAdd<engine::UIScrollView>(list);
    rankListScrollView->movement = engine::UIScrollView::Movement::Vertical;
    // Puts the first row's centre at (660 - 110) / 2 = 275, so its upper edge, 55 higher, meets
    // the view's top at 330.
    engine::GameObject* grid = Child(list, "Grid", {0, (kListHeight - kRowSpacing) / 2, 0});
    rankListGrid = engine::TakeOrAdd<engine::UIReuseGrid>(grid);
    rankListGrid->cellWidth = kListWidth;
    rankListGrid->cellHeight = kRowSpacing;
    rankListGrid->cellFactory = [this](engine::GameObject* parent) { return MakeRow(parent); };
    myRankObj = engine::TakeOrAdd<InfiniteModeRankObj>(Child(ui, "MyRank", {0, -420, 0}));
    myRankObj->infiniteModeRankUI = this;
    myRankObj->MakeParts();
    engine::Show(checkNetworkObj, false);
    engine::Show(loadingObj, false);
}

// Lets new requests start, but keeps what is loaded: UIOn still skips the list while rankList has
// rows.
void InfiniteModeRankUI::Init() {
    loadRankCheck = false;
    loadMyRankCheck = false;
}

// Requests just what is missing, so reopening a filled panel asks the server for nothing. After a
// failed or empty reply the data is still missing, and the next opening tries again.
void InfiniteModeRankUI::UIOn() {
    MakeParts();
    engine::Show(ui, true);
    if (!loadMyRankCheck && myRankObj != nullptr && !myRankObj->rankData) LoadMyRank();
    if (!loadRankCheck && rankList.empty()) LoadRank();
    engine::Show(checkNetworkObj, false);
}

void InfiniteModeRankUI::UIOff() { engine::Show(ui, false); }

void InfiniteModeRankUI::LoadRank() {
    ServerScriptManager* gateway = ServerScriptManager::instance;
    // Leaves before anything is changed: without a gateway the flag stays clear and the old rows
    // stay, so a later call can still load.
    if (loadRankCheck || gateway == nullptr) return;
    rankList.clear();
    loadRankCheck = true;
    engine::Show(loadingObj, true);
    // The reply may come after the panel is gone, so the callbacks hold a handle instead of this
    // and drop the reply when it yields no panel.
    const engine::Handle<InfiniteModeRankUI> self(this);
    gateway->GetLeaderBoard(
        kLeaderboard, 0, kListSize,
        [self](const backend::LeaderboardResult& result) {
            if (InfiniteModeRankUI* panel = self.Get()) panel->FinishLoadRank(result);
        },
        [self] {
            if (InfiniteModeRankUI* panel = self.Get()) panel->FailLoadRank();
        });
}

// Appends to rankList, counting on LoadRank to have emptied it before the request. An empty board
// leaves the list empty and still counts as a success, so no network notice appears.
void InfiniteModeRankUI::FinishLoadRank(const backend::LeaderboardResult& result) {
    if (!result.leaderboard.empty()) {
        // Equal scores share the rank of the first of their run.
        int runScore = 0;
        int runRank = 0;
        for (const auto& entry : result.leaderboard) {
            InfiniteModeRankData row = RowOf(entry);
            // Scores 90, 80, 80, 70 at positions 0 to 3 get ranks 1, 2, 2, 4: a tie keeps the
            // first rank of its run, and the next score returns to its own position. The test for
            // an empty list starts the first run even when its score equals the initial 0.
            if (rankList.empty() || row.score != runScore) {
                runScore = row.score;
                runRank = row.rank;
            }
            row.rank = runRank;
            rankList.push_back(std::move(row));
        }
        SetList();
    }
    loadRankCheck = false;
    engine::Show(loadingObj, false);
    engine::Show(checkNetworkObj, false);
}

void InfiniteModeRankUI::FailLoadRank() {
    loadRankCheck = false;
    engine::Show(loadingObj, false);
    engine::Show(checkNetworkObj, true);
}

// Runs beside LoadRank with a flag of its own, and shows neither the loading mark nor the network
// notice.
void InfiniteModeRankUI::LoadMyRank() {
    ServerScriptManager* gateway = ServerScriptManager::instance;
    if (loadMyRankCheck || gateway == nullptr) return;
    loadMyRankCheck = true;
    const engine::Handle<InfiniteModeRankUI> self(this);
    gateway->GetLeaderBoardMyIndex(
        kLeaderboard,
        [self](const backend::LeaderboardResult& result) {
            if (InfiniteModeRankUI* panel = self.Get()) panel->FinishLoadMyRank(result);
        },
        [self] {
            if (InfiniteModeRankUI* panel = self.Get()) panel->FailLoadMyRank();
        });
}

void InfiniteModeRankUI::FinishLoadMyRank(const backend::LeaderboardResult& result) {
    MakeParts();
    // Just the first entry of the reply is used; an empty reply leaves the own row as it was.
    if (!result.leaderboard.empty() && myRankObj != nullptr) myRankObj->Init(RowOf(result.leaderboard.front()));
    loadMyRankCheck = false;
}

void InfiniteModeRankUI::FailLoadMyRank() { loadMyRankCheck = false; }

// The grid's cellFactory. A row starts from the template or, without one, from a bare object;
// TakeOrAdd then supplies whichever components are lacking, so both kinds end up with the same
// set.
engine::GameObject* InfiniteModeRankUI::MakeRow(engine::GameObject* grid) const {
    engine::Application* app = engine::Application::Current();
    engine::GameObject* object =
        app != nullptr && app->templates().Contains(rankPrefab) ? app->templates().Instantiate(rankPrefab, grid) : nullptr;
    if (object == nullptr) object = engine::GameObject::Create("Rank", grid);
    auto* row = engine::TakeOrAdd<InfiniteModeRankObj>(object);
    // MakeRow is const, but the row keeps a pointer through which the panel can be changed.
    row->infiniteModeRankUI = const_cast<InfiniteModeRankUI*>(this);
    row->MakeParts();
    engine::TakeOrAdd<RankingReuseCell>(object);
    engine::TakeOrAdd<engine::UIDragScrollView>(object);
    return object;
}

void InfiniteModeRankUI::SetList() {
    MakeParts();
    // Returns before ClearItem, so an empty rankList leaves the rows already in the grid.
    if (rankList.empty()) return;
    rankListGrid->ClearItem();
    for (const InfiniteModeRankData& row : rankList) {
        auto record = std::make_shared<RankingReuseCell::Record>();
        // The index is the item count before the add, giving 0, 1, 2 and so on; this needs the
        // ClearItem above. The record holds its own copy of the row, separate from rankList.
        record->cell = {static_cast<int>(rankListGrid->items().size()), row};
        rankListGrid->AddItem(std::move(record));
    }
    // Back to the top: the first row at the view's top edge.
    rankListScrollView->StopMoving();
    // Moves by the difference to the home position, wherever the list was scrolled: from y 500 the
    // step is 60 - 500 = -440. Scrolling is stopped first so that leftover motion can't carry the
    // list away again.
    rankListScrollView->MoveRelative(kListHome - rankListScrollView->transform().localPosition());
    rankListGrid->Refresh();
    rankListGrid->UpdateAllCellData();
}

std::vector<InfiniteModeRankObj*> InfiniteModeRankUI::ShownRows() const {
    std::vector<InfiniteModeRankObj*> shown;
    if (rankListGrid == nullptr) return shown;
    std::vector<engine::UIReuseCell*> cells = rankListGrid->cells();
    // Cells with a negative index or an inactive object show no record. The vector is a copy, so
    // erasing and sorting leave the grid's own order alone.
    std::erase_if(cells, [](const engine::UIReuseCell* cell) { return cell->Index < 0 || !cell->gameObject()->activeSelf(); });
    std::sort(cells.begin(), cells.end(), [](const auto* a, const auto* b) { return a->Index < b->Index; });
    for (engine::UIReuseCell* cell : cells) shown.push_back(cell->GetComponent<InfiniteModeRankObj>());
    return shown;
}

// Changes the player's entry in two places: in rankList, from which a later SetList rebuilds, and
// in the grid's record, from which the views are filled now. Each search stops at its first match,
// and a player outside the loaded entries just has the own row updated.
void InfiniteModeRankUI::SetMyRankIcon() {
    MakeParts();
    const std::string me = LoginManager::GetPlayerId();
    if (myRankObj != nullptr) myRankObj->SetMyProfile();
    for (InfiniteModeRankData& row : rankList) {
        if (row.id != me) continue;
        TakeMyProfile(row);
        break;
    }
    for (const auto& item : rankListGrid->items()) {
        auto* record = dynamic_cast<RankingReuseCell::Record*>(item.get());
        if (record == nullptr || record->cell.data.id != me) continue;
        TakeMyProfile(record->cell.data);
        break;
    }
    rankListGrid->UpdateAllCellData();
}
