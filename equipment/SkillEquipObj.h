#pragma once
#include "engine/Component.h"

#include <memory>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine
class SkillItemData;
class SkillItemUI;

// A skill slot of the skill-book screen: main skill, sub skill 1 or sub skill 2.
class SkillEquipObj : public engine::Component {
public:
    SkillItemUI* skillItemUI = nullptr;
    engine::UISprite* iconSprite = nullptr;
    engine::UISprite* bgSprite = nullptr;
    engine::UILabel* rarityLabel = nullptr;
    std::shared_ptr<SkillItemData> skillItemData;

    void SetEquipment(const std::shared_ptr<SkillItemData>& equip);
    void Refresh();
    void EquipClick();
};
