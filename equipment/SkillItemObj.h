#pragma once
#include "engine/Component.h"

#include <memory>
#include <string>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine
class InvenItemInfoObj;
class SkillItemData;
class SkillItemUI;

// A book cell of the skill-book screen; hidden while its book is in its slot.
class SkillItemObj : public engine::Component {
public:
    SkillItemUI* skillItemUI = nullptr;
    InvenItemInfoObj* invenItemInfoObj = nullptr;
    std::shared_ptr<SkillItemData> skillItemData;
    engine::UISprite* iconSprite = nullptr;
    engine::UILabel* rarityLabel = nullptr;
    // Tinted green while the book is picked for taking apart.
    engine::UISprite* bgSprite = nullptr;
    bool equiped = false;

    void Init(const std::shared_ptr<SkillItemData>& book);
    void Refresh();
    void ItemClick();
    std::string GetInstanceID() const;
    void SetSelected(bool selected);
};
