#pragma once
#include "modes/StageListObj.h"

#include <vector>

class HardModeData;
class HardModeRewardItemObj;
class HardModeUI;

namespace engine {
class TweenRotation;
class TweenScale;
class UIButton;
}  // namespace engine

// A hard stage's cell: the stage cell with the gift box of its one-time reward and the strip that
// previews the reward.
class HardListObj : public StageListObj {
public:
    HardModeUI* hardModeUI = nullptr;
    std::shared_ptr<HardModeData> hardModeData;
    engine::UIButton* rewardButton = nullptr;
    engine::GameObject* rewardButtonRedDot = nullptr;
    engine::TweenScale* rewardTweenScale = nullptr;
    engine::TweenRotation* rewardTweenRotation = nullptr;
    engine::GameObject* rewardInfoObj = nullptr;
    engine::UISprite* rewardInfoBG = nullptr;
    // The preview item template.
    std::string rewardInfoItemObj = "UI/HardModeRewardItemObj";
    std::vector<HardModeRewardItemObj*> rewardItems;
    // The reward state last shown: 0 not cleared, 1 waiting, 2 taken.
    int clear = 0;

    void Init(std::shared_ptr<StageData> data) override;
    void SetRewardState(int state);
    void RewardClick();

private:
    void BindReward();
    void AddPreview(int index, const std::string& icon, int rarity, int quantity);
};
