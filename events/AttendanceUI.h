#pragma once
#include "engine/DateTime.h"
#include "lobby/GrantWait.h"
#include "lobby/LobbyPanel.h"

#include <memory>
#include <string>
#include <vector>

class AttendanceData;
class AttendanceItemObj;
struct GrantLines;
class TextPopup;

// The daily attendance calendar: a grid of days (or the seven-day layout of a new player's
// calendar), the claimed days marked, today's claim through its cell. Closing it runs the lobby's
// monthly package offer, which waited for it.
class AttendanceUI : public LobbyPanel {
public:
    engine::GameObject* inputDaysUI = nullptr;
    engine::GameObject* inputDaysUI2 = nullptr;
    engine::GameObject* sevenDaysUI = nullptr;
    engine::GameObject* attendanceListRoot = nullptr;
    std::string attendanceItemPrefab = "UI/AttendanceItemObj";
    bool create = false;
    std::vector<AttendanceItemObj*> attendanceItemObjList;
    AttendanceItemObj* attendanceItemObjs[7] = {};
    engine::GameObject* textPopupRoot = nullptr;
    std::vector<TextPopup*> textPopupList;
    bool sevenDays = false;
    // The last floating message, for the driver and tests.
    std::string lastTextPopup;
    // What the last claim did: the day claimed (0 when refused) and its lines.
    int lastClaimDay = 0;

    void Awake() override;
    void UIOn() override;
    void UIOff() override;
    void CreateItemList();
    void GetReward(const AttendanceData& row);
    void ShowTextPopup(const std::string& text);
    // The cell that shows the day to claim now, or none when every day is claimed.
    AttendanceItemObj* NextCell() const;

    // A claim last made at last is due again at now: another game day (05:00 to 04:59) has begun.
    static bool Due(engine::DateTime last, engine::DateTime now);
    // The refusal of a tap on day `day` when no claim is due, with `claimed` days claimed.
    static const char* RefusalCode(int day, int claimed);
    // The lines of a day: a random box opens once per unit of its count; none for kind NONE.
    static GrantLines DayLines(const AttendanceData& row);
    // A day that creates equipment needs room in the inventory.
    static bool NeedsRoom(const AttendanceData& row);
    // A cell made from the template, or from parts when there is none, under parent.
    static AttendanceItemObj* MakeCell(const std::string& prefab, engine::GameObject* parent);
    // Cell i of a grid of seven a line.
    static engine::Vector3 GridPlace(int i, float lineStep);
    static void PlaySound(const AttendanceData& row);

private:
    AttendanceItemObj* Cell(int i) const;
    GrantWait claim;
};
