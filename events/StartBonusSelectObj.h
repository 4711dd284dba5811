#pragma once
#include "engine/Component.h"

#include <memory>

class EquipmentData;
class InvenItemInfoObj;
class StartBonusSelectUI;

// One piece of equipment on offer, shown at HERO rarity; a tap selects it.
class StartBonusSelectObj : public engine::Component {
public:
    StartBonusSelectUI* startBonusSelectUI = nullptr;
    InvenItemInfoObj* itemObj = nullptr;
    engine::GameObject* selectObj = nullptr;
    engine::GameObject* hitObj = nullptr;
    std::shared_ptr<EquipmentData> equipmentData;
    int index = 0;
    bool selected = false;

    void SetData(StartBonusSelectUI* selectUI, const std::shared_ptr<EquipmentData>& equipment, int at);
    void SetSelected(bool on);
    void ItemClick();
};
