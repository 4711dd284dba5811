// The shop's single-call grant of one equipment item, in the sample lobby on the embedded back end.
#include "shop/ShopUI.h"

#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "events/AchievementData.h"
#include "shop/ShopProductObj.h"
#include "tests/lobby/LobbyFixture.h"

namespace {

using backend::Operation;

// Grants equipment and skill books through the shop and compares three views of the outcome: the
// back end's inventory, the local equipment and the player's gold and counters. Faults queued on
// the client make a chosen back-end call fail, which shows how far a grant got before it stopped.
// RaritiesOnServer and OwnedLocally read the two sides. The back end's inventory carries over from
// case to case, so the tests compare it with a count taken just before each purchase.
class ShopEquipmentGrantTest : public lobbytest::OnlineLobby {
protected:
    // The rarities the back end keeps for an item id, as its data says.
    std::multiset<std::string> RaritiesOnServer(const std::string& itemId) {
        // A multiset keeps duplicates, so a count of 1 proves a single item of that rarity and not
        // merely that one exists. An item without the rarity entry is listed as "none".
        std::multiset<std::string> rarities;
        client.GetUserInventory(
            [&](const backend::InventoryResult& r) {
                for (const auto& item : r.inventory) {
                    if (item.itemId != itemId) continue;
                    const auto found = item.customData.find("itemRarity");
                    rarities.insert(found == item.customData.end() ? "none" : found->second);
                }
            },
            {});
        // The answer arrives while frames run, and the callback writes to a local by reference, so
        // it has to come before the return. A failed request would leave the set empty.
        app->RunFrames(2);
        return rarities;
    }
    int OwnedLocally(const std::string& uid, ItemData::Rarity rarity) {
        int owned = 0;
        for (const auto& [id, item] : LoginManager::equipDic) owned += item->uid == uid && item->GetRarity() == rarity;
        return owned;
    }
};

TEST_F(ShopEquipmentGrantTest, TheItemAloneTakesTheRarityAndNothingIsTakenOrReportedBeforeTheBackEndMadeIt) {
    // A rarity of -1 means none is given. A null serverRarity means no item was made at all, while
    // "none" means the item exists on the back end without its rarity data.
    struct Case {
        const char* name;
        int price;
        int rarity;
        bool free;
        int gold;
        std::vector<Operation> down;
        bool granted;
        const char* serverRarity;  // nullptr: none made
        ItemData::Rarity localRarity;
        int goldTaken;
    };
    // The gold cases sit on both sides of the price: 5000 - 3000 leaves 2000, while 2999 is one
    // short and stays untouched. Each case that makes an item expects a different server rarity
    // (4, 5, 2, none), because the items pile up over the loop and the check below wants exactly
    // one of each.
    const Case cases[] = {
        {"a free HERO item", 0, 4, true, 0, {}, true, "4", ItemData::Rarity::HERO, 0},
        {"no rarity given: LEGEND here as on the back end", 0, -1, true, 0, {}, true, "5", ItemData::Rarity::LEGEND, 0},
        {"bought for gold", 3000, 2, false, 5000, {}, true, "2", ItemData::Rarity::UNCOMMON, 3000},
        {"too little gold", 3000, 2, false, 2999, {}, false, nullptr, ItemData::Rarity::NONE, 0},
        {"the purchase fails", 3000, 4, false, 5000, {Operation::PURCHASE_ITEM}, false, nullptr, ItemData::Rarity::NONE,
         0},
        // The item exists without its data: it keeps its pending record for the next sign-in.
        {"the data upload fails", 0, 4, true, 0, {Operation::EXECUTE_CLOUD_SCRIPT}, false, "none",
         ItemData::Rarity::HERO, 0},
    };
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    ShopUI* shop = lobby->shopUI;
    ASSERT_NE(shop, nullptr);
    const auto row = DBManager::instance->GetEquipmentData("sword2");
    ASSERT_NE(row, nullptr);
    // Remembered because the row is shared data: a grant that wrote the requested rarity into it
    // would change every later use of the row.
    const ItemData::Rarity rowRarity = row->GetRarity();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Local items, counters and leftover faults are cleared for each case, so the local count
        // is exactly 1 or 0 and no unused fault hits the next purchase.
        LoginManager::equipDic.Clear();
        Player& player = *LoginManager::player;
        player.gold = c.gold;
        player.achievementDic.Set(20, 0);
        client.Faults().Clear();
        for (Operation op : c.down) client.Faults().FailNext(op, 1, Down());
        const int before = OwnedOnServer("sword2");
        // Starts at -1 so that a callback that never ran can't pass for one that answered false.
        int endedAs = -1;
        int ended = 0;
        shop->BuyEquipment(*row, c.price, c.rarity, c.free, [&](bool granted) {
            endedAs = granted;
            ++ended;
        });
        app->RunSeconds(2.0);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(endedAs, c.granted ? 1 : 0);
        EXPECT_FALSE(lobby->blockObj) << "every end lifts the block";
        EXPECT_EQ(row->GetRarity(), rowRarity) << "the shared row keeps its rarity";
        EXPECT_EQ(player.gold, c.gold - c.goldTaken);
        const auto rarities = RaritiesOnServer("sword2");
        EXPECT_EQ(OwnedOnServer("sword2"), before + (c.serverRarity != nullptr ? 1 : 0));
        if (c.serverRarity != nullptr) {
            EXPECT_EQ(rarities.count(c.serverRarity), 1u);
            EXPECT_EQ(OwnedLocally("sword2", c.localRarity), 1);
            // This holds for the failed upload too: the grant answers false, yet the item was made
            // and is counted.
            EXPECT_GT(*player.achievementDic.Find(20), 0) << "the rarity counters follow the made item";
        } else {
            EXPECT_TRUE(LoginManager::equipDic.Count() == 0);
            EXPECT_EQ(*player.achievementDic.Find(20), 0) << "nothing made, nothing reported";
        }
        if (c.serverRarity != nullptr && std::string(c.serverRarity) == "none") {
            EXPECT_EQ(player.upgradeDataDic.Count(), 1u) << "the data upload is redone at the next sign-in";
            player.upgradeDataDic.Clear();
        }
    }
}

// The skill-book list's cells: a book bought for gold from the shop table, its data on the back end.
TEST_F(ShopEquipmentGrantTest, ASkillBookCellBuysTheBookForGoldOnceTheBackEndMadeIt) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    ShopUI* shop = lobby->shopUI;
    // The list is opened first, as a player would, so that its cells can be searched and tapped.
    lobby->ShopButtonClick();
    shop->SkillBookTabButtonClick();
    ShopProductObj* book = nullptr;
    const engine::Transform& grid = shop->skillBookListGrid->transform();
    for (int i = 0; i < grid.childCount(); ++i) {
        auto* cell = grid.GetChild(i)->gameObject()->GetComponent<ShopProductObj>();
        if (cell != nullptr && cell->shopData.itemId == "skillsub1") book = cell;
    }
    ASSERT_NE(book, nullptr);
    Player& player = *LoginManager::player;
    constexpr int books = static_cast<int>(AchievementData::ClearCondition::GETSKILLBOOK);
    player.achievementDic.Set(books, 0);
    struct Case {
        const char* name;
        int gold;
        std::vector<Operation> down;
        int goldAfter;
        int made;
    };
    // The price is 2000, so 1999 is one short and 5000 leaves 3000. The book counter is set to 0
    // once, before the loop, so its check against made works only while the single successful case
    // comes last.
    const Case cases[] = {
        {"too little gold", 1999, {}, 1999, 0},
        {"the purchase fails", 5000, {Operation::PURCHASE_ITEM}, 5000, 0},
        {"bought", 5000, {}, 3000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.gold = c.gold;
        // The fault covers one call and is used up by that case's own purchase, so the last case
        // can buy normally.
        for (Operation op : c.down) client.Faults().FailNext(op, 1, Down());
        const int before = OwnedOnServer("skillsub1");
        TapAt(book->gameObject());
        app->RunSeconds(2.0);
        EXPECT_FALSE(lobby->blockObj);
        EXPECT_EQ(player.gold, c.goldAfter);
        EXPECT_EQ(OwnedOnServer("skillsub1"), before + c.made);
        EXPECT_EQ(*player.achievementDic.Find(books), c.made);
    }
    EXPECT_EQ(RaritiesOnServer("skillsub1").count("5"), 1u) << "no rarity given: its data says LEGEND";
    EXPECT_TRUE(LoginManager::reloadInventory) << "the book joins the owned items with the next reload";
}

}  // namespace
