#pragma once
#include "engine/Component.h"

#include <memory>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine
class EquipmentData;
class TransferPopup;

// A candidate of the transfer list: a copy of an owned item of the main item's slot.
class TransferItemObj : public engine::Component {
public:
    TransferPopup* transferPopup = nullptr;
    std::shared_ptr<EquipmentData> itemData;
    engine::UILabel* nameLabel = nullptr;
    engine::UISprite* iconSprite = nullptr;
    engine::UISprite* bgSprite = nullptr;
    engine::GameObject* blockSpriteObj = nullptr;
    engine::GameObject* equipedObj = nullptr;
    engine::UILabel* upgradeLabel = nullptr;
    int index = 0;

    void Init(const EquipmentData& item);
    void SetSelected(bool selected);
    void SetBlock(bool block);
    void ItemClick();
};
