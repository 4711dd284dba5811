// The fuse-all's cascade of triples over the inventory's bundles.
#include "equipment/ReforgeAll.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Step = EquipmentData::UpgradeRarity;
using Rarity = ItemData::Rarity;

// Keeps the order of the list, because the cases below also check in which order items were raised
// and removed.
std::vector<std::string> Ids(const std::vector<ReforgeAll::Item>& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) ids.push_back(item->instanceId);
    return ids;
}

// n identical COMMON swords "s1" to "sn", in the inventory's bundle table.
std::vector<ReforgeAll::Item> Swords(ItemBundle::EquipmentTable& table, int n, const std::string& uid = "sword1") {
    std::vector<ReforgeAll::Item> items;
    for (int i = 1; i <= n; ++i) {
        auto item = std::make_shared<EquipmentData>();
        // The uid goes into the id of other kinds, as in "axe1", so two calls on one table cannot
        // produce the same instanceId for different items.
        item->instanceId = fmt::format("{}{}", uid == "sword1" ? "s" : uid, i);
        item->uid = uid;
        item->rarity = Rarity::COMMON;
        item->upgradeRarity = Step::COMMON;
        item->equipmentType = EquipmentData::EquipmentType::WEAPON;
        // The table and the returned list share the same records, so a fuse run on the table is
        // visible through both.
        ItemBundle::AddToTable(table, item);
        items.push_back(item);
    }
    return items;
}

TEST(ReforgeAllTest, TriplesCascadeThroughTheLowTiers) {
    // The lists are compared in order. An item that is first raised and later consumed belongs in
    // removed and not in up, and fused counts fuses, not items.
    struct Case {
        const char* name;
        int swords;
        std::vector<std::string> equipped;
        std::vector<std::string> up;
        std::vector<std::string> removed;
        int fused;
        Rarity firstUp;
        // Each fuse as "main:step it rose from<consumed,consumed".
        std::vector<std::string> fuses;
    };
    // With nine swords, s1, s4 and s7 each consume the two after them and become UNCOMMON. These
    // three then form a triple themselves: s1 consumes s4 and s7 and becomes RARE, which makes
    // four fuses, eight removed items and one raised item. If two of a triple are equipped, the
    // first of them is the main and the other is consumed like an ordinary sword.
    const Case cases[] = {
        {"four: one triple, the fourth stays", 4, {}, {"s1"}, {"s2", "s3"}, 1, Rarity::UNCOMMON, {"s1:1<s2,s3"}},
        {"nine: three triples, then one of their mains", 9, {}, {"s1"},
         {"s2", "s3", "s5", "s6", "s8", "s9", "s4", "s7"}, 4, Rarity::RARE,
         {"s1:1<s2,s3", "s4:1<s5,s6", "s7:1<s8,s9", "s1:2<s4,s7"}},
        {"the equipped third is the main", 3, {"s3"}, {"s3"}, {"s1", "s2"}, 1, Rarity::UNCOMMON, {"s3:1<s1,s2"}},
        {"the equipped second is the main", 3, {"s2", "s3"}, {"s2"}, {"s1", "s3"}, 1, Rarity::UNCOMMON, {"s2:1<s1,s3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemBundle::EquipmentTable table;
        const auto swords = Swords(table, c.swords);
        ReforgeAll fuse;
        EXPECT_TRUE(fuse.Run(table, {c.equipped.begin(), c.equipped.end()}));
        EXPECT_EQ(Ids(fuse.upItemData), c.up);
        EXPECT_EQ(Ids(fuse.removeItemData), c.removed);
        EXPECT_EQ(fuse.fuseAllNum, c.fused);
        std::vector<std::string> fuses;
        for (const ReforgeAll::Fuse& made : fuse.fuses) {
            // Stops the case here unless there are exactly two entries, since both are read by
            // index below.
            ASSERT_EQ(made.consumed.size(), 2u);
            EXPECT_EQ(made.uid, "sword1");
            fuses.push_back(fmt::format("{}:{}<{},{}", made.main, static_cast<int>(made.from), made.consumed[0], made.consumed[1]));
        }
        EXPECT_EQ(fuses, c.fuses);
        ASSERT_FALSE(fuse.upItemData.empty());
        const EquipmentData& main = *fuse.upItemData[0];
        EXPECT_EQ(main.rarity, c.firstUp);
        // Rarity and step are different enums, so they are compared as numbers. In these low tiers
        // a fuse must raise both to the same value.
        EXPECT_EQ(static_cast<int>(main.upgradeRarity), static_cast<int>(c.firstUp));
        EXPECT_EQ(main.upgrade, 0);
        // The working grouping holds the raised main in its new tier and keeps the leftovers.
        const ItemBundle* raised = ItemBundle::Find(fuse.tempRarityEquipmentDic, "sword1", main.upgradeRarity);
        ASSERT_NE(raised, nullptr);
        EXPECT_TRUE(raised->GetEquipmentDic().ContainsKey(main.instanceId));
        // Four swords leave one and three or nine leave none. Even with none left the COMMON
        // bundle must still be found, only without members.
        const std::size_t left = static_cast<std::size_t>(c.swords % 3);
        const ItemBundle* common = ItemBundle::Find(fuse.tempRarityEquipmentDic, "sword1", Step::COMMON);
        ASSERT_NE(common, nullptr);
        EXPECT_EQ(common->GetEquipmentDic().Count(), left);
        // Compares addresses: the working grouping shares this bundle with the inventory's table,
        // so the swords consumed by the run are gone from the inventory's bundle as well.
        EXPECT_EQ(ItemBundle::Find(table, "sword1", Step::COMMON), common) << "the inventory's own bundle";
    }
}

TEST(ReforgeAllTest, PairsAndHighTiersFuseNothing) {
    ItemBundle::EquipmentTable table;
    Swords(table, 2);
    // Together with the swords this makes four COMMON items, but no three of one uid, so no triple
    // may form across kinds.
    Swords(table, 2, "axe");
    auto hero = std::make_shared<EquipmentData>();
    hero->instanceId = "hero";
    hero->uid = "sword9";
    hero->rarity = Rarity::HERO;
    hero->upgradeRarity = Step::HERO;
    // Three copies with their own ids make a full HERO triple, so it is the tier and not the
    // number that keeps them from being fused. The template itself is never added.
    for (const char* id : {"h1", "h2", "h3"}) {
        auto copy = std::make_shared<EquipmentData>(*hero);
        copy->instanceId = id;
        ItemBundle::AddToTable(table, copy);
    }
    ReforgeAll fuse;
    EXPECT_FALSE(fuse.Run(table, {}));
    EXPECT_TRUE(fuse.removeItemData.empty());
    EXPECT_EQ(ItemBundle::Find(table, "sword1", Step::COMMON)->GetEquipmentDic().Count(), 2u);
    EXPECT_EQ(ItemBundle::Find(table, "sword9", Step::HERO)->GetEquipmentDic().Count(), 3u);
}

}  // namespace
