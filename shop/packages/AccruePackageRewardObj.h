#pragma once
#include "engine/Math.h"
#include "lobby/TapOrHoldCell.h"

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
class AccruePackageRewardObj : public TapOrHoldCell {
public:
    static constexpr float kDragDistance = 0.08f;

    void Awake() override { Bind(); }
    void SetData(std::shared_ptr<const AccruePackageRewardData> row);
    void SetGainObj();
    void GetButtonClick();
    void InfoOn() override;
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
    engine::Vector3 pressPosition;

private:
    void Pressed() override { pressPosition = transform().position(); }
    void Tapped() override { GetButtonClick(); }
    bool Dragged() const override;
    void Bind();
    bool bound = false;
};
