#pragma once
#include "engine/Component.h"

#include <string>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

// One reward of a hard stage's preview strip: its icon in the rarity's frame and its count.
class HardModeRewardItemObj : public engine::Component {
public:
    engine::UISprite* bgSprite = nullptr;
    engine::UISprite* iconSprite = nullptr;
    engine::UILabel* quantityLabel = nullptr;

    // The frame by rarity number, brown for any number that is no rarity above COMMON.
    void SetData(const std::string& iconName, int rarity, int quantity);
};
