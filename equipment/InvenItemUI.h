#pragma once
#include "equipment/InvenItemObj.h"
#include "lobby/LobbyPanel.h"

#include <memory>

namespace engine {
class UILabel;
class UIReuseGrid;
class UIScrollView;
class UISprite;
}  // namespace engine
class InvenItemData;
class InvenItemInfoObj;
class InvenItemUI;
class InventoryUI;

// The materials tab of the inventory: the held materials and consumables with their counts.
class InvenItemUI : public LobbyPanel {
public:
    InventoryUI* inventoryUI = nullptr;
    engine::UIScrollView* itemListReuseScrollView = nullptr;
    engine::UIReuseGrid* itemListReuseGrid = nullptr;
    bool init = false;
    engine::GameObject* invenInfoObj = nullptr;
    engine::UISprite* invenInfoBgSprite = nullptr;
    engine::UILabel* invenInfoLabel = nullptr;

    void Awake() override;
    void UIOn() override;
    void Init() override;
    void InitList();
    // Every held item that has a row, whatever its type.
    void RefreshItem();
    void ShowName(const InvenItemObj& cell);

private:
    void Fill(bool materialsOnly);
};
