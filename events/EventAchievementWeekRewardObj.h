#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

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
class EventAchievementWeekRewardObj : public engine::Component {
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
    float pressTime = 0;
    engine::RoutineHandle pressCoroutine;
    bool pressOn = false;

    void Awake() override { Bind(); }
    void SetData(std::shared_ptr<EventAchievementRewardData> row);
    void SetRemain(int left);
    void CheckGettable();
    int GetCost() const;
    const std::shared_ptr<EventAchievementRewardData>& GetData() const { return data; }
    void ButtonPress();
    void ButtonRelease();
    void GetButtonClick();
    void InfoOn();
    // The wobble of an available gift box runs.
    bool Wobbles() const;

private:
    engine::Routine PressCheck();
    void Bind();
    bool bound = false;
};
