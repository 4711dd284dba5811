/*
 * Shows the current season's rewards on two tabs, rank brackets and tier rewards, and lets the
 * player claim a tier's reward. SetReward fills both pages from the store, reusing row widgets
 * that are made on demand and hidden when surplus. The player's tournamentGetReward list drives
 * the tier page: its buttons, check marks and red dots are all read from it, and a claim writes to
 * it. A tap on an item travels from the item through its row's showInfo callback to the popup,
 * each adding its own offset to place the info bubble.
 */
#include "modes/TournamentRewardPopup.h"

#include "data/DBManager.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "equipment/InvenItemInfoObj.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "modes/NowTournamentSeason.h"
#include "modes/TournamentRewardData.h"
#include "modes/TournamentUI.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"

namespace {

constexpr float kRankRowSpacing = 150;
constexpr float kTierRowSpacing = 190;
constexpr float kBubblePadding = 50;

// Without a season state the season is 0, and the pages are filled from whatever rows the store
// has for that.
int NowSeason() {
    const auto& season = LoginManager::nowTournamentSeason;
    return season != nullptr ? season->season : 0;
}

std::vector<std::shared_ptr<TournamentRewardData>> Rows(int season, int tier) {
    const DBManager* store = DBManager::instance;
    const auto rows = store != nullptr ? store->GetTournamentRewardTierSeasonList(season, tier) : nullptr;
    if (rows == nullptr) return {};
    // Copies the shared pointers, so the caller's loop does not depend on the store's list.
    return {rows->begin(), rows->end()};
}

// The claim state of a 1-based tier: 0 is not reached, 1 can be claimed, 2 is claimed. -1 stands
// for no player or a tier outside the list, so callers need no range check of their own.
int TierState(int tier) {
    const Player* player = LoginManager::player.get();
    if (player == nullptr || tier < 1 || tier > static_cast<int>(player->tournamentGetReward.size())) return -1;
    return player->tournamentGetReward[static_cast<std::size_t>(tier - 1)];
}

// The row widget at `at` of a page, made under grid the first time.
template <typename Row>
Row* PageRow(std::vector<Row*>& rows, std::size_t at, engine::GameObject* grid, float spacing) {
    // Widgets are kept between refills and each keeps the place it was made at: with a spacing of
    // 150 the third row stands at -300. Parts are made once, on creation, and the caller then
    // fills the row through Init.
    while (rows.size() <= at) {
        engine::GameObject* object = engine::GameObject::Create("Reward", grid);
        object->transform().SetLocalPosition({0, -spacing * static_cast<float>(rows.size()), 0});
        object->transform().SetLocalScale({1, 1, 1});
        Row* row = engine::TakeOrAdd<Row>(object);
        row->MakeParts();
        rows.push_back(row);
    }
    // A kept row may have been hidden by an earlier, shorter fill.
    engine::Show(rows[at], true);
    return rows[at];
}

void SetTab(engine::UISprite* on, engine::UISprite* off, engine::GameObject* shown, engine::GameObject* hidden,
            engine::UIScrollView* panel) {
    if (on != nullptr) on->SetSpriteName("equipment_btn_02");
    if (off != nullptr) off->SetSpriteName("equipment_btn_01");
    if (panel != nullptr) panel->ResetPosition();
    engine::Show(shown, true);
    engine::Show(hidden, false);
}

}  // namespace

// ---- TournamentRewardItem ----

void TournamentRewardItem::MakeParts() {
    if (icon == nullptr) icon = engine::TakeOrAdd<InvenItemInfoObj>(gameObject());
    engine::TakeOrAdd<engine::UIBoxCollider>(gameObject());
    engine::UIButton* button = engine::TakeOrAdd<engine::UIButton>(gameObject());
    // The click is added only to an empty list, so making the parts again does not make one tap
    // fire twice.
    if (button->onClick.empty()) button->onClick.Add(engine::Action::Of(this, &TournamentRewardItem::ClickItem));
}

void TournamentRewardItem::SetData(const InvenItemData& item, int count) {
    uid = item.uid;
    // The name's code is kept rather than its text; ClickItem looks the text up at the time of the
    // tap.
    nameCode = item.name;
    icon->SetInvenItem(item, count);
}

void TournamentRewardItem::ClickItem() {
    // The position is local to the row, so the row's callback has to add the row's own position.
    if (showInfo) showInfo(MultiString::Text(nameCode), transform().localPosition());
}

// ---- Rows ----

void TournamentRewardRow::MakeItems() {
    for (std::size_t i = 0; i < kSlots; ++i) {
        // Slots already made are kept, which lets ShowItems call this on every fill.
        if (itemsObj[i] != nullptr) continue;
        itemsObj[i] = lobbyparts::Widget<TournamentRewardItem>(gameObject(), "Item" + std::to_string(i + 1));
        itemsObj[i]->MakeParts();
    }
}

void TournamentRewardRow::ShowItems(const TournamentRewardData& row) {
    // The row is borrowed, not copied: it must outlive this widget's use of it, since Tier and the
    // claim read it later.
    data = &row;
    MakeItems();
    // All slots are hidden first because a reused widget may hold more items than the new row.
    for (TournamentRewardItem* slot : itemsObj) engine::Show(slot, false);
    const DBManager* store = DBManager::instance;
    const std::size_t n = row.rewardUid.size();
    // An item without a count is not shown, matching AddLines, which grants nothing for it. Items
    // past the last slot are not shown either.
    for (std::size_t i = 0; i < kSlots && i < row.rewardQuantity.size() && i < n; ++i) {
        // An item without a row keeps its place empty.
        const auto item = store != nullptr ? store->GetInvenItemData(row.rewardUid[i]) : nullptr;
        if (item == nullptr) continue;
        TournamentRewardItem* slot = itemsObj[i];
        // The place is worked out from the full item count n, not from the number of slots that
        // end up visible.
        slot->transform().SetLocalPosition({SlotX(i, n), 0, 0});
        engine::Show(slot, true);
        slot->SetData(InvenItemData::CopyOf(*item), row.rewardQuantity[i]);
    }
}

std::string TournamentRankRewardObj::RankText(int minRank, int maxRank, const std::string& kept) {
    // Ranks 1 and 1 give "1", 4 and 10 give "4~10"; a reversed pair leaves the label's present
    // text.
    if (minRank == maxRank) return std::to_string(minRank);
    if (minRank < maxRank) return std::to_string(minRank) + "~" + std::to_string(maxRank);
    return kept;
}

void TournamentRankRewardObj::MakeParts() {
    rankLabel = lobbyparts::Widget<engine::UILabel>(gameObject(), "Rank", {-300, 0, 0});
    MakeItems();
    for (TournamentRewardItem* slot : itemsObj) {
        // MakeItems must come before this loop, which writes through every slot pointer. The
        // screen is looked up at each tap, so a tap does nothing when there is no tournament
        // screen or popup.
        slot->showInfo = [this](const std::string& text, engine::Vector3 at) {
            const engine::Vector3 row = transform().localPosition();
            if (TournamentUI* screen = TournamentUI::LobbyTournament(); screen != nullptr && screen->tournamentRewardPopup) {
                // An item at x 100 in the row at y -150 is passed on as x 170, y -150; the popup
                // then adds the height of the scroll panel.
                screen->tournamentRewardPopup->ShowRankRewardItemInfo(text, {at.x + 70 + row.x, at.y + row.y, 0});
            }
        };
    }
}

void TournamentRankRewardObj::Init(const TournamentRewardData& row) {
    engine::SetText(rankLabel, RankText(row.minRank, row.maxRank, rankLabel != nullptr ? rankLabel->text() : ""));
    ShowItems(row);
}

void TournamentTierRewardObj::MakeParts() {
    engine::GameObject* root = gameObject();
    tierSprite = lobbyparts::Widget<engine::UISprite>(root, "Tier", {-300, 0, 0});
    lobbyparts::Button(root, "GetButton", this, &TournamentTierRewardObj::GetButtonClick, {300, 0, 0});
    getButton = lobbyparts::Widget<engine::UISprite>(root, "GetButton");
    getButtonLabel = lobbyparts::Widget<engine::UILabel>(root, "GetButton/Label");
    checkObj = lobbyparts::Child(root, "Check", {300, 0, 0});
    redDot = lobbyparts::Child(root, "GetButton/RedDot", {60, 30, 0});
    MakeItems();
    for (TournamentRewardItem* slot : itemsObj) {
        slot->showInfo = [this](const std::string& text, engine::Vector3 at) {
            const engine::Vector3 row = transform().localPosition();
            if (TournamentUI* screen = TournamentUI::LobbyTournament(); screen != nullptr && screen->tournamentRewardPopup) {
                screen->tournamentRewardPopup->ShowItemInfo(text, {at.x + 40 + row.x, at.y + row.y, 0});
            }
        };
    }
}

// 0 until Init has stored a row; TierState turns that into -1, which neither counts as claimed nor
// lights the dot.
int TournamentTierRewardObj::Tier() const { return data != nullptr ? static_cast<int>(data->tournamentTier) : 0; }

void TournamentTierRewardObj::Init(const TournamentRewardData& row) {
    if (row.minRank == 0 && tierSprite != nullptr) tierSprite->SetSpriteName(TournamentRewardPopup::TierSprite(static_cast<int>(row.tournamentTier)));
    ShowItems(row);
}

// Reads the tier from the stored row, so it must follow Init. A claimed tier swaps the button for
// the check mark; otherwise the sprite tells a claimable tier from one that is not.
void TournamentTierRewardObj::SetButton() {
    const int state = TierState(Tier());
    const bool claimed = state == 2;
    engine::Show(checkObj, claimed);
    engine::Show(getButton, !claimed);
    if (claimed) return;
    if (getButton != nullptr) getButton->SetSpriteName(state == 1 ? "common_box_102" : "common_box_103");
    engine::SetText(getButtonLabel, MultiString::Text("word_get2"));
}

bool TournamentTierRewardObj::CheckRedDot() {
    // Only state 1 lights the dot, so it goes out on the first check after a claim.
    const bool open = TierState(Tier()) == 1;
    engine::Show(redDot, open);
    return open;
}

// Checks the state, builds the grant lines and hands them to the lobby with a callback that
// records the claim. Nothing is marked as claimed here: the state stays 1 until that callback
// runs.
void TournamentTierRewardObj::GetButtonClick() {
    LobbyUI* lobby = LobbyUI::instance;
    Player* player = LoginManager::player.get();
    if (lobby == nullptr || player == nullptr || data == nullptr) return;
    const int tier = Tier();
    const int state = TierState(tier);
    if (state == 0) return lobby->ShowTextPopup(MultiString::Text("message_tournament_tier_reward"), {0, 0, 0}, {0, 100, 0});
    if (state == 2) return lobby->ShowTextPopup(MultiString::Text("message_attendance_alreadyGet"), {0, 0, 0}, {0, 100, 0});
    // What is left is -1, a tier without a state, which ends without a message.
    if (state != 1) return;
    GrantLines lines;
    data->AddLines(lines, true);
    // The callback may run after this row is gone, so it holds a handle instead of `this` and
    // touches the row only if the handle still resolves.
    engine::Handle<TournamentTierRewardObj> self(this);
    // The player, screen and managers are fetched afresh inside, since the pointers taken at the
    // click may no longer hold by then. The lines are captured by copy for the claim record.
    auto mark = [self, tier, lines] {
        Player* claimed = LoginManager::player.get();
        if (claimed == nullptr) return;
        // Set before the save, the red dot check and SetButton, so that whatever reads the
        // player's state from here on finds 2.
        claimed->tournamentGetReward[static_cast<std::size_t>(tier - 1)] = 2;
        if (TournamentUI* screen = TournamentUI::LobbyTournament(); screen != nullptr && screen->tournamentRewardPopup != nullptr) {
            screen->tournamentRewardPopup->claims.push_back({tier, lines});
        }
        if (LoginManager::instance != nullptr && TimeServer::instance != nullptr) {
            LoginManager::instance->SaveTornamentData_Server(TimeServer::instance->GetServerTime(), true, false, true, false);
        }
        if (LobbyUI::instance != nullptr) LobbyUI::instance->CheckArenaRedDot();
        if (TournamentTierRewardObj* row = self.Get()) {
            // SetButton returns before choosing a sprite for a claimed tier, so the sprite is
            // changed here.
            if (row->getButton != nullptr) row->getButton->SetSpriteName("common_box_103");
            row->SetButton();
        }
    };
    // The four lists run in parallel, one entry per granted line. They can be passed beside the
    // moved callback because it owns its own copy.
    lobby->AskRewardItem(ServerScriptManager::CSType::tournament, MultiString::Text("word_get"), lines.types, lines.uids,
                         lines.counts, lines.rarities, std::move(mark));
}

// ---- TournamentRewardPopup ----

const char* TournamentRewardPopup::TierSprite(int tier) {
    switch (tier) {
        case 2: return "tier_icon_silver";
        case 3: return "tier_icon_gold";
        case 4: return "tier_icon_platinum";
        // Tier 1 lands here, and so does any number outside 2 to 4.
        default: return "tier_icon_bronze";
    }
}

void TournamentRewardPopup::MakeParts() {
    // UIOn, the two fills and CheckRedDot each call this, so whichever comes first builds the
    // popup and the later calls return at once.
    if (partsMade) return;
    partsMade = true;
    using lobbyparts::Child;
    using lobbyparts::Widget;
    ui = gameObject();
    lobbyparts::Button(ui, "RankTab", this, &TournamentRewardPopup::RankRewardButtonClick, {-200, 400, 0});
    lobbyparts::Button(ui, "TierTab", this, &TournamentRewardPopup::TierRewardButtonClick, {200, 400, 0});
    lobbyparts::Button(ui, "CloseButton", this, &TournamentRewardPopup::UIOff, {500, 400, 0});
    rankRewardButton = Widget<engine::UISprite>(ui, "RankTab");
    tierRewardButton = Widget<engine::UISprite>(ui, "TierTab");
    tierRewardRedDot = Child(ui, "TierTab/RedDot", {60, 30, 0});
    rewardRankObj = Child(ui, "RankPage");
    rankRewardPanel = Widget<engine::UIScrollView>(rewardRankObj, "Panel", {0, 250, 0});
    // The grid hangs under the panel, so the panel must be made first; the same holds for the tier
    // page.
    rankRewardGrid = Child(rankRewardPanel->gameObject(), "Grid");
    rewardTierObj = Child(ui, "TierPage");
    tierRewardPanel = Widget<engine::UIScrollView>(rewardTierObj, "Panel", {0, 250, 0});
    tierRewardGrid = Child(tierRewardPanel->gameObject(), "Grid");
    infoObj = Child(ui, "Info");
    infoBg = Widget<engine::UISprite>(infoObj, "BG");
    infoLabel = Widget<engine::UILabel>(infoObj, "Label");
    engine::Show(infoObj, false);
    // The popup ends up hidden, so filling it or checking its dot before it is opened does not
    // bring it on screen.
    engine::Show(ui, false);
}

void TournamentRewardPopup::UIOn() {
    MakeParts();
    // UIOff removes an action made from the same object and method, so the two calls must name the
    // same pair.
    if (LobbyUI::instance != nullptr) LobbyUI::instance->AddEscActionList(engine::Action::Of(this, &TournamentRewardPopup::UIOff));
    engine::Show(ui, true);
    // Each opening starts on the rank tab, whichever tab was open before.
    RankRewardButtonClick();
}

void TournamentRewardPopup::UIOff() {
    engine::Show(ui, false);
    if (LobbyUI::instance != nullptr) LobbyUI::instance->RemoveEscActionList(engine::Action::Of(this, &TournamentRewardPopup::UIOff));
}

void TournamentRewardPopup::RankRewardButtonClick() {
    SetTab(rankRewardButton, tierRewardButton, rewardRankObj, rewardTierObj, rankRewardPanel);
}

void TournamentRewardPopup::TierRewardButtonClick() {
    SetTab(tierRewardButton, rankRewardButton, rewardTierObj, rewardRankObj, tierRewardPanel);
}

// Fills the rank page for the player's tier, and only when that tier is above the one last shown.
// From 0, a player without a tier gets tier 1; reaching tier 1 later changes nothing, as its
// brackets already stand, and tier 2 refills the page. A lower tier leaves the page as it is.
void TournamentRewardPopup::SetRankReward() {
    MakeParts();
    const Player* player = LoginManager::player.get();
    const int tier = player != nullptr ? player->tournamentTier : 0;
    int shown = 0;
    if (setRankReward < tier) {
        shown = setRankReward = tier;
    } else if (setRankReward == 0) {
        // Without a tier the player sees the Bronze brackets.
        shown = setRankReward = 1;
    } else {
        return;
    }
    std::size_t used = 0;
    for (const auto& row : Rows(NowSeason(), shown)) {
        // Rows with minimum rank 0 are the tier's own reward and belong on the other page.
        if (row->minRank < 1) continue;
        PageRow(rankRewardList, used++, rankRewardGrid, kRankRowSpacing)->Init(*row);
    }
    // Widgets left over from a longer fill are hidden, not destroyed, and serve again in a later
    // one.
    for (std::size_t i = used; i < rankRewardList.size(); ++i) engine::Show(rankRewardList[i], false);
}

void TournamentRewardPopup::SetTierReward() {
    MakeParts();
    std::size_t used = 0;
    for (int tier = 1; tier <= 4; ++tier) {
        for (const auto& row : Rows(NowSeason(), tier)) {
            if (!row->IsTierReward()) continue;
            // The widget is taken only once a matching row is found, so a tier without a reward
            // leaves no gap on the page.
            TournamentTierRewardObj* widget = PageRow(tierRewardList, used++, tierRewardGrid, kTierRowSpacing);
            widget->tournamentUI = tournamentUI;
            widget->Init(*row);
            widget->SetButton();
            // One row a tier: the first tier reward found is used and the rest are passed over.
            break;
        }
    }
    for (std::size_t i = used; i < tierRewardList.size(); ++i) engine::Show(tierRewardList[i], false);
}

// The rank fill may return early, but the tier fill runs in full each time, which keeps the
// buttons in step with the claim states.
void TournamentRewardPopup::SetReward() {
    SetRankReward();
    SetTierReward();
}

bool TournamentRewardPopup::CheckRedDot() {
    MakeParts();
    bool any = false;
    for (TournamentTierRewardObj* row : tierRewardList) {
        // The loop does not stop at the first open reward, because each row's CheckRedDot also
        // switches that row's own dot. Hidden widgets are skipped: they may still hold the row of
        // an earlier fill.
        if (row->gameObject()->activeSelf() && row->CheckRedDot()) any = true;
    }
    engine::Show(tierRewardRedDot, any);
    return any;
}

void TournamentRewardPopup::ShowRankRewardItemInfo(const std::string& text, engine::Vector3 at) {
    const float panelY = rankRewardPanel != nullptr ? rankRewardPanel->transform().localPosition().y : 0;
    // Rank rows report a height inside the scroll panel; with the panel at 250 and the row at -150
    // the bubble stands at 120.
    ShowItemInfo(text, {at.x, at.y + panelY + 20, 0});
}

void TournamentRewardPopup::ShowItemInfo(const std::string& text, engine::Vector3 at) {
    engine::SetText(infoLabel, text);
    // The text is set first because the background takes its width from the label: a label 200
    // wide gets a background of 250.
    if (infoBg != nullptr && infoLabel != nullptr) infoBg->SetWidth(infoLabel->width() + static_cast<int>(kBubblePadding));
    infoObj->transform().SetLocalPosition({at.x, at.y, 0});
    engine::Show(infoObj, true);
}
