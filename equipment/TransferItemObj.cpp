/*
 * Draws one candidate cell of the transfer list and passes its clicks on. Init fills the cell from
 * an owned item, ItemClick hands the cell's own record to the popup, and the popup answers by
 * marking cells through SetSelected. A click does nothing until transferPopup has been set.
 */
#include "equipment/TransferItemObj.h"

#include "data/EquipmentData.h"
#include "data/MultiString.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "equipment/TransferPopup.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

namespace {

using engine::FindChild;
using engine::FindChildComponent;

void SetText(engine::UILabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

}  // namespace

// Widgets already set are kept and the others are looked up by child name, so a second call
// refills the same cell. The record is a new object filled through SetData, so itemData is not the
// pointer the inventory holds.
void TransferItemObj::Init(const EquipmentData& item) {
    engine::GameObject* root = gameObject();
    if (nameLabel == nullptr) nameLabel = FindChildComponent<engine::UILabel>(root, "Name");
    if (iconSprite == nullptr) iconSprite = FindChildComponent<engine::UISprite>(root, "Icon");
    if (bgSprite == nullptr) bgSprite = FindChildComponent<engine::UISprite>(root, "BG");
    if (blockSpriteObj == nullptr) blockSpriteObj = FindChild(root, "Block");
    if (equipedObj == nullptr) equipedObj = FindChild(root, "Equiped");
    if (upgradeLabel == nullptr) upgradeLabel = FindChildComponent<engine::UILabel>(root, "Upgrade");
    itemData = std::make_shared<EquipmentData>();
    itemData->SetData(item);
    SetText(nameLabel, MultiString::Text(item.name));
    if (iconSprite != nullptr) iconSprite->SetSpriteName(item.iconName);
    if (item.upgrade > 0) SetText(upgradeLabel, std::to_string(item.upgrade));
    const Player* player = LoginManager::player.get();
    const auto equipped = player != nullptr ? player->GetEquip(static_cast<int>(item.equipmentType)) : nullptr;
    // Worn is decided by instance id, because name and icon do not tell two copies of one item
    // apart. Without a player the mark stays off.
    if (equipedObj != nullptr) equipedObj->SetActive(equipped != nullptr && equipped->instanceId == item.instanceId);
}

void TransferItemObj::SetSelected(bool selected) {
    if (bgSprite != nullptr) bgSprite->SetColor(selected ? engine::Color{1, 1, 0, 1} : engine::Color::White());
}

void TransferItemObj::SetBlock(bool block) {
    if (blockSpriteObj != nullptr) blockSpriteObj->SetActive(block);
}

void TransferItemObj::ItemClick() {
    if (transferPopup != nullptr) transferPopup->ItemSelect(itemData);
}
