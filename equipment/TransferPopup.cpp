/*
 * Runs the move of one item's levels and upgrades onto another of the same equipment type.
 * SetMainEquipment picks the source, UIOn rebuilds the candidate list through Init, and a cell's
 * click comes back through ItemSelect, which previews the outcome with CheckTransfer and Compute.
 * TransferButtonClick computes again and asks the server; its success callback credits the
 * leftovers, rewrites the owned records through ApplyTransfer and closes the popup if it still
 * exists. The source is looked up anew by instance id, while the target is the record held by the
 * chosen cell.
 */
#include "equipment/TransferPopup.h"

#include "data/DBManager.h"
#include "data/EquipmentLevelData.h"
#include "data/EquipmentRarityData.h"
#include "data/MultiString.h"
#include "engine/Action.h"
#include "engine/Application.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "equipment/CharacterEquipObj.h"
#include "equipment/EquipmentPopup.h"
#include "equipment/InventoryUI.h"
#include "equipment/TransferItemObj.h"
#include "equipment/TransferSelectedObj.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "profile/Player.h"

#include <algorithm>

namespace {

using engine::FindChild;
using engine::FindChildComponent;

// A path without a button is skipped, so a layout that lacks one still binds.
void Wire(engine::GameObject* root, const char* path, const engine::Action& action) {
    if (auto* button = FindChildComponent<engine::UIButton>(root, path)) button->onClick.Add(action);
}

void SetText(engine::UILabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

}  // namespace

// Runs from Awake and also from SetMainEquipment and Init, which may be called before the popup
// wakes. The bound flag keeps a later call from adding the click actions a second time.
void TransferPopup::Bind() {
    if (bound) return;
    bound = true;
    engine::GameObject* root = ui = gameObject();
    for (int k = 0; k < 2; ++k) {
        // Index 0 is the main slot and 1 the target; shiftSelectedObjs and selectType share these
        // numbers. A missing child leaves its entry null, which is why later uses check it.
        engine::GameObject* slot = FindChild(root, k == 0 ? "Main" : "Target");
        if (slot == nullptr) continue;
        TransferSelectedObj* view = slot->GetComponent<TransferSelectedObj>();
        if (view == nullptr) view = slot->AddComponent<TransferSelectedObj>();
        view->transferPopup = this;
        view->selectType = k;
        view->iconSprite = FindChildComponent<engine::UISprite>(slot, "Icon");
        shiftSelectedObjs[static_cast<std::size_t>(k)] = view;
    }
    mainLevelLabel_Before = FindChildComponent<engine::UILabel>(root, "MainInfo/Level/Before");
    mainLevelLabel_After = FindChildComponent<engine::UILabel>(root, "MainInfo/Level/After");
    mainUpgradeLabel_Before = FindChildComponent<engine::UILabel>(root, "MainInfo/Upgrade/Before");
    mainUpgradeLabel_After = FindChildComponent<engine::UILabel>(root, "MainInfo/Upgrade/After");
    targetLevelLabel_Before = FindChildComponent<engine::UILabel>(root, "TargetInfo/Level/Before");
    targetLevelLabel_After = FindChildComponent<engine::UILabel>(root, "TargetInfo/Level/After");
    targetUpgradeLabel_Before = FindChildComponent<engine::UILabel>(root, "TargetInfo/Upgrade/Before");
    targetUpgradeLabel_After = FindChildComponent<engine::UILabel>(root, "TargetInfo/Upgrade/After");
    remainGoldLabel = FindChildComponent<engine::UILabel>(root, "Remain/Gold");
    remainStoneLabel = FindChildComponent<engine::UILabel>(root, "Remain/Stone");
    remainStoneIcon = FindChildComponent<engine::UISprite>(root, "Remain/StoneIcon");
    itemListScrollView = FindChildComponent<engine::UIScrollView>(root, "List");
    itemListGrid = FindChild(root, "List/Grid");
    Wire(root, "CloseButton", engine::Action::Of(this, &TransferPopup::UIOff));
    Wire(root, "TransferButton", engine::Action::Of(this, &TransferPopup::TransferButtonClick));
}

// Types 1 to 6 index the table directly because entry 0 is a filler: 3 gives "helmet1". Values
// outside that range, such as 0 or 7, give an empty name instead of reading past the array.
const char* TransferPopup::RemainStoneSprite(int equipType) {
    static constexpr const char* kIcons[] = {"", "weapon1", "armor1", "helmet1", "boots1", "ring1", "necklace1"};
    return equipType >= 1 && equipType <= 6 ? kIcons[equipType] : "";
}

// Goes back to the owned table by instance id instead of using the kept pointer, so levels come
// from the current record and an item that has left the table gives null. Callers have to test for
// that.
std::shared_ptr<EquipmentData> TransferPopup::Main() const {
    if (mainEquipmentData == nullptr) return nullptr;
    const auto* owned = LoginManager::equipDic.Find(mainEquipmentData->instanceId);
    return owned != nullptr ? *owned : nullptr;
}

// An unknown id changes nothing, so an earlier main stays. The target slot is emptied here, while
// the target record itself is dropped by Init. Call this before UIOn, whose list depends on the
// main item's type.
void TransferPopup::SetMainEquipment(const std::string& instanceId) {
    Bind();
    const auto* owned = LoginManager::equipDic.Find(instanceId);
    if (owned == nullptr) return;
    mainEquipmentData = *owned;
    if (shiftSelectedObjs[0] != nullptr) shiftSelectedObjs[0]->SetEquipment(mainEquipmentData);
    if (shiftSelectedObjs[1] != nullptr) shiftSelectedObjs[1]->CancelEquipment();
}

// The contents are rebuilt before the popup is shown, so the cells of the last visit are not
// displayed again.
void TransferPopup::UIOn() {
    Init();
    gameObject()->SetActive(true);
    if (LobbyUI::instance != nullptr) LobbyUI::instance->AddEscActionList(engine::Action::Of(this, &TransferPopup::UIOff));
}

void TransferPopup::UIOff() {
    gameObject()->SetActive(false);
    // Built from the same object and method as the action UIOn registered, so that it stands for
    // the same entry.
    if (LobbyUI::instance != nullptr) LobbyUI::instance->RemoveEscActionList(engine::Action::Of(this, &TransferPopup::UIOff));
}

// Returns the popup to having no target and lists the candidates anew. Without an owned main item,
// an inventory, a grid or the cell template, the list stays empty and the labels are still reset.
void TransferPopup::Init() {
    Bind();
    targetEquipmentData.reset();
    if (remainStoneIcon != nullptr) remainStoneIcon->gameObject()->SetActive(false);
    if (shiftSelectedObjs[1] != nullptr) shiftSelectedObjs[1]->CancelEquipment();
    // Destroying the cells and then clearing the list leaves no pointer to a dead cell for
    // ItemSelect to find.
    for (auto& [id, cell] : invenItemList) {
        if (cell != nullptr) engine::GameObject::Destroy(cell->gameObject());
    }
    invenItemList.clear();
    const auto main = Main();
    if (main == nullptr) {
        // A kept main no longer owned counts as none: nothing to list or transfer.
        mainEquipmentData.reset();
        if (shiftSelectedObjs[0] != nullptr) shiftSelectedObjs[0]->CancelEquipment();
    }
    engine::Application* app = engine::Application::Current();
    if (main != nullptr && inventoryUI != nullptr && itemListGrid != nullptr && app != nullptr && app->templates().Contains(itemPrefab)) {
        int n = 0;
        // Walks the groups from the last index down to 0. step is one above the index, so three
        // groups are read as 2, 1, 0.
        for (int step = static_cast<int>(inventoryUI->rarityEquipmentDic.size()); step >= 1; --step) {
            for (const auto& [uid, bundle] : inventoryUI->rarityEquipmentDic[static_cast<std::size_t>(step - 1)]) {
                for (const auto& [id, member] : bundle->GetEquipmentDic()) {
                    // A candidate must share the main's equipment type, and the main item cannot
                    // be its own target.
                    if (member->equipmentType != main->equipmentType || id == main->instanceId) continue;
                    TransferItemObj* cell = nullptr;
                    engine::GameObject* made = app->templates().InstantiateData(itemPrefab, itemListGrid, [&cell](engine::GameObject* root) {
                        cell = root->AddComponent<TransferItemObj>();
                    });
                    // A cell that could not be made is skipped before n advances, so the grid gets
                    // no gap.
                    if (made == nullptr || cell == nullptr) continue;
                    cell->transferPopup = this;
                    cell->index = n;
                    cell->Init(*member);
                    if (auto* button = made->GetComponent<engine::UIButton>()) {
                        button->onClick.Add(engine::Action::Of(cell, &TransferItemObj::ItemClick));
                    }
                    // Five cells to a row, 160 units apart, with x from -320 to 320. Cell 7 falls
                    // in column 2 of row 1: x = 160 * 2 - 320 = 0 and y = -160 * 1 = -160.
                    made->transform().SetLocalPosition({static_cast<float>(160 * (n % 5) - 320), static_cast<float>(-160 * (n / 5)), 0});
                    made->transform().SetLocalScale(engine::Vector3::One());
                    invenItemList.emplace_back(id, cell);
                    ++n;
                }
            }
        }
    }
    // With -1 the main's After labels repeat its present values; the target was reset above, so
    // its labels show 0.
    SetMainInfo(-1, -1);
    SetTargetInfo(-1, -1);
}

// Choosing the current target again clears the choice and ends there; choosing another item moves
// the highlight to it and recomputes the preview.
void TransferPopup::ItemSelect(const std::shared_ptr<EquipmentData>& item) {
    if (item == nullptr) return;
    const auto cellOf = [this](const std::string& id) -> TransferItemObj* {
        for (auto& [key, cell] : invenItemList) {
            if (key == id) return cell;
        }
        return nullptr;
    };
    if (targetEquipmentData != nullptr && targetEquipmentData->instanceId == item->instanceId) {
        if (TransferItemObj* cell = cellOf(item->instanceId)) cell->SetSelected(false);
        targetEquipmentData.reset();
        if (shiftSelectedObjs[1] != nullptr) shiftSelectedObjs[1]->CancelEquipment();
        return;
    }
    if (targetEquipmentData != nullptr) {
        // The old highlight has to go while targetEquipmentData still names the old cell; after
        // the assignment below its id would be lost.
        if (TransferItemObj* cell = cellOf(targetEquipmentData->instanceId)) cell->SetSelected(false);
    }
    if (TransferItemObj* cell = cellOf(item->instanceId)) cell->SetSelected(true);
    targetEquipmentData = item;
    if (shiftSelectedObjs[1] != nullptr) shiftSelectedObjs[1]->SetEquipment(item);
    CheckTransfer();
}

// Works on the two records without changing them, so the preview and the request can both use it.
// The main's level cost becomes a pool of gold and stones that buys levels for the target; what
// cannot be spent is returned as the remainder.
TransferPopup::Result TransferPopup::Compute(const EquipmentData& main, const EquipmentData& target) {
    Result result;
    auto [gold, stone] = EquipmentPopup::LevelCost(main.level);
    int level = target.level;
    const DBManager* store = DBManager::instance;
    // Buys one level at a time and stops when gold or stones fall short, or when no row exists for
    // the level. With a pool of 100 gold and 10 stones, and rows costing 40/4, 50/5 and 60/6 from
    // level 3 on, the target reaches level 5 and 10 gold and 1 stone remain.
    while (const auto row = store != nullptr ? store->GetEquipmentLevelData(level) : nullptr) {
        if (gold < row->gold || stone < row->stone) break;
        gold -= row->gold;
        stone -= row->stone;
        ++level;
    }
    int moved = 0;
    // Upgrades move only between items of equal rarity; otherwise both keep their own and just the
    // levels are transferred.
    if (main.upgrade > 0 && main.rarity == target.rarity && store != nullptr) {
        const auto rarityRow = store->GetEquipmentRarityData(static_cast<int>(main.upgradeRarity));
        // The room left on the target limits the move. With 3 upgrades on the main, a maximum of 4
        // and 2 on the target, min(3, 4 - 2) = 2 move, leaving 1 and 4. The outer max stops a
        // target already above the maximum from giving upgrades back, and a missing row counts as
        // a maximum of 0.
        moved = std::max(0, std::min(main.upgrade, (rarityRow != nullptr ? rarityRow->maxUpgrade : 0) - target.upgrade));
    }
    result.mainUpgrade = main.upgrade - moved;
    result.targetLevel = level;
    result.targetUpgrade = target.upgrade + moved;
    result.remainGold = gold;
    result.remainStone = stone;
    return result;
}

// Stores the outcome in the popup's fields, from which TransferButtonClick builds its request. If
// either item is missing, the fields and labels keep their earlier values.
void TransferPopup::CheckTransfer() {
    const auto main = Main();
    if (main == nullptr || targetEquipmentData == nullptr) return;
    const Result result = Compute(*main, *targetEquipmentData);
    mainUpgrade_After = result.mainUpgrade;
    targetLevel_After = result.targetLevel;
    targetUpgrade_After = result.targetUpgrade;
    remainGold = result.remainGold;
    remainStone = result.remainStone;
    // The stones belong to the equipment type, so this one number picks the icon here and the
    // stone to credit after the transfer.
    remainStoneType = static_cast<int>(main->equipmentType);
    SetText(remainGoldLabel, std::to_string(remainGold));
    SetText(remainStoneLabel, std::to_string(remainStone));
    if (remainStoneIcon != nullptr) {
        remainStoneIcon->gameObject()->SetActive(true);
        remainStoneIcon->SetSpriteName(RemainStoneSprite(remainStoneType));
    }
    // The main's levels are all spent, so it drops to level 1, the same value ApplyTransfer
    // writes.
    SetMainInfo(1, mainUpgrade_After);
    SetTargetInfo(targetLevel_After, targetUpgrade_After);
}

// A value of -1 means no change, so After repeats Before. Without an owned main all four labels
// show 0.
void TransferPopup::SetMainInfo(int level, int upgrade) {
    const auto main = Main();
    if (main == nullptr) {
        for (engine::UILabel* label : {mainLevelLabel_Before, mainLevelLabel_After, mainUpgradeLabel_Before, mainUpgradeLabel_After}) {
            SetText(label, "0");
        }
        return;
    }
    SetText(mainLevelLabel_Before, std::to_string(main->level));
    SetText(mainUpgradeLabel_Before, std::to_string(main->upgrade));
    SetText(mainLevelLabel_After, std::to_string(level == -1 ? main->level : level));
    SetText(mainUpgradeLabel_After, std::to_string(upgrade == -1 ? main->upgrade : upgrade));
}

// Follows the same -1 rule as SetMainInfo, but reads the chosen record directly instead of looking
// it up among the owned items.
void TransferPopup::SetTargetInfo(int level, int upgrade) {
    if (targetEquipmentData == nullptr) {
        for (engine::UILabel* label : {targetLevelLabel_Before, targetLevelLabel_After, targetUpgradeLabel_Before, targetUpgradeLabel_After}) {
            SetText(label, "0");
        }
        return;
    }
    SetText(targetLevelLabel_Before, std::to_string(targetEquipmentData->level));
    SetText(targetUpgradeLabel_Before, std::to_string(targetEquipmentData->upgrade));
    SetText(targetLevelLabel_After, std::to_string(level == -1 ? targetEquipmentData->level : level));
    SetText(targetUpgradeLabel_After, std::to_string(upgrade == -1 ? targetEquipmentData->upgrade : upgrade));
}

void TransferPopup::TransferButtonClick() {
    const auto main = Main();
    if (targetEquipmentData == nullptr || main == nullptr || ServerScriptManager::instance == nullptr) return;
    // The preview may be from an earlier choice: the request carries what these two give now.
    CheckTransfer();
    // Result, ids and stone type are copied into locals for the callbacks to capture by value,
    // since the popup's fields may change or the popup may be gone before the answer arrives.
    const Result result{mainUpgrade_After, targetLevel_After, targetUpgrade_After, remainGold, remainStone};
    const std::string mainId = main->instanceId;
    const std::string targetId = targetEquipmentData->instanceId;
    const int stoneType = remainStoneType;
    // The block stays up while the request runs; the failure callback and TransferSuccess both
    // take it down again.
    if (inventoryUI != nullptr) inventoryUI->ShowBlock(true);
    const engine::Handle<TransferPopup> self(this);
    ServerScriptManager::instance->TransferEquipment(
        *main, *targetEquipmentData, result.mainUpgrade, result.targetLevel, result.targetUpgrade,
        engine::Action([self, result, mainId, targetId, stoneType] {
            // The server has moved the growth: the profile follows it whether or not the screen is
            // still there.
            if (Player* player = LoginManager::player.get()) player->GetUpgradeStone(stoneType, result.remainStone);
            LoginManager::AddGold(result.remainGold);
            ApplyTransfer(mainId, targetId, result);
            if (LoginManager::instance != nullptr) LoginManager::instance->DelayedSavePlayerDataCheck();
            if (TransferPopup* popup = self.Get()) popup->TransferSuccess(result, targetId, stoneType);
        }),
        engine::Action([self] {
            // A failed request leaves the profile and the owned records as they were, so the same
            // choice can be sent again.
            if (TransferPopup* popup = self.Get(); popup != nullptr && popup->inventoryUI != nullptr) popup->inventoryUI->ShowBlock(false);
        }));
}

// Static, and working from ids, so it can run after the popup is destroyed. An id no longer owned
// is skipped and the other item is still settled.
void TransferPopup::ApplyTransfer(const std::string& mainId, const std::string& targetId, const Result& result) {
    const auto settle = [](const std::string& id, int level, int upgrade) {
        const auto* owned = LoginManager::equipDic.Find(id);
        if (owned == nullptr) return;
        EquipmentData& item = **owned;
        // Level and upgrade are written first because the upgrade rarity and the stats are derived
        // from them; deriving earlier would use the values from before the transfer.
        item.SetLevel(level);
        item.upgrade = upgrade;
        item.SetUpgradeRarityByData();
        item.SetStat();
        // A pending level-up record still holds the values before the move; the next sign-in
        // would send them again and give the source its levels back.
        if (Player* player = LoginManager::player.get(); player != nullptr && player->upgradeDataDic.ContainsKey(id)) {
            player->AddUpgradeItemList(item);
        }
    };
    settle(mainId, 1, result.mainUpgrade);
    settle(targetId, result.targetLevel, result.targetUpgrade);
    LoginManager::inventoryRefresh = true;
    if (InventoryUI* inventory = InventoryUI::instance) {
        // The groups are rebuilt before the inventory is drawn, so that it does not show the old
        // grouping.
        inventory->SetRarityDic();
        inventory->Init();
    }
}

// Does the screen's share of a finished transfer; the data was already settled by ApplyTransfer,
// so the refreshes here read the new values.
void TransferPopup::TransferSuccess(const Result& /*result*/, const std::string& /*targetId*/, int stoneType) {
    if (inventoryUI != nullptr) {
        inventoryUI->RefreshUpgradeStone();
        inventoryUI->SortItem(0);
        inventoryUI->SetStatLabel();
        if (inventoryUI->equipmentPopup != nullptr) inventoryUI->equipmentPopup->UIOff();
        // Types count from 1 and the worn slots from 0, so type 3 refreshes entry 2. The range
        // test comes before the array is read.
        if (stoneType >= 1 && stoneType <= InventoryUI::kSlots && inventoryUI->characterEquipObjs[stoneType - 1] != nullptr) {
            inventoryUI->characterEquipObjs[stoneType - 1]->Refresh();
        }
    }
    UIOff();
    if (inventoryUI != nullptr) inventoryUI->ShowBlock(false);
}
