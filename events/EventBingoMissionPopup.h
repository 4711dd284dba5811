#pragma once
#include "data/OrderedDic.h"
#include "engine/Component.h"

#include <string>
#include <vector>

class BingoEventUI;
class EventBingoMissionObj;

// The bingo board's list of the day's missions, each paying tickets 1 once reached.
class EventBingoMissionPopup : public engine::Component {
public:
    BingoEventUI* bingoEventUI = nullptr;
    engine::GameObject* ui = nullptr;
    engine::GameObject* missionGrid = nullptr;
    std::vector<EventBingoMissionObj*> missionObjList;
    std::string missionPrefab = "UI/EventBingoMissionObj";

    void Awake() override;
    void UIOn();
    void UIOff();
    bool IsOpen() const;
    // One row a mission, in the order of the states: the event's name number picks the ticket icon.
    void SetMission(int rewardIndex, const OrderedDic<int, int>& stateDic);
    void ClearMission(int objIndex, int uid);
};
