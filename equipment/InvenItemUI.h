#pragma once
#include "engine/ui/UIReuseCell.h"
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

// One entry of the materials tab: a held item's row and the count held when the list was built.
class InvenItemCell : public engine::UIReuseCellData {
public:
    InvenItemUI* invenItemUI = nullptr;
    std::shared_ptr<InvenItemData> item;
    int num = 0;
};

// The view of a materials tab cell.
class InvenItemObj : public engine::UIReuseCell {
public:
    InvenItemUI* invenItemUI = nullptr;
    InvenItemInfoObj* invenItemInfoObj = nullptr;
    std::shared_ptr<InvenItemData> itemData;

    void Awake() override;
    void UpdateData(const std::shared_ptr<engine::UIReuseCellData>& data) override;
    void Init(const InvenItemCell& cellData);
    void ItemClick();
};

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
