/*
 * Lays out pass ladders as tabs of columns and turns taps into purchases and claims. Init makes
 * the ladders, binds the parts and lays out the cells in that order, because tabs is sized from
 * ladders and both are then read by the same index. Layout either rebuilds the cells or updates
 * the ones it kept by threshold. A purchase goes through the shop and comes back to BuySuccess; a
 * claim goes from ClaimCell through the ladder's Check to GetReward, whose callback updates the
 * cell and asks the lobby to check its dots.
 */
#include "shop/passes/PassLadderUI.h"

#include "client/MultiStringLabel.h"
#include "data/DBManager.h"
#include "data/MultiString.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "shop/ShopUI.h"
#include "shop/passes/PassLevelObj.h"
#include "shop/passes/PassParts.h"
#include "shop/passes/PassRewardObj.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

using lobbyparts::Child;
using lobbyparts::Widget;

// Track heights by track - 1: free at -180, the bought tracks at 60 and 300.
constexpr float kTrackY[] = {-180, 60, 300};
// The longest the gradation bars may grow, in height for the side bar and in width for the bottom
// one.
constexpr int kSideMax = 423;
constexpr int kBottomMax = 791;

}  // namespace

// Parts by name from the template, made where the page lays them out when it has none: per tab a
// page with its strip (its own panel above the screen), its tab button and the two buy buttons.
void PassLadderUI::Bind() {
    // Runs once, so the number of tabs is fixed by the ladders of the first Init; a later Init
    // must make the same number.
    if (bound) return;
    bound = true;
    engine::GameObject* root = Root();
    blockObj = passparts::Blocker(root, "Block", passparts::kBlockDepth);
    tabs.assign(ladders.size(), Tab{});
    for (std::size_t t = 0; t < tabs.size(); ++t) {
        Tab& tab = tabs[t];
        const int index = static_cast<int>(t);
        // Tab buttons stand 250 apart: the first at -600, the second at -350.
        const auto x = static_cast<float>(-600 + 250 * index);
        tab.tabButton = passparts::Tappable(root, fmt::format("TabButton{}", t + 1), [this, index] { TabButtonClick(index); },
                                            {x, 420, 0});
        Widget<engine::UILabel>(tab.tabButton, "Label")->SetText(MultiString::Text(TabName()) + " " + std::to_string(t + 1));
        tab.tabRedDot = Child(tab.tabButton, "RedDot", {100, 30, 0});
        tab.page = Child(root, fmt::format("PackageTab{}", t + 1));
        engine::GameObject* strip = Child(tab.page, "ItemScrollPanel", {-600, -60, 0});
        engine::TakeOrAdd<engine::UIPanel>(strip)->SetDepth(passparts::kTrackDepth);
        tab.itemGridBGSprite = Widget<engine::UISprite>(strip, "ItemGridBG");
        // Only added here; Layout gives the collider its size once the number of rows is known.
        engine::TakeOrAdd<engine::UIBoxCollider>(tab.itemGridBGSprite->gameObject());
        for (std::size_t k = 0; k < 3; ++k) tab.trackRoots[k] = Child(strip, fmt::format("TrackRoot{}", k + 1), {0, kTrackY[k], 0});
        tab.levelObjRoot = Child(strip, "LevelObjRoot", {0, 420, 0});
        tab.levelOpenBGObj = Child(strip, "LevelOpenBG");
        for (int k = 0; k < 2; ++k) {
            const auto i = static_cast<std::size_t>(k);
            // The two bought tracks are 2 and 3, while their buttons, prices and covers are
            // indexed 0 and 1. kTrackY[i + 1] skips the free track's height.
            const int track = PassLadder::kCharged1 + k;
            tab.unchargedBGSprites[i] = Widget<engine::UISprite>(strip, fmt::format("UnchargedBG{}", k + 1), {0, kTrackY[i + 1], 0});
            // The buy and active buttons hang from the page and not from the strip that holds the
            // columns. They share one position, since Init and BuySuccess show one or the other.
            tab.buyButtons[i] = passparts::Tappable(tab.page, fmt::format("Charged{}BuyButton", k + 1),
                                                    [this, index, track] { BuyButtonClick(index, track); },
                                                    {-780, kTrackY[i + 1] - 60, 0});
            tab.priceLabels[i] = Widget<engine::UILabel>(tab.buyButtons[i], "Price");
            tab.activeButtons[i] = Child(tab.page, fmt::format("Charged{}ActiveButton", k + 1), {-780, kTrackY[i + 1] - 60, 0});
        }
    }
}

void PassLadderUI::Init() {
    // Making the ladders anew also reads the profile's claims again, so running Init again brings
    // the page up to date.
    ladders = MakeLadders();
    Bind();
    CreateProduct();
    for (std::size_t t = 0; t < tabs.size(); ++t) {
        for (int k = 0; k < 2; ++k) {
            const auto i = static_cast<std::size_t>(k);
            const bool bought = ladders[t].Bought(PassLadder::kCharged1 + k);
            engine::Show(tabs[t].buyButtons[i], !bought);
            engine::Show(tabs[t].activeButtons[i], bought);
            // The cover lies over a track until it is bought, so it follows the buy button.
            engine::Show(tabs[t].unchargedBGSprites[i], !bought);
        }
    }
    engine::Show(blockObj, false);
}

void PassLadderUI::CreateProduct() { Layout(false); }
void PassLadderUI::RefreshReward() { Layout(true); }

void PassLadderUI::Layout(bool reuse) {
    for (std::size_t t = 0; t < tabs.size(); ++t) {
        Tab& tab = tabs[t];
        PassLadder& ladder = ladders[t];
        tab.openIndex = -1;
        // A rebuild destroys the objects and also clears the maps; otherwise the lookups below
        // would find pointers to destroyed objects.
        if (!reuse) {
            for (const auto& [at, level] : tab.levelObjs) engine::GameObject::Destroy(level->gameObject());
            tab.levelObjs.clear();
            for (auto& cells : tab.cells) {
                for (const auto& [at, cell] : cells) engine::GameObject::Destroy(cell->gameObject());
                cells.clear();
            }
        }
        for (std::size_t i = 0; i < ladder.rungs.size(); ++i) {
            const PassLadder::Rung& rung = ladder.rungs[i];
            const engine::Vector3 column{static_cast<float>(kColumnWidth * static_cast<int>(i)), 0, 0};
            // A reference to the map's slot, so an object created below is stored by the
            // assignment itself. The key is the threshold, so rows of one ladder need distinct
            // thresholds to have their own marker and cells.
            PassLevelObj*& level = tab.levelObjs[rung.threshold];
            if (level == nullptr) {
                level = engine::GameObject::Create("PassLevelObj", tab.levelObjRoot)->AddComponent<PassLevelObj>();
            }
            level->transform().SetLocalPosition(column);
            level->transform().SetLocalScale(engine::Vector3::One());
            level->Init(rung.threshold, ladder.Open(rung));
            // Later open rows overwrite earlier ones, which leaves the last open column, or the -1
            // set above when none is open.
            if (ladder.Open(rung)) tab.openIndex = static_cast<int>(i);
            for (int track = PassLadder::kFree; track <= PassLadder::kCharged2; ++track) {
                const auto k = static_cast<std::size_t>(track - 1);
                // A track with no reward in this row gets no cell, so its place in the column
                // stays empty.
                if (rung.quantity[k] < 1) continue;
                PassRewardObj*& cell = tab.cells[k][rung.threshold];
                const bool made = cell == nullptr;
                if (made) cell = PassRewardObj::Create(tab.trackRoots[k], this);
                cell->transform().SetLocalPosition(column);
                cell->Init(static_cast<int>(t), rung.uid, track);
                cell->SetLock(ladder.Locked(rung, track));
                // Labels are registered only for a new cell; a reused one was registered when it
                // was made.
                if (made) MultiStringLabel::AddToAllLabels(cell->gameObject());
            }
        }
        const int width = kColumnWidth * static_cast<int>(ladder.rungs.size());
        tab.itemGridBGSprite->SetWidth(width);
        // Columns are centred on their positions, so the background is centred between the first
        // and the last. Ten rows give a width of 3000 and a centre of 1350, which covers -150 to
        // 2850.
        tab.itemGridBGSprite->transform().SetLocalPosition({static_cast<float>(width - kColumnWidth) / 2, 0, 0});
        if (auto* touch = tab.itemGridBGSprite->gameObject()->GetComponent<engine::UIBoxCollider>()) {
            touch->size = {static_cast<float>(width), 800, 1};
        }
        for (engine::UISprite* cover : tab.unchargedBGSprites) cover->SetWidth(width);
    }
    // Both steps read openIndex, so they must follow the loop that sets it.
    SetGradationBG();
    SetOpenLevel();
}

// Only the first tab's strip carries the bars; they grow with its open rows up to their ends.
void PassLadderUI::SetGradationBG() {
    if (tabs.empty()) return;
    // With the third row as the last open one, openIndex is 2 and v is 600: the side bar stops at
    // 423 and the bottom bar is 600 wide. One more row gives 900, and the bottom bar stops at 791.
    const int v = kColumnWidth * tabs[0].openIndex;
    for (std::size_t k = 0; k < 3; ++k) {
        engine::GameObject* root = tabs[0].trackRoots[k];
        Widget<engine::UISprite>(root, "GradationSide")->SetHeight(std::min(v, kSideMax));
        Widget<engine::UISprite>(root, "GradationBottom")->SetWidth(std::min(v, kBottomMax));
    }
}

void PassLadderUI::SetOpenLevel() {
    for (Tab& tab : tabs) {
        engine::Show(tab.levelOpenBGObj, tab.openIndex >= 0);
        if (tab.openIndex >= 0) {
            // Half a column past the centre puts the marker on the right edge of the last open
            // column: openIndex 2 gives 600 + 150 = 750.
            tab.levelOpenBGObj->transform().SetLocalPosition(
                {static_cast<float>(kColumnWidth * tab.openIndex + kColumnWidth / 2), 46, 0});
        }
    }
}

void PassLadderUI::UIOn() {
    // Kept cells are enough here, because grown progress changes which rows are open and not which
    // rows exist.
    if (ProgressGrew()) RefreshReward();
    for (std::size_t t = 0; t < tabs.size(); ++t) {
        for (int k = 0; k < 2; ++k) {
            const auto row = DBManager::instance != nullptr ? DBManager::instance->GetShopData(ladders[t].Product(PassLadder::kCharged1 + k))
                                                            : nullptr;
            // Prices are read again on each opening; a product without a shop row shows a dash.
            engine::SetText(tabs[t].priceLabels[static_cast<std::size_t>(k)], row != nullptr ? ShopUI::CashPriceText(*row) : "-");
        }
    }
    // The page opens on its first tab, whichever one was shown last.
    TabButtonClick(0);
    Root()->SetActive(true);
    if (TakesBackKey() && lobbyUI != nullptr) lobbyUI->AddEscActionList(engine::Action::Of(this, &PassLadderUI::UIOff));
}

void PassLadderUI::UIOff() {
    Root()->SetActive(false);
    // The action is built from the same page and method as the one UIOn adds.
    if (lobbyUI != nullptr) lobbyUI->RemoveEscActionList(engine::Action::Of(this, &PassLadderUI::UIOff));
}

void PassLadderUI::TabButtonClick(int tab) {
    for (std::size_t t = 0; t < tabs.size(); ++t) {
        const bool shown = static_cast<int>(t) == tab;
        engine::Show(tabs[t].page, shown);
        if (auto* sprite = tabs[t].tabButton->GetComponent<engine::UISprite>()) {
            sprite->SetSpriteName(shown ? "common_box_109" : "common_box_103");
        }
    }
}

bool PassLadderUI::CheckTabRedDot(int tab) {
    if (tab < 0 || tab >= static_cast<int>(tabs.size())) return false;
    const bool dot = ladders[static_cast<std::size_t>(tab)].RedDot();
    engine::Show(tabs[static_cast<std::size_t>(tab)].tabRedDot, dot);
    return dot;
}

bool PassLadderUI::CheckRedDot() {
    bool any = false;
    // CheckTabRedDot stands left of the || so that it runs for each tab and updates its dot; the
    // other way round, the first waiting reward would leave later dots stale.
    for (int t = 0; t < static_cast<int>(tabs.size()); ++t) any = CheckTabRedDot(t) || any;
    return any;
}

void PassLadderUI::BuyButtonClick(int tab, int track) {
    const PassLadder& ladder = ladders[static_cast<std::size_t>(tab)];
    if (ladder.Bought(track) || lobbyUI == nullptr || lobbyUI->shopUI == nullptr) return;
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetShopData(ladder.Product(track)) : nullptr;
    if (row == nullptr) return;
    // The purchase may finish after the page is gone, so the callback holds a handle and does
    // nothing when the page no longer exists.
    const engine::Handle<PassLadderUI> self(this);
    lobbyUI->shopUI->BuyCash(*row, [self, tab, track] {
        if (PassLadderUI* page = self.Get()) page->BuySuccess(tab, track);
    });
}

// The shop's completion path that runs this saves the profile right after it.
void PassLadderUI::BuySuccess(int tab, int track) {
    PassLadder& ladder = ladders[static_cast<std::size_t>(tab)];
    Tab& parts = tabs[static_cast<std::size_t>(tab)];
    const auto k = static_cast<std::size_t>(track - PassLadder::kCharged1);
    // The flag is set before the lobby's dot check at the end, so that the ladder's RedDot already
    // counts this track.
    ladder.SetBought(track);
    engine::Show(parts.buyButtons[k], false);
    engine::Show(parts.activeButtons[k], true);
    engine::Show(parts.unchargedBGSprites[k], false);
    // Cells are indexed by track - 1 and buttons by track - 2: track 2 uses cells[1] and
    // buyButtons[0].
    for (const auto& [threshold, cell] : parts.cells[static_cast<std::size_t>(track - 1)]) {
        const PassLadder::Rung* rung = ladder.Find(cell->rowUid);
        // A purchase alone does not unlock a row below its threshold; a cell whose row is not
        // found stays locked.
        cell->SetLock(rung == nullptr || !OpensOnPurchase(ladder, *rung));
    }
    if (lobbyUI != nullptr) lobbyUI->CheckPackageRedDot();
}

void PassLadderUI::ClaimCell(PassRewardObj& cell) {
    PassLadder& ladder = ladders[static_cast<std::size_t>(cell.tab)];
    const PassLadder::Rung* rung = ladder.Find(cell.rowUid);
    if (rung == nullptr || lobbyUI == nullptr) return;
    // The messages must come in the order bought, threshold, claimed, as the switch picks them by
    // position.
    const std::array<const char*, 3> messages = ClaimMessages();
    const char* refusal = nullptr;
    switch (ladder.Check(*rung, cell.rewardType)) {
        case PassLadder::Claim::NEED_BUY: refusal = messages[0]; break;
        case PassLadder::Claim::NEED_THRESHOLD: refusal = messages[1]; break;
        case PassLadder::Claim::ALREADY: refusal = messages[2]; break;
        case PassLadder::Claim::OK: break;
    }
    if (refusal != nullptr) {
        lastTextPopup = refusal;
        lobbyUI->ShowTextPopup(MultiString::Text(refusal), {0, 0, 0}, {0, 100, 0});
        return;
    }
    // The grant may complete later, when the cell or the lobby may be gone, so each is held by a
    // handle and tested separately.
    const engine::Handle<PassRewardObj> claimed(&cell);
    const engine::Handle<LobbyUI> lobby(lobbyUI);
    ladder.GetReward(*lobbyUI, cell.rowUid, cell.rewardType, [claimed, lobby] {
        if (PassRewardObj* shown = claimed.Get()) {
            // The cell keeps its own claimed flag beside the rung's, so it is set here before
            // SetButton refreshes the cell.
            shown->gain = true;
            shown->SetButton();
            engine::Show(shown->redDotObj, false);
        }
        if (LobbyUI* standing = lobby.Get()) standing->CheckPackageRedDot();
    });
}
