#pragma once
#include "lobby/LobbyPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class UIProgressBar;
class UISprite;
}  // namespace engine

class LevelRewardCheckPopup;
class LevelRewardPointObj;
class PlayerLevelData;

// The level reward panel: a point per player level with its first reward on a gauge filled to the
// player's level, the next reward marked, and the check popup of one level.
class LevelRewardUI : public LobbyPanel {
public:
    engine::UIProgressBar* levelGaugeSprite = nullptr;
    engine::UISprite* levelGaugeDragSprite = nullptr;
    std::vector<std::shared_ptr<PlayerLevelData>> levelRewardList;
    engine::GameObject* rewardGridObj = nullptr;
    std::string levelPointObjPrefab = "UI/LevelRewardPoint";
    LevelRewardCheckPopup* levelRewardCheckPopup = nullptr;
    std::vector<LevelRewardPointObj*> points;

    // Makes its grid and check popup when the template has none.
    void Awake() override;
    // Shows the panel with its points for the player's level now.
    void UIOn() override;
    void UIOff() override;
    void SetList();
    void ShowReward(int level);
    // The first level above the player's that carries a reward, 0 when none does.
    static int NextRewardLevel(int playerLevel);

private:
    LevelRewardPointObj* Point(std::size_t at);
};
