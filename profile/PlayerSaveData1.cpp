// The SaveData1 save string: ability cursor, worn items, item counts, stones; and the rebuild of
// the derived ability stats.
#include "data/Cell.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "equipment/AbilityData.h"
#include "equipment/SkillItemData.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "profile/PlayerAbility.h"
#include "profile/SaveText.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

using SaveText::Json;

// Keeps the new text in abilityString as well as returning it, so a call refreshes the copy whose
// emptiness SetSaveData1 and InitSaveData1 test.
std::string Player::GetAbilityNewString() {
    return abilityString = SaveText::ObjectText(saveMemos.ability)
        .Int("abilityLevel", abilityLevel)
        .Int("abilityOrder", abilityOrder)
        .Int("abilityUpgrade", abilityUpgrade)
        .Int("abilitySpecialLevel", abilitySpecialLevel)
        .Close();
}

// An empty slot still gets its separator. With id a7 in slot 1, c2 in slot 3 and skill item k5 in
// slot 2 the result is "a7//c2///_/k5/". Ids must contain neither '/' nor '_', since loading
// splits on both.
std::string Player::GetEquipArrayString() const {
    std::string text;
    for (int slot = 1; slot <= 6; ++slot) {
        if (slot > 1) text += '/';
        if (equip[static_cast<std::size_t>(slot)] != nullptr) text += equip[static_cast<std::size_t>(slot)]->instanceId;
    }
    text += '_';
    for (int slot = 1; slot <= 3; ++slot) {
        if (slot > 1) text += '/';
        if (skillItem[static_cast<std::size_t>(slot)] != nullptr) {
            text += skillItem[static_cast<std::size_t>(slot)]->instanceId;
        }
    }
    return text;
}

std::string Player::GetItemNewString() const { return SaveText::PairList(itemDic); }

// Index 0 is left out because stones are numbered from 1; SetUpgradeStone puts the first field
// back at index 1.
std::string Player::GetUpgradeStoneArrayString() const {
    return SaveText::JoinInts(std::vector<int>(upgradeStone.begin() + 1, upgradeStone.end()), '/');
}

// Stones 2, 0, 0, 1, 0, 0 and a skillSoul of 15 give "2/0/0/1/0/0_15", which SetUpItems splits
// again at '_'.
std::string Player::GetItemsArrayString() const {
    return GetUpgradeStoneArrayString() + "_" + std::to_string(skillSoul);
}

// The ability part is itself an object text, carried as a string value, so loading parses twice:
// SetSaveData1 the container, SetAbilityInfo the inner text.
std::string Player::GetSaveData1NewString() {
    return saveData1String = SaveText::ObjectText(saveMemos.saveData1)
        .String("abilityString", GetAbilityNewString())
        .String("equipmentString", GetEquipArrayString())
        .String("itemString", GetItemNewString())
        .String("upItemsDataString", GetItemsArrayString())
        .Close();
}

void Player::InitAbilityData() {
    abilityLevel = 1;
    abilityOrder = 1;
    abilityUpgrade = 0;
    abilitySpecialLevel = 0;
    PlayerAbility::ResetStats(*this);
}

// The three required keys are checked before the first assignment, so a text lacking one throws
// with the ability fields unchanged.
void Player::SetAbilityInfo() {
    const Json ability = SaveText::ParseObject(abilityString);
    for (const char* key : {"abilityLevel", "abilityOrder", "abilityUpgrade"}) {
        if (!SaveText::Present(ability, key)) throw std::invalid_argument(std::string("ability text without ") + key);
    }
    abilityLevel = SaveText::Int(ability.at("abilityLevel"));
    abilityOrder = SaveText::Int(ability.at("abilityOrder"));
    abilityUpgrade = SaveText::Int(ability.at("abilityUpgrade"));
    abilitySpecialLevel =
        SaveText::Present(ability, "abilitySpecialLevel") ? SaveText::Int(ability.at("abilitySpecialLevel")) : 0;
    // Must follow the four assignments, because the rebuild is handed the whole player.
    PlayerAbility::Rebuild(*this);
}

// A text without '_' sets worn items and leaves the skill items as they are.
void Player::SetEquipment(const std::string& text) {
    const auto halves = Cell::Split(text, '_');
    SetEquip(halves[0]);
    if (halves.size() > 1) SetSkillBook(halves[1]);
}

// The slot comes from the owned item's equipmentType, not from the position in the text. Ids
// missing from equipDic are skipped, so owned items must be loaded first.
void Player::SetEquip(const std::string& text) {
    for (const auto& instanceId : Cell::Split(text)) {
        if (instanceId.empty()) continue;
        const auto* owned = LoginManager::equipDic.Find(instanceId);
        if (owned == nullptr || *owned == nullptr) continue;
        const int slot = static_cast<int>((*owned)->equipmentType);
        if (slot < 1 || slot > 6) continue;
        equip[static_cast<std::size_t>(slot)] = *owned;
    }
}

// Here the position does decide the slot: in "/k5/" the second field goes to skillItem[2]. Fields
// past the third are ignored.
void Player::SetSkillBook(const std::string& text) {
    const auto ids = Cell::Split(text);
    for (std::size_t position = 0; position < ids.size() && position < 3; ++position) {
        if (ids[position].empty()) continue;
        const auto* owned = LoginManager::skillItemDic.Find(ids[position]);
        if (owned == nullptr || *owned == nullptr) continue;
        skillItem[position + 1] = *owned;
    }
}

void Player::InitItemData() { itemDic.Clear(); }

void Player::SetItem() {
    itemDic.Clear();
    const auto pieces = Cell::Split(itemString);
    // Fewer than two pieces cannot form a key and value, so the map stays empty.
    if (pieces.size() < 2) return;
    SaveText::ReadPairs(itemString, itemDic, false);
}

void Player::SetUpgradeStone(const std::string& text) {
    const auto pieces = Cell::Split(text);
    if (pieces.size() > 6) throw std::invalid_argument("stone text '" + text + "' has more than six stones");
    for (std::size_t i = 0; i < pieces.size(); ++i) upgradeStone[i + 1] = Cell::ParseInt(pieces[i]);
}

void Player::SetUpItems(const std::string& text) {
    const auto parts = Cell::Split(text, '_');
    // Without both halves, stones and skillSoul keep their current values.
    if (parts.size() < 2) return;
    SetUpgradeStone(parts[0]);
    skillSoul = Cell::ParseInt(parts[1]);
}

void Player::SetSaveData1() {
    const Json data = SaveText::ParseObject(saveData1JsonString);
    // When the key is not set, a reset happens just if no earlier ability text is held; otherwise
    // the current values stay. Items follow the same rule below.
    if (SaveText::Set(data, "abilityString")) {
        abilityString = SaveText::Text(data.at("abilityString"));
        SetAbilityInfo();
    } else if (abilityString.empty()) {
        InitAbilityData();
    }
    if (SaveText::Set(data, "equipmentString")) SetEquipment(SaveText::Text(data.at("equipmentString")));
    if (SaveText::Set(data, "itemString")) {
        itemString = SaveText::Text(data.at("itemString"));
        SetItem();
    } else if (itemString.empty()) {
        InitItemData();
    }
    if (SaveText::Set(data, "upItemsDataString")) SetUpItems(SaveText::Text(data.at("upItemsDataString")));
}

void Player::InitSaveData1() {
    if (abilityString.empty()) InitAbilityData();
    if (itemString.empty()) InitItemData();
    for (std::size_t i = 1; i < upgradeStone.size(); ++i) upgradeStone[i] = 0;
    skillSoul = 0;
}
