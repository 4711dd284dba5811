// The season pass panel: the catalog turned into tracks, the level strip and gauge, the scroll to
// the first claimable level, the jewel level-up, the red dot and the toasts.
#include "shop/passes/SeasonPassUI.h"

#include "backend/Types.h"
#include "client/MultiStringLabel.h"
#include "client/TextPopup.h"
#include "data/Cell.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/Log.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "online/TimeServer.h"
#include "online/Timer.h"
#include "profile/Player.h"
#include "shop/SeasonPassData.h"
#include "shop/passes/PassParts.h"
#include "shop/passes/SeasonPassBuyPopup.h"
#include "shop/passes/SeasonPassItemData.h"
#include "shop/passes/SeasonPassItemObj.h"
#include "shop/passes/SeasonPassLevelLineBG.h"
#include "shop/passes/SeasonPassLevelObj.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace {

using lobbyparts::Child;
using lobbyparts::Widget;
using passparts::Blocker;
using passparts::kBlockDepth;
using passparts::kPopupDepth;
using passparts::kTrackDepth;
using passparts::Tappable;

// Null when there is no player or the player has no pass data, so callers check it. It is looked
// up on each use rather than kept, because the player object owns the data.
SeasonPassData* Pass() {
    Player* player = LoginManager::player.get();
    return player != nullptr ? player->seasonPassData.get() : nullptr;
}

// Without a time server this is the minimum date, never the device's clock.
engine::DateTime Now() {
    return TimeServer::instance != nullptr ? TimeServer::instance->GetServerTime() : engine::DateTime::MinValue();
}

// A whole decimal number and nothing else.
std::optional<int> Decimal(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so the end check is what rejects
    // "7a". A number too large for int sets ec, and "-3" passes as a negative value.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Month and day are not padded: 5 March 2024 becomes "2024.3.5".
std::string ShortDate(engine::DateTime date) { return fmt::format("{}.{}.{}", date.Year(), date.Month(), date.Day()); }

// The catalog rarity of an equipment reward: its custom data's "itemRarity", else 1.
int CatalogRarity(const std::string& customData) {
    if (customData.empty()) return 1;
    // With exceptions turned off, broken JSON comes back as a discarded value, which is no object
    // and so ends in rarity 1.
    const nlohmann::json data = nlohmann::json::parse(customData, nullptr, false);
    if (!data.is_object() || !data.contains("itemRarity")) return 1;
    const nlohmann::json& rarity = data["itemRarity"];
    // The rarity may be written as 3 or as "3"; a fraction or any other type falls back to 1.
    if (rarity.is_number_integer()) return rarity.get<int>();
    if (!rarity.is_string()) return 1;
    const auto value = Decimal(rarity.get<std::string>());
    return value.value_or(1);
}

// Flags are indexed by the level itself, so level 5 needs at least six entries. A list that is too
// short means not claimed, and the sign is tested before the cast to an unsigned index.
bool Claimed(const std::vector<bool>& flags, int level) {
    return level >= 0 && flags.size() > static_cast<std::size_t>(level) && flags[static_cast<std::size_t>(level)];
}

// The maps are sorted by level, so the last key is the highest one; two empty maps give 0.
template <typename Cells>
int HighestLevel(const Cells& a, const Cells& b) {
    int highest = 0;
    for (const auto* dic : {&a, &b}) {
        if (!dic->empty()) highest = std::max(highest, dic->rbegin()->first);
    }
    return highest;
}

}  // namespace

void SeasonPassUI::Awake() {
    LobbyPanel::Awake();
    Bind();
}

// The template's parts by name; the ones it lacks are made where the panel lays them out.
void SeasonPassUI::Bind() {
    // Awake, Init and UIOn all call this, and whichever comes first does the work.
    if (bound) return;
    bound = true;
    engine::GameObject* root = Root();
    blockObj = Blocker(root, "Block", kBlockDepth);
    rewardTap = Child(root, "RewardTap");
    questTap = Child(root, "QuestTap");
    questTap->SetActive(false);
    engine::GameObject* scroll = Child(rewardTap, "ItemScrollPanel", {149, -40, 0});
    itemScrollPanel = engine::TakeOrAdd<engine::UIPanel>(scroll);
    itemScrollPanel->SetDepth(kTrackDepth);
    itemScrollPanel->SetClipping(engine::UIPanel::Clipping::SoftClip);
    // With the clip offset ShowNowLevel sets, the window stays over the middle of the screen.
    itemScrollPanel->SetBaseClipRegion({-160, 0}, {1560, 800});
    itemGridBGSprite = Widget<engine::UISprite>(scroll, "ItemGridBG", {0, 0, 0});
    // SetTrackBackground later sizes this collider together with the sprite, so it has to exist
    // even if the template has none.
    if (itemGridBGSprite->gameObject()->GetComponent<engine::UIBoxCollider>() == nullptr) {
        itemGridBGSprite->gameObject()->AddComponent<engine::UIBoxCollider>();
    }
    // The roots carry the height of each row, so cells and markers are placed by x alone.
    chargedItemRoot = Child(scroll, "ChargedItemRoot", {0, 200, 0});
    freeItemRoot = Child(scroll, "FreeItemRoot", {0, -180, 0});
    levelObjRoot = Child(scroll, "LevelObjRoot", {0, 46, 0});
    unchargedBGSprite = Widget<engine::UISprite>(scroll, "UnchargedBG", {0, 200, 0});
    levelOpenGauge = Widget<engine::UISprite>(scroll, "LevelOpenGauge", {0, 46, 0});
    levelOpenBGObj = Child(scroll, "LevelOpenBG", {0, 46, 0});
    // The band sits on the LevelOpenBG object itself and therefore moves along when SetLevelGauge
    // shifts that object.
    levelLineBG = engine::TakeOrAdd<SeasonPassLevelLineBG>(levelOpenBGObj);
    titleLabel = Widget<engine::UILabel>(root, "Title", {0, 400, 0});
    periodLabel = Widget<engine::UILabel>(root, "Period", {0, 350, 0});
    remainTimeTimer = engine::TakeOrAdd<Timer>(Widget<engine::UILabel>(root, "RemainTime", {500, 350, 0})->gameObject());
    levelLabel = Widget<engine::UILabel>(root, "Level", {-650, 380, 0});
    expLabel = Widget<engine::UILabel>(root, "Exp", {-500, 380, 0});
    expProgressBar = Widget<engine::UIProgressBar>(root, "ExpBar", {-500, 340, 0});
    // Left of the close button, which a part at its place would cover.
    buyPassButton = Tappable(root, "BuyPassButton", this, &SeasonPassUI::BuyPassButtonClick, {450, 400, 0});
    Tappable(root, "HelpButton", this, &SeasonPassUI::HelpObjOn, {-700, 400, 0});
    rewardInfoObj = Child(rewardTap, "RewardInfo");
    rewardInfoBG = Widget<engine::UISprite>(rewardInfoObj, "BG");
    rewardInfoLabel = Widget<engine::UILabel>(rewardInfoObj, "Label");
    rewardInfoObj->SetActive(false);
    levelInfoObj = Child(root, "LevelInfo");
    expInfoObj = Child(root, "ExpInfo");
    helpObj = Child(root, "Help");
    for (engine::GameObject* info : {levelInfoObj, expInfoObj, helpObj}) info->SetActive(false);
    dailyQuestTimer = engine::TakeOrAdd<Timer>(Widget<engine::UILabel>(questTap, "DailyTimer", {400, 300, 0})->gameObject());
    seasonQuestTimer = engine::TakeOrAdd<Timer>(Widget<engine::UILabel>(questTap, "SeasonTimer", {400, -40, 0})->gameObject());
    checkNetworkObj = Child(root, "CheckNetwork");
    loadingObj = Child(root, "Loading");
    checkNetworkObj->SetActive(false);
    loadingObj->SetActive(false);
    engine::GameObject* popup = Child(root, "BuyPopup");
    engine::TakeOrAdd<engine::UIPanel>(popup)->SetDepth(kPopupDepth);
    buyPopup = engine::TakeOrAdd<SeasonPassBuyPopup>(popup);
    buyPopup->seasonPassUI = this;
    textPopupRoot = Child(root, "TextPopupRoot");
}

// ---- Catalog ----

void SeasonPassUI::Init() {
    // Loads the catalog until it has succeeded once; after that productReady turns further calls
    // into no-ops. The pass state and level are copied from the profile before the request,
    // because the answer's handler works with these copies.
    Bind();
    if (productReady) return;
    setPassItem = false;
    catalogItemDic.clear();
    freeDic.clear();
    chargedDic.clear();
    textPopupList.clear();
    tryGetEquipment = false;
    const SeasonPassData* pass = Pass();
    // A purchase counts only for the season it was made in: with buyPassSeason 3 and season 4 the
    // pass is not owned, whatever buyPass holds.
    buyPass = pass != nullptr && pass->buyPassSeason == pass->season && pass->buyPass > 0;
    level = pass != nullptr ? pass->level : 0;
    rewardMaxLevel = 0;
    getMinLevel = 0;
    RequestCatalog();
}

void SeasonPassUI::RequestCatalog() {
    // Set before the call, so that an answer arriving during it is not overwritten with the
    // loading state.
    setCatalog = 1;
    if (ServerScriptManager::instance == nullptr) return;
    // The answer can arrive after the panel is gone, so the callbacks hold a handle and look the
    // panel up instead of capturing this.
    const engine::Handle<SeasonPassUI> self(this);
    ServerScriptManager::instance->GetSeasonPassCalalog(
        [self](const std::vector<backend::CatalogItem>& catalog) {
            if (SeasonPassUI* panel = self.Get()) panel->SetSeasonPassCatalog(catalog);
        },
        [self] {
            if (SeasonPassUI* panel = self.Get()) panel->SetCatalogFail();
        });
}

// Works in two passes: plain entries first fill catalogItemDic, then the bundles become rewards. A
// bundle's item class is looked up in that map, so the result does not depend on the order of the
// catalog. The bundle pointers refer into the argument and are used only during this call.
void SeasonPassUI::SetSeasonPassCatalog(const std::vector<backend::CatalogItem>& catalog) {
    setCatalog = 2;
    SeasonPassData* pass = Pass();
    const DBManager* store = DBManager::instance;
    std::vector<const backend::CatalogItem*> bundles;
    for (const backend::CatalogItem& entry : catalog) {
        if (entry.bundle.has_value()) {
            bundles.push_back(&entry);
        } else {
            catalogItemDic[entry.itemId] = entry.itemClass;
        }
    }
    int highest = 0;
    for (const backend::CatalogItem* entry : bundles) {
        // A bundle id has the form level_track: "12_charged" is the charged reward of level 12.
        // Ids with another number of parts or a level that is not a number are skipped, as are
        // empty bundles.
        const std::vector<std::string> id = Cell::Split(entry->itemId, '_');
        const auto rewardLevel = id.size() == 2 ? Decimal(id[0]) : std::nullopt;
        if (!rewardLevel || entry->bundle->items.empty()) continue;
        auto reward = std::make_shared<SeasonPassItemData>();
        reward->Init();
        reward->uid = entry->bundle->items.front();
        const auto itemClass = catalogItemDic.find(reward->uid);
        // An item id without a plain catalog entry gets type -1 and falls to the default case; the
        // reward still enters its track, but no icon is looked up.
        const int type = itemClass != catalogItemDic.end() ? DBManager::GetEnumValue<ItemData::ItemType>(itemClass->second) : -1;
        reward->itemType = static_cast<ItemData::ItemType>(type);
        switch (reward->itemType) {
            case ItemData::ItemType::EQUIPMENT: {
                const auto row = store != nullptr ? store->GetEquipmentData(reward->uid) : nullptr;
                if (row != nullptr) reward->icon = row->iconName;
                // Equipment takes its rarity from the bundle's custom data, while the kinds below
                // take it from their data row.
                reward->itemRarity = CatalogRarity(entry->customData);
                break;
            }
            case ItemData::ItemType::MATERIAL:
            case ItemData::ItemType::MONEY:
            case ItemData::ItemType::RANDOMBOX:
            case ItemData::ItemType::CONSUMABLE: {
                const auto row = store != nullptr ? store->GetInvenItemData(reward->uid) : nullptr;
                if (row != nullptr) {
                    reward->icon = row->iconName;
                    reward->itemRarity = static_cast<int>(row->rarity);
                }
                break;
            }
            default: break;
        }
        // The quantity is the length of the item list, with the first id standing for all: a
        // bundle that lists one id five times is a reward of five.
        reward->quantity = static_cast<int>(entry->bundle->items.size());
        reward->level = *rewardLevel;
        highest = std::max(highest, reward->level);
        rewardMaxLevel = std::max(rewardMaxLevel, reward->level);
        // Open charged rewards count towards the scroll target only when the pass is owned.
        bool counts = true;
        if (id[1] == "charged") {
            reward->free = false;
            reward->gain = pass != nullptr && Claimed(pass->getChargedItemCheck, reward->level);
            chargedDic[reward->level] = reward;
            counts = buyPass;
        } else if (id[1] == "free") {
            reward->free = true;
            reward->gain = pass != nullptr && Claimed(pass->getFreeItemCheck, reward->level);
            freeDic[reward->level] = reward;
        } else {
            continue;
        }
        // Finds the lowest unclaimed level, with 0 meaning none so far. If free levels 1 and 2 are
        // claimed and charged level 1 is not, the result is 3 without the pass and 1 with it.
        // Whether the level has been reached is not tested here.
        if (counts && !reward->gain && (getMinLevel == 0 || getMinLevel > reward->level)) getMinLevel = reward->level;
    }
    if (pass != nullptr) {
        // With nothing left to claim, the scroll target becomes the last level.
        if (getMinLevel == 0) getMinLevel = pass->maxLevel;
        // This waits until after the loop because both calls need the highest level in the
        // catalog.
        if (!pass->getFreeItemCheck.empty()) {
            pass->GetItemNumCheck(highest);
        } else {
            pass->InitGetItemCheck(highest);
        }
    }
    productReady = true;
    CreateProduct();
    // CheckRedDot reads the reward maps, so the lobby is told only after they are filled.
    if (lobbyUI != nullptr) lobbyUI->CheckSeasonPassRedDot();
    engine::Show(loadingObj, false);
    engine::Show(blockObj, false);
}

void SeasonPassUI::SetCatalogFail() {
    // Back to 0, so that the next UIOn asks for the catalog again.
    setCatalog = 0;
    engine::Show(loadingObj, false);
    engine::Show(checkNetworkObj, true);
}

// ---- Opening and closing ----

void SeasonPassUI::UIOn() {
    Bind();
    Root()->SetActive(true);
    // Runs before the cells are built, because CreateProduct sets their locks from the level
    // copied here.
    SetUI(true);
    // Cells that already exist are kept and only the markers are redrawn; a full build happens
    // only when the catalog is loaded but not yet laid out.
    if (setPassItem) {
        UpdateLevelObj();
    } else if (productReady) {
        CreateProduct();
    }
    // A retry sets the state to 1, so it has to come before the next line, which shows the loading
    // sign from that state.
    if (setCatalog == 0) RequestCatalog();
    engine::Show(loadingObj, setCatalog == 1);
    engine::Show(checkNetworkObj, false);
    StartTimer();
    // UIOff removes this entry with an action made from the same object and method, so the two
    // must stay in step.
    if (lobbyUI != nullptr) lobbyUI->AddEscActionList(engine::Action::Of(this, &SeasonPassUI::UIOff));
}

void SeasonPassUI::UIOff() {
    if (lobbyUI != nullptr) lobbyUI->CheckSeasonPassRedDot();
    DisableAllTextPopup();
    Root()->SetActive(false);
    if (lobbyUI != nullptr) lobbyUI->RemoveEscActionList(engine::Action::Of(this, &SeasonPassUI::UIOff));
}

// ---- Tracks and strip ----

void SeasonPassUI::SetUI(bool moveMinLevel) {
    // Copies the profile's pass state into the panel and redraws the header, gauge and buttons.
    // Without pass data the panel keeps what it last showed.
    const SeasonPassData* pass = Pass();
    if (pass == nullptr) return;
    engine::SetText(titleLabel, MultiString::Format(MultiString::Text("word_seasonPass_title"), {std::to_string(pass->season)}));
    engine::SetText(periodLabel, ShortDate(pass->startDate) + " ~ " + ShortDate(pass->endDate));
    if (remainTimeTimer != nullptr) {
        remainTimeTimer->SetEndTime(pass->endDate);
        remainTimeTimer->TimerSwitch(true);
    }
    level = pass->level;
    exp = pass->exp;
    engine::SetText(levelLabel, std::to_string(level));
    engine::SetText(expLabel, fmt::format("{} / {}", exp, pass->maxExp));
    // The cast keeps the division from being done in integers: 50 of 200 exp gives 0.25. A maximum
    // of 0 gives an empty bar instead of a division by zero.
    if (expProgressBar != nullptr) expProgressBar->SetValue(pass->maxExp > 0 ? static_cast<float>(exp) / pass->maxExp : 0);
    // Each marker decides for itself, so one pass over all of them hides the button at the old
    // level and shows it at the new one.
    for (const auto& [at, marker] : seasonPassLevelObjDic) marker->SetLevelUpButton();
    // The gauge stops at the last level even if the profile's level is higher.
    SetLevelGauge(std::min(pass->maxLevel, level));
    if (moveMinLevel) ShowNowLevel();
}

// The gauge ends halfway between two markers: for v = 3 it is 3 * 300 - 150 = 750, between level 3
// at x = 600 and level 4 at x = 900.
void SeasonPassUI::SetLevelGauge(int v) {
    if (levelOpenGauge != nullptr) levelOpenGauge->SetWidth(v * kLevelWidth - kLevelWidth / 2);
    if (levelOpenBGObj != nullptr) {
        levelOpenBGObj->transform().SetLocalPosition({static_cast<float>(v * kLevelWidth - kLevelWidth / 2), 46, 0});
    }
    // The band's centre line moves left by v * 300 while its parent has just moved right by v *
    // 300 - 150, so the line stays at -150, half a level before the first marker.
    if (levelLineBG != nullptr) levelLineBG->SetLevel(v);
}

// Levels up to 3 stay at the start, the middle range keeps two levels before the target, and the
// end stops five cells short of the track's length. With 30 cells, level 10 gives 8 * 300 = 2400
// and level 28 gives 25 * 300 = 7500.
int SeasonPassUI::ScrollOffset(int freeCells, int minLevel) {
    if (minLevel <= 3) return 0;
    if (minLevel < freeCells - 5) return (minLevel - 2) * kLevelWidth;
    // A track of five cells or fewer has nothing to scroll.
    return std::max(0, (freeCells - 5) * kLevelWidth);
}

void SeasonPassUI::ShowNowLevel() {
    if (itemScrollPanel == nullptr) return;
    // Uses the number of built free cells, so before CreateProduct has run the offset is 0 for any
    // target.
    const int offset = ScrollOffset(static_cast<int>(seasonPassFreeItemObjDic.size()), getMinLevel);
    engine::Transform& place = itemScrollPanel->transform();
    place.SetLocalPosition({149.0f - static_cast<float>(offset), place.localPosition().y, place.localPosition().z});
    // The clip moves against the panel. The base centre -160, the panel's 149 - offset and the
    // clip's offset + 11 add up to 0 for every offset, so the tracks slide while the window stands
    // still.
    itemScrollPanel->SetClipOffset({static_cast<float>(offset + 11), 16});
}

// Rebuilds everything from freeDic and chargedDic. The old cells and markers are destroyed and
// their maps cleared first, so no map keeps a pointer to a destroyed object.
void SeasonPassUI::CreateProduct() {
    maxLevel = 0;
    for (auto* cells : {&seasonPassFreeItemObjDic, &seasonPassChargedItemObjDic}) {
        for (const auto& [at, cell] : *cells) engine::GameObject::Destroy(cell->gameObject());
        cells->clear();
    }
    const auto lay = [this](const std::map<int, std::shared_ptr<SeasonPassItemData>>& rewards, engine::GameObject* parent,
                            std::map<int, SeasonPassItemObj*>& cells, bool charged) {
        for (const auto& [rewardLevel, reward] : rewards) {
            SeasonPassItemObj* cell = SeasonPassItemObj::Create(parent, this);
            // The place follows from the level, not from the position in the map: level 1 is at x
            // = 0 and level 4 at x = 900, so a level without a reward leaves a gap.
            cell->transform().SetLocalPosition({static_cast<float>((rewardLevel - 1) * kLevelWidth), 0, 0});
            cell->Init(reward);
            // Without the pass, charged cells get no lock of their own, since the UnchargedBG
            // cover is shown over that track instead.
            cell->SetLock(level < rewardLevel && (!charged || buyPass));
            cells[rewardLevel] = cell;
            MultiStringLabel::AddToAllLabels(cell->gameObject());
            maxLevel = std::max(maxLevel, rewardLevel);
        }
    };
    lay(freeDic, freeItemRoot, seasonPassFreeItemObjDic, false);
    lay(chargedDic, chargedItemRoot, seasonPassChargedItemObjDic, true);
    for (const auto& [at, marker] : seasonPassLevelObjDic) engine::GameObject::Destroy(marker->gameObject());
    seasonPassLevelObjDic.clear();
    // The strip has a marker for each level up to the highest reward, including levels that have
    // no reward. This needs maxLevel from both lay calls above.
    for (int l = 1; l <= maxLevel; ++l) {
        SeasonPassLevelObj* marker = SeasonPassLevelObj::Create(levelObjRoot, this);
        marker->transform().SetLocalPosition({static_cast<float>((l - 1) * kLevelWidth), 0, 0});
        marker->SetLevel(l);
        marker->SetLevelUpButton();
        seasonPassLevelObjDic[l] = marker;
    }
    SetTrackBackground();
    setPassItem = true;
}

void SeasonPassUI::SetTrackBackground() {
    // The width is counted in free rewards, so it matches the track when the free rewards run from
    // level 1 without gaps.
    const int width = static_cast<int>(freeDic.size()) * kLevelWidth;
    if (unchargedBGSprite != nullptr) {
        engine::Show(unchargedBGSprite, !buyPass);
        unchargedBGSprite->SetWidth(width);
    }
    if (itemGridBGSprite != nullptr) {
        itemGridBGSprite->SetWidth(width);
        // Cells are centred on their x, so the track starts at -150. Ten levels give a width of
        // 3000 and a centre of 1350, which covers -150 to 2850 for a sprite anchored at its
        // middle.
        itemGridBGSprite->transform().SetLocalPosition({static_cast<float>((width - kLevelWidth) / 2), 0, 0});
        if (auto* touch = itemGridBGSprite->gameObject()->GetComponent<engine::UIBoxCollider>()) {
            touch->size = {static_cast<float>(width), 800, 1};
        }
    }
}

// Redraws text and background only; the level-up buttons are handled by SetUI.
void SeasonPassUI::UpdateLevelObj() {
    for (const auto& [at, marker] : seasonPassLevelObjDic) marker->UpdateLevel();
}

void SeasonPassUI::StartTimer() {
    const SeasonPassData* pass = Pass();
    // The daily countdown needs no pass data, while the season one takes its end date from it.
    if (dailyQuestTimer != nullptr) {
        dailyQuestTimer->SetTomorrowCheck();
        dailyQuestTimer->TimerSwitch(true);
    }
    if (seasonQuestTimer != nullptr && pass != nullptr) {
        seasonQuestTimer->SetEndTime(pass->endDate);
        seasonQuestTimer->TimerSwitch(true);
    }
}

// Looks for an unclaimed reward at or below the panel's own copy of the level. That copy and
// buyPass must be current, or the answer follows the old state.
bool SeasonPassUI::CheckRedDot() {
    const auto open = [this](const std::map<int, std::shared_ptr<SeasonPassItemData>>& rewards) {
        return std::any_of(rewards.begin(), rewards.end(),
                           [this](const auto& entry) { return !entry.second->gain && entry.first <= level; });
    };
    return open(freeDic) || (buyPass && open(chargedDic));
}

// Reads the level from the profile rather than the panel's copy, and only ever unlocks;
// RefreshProduct is the one that can lock cells again.
void SeasonPassUI::SetItemRedDot() {
    const SeasonPassData* pass = Pass();
    if (pass == nullptr) return;
    for (int l = 1; l <= pass->level; ++l) {
        for (auto* cells : {&seasonPassFreeItemObjDic, &seasonPassChargedItemObjDic}) {
            if (const auto cell = cells->find(l); cell != cells->end()) cell->second->SetLock(false);
        }
    }
}

// Sets the locks on the existing cells without building new ones. It uses the panel's level and
// buyPass, so both have to be updated before the call.
void SeasonPassUI::RefreshProduct() {
    for (const auto& [at, cell] : seasonPassFreeItemObjDic) cell->SetLock(level < at);
    for (const auto& [at, cell] : seasonPassChargedItemObjDic) cell->SetLock(level < at && buyPass);
    maxLevel = HighestLevel(freeDic, chargedDic);
    for (int l = 1; l <= maxLevel; ++l) {
        if (const auto marker = seasonPassLevelObjDic.find(l); marker != seasonPassLevelObjDic.end()) {
            marker->second->SetLevelUpButton();
        }
    }
    SetTrackBackground();
    setPassItem = true;
}

// Fills the current level's exp for jewels. It does nothing without a player or pass data, outside
// the season, or when the player has too few jewels.
void SeasonPassUI::BuyExp() {
    Player* player = LoginManager::player.get();
    SeasonPassData* pass = Pass();
    if (player == nullptr || pass == nullptr || !pass->CheckSeasonOn()) return;
    // One jewel pays for one missing exp: at 350 of 500 the price is 150. It has to be taken
    // before exp is raised, or it would come out as 0.
    const int cost = pass->maxExp - pass->exp;
    if (player->GetJewel() < cost) return;
    const int before = pass->level;
    pass->exp = pass->maxExp;
    pass->CheckLevelUp();
    if (pass->level > before) {
        // Only the level just left and the one just reached are redrawn, as no other marker
        // changes for a single step.
        for (const int l : {before, before + 1}) {
            if (const auto marker = seasonPassLevelObjDic.find(l); marker != seasonPassLevelObjDic.end()) {
                marker->second->SetLevel(l);
            }
        }
        for (auto* cells : {&seasonPassFreeItemObjDic, &seasonPassChargedItemObjDic}) {
            // The new level's rewards open on both tracks; a level without a reward on one of them
            // is skipped.
            if (const auto cell = cells->find(before + 1); cell != cells->end()) cell->second->SetLock(false);
        }
    }
    LoginManager::UseJewel(cost);
    // Passing false leaves the scroll where the player has it, while the level, exp and button
    // position are refreshed.
    SetUI(false);
    if (lobbyUI != nullptr) lobbyUI->SetPlayerInfo();
    // Saved only after both the level and the jewels have changed, so that the save does not hold
    // one without the other.
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData_Local(Now());
    if (lobbyUI != nullptr) lobbyUI->SetSeasonPassButton();
}

// ---- Toasts and help ----

void SeasonPassUI::ShowTextPopup(const std::string& message) {
    // Keeps the text code, not the translated text that is shown.
    lastTextPopup = message;
    TextPopup::ShowFromPool(textPopupList, textPopupRoot, MultiString::Text(message), {0, 0, 0}, {0, 100, 0}, 1);
}

// UIOff calls this before hiding the panel, so toasts still running are ended rather than left
// half played. Entries that are null or already inactive are passed over.
void SeasonPassUI::DisableAllTextPopup() {
    for (TextPopup* toast : textPopupList) {
        if (toast != nullptr && toast->ui != nullptr && toast->ui->activeSelf()) toast->TweenEnd();
    }
}

void SeasonPassUI::HelpObjOn() { engine::Show(helpObj, true); }
void SeasonPassUI::HelpObjOff() { engine::Show(helpObj, false); }
void SeasonPassUI::ShowLevelExplain() { engine::Show(levelInfoObj, true); }
void SeasonPassUI::ShowExpExplain() { engine::Show(expInfoObj, true); }
