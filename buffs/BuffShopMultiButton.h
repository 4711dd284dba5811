#pragma once
#include "engine/Component.h"

#include <array>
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

// One chosen buff shown in the confirm popup.
class BuffSelectObj : public engine::Component {
public:
    engine::UISprite* bgSprite = nullptr;
    engine::UISprite* iconSprite = nullptr;
    engine::UILabel* nameLabel = nullptr;
};

// Asks to confirm the buffs chosen in the ten-offer pick.
class BuffSelectPopupObj : public engine::Component {
public:
    BuffShopUI* buffShopUI = nullptr;
    engine::GameObject* ui = nullptr;
    engine::UILabel* titleLabel = nullptr;
    engine::GameObject* buffListGrid = nullptr;
    std::array<BuffSelectObj*, 3> buffSelectObjs{};
    engine::UIButton* confirmButton = nullptr;
    engine::UIButton* cancelButton = nullptr;

    void Awake() override;
    void Start() override;
    // Shows the first three of the chosen rows.
    void SetBuffList(const std::vector<std::shared_ptr<StageBuffData>>& rows);
    void UIOn();
    void UIOff();
    void ConfirmClick();
    void CancelClick();
};
