#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <memory>

namespace engine {
class UILabel;
}

class AccruePackageRewardData;
class AccruePackageUI;
class EquipmentData;
class InvenItemInfoObj;

// One step reward under the accrued stack's gauge: claimable once a cycle when the stack has reached
// its threshold; a press held 0.6 s shows the reward's name, a release after a drag does nothing.
class AccruePackageRewardObj : public engine::Component {
public:
    static constexpr float kHoldSeconds = 0.6f;
    static constexpr float kDragDistance = 0.08f;

    void Awake() override { Bind(); }
    void SetData(std::shared_ptr<const AccruePackageRewardData> row);
    void SetGainObj();
    void ButtonPress();
    void ButtonRelease();
    void GetButtonClick();
    void InfoOn();
    void CheckRedDot();
    const std::shared_ptr<const AccruePackageRewardData>& GetData() const { return data; }

    std::shared_ptr<const AccruePackageRewardData> data;
    std::shared_ptr<EquipmentData> equipmentData;
    AccruePackageUI* accruePackageUI = nullptr;
    InvenItemInfoObj* itemObj = nullptr;
    engine::UILabel* daysLabel = nullptr;
    engine::GameObject* redDotObj = nullptr;
    engine::GameObject* gainObj = nullptr;
    bool equipment = false;
    float pressTime = 0;
    engine::RoutineHandle pressCoroutine;
    bool pressOn = false;
    engine::Vector3 pressPosition;

private:
    engine::Routine PressCheck();
    bool Dragged() const;
    void Bind();
    bool bound = false;
};
