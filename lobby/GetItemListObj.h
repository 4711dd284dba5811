#pragma once
#include "data/ItemData.h"
#include "engine/Component.h"

#include <string>

namespace engine {
class TweenScale;
class UILabel;
class UISprite;
}  // namespace engine
class EquipmentData;
class GetItemPopup;

// One reward cell of the items-received and level-up popups: the rarity frame, the icon, the count,
// and for equipment the slot mark and the relic mark. It pops in with its scale tween.
class GetItemListObj : public engine::Component {
public:
    // The items-received popup that made it; none for the level-up popup's cells.
    GetItemPopup* getItemPopup = nullptr;
    engine::UISprite* bgSprite = nullptr;
    engine::UISprite* iconSprite = nullptr;
    engine::UILabel* quantityLabel = nullptr;
    engine::TweenScale* tweenScale = nullptr;
    engine::GameObject* equipPartObj = nullptr;
    engine::UISprite* equipPartSprite = nullptr;
    engine::GameObject* equipSObj = nullptr;

    // Takes its parts: "BG", "Icon", "Quantity", "EquipPart", "EquipS" and its own scale tween.
    void Awake() override;
    void SetData(const std::string& iconName, const std::string& count, ItemData::Rarity rarity,
                 const EquipmentData* equipment);
    void TweenScaleEnd();

    static const char* FrameSprite(ItemData::Rarity rarity);
    static const char* SlotSprite(int equipmentType);
    // The sprite at its natural size with its longer side set to the given length.
    static void FitIcon(engine::UISprite& sprite, int longerSide);

private:
    // A cell made under a hidden popup is filled before it wakes.
    void Bind();
    bool bound = false;
};
