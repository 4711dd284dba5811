#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

#include <memory>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class AttendanceData;
class AttendanceUI;
class EquipmentData;
class EventAttendanceUI;

// One day of a calendar: its day, its reward (a plain icon with its count, or a framed box for
// equipment and random boxes), and the claimed, claimable and highlight marks. A tap claims; a long
// press on equipment shows it.
class AttendanceItemObj : public engine::Component {
public:
    // The calendar that owns the cell: the daily one or an event's.
    AttendanceUI* attendanceUI = nullptr;
    EventAttendanceUI* eventAttendanceUI = nullptr;
    engine::UILabel* dayLabel = nullptr;
    engine::UISprite* bgSprite = nullptr;
    engine::UISprite* iconSprite = nullptr;
    engine::UILabel* quantityLabel = nullptr;
    engine::GameObject* clearObj = nullptr;
    engine::GameObject* getableObj = nullptr;
    engine::GameObject* backLightObj = nullptr;
    engine::GameObject* boxObj = nullptr;
    engine::UISprite* boxBgSprite = nullptr;
    engine::UISprite* boxIconSprite = nullptr;
    engine::GameObject* boxSObj = nullptr;
    int iconLength = 100;
    std::shared_ptr<AttendanceData> data;
    bool clear = false;
    std::shared_ptr<EquipmentData> equipmentData;
    bool equipment = false;
    bool pressOn = false;

    // Takes its parts by name, making the ones a template lacks.
    void Awake() override;
    void SetData(const std::shared_ptr<AttendanceData>& row);
    void SetClear(bool on);
    void SetGetableObj(bool on);
    void SetBackLight(bool on);
    void SetBGSprite(const std::string& name);
    void ButtonPress();
    void ButtonRelease();
    void ItemClick();
    void InfoOn();

private:
    void Bind();
    engine::Routine PressWait();
    bool bound = false;
    engine::RoutineHandle pressWait;
    bool longPressShown = false;
};
