#pragma once
#include "engine/Component.h"

#include <string>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class LevelRewardUI;

// One level on the level reward gauge: its number, its reward mark and the next-reward mark.
class LevelRewardPointObj : public engine::Component {
public:
    LevelRewardUI* levelRewardUI = nullptr;
    engine::UILabel* levelLabel = nullptr;
    engine::GameObject* rewardObj = nullptr;
    engine::UISprite* rewardIconSprite = nullptr;
    engine::UILabel* rewardNumLabel = nullptr;
    engine::GameObject* nextRewardLabel = nullptr;
    int level = 0;

    void SetLevelLabel(int levelNumber, bool next);
    // Shows or hides the reward mark; the icon and number are the panel's to fill.
    void SetReward(bool on, const std::string& iconName, int number);
    void CheckReward();
};
