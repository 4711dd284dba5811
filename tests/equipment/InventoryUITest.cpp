/*
 * Opens the inventory through the lobby's button and checks that its lists, slots, tabs, hints,
 * event counts, bundles and totals agree with what the player owns and wears. Own puts items into
 * the static LoginManager::equipDic and Open shows the lists made from it, so items meant to be
 * listed are owned before Open. Items added later are handed to the inventory or the player
 * directly, or wait for a refill. The tests then press cells and buttons or call the inventory's
 * methods, and read the result from the widgets and from the shared LoginManager::player.
 */
#include "data/SkillAdditionalOptionData.h"
#include "equipment/CharacterEquipObj.h"
#include "equipment/EquipmentPopup.h"
#include "equipment/InvenItemInfoObj.h"
#include "equipment/SkillItemData.h"
#include "events/AchievementData.h"
#include "events/EventAchievementData.h"
#include "engine/anim/Animator.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "tests/equipment/InventoryFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using inventorytest::Step;
using ::testing::ElementsAre;

// GoogleTest builds a new fixture object for each test, so the base's constructor and destructor
// empty the item dictionary before and after each one.
class Inventory : public inventorytest::SampleInventory {};

// The items are chosen so that each rule decides one place: MYTH_3 comes before MYTH, sword3 goes
// ahead of sword1 at the same step, and the hero armor follows both. Materials close the list.
TEST_F(Inventory, ListsGoFromTheHighestStepRelicsFirstWithMaterialsLast) {
    Own("relicMyth", "sword3", Step::MYTH);
    Own("myth3", "sword2", Step::MYTH_3);
    const auto equipped = Own("equipped", "sword1", Step::MYTH);
    Own("myth", "sword1", Step::MYTH);
    Own("armor", "armor1", Step::HERO);
    // The uid has no table row, so Own skips SetData and the item has only the fields Own sets
    // itself.
    Own("unknown", "noSuchRow", Step::LEGEND);
    // Worn before the lists are filled, so it must be missing from lists 0 and 1.
    LoginManager::player->SetEquip(1, equipped);
    // Each unit of a material gets a cell of its own, numbered from 0: three units give the
    // suffixes _0 to _2.
    LoginManager::player->AddItem("weaponUpgradeItemL", 3);
    LoginManager::player->AddItem("ringUpgradeItemH", 1);

    InventoryUI* inventory = Open();
    ASSERT_NE(inventory, nullptr);
    EXPECT_THAT(Listed(*inventory, 0), ElementsAre("myth3", "relicMyth", "myth", "armor", "weaponUpgradeItemL_0",
                                                   "weaponUpgradeItemL_1", "weaponUpgradeItemL_2", "ringUpgradeItemH_0"));
    // List 0 holds all kinds, while the others hold one slot's items together with that slot's
    // materials: 1 weapons, 2 armor, 5 rings.
    EXPECT_THAT(Listed(*inventory, 1), ElementsAre("myth3", "relicMyth", "myth", "weaponUpgradeItemL_0",
                                                   "weaponUpgradeItemL_1", "weaponUpgradeItemL_2"));
    EXPECT_THAT(Listed(*inventory, 2), ElementsAre("armor"));
    EXPECT_THAT(Listed(*inventory, 5), ElementsAre("ringUpgradeItemH_0"));
    EXPECT_NE(ItemBundle::Find(inventory->rarityEquipmentDic, "noSuchRow", Step::LEGEND), nullptr)
        << "an item without a row is bundled but never listed";
    EXPECT_NE(ItemBundle::Find(inventory->rarityEquipmentDic, "sword1", Step::MYTH), nullptr);
    // Index 10 holds the MYTH step. The two sword1 items counted there are "equipped" and "myth".
    EXPECT_EQ((*inventory->rarityEquipmentDic[10].Find("sword1"))->GetEquipmentDic().Count(), 2u)
        << "the equipped item is bundled too";

    // The material cells show no level.
    app->RunFrames(1);
    // Without this flag the loop would also pass when no material cell is on screen.
    bool sawMaterial = false;
    for (engine::UIReuseCell* cell : inventory->itemListReuseGrids[0]->cells()) {
        const auto* view = dynamic_cast<ItemObj*>(cell);
        if (view == nullptr || view->itemData == nullptr || !view->itemData->material) continue;
        sawMaterial = true;
        EXPECT_FALSE(view->invenItemInfoObj->levelLabel->gameObject()->activeSelf());
    }
    EXPECT_TRUE(sawMaterial);
}

// Follows one sword from the list to the slot and back. The same popup button puts it on and takes
// it off, depending on whether the item is already worn.
TEST_F(Inventory, EquippingThroughThePopupTogglesTheSlot) {
    Own("a", "sword2", Step::RARE, 3);
    Own("b", "armor1", Step::HERO, 2);
    InventoryUI* inventory = Open();
    ASSERT_NE(inventory, nullptr);
    // The frame lets the grid lay out its cells; PressCell only finds cells that are active in the
    // hierarchy.
    app->RunFrames(1);
    ASSERT_TRUE(PressCell(*inventory, 0, "a"));
    ASSERT_TRUE(inventory->equipmentPopup->gameObject()->activeSelf());
    inventory->equipmentPopup->EquipButtonClick();

    EXPECT_FALSE(inventory->equipmentPopup->gameObject()->activeSelf());
    ASSERT_NE(LoginManager::player->GetEquip(1), nullptr);
    EXPECT_EQ(LoginManager::player->GetEquip(1)->instanceId, "a");
    EXPECT_THAT(Listed(*inventory, 0), ElementsAre("b"));
    EXPECT_THAT(Listed(*inventory, 1), ElementsAre());
    // The slot views count from 0 and the player's slots from 1, so view 0 belongs to slot 1.
    EXPECT_EQ(inventory->characterEquipObjs[0]->GetEquipmentData()->instanceId, "a");
    EXPECT_EQ(inventory->characterEquipObjs[0]->invenItemInfoObj->levelLabel->text(), "3");

    // The slot's view opens the same item; equipping it again empties the slot.
    inventory->characterEquipObjs[0]->EquipClick();
    ASSERT_EQ(inventory->equipmentPopup->equipData->instanceId, "a");
    EXPECT_TRUE(inventory->equipmentPopup->equip);
    inventory->equipmentPopup->EquipButtonClick();
    EXPECT_EQ(LoginManager::player->GetEquip(1), nullptr);
    EXPECT_THAT(Listed(*inventory, 1), ElementsAre("a"));
    // An empty slot shows its own background in place of a rarity frame.
    EXPECT_EQ(inventory->characterEquipObjs[0]->invenItemInfoObj->bgSprite->spriteName(), "equipment_slot_sword");
}

TEST_F(Inventory, ThePreviewFollowsTheWeaponsControlScheme) {
    struct Case {
        const char* name;
        const char* uid;
        const char* controller;
        float speed1;
    };
    // One inventory serves all the rows, so each weapon has to replace the controller and speed
    // left by the one before.
    InventoryUI* inventory = Open();
    ASSERT_NE(inventory, nullptr);
    for (const Case& c : {Case{"dagger", "sword6", "daggerAni", 3.846154f}, Case{"great sword", "sword7", "greatSwordAni", 3.030303f},
                          Case{"long sword", "sword2", "longSwordAni", 4.5454545f}}) {
        SCOPED_TRACE(c.name);
        inventory->EquipItem(Own(c.uid, c.uid, Step::RARE));
        engine::Animator* preview = inventory->invenCharacterAnimator;
        ASSERT_NE(preview, nullptr);
        ASSERT_NE(preview->runtimeAnimatorController(), nullptr);
        EXPECT_EQ(preview->runtimeAnimatorController()->name, c.controller);
        EXPECT_FLOAT_EQ(preview->GetFloat("NormalAttackSpeed1"), c.speed1);
        // No frame runs after EquipItem, so the preview must already be in its attack state when
        // the call returns.
        EXPECT_EQ(preview->GetCurrentAnimatorStateInfo(0).name, "Attack1");
    }
}

// The first request is made at 0 s and the second at 0.5 s. By 1.1 s the single refill has run,
// and it picks up "first", which was added after both requests: the refill reads the items when it
// runs, not when it is asked for.
TEST_F(Inventory, TwoRefillRequestsWithinASecondRunOneRefill) {
    InventoryUI* inventory = Open();
    ASSERT_NE(inventory, nullptr);
    inventory->DelayedInitList();
    app->RunSeconds(0.5);
    inventory->DelayedInitList();
    Own("first", "sword2", Step::RARE);
    LoginManager::inventoryRefresh = true;
    app->RunSeconds(0.6);
    EXPECT_THAT(Listed(*inventory, 0), ElementsAre("first"));
    EXPECT_FALSE(inventory->delayedInitOn);

    Own("second", "sword2", Step::RARE);
    LoginManager::inventoryRefresh = true;
    // Had the second request been kept, it would have come due at about 1.5 s. The clock now runs
    // to 2.6 s, and "second" is still not listed.
    app->RunSeconds(1.5);
    EXPECT_THAT(Listed(*inventory, 0), ElementsAre("first")) << "the second request was dropped";
}

TEST_F(Inventory, TabsWaitForTheLoadedInventory) {
    Own("a", "sword2", Step::RARE);
    InventoryUI* inventory = Open();
    ASSERT_NE(inventory, nullptr);
    inventory->SortItem(2);
    EXPECT_TRUE(inventory->nullEquipmentObj->activeSelf()) << "no armor owned";
    EXPECT_EQ(inventory->invenTabButtons[2]->normalSprite(), "equipment_btn_02");
    EXPECT_EQ(inventory->invenTabButtons[0]->normalSprite(), "equipment_btn_01");

    // While soltInventory is false, SortItem changes nothing: tab 2 keeps its pressed sprite and
    // its list stays visible, although tab 1 was asked for.
    LoginManager::soltInventory = false;
    inventory->SortItem(1);
    EXPECT_EQ(inventory->invenTabButtons[2]->normalSprite(), "equipment_btn_02");
    EXPECT_TRUE(inventory->itemListReuseScrollViews[2]->gameObject()->activeSelf());
}

TEST_F(Inventory, ASlotsTabShowsItsListFromTheTop) {
    struct Case {
        const char* name;
        int tab;
        const char* item;
    };
    Own("a", "sword2", Step::RARE);
    Own("b", "armor1", Step::HERO);
    InventoryUI* inventory = Open();
    ASSERT_NE(inventory, nullptr);
    app->RunFrames(1);
    // Filled while hidden, each list shows its cells once its tab is pressed.
    for (const Case& c : {Case{"weapons", 1, "a"}, Case{"armor", 2, "b"}, Case{"all", 0, "a"}}) {
        SCOPED_TRACE(c.name);
        inventory->invenTabButtons[static_cast<std::size_t>(c.tab)]->OnClick();
        app->RunFrames(1);
        // This fails for a list that is still hidden or has no cells laid out, because PressCell
        // skips cells that are inactive in the hierarchy.
        ASSERT_TRUE(PressCell(*inventory, c.tab, c.item));
        EXPECT_EQ(inventory->equipmentPopup->equipData->instanceId, c.item);
        // Closed so that the next row's popup is opened by its own cell.
        inventory->equipmentPopup->CloseButtonClick();
    }
}

// At level 3 the price is 300 gold and 1 stone. Exactly that is enough, while 299 gold or 0 stones
// removes the hint. At level 20 a rare item has no room left, so no amount of either helps.
TEST_F(Inventory, SlotHintsNeedTheUnlockAPriceAndRoomToLevel) {
    struct Case {
        const char* name;
        bool unlocked;
        int level;
        int gold;
        int stones;
        bool hint;
    };
    const auto weapon = Own("a", "sword2", Step::RARE);
    InventoryUI* inventory = Open();
    ASSERT_NE(inventory, nullptr);
    LoginManager::player->SetEquip(1, weapon);
    for (const Case& c : {Case{"affordable", true, 3, 300, 1, true}, Case{"locked", false, 3, 99999, 99, false},
                          Case{"gold short", true, 3, 299, 9, false}, Case{"stones short", true, 3, 9999, 0, false},
                          Case{"at the rarity's maximum", true, 20, 999999, 999, false}}) {
        SCOPED_TRACE(c.name);
        // Unlocks would otherwise carry over from one row to the next, and the "locked" row comes
        // after one that unlocks.
        LoginManager::player->unlockList.assign(Player::kUnlockCount, false);
        if (c.unlocked) Unlock();
        weapon->level = c.level;
        LoginManager::player->gold = c.gold;
        // The call with two arguments adds to the count, so the difference is passed to land on
        // exactly c.stones: going from 9 to 0 adds -9.
        LoginManager::player->GetUpgradeStone(1, c.stones - LoginManager::player->GetUpgradeStone(1));
        EXPECT_EQ(inventory->CheckWeaponGreenDot(), c.hint);
        // Only the weapon slot is filled by this test, so the overall check has to agree with the
        // weapon's own.
        EXPECT_EQ(inventory->CheckGreenDot(true), c.hint);
    }
}

TEST_F(Inventory, ClosingWithoutAHintClearsTheUpgradeableMark) {
    InventoryUI* inventory = Open();
    ASSERT_NE(inventory, nullptr);
    // Raised by hand with nothing owned, so closing the screen finds no hint and has to lower it.
    LoginManager::upgradeableCheck = true;
    inventory->UIOff();
    EXPECT_FALSE(LoginManager::upgradeableCheck);
    EXPECT_FALSE(inventory->IsOpen());
}

TEST_F(Inventory, RarityProgressCountsEachStepAndAbove) {
    // A seven-day event running through the lobby's entry.
    LoginManager::player->eventUid = 1;
    LoginManager::player->eventEndDate = LoginManager::player->eventRewardEndDate = engine::DateTime::Of(2027, 1, 10, 5);
    InventoryUI* inventory = Open();
    ASSERT_NE(inventory, nullptr);
    // The three worn items make each threshold countable. HERO, HERO_2 and MYTH_3 all reach
    // EQUIPHERO, two of them reach EQUIPHERO1 and EQUIPHERO2, and only the last reaches
    // EQUIPLEGEND and EQUIPMYTH1. The level sum is 4 + 5 + 6 = 15.
    LoginManager::player->SetEquip(1, Own("a", "sword2", Step::HERO, 4));
    LoginManager::player->SetEquip(2, Own("b", "armor1", Step::HERO_2, 5));
    LoginManager::player->SetEquip(3, Own("c", "glove1", Step::MYTH_3, 6));
    // Called explicitly because the items were put on through the player, not through the
    // inventory.
    inventory->CheckEquipRarityAchievement();
    using C = EventAchievementData::ClearCondition;
    struct Case {
        C condition;
        int count;
    };
    for (const Case& c : {Case{C::EQUIPCOMMON, 3}, Case{C::EQUIPHERO, 3}, Case{C::EQUIPHERO1, 2}, Case{C::EQUIPHERO2, 2},
                          Case{C::EQUIPLEGEND, 1}, Case{C::EQUIPMYTH1, 1}, Case{C::EQUIPLEVELSUM, 15}}) {
        SCOPED_TRACE(static_cast<int>(c.condition));
        EXPECT_EQ(LoginManager::player->GetEventAchievementCount(static_cast<int>(c.condition)), c.count);
    }
    const int set = static_cast<int>(AchievementData::ClearCondition::EQUIPRARITYSET);
    // An incomplete set leaves no achievement record at all, rather than one with a count of 0.
    EXPECT_EQ(LoginManager::player->achievementDic.Find(set), nullptr) << "three slots are empty";
}

// Raising an item must move it between bundles as well as change its fields, because bundles are
// looked up by uid and step. The three items cover a sub-step, a change of rarity and the end of
// the scale.
TEST_F(Inventory, FuseMovesKeepBundlesSlotsAndOwnedItemsInStep) {
    const auto hero = Own("hero", "sword2", Step::HERO);
    const auto legend = Own("legend", "armor1", Step::LEGEND_3);
    const auto myth = Own("myth", "ring1", Step::MYTH_3);
    const auto fodder = Own("fodder", "glove1", Step::RARE);
    InventoryUI* inventory = Open();
    ASSERT_NE(inventory, nullptr);
    LoginManager::player->SetEquip(3, fodder);

    inventory->ReforgeItem(hero);
    EXPECT_EQ(hero->upgradeRarity, Step::HERO_1);
    EXPECT_EQ(hero->upgrade, 1);
    // The old step's bundle stays in place but empty, so Find still returns it.
    EXPECT_TRUE(ItemBundle::Find(inventory->rarityEquipmentDic, "sword2", Step::HERO)->GetEquipmentDic().Empty());
    EXPECT_TRUE(ItemBundle::Find(inventory->rarityEquipmentDic, "sword2", Step::HERO_1)->GetEquipmentDic().ContainsKey("hero"));
    inventory->ReforgeItem(legend);
    // LEGEND_3 is the last legend step, so the next one changes the rarity and the sub-step count
    // starts again at 0.
    EXPECT_EQ(legend->rarity, ItemData::Rarity::MYTH);
    EXPECT_EQ(legend->upgradeRarity, Step::MYTH);
    EXPECT_EQ(legend->upgrade, 0);
    inventory->ReforgeItem(myth);
    EXPECT_EQ(myth->upgradeRarity, Step::MYTH_3) << "the last step stays";

    // With true the item leaves its slot and its bundle but stays owned. The later call with false
    // also drops it from equipDic, and it must cope with an item that is no longer in a bundle.
    inventory->RemoveItem(fodder, true);
    EXPECT_EQ(LoginManager::player->GetEquip(3), nullptr);
    EXPECT_TRUE(LoginManager::equipDic.ContainsKey("fodder"));
    EXPECT_TRUE(ItemBundle::Find(inventory->rarityEquipmentDic, "glove1", Step::RARE)->GetEquipmentDic().Empty());
    inventory->RemoveItem(fodder, false);
    EXPECT_FALSE(LoginManager::equipDic.ContainsKey("fodder"));

    // Adding the same id twice keeps one entry: the first removal succeeds and the second finds
    // nothing.
    inventory->AddFuseAllRemoveDic("fodder", fodder);
    inventory->AddFuseAllRemoveDic("fodder", fodder);
    EXPECT_TRUE(inventory->RemoveFuseAllRemoveDic("fodder"));
    EXPECT_FALSE(inventory->RemoveFuseAllRemoveDic("fodder"));
}

TEST_F(Inventory, UpgradeMaterialsAreSpentByGrade) {
    InventoryUI* inventory = Open();
    ASSERT_NE(inventory, nullptr);
    LoginManager::player->AddItem("ringUpgradeItemL", 1);
    LoginManager::player->AddItem("ringUpgradeItem", 1);
    EXPECT_EQ(InventoryUI::UpgradeItemUid(5, static_cast<int>(ItemData::Rarity::RARE)), "ringUpgradeItem");
    // Nothing is taken from a neighbouring grade: the legend and rare materials are both in stock,
    // yet the hero request fails.
    EXPECT_FALSE(inventory->UseUpgradeItem(5, static_cast<int>(ItemData::Rarity::HERO)));
    EXPECT_TRUE(inventory->UseUpgradeItem(5, static_cast<int>(ItemData::Rarity::LEGEND)));
    EXPECT_FALSE(inventory->UseUpgradeItem(5, static_cast<int>(ItemData::Rarity::LEGEND)));
    EXPECT_EQ(LoginManager::player->GetItemNum("ringUpgradeItemL"), 0);
    EXPECT_EQ(LoginManager::player->GetItemNum("ringUpgradeItem"), 1) << "another grade's material is left";
    EXPECT_TRUE(inventory->UseUpgradeItem(5, static_cast<int>(ItemData::Rarity::RARE)));
    EXPECT_FALSE(inventory->UseUpgradeItem(5, static_cast<int>(ItemData::Rarity::RARE)));
    EXPECT_EQ(LoginManager::player->GetItemNum("ringUpgradeItem"), 0);
}

TEST_F(Inventory, MessagesReuseHiddenPopupsAndGrowThePool) {
    InventoryUI* inventory = Open();
    ASSERT_NE(inventory, nullptr);
    inventory->ShowTextPopup("one");
    inventory->ShowTextPopup("two");
    EXPECT_EQ(inventory->textPopupList.size(), 2u);
    // The first two messages are still showing, so a third popup has to be created. Once all are
    // hidden, "four" takes one of the three and the pool stays at that size.
    inventory->ShowTextPopup("three");
    EXPECT_EQ(inventory->textPopupList.size(), 3u);
    inventory->DisableAllTextPopup();
    inventory->ShowTextPopup("four");
    EXPECT_EQ(inventory->textPopupList.size(), 3u);
}

// A worn sword's attack and its 10 % option and a book's 5 % option on a profile that wears nothing
// else: the label is the base with the sword, raised by 15 %.
TEST_F(Inventory, TheAttackTotalRaisesTheBaseByTheWornOptions) {
    InventoryUI* inventory = Open();
    ASSERT_NE(inventory, nullptr);
    Player& player = *LoginManager::player;
    // Slots and skill books are emptied so that the label read next is the bare base attack.
    for (int slot = 1; slot <= 6; ++slot) player.SetEquip(slot, nullptr);
    player.skillItem = {};
    inventory->SetStatLabel();
    const long long bare = std::stoll(inventory->atkLabel->text());
    ASSERT_GT(bare, 0);

    auto sword = Own("sword", "sword2", Step::UNCOMMON);
    // Written after Own has called SetStat, so these values replace the table's. With levelAtk at
    // 0 the sword adds exactly 100.
    sword->atk = 100;
    sword->levelAtk = 0;
    sword->option1 = "stat_atk";
    sword->option1Value = 10;
    player.SetEquip(1, sword);
    inventory->SetStatLabel();
    // The fraction is cut off, not rounded. With a base of 50 the label would be (50 + 100) * 1.10
    // = 165.
    EXPECT_EQ(std::stoll(inventory->atkLabel->text()), static_cast<long long>((bare + 100) * 1.10f));

    auto book = std::make_shared<SkillItemData>();
    SkillAdditionalOptionData option;
    option.option = "attack";
    option.optionValue = 5;
    book->skillAdditionalOptionDatas.push_back(option);
    player.skillItem[1] = book;
    inventory->SetStatLabel();
    // The two percentages are added before they are applied. With a base of 50, 150 * 1.15 is
    // 172.5 and shows as 172, whereas multiplying 1.10 by 1.05 would show 173.
    EXPECT_EQ(std::stoll(inventory->atkLabel->text()), static_cast<long long>((bare + 100) * 1.15f));
    player.skillItem = {};
}

TEST_F(Inventory, TotalsAddEquipmentAndSkillBookOptionsToTheBase) {
    InventoryUI* inventory = Open();
    ASSERT_NE(inventory, nullptr);
    Player& player = *LoginManager::player;
    // Both bases are recomputed first, so the label and the sum below start from the same numbers.
    player.SetBaseAtk();
    player.SetBaseHp();
    inventory->SetStatLabel();
    // Each bonus is taken from the base alone and then added, so neither raises the other. The sum
    // uses the player's own getters, so this checks how the label combines them, not the
    // percentages themselves.
    const float atk = player.GetEquipmentOptionAtk(static_cast<float>(player.GetBaseAtk())) +
                      player.GetSkillBookOptionAtk(static_cast<float>(player.GetBaseAtk())) + static_cast<float>(player.GetBaseAtk());
    EXPECT_EQ(inventory->atkLabel->text(), std::to_string(static_cast<int>(atk)));
    EXPECT_FALSE(inventory->hpLabel->text().empty());
}

}  // namespace
