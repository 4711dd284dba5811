#pragma once
#include "engine/ui/UIReuseCell.h"

#include <memory>

class InvenItemData;
class InvenItemInfoObj;
class InvenItemUI;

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
