/*
 * Draws equipment, skill books and countable items onto one set of child widgets. The draw calls
 * bind the children first, so they work on a widget whose Awake has not run yet. SetEquipment
 * deals with the empty slot and hands a real item to RefreshEquipment, while skill books and
 * countable items have draw methods of their own. Each method writes only the parts it deals with,
 * so a widget switched from one kind to another keeps the rest as last drawn.
 */
#include "equipment/InvenItemInfoObj.h"

#include "client/AtlasManager.h"
#include "client/SpriteAnimation_UI.h"
#include "character/CharacterSkillData.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/anim/TweenScale.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "equipment/SkillItemData.h"
#include "lobby/GetItemListObj.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

#include <string>

namespace {

using engine::SetText;
using engine::Show;
using engine::FindChild;
using engine::FindChildComponent;

// Splits 0xRRGGBB into channels from 0 to 1 with full alpha: 0x006FFF gives red 0, green 111/255
// and blue 1.
constexpr engine::Color Rgb(unsigned value) {
    return {static_cast<float>((value >> 16) & 0xFF) / 255.0f, static_cast<float>((value >> 8) & 0xFF) / 255.0f,
            static_cast<float>(value & 0xFF) / 255.0f, 1};
}

}  // namespace

void InvenItemInfoObj::Awake() { Bind(); }

void InvenItemInfoObj::Bind() {
    if (bound) return;
    // Set before the lookups, so they run once per widget: a child added later is not picked up.
    // Parts assigned before the first bind are kept.
    bound = true;
    engine::GameObject* root = gameObject();
    if (levelLabel == nullptr) levelLabel = FindChildComponent<engine::UILabel>(root, "Level");
    if (iconSprite == nullptr) iconSprite = FindChildComponent<engine::UISprite>(root, "Icon");
    if (bgSprite == nullptr) bgSprite = FindChildComponent<engine::UISprite>(root, "BG");
    if (upgradeObj == nullptr) upgradeObj = FindChild(root, "Upgrade");
    // Searched under upgradeObj, not the root, which has a "BG" of its own; the parent must
    // therefore be found first. The label and icon under "Part" follow the same order.
    if (upgradeBgSprite == nullptr) upgradeBgSprite = FindChildComponent<engine::UISprite>(upgradeObj, "BG");
    if (upgradeLabel == nullptr) upgradeLabel = FindChildComponent<engine::UILabel>(upgradeObj, "Label");
    if (dropNumLabel == nullptr) dropNumLabel = FindChildComponent<engine::UILabel>(root, "DropNum");
    if (rarityLabel == nullptr) rarityLabel = FindChildComponent<engine::UILabel>(root, "Rarity");
    if (partIconObj == nullptr) partIconObj = FindChild(root, "Part");
    if (partTextLabel == nullptr) partTextLabel = FindChildComponent<engine::UILabel>(partIconObj, "Label");
    if (partIconSprite == nullptr) partIconSprite = FindChildComponent<engine::UISprite>(partIconObj, "Icon");
    if (sIconObj == nullptr) sIconObj = FindChild(root, "S");
    if (sEffectObj == nullptr) sEffectObj = FindChild(root, "SEffect");
    // GetComponent is called on the object itself, so a template without "SEffect" has to be
    // caught here.
    if (sEffectAnimation == nullptr && sEffectObj != nullptr) sEffectAnimation = sEffectObj->GetComponent<SpriteAnimation_UI>();
    if (greenDotObj == nullptr) greenDotObj = FindChild(root, "GreenDot");
    if (tweenScale == nullptr) tweenScale = GetComponent<engine::TweenScale>();
}

const char* InvenItemInfoObj::BadgeSprite(ItemData::Rarity rarity) {
    switch (rarity) {
        case ItemData::Rarity::COMMON:
        case ItemData::Rarity::UNCOMMON:
        case ItemData::Rarity::RARE: return "common_box_210";
        case ItemData::Rarity::HERO: return "common_box_210_02";
        case ItemData::Rarity::LEGEND: return "common_box_210_03";
        case ItemData::Rarity::MYTH: return "common_box_210_04";
        default: return "";
    }
}

const char* InvenItemInfoObj::RarityLetter(ItemData::Rarity rarity) {
    static constexpr const char* kLetters[] = {"C", "U", "R", "H", "L", "M"};
    // Rarity numbers start at 1 and the table at 0: rarity 4 reads index 3, "H", while rarity 0
    // becomes -1 and falls outside.
    const int at = static_cast<int>(rarity) - 1;
    return at >= 0 && at < 6 ? kLetters[at] : "";
}

engine::Color InvenItemInfoObj::RarityColour(ItemData::Rarity rarity) {
    static constexpr unsigned kColours[] = {0x000000, 0x00FF00, 0x006FFF, 0x9600FF, 0xFFFF00, 0xFF9600};
    const int at = static_cast<int>(rarity) - 1;
    return Rgb(at >= 0 && at < 6 ? kColours[at] : 0x000000);
}

const char* InvenItemInfoObj::PartText(int equipmentType) {
    static constexpr const char* kWords[] = {"", "무기", "갑옷", "투구", "신발", "반지", "목걸이"};
    // The empty first word lets the slot number index the table directly, so slot 3 gives the
    // fourth entry.
    return equipmentType >= 1 && equipmentType <= 6 ? kWords[equipmentType] : "";
}

void InvenItemInfoObj::SetRelic(bool on) {
    Show(sIconObj, on);
    Show(sEffectObj, on);
}

void InvenItemInfoObj::SetEquipment(const EquipmentData* equip, int rarity) {
    Bind();
    // Null means an empty slot: a plain frame with no icon, texts or marks. The two remembered ids
    // are not cleared and still name the last item drawn.
    if (equip == nullptr) {
        Show(iconSprite, false);
        if (bgSprite != nullptr) {
            // Only this branch resets the tint; drawing an item changes the frame's sprite and
            // leaves its colour alone.
            bgSprite->SetColor(engine::Color::White());
            bgSprite->SetSpriteName("equipment_frame_blue");
        }
        SetText(levelLabel, "");
        SetText(dropNumLabel, "");
        SetText(rarityLabel, "");
        Show(upgradeObj, false);
        Show(partIconObj, false);
        SetRelic(false);
        return;
    }
    // Undoes what the empty branch hid. RefreshEquipment does not show these two parts itself, so
    // a widget that was emptied has to come back through SetEquipment.
    Show(iconSprite, true);
    Show(partIconObj, true);
    RefreshEquipment(equip, rarity);
}

void InvenItemInfoObj::RefreshEquipment(const EquipmentData* equipmentData, int rarity) {
    if (equipmentData == nullptr) return;
    Bind();
    const EquipmentData& item = *equipmentData;
    if (iconSprite != nullptr) iconSprite->SetSpriteName(item.iconName);
    instanceIdCheck = item.instanceId;
    itemUidCheck = item.uid;
    // The override affects the frame and the badge alone: a rarity 4 item drawn with rarity 5 gets
    // both in the look of 5, and its record stays as it is.
    const auto shown = rarity != 0 ? static_cast<ItemData::Rarity>(rarity) : item.rarity;
    if (bgSprite != nullptr) bgSprite->SetSpriteName(GetItemListObj::FrameSprite(shown));
    if (upgradeBgSprite != nullptr) upgradeBgSprite->SetSpriteName(BadgeSprite(shown));
    Show(upgradeObj, item.upgrade > 0);
    // At 0 the badge is hidden, so its old number can stay in the label unseen.
    if (item.upgrade > 0) SetText(upgradeLabel, std::to_string(item.upgrade));
    // Materials have no level worth showing, and an info widget hides it for every item. The label
    // is switched both ways because the same widget may draw a levelled item next.
    const bool level = !info && !item.material;
    Show(levelLabel, level);
    if (level) SetText(levelLabel, std::to_string(item.level));
    const int slot = static_cast<int>(item.equipmentType);
    SetPartText(PartText(slot));
    SetPartIcon(GetItemListObj::SlotSprite(slot));
    SetRelic(item.relic);
}

void InvenItemInfoObj::RefreshSkillBook(const SkillItemData& skillItemData) {
    Bind();
    if (iconSprite != nullptr) iconSprite->SetSpriteName(skillItemData.iconName);
    if (rarityLabel != nullptr) {
        const char* letter = RarityLetter(skillItemData.rarity);
        // For a rarity outside the table the letter is empty and is not written, so the label
        // keeps its present text while its colour turns black.
        if (*letter != '\0') rarityLabel->SetText(letter);
        rarityLabel->SetColor(RarityColour(skillItemData.rarity));
    }
    std::string part;
    switch (skillItemData.skillType) {
        case SkillItemData::SkillType::SUBSKILL2: part = "서브2"; break;
        case SkillItemData::SkillType::SUBSKILL1: part = "서브1"; break;
        case SkillItemData::SkillType::MAINSKILL: {
            // Whether a main skill is passive is known only from its skill row. Without the
            // database or the row it is labelled as active.
            const auto row = DBManager::instance != nullptr ? DBManager::instance->GetCharacterSkillData(skillItemData.skillUid)
                                                            : nullptr;
            part = row != nullptr && row->passive ? "패시브" : "액티브";
            break;
        }
        // Other skill types leave the word empty, which clears the one from the previous book.
        default: break;
    }
    SetPartText(part);
}

void InvenItemInfoObj::SetInvenItem(const InvenItemData& item, int num) {
    Bind();
    if (iconSprite != nullptr) {
        const bool profile = item.itemType == ItemData::ItemType::PROFILEICON || item.itemType == ItemData::ItemType::PROFILEFRAME;
        if (const AtlasManager* atlases = AtlasManager::instance) {
            // Chosen again on each draw, so a widget that last showed a profile icon goes back to
            // the item atlas. Without an AtlasManager the present atlas stays.
            iconSprite->SetAtlas(profile ? atlases->GetPlayerInfoAtlas() : atlases->GetIconAtlas());
        }
        iconSprite->SetSpriteName(item.iconName);
        GetItemListObj::FitIcon(*iconSprite, 100);
    }
    Show(partIconObj, false);
    Show(upgradeObj, false);
    if (dropNumLabel != nullptr) {
        // For most items num is the count itself. The two patrol items turn it into an amount from
        // the player's hourly rates; without a player they show num unchanged.
        int count = num;
        if (const Player* player = LoginManager::player.get()) {
            if (item.uid == "randomUp_patrol") {
                count = player->GetPatrolRandomUpStonePerHour(num);
                // A yield of 0 is shown as 1.
                if (count == 0) count = 1;
            } else if (item.uid == "gold_patrol") {
                const int perHour = player->GetPatrolGoldPerHour();
                // A rate of 0 counts as 1 here: num 3 at 200 per hour shows 600, and at 0 per hour
                // it shows 3.
                count = num * (perHour == 0 ? 1 : perHour);
            }
        }
        Show(dropNumLabel, true);
        dropNumLabel->SetText(std::to_string(count));
    }
    if (bgSprite != nullptr) bgSprite->SetSpriteName(GetItemListObj::FrameSprite(item.rarity));
    Show(levelLabel, false);
    // Written for every item, on or off, so the relic mark of an earlier item does not linger on a
    // reused widget.
    SetRelic(item.uid == "randomSHeroEquipment");
}

void InvenItemInfoObj::SetIconSpriteAtlas(const std::string& atlas) {
    Bind();
    if (iconSprite != nullptr) iconSprite->SetAtlas(atlas);
}

void InvenItemInfoObj::SetGreenDotOn(bool on) {
    Bind();
    // Switches the dot's sprite and not its object, so an object that is itself inactive stays
    // unseen even with true.
    if (auto* dot = greenDotObj != nullptr ? greenDotObj->GetComponent<engine::UISprite>() : nullptr) dot->SetEnabled(on);
}

void InvenItemInfoObj::SetPartText(const std::string& text) {
    Bind();
    SetText(partTextLabel, text);
}

void InvenItemInfoObj::SetPartIcon(const std::string& icon) {
    Bind();
    if (partIconSprite != nullptr) partIconSprite->SetSpriteName(icon);
}

void InvenItemInfoObj::SetBGSprite(const std::string& bg) {
    Bind();
    if (bgSprite != nullptr) bgSprite->SetSpriteName(bg);
}
