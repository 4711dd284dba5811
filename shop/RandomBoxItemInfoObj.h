#pragma once
#include "engine/Component.h"

#include <memory>

class EquipmentData;
class InvenItemInfoObj;
class ShopRandomBoxItemListPopup;

// One icon of a box's item list: an item cell in information mode, which a tap opens in the
// shop's equipment information.
class RandomBoxItemInfoObj : public engine::Component {
public:
    ShopRandomBoxItemListPopup* shopRandomBoxItemListPopup = nullptr;
    InvenItemInfoObj* invenItemInfoObj = nullptr;
    std::shared_ptr<EquipmentData> data;
    int rarity = 0;

    // The template's icon, or a bare one, with its tap bound.
    static RandomBoxItemInfoObj* Create(engine::GameObject* parent, ShopRandomBoxItemListPopup* popup);
    // data is a display copy at rarity; the cell shows it at that rarity and never its level.
    void SetData(std::shared_ptr<EquipmentData> item, int itemRarity);
    void ItemClick();

    static constexpr const char* kTemplate = "UI/RandomBoxItemInfoObj";
};
