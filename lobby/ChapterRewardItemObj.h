#pragma once
#include "engine/Component.h"

#include <string>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

// One cell of the chapter reward's preview: an icon and its number.
class ChapterRewardItemObj : public engine::Component {
public:
    engine::UISprite* iconSprite = nullptr;
    engine::UILabel* numLabel = nullptr;

    void SetInfo(const std::string& iconName, int number);
};
