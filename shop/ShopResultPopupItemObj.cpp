/*
 * Builds one cell of the result popup and fills it from an item row. Create makes the child
 * widgets once, and the Init that takes an ItemData can then be called on the same cell
 * repeatedly, because it sets each mark either on or off.
 */
#include "shop/ShopResultPopupItemObj.h"

#include "data/EquipmentData.h"
#include "data/MultiString.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UISprite.h"
#include "lobby/GetItemListObj.h"
#include "lobby/PanelParts.h"

ShopResultPopupItemObj* ShopResultPopupItemObj::Create(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::Create("ResultItem", parent);
    root->transform().SetLocalScale(engine::Vector3::One());
    auto* item = root->AddComponent<ShopResultPopupItemObj>();
    item->bgSprite = lobbyparts::Widget<engine::UISprite>(root, "BG");
    item->iconSprite = lobbyparts::Widget<engine::UISprite>(root, "Icon");
    item->nameLabel = lobbyparts::Widget<engine::UILabel>(root, "NameLabel", {0, -90, 0});
    item->numLabel = lobbyparts::Widget<engine::UILabel>(root, "NumLabel", {50, -50, 0});
    item->partIconObj = lobbyparts::Child(root, "PartIcon", {-50, 50, 0});
    // The object is kept for showing and hiding the mark, the sprite on it for changing the
    // picture.
    item->partIconSprite = engine::TakeOrAdd<engine::UISprite>(item->partIconObj);
    item->sObj = lobbyparts::Child(root, "S", {50, 50, 0});
    return item;
}

const char* ShopResultPopupItemObj::FrameOf(int rarity) {
    // Takes the rarity as the int value of ItemData::Rarity. A value without a case of its own
    // gets the brown frame, so the result is never null.
    switch (static_cast<ItemData::Rarity>(rarity)) {
        case ItemData::Rarity::UNCOMMON: return "equipment_frame_green";
        case ItemData::Rarity::RARE: return "equipment_frame_blue";
        case ItemData::Rarity::HERO: return "equipment_frame_purple";
        case ItemData::Rarity::LEGEND: return "equipment_frame_yellow";
        case ItemData::Rarity::MYTH: return "equipment_frame_red";
        default: return "equipment_frame_brown";
    }
}

void ShopResultPopupItemObj::Init(const ItemData& data, int num) {
    uid = data.uid;
    rarity = static_cast<int>(data.GetRarity());
    if (iconSprite != nullptr) iconSprite->SetSpriteName(data.iconName);
    engine::SetText(nameLabel, MultiString::Text(data.name));
    // A count of 1 is written as "1"; only 0 and below leave the label empty.
    engine::SetText(numLabel, num >= 1 ? std::to_string(num) : "");
    if (bgSprite != nullptr) bgSprite->SetSpriteName(FrameOf(rarity));
    // The object's real type decides whether it is equipment, so the caller has to pass the full
    // row and not a sliced ItemData copy.
    if (const auto* equipment = dynamic_cast<const EquipmentData*>(&data)) {
        engine::Show(partIconObj, true);
        if (partIconSprite != nullptr) partIconSprite->SetSpriteName(GetItemListObj::SlotSprite(static_cast<int>(equipment->equipmentType)));
        engine::Show(sObj, data.relic);
    } else {
        // Needed because cells are reused: without it a cell that showed equipment before would
        // keep its slot and relic marks on the next item.
        engine::Show(partIconObj, false);
        engine::Show(sObj, false);
    }
}

void ShopResultPopupItemObj::Init(const std::string& icon, const std::string& name) {
    // Changes the icon and name only; count, frame, marks, uid and rarity stay as they were.
    if (iconSprite != nullptr) iconSprite->SetSpriteName(icon);
    engine::SetText(nameLabel, name);
}
