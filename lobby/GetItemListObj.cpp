/*
 * Fills one reward cell and reports when its scale tween ends. SetData switches between two
 * layouts, one with equipment marks and one with a count, then picks the frame, atlas and icon
 * size. Bind resolves the widgets on first use, whether that comes from Awake or from SetData, and
 * parts already linked are kept.
 */
#include "lobby/GetItemListObj.h"

#include "client/AtlasManager.h"
#include "data/EquipmentData.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/anim/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/GetItemPopup.h"

#include <string_view>

namespace {

// Gives null both for a missing object and for one without the component, so callers need a single
// check.
template <typename T>
T* Widget(engine::GameObject* root, const char* path) {
    engine::GameObject* found = engine::FindChild(root, path);
    return found != nullptr ? found->GetComponent<T>() : nullptr;
}

// The profile icons and frames are drawn from the profile atlas, every other icon from the item
// icon atlas.
std::string IconAtlas(std::string_view icon) {
    // The name prefix alone decides: "player_icon_3" goes to the profile atlas, "gold" to the item
    // icons.
    const bool profile = icon.starts_with("player_icon_") || icon.starts_with("player_frame_");
    if (const AtlasManager* atlases = AtlasManager::instance) {
        return profile ? atlases->GetPlayerInfoAtlas() : atlases->GetIconAtlas();
    }
    // With no atlas manager the choice falls back to fixed atlas names.
    return profile ? "Profile" : "Icon";
}

}  // namespace

void GetItemListObj::Awake() { Bind(); }

void GetItemListObj::Bind() {
    // Without this guard the second of the two callers would add the tween's finish action again,
    // and one pop-in would be reported twice to the popup.
    if (bound) return;
    bound = true;
    if (bgSprite == nullptr) bgSprite = Widget<engine::UISprite>(gameObject(), "BG");
    if (iconSprite == nullptr) iconSprite = Widget<engine::UISprite>(gameObject(), "Icon");
    if (quantityLabel == nullptr) quantityLabel = Widget<engine::UILabel>(gameObject(), "Quantity");
    if (equipPartObj == nullptr) equipPartObj = engine::FindChild(gameObject(), "EquipPart");
    // Depends on the lookup just above, since the mark's sprite sits on the EquipPart object
    // itself.
    if (equipPartSprite == nullptr && equipPartObj != nullptr) equipPartSprite = equipPartObj->GetComponent<engine::UISprite>();
    if (equipSObj == nullptr) equipSObj = engine::FindChild(gameObject(), "EquipS");
    if (tweenScale == nullptr) tweenScale = GetComponent<engine::TweenScale>();
    if (tweenScale != nullptr) tweenScale->AddOnFinished(engine::Action::Of(this, &GetItemListObj::TweenScaleEnd));
}

const char* GetItemListObj::FrameSprite(ItemData::Rarity rarity) {
    switch (rarity) {
        case ItemData::Rarity::UNCOMMON: return "equipment_frame_green";
        case ItemData::Rarity::RARE: return "equipment_frame_blue";
        case ItemData::Rarity::HERO: return "equipment_frame_purple";
        case ItemData::Rarity::LEGEND: return "equipment_frame_yellow";
        case ItemData::Rarity::MYTH: return "equipment_frame_red";
        // COMMON, NONE and any other value share the brown frame.
        default: return "equipment_frame_brown";
    }
}

const char* GetItemListObj::SlotSprite(int equipmentType) {
    static constexpr const char* kSlots[] = {"",          "btn_icon_attack", "btn_icon_armor",  "btn_icon_glove",
                                             "btn_icon_shoes", "btn_icon_ring", "btn_icon_medal_0"};
    // Only 1 to 6 name a slot, so 3 gives "btn_icon_glove"; the range check keeps other values
    // from reading outside the table.
    return equipmentType >= 1 && equipmentType <= 6 ? kSlots[equipmentType] : "";
}

void GetItemListObj::SetData(const std::string& iconName, const std::string& count, ItemData::Rarity rarity,
                             const EquipmentData* equipment) {
    Bind();
    // The longer icon side: 120 in the raised position that goes with a count, 160 for equipment,
    // which is centred and shows no count.
    int target = 120;
    if (equipment != nullptr) {
        if (equipPartObj != nullptr) equipPartObj->SetActive(true);
        if (equipPartSprite != nullptr) {
            equipPartSprite->SetSpriteName(SlotSprite(static_cast<int>(equipment->GetEquipmentType())));
        }
        if (equipSObj != nullptr) equipSObj->SetActive(equipment->relic);
        if (iconSprite != nullptr) iconSprite->transform().SetLocalPosition({0, 0, 0});
        if (quantityLabel != nullptr) quantityLabel->gameObject()->SetActive(false);
        target = 160;
    } else {
        // Both marks are switched off explicitly because a cell filled earlier with equipment may
        // be filled again with something else.
        if (equipPartObj != nullptr) equipPartObj->SetActive(false);
        if (equipSObj != nullptr) equipSObj->SetActive(false);
        if (iconSprite != nullptr) iconSprite->transform().SetLocalPosition({0, 20, 0});
        if (quantityLabel != nullptr) quantityLabel->gameObject()->SetActive(true);
    }
    if (bgSprite != nullptr) bgSprite->SetSpriteName(FrameSprite(rarity));
    if (iconSprite != nullptr) {
        // Atlas, then sprite name, then fitting: the fit starts from the natural size of the
        // sprite selected at that moment.
        iconSprite->SetAtlas(IconAtlas(iconName));
        iconSprite->SetSpriteName(iconName);
        FitIcon(*iconSprite, target);
    }
    if (quantityLabel != nullptr) quantityLabel->SetText(count);
}

void GetItemListObj::FitIcon(engine::UISprite& sprite, int longerSide) {
    sprite.MakePixelPerfect();
    const int w = sprite.width();
    const int h = sprite.height();
    // An icon with no size would cause a division by zero below.
    if (w <= 0 || h <= 0) return;
    if (w > h) {
        // Multiplying before dividing keeps the ratio in integers: 200 by 100 fitted to 120 gives
        // 120 * 100 / 200 = 60, while 100 / 200 first would give 0. A square icon takes the other
        // branch and gets both sides equal.
        sprite.SetDimensions(longerSide, longerSide * h / w);
    } else {
        sprite.SetDimensions(longerSide * w / h, longerSide);
    }
}

void GetItemListObj::TweenScaleEnd() {
    if (getItemPopup != nullptr) getItemPopup->ItemEffectEnd(this);
}
