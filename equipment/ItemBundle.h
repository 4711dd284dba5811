#pragma once
#include "data/EquipmentData.h"
#include "data/OrderedDic.h"
#include "equipment/SkillItemData.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Owned items that count as one: equipment of one uid at one upgrade step, or skill books of one
// uid at one rarity. A bundle only refers to the owned records of the login manager; taking a
// member out never deletes the item.
class ItemBundle {
public:
    // The members by instance id in the order added. A bundle holds a few items as a rule, so a
    // scan beats a hash index; the screens rebuild whole tables of them at once.
    template <typename Item>
    class Members {
    public:
        using Entries = std::vector<std::shared_ptr<Item>>;
        // Walks as (instance id, item) pairs; the id is the item's own.
        class Iterator {
        public:
            explicit Iterator(typename Entries::const_iterator at) : at(at) {}
            std::pair<const std::string&, const std::shared_ptr<Item>&> operator*() const { return {(*at)->instanceId, *at}; }
            Iterator& operator++() {
                ++at;
                return *this;
            }
            bool operator==(const Iterator& other) const { return at == other.at; }

        private:
            typename Entries::const_iterator at;
        };

        bool TryAdd(const std::shared_ptr<Item>& item) {
            if (item == nullptr || ContainsKey(item->instanceId)) return false;
            entries.push_back(item);
            return true;
        }
        // For an item known not to be a member.
        void Append(const std::shared_ptr<Item>& item) { entries.push_back(item); }
        void Clear() { entries.clear(); }
        bool Remove(const std::string& instanceId) {
            const auto at = Position(instanceId);
            if (at == entries.end()) return false;
            entries.erase(at);
            return true;
        }
        const std::shared_ptr<Item>* Find(const std::string& instanceId) const {
            const auto at = Position(instanceId);
            return at == entries.end() ? nullptr : &*at;
        }
        bool ContainsKey(const std::string& instanceId) const { return Position(instanceId) != entries.end(); }
        std::size_t Count() const { return entries.size(); }
        bool Empty() const { return entries.empty(); }
        Iterator begin() const { return Iterator(entries.begin()); }
        Iterator end() const { return Iterator(entries.end()); }

    private:
        typename Entries::const_iterator Position(const std::string& instanceId) const {
            return std::find_if(entries.begin(), entries.end(),
                                [&instanceId](const std::shared_ptr<Item>& e) { return e->instanceId == instanceId; });
        }
        Entries entries;
    };
    using EquipmentMembers = Members<EquipmentData>;
    using SkillItemMembers = Members<SkillItemData>;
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
    // The table of the owned equipment, whose instance ids are unique. Bundles of the table it
    // replaces that nothing else holds are emptied and used again, so a rebuild allocates only for
    // what changed; the result is the same as adding every item to an empty table.
    static void Rebuild(EquipmentTable& table, const OrderedDic<std::string, std::shared_ptr<EquipmentData>>& owned);
    // The bundle of a uid at a step, or nullptr.
    static ItemBundle* Find(EquipmentTable& table, const std::string& itemUid, EquipmentData::UpgradeRarity step);
    // An item that changed step leaves the bundle of its old step for that of its new one.
    static void MoveEquipment(EquipmentTable& table, const std::shared_ptr<EquipmentData>& data,
                              EquipmentData::UpgradeRarity oldStep);

private:
    EquipmentMembers equipmentDic;
    SkillItemMembers skillItemDic;
};
