// A whole fuse session on the embedded back end, through the fuse popup's buttons and list: the
// fuse-all cascade, a HERO main with a material and a HERO_2 pair into LEGEND, then a second sign-in
// that reads the back end's items.
#include "tests/equipment/FuseFixture.h"
#include "tests/equipment/InventoryFixture.h"

#include "equipment/EquipmentPopup.h"
#include "equipment/FuseAllResultPopup.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace {

using fusetest::Press;
using fusetest::Tap;
using inventorytest::ServerInventory;
using Rarity = ItemData::Rarity;
using Step = EquipmentData::UpgradeRarity;

// Plays fuse sessions against the embedded back end, where granted items exist on both sides and
// uploads change the stored rows. Each test grants items, refreshes the inventory, opens the popup
// and uses its buttons, then compares the client's dictionary with what OnServer returns. A new
// sign-in refills that dictionary from the back end, so items are looked up again by instance id
// afterwards.
class FuseSession : public ServerInventory {
protected:
    // Gives null for an id that is not owned. The pointer is borrowed from the dictionary and must
    // be fetched again after a sign-in or a clear.
    static const EquipmentData* OwnedItem(const std::string& instanceId) {
        const auto* found = LoginManager::equipDic.Find(instanceId);
        return found != nullptr ? found->get() : nullptr;
    }
};

// Both cases expect the same end state. A failed first upload may delay the back end's copy, but
// the kept work has to reach it by the next sign-in.
TEST_F(FuseSession, FusedItemsAndTheirRaritiesAreWhatTheNextSignInReads) {
    struct Case {
        const char* name;
        bool firstUploadFails;
    };
    const Case cases[] = {{"every call goes through", false}, {"the fuse-all's upload fails", true}};
    InventoryUI* inventory = Open();
    ASSERT_NE(inventory, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginManager::equipDic.Clear();
        std::vector<std::string> swords;
        // The ids come from the grant, so they are collected for the later look-ups; index 0 is
        // the main and 1 to 8 are consumed.
        for (int i = 0; i < 9; ++i) swords.push_back(Grant("sword1", Step::COMMON)->instanceId);
        const std::string hero = Grant("armor1", Step::HERO)->instanceId;
        const std::string pair1 = Grant("sword2", Step::HERO_2)->instanceId;
        const std::string pair2 = Grant("sword2", Step::HERO_2)->instanceId;
        LoginManager::player->itemDic.Set("armorUpgradeItemH", 1);
        // The items were granted after the inventory was opened. The flag is raised before
        // SetRarityDic so that the popup opened next lists them.
        LoginManager::inventoryRefresh = true;
        inventory->SetRarityDic();
        ReforgePopup* popup = fusetest::OpenFuse(inventory);
        ASSERT_NE(popup, nullptr);

        // Set directly before the press, so that the failure hits the fuse-all's upload and not a
        // call made earlier by the setup.
        if (c.firstUploadFails) FailNextScript();
        Press(*popup, "AutoFuseButton");
        app->RunSeconds(2.0);
        ASSERT_TRUE(popup->fuseAllResultPopup->IsOpen());
        popup->fuseAllResultPopup->UIOff();
        // The last sword was consumed: its row is gone if the upload went through and still there
        // if it failed.
        EXPECT_EQ(OnServer(swords[8]).empty(), !c.firstUploadFails) << "before the next sign-in";

        // A HERO main takes one sub, and here the held material fills that place.
        Tap(*popup, hero);
        Tap(*popup, "armorUpgradeItemH_0");
        Press(*popup, "FuseButton");
        app->RunSeconds(2.5);
        popup->fuseAllResultPopup->UIOff();
        // Two HERO_2 items of the same uid are the pair that rises to LEGEND; the first one tapped
        // is the main and survives.
        Tap(*popup, pair1);
        Tap(*popup, pair2);
        Press(*popup, "FuseButton");
        app->RunSeconds(2.5);
        popup->fuseAllResultPopup->UIOff();
        popup->UIOff();

        // From here on the checks read what the back end returned and not what the popup left in
        // memory.
        SignInAgain();
        const EquipmentData* raised = OwnedItem(swords[0]);
        ASSERT_NE(raised, nullptr);
        EXPECT_EQ(raised->rarity, Rarity::RARE);
        for (std::size_t i = 1; i < swords.size(); ++i) EXPECT_EQ(OwnedItem(swords[i]), nullptr) << "sword " << i;
        const EquipmentData* heroOne = OwnedItem(hero);
        ASSERT_NE(heroOne, nullptr);
        EXPECT_EQ(heroOne->rarity, Rarity::HERO);
        // One fuse moves a HERO item one sub-step up and leaves its rarity at HERO.
        EXPECT_EQ(heroOne->upgrade, 1);
        const EquipmentData* legend = OwnedItem(pair1);
        ASSERT_NE(legend, nullptr);
        EXPECT_EQ(legend->rarity, Rarity::LEGEND);
        // The sub-step starts again at 0 when the rarity rises.
        EXPECT_EQ(legend->upgrade, 0);
        EXPECT_EQ(OwnedItem(pair2), nullptr);
        EXPECT_EQ(LoginManager::player->itemDic.At("armorUpgradeItemH"), 0);
        // The back end stores the rarity as text, and 3 is RARE.
        EXPECT_EQ(OnServer(swords[0])["itemRarity"], "3") << "the back end has the work too";
        EXPECT_TRUE(OnServer(swords[8]).empty());
    }
}

// The consumed swords' levels are paid back; with nothing to pay back the fuse-all's last save is
// the coalescing one, with a refund the full save at once.
TEST_F(FuseSession, AFuseAllPaysBackTheConsumedLevelsAndSavesAtOnceOnlyWithARefund) {
    struct Case {
        const char* name;
        int consumedLevel;
        long long gold;
        int stones;
        // Whether a delayed save is expected to be waiting straight after the press.
        bool coalescing;
    };
    // Two swords are consumed. At level 1 nothing has been paid for them. At level 3 each returns
    // 100 + 200 gold for its two level-ups, so 600 gold, with 4 stones for the pair.
    const Case cases[] = {
        {"consumed at level 1", 1, 0, 0, true},
        {"consumed at level 3: rows 1 and 2 of each", 3, 2 * (100 + 200), 2 * 2, false},
    };
    InventoryUI* inventory = Open();
    ASSERT_NE(inventory, nullptr);
    Player& player = *LoginManager::player;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginManager::equipDic.Clear();
        // Granted first and without a level, so it becomes the main and adds nothing to the
        // refund.
        const std::string main = Grant("sword1", Step::COMMON)->instanceId;
        for (int i = 0; i < 2; ++i) Grant("sword1", Step::COMMON, c.consumedLevel);
        LoginManager::inventoryRefresh = true;
        inventory->SetRarityDic();
        ReforgePopup* popup = fusetest::OpenFuse(inventory);
        ASSERT_NE(popup, nullptr);
        // A save just answered: a coalescing save now waits its spacing.
        account->SavePlayerData();
        app->RunSeconds(0.5);
        // A delayed save left over from the setup would make the check after the press
        // meaningless.
        ASSERT_FALSE(account->delayedSaveOn);
        // Balances carry over from one case to the next, so the refund is measured as a
        // difference.
        const long long gold = player.GetGold();
        const int stones = player.GetUpgradeStone(1);

        Press(*popup, "AutoFuseButton");
        // Read before the app runs another frame, while a coalescing save is still waiting.
        EXPECT_EQ(account->delayedSaveOn, c.coalescing);
        EXPECT_EQ(player.GetGold() - gold, c.gold);
        EXPECT_EQ(player.GetUpgradeStone(1) - stones, c.stones);
        app->RunSeconds(3.0);
        EXPECT_FALSE(account->delayedSaveOn) << "the coalescing save went too";
        popup->fuseAllResultPopup->UIOff();
        popup->UIOff();
        ASSERT_NE(LoginManager::equipDic.Find(main), nullptr);
        EXPECT_EQ((*LoginManager::equipDic.Find(main))->rarity, Rarity::UNCOMMON);
    }
}

// A level-up's pending record waits for the next sign-in, which sends it again; the fuse-all of that
// item must not have its rarity taken back by the record.
TEST_F(FuseSession, AFusedItemKeepsItsRarityAndItsLevelOverAPendingLevelUp) {
    InventoryUI* inventory = Open();
    ASSERT_NE(inventory, nullptr);
    Unlock();
    Player& player = *LoginManager::player;
    player.tutorialClearDic.Set("unlockItemUp", {3, true});
    // Gold and stones are handed out so that the level-up has something to be paid from.
    player.gold = 10000;
    player.GetUpgradeStone(1, 5);
    LoginManager::equipDic.Clear();
    // Kept as a shared pointer, so that its level and id can still be read after the dictionary is
    // refilled.
    const auto main = Grant("sword1", Step::COMMON);
    for (int i = 0; i < 2; ++i) Grant("sword1", Step::COMMON);
    LoginManager::inventoryRefresh = true;
    inventory->SetRarityDic();
    inventory->EquipmentPopupOn(main, false);
    inventory->equipmentPopup->UpgradeButtonClick();
    app->RunSeconds(1.0);
    ASSERT_EQ(main->level, 2);
    // Without this pending record the test would pass without testing anything, so it is asserted
    // before the fuse.
    ASSERT_TRUE(player.upgradeDataDic.ContainsKey(main->instanceId));
    inventory->equipmentPopup->gameObject()->SetActive(false);

    ReforgePopup* popup = fusetest::OpenFuse(inventory);
    ASSERT_NE(popup, nullptr);
    Press(*popup, "AutoFuseButton");
    app->RunSeconds(2.0);
    popup->fuseAllResultPopup->UIOff();
    popup->UIOff();
    // The fuse has reached the back end before the sign-in, so a 2 that is lost later can only
    // have been overwritten.
    ASSERT_EQ(OnServer(main->instanceId)["itemRarity"], "2");

    SignInFromTheBackEnd();
    const EquipmentData* fused = OwnedItem(main->instanceId);
    ASSERT_NE(fused, nullptr);
    // Both changes must survive together: the rarity from the fuse and level 2 from the level-up
    // that came before it.
    EXPECT_EQ(fused->rarity, Rarity::UNCOMMON);
    EXPECT_EQ(fused->level, 2);
    EXPECT_EQ(OnServer(main->instanceId)["itemRarity"], "2") << "nor on the back end";
}

}  // namespace
