/*
 * Walks the player through a weapon's first level-up and then the fuse popup, opening screens and
 * pressing buttons for the player as pages close. TutorialOn prepares what a page shows;
 * TutorialOff acts on its closing and then lets the base class move on. Page 3 decides the route:
 * with a weapon still to level it goes on through the upgrade pages, otherwise it jumps to page 9.
 * ITEMUP is unlocked on either route, at page 5 or at the jump, and the start bonus is seeded at
 * page 5 or, failing that, at page 11.
 */
#include "lobby/tutorials/LobbyTutorial2.h"

#include "data/EquipmentData.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIReuseGrid.h"
#include "equipment/CharacterEquipObj.h"
#include "equipment/EquipmentPopup.h"
#include "equipment/InventoryUI.h"
#include "equipment/ItemObj.h"
#include "lobby/LobbyUI.h"
#include "lobby/tutorials/LobbyTutorialSteps.h"
#include "lobby/tutorials/TutorialPage.h"
#include "online/LoginManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"

namespace {

// The profile's equip slot and the grid list both count the weapon as 1, while WeaponSlot reads it
// at place 0 of characterEquipObjs.
constexpr int kWeapon = 1;
constexpr int kFusePage = 9;
constexpr const char* kStartBonus = "startBonus";

InventoryUI* Inventory() { return LobbyUI::instance != nullptr ? LobbyUI::instance->inventoryUI : nullptr; }
EquipmentPopup* Popup() { return Inventory() != nullptr ? Inventory()->equipmentPopup : nullptr; }
CharacterEquipObj* WeaponSlot() { return Inventory() != nullptr ? Inventory()->characterEquipObjs[0] : nullptr; }

void UnlockItemUp() {
    if (LoginManager::player == nullptr) return;
    LoginManager::player->ClearTutorial("unlockItemUp");
    LoginManager::player->UnlockContent(static_cast<int>(Player::UnlockContents::ITEMUP));
}

void SaveLocally() {
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData_Local(Player::ServerTime());
}

}  // namespace

// Does nothing when the entry exists, so page 5 and page 11 can both call it without resetting a
// choice the player has made.
void LobbyTutorial2::SeedStartBonus() {
    Player* player = LoginManager::player.get();
    if (player == nullptr || player->bonusDic.ContainsKey(kStartBonus)) return;
    // No item chosen, and the earliest date.
    const std::string entry = std::string(kStartBonus) + "//" + TimeServer::GetDateTimeString(engine::DateTime::MinValue());
    player->bonusDic.Set(kStartBonus, entry);
    if (InventoryUI* inventory = Inventory()) inventory->startBonusOn = true;
}

// Must run before any page opens: page 4 uses selectEquipmentObj without a null test.
void LobbyTutorial2::BuildParts() {
    invenButtonObj = lobbytutorial::Highlight(*this, "InvenButton");
    upgradeButtonObjTween = lobbytutorial::Highlight(*this, "UpgradeButtonTween");
    upStoneButtonObjTween = lobbytutorial::Highlight(*this, "UpStoneButtonTween");
    equipCloseButtonObj = lobbytutorial::Highlight(*this, "EquipCloseButton");
    fuseButtonObjTween = lobbytutorial::Highlight(*this, "FuseButtonTween");
    unlockBlackObj = lobbytutorial::Highlight(*this, "UnlockBlack");
    engine::GameObject* slot = engine::GameObject::Create("SelectEquipment", gameObject());
    selectEquipmentObj = slot->AddComponent<CharacterEquipObj>();
    slot->SetActive(false);
}

bool LobbyTutorial2::CheckTutorial(TutoCheck trigger) { return lobbytutorial::Start(*this, trigger, TutoCheck::START); }

void LobbyTutorial2::TutorialOn(int index, float delay) {
    TutorialObj::TutorialOn(index, delay);
    LobbyUI* lobby = LobbyUI::instance;
    InventoryUI* inventory = Inventory();
    Player* player = LoginManager::player.get();
    switch (index) {
        case 2:
            if (lobby != nullptr && lobby->itemButton != nullptr) {
                lobbytutorial::PlaceOver(invenButtonObj, lobby->itemButton->gameObject());
            }
            lobbytutorial::Show(invenButtonObj, true);
            break;
        case 3: {
            // Only a player with an empty weapon slot gets one: the first cell of the weapon grid
            // is equipped. An occupied slot, an empty list or a first cell without equipment
            // leaves everything as it is.
            engine::UIReuseGrid* weapons = inventory != nullptr ? inventory->itemListReuseGrids[kWeapon] : nullptr;
            if (player == nullptr || player->GetEquip(kWeapon) != nullptr || weapons == nullptr || weapons->items().empty()) break;
            const auto* first = dynamic_cast<const EquipmentCell*>(weapons->items().front().get());
            if (first == nullptr || first->equip == nullptr) break;
            player->ChangeEquip(kWeapon, first->equip);
            LoginManager::inventoryRefresh = true;
            inventory->Init();
            break;
        }
        case 4:
            if (CharacterEquipObj* slot = WeaponSlot()) {
                selectEquipmentObj->SetEquipment(slot->GetEquipmentData());
                lobbytutorial::PlaceOver(selectEquipmentObj->gameObject(), slot->gameObject());
            }
            lobbytutorial::Show(selectEquipmentObj->gameObject(), true);
            break;
        case 5:
            lobbytutorial::Show(upStoneButtonObjTween, false);
            lobbytutorial::Show(upgradeButtonObjTween, false);
            if (inventory != nullptr) lobbytutorial::Show(inventory->stoneRootObj, true);
            if (EquipmentPopup* popup = Popup(); popup != nullptr && popup->upgradeButton != nullptr && index < PageCount()) {
                // The parent is read before the move; read afterwards it would be the page, and
                // page 5's closing could not put the button back.
                engine::Transform* parent = popup->upgradeButton->transform().parent();
                upgradeButtonParent = parent != nullptr ? parent->gameObject() : nullptr;
                if (TutorialPage* page = tutoPage[static_cast<std::size_t>(index)]) {
                    popup->upgradeButton->transform().SetParent(&page->ui->transform());
                }
                popup->upgradeButton->SetActive(true);
                lobbytutorial::Show(popup->upgradeAllButton, true);
            }
            break;
        case 8:
            if (EquipmentPopup* popup = Popup()) {
                // Found by name; when the popup has no such child the marker still shows, at the
                // place it had.
                if (engine::Transform* close = popup->transform().Find("CloseButton")) {
                    lobbytutorial::PlaceOver(equipCloseButtonObj, close->gameObject());
                }
            }
            lobbytutorial::Show(equipCloseButtonObj, true);
            break;
        case kFusePage:
            lobbytutorial::Restart(fuseButtonObjTween);
            if (inventory != nullptr) lobbytutorial::Show(inventory->fuseButtonObj, true);
            break;
        default:
            break;
    }
}

void LobbyTutorial2::TutorialOff(int index, int skip) {
    LobbyUI* lobby = LobbyUI::instance;
    InventoryUI* inventory = Inventory();
    switch (index) {
        case 0:
            if (lobby != nullptr) lobbytutorial::Release(lobby->itemButton);
            break;
        case 2:
            lobbytutorial::Show(invenButtonObj, false);
            if (lobby != nullptr) lobby->InventoryButtonClick();
            break;
        case 3: {
            const CharacterEquipObj* slot = WeaponSlot();
            const auto& weapon = slot != nullptr ? slot->GetEquipmentData() : nullptr;
            // Levelling is passed over when ITEMUP is already unlocked or the weapon has reached
            // level 2: such a weapon sets skip to 9, while a level 1 weapon with ITEMUP locked
            // keeps the skip it was called with.
            const bool unlocked = LobbyUI::ContentUnlocked(static_cast<int>(Player::UnlockContents::ITEMUP));
            // An empty first slot has nothing to level: the tutorial goes on at its fuse part.
            if (unlocked || weapon == nullptr || weapon->level >= 2) {
                // Pages 4 and 5 are jumped over, so the unlock that page 5 would have made is done
                // here.
                UnlockItemUp();
                skip = kFusePage;
            }
            break;
        }
        case 4:
            lobbytutorial::Show(selectEquipmentObj->gameObject(), false);
            if (CharacterEquipObj* slot = WeaponSlot()) slot->EquipClick();
            lobbytutorial::Restart(upgradeButtonObjTween);
            break;
        case 5:
            if (EquipmentPopup* popup = Popup(); popup != nullptr && popup->upgradeButton != nullptr) {
                // The button goes back under its own parent before the click, so it does not stay
                // on the page.
                if (upgradeButtonParent != nullptr) popup->upgradeButton->transform().SetParent(&upgradeButtonParent->transform());
                popup->UpgradeButtonClick();
                // Off and then on, so that the button goes through a real activation even when it
                // was already active.
                popup->upgradeButton->SetActive(false);
                popup->upgradeButton->SetActive(true);
            }
            UnlockItemUp();
            SeedStartBonus();
            SaveLocally();
            break;
        case 6:
            lobbytutorial::Show(unlockBlackObj, false);
            break;
        case 8:
            lobbytutorial::Show(equipCloseButtonObj, false);
            if (EquipmentPopup* popup = Popup()) popup->CloseButtonClick();
            break;
        case kFusePage:
            lobbytutorial::Show(fuseButtonObjTween, false);
            if (inventory != nullptr) inventory->ReforgeButtonClick();
            break;
        case 11: {
            LoginManager::tutorialOn = false;
            const Player* player = LoginManager::player.get();
            // After the jump from page 3 to page 9, page 5 never ran, so the bonus is seeded here.
            // With the entry present, neither the seeding nor the save is repeated.
            if (player != nullptr && !player->bonusDic.ContainsKey(kStartBonus)) {
                SeedStartBonus();
                SaveLocally();
            }
            ClearTutorial();
            break;
        }
        default:
            break;
    }
    // Kept last, since page 3 may have rewritten skip.
    TutorialObj::TutorialOff(index, skip);
}

void LobbyTutorial2::ClearTutorial() { lobbytutorial::Cleared(TutorialManager::TutorialList::unlockItemUp, 2, true); }
