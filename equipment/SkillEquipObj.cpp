/*
 * Shows the skill book held by a slot and opens that book's popup on a click; SetEquipment stores
 * the book that Refresh and EquipClick later read.
 */
#include "equipment/SkillEquipObj.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "equipment/InvenItemInfoObj.h"
#include "equipment/SkillItemData.h"
#include "equipment/SkillItemUI.h"

void SkillEquipObj::SetEquipment(const std::shared_ptr<SkillItemData>& equip) {
    skillItemData = equip;
    // An empty slot gets its own icon and a blank letter, and with no book stored a click does
    // nothing.
    if (equip == nullptr) {
        if (iconSprite != nullptr) iconSprite->SetSpriteName("popup_btn_close");
        if (bgSprite != nullptr) bgSprite->SetColor(engine::Color::White());
        if (rarityLabel != nullptr) rarityLabel->SetText("");
        return;
    }
    if (iconSprite != nullptr) iconSprite->SetSpriteName(equip->iconName);
    Refresh();
}

void SkillEquipObj::Refresh() {
    // Without a book there is no rarity to read.
    if (rarityLabel == nullptr || skillItemData == nullptr) return;
    rarityLabel->SetText(InvenItemInfoObj::RarityLetter(skillItemData->rarity));
    rarityLabel->SetColor(InvenItemInfoObj::RarityColour(skillItemData->rarity));
}

void SkillEquipObj::EquipClick() {
    if (skillItemData != nullptr && skillItemUI != nullptr) skillItemUI->EquipmentPopupOn(skillItemData, true);
}
