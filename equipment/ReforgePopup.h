#pragma once
#include "engine/Component.h"

#include <memory>
#include <vector>

class EquipmentData;
class InventoryUI;
class ItemBundle;

// The fuse popup, as far as the inventory reaches it: its usable lists, which light the fuse dot,
// and its opening.
class ReforgePopup : public engine::Component {
public:
    InventoryUI* inventoryUI = nullptr;
    std::vector<std::shared_ptr<EquipmentData>> useEquipList;
    std::vector<std::shared_ptr<ItemBundle>> useBundleList;
    bool fuseAnimationOn = false;
    bool fuseAllCSOn = false;

    // Clears the selection and rebuilds the usable lists.
    void Init();
    // Rebuilds the usable lists from the inventory's bundle table.
    void SetList();
    void UIOn();
    void UIOff();
};
