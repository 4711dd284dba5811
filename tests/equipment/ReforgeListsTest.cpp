// The fuse popup's lists over owned bundles and held materials: the regrouping, the material
// entries and the tier rules that decide what can start a fuse.
#include "equipment/ReforgeLists.h"

#include "data/EquipmentRarityData.h"
#include "data/InvenItemData.h"

#include "tests/run/SampleStageFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Step = EquipmentData::UpgradeRarity;
using Type = EquipmentData::EquipmentType;
using Rarity = ItemData::Rarity;

// Tests here fill a bundle table with items made by hand, set material counts on the signed-in
// player and then drive ReforgeLists directly, with no popup involved. Own and Hold only prepare
// input, so nothing shows in the lists until Rebuild or a single list call runs. The results are
// read from the public lists as instance ids or bundle uids, which keeps the expected order
// visible in the assertions.
class ReforgeListsTest : public runtest::SampleStage {
protected:
    // An owned item in the bundle table; its rarity follows its sub-step.
    std::shared_ptr<EquipmentData> Own(const std::string& id, const std::string& uid, Type type, Step step,
                                       bool relic = false) {
        auto item = std::make_shared<EquipmentData>();
        item->instanceId = id;
        item->uid = uid;
        item->equipmentType = type;
        item->upgradeRarity = step;
        // Derived here so that an item's rarity and sub-step cannot disagree; a test passes only
        // the step.
        item->rarity = RarityOf(step);
        item->relic = relic;
        // The table gets the same shared item that is returned.
        ItemBundle::AddToTable(table, item);
        return item;
    }

    // Up to value 3 a step and its rarity share one number, so step 2 gives rarity 2. Above that
    // several sub-steps fold into one rarity: 4 to 6 give HERO, 7 to 10 give LEGEND, and 11
    // upwards gives MYTH. The tests are strict first to last, so the order of these checks
    // matters.
    static Rarity RarityOf(Step step) {
        const int s = static_cast<int>(step);
        if (s <= 3) return static_cast<Rarity>(s);
        if (s <= 6) return Rarity::HERO;
        if (s <= 10) return Rarity::LEGEND;
        return Rarity::MYTH;
    }

    // The count is replaced, not added to, so calling it again for the same key changes the
    // holding to the new number.
    void Hold(const std::string& key, int count) { LoginManager::player->itemDic.Set(key, count); }

    // The rebuild's steps, as the popup runs them.
    void Rebuild() {
        // The regrouping comes first, as the tier steps work on its result. ResetList matters
        // because tests rebuild the same object several times and compare exact contents. The tier
        // steps then run from MYTH downwards, in line with the order expected of useEquipList, and
        // the materials follow last.
        lists.SetBundleByInvenRarityDic(table);
        lists.ResetList();
        lists.AddMythRarity();
        lists.AddLegendRarity(table);
        lists.AddHeroRarity();
        lists.AddLowRarity();
        lists.AddUpgradeItem();
    }

    // Keeps the list's order, so ElementsAre on the result checks sequence as well as content.
    static std::vector<std::string> Ids(const std::vector<ReforgeLists::Item>& items) {
        std::vector<std::string> ids;
        for (const auto& item : items) ids.push_back(item->instanceId);
        return ids;
    }

    // A bundle groups owned items of one uid, so two owned boots come out as a single "boots".
    static std::vector<std::string> Uids(const std::vector<ReforgeLists::Bundle>& bundles) {
        std::vector<std::string> uids;
        for (const auto& bundle : bundles) uids.push_back(bundle->uid);
        return uids;
    }

    // Own writes here and Rebuild reads from here; changing it leaves the lists as they were until
    // the next rebuild.
    ItemBundle::EquipmentTable table;
    ReforgeLists lists;
};

// The expected order fits relics going to the front one by one while the others join the end: A,
// then A B, then C A B, then C A B D. That is why the later relic C stands before A.
TEST_F(ReforgeListsTest, RelicBundlesLeadTheirListInReverse) {
    Own("a", "A", Type::RING, Step::LEGEND, true);
    Own("b", "B", Type::RING, Step::LEGEND);
    Own("c", "C", Type::RING, Step::LEGEND, true);
    Own("d", "D", Type::RING, Step::LEGEND);
    // Only the regrouping runs, because the per-type bundle lists are already complete after it.
    lists.SetBundleByInvenRarityDic(table);
    EXPECT_THAT(Uids(lists.rarityRingBundle[static_cast<std::size_t>(Step::LEGEND)]),
                ::testing::ElementsAre("C", "A", "B", "D"));
    // Rings at the same step must not leak into the weapon lists, which are kept apart by type and
    // indexed by step.
    EXPECT_TRUE(lists.rarityWeaponBundle[static_cast<std::size_t>(Step::LEGEND)].empty());
}

// A holding of 3 becomes three separate entries, numbered from 0 behind the key, so that a single
// unit can be picked as a sub. The owned RARE ring must not turn up among them.
TEST_F(ReforgeListsTest, MaterialEntriesStandForEachHeldUnitLast) {
    Hold("ringUpgradeItemL", 3);
    Own("r1", "ring1", Type::RING, Step::RARE);
    Rebuild();
    ASSERT_THAT(Ids(lists.upItemList), ::testing::ElementsAre("ringUpgradeItemL_0", "ringUpgradeItemL_1",
                                                                "ringUpgradeItemL_2"));
    // An entry looks like an equipment item of the material's type and tier, marked by its
    // material flag. Its uid is the plain key without the number, so units of one holding share
    // it.
    for (const auto& entry : lists.upItemList) {
        EXPECT_TRUE(entry->material);
        EXPECT_EQ(entry->uid, "ringUpgradeItemL");
        EXPECT_EQ(entry->rarity, Rarity::LEGEND);
        EXPECT_EQ(entry->upgradeRarity, Step::LEGEND);
        EXPECT_EQ(entry->equipmentType, Type::RING);
        EXPECT_EQ(entry->iconName, DBManager::instance->GetInvenItemData("ringUpgradeItemL")->iconName);
    }
    // These join the three ring units still held. The weapon is set before the necklace on
    // purpose: the expected order follows the tier and not the order of holding.
    Hold("weaponUpgradeItemH", 1);
    Hold("necklaceUpgradeItemM", 1);
    Rebuild();
    EXPECT_THAT(Ids(lists.upItemList),
                ::testing::ElementsAre("necklaceUpgradeItemM_0", "ringUpgradeItemL_0", "ringUpgradeItemL_1",
                                       "ringUpgradeItemL_2", "weaponUpgradeItemH_0"))
        << "MYTH, LEGEND, then HERO";

    // For a chosen LEGEND ring main only the LEGEND ring units are usable; a RARE main takes none.
    lists.useEquipList.clear();
    // Emptied by hand, since this part skips the rebuild and expects to find just what the next
    // call adds.
    lists.unuseEquipList.clear();
    lists.AddUpgradeItemSelect(Rarity::LEGEND, Type::RING);
    EXPECT_THAT(Ids(lists.useEquipList), ::testing::ElementsAre("ringUpgradeItemL_0", "ringUpgradeItemL_1",
                                                                  "ringUpgradeItemL_2"));
    EXPECT_THAT(Ids(lists.unuseEquipList), ::testing::ElementsAre("necklaceUpgradeItemM_0", "weaponUpgradeItemH_0"));
    lists.useEquipList.clear();
    lists.unuseEquipList.clear();
    // The same five units are sorted again for another main, this time 3 rings, 1 necklace and 1
    // weapon unit all on the unusable side.
    lists.AddUpgradeItemSelect(Rarity::RARE, Type::RING);
    EXPECT_TRUE(lists.useEquipList.empty());
    EXPECT_EQ(lists.unuseEquipList.size(), 5u);
}

// Runs one rebuild per case and compares the ids in useEquipList with the expected ones. An item
// belongs there when it could be the main of a fuse with what is owned and held, so a possible sub
// is listed only if it could start a fuse itself.
TEST_F(ReforgeListsTest, TierRulesDecideWhatCanStartAFuse) {
    struct Own_ {
        const char* id;
        const char* uid;
        Type type;
        Step step;
    };
    struct Case {
        const char* name;
        std::vector<Own_> items;
        std::vector<std::pair<const char*, int>> held;
        // Ids expected in useEquipList; the other items of the case must be in unuseEquipList,
        // except steps from MYTH_1 up.
        std::vector<std::string> fuseable;
    };
    // MYTH, HERO and LEGEND to LEGEND_2 need one sub of their type, which a material can replace.
    // HERO_1 needs two, so HERO_1 with one HERO fails but one HERO and one material will do.
    // HERO_2 takes its own uid only, and LEGEND_3 takes two LEGEND items of its uid and no
    // material. In the case with foreign uids, the five glove materials therefore leave "g" out
    // while "x" and "y" can still fuse with each other.
    const Case cases[] = {
        {"one MYTH weapon alone", {{"m", "w", Type::WEAPON, Step::MYTH}}, {}, {}},
        {"one MYTH weapon and its material", {{"m", "w", Type::WEAPON, Step::MYTH}}, {{"weaponUpgradeItemM", 1}}, {"m"}},
        {"two MYTH weapons", {{"m1", "w", Type::WEAPON, Step::MYTH}, {"m2", "v", Type::WEAPON, Step::MYTH}}, {},
         {"m1", "m2"}},
        {"another type's material counts not", {{"m", "w", Type::WEAPON, Step::MYTH}}, {{"armorUpgradeItemM", 1}}, {}},
        {"LEGEND_2 ring with a ring material", {{"l", "r", Type::RING, Step::LEGEND_2}}, {{"ringUpgradeItemL", 1}}, {"l"}},
        {"LEGEND_2 ring alone", {{"l", "r", Type::RING, Step::LEGEND_2}}, {}, {}},
        {"LEGEND_3 glove with two LEGEND gloves of other uids",
         {{"g", "g", Type::GLOVE, Step::LEGEND_3}, {"x", "x", Type::GLOVE, Step::LEGEND}, {"y", "y", Type::GLOVE, Step::LEGEND}},
         {{"gloveUpgradeItemL", 5}},
         {"x", "y"}},
        {"LEGEND_3 glove with two LEGEND gloves of its uid",
         {{"g", "g", Type::GLOVE, Step::LEGEND_3}, {"x", "g", Type::GLOVE, Step::LEGEND}, {"y", "g", Type::GLOVE, Step::LEGEND}},
         {},
         {"g", "x", "y"}},
        {"one LEGEND boots with its material", {{"b", "b", Type::BOOTS, Step::LEGEND}}, {{"bootsUpgradeItemL", 1}}, {"b"}},
        {"one LEGEND boots alone", {{"b", "b", Type::BOOTS, Step::LEGEND}}, {}, {}},
        {"two identical HERO_2 necklaces",
         {{"n1", "n", Type::NECKLACE, Step::HERO_2}, {"n2", "n", Type::NECKLACE, Step::HERO_2}}, {}, {"n1", "n2"}},
        {"one HERO_2 necklace and materials", {{"n1", "n", Type::NECKLACE, Step::HERO_2}}, {{"necklaceUpgradeItemH", 9}}, {}},
        {"HERO_1 armor and one HERO armor",
         {{"a1", "a", Type::ARMOR, Step::HERO_1}, {"h", "h", Type::ARMOR, Step::HERO}}, {}, {}},
        {"HERO_1 armor, one HERO armor and a material",
         {{"a1", "a", Type::ARMOR, Step::HERO_1}, {"h", "h", Type::ARMOR, Step::HERO}}, {{"armorUpgradeItemH", 1}},
         {"a1", "h"}},
        {"HERO_1 armor and two HERO armors",
         {{"a1", "a", Type::ARMOR, Step::HERO_1}, {"h", "h", Type::ARMOR, Step::HERO}, {"i", "i", Type::ARMOR, Step::HERO}},
         {},
         {"a1", "h", "i"}},
        {"MYTH_1 to MYTH_3 are listed nowhere",
         {{"p", "p", Type::RING, Step::MYTH_1}, {"q", "q", Type::RING, Step::MYTH_2}, {"s", "s", Type::RING, Step::MYTH_3}},
         {{"ringUpgradeItemM", 9}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the table and the held materials start empty for each case; a leftover material
        // would make a lone item fuseable.
        table = {};
        LoginManager::player->itemDic.Clear();
        for (const auto& [key, count] : c.held) Hold(key, count);
        for (const Own_& item : c.items) Own(item.id, item.uid, item.type, item.step);
        Rebuild();
        // Order is left open here, as these cases are about membership only.
        EXPECT_THAT(Ids(lists.useEquipList), ::testing::UnorderedElementsAreArray(c.fuseable));
        // Materials are not part of this sum: one MYTH weapon with one material must give 1,
        // because the unit stays in upItemList.
        const std::size_t listed = lists.useEquipList.size() + lists.unuseEquipList.size();
        std::size_t mythSteps = 0;
        // The comparison adds 0 or 1. Plain MYTH is below the limit and stays counted, while the
        // last case has three items above it and so expects 3 - 3 = 0 listed.
        for (const Own_& item : c.items) mythSteps += item.step >= Step::MYTH_1;
        EXPECT_EQ(listed, c.items.size() - mythSteps);
        // No case owns anything below HERO, so the flag for low triples has to stay down.
        EXPECT_FALSE(lists.lowFuseable);
    }
}

TEST_F(ReforgeListsTest, AMythItemThatCannotRiseIsNotFuseable) {
    Own("m1", "w", Type::WEAPON, Step::MYTH);
    Own("m2", "v", Type::WEAPON, Step::MYTH);
    Rebuild();
    // Proves that the pair can fuse with the row as it is, so that the change below is the only
    // reason for the later result.
    ASSERT_EQ(lists.useEquipList.size(), 2u);
    // The row is looked up by sub-step. A limit of 0 leaves a MYTH item no further upgrade to
    // reach.
    store->GetEquipmentRarityData(static_cast<int>(Step::MYTH))->maxUpgrade = 0;
    Rebuild();
    EXPECT_TRUE(lists.useEquipList.empty()) << "its subs would be consumed for nothing";
    // Both items move over to the other list; they do not vanish from the popup.
    EXPECT_EQ(lists.unuseEquipList.size(), 2u);
}

// The two HERO weapons serve as each other's sub. The MYTH necklace and the MYTH ring are alone in
// their types, so each one depends on the material of its type.
TEST_F(ReforgeListsTest, FuseableItemsLeadByTierRelicsFirstAndLowBundlesNeedATriple) {
    Own("hero", "h", Type::WEAPON, Step::HERO);
    Own("hero2", "h2", Type::WEAPON, Step::HERO);
    Own("myth", "m", Type::NECKLACE, Step::MYTH);
    // Owned after the plain MYTH necklace but expected before it, which shows that the relic flag
    // decides and not the order of owning.
    Own("mythRelic", "mr", Type::RING, Step::MYTH, true);
    Hold("ringUpgradeItemM", 1);
    Hold("necklaceUpgradeItemM", 1);
    Own("r1", "boots", Type::BOOTS, Step::RARE);
    Own("r2", "boots", Type::BOOTS, Step::RARE);
    Own("c1", "cap", Type::ARMOR, Step::COMMON);
    Rebuild();
    EXPECT_THAT(Ids(lists.useEquipList), ::testing::ElementsAre("mythRelic", "myth", "hero", "hero2"));
    EXPECT_THAT(Uids(lists.unuseBundleList), ::testing::ElementsAre("boots", "cap")) << "RARE before COMMON";
    EXPECT_TRUE(lists.useBundleList.empty());
    EXPECT_FALSE(lists.lowFuseable) << "the fuse-all button waits for a triple";
    // The third copy completes the triple, so the bundle changes from unuseBundleList to
    // useBundleList.
    Own("r3", "boots", Type::BOOTS, Step::RARE);
    Rebuild();
    EXPECT_THAT(Uids(lists.useBundleList), ::testing::ElementsAre("boots"));
    EXPECT_TRUE(lists.lowFuseable);
}

}  // namespace
