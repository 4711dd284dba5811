#pragma once
#include "data/ItemData.h"
#include "engine/Component.h"
#include "engine/Math.h"

#include <string>

namespace engine {
class TweenScale;
class UILabel;
class UISprite;
}  // namespace engine
class EquipmentData;
class InvenItemData;
class SkillItemData;
class SpriteAnimation_UI;

// The one widget that draws an item wherever the game shows one: equipment, a skill book or a
// stackable item with its count, with frame, level, sub-step badge, slot mark, relic mark and
// green dot. Its parts are children found by name; a template may leave out the count and the
// slot mark.
class InvenItemInfoObj : public engine::Component {
public:
    engine::UILabel* levelLabel = nullptr;
    engine::UISprite* iconSprite = nullptr;
    engine::UISprite* bgSprite = nullptr;
    engine::GameObject* upgradeObj = nullptr;
    engine::UISprite* upgradeBgSprite = nullptr;
    engine::UILabel* upgradeLabel = nullptr;
    engine::UILabel* dropNumLabel = nullptr;
    engine::UILabel* rarityLabel = nullptr;
    engine::GameObject* partIconObj = nullptr;
    engine::UILabel* partTextLabel = nullptr;
    engine::UISprite* partIconSprite = nullptr;
    engine::GameObject* sIconObj = nullptr;
    engine::GameObject* sEffectObj = nullptr;
    SpriteAnimation_UI* sEffectAnimation = nullptr;
    engine::GameObject* greenDotObj = nullptr;
    engine::TweenScale* tweenScale = nullptr;
    // Never shows the level.
    bool info = false;
    // The last equipment drawn.
    std::string instanceIdCheck;
    std::string itemUidCheck;

    // Takes its parts: "Level", "Icon", "BG", "Upgrade" (with "BG" and "Label"), "DropNum",
    // "Rarity", "Part" (with "Label" and "Icon"), "S", "SEffect", "GreenDot" and its scale tween.
    void Awake() override;

    // rarity 0 draws the item's own frame; another rarity draws that frame instead.
    void SetEquipment(const EquipmentData* equip, int rarity = 0);
    void RefreshEquipment(const EquipmentData* equipmentData, int rarity = 0);
    void SetSkillBook(const SkillItemData& skill) { RefreshSkillBook(skill); }
    void RefreshSkillBook(const SkillItemData& skillItemData);
    void SetInvenItem(const InvenItemData& item, int num);
    void SetIconSpriteAtlas(const std::string& atlas);
    void SetGreenDotOn(bool on);
    void SetPartText(const std::string& text);
    void SetPartIcon(const std::string& icon);
    void SetBGSprite(const std::string& bg);

    static const char* BadgeSprite(ItemData::Rarity rarity);
    // A skill book's rarity letter and its colour; empty and black for a rarity outside COMMON to MYTH.
    static const char* RarityLetter(ItemData::Rarity rarity);
    static engine::Color RarityColour(ItemData::Rarity rarity);
    // The slot mark's word and icon of an equipment slot; empty for any other.
    static const char* PartText(int equipmentType);

    // Takes the parts now: a widget made under a hidden parent is drawn before it wakes.
    void Bind();

private:
    void SetRelic(bool on);
    bool bound = false;
};
