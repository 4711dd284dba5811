#pragma once
#include "engine/Component.h"

#include <array>
#include <memory>
#include <vector>

class BuffSelectObj;
class BuffShopUI;
class StageBuffData;

namespace engine {
class GameObject;
class UIButton;
class UILabel;
}  // namespace engine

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
