/*
 * Fills an item card in one of three ways: with an equipment record, with a hint of what a slot
 * takes, or with a counted item. The setters go through Bind first, so a card can be filled before
 * Awake has run. selectedEquipmentData links filling and tapping: SetEquipment stores it,
 * CancelEquipment clears it, and SelectEquipClick hands it to the popup. The two tweens form a
 * chain: the end of the scaling starts the move, and the end of the move is reported to the
 * fuse-all animation.
 */
#include "equipment/ReforgeSelectedObj.h"

#include "data/EquipmentData.h"
#include "engine/Action.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/anim/TweenPosition.h"
#include "engine/anim/TweenScale.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "equipment/FuseAllAnimation.h"
#include "equipment/InvenItemInfoObj.h"
#include "equipment/ReforgePopup.h"
#include "lobby/GetItemListObj.h"

namespace {

using engine::SetText;
using engine::Show;
using engine::FindChild;
using engine::FindChildComponent;

constexpr int kCountSide = 110;

}  // namespace

// The range is checked on the plain number before the cast, so a value outside COMMON to MYTH
// yields an empty name instead of reaching the frame lookup.
const char* ReforgeSelectedObj::FrameSprite(int rarity) {
    const bool known = rarity >= static_cast<int>(ItemData::Rarity::COMMON) && rarity <= static_cast<int>(ItemData::Rarity::MYTH);
    return known ? GetItemListObj::FrameSprite(static_cast<ItemData::Rarity>(rarity)) : "";
}

void ReforgeSelectedObj::Awake() { Bind(); }

void ReforgeSelectedObj::Bind() {
    // Runs once per card: a second pass would add the click handler again, and one tap would then
    // select twice.
    if (bound) return;
    bound = true;
    engine::GameObject* root = gameObject();
    // A field that was assigned beforehand is kept; the search by name fills just the empty ones.
    if (bgSprite == nullptr) bgSprite = FindChildComponent<engine::UISprite>(root, "BG");
    if (iconSprite == nullptr) iconSprite = FindChildComponent<engine::UISprite>(root, "Icon");
    if (levelLabel == nullptr) levelLabel = FindChildComponent<engine::UILabel>(root, "Level");
    if (partIconObj == nullptr) partIconObj = FindChild(root, "Part");
    // Searched under the part's own object, since the card has an "Icon" of its own.
    if (partIconSprite == nullptr) partIconSprite = FindChildComponent<engine::UISprite>(partIconObj, "Icon");
    if (upgradeObj == nullptr) upgradeObj = FindChild(root, "Upgrade");
    if (upgradeBgSprite == nullptr) upgradeBgSprite = FindChildComponent<engine::UISprite>(upgradeObj, "BG");
    if (upgradeLabel == nullptr) upgradeLabel = FindChildComponent<engine::UILabel>(upgradeObj, "Label");
    if (relicObj == nullptr) relicObj = FindChild(root, "S");
    if (blackSpriteObj == nullptr) blackSpriteObj = FindChild(root, "Black");
    if (numLabel == nullptr) numLabel = FindChildComponent<engine::UILabel>(root, "Num");
    if (tweenScale == nullptr) {
        tweenScale = GetComponent<engine::TweenScale>();
        if (tweenScale != nullptr) tweenScale->AddOnFinished(engine::Action::Of(this, &ReforgeSelectedObj::TweenScaleEnd));
    }
    if (tweenPosition == nullptr) {
        tweenPosition = GetComponent<engine::TweenPosition>();
        if (tweenPosition != nullptr) {
            tweenPosition->AddOnFinished(engine::Action::Of(this, &ReforgeSelectedObj::TweenPositionEnd));
        }
    }
    if (auto* button = GetComponent<engine::UIButton>()) {
        button->onClick.Add(engine::Action::Of(this, &ReforgeSelectedObj::SelectEquipClick));
    }
}

void ReforgeSelectedObj::SetEquipment(const std::shared_ptr<EquipmentData>& data) {
    Bind();
    if (data == nullptr) return CancelEquipment();
    const EquipmentData& item = *data;
    if (iconSprite != nullptr) iconSprite->SetSpriteName(item.iconName);
    selectedEquipmentData = data;
    // A material shows no level. Old text may stay in the hidden label, as the next item that is
    // not a material rewrites it.
    Show(levelLabel, !item.material);
    if (!item.material) SetText(levelLabel, std::to_string(item.level));
    Show(upgradeObj, item.upgrade > 0);
    SetText(upgradeLabel, item.upgrade > 0 ? std::to_string(item.upgrade) : "");
    Show(relicObj, item.relic);
    if (bgSprite != nullptr) bgSprite->SetSpriteName(FrameSprite(static_cast<int>(item.rarity)));
    if (upgradeBgSprite != nullptr) upgradeBgSprite->SetSpriteName(InvenItemInfoObj::BadgeSprite(item.rarity));
    Show(partIconObj, true);
    if (partIconSprite != nullptr) {
        partIconSprite->SetSpriteName(GetItemListObj::SlotSprite(static_cast<int>(item.equipmentType)));
    }
    Show(numLabel, false);
}

// Draws a hint and leaves selectedEquipmentData alone, so what a tap does still depends on the
// last SetEquipment or CancelEquipment.
void ReforgeSelectedObj::SetSubInfo(const std::string& iconName, int upgrade) {
    Bind();
    Show(levelLabel, false);
    if (iconSprite != nullptr) iconSprite->SetSpriteName(iconName);
    Show(upgradeObj, upgrade >= 1);
    if (upgrade >= 1) SetText(upgradeLabel, std::to_string(upgrade));
    Show(numLabel, false);
}

void ReforgeSelectedObj::SetItem(const std::string& iconName, int num) {
    Bind();
    if (iconSprite != nullptr) {
        iconSprite->SetSpriteName(iconName);
        // The icon keeps its shape; its longer side is the card's.
        const int w = iconSprite->width();
        const int h = iconSprite->height();
        // Multiplying before dividing keeps the ratio in integers: 200 by 100 becomes 110 by 100 *
        // 110 / 200 = 55, and 50 by 100 becomes 55 by 110. A square takes the second branch. A
        // sprite of zero size is left as it is, which avoids a division by zero.
        if (w > h && w > 0) {
            iconSprite->SetDimensions(kCountSide, h * kCountSide / w);
        } else if (h > 0) {
            iconSprite->SetDimensions(w * kCountSide / h, kCountSide);
        }
    }
    Show(numLabel, true);
    SetText(numLabel, std::to_string(num));
    Show(levelLabel, false);
    Show(partIconObj, false);
    Show(upgradeObj, false);
    Show(relicObj, false);
}

// Clearing the record is what makes the slot ignore taps. The background and the dark cover are
// not touched; SetBGSprite and SetCover control them.
void ReforgeSelectedObj::CancelEquipment() {
    Bind();
    if (iconSprite != nullptr) iconSprite->SetSpriteName("null");
    selectedEquipmentData = nullptr;
    SetText(levelLabel, "");
    SetText(upgradeLabel, "");
    Show(partIconObj, false);
    Show(upgradeObj, false);
    Show(relicObj, false);
}

void ReforgeSelectedObj::SetBGSprite(const std::string& sprite) {
    Bind();
    if (bgSprite != nullptr) bgSprite->SetSpriteName(sprite);
}

void ReforgeSelectedObj::SetCover(bool on) {
    Bind();
    Show(blackSpriteObj, on);
}

void ReforgeSelectedObj::SetDepth(int depth) {
    Bind();
    if (bgSprite != nullptr) bgSprite->SetDepth(depth);
    if (iconSprite != nullptr) iconSprite->SetDepth(depth + 1);
}

void ReforgeSelectedObj::SelectEquipClick() {
    if (reforgePopup == nullptr || selectedEquipmentData == nullptr || reforgePopup->fuseAnimationOn) return;
    // A pressed fuse's selection holds consumed items until the popup is reset.
    if (reforgePopup->fusePressed) return;
    // The first slot must hold real equipment, so a material is refused until that slot is filled.
    if (reforgePopup->selectedEquipmentDatas[0] == nullptr && selectedEquipmentData->material) return;
    reforgePopup->ItemSelect(selectedEquipmentData, nullptr);
}

void ReforgeSelectedObj::TweenScaleEnd() {
    if (tweenPosition == nullptr) return;
    // Rewound first, so that a card used again moves from its start and not from where it last
    // stopped.
    tweenPosition->ResetToBeginning();
    tweenPosition->PlayForward();
}

void ReforgeSelectedObj::TweenPositionEnd() {
    if (fuseAllAnimation != nullptr) fuseAllAnimation->ItemMoveEnd();
}
