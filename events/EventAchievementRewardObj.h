#pragma once
#include "engine/Component.h"

#include <memory>
#include <string>

namespace engine {
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

class EquipmentData;
class EventAchievementRewardData;
class EventAchievementUI;

// One row of the coin exchange: an item bundle for a coin cost, a limited number of times.
class EventAchievementRewardObj : public engine::Component {
public:
    std::shared_ptr<EventAchievementRewardData> data;
    EventAchievementUI* eventAchievementUI = nullptr;
    engine::UISprite* rewardBGSprite = nullptr;
    engine::UISprite* rewardIconSprite = nullptr;
    engine::UILabel* rewardLabel = nullptr;
    engine::UISprite* coinIconSprite = nullptr;
    engine::UILabel* coinLabel = nullptr;
    engine::UIButton* getButton = nullptr;
    engine::UILabel* getButtonLabel = nullptr;
    engine::UILabel* remainLabel = nullptr;
    engine::GameObject* partIconObj = nullptr;
    engine::UISprite* partIconSprite = nullptr;
    engine::GameObject* sIconObj = nullptr;
    engine::GameObject* sEffectObj = nullptr;
    engine::GameObject* redDot = nullptr;
    int remain = 0;
    std::string rewardName;
    std::shared_ptr<EquipmentData> equipmentData;
    bool equipment = false;

    void Awake() override { Bind(); }
    void SetData(std::shared_ptr<EventAchievementRewardData> row, const std::string& coinIcon);
    void SetRemain(int left);
    void GetButtonClick();
    void RewardClick();

    // The equipment record a reward row shows: the row's equipment at the row's rarity.
    static std::shared_ptr<EquipmentData> RewardEquipment(const EventAchievementRewardData& row);

private:
    void Bind();
    bool bound = false;
};
