/*
 * Runs the equipment screen: it binds the widgets and popups, fills one grid per tab with cells
 * and answers the buttons. LoginManager::inventoryRefresh marks the lists as stale; SetRarityDic
 * then regroups the owned equipment, FillList turns the bundles and the held materials into cells,
 * and Init or DelayedInit drops the flag. EquipItem changes the player first, then redraws the
 * slot, preview, lists and stats before it saves. Grids and tabs are numbered by equipment type,
 * with 0 for all types together.
 */
#include "equipment/InventoryUI.h"

#include "client/MultiStringLabel.h"
#include "client/PrefabManager.h"
#include "client/PressCloseObj.h"
#include "client/SoundManager.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/Action.h"
#include "engine/Application.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/SingleInstance.h"
#include "engine/anim/Animator.h"
#include "engine/content/Templates.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIReuseGrid.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "equipment/CharacterEquipObj.h"
#include "equipment/EquipmentPopup.h"
#include "equipment/InvenItemInfoObj.h"
#include "equipment/InvenItemUI.h"
#include "equipment/ReforgePopup.h"
#include "equipment/ResetCheckPopup.h"
#include "equipment/SkillItemUI.h"
#include "equipment/TransferCheckPopup.h"
#include "equipment/TransferPopup.h"
#include "events/EventAchievementData.h"
#include "events/StartBonusUI.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

#include <string>

namespace {

using engine::FindChild;
using engine::FindChildComponent;

constexpr const char* kCellTemplate = "UI/InventoryItemObj";
// Read from left to right by FillList, so this order puts the highest materials first.
constexpr const char* kGrades = "MLH";

// A path without a button is skipped, so a layout may leave a button out. Each call adds another
// listener, so wiring the same button twice would run its action twice.
void Wire(engine::GameObject* root, const std::string& path, const engine::Action& action) {
    if (auto* button = FindChildComponent<engine::UIButton>(root, path)) button->onClick.Add(action);
}

// Returns the object's component, adding it if there is none. A null object gives null, so a
// lookup can be passed straight in and the caller checks only the result.
template <typename T>
T* Ensure(engine::GameObject* object) {
    if (object == nullptr) return nullptr;
    T* found = object->GetComponent<T>();
    return found != nullptr ? found : object->AddComponent<T>();
}

// A cell view made from the cell template, its icon and button wired.
engine::GameObject* MakeCell(engine::GameObject* parent) {
    engine::Application* app = engine::Application::Current();
    // Without a running application or the template there is no view to make, and the grid gets
    // null.
    if (app == nullptr || !app->templates().Contains(kCellTemplate)) return nullptr;
    return app->templates().InstantiateData(kCellTemplate, parent, [](engine::GameObject* root) {
        root->AddComponent<InvenItemInfoObj>();
        root->AddComponent<ItemObj>();
    });
}

int SlotOf(const EquipmentData& item) { return static_cast<int>(item.equipmentType); }

}  // namespace

void InventoryUI::PlayEffect(int number) {
    if (SoundManager::instance != nullptr) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, number);
}

bool InventoryUI::ItemUpUnlocked() {
    const Player* player = LoginManager::player.get();
    constexpr auto kItemUp = static_cast<std::size_t>(Player::UnlockContents::ITEMUP);
    // The size is checked before the index, so a list too short to hold this entry counts as
    // locked.
    return player != nullptr && player->unlockList.size() > kItemUp && player->unlockList[kItemUp];
}

const char* InventoryUI::StoneSprite(int equipType) {
    // The empty first entry lets the type index the table directly: 5 gives "ringStone", while 0
    // or a type above kSlots gives an empty name.
    static constexpr const char* kStones[] = {"", "weaponStone", "armorStone", "gloveStone", "bootsStone", "ringStone", "necklaceStone"};
    return equipType >= 1 && equipType <= kSlots ? kStones[equipType] : "";
}

void InventoryUI::ShowBlock(bool on) {
    if (blockObj != nullptr) blockObj->SetActive(on);
}

void InventoryUI::Awake() {
    // If the claim fails, nothing below runs: this object binds no parts and wires no buttons.
    if (!engine::ClaimInstance(instance, this, false)) return;
    LobbyPanel::Awake();
    engine::GameObject* root = Root();
    blockObj = FindChild(root, "Block");
    clostButtonObj = FindChild(root, "CloseButton");
    // Found before the lines below, which search for the preview and the two stat objects beneath
    // it.
    characterObj = FindChild(root, "Character");
    invenCharacterAnimator = FindChildComponent<engine::Animator>(characterObj, "Preview");
    atkObj = FindChild(characterObj, "Atk");
    hpObj = FindChild(characterObj, "Hp");
    atkLabel = FindChildComponent<engine::UILabel>(atkObj, "Label");
    hpLabel = FindChildComponent<engine::UILabel>(hpObj, "Label");
    nullEquipmentObj = FindChild(root, "NullEquipment");
    fuseButtonObj = FindChild(root, "FuseButton");
    fuseRedDotObj = FindChild(fuseButtonObj, "RedDot");
    stoneRootObj = FindChild(root, "Stones");
    invenInfoObj = FindChild(root, "InfoBubble");
    // The bubble closes itself at the next press.
    Ensure<PressCloseObj>(invenInfoObj);
    invenInfoBgSprite = FindChildComponent<engine::UISprite>(invenInfoObj, "BG");
    invenInfoLabel = FindChildComponent<engine::UILabel>(invenInfoObj, "Label");
    textPopupRoot = FindChild(root, "TextPopupRoot");
    // List 0 holds every type and list i holds type i. For i = 2 the paths are "Lists/List2",
    // "Lists/List2/Grid" and "Tabs/Tab2".
    for (int i = 0; i < kLists; ++i) {
        const std::string list = "Lists/List" + std::to_string(i);
        itemListReuseScrollViews[i] = FindChildComponent<engine::UIScrollView>(root, list);
        if ((itemListReuseGrids[i] = FindChildComponent<engine::UIReuseGrid>(root, list + "/Grid")) != nullptr) {
            // Set here, ahead of the first fill, as the grid makes its cell views through it.
            itemListReuseGrids[i]->cellFactory = MakeCell;
        }
        invenTabButtons[i] = FindChildComponent<engine::UIButton>(root, "Tabs/Tab" + std::to_string(i));
        if (invenTabButtons[i] != nullptr) {
            // The index is captured by value; a reference would outlive the loop variable it
            // points to.
            invenTabButtons[i]->onClick.Add(engine::Action([this, i] { SortItem(i); }));
        }
    }
    // k counts from 0, while object names and equipment types count from 1: k = 0 binds "Slot1" as
    // type 1 and keeps its view in characterEquipObjs[0].
    for (int k = 0; k < kSlots; ++k) {
        engine::GameObject* slot = FindChild(root, "Slots/Slot" + std::to_string(k + 1));
        if (slot != nullptr) {
            CharacterEquipObj* view = Ensure<CharacterEquipObj>(slot);
            view->equipmentType = static_cast<EquipmentData::EquipmentType>(k + 1);
            view->invenItemInfoObj = Ensure<InvenItemInfoObj>(slot);
            view->inventoryUI = this;
            characterEquipObjs[k] = view;
            Wire(root, "Slots/Slot" + std::to_string(k + 1), engine::Action::Of(view, &CharacterEquipObj::EquipClick));
        }
        engine::GameObject* stone = FindChild(stoneRootObj, "Stone" + std::to_string(k + 1));
        scrollObjs[k] = Ensure<ScrollObj>(stone);
        // Passes the type, not the array index, as StoneClick expects a number from 1.
        Wire(stoneRootObj, "Stone" + std::to_string(k + 1), engine::Action([this, k] { StoneClick(k + 1); }));
    }
    // The popups get pointers back to their owner. The reset and transfer checks hang on the
    // equipment popup, so without it they are not set up at all.
    if ((equipmentPopup = Ensure<EquipmentPopup>(FindChild(root, "EquipmentPopup"))) != nullptr) {
        equipmentPopup->inventoryUI = this;
        if ((equipmentPopup->resetCheckPopup = Ensure<ResetCheckPopup>(FindChild(root, "ResetCheckPopup"))) != nullptr) {
            equipmentPopup->resetCheckPopup->equipmentPopup = equipmentPopup;
        }
        if ((equipmentPopup->transferCheckPopup = Ensure<TransferCheckPopup>(FindChild(root, "TransferCheckPopup"))) != nullptr) {
            equipmentPopup->transferCheckPopup->equipmentPopup = equipmentPopup;
        }
    }
    if ((transferPopup = Ensure<TransferPopup>(FindChild(root, "TransferPopup"))) != nullptr) transferPopup->inventoryUI = this;
    if ((skillItemUI = Ensure<SkillItemUI>(FindChild(root, "SkillItemUI"))) != nullptr) skillItemUI->inventoryUI = this;
    if ((invenItemUI = Ensure<InvenItemUI>(FindChild(root, "InvenItemUI"))) != nullptr) invenItemUI->inventoryUI = this;
    Wire(root, "FuseButton", engine::Action::Of(this, &InventoryUI::ReforgeButtonClick));
    Wire(root, "ShiftButton", engine::Action::Of(this, &InventoryUI::ShiftButtonClick));
    Wire(root, "SkillButton", engine::Action::Of(this, &InventoryUI::SkillItemButtonClick));
    Wire(root, "MaterialButton", engine::Action::Of(this, &InventoryUI::InvenItemClick));
    Wire(root, "Character", engine::Action::Of(this, &InventoryUI::CharacterClick));
    Wire(root, "Character/Atk", engine::Action::Of(this, &InventoryUI::AtkClick));
    Wire(root, "Character/Hp", engine::Action::Of(this, &InventoryUI::HPClick));
    textPopupList.clear();
    equipAdd = false;
    startBonusOn = false;
    fuseAllRemoveDic.Clear();
}

void InventoryUI::OnDestroy() { engine::ReleaseInstance(instance, this); }

void InventoryUI::UIOn() {
    // One unlock governs the fuse button, the stone row and the popup's upgrade buttons. It is
    // read again at each opening, so a newly unlocked feature appears the next time the screen
    // opens.
    const bool itemUp = ItemUpUnlocked();
    if (fuseButtonObj != nullptr) fuseButtonObj->SetActive(itemUp);
    if (stoneRootObj != nullptr) stoneRootObj->SetActive(itemUp);
    if (equipmentPopup != nullptr) equipmentPopup->SetUpgradeButtonsShown(itemUp);
    if (LoginManager::inventoryRefresh) {
        // This order matters: Init fills the lists from the regrouped table and then drops the
        // flag, after which SetRarityDic would return without doing anything.
        SetRarityDic();
        Init();
    }
    // Each opening starts on the tab with all types, even when the lists needed no rebuild.
    SortItem(0);
    SetStatLabel();
    RefreshUpgradeStone();
    if (equipAdd) {
        if (reforgePopup != nullptr) reforgePopup->Init();
        CheckRedDot();
    }
    // Comes last, so the lists, stats and stones are filled before the base class opens the panel.
    LobbyPanel::UIOn();
}

void InventoryUI::UIOff() {
    // Only ever lowers the flag: if a slot still has its green dot, the flag keeps the value it
    // had.
    if (!CheckEquipGreenDot()) LoginManager::upgradeableCheck = false;
    DisableAllTextPopup();
    if (LobbyUI::instance != nullptr && LobbyUI::instance->itemGreenDotObj != nullptr) {
        LobbyUI::instance->itemGreenDotObj->SetActive(false);
    }
    LobbyPanel::UIOff();
    if (nullEquipmentObj != nullptr) nullEquipmentObj->SetActive(false);
    if (startBonusOn) {
        // Cleared before the bonus window opens, so one request opens it once and later closings
        // do not repeat it.
        startBonusOn = false;
        if (lobbyUI != nullptr && lobbyUI->startBonusUI != nullptr) lobbyUI->startBonusUI->UIOn();
    }
}

void InventoryUI::Init() {
    if (!LoginManager::inventoryRefresh) return;
    // This rebuild replaces a delayed one still waiting. The flag must drop with it, because the
    // cancelled routine can no longer clear it and DelayedInitList would then turn down later
    // requests.
    StopCoroutine(delayedInit);
    delayedInitOn = false;
    slotGreenDotOn = {};
    InitList();
    const Player* player = LoginManager::player.get();
    for (int k = 0; k < kSlots; ++k) {
        // Without a player each slot is given null and so draws as empty.
        if (characterEquipObjs[k] != nullptr) characterEquipObjs[k]->SetEquipment(player != nullptr ? player->GetEquip(k + 1) : nullptr);
    }
    // Slot 1 is the weapon, which decides the preview's animation set; false starts it idle.
    const auto weapon = player != nullptr ? player->GetEquip(1) : nullptr;
    SetPreview(false, weapon.get());
    // Dropped only after everything is rebuilt. Code that changes the inventory has to raise it
    // again, or the next Init returns at once.
    LoginManager::inventoryRefresh = false;
}

void InventoryUI::SetRarityDic() {
    // Regrouping is skipped while the table is current, so calling this without raising the flag
    // keeps the old bundles.
    if (!LoginManager::inventoryRefresh) return;
    ItemBundle::Rebuild(rarityEquipmentDic, LoginManager::equipDic);
}

void InventoryUI::InitList() { FillList(0, 0); }

void InventoryUI::RefreshItem(int equipmentType) { FillList(equipmentType, equipmentType); }

// Lists 0 and `slot` (every list for slot 0) from the bundle table, then the held materials of
// `limitType` (every slot for 0).
void InventoryUI::FillList(int slot, int limitType) {
    // For slot 3 this accepts lists 0 and 3; for slot 0 it accepts them all. The same test picks
    // the lists to empty, fill and redraw, which keeps the three steps in agreement.
    const auto wanted = [slot](int list) { return slot == 0 || list == 0 || list == slot; };
    // Emptied without a refresh: the shown cells stay up until the redraw binds them anew.
    for (int list = 0; list < kLists; ++list) {
        if (wanted(list) && itemListReuseGrids[list] != nullptr) itemListReuseGrids[list]->SetItems({});
    }
    const Player* player = LoginManager::player.get();
    const DBManager* store = DBManager::instance;
    if (store != nullptr) {
        // Counts down so that the highest upgrade step comes first in the lists. Steps start at 1
        // and the table at 0, so step 1 is read from index 0.
        for (int step = static_cast<int>(EquipmentData::UpgradeRarity::MYTH_3); step >= 1; --step) {
            const ItemBundle::BundleDic& dic = rarityEquipmentDic[static_cast<std::size_t>(step - 1)];
            if (dic.Empty()) continue;
            // Within a step relics come before normal items, each in the order of its database
            // rows. Equipment whose uid is in neither row list gets no cell.
            for (const auto& rows : {store->equipmentRelicList, store->equipmentNormalList}) {
                if (rows == nullptr) continue;
                for (const auto& row : *rows) {
                    const std::shared_ptr<ItemBundle>* bundle = dic.Find(row->uid);
                    if (bundle == nullptr) continue;
                    for (const auto& [id, item] : (*bundle)->GetEquipmentDic()) {
                        const int itemSlot = SlotOf(*item);
                        const auto equipped = player != nullptr ? player->GetEquip(itemSlot) : nullptr;
                        // The worn item is shown in its slot and left out of the lists. The
                        // instance id is compared because several items can share one uid.
                        if (equipped != nullptr && equipped->instanceId == id) continue;
                        auto cell = std::make_shared<EquipmentCell>();
                        cell->inventoryUI = this;
                        cell->equip = item;
                        // List 0 was emptied whatever the slot, so it takes items of every type
                        // back. The same record is shared with the type's own list.
                        if (itemListReuseGrids[0] != nullptr) itemListReuseGrids[0]->AddItem(cell);
                        if (itemSlot >= 1 && itemSlot < kLists && wanted(itemSlot) && itemListReuseGrids[itemSlot] != nullptr) {
                            itemListReuseGrids[itemSlot]->AddItem(cell);
                        }
                    }
                }
            }
        }
    }
    // Materials follow all equipment, by grade and then by type. Each grade and type pair has its
    // own uid, and its upgrade step is the base step of that rarity.
    for (const char grade : std::string_view(kGrades)) {
        const auto rarity = grade == 'M' ? ItemData::Rarity::MYTH : grade == 'L' ? ItemData::Rarity::LEGEND : ItemData::Rarity::HERO;
        const auto step = EquipmentData::BaseUpgradeRarity(rarity);
        for (int type = 1; type <= kSlots; ++type) {
            UpItemAddList(UpgradeItemUid(type, static_cast<int>(rarity)), type, static_cast<int>(rarity),
                          static_cast<int>(step), limitType);
        }
    }
    // Redrawn only when both equipment and materials are in, so the views are not bound to
    // half-filled lists.
    for (int list = 0; list < kLists; ++list) {
        if (wanted(list)) RedrawGrid(list);
    }
}

void InventoryUI::UpItemAddList(const std::string& uid, int equipmentType, int rarity, int upgradeRarity, int limitType) {
    const Player* player = LoginManager::player.get();
    const int held = player != nullptr ? player->GetItemNum(uid) : 0;
    if (held < 1) return;
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(uid) : nullptr;
    // Materials are held as a count, but the grid shows one cell per piece, so each piece gets a
    // record of its own, marked as material.
    for (int k = 0; k < held; ++k) {
        auto entry = std::make_shared<EquipmentData>();
        entry->material = true;
        entry->level = 1;
        entry->upgrade = 0;
        entry->itemType = ItemData::ItemType::EQUIPMENT;
        // Three held pieces of uid "x" become "x_0", "x_1" and "x_2". The numbers start from 0 at
        // every fill, so an id tells pieces apart within one fill but does not follow a piece
        // through the next.
        entry->instanceId = uid + "_" + std::to_string(k);
        entry->uid = uid;
        // Without a row the record keeps its default name and icon, and its cell is still added.
        if (row != nullptr) {
            entry->name = row->name;
            entry->iconName = row->iconName;
        }
        entry->equipmentType = static_cast<EquipmentData::EquipmentType>(equipmentType);
        entry->rarity = static_cast<ItemData::Rarity>(rarity);
        entry->upgradeRarity = static_cast<EquipmentData::UpgradeRarity>(upgradeRarity);
        auto cell = std::make_shared<EquipmentCell>();
        cell->inventoryUI = this;
        cell->equip = std::move(entry);
        if (itemListReuseGrids[0] != nullptr) itemListReuseGrids[0]->AddItem(cell);
        // Matches the lists FillList emptied. Adding to another type's list, which was not
        // emptied, would show its materials twice.
        if ((limitType == equipmentType || limitType == 0) && equipmentType >= 1 && equipmentType < kLists &&
            itemListReuseGrids[equipmentType] != nullptr) {
            itemListReuseGrids[equipmentType]->AddItem(cell);
        }
    }
}

// Back at its start, a shown grid binds its cells in view to the new records. A hidden one binds
// them when its tab shows it, which also takes its scroll back: a hidden view has no content to
// measure, so going back now would scroll its cells out of sight.
void InventoryUI::RedrawGrid(int list) {
    engine::UIReuseGrid* grid = itemListReuseGrids[list];
    if (grid != nullptr && grid->gameObject()->activeInHierarchy()) grid->ResetPosition();
}

// Redraws the existing views in place, in the grids and in the slots. It does not change which
// items are listed; that takes RefreshItem or InitList.
void InventoryUI::RefreshEquipment() {
    for (engine::UIReuseGrid* grid : itemListReuseGrids) {
        if (grid == nullptr) continue;
        for (engine::UIReuseCell* cell : grid->cells()) {
            // Null entries and cells of another kind fail the cast and are skipped.
            if (auto* view = dynamic_cast<ItemObj*>(cell)) view->Refresh();
        }
    }
    for (CharacterEquipObj* view : characterEquipObjs) {
        if (view != nullptr) view->Refresh();
    }
}

void InventoryUI::SortItem(int sortType) {
    // While this flag is off the tabs do not switch and the cells are not rebound; EquipItem
    // raises it again.
    if (!LoginManager::soltInventory) return;
    for (int i = 0; i < kLists; ++i) {
        const bool chosen = i == sortType;
        engine::UIScrollView* view = itemListReuseScrollViews[i];
        // Must be read before SetActive, which would make the view active and hide the change.
        // Only a list that has just become visible goes back to its start, so pressing the open
        // tab keeps its scroll position.
        const bool shows = chosen && view != nullptr && !view->gameObject()->activeSelf();
        if (view != nullptr) view->gameObject()->SetActive(chosen);
        if (shows && itemListReuseGrids[i] != nullptr) itemListReuseGrids[i]->ResetPosition();
        if (chosen && nullEquipmentObj != nullptr) {
            // The empty notice follows the chosen list; a tab without a grid counts as empty.
            nullEquipmentObj->SetActive(itemListReuseGrids[i] == nullptr || itemListReuseGrids[i]->items().empty());
        }
        if (engine::UIButton* tab = invenTabButtons[i]) {
            const char* sprite = chosen ? "equipment_btn_02" : "equipment_btn_01";
            tab->SetNormalSprite(sprite);
            // The pressed sprite matches the normal one, so a tab keeps its look while it is held
            // down.
            tab->pressedSprite = sprite;
        }
    }
    for (engine::UIReuseGrid* grid : itemListReuseGrids) {
        if (grid != nullptr) grid->UpdateAllCellData();
    }
}

void InventoryUI::SetStatLabel() {
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    // The base values are worked out anew before they are read, so a change of equipment shows up
    // in the sums below.
    player->SetBaseAtk();
    player->SetBaseHp();
    const auto baseAtk = static_cast<float>(player->GetBaseAtk());
    const auto baseHp = static_cast<float>(player->GetBaseHp());
    // Both bonuses are taken from the plain base, so they add up and do not compound: base 100
    // with 20 from equipment and 5 from skill books gives 125.
    const float atk = player->GetEquipmentOptionAtk(baseAtk) + player->GetSkillBookOptionAtk(baseAtk) + baseAtk;
    const float hp = player->GetEquipmentOptionHP(baseHp) + player->GetSkillBookOptionHp(baseHp) + baseHp;
    // The cast drops the fraction, so 125.9 is shown as 125.
    if (atkLabel != nullptr) atkLabel->SetText(std::to_string(static_cast<long long>(atk)));
    if (hpLabel != nullptr) hpLabel->SetText(std::to_string(static_cast<long long>(hp)));
}

void InventoryUI::RefreshUpgradeStone() {
    const Player* player = LoginManager::player.get();
    for (int k = 0; k < kSlots; ++k) {
        // Without a player the counters show 0 instead of keeping old numbers.
        if (scrollObjs[k] != nullptr) scrollObjs[k]->SetNum(player != nullptr ? player->GetUpgradeStone(k + 1) : 0);
    }
}

void InventoryUI::DelayedInitList() {
    // Requests made while one is waiting are covered by it, so a burst of changes costs a single
    // rebuild.
    if (delayedInitOn) return;
    delayedInitOn = true;
    delayedInit = StartCoroutine(DelayedInit());
}

engine::Routine InventoryUI::DelayedInit() {
    co_await engine::WaitForSeconds(1);
    // Regroups only if inventoryRefresh is still raised after the wait; InitList refills the lists
    // either way. Unlike Init, this leaves the slots and the preview as they are.
    SetRarityDic();
    InitList();
    LoginManager::inventoryRefresh = false;
    // Lets the next request start a new wait.
    delayedInitOn = false;
    if (reforgePopup != nullptr) reforgePopup->SetList();
    if (LobbyUI::instance != nullptr) LobbyUI::instance->CheckInvenGreenDot(false);
}

void InventoryUI::EquipmentPopupOn(const std::shared_ptr<EquipmentData>& data, bool equip) {
    if (equipmentPopup == nullptr || data == nullptr) return;
    // Filled before it opens, so the popup does not come up with the previous item.
    equipmentPopup->SetInfo(data, equip);
    equipmentPopup->UIOn();
}

// The preview's animation set follows the weapon's control scheme: 5 the great sword, 4 the
// dagger, anything else the long sword.
void InventoryUI::SetPreview(bool onEquip, const EquipmentData* weapon) {
    if (invenCharacterAnimator == nullptr) return;
    // The option's value is a control scheme only if the option is "control"; any other weapon, or
    // none, gives 0 and so the long sword.
    const int scheme = weapon != nullptr && weapon->baseObtion == "control" ? static_cast<int>(weapon->baseObtionValue) : 0;
    struct Set {
        const std::string* controller;
        float speed1, speed2, speed3;
    };
    Set set{&longSwordAni, 4.5454545f, 4.5454545f, 3.030303f};
    if (scheme == 5) {
        // Only the great sword has different speeds for being equipped and for standing idle.
        set = onEquip ? Set{&greatSwordAni, 3.030303f, 4.5454545f, 2.2727273f} : Set{&greatSwordAni, 2.6315789f, 4.5454545f, 2.0f};
    } else if (scheme == 4) {
        set = {&daggerAni, 3.846154f, 3.846154f, 3.846154f};
    }
    // The parameters and states below belong to the controller, so it has to be in place before
    // they are set or played.
    invenCharacterAnimator->SetController(*set.controller);
    invenCharacterAnimator->SetFloat("NormalAttackSpeed1", set.speed1);
    invenCharacterAnimator->SetFloat("NormalAttackSpeed2", set.speed2);
    invenCharacterAnimator->SetFloat("NormalAttackSpeed3", set.speed3);
    invenCharacterAnimator->Play(onEquip ? "Attack1" : "Idle");
}

void InventoryUI::EquipItem(const std::shared_ptr<EquipmentData>& data) {
    Player* player = LoginManager::player.get();
    if (player == nullptr || data == nullptr) return;
    // Reported before the change, with the item's level, whatever ChangeEquip then returns.
    player->UpdateEventAchievement(static_cast<int>(EventAchievementData::ClearCondition::EQUIPLEVEL), data->level);
    const int slot = SlotOf(*data);
    const bool putIn = player->ChangeEquip(slot, data);
    // The slot is read back and not assumed to hold the item, since ChangeEquip may return false.
    const auto now = player->GetEquip(slot);
    if (slot >= 1 && slot <= kSlots && characterEquipObjs[slot - 1] != nullptr) characterEquipObjs[slot - 1]->SetEquipment(now);
    // The animation set changes only if the weapon names a control scheme, or if it was not put
    // in, which previews with no weapon. A weapon without a scheme leaves the preview running as
    // it is.
    if (slot == 1 && (!putIn || data->baseObtion == "control")) {
        SetPreview(true, putIn ? data.get() : nullptr);
    } else if (!putIn && invenCharacterAnimator != nullptr) {
        // For the other slots only a false result plays the attack; putting an item in leaves the
        // preview alone.
        invenCharacterAnimator->Play("Attack1");
    }
    CheckSlotGreenDot(slot);
    if (LobbyUI::instance != nullptr && LobbyUI::instance->itemGreenDotObj != nullptr) {
        // One marked slot is enough to light the lobby's dot, but only while item upgrades are
        // unlocked.
        bool any = false;
        for (const bool on : slotGreenDotOn) any = any || on;
        LobbyUI::instance->itemGreenDotObj->SetActive(any && ItemUpUnlocked());
    }
    CheckEquipRarityAchievement();
    // The worn item leaves the lists and the one it replaced returns. Only list 0 and this type's
    // list can differ, so the others are not rebuilt.
    RefreshItem(slot);
    LoginManager::soltInventory = true;
    // After ChangeEquip, so the labels count the new equipment.
    SetStatLabel();
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData_Local(Player::ServerTime());
}

void InventoryUI::CreateReforgePopup() {
    // The popup is made once and then reused. If no prefab name or template is found, the pointer
    // stays null and the fuse button does nothing.
    if (reforgePopup != nullptr) return;
    const std::string prefab = PrefabManager::instance != nullptr ? PrefabManager::instance->GetUIPrefab(PrefabManager::UI::FUSE) : "";
    engine::Application* app = engine::Application::Current();
    if (prefab.empty() || app == nullptr || !app->templates().Contains(prefab)) return;
    engine::GameObject* popup = app->templates().InstantiateData(prefab, Root(), [this](engine::GameObject* made) {
        // Attached while the object is being set up, so reforgePopup is already filled when
        // InstantiateData returns and its owner can be set below.
        reforgePopup = Ensure<ReforgePopup>(made);
    });
    if (popup == nullptr) return;
    popup->transform().SetLocalPosition({});
    popup->transform().SetLocalScale(engine::Vector3::One());
    MultiStringLabel::AddToAllLabels(popup);
    reforgePopup->inventoryUI = this;
    // It shows only once its button opens it.
    popup->SetActive(false);
}

void InventoryUI::ReforgeButtonClick() {
    if (reforgePopup != nullptr) reforgePopup->UIOn();
}

void InventoryUI::ShiftButtonClick() {
    if (transferPopup != nullptr) transferPopup->UIOn();
}

void InventoryUI::SkillItemButtonClick() {
    if (skillItemUI != nullptr) skillItemUI->UIOn();
}

void InventoryUI::InvenItemClick() {
    if (invenItemUI != nullptr) invenItemUI->UIOn();
}

void InventoryUI::CharacterClick() {
    if (invenCharacterAnimator != nullptr) invenCharacterAnimator->Play("Attack1");
}

void InventoryUI::ShowInfo(const std::string& text, engine::Vector3 localPosition) {
    if (invenInfoObj == nullptr) return;
    if (invenInfoLabel != nullptr) {
        invenInfoLabel->SetText(text);
        // Follows the new text, so the label must be written first: a width of 200 gives a
        // background of 250.
        if (invenInfoBgSprite != nullptr) invenInfoBgSprite->SetWidth(invenInfoLabel->width() + 50);
    }
    invenInfoObj->transform().SetLocalPosition(localPosition);
    invenInfoObj->SetActive(true);
}

void InventoryUI::HPClick() {
    if (characterObj == nullptr || hpObj == nullptr) return;
    // The stat object's position is relative to the character, so both are added to reach the
    // bubble's frame. With the character at (-200, 300) and the stat at (50, -40), the bubble
    // lands at (-10, 360).
    ShowInfo(MultiString::Text("message_statinfo_hp"),
             characterObj->transform().localPosition() + hpObj->transform().localPosition() + engine::Vector3{140, 100, 0});
}

void InventoryUI::AtkClick() {
    if (characterObj == nullptr || atkObj == nullptr) return;
    ShowInfo(MultiString::Text("message_statinfo_atk"),
             characterObj->transform().localPosition() + atkObj->transform().localPosition() + engine::Vector3{140, 100, 0});
}

void InventoryUI::StoneClick(int slot) {
    static constexpr const char* kWords[] = {"weapon", "armor", "glove", "boots", "ring", "necklace"};
    // The range is checked before slot - 1 indexes either array, so 0 and numbers above kSlots
    // show nothing.
    if (slot < 1 || slot > kSlots || stoneRootObj == nullptr || scrollObjs[slot - 1] == nullptr) return;
    // Slot 2 looks up "word_upgradeStone_armor". The position adds the stone row's offset to the
    // stone's own, as its parent is that row.
    ShowInfo(MultiString::Text(std::string("word_upgradeStone_") + kWords[slot - 1]),
             stoneRootObj->transform().localPosition() + scrollObjs[slot - 1]->transform().localPosition() + engine::Vector3{100, 150, 0});
}

void InventoryUI::EquipMaterialClick(const ItemObj& itemObj, const std::string& name) {
    if (invenInfoObj == nullptr) return;
    // The zero position is provisional; the next two lines replace it once the text is set.
    ShowInfo(name, {});
    // The cell lies inside a scrolling grid, so its local position says nothing about the bubble's
    // frame. Its world position is taken over, then shifted in local units.
    invenInfoObj->transform().SetPosition(itemObj.transform().position());
    invenInfoObj->transform().SetLocalPosition(invenInfoObj->transform().localPosition() + engine::Vector3{100, 30, 0});
}
