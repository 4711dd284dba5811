// The fuse popup: opening and closing, the list rebuild and the fuse-all.
#include "equipment/ReforgePopup.h"

#include "data/DBManager.h"
#include "data/EquipmentLevelData.h"
#include "data/MultiString.h"
#include "engine/Action.h"
#include "engine/Application.h"
#include "engine/content/Templates.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIReuseGrid.h"
#include "engine/ui/UISprite.h"
#include "equipment/FuseAllAnimation.h"
#include "equipment/FuseAllResultPopup.h"
#include "equipment/InvenItemInfoObj.h"
#include "equipment/InventoryUI.h"
#include "equipment/ReforgeSelectedObj.h"
#include "events/AchievementData.h"
#include "events/EventAchievementData.h"
#include "lobby/LobbyUI.h"
#include "lobby/PlayerInfoPopup.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "profile/Player.h"

#include <set>
#include <unordered_set>

namespace {

using engine::Show;
// The button look while nothing can be fused, paired with a white label; the next one goes with a
// black label.
constexpr const char* kNotReady = "common_box_103";
constexpr const char* kFuseAllReady = "common_box_101";

// Gives nullptr when either the object or its component is missing, so callers test the result.
template <typename T>
T* Widget(engine::GameObject* root, const char* path) {
    engine::GameObject* found = engine::FindChild(root, path);
    return found != nullptr ? found->GetComponent<T>() : nullptr;
}

// Adds the card component when the object lacks it, so nullptr means only that the object itself
// was not found.
ReforgeSelectedObj* Card(engine::GameObject* root, const char* path) {
    engine::GameObject* found = engine::FindChild(root, path);
    if (found == nullptr) return nullptr;
    auto* card = found->GetComponent<ReforgeSelectedObj>();
    return card != nullptr ? card : found->AddComponent<ReforgeSelectedObj>();
}

void Style(engine::UISprite* button, engine::UILabel* label, const char* sprite, engine::Color color) {
    if (button != nullptr) button->SetSpriteName(sprite);
    if (label != nullptr) label->SetColor(color);
}

}  // namespace

// ---- Scroll-list cells ----

void ReforgeItemObj::Awake() {
    invenItemInfoObj = GetComponent<InvenItemInfoObj>();
    // The view may be missing on the template, as this component itself is added by the grid's
    // cell factory.
    if (invenItemInfoObj == nullptr) invenItemInfoObj = gameObject()->AddComponent<InvenItemInfoObj>();
    selectObj = engine::FindChild(gameObject(), "Select");
    equipedObj = engine::FindChild(gameObject(), "Equiped");
    // The word is the same for every item, so it is set once and Init only shows or hides it.
    if (auto* label = equipedObj != nullptr ? equipedObj->GetComponent<engine::UILabel>() : nullptr) {
        label->SetText(MultiString::Text("word_equiped"));
    }
    blockObj = engine::FindChild(gameObject(), "Block");
    redDotObj = engine::FindChild(gameObject(), "RedDot");
    if (auto* button = GetComponent<engine::UIButton>()) {
        button->onClick.Add(engine::Action::Of(this, &ReforgeItemObj::ItemClick));
    }
}

// Cells are reused while the list scrolls, so the click passes on the item bound last. Before a
// first binding it does nothing.
void ReforgeItemObj::ItemClick() {
    if (popup != nullptr && shown != nullptr) popup->ItemSelect(shown, this);
}

void ReforgeItemObj::UpdateData(const std::shared_ptr<engine::UIReuseCellData>& data) {
    if (const auto* cell = dynamic_cast<const ReforgeItemCell*>(data.get())) Init(*cell);
}

// Binds a record to the cell. The item and popup are stored before the null check, so a record
// without an item makes the cell deaf to clicks instead of leaving the former item selectable.
void ReforgeItemObj::Init(const ReforgeItemCell& cell) {
    shown = cell.equip;
    popup = cell.reforgePopup;
    if (cell.equip == nullptr) return;
    if (invenItemInfoObj != nullptr) invenItemInfoObj->SetEquipment(cell.equip.get());
    Show(selectObj, cell.selected);
    const Player* player = LoginManager::player.get();
    const auto worn = player != nullptr ? player->GetEquip(static_cast<int>(cell.equip->equipmentType)) : nullptr;
    // The ids decide, not the type: a weapon material also looks up the weapon slot, but its
    // made-up id should not equal the worn item's.
    Show(equipedObj, worn != nullptr && worn->instanceId == cell.equip->instanceId);
    Show(blockObj, !cell.use);
    Show(redDotObj, cell.fuseable);
}

// ---- Opening, closing and the lists ----

void ReforgePopup::Awake() {
    // Without a "UI" child the popup's own object serves, so ui is set once Awake has run.
    engine::GameObject* root = engine::FindChild(gameObject(), "UI");
    ui = root != nullptr ? root : gameObject();
    reforgeCircleSprite = Widget<engine::UISprite>(ui, "Circle");
    fuseButton = Widget<engine::UISprite>(ui, "FuseButton");
    fuseButtonLabel = Widget<engine::UILabel>(ui, "FuseButton/Label");
    autoFuseButton = Widget<engine::UISprite>(ui, "AutoFuseButton");
    autoFuseButtonLabel = Widget<engine::UILabel>(ui, "AutoFuseButton/Label");
    itemListReuseGrid = Widget<engine::UIReuseGrid>(ui, "ItemList/Grid");
    if (itemListReuseGrid != nullptr) {
        // The prefab is read when a cell is made, not now, so it can be assigned after Awake.
        itemListReuseGrid->cellFactory = [this](engine::GameObject* parent) {
            return engine::Application::Current()->templates().InstantiateData(
                cellPrefab, parent, [](engine::GameObject* cell) { cell->AddComponent<ReforgeItemObj>(); });
        };
    }
    // The order must follow ReforgeSelectedObj::Type, since the index is cast to it below. Init
    // also counts on 1 and 2 being the subs.
    constexpr const char* kSlots[] = {"Main", "Sub1", "Sub2"};
    for (std::size_t i = 0; i < reforgeSelectedObjs.size(); ++i) {
        reforgeSelectedObjs[i] = Card(ui, kSlots[i]);
        if (reforgeSelectedObjs[i] == nullptr) continue;
        reforgeSelectedObjs[i]->reforgePopup = this;
        reforgeSelectedObjs[i]->selectType = static_cast<ReforgeSelectedObj::Type>(i);
    }
    resultItem = Card(ui, "ResultItem");
    resultBlackBG = engine::FindChild(ui, "ResultBlackBG");
    fuseFxEffect = engine::FindChild(ui, "FuseFx");
    fuseAnimator = GetComponent<engine::Animator>();
    RegisterAnimationEvent("FuseAnimationEnd", [this] { FuseAnimationEnd(); });
    RegisterAnimationEvent("FuseResultAnimationEnd", [this] { FuseResultAnimationEnd(); });
    RegisterAnimationEvent("FuseAllAnimationEnd", [this] { FuseAllAnimationEnd(); });
    RegisterAnimationEvent("FuseAllResultAnimationEnd", [this] { FuseAllResultAnimationEnd(); });
    resultAllBlackBG = engine::FindChild(ui, "ResultAllBlackBG");
    infoPopup = engine::FindChild(ui, "InfoPopup");
    // Searched from the popup's own object, not from ui, so the result popup and the animation are
    // also found outside the part that UIOff hides.
    if (engine::GameObject* result = engine::FindChild(gameObject(), "FuseAllResultPopup")) {
        fuseAllResultPopup = result->AddComponent<FuseAllResultPopup>();
    }
    if (engine::GameObject* show = engine::FindChild(gameObject(), "FuseAllAnimation")) {
        fuseAllAnimation = show->AddComponent<FuseAllAnimation>();
        fuseAllAnimation->reforgePopup = this;
    }
    // A button that the layout lacks is skipped without harm to the others.
    const auto wire = [this](const char* path, void (ReforgePopup::*click)()) {
        if (auto* button = Widget<engine::UIButton>(ui, path)) button->onClick.Add(engine::Action::Of(this, click));
    };
    wire("CloseButton", &ReforgePopup::UIOff);
    wire("FuseButton", &ReforgePopup::ReforgeButtonClick);
    wire("AutoFuseButton", &ReforgePopup::ReforgeAllButtonClick);
    wire("ResultBlackBG", &ReforgePopup::FuseBlackBGClick);
    wire("InfoButton", &ReforgePopup::InfoButtonClick);
    wire("InfoPopup/CloseButton", &ReforgePopup::InfoCloseButtonClick);
}

// Drops both callbacks that StartUpload set. An answer already under way meets a handle that
// yields nothing once the popup is gone.
void ReforgePopup::OnDestroy() {
    if (ServerScriptManager::instance != nullptr) ServerScriptManager::instance->fuseAllScreen = {};
}

// Clears the state of an earlier fuse, then lets Init reset the cards and rebuild the list before
// anything is shown. The scroll position is reset last, once the grid is visible.
void ReforgePopup::UIOn() {
    fuseAnimationOn = false;
    fuseAnimationFinish = false;
    fuseResult = 0;
    if (fuseAnimator != nullptr) fuseAnimator->SetEnabled(false);
    Init();
    gameObject()->SetActive(true);
    ui->SetActive(true);
    // The list was rebuilt while hidden, when its scroll view measures no content and places the
    // cells out of view: shown, it starts again from the top.
    if (itemListReuseGrid != nullptr) itemListReuseGrid->ResetPosition();
    if (LobbyUI::instance != nullptr) {
        // UIOff takes this entry out again by building an action from the same object and method,
        // so the two must stay alike.
        LobbyUI::instance->AddEscActionList(engine::Action::Of(this, &ReforgePopup::UIOff));
    }
}

// Hides only ui and forgets the chosen items. The fuse-all flag is left alone: closing and
// reopening during an upload does not allow a second fuse-all.
void ReforgePopup::UIOff() {
    ui->SetActive(false);
    selectedEquipmentDatas = {};
    fusePressed = false;
    if (LobbyUI::instance != nullptr) {
        LobbyUI::instance->RemoveEscActionList(engine::Action::Of(this, &ReforgePopup::UIOff));
    }
    if (inventoryUI != nullptr) inventoryUI->SetStatLabel();
}

// Goes by the whole hierarchy, so the popup also counts as closed while a parent is hidden. The
// null test covers a call before Awake.
bool ReforgePopup::IsOpen() const { return ui != nullptr && ui->activeInHierarchy(); }

// Returns the popup to its state with nothing chosen and rebuilds the list. It also runs while the
// popup is hidden, and again after a fuse-all has changed the inventory.
void ReforgePopup::Init() {
    // -1 means that no list entry fills the slot.
    selectItemIndex = {-1, -1, -1};
    for (ReforgeSelectedObj* slot : reforgeSelectedObjs) {
        if (slot != nullptr) slot->SetBGSprite("null");
    }
    // Restores the layout with three cards: Sub1 at its fixed place, Sub2 visible and neither of
    // them covered.
    if (ReforgeSelectedObj* sub1 = reforgeSelectedObjs[1]) {
        sub1->transform().SetLocalPosition({-722, -80, 0});
        sub1->SetCover(false);
    }
    if (ReforgeSelectedObj* sub2 = reforgeSelectedObjs[2]) {
        sub2->gameObject()->SetActive(true);
        sub2->SetCover(false);
    }
    if (reforgeCircleSprite != nullptr) reforgeCircleSprite->SetFillAmount(0);
    for (ReforgeSelectedObj* slot : reforgeSelectedObjs) {
        if (slot != nullptr) slot->CancelEquipment();
    }
    Style(fuseButton, fuseButtonLabel, kNotReady, engine::Color::White());
    // A fuse-all's flag holds until its upload answers, not only until this reset.
    SetList();
}

// The order matters. Regrouping comes first because the tier passes read its lists, and ResetList
// comes before the passes because they append. The fuse-all button is styled after AddLowRarity,
// which sets lowFuseable, and the grid is refreshed when the materials are in as well.
void ReforgePopup::SetList() {
    if (inventoryUI == nullptr) return;
    SetBundleByInvenRarityDic(inventoryUI->rarityEquipmentDic);
    ResetList();
    AddMythRarity();
    AddLegendRarity(inventoryUI->rarityEquipmentDic);
    AddHeroRarity();
    AddLowRarity();
    if (lowFuseable) {
        Style(autoFuseButton, autoFuseButtonLabel, kFuseAllReady, engine::Color::Black());
    } else {
        Style(autoFuseButton, autoFuseButtonLabel, kNotReady, engine::Color::White());
    }
    AddUpgradeItem();
    RefreshReuseGrid();
}

// Puts `count` records into the grid and has `fill` set what differs per record. When the count is
// unchanged, the present records are overwritten in place; otherwise a new set is made, as when 40
// entries become 32. The caller must have checked that the grid exists.
void ReforgePopup::Refill(std::size_t count, const std::function<void(ReforgeItemCell&, std::size_t)>& fill) {
    const auto& records = itemListReuseGrid->items();
    if (records.size() == count) {
        for (std::size_t i = 0; i < count; ++i) {
            // The cast relies on the grid holding ReforgeItemCell records, as the branch below
            // makes them. Each is then reset to defaults, since fill sets only some fields and an
            // old selection mark would stay.
            auto* cell = static_cast<ReforgeItemCell*>(records[i].get());
            *cell = ReforgeItemCell{};
            // The reset wiped the index too, so it is put back to the record's place.
            cell->Index = static_cast<int>(i);
            cell->reforgePopup = this;
            fill(*cell, i);
        }
        itemListReuseGrid->UpdateAllCellData();
        return;
    }
    std::vector<std::shared_ptr<engine::UIReuseCellData>> made;
    made.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        auto cell = std::make_shared<ReforgeItemCell>();
        cell->reforgePopup = this;
        fill(*cell, i);
        made.push_back(std::move(cell));
    }
    // New records: the refresh binds every cell in view to its own once, and hides only the rest.
    itemListReuseGrid->SetItems(std::move(made));
    itemListReuseGrid->Refresh();
}

// Flattens the lists into one: usable items, members of usable bundles, the unusable of both
// kinds, then materials. With 2 usable items, a usable bundle of 3, 4 unusable items and 1
// material there are 10 records, and the first 5 carry the red dot.
void ReforgePopup::RefreshReuseGrid() {
    if (itemListReuseGrid == nullptr) return;
    std::vector<std::pair<Item, bool>> listed;
    auto addBundles = [&listed](const std::vector<Bundle>& bundles, bool fuseable) {
        for (const auto& bundle : bundles) {
            for (const auto& [id, item] : bundle->GetEquipmentDic()) listed.emplace_back(item, fuseable);
        }
    };
    for (const auto& item : useEquipList) listed.emplace_back(item, true);
    addBundles(useBundleList, true);
    for (const auto& item : unuseEquipList) listed.emplace_back(item, false);
    addBundles(unuseBundleList, false);
    // Materials can only be consumed, not start a fuse, so they get no dot.
    for (const auto& item : upItemList) listed.emplace_back(item, false);
    Refill(listed.size(), [&listed](ReforgeItemCell& cell, std::size_t i) {
        cell.equip = listed[i].first;
        cell.fuseable = listed[i].second;
    });
    // The old scroll offset belonged to the previous list, so the view goes back to the top.
    itemListReuseGrid->ResetPosition();
}

// ---- The fuse-all ----

void ReforgePopup::ReforgeAllButtonClick() {
    Player* player = LoginManager::player.get();
    // One fuse-all at a time: the first flag holds until the upload ends, the second while a
    // single fuse is pressed.
    if (fuseAllCSOn || fusePressed || player == nullptr || inventoryUI == nullptr) return;
    std::set<std::string> equipped;
    // Slot numbers are the type numbers 1 to 6. Run keeps these ids as mains, so worn items are
    // raised rather than consumed.
    for (int slot = 1; slot <= kTypes; ++slot) {
        if (const auto worn = player->GetEquip(slot)) equipped.insert(worn->instanceId);
    }
    // On false no triple was found, so the inventory's bundles are unchanged and leaving here
    // needs no undoing.
    if (!fuseAll.Run(inventoryUI->rarityEquipmentDic, equipped)) {
        inventoryUI->ShowTextPopup(MultiString::Text("message_fuseAll_notEnough"));
        return;
    }
    // The work is in the profile and saved before anything is sent.
    player->AddFuseItemList(fuseAll.upItemData);
    player->AddRemoveItemList(fuseAll.removeItemData);
    player->AddNowFuseItemList(fuseAll.upItemData);
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData();
    fuseResult = 0;
    fuseAnimationOn = true;
    fuseAnimationFinish = false;
    if (fuseAllAnimation != nullptr) fuseAllAnimation->EffectOn(fuseAll.removeItemData);
    // Must be set before StartUpload: without a gateway that calls OnUploadEnded at once, which
    // clears the flag. Set afterwards, it would stay on and block later presses.
    fuseAllCSOn = true;
    // Comes before the upload because it fills the inventory's removal dictionary, from which the
    // upload's callback takes ids.
    ReforgeAllSuccess();
    StartUpload();
}

// Hands the two callbacks to the gateway, then starts the upload. Both must be in place before the
// start, so that an answer finds them.
void ReforgePopup::StartUpload() {
    ServerScriptManager* gateway = ServerScriptManager::instance;
    if (gateway == nullptr) {
        // Nothing will answer: the work waits for the next sign-in.
        OnUploadEnded(false);
        return;
    }
    // The answer can arrive after the popup is destroyed, so the callbacks hold a handle and ask
    // it each time instead of keeping a plain pointer.
    const engine::Handle<ReforgePopup> self(this);
    gateway->fuseAllScreen.removeFuseAllRemoveDic = [self](const std::string& id) {
        ReforgePopup* popup = self.Get();
        // Answers false when the popup or the inventory is gone, as nothing was removed then.
        return popup != nullptr && popup->inventoryUI != nullptr && popup->inventoryUI->RemoveFuseAllRemoveDic(id);
    };
    gateway->fuseAllScreen.onUploadEnded = [self](bool uploaded) {
        if (ReforgePopup* popup = self.Get()) popup->OnUploadEnded(uploaded);
    };
    gateway->DelayedReforgeAllEquipment(1);
}

// Applies the fuse-all to the local state without waiting for the upload. Consumed items leave
// first and their refund is summed, then the raised items are written back and the new table goes
// to the inventory. Only then are the screens rebuilt, the refund paid, the counters reported and
// the profile saved.
void ReforgePopup::ReforgeAllSuccess() {
    Player* player = LoginManager::player.get();
    if (player == nullptr || inventoryUI == nullptr) return;
    // AddRefund only adds to these totals, so they start from zero for each fuse-all.
    refundGold = 0;
    refundStones = {};
    std::unordered_set<std::string> consumed;
    for (const auto& item : fuseAll.removeItemData) {
        AddRefund(*item);
        // Keeps hold of the item by id after it has left the inventory, until the upload's
        // callback asks for its removal.
        inventoryUI->AddFuseAllRemoveDic(item->instanceId, item);
        inventoryUI->RemoveItem(item, true);
        consumed.insert(item->instanceId);
        // A level-up record still pending for a consumed item would refer to something no longer
        // owned.
        player->upgradeDataDic.Remove(item->instanceId);
    }
    // Out of the owned items in one pass: each removal on its own renumbers the whole dictionary.
    OrderedDic<std::string, Item> kept;
    // The survivors are added in their old order, so the sequence of the owned items does not
    // change.
    for (const auto& [id, item] : LoginManager::equipDic) {
        if (consumed.count(id) == 0) kept.Add(id, item);
    }
    // Replaced before the raised items are looked up below, because Find gives pointers into the
    // dictionary.
    LoginManager::equipDic = std::move(kept);
    int highest = 0;
    if (!fuseAll.upItemData.empty()) {
        if (fuseAllResultPopup != nullptr) {
            // The raised items go by address, and the next Run refills that same vector. The
            // refund totals are complete here, since the loop over the consumed items has ended.
            fuseAllResultPopup->SetPopup(MultiString::Text("word_get"), &fuseAll.upItemData, refundGold, refundStones);
        }
        for (const auto& item : fuseAll.upItemData) {
            auto* owned = LoginManager::equipDic.Find(item->instanceId);
            // If the owned record is another object than the raised one, RarityUp did not reach
            // it, so the new values are copied over.
            if (owned != nullptr && owned->get() != item.get()) (*owned)->SetData(*item);
            // A pending level-up record would give the next sign-in the rarity before the fuse.
            if (player->upgradeDataDic.ContainsKey(item->instanceId)) player->AddUpgradeItemList(*item);
            // Items raised to steps 2 and 3 report 3 below; 0 stands when nothing was raised.
            highest = std::max(highest, static_cast<int>(item->upgradeRarity));
        }
    }
    // The removals already show through the shared bundles, but bundles made during the fuse exist
    // only in this table. It must be handed over before the calls below, as this popup's Init
    // regroups from it.
    inventoryUI->rarityEquipmentDic = fuseAll.tempRarityEquipmentDic;
    fuseResult = 1;
    LoginManager::inventoryRefresh = true;
    inventoryUI->SetRarityDic();
    inventoryUI->Init();
    Init();
    // Asked after Init, because the answer depends on the lists that Init has just rebuilt.
    Show(inventoryUI->fuseRedDotObj, inventoryUI->CheckFuseGreenDot());
    selectedEquipmentDatas = {};
    Show(inventoryUI->blockObj, false);
    // Paid before the save further down, so that gold and stones are stored with it.
    PayRefund();
    // Reads the number of fuses before it is zeroed at the end.
    ReportFuse(*player, fuseAll.fuseAllNum);
    ReportRarity(*player, highest);
    inventoryUI->CheckEquipRarityAchievement();
    PlayerInfoPopup::RefreshIcons();
    if (LoginManager::instance != nullptr) {
        // With gold paid out the profile is saved at once; otherwise the delayed check is enough.
        if (refundGold == 0) {
            LoginManager::instance->DelayedSavePlayerDataCheck();
        } else {
            LoginManager::instance->SavePlayerData();
        }
    }
    fuseAll.fuseAllNum = 0;
    inventoryUI->CheckGreenDot(false);
}

// Success and failure are treated alike: either way the next fuse-all is allowed, and an open
// result popup gets its confirm button.
void ReforgePopup::OnUploadEnded(bool) {
    fuseAllCSOn = false;
    if (fuseAllResultPopup != nullptr && fuseAllResultPopup->IsOpen()) {
        Show(fuseAllResultPopup->confirmButtonObj, true);
    }
}

// A fuse counted by the event, bingo, achievement and main-quest counters.
void ReforgePopup::ReportFuse(Player& player, int count) {
    player.AddEventAchievement(static_cast<int>(EventAchievementData::ClearCondition::EQUIPMENTFUSE), count);
    player.AddBingoAchievement(static_cast<int>(EventAchievementData::ClearCondition::EQUIPMENTFUSE), count);
    player.AddAchievement(static_cast<int>(AchievementData::ClearCondition::EQUIPMENTFUSE), count);
    player.AddMainQuestCount(static_cast<int>(AchievementData::ClearCondition::EQUIPMENTFUSE), count);
}

// Reports a level reached, not an amount to add, hence the Update calls. The quest and the event
// counters number their conditions in separate enums, so the two values must not be swapped.
void ReforgePopup::ReportRarity(Player& player, int upgradeRarity) {
    const int quest = static_cast<int>(AchievementData::ClearCondition::GETRARITYEQUIPMENT);
    const int event = static_cast<int>(EventAchievementData::ClearCondition::GETRARITYEQUIPMENT);
    player.UpdateAchievement(quest, upgradeRarity);
    player.UpdateMainQuestCount(quest, upgradeRarity);
    player.UpdateEventAchievement(event, upgradeRarity);
    player.UpdateBingoAchievement(event, upgradeRarity);
}

// A consumed item pays back what its levels cost; a material unit pays nothing.
void ReforgePopup::AddRefund(const EquipmentData& item) {
    const DBManager* store = DBManager::s_instance();
    if (item.material || store == nullptr) return;
    // Row k holds the cost of leaving level k: an item at level 4 pays back rows 3, 2 and 1, and
    // one at level 1 nothing. A missing row is passed over and the rest still count.
    for (int k = item.level - 1; k >= 1; --k) {
        const auto row = store->GetEquipmentLevelData(k);
        if (row == nullptr) continue;
        refundGold += row->gold;
        const int type = static_cast<int>(item.equipmentType);
        // Stones are kept per type at the type's own number, so index 0 stays unused.
        if (type >= 1 && type <= kTypes) refundStones[static_cast<std::size_t>(type)] += row->stone;
    }
}

// Pays the totals that AddRefund gathered. With less than 1 gold it ends before the stones as
// well. The totals are not cleared here, so a second call would pay them again.
void ReforgePopup::PayRefund() {
    Player* player = LoginManager::player.get();
    if (refundGold < 1 || player == nullptr) return;
    LoginManager::AddGold(refundGold);
    for (int type = 1; type <= kTypes; ++type) {
        player->GetUpgradeStone(type, refundStones[static_cast<std::size_t>(type)]);
    }
}

// While the info is open, its own close action is in the Esc list in addition to the popup's.
void ReforgePopup::InfoButtonClick() {
    Show(infoPopup, true);
    if (LobbyUI::instance != nullptr) {
        LobbyUI::instance->AddEscActionList(engine::Action::Of(this, &ReforgePopup::InfoCloseButtonClick));
    }
}

void ReforgePopup::InfoCloseButtonClick() {
    Show(infoPopup, false);
    if (LobbyUI::instance != nullptr) {
        // Removed on every way of closing, by button or by Esc, so no stale entry is left in the
        // list.
        LobbyUI::instance->RemoveEscActionList(engine::Action::Of(this, &ReforgePopup::InfoCloseButtonClick));
    }
}
