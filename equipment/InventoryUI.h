#pragma once
#include "lobby/LobbyPanel.h"

// The inventory screen. Only what the profile and the sign-in call is here yet.
class InventoryUI : public LobbyPanel {
public:
    static inline InventoryUI* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void CheckEquipRarityAchievement() {}
    void SetItemList() {}
};
