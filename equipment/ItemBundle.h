#pragma once
#include "data/EquipmentData.h"
#include "data/OrderedDic.h"
#include "equipment/SkillItemData.h"

#include <array>
#include <memory>
#include <string>

// Owned items that count as one: equipment of one uid at one upgrade step, or skill books of one
// uid at one rarity. A bundle only refers to the owned records of the login manager; taking a
// member out never deletes the item.
class ItemBundle {
public:
    using EquipmentMembers = OrderedDic<std::string, std::shared_ptr<EquipmentData>>;
    using SkillItemMembers = OrderedDic<std::string, std::shared_ptr<SkillItemData>>;
    // Item uid to its bundle, within one upgrade step or rarity.
    using BundleDic = OrderedDic<std::string, std::shared_ptr<ItemBundle>>;
    // One map per upgrade step COMMON to MYTH_3, at step - 1.
    using EquipmentTable = std::array<BundleDic, 14>;
    // One map per rarity COMMON to MYTH, at rarity - 1.
    using SkillBookTable = std::array<BundleDic, 6>;

    std::string uid;
    bool relic = false;
    EquipmentData::UpgradeRarity upgradeRarity = EquipmentData::UpgradeRarity::NONE;
    ItemData::Rarity rarity = ItemData::Rarity::NONE;
    EquipmentData::EquipmentType equipType = EquipmentData::EquipmentType::NONE;
    SkillItemData::SkillType skillType = SkillItemData::SkillType::NONE;

    void Init(std::string itemUid, EquipmentData::UpgradeRarity step, ItemData::Rarity itemRarity,
              EquipmentData::EquipmentType type, bool isRelic);
    void Init(std::string itemUid, ItemData::Rarity itemRarity, SkillItemData::SkillType type);

    // Adding an instance that is already a member, or removing one that is not, changes nothing.
    void AddEquipment(const std::shared_ptr<EquipmentData>& data);
    void RemoveEquipment(const EquipmentData& data) { equipmentDic.Remove(data.instanceId); }
    void AddSkillItem(const std::shared_ptr<SkillItemData>& data);
    void RemoveSkillItem(const SkillItemData& data) { skillItemDic.Remove(data.instanceId); }

    // The live members, in the order they were added.
    EquipmentMembers& GetEquipmentDic() { return equipmentDic; }
    const EquipmentMembers& GetEquipmentDic() const { return equipmentDic; }
    SkillItemMembers& GetSkillItemDic() { return skillItemDic; }
    const SkillItemMembers& GetSkillItemDic() const { return skillItemDic; }

    // The map of an upgrade step or rarity; nullptr for one outside the table.
    static BundleDic* StepDic(EquipmentTable& table, EquipmentData::UpgradeRarity step);
    static BundleDic* RarityDic(SkillBookTable& table, ItemData::Rarity itemRarity);
    // Adds an item to the bundle of its uid at its step (rarity), made from it when missing;
    // nullptr for an item whose step (rarity) has no map.
    static ItemBundle* AddToTable(EquipmentTable& table, const std::shared_ptr<EquipmentData>& data);
    static ItemBundle* AddToTable(SkillBookTable& table, const std::shared_ptr<SkillItemData>& data);
    // The bundle of a uid at a step, or nullptr.
    static ItemBundle* Find(EquipmentTable& table, const std::string& itemUid, EquipmentData::UpgradeRarity step);
    // An item that changed step leaves the bundle of its old step for that of its new one.
    static void MoveEquipment(EquipmentTable& table, const std::shared_ptr<EquipmentData>& data,
                              EquipmentData::UpgradeRarity oldStep);

private:
    EquipmentMembers equipmentDic;
    SkillItemMembers skillItemDic;
};
