#pragma once
#include "engine/Component.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine
class EquipmentPopup;

// The two-button question of the equipment popup: equip the shown item, or transfer onto it.
class TransferCheckPopup : public engine::Component {
public:
    engine::GameObject* ui = nullptr;
    EquipmentPopup* equipmentPopup = nullptr;
    engine::UISprite* stoneSprite = nullptr;
    engine::UILabel* goldLabel = nullptr;
    engine::UILabel* stoneLabel = nullptr;

    void Awake() override { Bind(); }
    void UIOn();
    void UIOff();
    void SetReturnItem(int equipmentType, int stoneNum, int goldNum);
    void Button1Click();
    void Button2Click();

private:
    void Bind();
    bool bound = false;
};
