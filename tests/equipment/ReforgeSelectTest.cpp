// Choosing a main and its subs in the fuse popup the sample lobby builds.
#include "tests/equipment/InventoryFixture.h"

#include "engine/ui/UIReuseGrid.h"
#include "engine/ui/UISprite.h"
#include "equipment/ReforgePopup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using inventorytest::SampleInventory;
using Step = EquipmentData::UpgradeRarity;

class FuseSelect : public SampleInventory {
protected:
    ReforgePopup* OpenPopup() {
        InventoryUI* inventory = Open();
        if (inventory == nullptr || inventory->reforgePopup == nullptr) return nullptr;
        inventory->ReforgeButtonClick();
        return inventory->reforgePopup;
    }

    static std::vector<std::string> Selectable(const ReforgePopup& popup) {
        std::vector<std::string> ids;
        for (const auto& record : popup.itemListReuseGrid->items()) {
            const auto* cell = dynamic_cast<const ReforgeItemCell*>(record.get());
            if (cell != nullptr && cell->use) ids.push_back(cell->equip->instanceId);
        }
        return ids;
    }

    static void Tap(ReforgePopup& popup, const std::string& id) {
        for (const auto& record : popup.itemListReuseGrid->items()) {
            const auto* cell = dynamic_cast<const ReforgeItemCell*>(record.get());
            if (cell != nullptr && cell->equip->instanceId == id) return popup.ItemSelect(cell->equip, nullptr);
        }
        ADD_FAILURE() << id << " is not listed";
    }
};

TEST_F(FuseSelect, EachMainListsItsSubsAndFillsItsSlots) {
    // Swords of two uids and armor at several steps, and a HERO sword material.
    Own("r1", "sword1", Step::RARE);
    Own("r2", "sword1", Step::RARE);
    Own("r3", "sword1", Step::RARE);
    Own("rx", "sword2", Step::RARE);
    Own("h", "sword1", Step::HERO);
    Own("h2", "sword2", Step::HERO);
    Own("ha", "armor1", Step::HERO);
    Own("h1", "sword1", Step::HERO_1);
    Own("hh1", "sword2", Step::HERO_2);
    Own("hh2", "sword2", Step::HERO_2);
    Own("l", "sword1", Step::LEGEND);
    Own("l2", "sword1", Step::LEGEND);
    Own("l1", "sword2", Step::LEGEND_1);
    Own("l3", "sword1", Step::LEGEND_3);
    LoginManager::player->itemDic.Set("weaponUpgradeItemH", 1);
    LoginManager::player->itemDic.Set("weaponUpgradeItemL", 1);
    struct Case {
        const char* name;
        const char* main;
        std::vector<std::string> selectable;
        std::vector<std::string> taps;
        std::vector<float> rings;  // after each tap
        bool ready;
    };
    const Case cases[] = {
        {"RARE: its uid and rarity, two subs", "r1", {"r1", "r2", "r3"}, {"r2", "rx", "r3"}, {1.0f / 3, 1.0f / 3, 1}, true},
        {"HERO: its type and the HERO materials, one sub", "h", {"h", "h2", "weaponUpgradeItemH_0"}, {"ha", "h2"}, {0, 1},
         true},
        {"HERO_1: itself, then HERO items and materials of its type", "h1", {"h1", "h", "h2", "weaponUpgradeItemH_0"},
         {"h", "weaponUpgradeItemH_0"}, {1.0f / 3, 1}, true},
        {"HERO_2: its uid only", "hh1", {"hh1", "hh2"}, {"hh2"}, {1}, true},
        {"LEGEND_1: itself, then LEGEND items and materials of its type", "l1", {"l1", "l", "l2", "weaponUpgradeItemL_0"},
         {"weaponUpgradeItemL_0"}, {1}, true},
        {"LEGEND_3: itself and the LEGEND items of its uid, no material", "l3", {"l3", "l", "l2"}, {"l1", "l"},
         {0, 1.0f / 3}, false},
    };
    ReforgePopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tap(*popup, c.main);
        ASSERT_NE(popup->selectedEquipmentDatas[0], nullptr);
        EXPECT_EQ(popup->selectedEquipmentDatas[0]->instanceId, c.main);
        EXPECT_THAT(Selectable(*popup), ::testing::ElementsAreArray(c.selectable));
        EXPECT_FLOAT_EQ(popup->RingFill(), 0);
        for (std::size_t i = 0; i < c.taps.size(); ++i) {
            Tap(*popup, c.taps[i]);
            EXPECT_FLOAT_EQ(popup->RingFill(), c.rings[i]) << "after " << c.taps[i];
        }
        EXPECT_EQ(popup->fuseButton->spriteName(), c.ready ? "common_box_102" : "common_box_103");
        // Tapping the main again takes the whole choice back.
        Tap(*popup, c.main);
        EXPECT_EQ(popup->selectedEquipmentDatas[0], nullptr);
        EXPECT_EQ(popup->fuseButton->spriteName(), "common_box_103");
        EXPECT_FLOAT_EQ(popup->RingFill(), 0);
        EXPECT_EQ(popup->itemListReuseGrid->items().size(), 16u) << "the full list is back";
    }
}

TEST_F(FuseSelect, AMaterialCannotBeTheMain) {
    LoginManager::player->itemDic.Set("ringUpgradeItemL", 1);
    ReforgePopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    Tap(*popup, "ringUpgradeItemL_0");
    EXPECT_EQ(popup->selectedEquipmentDatas[0], nullptr);
    EXPECT_EQ(popup->inventoryUI->lastTextPopup, MultiString::Text("message_fuse_selectUpItem"));
}

}  // namespace
