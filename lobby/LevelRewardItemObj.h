#pragma once
#include "engine/Component.h"

#include <string>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

// One reward cell of the level reward panel.
class LevelRewardItemObj : public engine::Component {
public:
    engine::UISprite* iconSprite = nullptr;
    engine::UILabel* quantityLabel = nullptr;

    void SetData(const std::string& iconName, const std::string& quantityText);
};
