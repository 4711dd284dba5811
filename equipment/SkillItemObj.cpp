/*
 * Shows one owned book in a grid cell and passes clicks on to the screen. Init looks up the parts
 * and stores the book, and Refresh draws whichever book is stored.
 */
#include "equipment/SkillItemObj.h"

#include "engine/Action.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "equipment/InvenItemInfoObj.h"
#include "equipment/SkillItemData.h"
#include "equipment/SkillItemUI.h"

void SkillItemObj::Init(const std::shared_ptr<SkillItemData>& book) {
    // invenItemInfoObj doubles as the "already set up" mark, so a second Init swaps the book
    // without adding the click handler again.
    if (invenItemInfoObj == nullptr) {
        invenItemInfoObj = GetComponent<InvenItemInfoObj>();
        if (invenItemInfoObj == nullptr) invenItemInfoObj = gameObject()->AddComponent<InvenItemInfoObj>();
        if (auto* button = GetComponent<engine::UIButton>()) button->onClick.Add(engine::Action::Of(this, &SkillItemObj::ItemClick));
        bgSprite = engine::FindChildComponent<engine::UISprite>(gameObject(), "Back");
        iconSprite = engine::FindChildComponent<engine::UISprite>(gameObject(), "Icon");
        rarityLabel = engine::FindChildComponent<engine::UILabel>(gameObject(), "Rarity");
    }
    skillItemData = book;
    Refresh();
}

void SkillItemObj::Refresh() {
    if (invenItemInfoObj != nullptr && skillItemData != nullptr) invenItemInfoObj->SetSkillBook(*skillItemData);
}

void SkillItemObj::ItemClick() {
    // The screen sets skillItemUI only after Init, so it can still be null here. The false says
    // that the click came from the grid, not from a slot.
    if (skillItemUI != nullptr && skillItemData != nullptr) skillItemUI->SkillObjClick(skillItemData, false);
}

std::string SkillItemObj::GetInstanceID() const { return skillItemData != nullptr ? skillItemData->instanceId : std::string(); }

void SkillItemObj::SetSelected(bool selected) {
    if (bgSprite != nullptr) bgSprite->SetColor(selected ? engine::Color{0, 1, 0, 1} : engine::Color::White());
}
