#pragma once
#include "lobby/RewardListPopup.h"

namespace engine {
class UILabel;
}

// The level-up popup: the level reached over the reward cells, each with its count.
class LevelUpPopup : public RewardListPopup {
public:
    engine::UILabel* levelLabel = nullptr;
    engine::GameObject* itmeListGrid = nullptr;

    // Takes "UI/Level" and "UI/Grid" when not linked.
    void Awake() override;
    void SetPopup(const std::string& level, const std::vector<std::string>& iconList, const std::vector<int>& countList,
                  const std::vector<ItemData::Rarity>* rarityList);
};
