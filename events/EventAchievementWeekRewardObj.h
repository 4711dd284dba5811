#pragma once
#include "lobby/TapOrHoldCell.h"

#include <memory>

namespace engine {
class TweenRotation;
class UILabel;
class UISprite;
}  // namespace engine

class EquipmentData;
class EventAchievementRewardData;
class EventAchievementWeekUI;
class InvenItemInfoObj;

// One reward on the seven-day track: available once the event's experience reaches its cost; a tap
// takes it, a press held for 0.6 s shows what it is.
class EventAchievementWeekRewardObj : public TapOrHoldCell {
public:
    std::shared_ptr<EventAchievementRewardData> data;
    std::shared_ptr<EquipmentData> equipmentData;
    EventAchievementWeekUI* eventAchievementWeekUI = nullptr;
    InvenItemInfoObj* equipmentObj = nullptr;
    engine::UISprite* itemObj = nullptr;
    engine::TweenRotation* itemTweenRotation = nullptr;
    engine::GameObject* getObj = nullptr;
    engine::GameObject* redDot = nullptr;
    engine::UILabel* expLabel = nullptr;
    int remain = 0;
    bool equipment = false;

    void Awake() override { Bind(); }
    void SetData(std::shared_ptr<EventAchievementRewardData> row);
    void SetRemain(int left);
    void CheckGettable();
    int GetCost() const;
    const std::shared_ptr<EventAchievementRewardData>& GetData() const { return data; }
    void GetButtonClick();
    void InfoOn() override;
    // The wobble of an available gift box runs.
    bool Wobbles() const;

private:
    void Tapped() override { GetButtonClick(); }
    void Bind();
    bool bound = false;
};
