#pragma once
#include "engine/DateTime.h"
#include "lobby/GrantWait.h"
#include "lobby/LobbyPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class UILabel;
}  // namespace engine

class AttendanceData;
class AttendanceItemObj;
class EventData;
class TextPopup;

// An attendance event's calendar: the "EVENT" rows of its index, one claim per game day in order,
// its count and last claim kept in the profile's joined-event lists.
class EventAttendanceUI : public LobbyPanel {
public:
    engine::UILabel* titleLabel1 = nullptr;
    engine::UILabel* titleLabel2 = nullptr;
    engine::GameObject* inputDaysUI = nullptr;
    engine::GameObject* inputDaysUI2 = nullptr;
    engine::GameObject* attendanceListRoot = nullptr;
    std::string attendanceItemPrefab = "UI/AttendanceItemObj";
    engine::GameObject* attendanceListRoot2 = nullptr;
    std::string attendanceItemPrefab2 = "UI/AttendanceItemObj";
    bool create = false;
    std::vector<AttendanceItemObj*> attendanceItemObjList;
    engine::GameObject* textPopupRoot = nullptr;
    std::vector<TextPopup*> textPopupList;
    std::shared_ptr<EventData> eventData;
    int lobbyEventIndex = 0;
    int rewardIndex = 0;
    engine::DateTime lastGetRewardDate;
    std::string lastTextPopup;
    int lastClaimDay = 0;

    void Awake() override;
    void Init() override;
    void UIOn() override;
    void UIOff() override;
    void CreateItemList();
    void GetReward(const AttendanceData& row);
    void ShowTextPopup(const std::string& text);
    void SetEventData(std::shared_ptr<EventData> data) { eventData = std::move(data); }
    const std::shared_ptr<EventData>& GetEventData() const { return eventData; }
    void SetLobbyEventIndex(int index) { lobbyEventIndex = index; }
    int GetLobbyEventIndex() const { return lobbyEventIndex; }
    // The month a calendar title names: the previous one before 05:00 of a month's first day.
    static int TitleMonth(engine::DateTime now);
    static std::string Title(engine::DateTime now);

private:
    std::string RowsName() const;
    int JoinedAt() const;
    void SetRedDot(bool on);
    GrantWait claim;
};
