#pragma once
#include "engine/Component.h"

#include <memory>
#include <string>

namespace engine {
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine

class AchievementData;
class AchievementUI;

// One quest row of the achievement panel: its description, progress and reward, and the claim
// button that shows whether it can be claimed now.
class AchievementObj : public engine::Component {
public:
    AchievementUI* achievementUI = nullptr;
    std::shared_ptr<AchievementData> data;
    engine::UILabel* explainLabel = nullptr;
    engine::UILabel* countLabel = nullptr;
    engine::UIProgressBar* clearSlider = nullptr;
    engine::GameObject* clearObj = nullptr;
    engine::GameObject* getButtonObj = nullptr;
    engine::GameObject* rewardObj = nullptr;
    engine::UISprite* rewardIconSprite = nullptr;
    engine::UILabel* rewardNumLabel = nullptr;
    engine::GameObject* clearProgressObj = nullptr;
    engine::GameObject* redDotObj = nullptr;
    bool clear = false;
    // The counter read when the row was last drawn.
    int clearCount = 0;
    bool checkCount = false;

    // Makes the parts a row template lacks.
    void Awake() override;
    void SetData(std::shared_ptr<AchievementData> row);
    void SetClear(bool claimed);
    void ClearButtonClick();
    bool GetCheckCount() const { return checkCount; }
    bool GetClear() const { return clear; }

    // The word a rarity step reads as in a description (1 common to 12 myth + 1), "" for others.
    static std::string UpgradeRarityWord(int step);

private:
    void Bind();
    bool bound = false;
};
