#pragma once
#include "engine/DateTime.h"
#include "lobby/GrantWait.h"
#include "lobby/LobbyPanel.h"

#include <string>

class StartBonusRewardUI;
class StartBonusSelectUI;

// The start bonus: a new player picks one piece of equipment, waits three days and receives it at
// HERO rarity. Its state is the profile's "startBonus" entry, then "startBonusEnd".
class StartBonusUI : public LobbyPanel {
public:
    StartBonusSelectUI* selectUI = nullptr;
    StartBonusRewardUI* rewardUI = nullptr;
    std::string selectUid;
    engine::DateTime endDate;

    void Awake() override;
    void UIOn() override;
    void UIOff() override;
    void SetInfo();
    void SetSelectInfo(const std::string& uid, engine::DateTime end);
    void GetItem();
    // The bonus entry's text: its key, the uid and the date text joined by "/".
    static std::string EntryText(const std::string& key, const std::string& uid, engine::DateTime date);

private:
    GrantWait claim;
};
