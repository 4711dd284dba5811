#pragma once
#include "data/ItemData.h"
#include "engine/Component.h"

#include <string>

namespace engine {
class UIBoxCollider;
class UILabel;
class UISprite;
}  // namespace engine

// One option line with its rarity mark, in the equipment and skill-book popups.
class ItemOptionObj : public engine::Component {
public:
    engine::UISprite* raritySprite = nullptr;
    engine::UILabel* optionLabel = nullptr;
    engine::GameObject* LockObj = nullptr;
    // Lets a drag on the row scroll its list.
    engine::UIBoxCollider* dragCollider = nullptr;

    // Takes its parts: "Rarity", "Label", "Lock" and its own box.
    void Awake() override;
    // sRank is taken as the screens pass it and changes nothing.
    void Init(const std::string& option, bool on, ItemData::Rarity rarity, bool sRank = false);

    // "equip_skill_grade_" and the rarity's colour word, "_lock" added when not on.
    static std::string RaritySprite(ItemData::Rarity rarity, bool on);

private:
    void Bind();
    bool bound = false;
};
