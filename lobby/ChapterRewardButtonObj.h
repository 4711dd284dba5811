#pragma once
#include "engine/Component.h"

namespace engine {
class TweenRotation;
class TweenScale;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

class ChapterRewardUI;

// The lobby's chapter reward box: the next reward of the chapter track, grey once claimed, yellow and
// wobbling with its dot once reached, white before.
class ChapterRewardButtonObj : public engine::Component {
public:
    ChapterRewardUI* chapterRewardUI = nullptr;
    engine::UIButton* rewardButton = nullptr;
    engine::UISprite* chapterSprite = nullptr;
    engine::UILabel* chapterLabel = nullptr;
    engine::GameObject* redDotObj = nullptr;
    int stage = 0;
    int chapter = 0;
    int clear = 0;
    engine::TweenScale* rewardRedDotTweenScale = nullptr;
    engine::TweenRotation* rewardRedDotTweenRotation = nullptr;

    void Init(int stageNumber, int chapterNumber, int clearState);
    void RewardClick();
    // The box's reward: reached (by the profile's progress) or claimable.
    bool Reached() const;
};
