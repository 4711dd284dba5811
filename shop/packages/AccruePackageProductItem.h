#pragma once
#include "lobby/TapOrHoldCell.h"

#include <memory>

class AccruePackageProduct;
class InvenItemData;
class InvenItemInfoObj;

// One item slot of an accrued package cell: a tap buys the product, a press held 0.6 s shows the
// item's name.
class AccruePackageProductItem : public TapOrHoldCell {
public:
    void Awake() override { Bind(); }
    void SetInvenItemData(std::shared_ptr<const InvenItemData> item, int num);
    void InfoOn() override;

    AccruePackageProduct* accruePackageProduct = nullptr;
    std::shared_ptr<const InvenItemData> itemData;
    InvenItemInfoObj* itemObj = nullptr;
    int itemNum = 0;

private:
    void Tapped() override;
    void Bind();
    bool bound = false;
};
