/*
 * Leads the player from the lobby into the inventory, to a weapon, through the equipment popup and
 * back out to play, with steps tied to fixed page numbers. TutorialOn prepares what a page points
 * at; TutorialOff carries out the press the page stood for and lets the base follow the link or a
 * skip. Opening page 3 leaves weaponIndex and listEmpty for its closing, and opening page 4 leaves
 * the borrowed button and its old parent.
 */
#include "lobby/tutorials/LobbyTutorial1.h"

#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIReuseGrid.h"
#include "data/EquipmentData.h"
#include "equipment/EquipmentPopup.h"
#include "equipment/InventoryUI.h"
#include "equipment/ItemObj.h"
#include "lobby/LobbyUI.h"
#include "lobby/tutorials/LobbyTutorialSteps.h"
#include "lobby/tutorials/TutorialPage.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

#include <memory>

namespace {

constexpr const char* kPointedWeapon = "sword2";
// The inventory's list of every owned item.
constexpr int kAllEquipment = 0;
// A page number, passed as skip: closing page 6 is what shuts the inventory.
constexpr int kInventoryClosed = 6;

InventoryUI* Inventory() { return LobbyUI::instance != nullptr ? LobbyUI::instance->inventoryUI : nullptr; }

engine::GameObject* EquipButton() {
    InventoryUI* inventory = Inventory();
    return inventory != nullptr && inventory->equipmentPopup != nullptr
               ? engine::FindChild(inventory->equipmentPopup->gameObject(), "EquipButton")
               : nullptr;
}

// The list cell's view bound to a record, when it shows.
ItemObj* CellOf(engine::UIReuseGrid& grid, const std::shared_ptr<EquipmentData>& item) {
    for (engine::UIReuseCell* cell : grid.cells()) {
        // Compares the shared record itself, not its uid, so two owned items of the same kind are
        // told apart. A record with no active cell gives null, and callers must cope with that.
        auto* view = dynamic_cast<ItemObj*>(cell);
        if (view != nullptr && view->gameObject()->activeInHierarchy() && view->itemData == item) return view;
    }
    return nullptr;
}

}  // namespace

void LobbyTutorial1::BuildParts() {
    itemButtonObjTween = lobbytutorial::Highlight(*this, "ItemButtonTween");
    playButtonObj = lobbytutorial::Highlight(*this, "PlayButton");
    // A spare item cell, hidden until page 3, that stands in for the weapon's own list cell.
    engine::GameObject* target = engine::GameObject::Create("TargetEquip", gameObject());
    targetEquipObj = target->AddComponent<ItemObj>();
    target->SetActive(false);
}

bool LobbyTutorial1::CheckTutorial(TutoCheck trigger) { return lobbytutorial::Start(*this, trigger, TutoCheck::START); }

void LobbyTutorial1::PointAtWeapon() {
    // Index 0 is also the fallback: when no sword2 is owned, nothing is pointed at, but
    // PressWeapon still presses the first record.
    weaponIndex = 0;
    InventoryUI* inventory = Inventory();
    engine::UIReuseGrid* grid = inventory != nullptr ? inventory->itemListReuseGrids[kAllEquipment] : nullptr;
    // A missing grid and an empty one count alike. TutorialOff reads this flag at page 3 to choose
    // between pressing and skipping ahead.
    listEmpty = grid == nullptr || grid->items().empty();
    if (listEmpty) return;
    const auto& records = grid->items();
    int found = -1;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto* cell = dynamic_cast<const EquipmentCell*>(records[i].get());
        if (cell != nullptr && cell->equip != nullptr && cell->equip->uid == kPointedWeapon) {
            found = static_cast<int>(i);
            break;
        }
    }
    if (found == -1) return;
    weaponIndex = found;
    // The cast cannot give null here, since the search accepted this index only after the same
    // cast succeeded.
    const auto& record = *dynamic_cast<const EquipmentCell*>(records[static_cast<std::size_t>(found)].get());
    // Shown first: a list cell binds its own record as it shows.
    targetEquipObj->gameObject()->SetActive(true);
    targetEquipObj->inventoryUI = inventory;
    targetEquipObj->Init(record);
    // When the record has no visible cell, the copy stays where it was and the click point below
    // follows it there.
    if (ItemObj* cell = CellOf(*grid, record.equip)) lobbytutorial::PlaceOver(targetEquipObj->gameObject(), cell->gameObject());
    TutorialPage* page = tutoPage.size() > 3 ? tutoPage[3] : nullptr;
    if (page == nullptr) return;
    if (page->clickPoint != nullptr) {
        engine::Transform& click = page->clickPoint->transform();
        click.SetPosition(targetEquipObj->transform().position());
        // The offsets build on one another: click point, then marker, then label. With the click
        // point at (100, 50) after its own shift, the marker goes to (100, -114) and the label to
        // (-528, -114). The sums use local positions, so they line up only while the three share a
        // parent space.
        click.SetLocalPosition(click.localPosition() + engine::Vector3{0, -65, 0});
        if (!page->targetMarker.empty() && page->targetMarker[0] != nullptr) {
            engine::Transform& marker = page->targetMarker[0]->transform();
            marker.SetLocalPosition(click.localPosition() + engine::Vector3{0, -164, 0});
            if (page->textLabel != nullptr) {
                page->textLabel->transform().SetLocalPosition(marker.localPosition() + engine::Vector3{-628, 0, 0});
            }
        }
    }
}

void LobbyTutorial1::PressWeapon() {
    targetEquipObj->gameObject()->SetActive(false);
    InventoryUI* inventory = Inventory();
    engine::UIReuseGrid* grid = inventory != nullptr ? inventory->itemListReuseGrids[kAllEquipment] : nullptr;
    if (grid == nullptr || grid->items().empty()) return;
    // Reads the list afresh but trusts the index PointAtWeapon stored, so the list's order must
    // not change while page 3 is open.
    const auto* record = dynamic_cast<const EquipmentCell*>(grid->items()[static_cast<std::size_t>(weaponIndex)].get());
    if (record == nullptr) return;
    // The cell shown for the record, else its copy, which opens the same popup.
    ItemObj* cell = CellOf(*grid, record->equip);
    if (cell == nullptr) {
        targetEquipObj->gameObject()->SetActive(true);
        targetEquipObj->inventoryUI = inventory;
        targetEquipObj->Init(*record);
        cell = targetEquipObj;
    }
    cell->ItemClick();
    targetEquipObj->gameObject()->SetActive(false);
}

void LobbyTutorial1::TutorialOn(int index, float delay) {
    TutorialObj::TutorialOn(index, delay);
    TutorialPage* page = index < static_cast<int>(tutoPage.size()) ? tutoPage[index] : nullptr;
    switch (index) {
        case 3:
            PointAtWeapon();
            break;
        case 4:
            equipButton = EquipButton();
            // The popup's own button is moved under the page while page 4 shows. Its parent is
            // noted before SetParent replaces it, because TutorialOff needs it to put the button
            // back.
            if (engine::GameObject* button = equipButton; button != nullptr && page != nullptr) {
                equipButtonParent = button->transform().parent() != nullptr ? button->transform().parent()->gameObject() : nullptr;
                button->transform().SetParent(&page->ui->transform());
                if (page->clickPoint != nullptr) lobbytutorial::PlaceOver(page->clickPoint->gameObject(), button);
            }
            break;
        case 7:
            if (LobbyUI::instance != nullptr) lobbytutorial::PlaceOver(playButtonObj, LobbyUI::instance->playButtonObj);
            lobbytutorial::Show(playButtonObj, true);
            break;
        default:
            break;
    }
}

void LobbyTutorial1::TutorialOff(int index, int skip) {
    LobbyUI* lobby = LobbyUI::instance;
    switch (index) {
        case 0:
            if (lobby != nullptr && lobby->itemButton != nullptr) {
                lobbytutorial::Release(lobby->itemButton);
                lobbytutorial::PlaceOver(itemButtonObjTween, lobby->itemButton->gameObject());
            }
            lobbytutorial::Restart(itemButtonObjTween);
            break;
        case 1:
            lobbytutorial::Show(itemButtonObjTween, false);
            if (lobby != nullptr) lobby->InventoryButtonClick();
            // If GetEquip(1) already finds an item, the weapon pages have nothing to teach, so
            // page 6 opens in place of page 1's link, whatever skip the caller passed.
            if (LoginManager::player != nullptr && LoginManager::player->GetEquip(1) != nullptr) skip = kInventoryClosed;
            break;
        case 3:
            // No list at all: nothing to press, the tutorial goes on where the inventory closes.
            if (listEmpty) {
                targetEquipObj->gameObject()->SetActive(false);
                skip = kInventoryClosed;
            } else {
                PressWeapon();
            }
            break;
        case 4:
            // Under the page since it opened: the one it took.
            if (engine::GameObject* button = equipButton) {
                // The button goes back to the popup before the click is handled, so the popup is
                // whole again when EquipButtonClick runs and the page closes without the button
                // under it.
                if (equipButtonParent != nullptr) button->transform().SetParent(&equipButtonParent->transform());
                if (InventoryUI* inventory = Inventory(); inventory != nullptr && inventory->equipmentPopup != nullptr) {
                    inventory->equipmentPopup->EquipButtonClick();
                }
            }
            break;
        case 6:
            if (InventoryUI* inventory = Inventory()) inventory->UIOff();
            break;
        case 7:
            lobbytutorial::Show(playButtonObj, false);
            lobbytutorial::Unlock(Player::UnlockContents::ITEM);
            LoginManager::tutorialOn = false;
            ClearTutorial();
            // The base is called here and not at the end, so the page is closed and the time scale
            // is 1 before PlayButtonClick runs. The return keeps the call below from closing the
            // page a second time.
            TutorialObj::TutorialOff(index, skip);
            if (lobby != nullptr) lobby->PlayButtonClick();
            return;
        default:
            break;
    }
    // Carries the skip as the cases above may have changed it, so page 1 or 3 can jump to page 6.
    TutorialObj::TutorialOff(index, skip);
}

// Clears under the fixed name unlockItem, where the base would use tutorialName.
void LobbyTutorial1::ClearTutorial() { lobbytutorial::Cleared(TutorialManager::TutorialList::unlockItem, 1, false); }
