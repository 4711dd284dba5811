// Choosing a main and its subs in the fuse popup the sample lobby builds.
#include "tests/equipment/FuseFixture.h"
#include "tests/equipment/InventoryFixture.h"

#include "engine/ui/UIReuseGrid.h"
#include "engine/ui/UISprite.h"
#include "equipment/ReforgePopup.h"
#include "equipment/ReforgeSelectedObj.h"
#include "engine/ui/UILabel.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <utility>
#include <gtest/gtest.h>

namespace {

using fusetest::Tap;
using inventorytest::SampleInventory;
using Step = EquipmentData::UpgradeRarity;

// Taps cells in the popup's own list to pick a main and then its subs, and reads the outcome from
// the chosen data, the slots, the ring and the fuse button. Items must be owned before OpenPopup.
// One popup serves several cases in turn, which works because a second tap on the main cancels the
// whole choice.
class FuseSelect : public SampleInventory {
protected:
    ReforgePopup* OpenPopup() { return fusetest::OpenFuse(Open()); }
};

// The items are a mix in which every main has near misses, such as another uid, type or step, that
// its list must leave out.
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
    // One weapon material for HERO and one for LEGEND, so a main must pick by tier as well as by
    // type.
    LoginManager::player->itemDic.Set("weaponUpgradeItemH", 1);
    LoginManager::player->itemDic.Set("weaponUpgradeItemL", 1);
    struct Case {
        const char* name;
        const char* main;
        // The ids still usable once the main is chosen, in list order and with the main itself
        // first.
        std::vector<std::string> selectable;
        // Some of these are refused on purpose, and the ring value of the tap before must then
        // stay.
        std::vector<std::string> taps;
        std::vector<float> rings;  // after each tap
        bool ready;
    };
    // With two subs needed the ring goes from 0 to 1/3 and then to 1; with one it goes straight to
    // 1. For r1, the refused rx leaves it at 1/3. For LEGEND_3, l1 has another uid and leaves it
    // at 0, then l gives 1/3, and with the second sub missing the button stays off.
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
        EXPECT_THAT(fusetest::Usable(*popup), ::testing::ElementsAreArray(c.selectable));
        // The main alone does not fill any of the ring.
        EXPECT_FLOAT_EQ(popup->RingFill(), 0);
        for (std::size_t i = 0; i < c.taps.size(); ++i) {
            Tap(*popup, c.taps[i]);
            EXPECT_FLOAT_EQ(popup->RingFill(), c.rings[i]) << "after " << c.taps[i];
        }
        EXPECT_EQ(popup->fuseButton->spriteName(), c.ready ? "common_box_102" : "common_box_103");
        // Tapping the main again takes the whole choice back.
        Tap(*popup, c.main);
        // Taking back the main drops its subs too, so the next case starts from an empty choice.
        EXPECT_EQ(popup->selectedEquipmentDatas[0], nullptr);
        EXPECT_EQ(popup->fuseButton->spriteName(), "common_box_103");
        EXPECT_FLOAT_EQ(popup->RingFill(), 0);
        // 14 owned items and 2 material units.
        EXPECT_EQ(popup->itemListReuseGrid->items().size(), 16u) << "the full list is back";
    }
}

// An empty sub slot hints at what would fit: the main's own icon where the uid must match, or a
// mark for the type where any item of that type will do.
TEST_F(FuseSelect, TheSlotsShowTheMainAndHintAtItsSubs) {
    Own("r1", "sword1", Step::RARE);
    Own("r2", "sword1", Step::RARE);
    Own("h", "sword1", Step::HERO);
    Own("hh1", "sword2", Step::HERO_2);
    Own("hh2", "sword2", Step::HERO_2);
    struct Case {
        const char* name;
        const char* main;
        // Where the first sub slot sits; it moves when the main needs one sub and not two.
        float sub1X, sub1Y;
        bool sub2Shown;
        const char* hint;  // the sub slots' icon; empty for the main's own
        bool badge2;
        // Null where the case leaves the slot empty.
        const char* sub;  // filled into sub 1
    };
    const Case cases[] = {
        {"RARE: three slots, the main's icon", "r1", -722, -80, true, "", false, "r2"},
        {"HERO: two slots, its type's mark", "h", -534, -166, false, "btn_icon_attack", false, nullptr},
        {"HERO_2: its own icon at sub-step 2", "hh1", -534, -166, false, "", true, "hh2"},
    };
    ReforgePopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // Slot 0 is the main and 1 and 2 are the subs, matching the indexes of selectedEquipmentDatas.
    ReforgeSelectedObj* mainSlot = popup->reforgeSelectedObjs[0];
    ReforgeSelectedObj* sub1 = popup->reforgeSelectedObjs[1];
    ReforgeSelectedObj* sub2 = popup->reforgeSelectedObjs[2];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tap(*popup, c.main);
        // A reference into the popup's array and not a copy: it turns null when the choice is
        // cancelled, so it is used only before that tap.
        const auto& main = popup->selectedEquipmentDatas[0];
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(mainSlot->selectedEquipmentData, main);
        EXPECT_EQ(mainSlot->iconSprite->spriteName(), main->iconName);
        EXPECT_FLOAT_EQ(sub1->transform().localPosition().x, c.sub1X);
        EXPECT_FLOAT_EQ(sub1->transform().localPosition().y, c.sub1Y);
        EXPECT_EQ(sub2->gameObject()->activeSelf(), c.sub2Shown);
        // An empty hint stands for the main's icon, which is known only after the tap.
        EXPECT_EQ(sub1->iconSprite->spriteName(), *c.hint != '\0' ? std::string(c.hint) : main->iconName);
        EXPECT_EQ(sub1->upgradeObj->activeSelf(), c.badge2);
        if (c.badge2) {
            EXPECT_EQ(sub1->upgradeLabel->text(), "2");
        }
        // The hint shares the main's background even while no sub is chosen.
        EXPECT_EQ(sub1->bgSprite->spriteName(), mainSlot->bgSprite->spriteName());
        EXPECT_TRUE(sub1->blackSpriteObj->activeSelf()) << "an empty sub slot is covered";
        if (c.sub != nullptr) {
            Tap(*popup, c.sub);
            ASSERT_NE(sub1->selectedEquipmentData, nullptr);
            EXPECT_EQ(sub1->selectedEquipmentData->instanceId, c.sub);
            EXPECT_FALSE(sub1->blackSpriteObj->activeSelf());
        }
        Tap(*popup, c.main);
        for (ReforgeSelectedObj* slot : popup->reforgeSelectedObjs) {
            EXPECT_EQ(slot->selectedEquipmentData, nullptr);
            // A cleared slot is given the sprite name "null", so no icon of the last choice stays
            // behind.
            EXPECT_EQ(slot->iconSprite->spriteName(), "null");
            EXPECT_EQ(slot->bgSprite->spriteName(), "null");
        }
        EXPECT_TRUE(sub2->gameObject()->activeSelf()) << "the cancel brings back the three slots";
    }
}

// The list's cell views as the popup opens, its list built while it was hidden: the equipped mark
// from the profile (the record's own flag stays false), the red dot on a triple, the chosen mark,
// and the mask over what the main cannot take, whose tap still goes to the popup.
TEST_F(FuseSelect, TheCellsMarkTheEquippedTheFuseableTheChosenAndTheBlocked) {
    Own("c1", "sword1", Step::COMMON);
    // Kept so that the same record can be put on the player; it is also one of the three swords of
    // the triple.
    const auto worn = Own("c2", "sword1", Step::COMMON);
    Own("c3", "sword1", Step::COMMON);
    Own("a", "armor1", Step::HERO);
    LoginManager::player->SetEquip(1, worn);
    ReforgePopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    const auto views = [this, popup] {
        // The grid needs a frame to bind its cells to the current records before they are read.
        app->RunFrames(1);
        // Keyed by instance id, because a reused cell says nothing about which item it shows. The
        // pointers are good for this moment only, so views is called again after a click.
        std::map<std::string, std::pair<const ReforgeItemCell*, ReforgeItemObj*>> shown;
        for (engine::UIReuseCell* cell : popup->itemListReuseGrid->cells()) {
            auto* view = dynamic_cast<ReforgeItemObj*>(cell);
            const auto* record = view != nullptr ? dynamic_cast<const ReforgeItemCell*>(view->data().get()) : nullptr;
            // Spare cells without a record or switched off are skipped.
            if (record != nullptr && view->gameObject()->activeSelf()) shown[record->equip->instanceId] = {record, view};
        }
        return shown;
    };
    // A part that is not set counts as dark, so the checks need no null tests of their own.
    const auto Lit = [](const engine::GameObject* part) { return part != nullptr && part->activeSelf(); };
    auto before = views();
    ASSERT_EQ(before.size(), 4u);
    for (const char* id : {"c1", "c2", "c3", "a"}) {
        SCOPED_TRACE(id);
        const auto& [record, view] = before.at(id);
        // Holds for the worn c2 as well, so its mark cannot come from the record.
        EXPECT_FALSE(record->equiped);
        EXPECT_EQ(Lit(view->equipedObj), std::string(id) == "c2");
        EXPECT_EQ(Lit(view->redDotObj), std::string(id) != "a") << "three identical COMMON swords";
        EXPECT_FALSE(Lit(view->blockObj));
        EXPECT_FALSE(Lit(view->selectObj));
    }

    before.at("c1").second->ItemClick();
    auto chosen = views();
    EXPECT_TRUE(Lit(chosen.at("c1").second->selectObj));
    EXPECT_TRUE(Lit(chosen.at("a").second->blockObj)) << "armor cannot feed a sword";
    EXPECT_FALSE(Lit(chosen.at("c3").second->blockObj));
    // The click goes through the masked cell itself, to show that the refusal comes from the popup
    // and not from a cell that ignores input.
    chosen.at("a").second->ItemClick();
    EXPECT_EQ(popup->selectedEquipmentDatas[1], nullptr) << "the popup refused the blocked armor";
    // The refused tap must not disturb the main chosen before it.
    EXPECT_EQ(popup->selectedEquipmentDatas[0]->instanceId, "c1");
}

// Materials only serve as subs. Tapping one with no main chosen leaves slot 0 empty and shows a
// message that asks for another choice.
TEST_F(FuseSelect, AMaterialCannotBeTheMain) {
    LoginManager::player->itemDic.Set("ringUpgradeItemL", 1);
    ReforgePopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    Tap(*popup, "ringUpgradeItemL_0");
    EXPECT_EQ(popup->selectedEquipmentDatas[0], nullptr);
    EXPECT_EQ(popup->inventoryUI->lastTextPopup, MultiString::Text("message_fuse_selectUpItem"));
}

}  // namespace
