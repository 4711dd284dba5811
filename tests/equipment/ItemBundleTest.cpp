/*
 * Checks how owned items are grouped into bundles: equipment by uid and upgrade step, skill books
 * by uid and rarity. A table is indexed by step or rarity and then keyed by uid, and each bundle
 * holds its members by instanceId. The tests fill a table through AddToTable, MoveEquipment or
 * Rebuild and then read the bundles back. Bundles share the item records with their owner, so
 * changing an item's step does not regroup it; a move or a rebuild has to follow.
 */
#include "equipment/ItemBundle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Step = EquipmentData::UpgradeRarity;

// The rarity is HERO whatever step is passed, so a RARE-step item still carries rarity HERO.
// Grouping in these tests therefore follows the step and not the rarity.
std::shared_ptr<EquipmentData> Owned(const std::string& instanceId, const std::string& uid, Step step) {
    auto item = std::make_shared<EquipmentData>();
    item->instanceId = instanceId;
    item->uid = uid;
    item->upgradeRarity = step;
    item->rarity = ItemData::Rarity::HERO;
    item->equipmentType = EquipmentData::EquipmentType::WEAPON;
    return item;
}

// Returns the instance ids in the bundle's own iteration order, so comparing against a vector
// checks the order of the members as well as the set.
std::vector<std::string> Members(const ItemBundle& bundle) {
    std::vector<std::string> ids;
    for (const auto& [id, item] : bundle.GetEquipmentDic()) ids.push_back(id);
    return ids;
}

TEST(ItemBundle, GroupsByUidAndUpgradeStep) {
    ItemBundle::EquipmentTable table;
    const auto hero = Owned("a", "sword2", Step::HERO);
    const auto heroOne = Owned("b", "sword2", Step::HERO_1);
    const auto secondHero = Owned("c", "sword2", Step::HERO);
    for (const auto& item : {hero, heroOne, secondHero}) ASSERT_NE(ItemBundle::AddToTable(table, item), nullptr);

    // The slot is the step's number minus one: HERO is 4 and sits in slot 3, HERO_1 is 5 and sits
    // in slot 4. The ASSERTs come first because the lines below dereference the result of Find
    // twice, once for the entry and once for the shared pointer in it.
    ASSERT_TRUE(table[3].ContainsKey("sword2"));
    ASSERT_TRUE(table[4].ContainsKey("sword2"));
    EXPECT_EQ(Members(**table[3].Find("sword2")), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(Members(**table[4].Find("sword2")), (std::vector<std::string>{"b"}));
    const ItemBundle& keys = **table[4].Find("sword2");
    EXPECT_EQ(keys.upgradeRarity, Step::HERO_1);
    EXPECT_EQ(keys.equipType, EquipmentData::EquipmentType::WEAPON);
    EXPECT_EQ(keys.rarity, ItemData::Rarity::HERO);
}

TEST(ItemBundle, MembersAreTheOwnedRecordsOnce) {
    ItemBundle::EquipmentTable table;
    const auto item = Owned("a", "sword2", Step::RARE);
    ItemBundle* bundle = ItemBundle::AddToTable(table, item);
    ItemBundle::AddToTable(table, item);
    // Adding the same instanceId twice leaves one member. The level set on the item afterwards
    // shows in the bundle, since both hold the same record.
    ASSERT_EQ(bundle->GetEquipmentDic().Count(), 1u);
    item->level = 7;
    EXPECT_EQ((*bundle->GetEquipmentDic().Find("a"))->level, 7);

    // The record passed in matches the bundle's uid and step, but its instanceId is not a member,
    // so the removal changes nothing.
    bundle->RemoveEquipment(*Owned("x", "sword2", Step::RARE));
    EXPECT_EQ(Members(*bundle), (std::vector<std::string>{"a"}));
}

TEST(ItemBundle, AnEmptiedBundleStaysUnderItsUid) {
    ItemBundle::EquipmentTable table;
    const auto item = Owned("a", "sword2", Step::HERO);
    ItemBundle::AddToTable(table, item);
    // The step is changed before the move, so the item no longer tells where it was filed. That is
    // why MoveEquipment takes the old step as an argument.
    item->upgradeRarity = Step::HERO_1;
    ItemBundle::MoveEquipment(table, item, Step::HERO);

    ItemBundle* old = ItemBundle::Find(table, "sword2", Step::HERO);
    ASSERT_NE(old, nullptr);
    EXPECT_TRUE(old->GetEquipmentDic().Empty());
    EXPECT_EQ(Members(*ItemBundle::Find(table, "sword2", Step::HERO_1)), (std::vector<std::string>{"a"}));
    // One reference is the local variable and one is the HERO_1 bundle. An entry left behind in
    // the HERO bundle would make it three.
    EXPECT_EQ(item.use_count(), 2) << "the item itself and its one bundle entry";
}

TEST(ItemBundle, AnItemWithoutAStepHasNoBundle) {
    ItemBundle::EquipmentTable table;
    EXPECT_EQ(ItemBundle::AddToTable(table, Owned("a", "sword2", Step::NONE)), nullptr);
    for (const auto& dic : table) EXPECT_TRUE(dic.Empty());
}

TEST(ItemBundle, SkillBooksGroupByUidAndRarity) {
    ItemBundle::SkillBookTable table;
    auto book = [](const std::string& id, ItemData::Rarity rarity, const std::string& options) {
        auto made = std::make_shared<SkillItemData>();
        made->instanceId = id;
        made->uid = "skillmain1";
        made->rarity = rarity;
        made->skillType = SkillItemData::SkillType::MAINSKILL;
        made->SetAdditionalOption(options);
        return made;
    };
    ItemBundle::AddToTable(table, book("a", ItemData::Rarity::RARE, ""));
    ItemBundle::AddToTable(table, book("b", ItemData::Rarity::RARE, "1_300"));
    ItemBundle::AddToTable(table, book("c", ItemData::Rarity::MYTH, ""));
    // "a" and "b" share uid and rarity and so one bundle in slot 2, while "c" has the same uid but
    // is MYTH and lands in slot 5.
    ASSERT_TRUE(table[2].ContainsKey("skillmain1"));
    EXPECT_EQ((*table[2].Find("skillmain1"))->GetSkillItemDic().Count(), 2u);
    EXPECT_EQ((*table[5].Find("skillmain1"))->GetSkillItemDic().Count(), 1u);
    EXPECT_EQ((*table[5].Find("skillmain1"))->skillType, SkillItemData::SkillType::MAINSKILL);
    EXPECT_FALSE((*table[5].Find("skillmain1"))->relic);
}

}  // namespace

TEST(ItemBundleRebuild, ARebuildGroupsAsAFreshTableAndLeavesHeldBundlesAlone) {
    OrderedDic<std::string, std::shared_ptr<EquipmentData>> owned;
    for (const auto& item : {Owned("a", "sword1", Step::HERO), Owned("b", "sword2", Step::HERO),
                             Owned("c", "sword1", Step::HERO), Owned("d", "sword2", Step::RARE)}) {
        owned.Set(item->instanceId, item);
    }
    ItemBundle::EquipmentTable table;
    ItemBundle::Rebuild(table, owned);
    // A screen's list still holds the sword2 bundle of the first build.
    const std::shared_ptr<ItemBundle> held = *table[3].Find("sword2");
    // Leaves "b", "c" and "e". The RARE step loses its last item, and sword2 now comes before
    // sword1 among the HERO items, so the rebuild has to change the order of the uids too.
    owned.Remove("a");
    owned.Remove("d");
    owned.Set("e", Owned("e", "sword1", Step::HERO));
    ItemBundle::Rebuild(table, owned);

    ItemBundle::EquipmentTable fresh;
    for (const auto& [id, item] : owned) ItemBundle::AddToTable(fresh, item);
    // Both tables are walked in step, so a bundle in the wrong place fails even if its members are
    // right. The equal counts asserted first keep the second iterator from running past its end.
    for (std::size_t step = 0; step < table.size(); ++step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(table[step].Count(), fresh[step].Count());
        auto made = fresh[step].begin();
        for (const auto& [uid, bundle] : table[step]) {
            EXPECT_EQ(uid, made->first);
            EXPECT_EQ(Members(*bundle), Members(*made->second));
            ++made;
        }
    }
    EXPECT_EQ(Members(*held), (std::vector<std::string>{"b"})) << "a held bundle keeps its members";
    EXPECT_NE(held.get(), table[3].Find("sword2")->get());
    EXPECT_EQ(table[2].Count(), 0u) << "no bundle is left without members";
}
