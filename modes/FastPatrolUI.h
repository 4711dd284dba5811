#pragma once
#include "engine/Math.h"
#include "lobby/LobbyPanel.h"

#include <vector>

class PatrolRewardObj;
class PatrolUI;

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

// The fast patrol popup: pays at once the patrol rewards of "patrol_fastTime" hours, for stamina or
// a rewarded ad within the day's allowances, without touching the running patrol.
class FastPatrolUI : public LobbyPanel {
public:
    PatrolUI* patrolUI = nullptr;
    engine::UILabel* remainCountLabel = nullptr;
    engine::UILabel* remainAdsCountLabel = nullptr;
    engine::UILabel* staminaLabel = nullptr;
    engine::UISprite* adSprite = nullptr;
    engine::GameObject* adRedDot = nullptr;
    engine::GameObject* rewardRoot = nullptr;
    std::vector<PatrolRewardObj*> patrolRewardObjs;
    int staminaCost = 0;
    bool getAllEquipment = true;

    // The amounts of one fast patrol, with the season pass's factor; fractions are dropped.
    struct Amounts {
        int intervals = 0;
        int gold = 0;
        int exp = 0;
        int scrolls = 0;
        int pieces = 0;
    };
    Amounts Compute() const;

    // Takes or makes its parts and binds "GetButton1" (the ad) and "GetButton2" (stamina).
    void Awake() override;
    void MakeParts();
    void UIOn() override;
    void SetReward();
    void CheckStaminaCost();
    void GetButton1Click();
    void GetButton2Click();
    void FastPatrolSuccess();
    bool CheckRedDot() override;
    // A rarity drawn in 1..2: COMMON or UNCOMMON.
    static int GetRandomRarity();

private:
    bool partsMade = false;
    void Toast(const char* code, engine::Vector3 from, engine::Vector3 to);
};
