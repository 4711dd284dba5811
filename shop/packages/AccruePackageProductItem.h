#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

#include <memory>

class AccruePackageProduct;
class InvenItemData;
class InvenItemInfoObj;

// One item slot of an accrued package cell: a tap buys the product, a press held 0.6 s shows the
// item's name.
class AccruePackageProductItem : public engine::Component {
public:
    static constexpr float kHoldSeconds = 0.6f;

    void Awake() override { Bind(); }
    void SetInvenItemData(std::shared_ptr<const InvenItemData> item, int num);
    void ButtonPress();
    void ButtonRelease();
    void InfoOn();

    AccruePackageProduct* accruePackageProduct = nullptr;
    std::shared_ptr<const InvenItemData> itemData;
    InvenItemInfoObj* itemObj = nullptr;
    int itemNum = 0;
    float pressTime = 0;
    engine::RoutineHandle pressCoroutine;
    bool pressOn = false;

private:
    engine::Routine PressCheck();
    void Bind();
    bool bound = false;
};
