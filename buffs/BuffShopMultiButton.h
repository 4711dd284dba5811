#pragma once
#include "engine/Component.h"

#include <memory>
#include <vector>

class BuffShopUI;
class StageBuffData;

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

// One of the ten offers of the scroll dungeon's pick: a tap marks or unmarks it.
class BuffShopMultiButton : public engine::Component {
public:
    BuffShopUI* buffShopUI = nullptr;
    engine::UISprite* bgSprite = nullptr;
    engine::UISprite* iconSprite = nullptr;
    engine::UILabel* nameLabel = nullptr;
    engine::GameObject* selectObj = nullptr;
    engine::UIButton* selectButton = nullptr;
    std::shared_ptr<StageBuffData> buffData;
    int buttonIndex = 0;

    void Awake() override;
    void SetData(BuffShopUI* shop, int index, const std::shared_ptr<StageBuffData>& row);
    void SelectBuff();
};
