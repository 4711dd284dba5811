#pragma once
#include "engine/Component.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

// One chosen buff shown in the ten-offer pick's confirm popup.
class BuffSelectObj : public engine::Component {
public:
    engine::UISprite* bgSprite = nullptr;
    engine::UISprite* iconSprite = nullptr;
    engine::UILabel* nameLabel = nullptr;
};
