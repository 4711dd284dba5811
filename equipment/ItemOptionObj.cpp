/*
 * Fills one option row: the text and its colour, the rarity sprite, and a drag box sized to the
 * text. Init binds the child parts itself through Bind, so it works whether or not Awake came
 * first.
 */
#include "equipment/ItemOptionObj.h"

#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

void ItemOptionObj::Awake() { Bind(); }

void ItemOptionObj::Bind() {
    if (bound) return;
    bound = true;
    if (raritySprite == nullptr) raritySprite = engine::FindChildComponent<engine::UISprite>(gameObject(), "Rarity");
    if (optionLabel == nullptr) optionLabel = engine::FindChildComponent<engine::UILabel>(gameObject(), "Label");
    if (LockObj == nullptr) LockObj = engine::FindChild(gameObject(), "Lock");
    if (dragCollider == nullptr) dragCollider = GetComponent<engine::UIBoxCollider>();
}

std::string ItemOptionObj::RaritySprite(ItemData::Rarity rarity, bool on) {
    static constexpr const char* kWords[] = {"brown", "green", "blue", "purple", "yellow", "red"};
    const int at = static_cast<int>(rarity) - 1;
    // Rarity 1 takes "brown" and 6 takes "red"; anything outside gives an empty name.
    if (at < 0 || at >= 6) return "";
    std::string name = std::string("equip_skill_grade_") + kWords[at];
    if (!on) name += "_lock";
    return name;
}

void ItemOptionObj::Init(const std::string& option, bool on, ItemData::Rarity rarity, bool /*sRank*/) {
    Bind();
    int labelHeight = 0;
    if (optionLabel != nullptr) {
        optionLabel->SetText(option);
        optionLabel->SetColor(on ? engine::Color{1, 1, 1, 1} : engine::Color{0x52 / 255.0f, 0x5E / 255.0f, 0x7D / 255.0f, 1});
        // Read after SetText, so that the height is that of the new text.
        labelHeight = optionLabel->height();
    }
    if (raritySprite != nullptr) raritySprite->SetSpriteName(RaritySprite(rarity, on));
    if (dragCollider != nullptr) {
        dragCollider->size = {780, static_cast<float>(labelHeight), 1};
        // Keeps the top edge at about y 24 however tall the text: a height of 60 puts the centre
        // at -6, so the box spans 24 to -36.
        dragCollider->center = {0, static_cast<float>(24 - labelHeight / 2), 1};
    }
}
