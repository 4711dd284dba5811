#pragma once
#include "engine/Component.h"
#include "modes/DailyDungeonEffectData.h"

#include <memory>
#include <vector>

class SpecialDungeonUI;

namespace engine {
class TweenRotation;
class TweenScale;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

// The daily dungeon's section of the special dungeon panel: entries left, the day's effect icons
// with their information, the start and the gift box of the first clear of the day.
class SpecialDailyDungeon : public engine::Component {
public:
    SpecialDungeonUI* specialDungeonUI = nullptr;
    engine::UILabel* remainCountLabel = nullptr;
    std::vector<engine::GameObject*> buffIconObj;
    std::vector<engine::UISprite*> buffIconSprite;
    std::vector<std::shared_ptr<DailyDungeonEffectData>> dailyDungeonEffectDatas;
    engine::UIButton* getRewardButton = nullptr;
    engine::GameObject* rewardRedDot = nullptr;
    // The gift box's wobble while its reward waits; the dot on the box wobbles with it.
    engine::TweenScale* rewardRedDotTweenScale = nullptr;
    engine::TweenRotation* rewardRedDotTweenRotation = nullptr;
    engine::GameObject* playRedDot = nullptr;
    engine::GameObject* rewardInfoObj = nullptr;
    engine::UILabel* rewardLabel = nullptr;

    // Takes or makes its parts under the panel's root and binds them.
    void MakeParts(engine::GameObject* root);
    void SetBuff(const std::vector<std::shared_ptr<DailyDungeonEffectData>>& rows);
    void Buff1Click();
    void Buff2Click();
    void Buff3Click();
    void RewardInfoClick();
    void SetRemainCountLabel();
    bool CheckRewardRedDot();
    bool CheckPlayRedDot();
    void StartButtonClick();
    void GetRewardButtonClick();
    void GetRewardSuccess();

private:
    void BuffInfo(std::size_t at, engine::Vector3 offset);
};
