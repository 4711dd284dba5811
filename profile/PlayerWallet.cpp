// Gold, jewels, stamina, items, stones, the worn-item slots and their stat sums.
#include "data/EquipmentData.h"
#include "equipment/SkillItemData.h"
#include "events/AchievementData.h"
#include "events/EventAchievementData.h"
#include "lobby/LobbyUI.h"
#include "profile/Player.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr int kUseStamina = static_cast<int>(AchievementData::ClearCondition::USESTAMINA);
constexpr int kUseJewel = static_cast<int>(EventAchievementData::ClearCondition::USEJEWEL);

// The sum is made in 64 bits, so two large ints cannot wrap before the cap applies: 2,000,000,000
// plus 2,000,000,000 is cut down to the cap. Only the top is bounded; a negative add can take the
// value below zero, as 5 and -8 give -3.
int CappedSum(int value, int add, int cap) {
    return static_cast<int>(std::min<int64_t>(static_cast<int64_t>(value) + add, cap));
}

// Slots count from 1 and index 0 of the arrays is not a slot, so an array of 7 takes 1 to 6.
// Callers turn a refused slot into false, null, zero or no action.
bool SlotInRange(int slot, std::size_t count) { return slot >= 1 && static_cast<std::size_t>(slot) < count; }

}  // namespace

void Player::AddGold(int addGold) { gold = CappedSum(gold, addGold, kMaxGold); }

// A negative amount is a spend and is counted for the event and bingo counters as a positive
// number. With 100 jewels, -30 counts 30 and leaves 70. The balance is not tested here.
void Player::AddJewel(int addJewel) {
    if (addJewel < 0) {
        // The amount spent, computed wide so that the most negative amount does not wrap.
        const int spent = static_cast<int>(std::min<int64_t>(-static_cast<int64_t>(addJewel), std::numeric_limits<int>::max()));
        AddEventAchievement(kUseJewel, spent);
        AddBingoAchievement(kUseJewel, spent);
    }
    // Jewels have no cap, but the sum must stay inside the stored range.
    const int64_t sum = static_cast<int64_t>(jewel) + addJewel;
    jewel = static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The cap is kMaxGold and not maxStamina, so stamina can stand above its maximum, a case
// UseStamina allows for.
void Player::AddStamina(int addStamina) { stamina = CappedSum(stamina, addStamina, kMaxGold); }

// All or nothing: when stamina is too low, neither the balance nor a counter changes.
bool Player::UseStamina(int useStamina) {
    if (stamina < useStamina) return false;
    // Recovery counts from the moment stamina first drops below the maximum.
    if (stamina >= maxStamina && stamina - useStamina < maxStamina) staminaRecoverStartTime = ServerTime();
    // The crossing test above needs the old value, so the subtraction follows it. With a maximum
    // of 30, going from 32 to 27 starts the clock, while 40 to 35 does not and 27 to 22 leaves a
    // running clock alone.
    stamina -= useStamina;
    AddEventAchievement(kUseStamina, useStamina);
    AddBingoAchievement(kUseStamina, useStamina);
    AddAchievement(kUseStamina, useStamina);
    AddMainQuestCount(kUseStamina, useStamina);
    return true;
}

// A shortfall leaves the stones as they were and is not reported, so a caller that must know
// compares GetUpgradeStone first.
void Player::UseUpgradeStone(int equipType, int useNum) {
    if (!SlotInRange(equipType, upgradeStone.size())) return;
    int& stones = upgradeStone[static_cast<std::size_t>(equipType)];
    if (stones >= useNum) stones -= useNum;
}

// The two-argument form adds to the count; the one-argument form below reads it.
void Player::GetUpgradeStone(int equipType, int addNum) {
    if (SlotInRange(equipType, upgradeStone.size())) upgradeStone[static_cast<std::size_t>(equipType)] += addNum;
}

int Player::GetUpgradeStone(int equipType) const {
    return SlotInRange(equipType, upgradeStone.size()) ? upgradeStone[static_cast<std::size_t>(equipType)] : 0;
}

// An item that was never added reads as 0, and asking for it creates no entry.
int Player::GetItemNum(const std::string& key) const {
    const int* count = itemDic.Find(key);
    return count == nullptr ? 0 : *count;
}

// Using the last of an item leaves its entry at 0 rather than removing it. A key without an entry
// fails even when num is 0.
bool Player::UseItem(const std::string& uid, int num) {
    int* count = itemDic.Find(uid);
    if (count == nullptr || *count < num) return false;
    *count -= num;
    return true;
}

void Player::AddItem(const std::string& uid, int num) {
    if (int* count = itemDic.Find(uid)) {
        *count += num;
    } else {
        // The first grant of an item creates its entry; later ones add to it.
        itemDic.Set(uid, num);
    }
    // This runs after the count has changed, so the lobby's check can see the new number. The
    // instance is null while there is no lobby.
    if (uid == "abilityStone" && LobbyUI::instance != nullptr) LobbyUI::instance->CheckAbilityRedDot();
}

void Player::UseAbilityStone(int num) {
    if (GetItemNum("abilityStone") >= num) UseItem("abilityStone", num);
}

// ---- Slots ----

bool Player::ChangeEquip(int equipType, const std::shared_ptr<EquipmentData>& equipmentData) {
    if (!SlotInRange(equipType, equip.size()) || equipmentData == nullptr) return false;
    auto& slot = equip[static_cast<std::size_t>(equipType)];
    // Choosing the item already worn takes it off. The match is by instanceId, so a different
    // object for the same instance counts as the same item.
    if (slot != nullptr && slot->instanceId == equipmentData->instanceId) {
        slot.reset();
        // False means both taken off and refused; true comes back only when the slot now holds the
        // given item.
        return false;
    }
    slot = equipmentData;
    return true;
}

bool Player::ChangeSkill(int skillType, const std::shared_ptr<SkillItemData>& skillItemData) {
    if (!SlotInRange(skillType, skillItem.size()) || skillItemData == nullptr) return false;
    auto& slot = skillItem[static_cast<std::size_t>(skillType)];
    // The same toggle as ChangeEquip: a second choice of the same book empties the slot.
    if (slot != nullptr && slot->instanceId == skillItemData->instanceId) {
        slot.reset();
        return false;
    }
    slot = skillItemData;
    return true;
}

// Unlike ChangeEquip this does not toggle: the slot takes what is given, and null empties it.
void Player::SetEquip(int equipType, std::shared_ptr<EquipmentData> equipmentData) {
    if (SlotInRange(equipType, equip.size())) equip[static_cast<std::size_t>(equipType)] = std::move(equipmentData);
}

void Player::SetSkillBook(int skillType, std::shared_ptr<SkillItemData> skillItemData) {
    if (SlotInRange(skillType, skillItem.size())) skillItem[static_cast<std::size_t>(skillType)] = std::move(skillItemData);
}

// Null stands for an empty slot as well as for a number out of range.
std::shared_ptr<EquipmentData> Player::GetEquip(int equipType) const {
    return SlotInRange(equipType, equip.size()) ? equip[static_cast<std::size_t>(equipType)] : nullptr;
}

std::shared_ptr<SkillItemData> Player::GetSkillItem(int skillType) const {
    return SlotInRange(skillType, skillItem.size()) ? skillItem[static_cast<std::size_t>(skillType)] : nullptr;
}

namespace {

// Attack sums read the odd slots and life sums the even ones; critical and dodge read all six.
constexpr int kAttackSlots[] = {1, 3, 5};
constexpr int kLifeSlots[] = {2, 4, 6};
constexpr int kAllSlots[] = {1, 3, 5, 2, 4, 6};

template <typename Slots, typename Value>
auto SumOver(const std::array<std::shared_ptr<EquipmentData>, 7>& equip, const Slots& slots, Value value) {
    // The sum takes the type the value function returns, so one template serves float and int
    // stats. The operand of decltype is not evaluated, so an empty slot 1 is not dereferenced. The
    // braces start the sum at zero, which is the result when nothing is worn.
    decltype(value(*equip[1])) sum{};
    for (const int slot : slots) {
        if (const auto& item = equip[static_cast<std::size_t>(slot)]) sum += value(*item);
    }
    return sum;
}

}  // namespace

float Player::GetEquipmentBaseAtk() const {
    return SumOver(equip, kAttackSlots, [](const EquipmentData& e) { return e.GetEquipmentBaseAtk(); });
}
float Player::GetEquipmentBaseHp() const {
    return SumOver(equip, kLifeSlots, [](const EquipmentData& e) { return e.GetEquipmentBaseHP(); });
}
// Each item works from the same characterAtk, not from the running sum, so one item's bonus does
// not feed the next.
float Player::GetEquipmentOptionAtk(float characterAtk) const {
    return SumOver(equip, kAttackSlots, [=](const EquipmentData& e) { return e.GetEquipmentOptionAtk(characterAtk); });
}
float Player::GetEquipmentOptionHP(float characterHp) const {
    return SumOver(equip, kLifeSlots, [=](const EquipmentData& e) { return e.GetEquipmentOptionHP(characterHp); });
}
int Player::GetEquipmentOptionCritical() const {
    return SumOver(equip, kAllSlots, [](const EquipmentData& e) { return e.GetEquipmentOptionCritical(); });
}
int Player::GetEquipmentOptionDodge() const {
    return SumOver(equip, kAllSlots, [](const EquipmentData& e) { return e.GetEquipmentOptionDodge(); });
}
float Player::GetEquipmentAtk(float characterAtk) const {
    return SumOver(equip, kAttackSlots, [=](const EquipmentData& e) { return e.GetEquipmentAtk(characterAtk); });
}
float Player::GetEquipmentHP(float characterHp) const {
    return SumOver(equip, kLifeSlots, [=](const EquipmentData& e) { return e.GetEquipmentHP(characterHp); });
}

// Every book slot counts toward both attack and life, unlike equipment, where the slots are
// divided. The loop starts at 1 because index 0 is not a slot.
float Player::GetSkillBookOptionAtk(float characterAtk) const {
    float sum = 0;
    for (std::size_t slot = 1; slot < skillItem.size(); ++slot) {
        if (skillItem[slot] != nullptr) sum += skillItem[slot]->GetOptionAtk(characterAtk);
    }
    return sum;
}

float Player::GetSkillBookOptionHp(float characterHp) const {
    float sum = 0;
    for (std::size_t slot = 1; slot < skillItem.size(); ++slot) {
        if (skillItem[slot] != nullptr) sum += skillItem[slot]->GetOptionHp(characterHp);
    }
    return sum;
}
