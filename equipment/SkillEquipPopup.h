#pragma once
#include "engine/Component.h"

#include <array>
#include <memory>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine
class ItemOptionObj;
class SkillItemData;
class SkillItemUI;

// The skill-book popup: a book's power and options, equipping it and opening its options.
class SkillEquipPopup : public engine::Component {
public:
    SkillItemUI* skillItemUI = nullptr;
    engine::GameObject* ui = nullptr;
    engine::UISprite* iconSprite = nullptr;
    engine::UISprite* iconBGSprite = nullptr;
    engine::UILabel* nameLabel = nullptr;
    engine::UILabel* explainLabel = nullptr;
    engine::GameObject* equipmentOptionRoot = nullptr;
    std::array<ItemOptionObj*, 4> optionObjs{};
    engine::UISprite* openOptionButton = nullptr;
    engine::UILabel* openOptionGoldLabel = nullptr;
    engine::UILabel* openOptionSoulLabel = nullptr;
    engine::GameObject* equipButton = nullptr;
    engine::UILabel* equipButtonLabel = nullptr;
    std::shared_ptr<SkillItemData> skillItemData;
    // Opened from a slot.
    bool equip = false;

    void Awake() override { Bind(); }
    void SetInfo(const std::shared_ptr<SkillItemData>& data, bool equipped);
    void UIOn();
    void UIOff();
    void CloseButtonClick() { UIOff(); }
    void EquipButtonClick() { Equip(); }
    void Equip();
    void OptionOpenButtonClick();
    // The four option rows and the open button from the book's options.
    void SetOptions();

private:
    void Bind();
    bool bound = false;
};
