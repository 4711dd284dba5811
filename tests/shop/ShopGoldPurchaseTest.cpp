// Gold products bought in the sample lobby.
#include "shop/ShopUI.h"

#include "data/DBManager.h"
#include "shop/ShopData.h"
#include "tests/lobby/LobbyFixture.h"

namespace {

using ShopGoldPurchaseTest = lobbytest::OnlineLobby;

// Gold is paid per unit, and the unit's worth depends on the product: nine units give 3600 for
// product 2, 10,800 for product 3 and 900 for the free gold. An unaffordable or already taken
// product must change nothing and still lift the block.
TEST_F(ShopGoldPurchaseTest, GoldProductsPayTheStagesGoldForTheirPriceAndTheFreeGoldOnceADay) {
    // Stage 1 rounds up to stage 3: 350 clear gold x 50 percent x 48 = 840,000, nine units.
    struct Case {
        const char* name;
        int uid;
        int jewel;
        bool removeAds;
        bool freeGoldOn;
        int goldGained;
        int jewelSpent;
        bool freeGoldOnAfter;
    };
    // 449 is one jewel short of product 3's price. The free gold costs no jewels, but taking it
    // turns its daily flag off.
    const Case cases[] = {
        {"product 2 for 100 jewels", 2, 1000, false, false, 9 * 400, 100, false},
        {"product 3 for 450 jewels", 3, 1000, false, false, 9 * 1200, 450, false},
        {"too few jewels", 3, 449, false, false, 0, 0, false},
        {"today's free gold with ads removed", 1, 0, true, true, 9 * 100, 0, false},
        {"the free gold once taken", 1, 0, true, false, 0, 0, false},
    };
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    ShopUI* shop = lobby->shopUI;
    ASSERT_NE(shop, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the fields it depends on. Gold alone carries over, so it is
        // compared with the amount read just before the purchase.
        Player& player = *LoginManager::player;
        player.nowStage = 1;
        player.jewel = c.jewel;
        player.removeAdsOn = c.removeAds;
        player.shopDailyGoldOn = c.freeGoldOn;
        const int gold = player.gold;
        shop->BuyItem(*DBManager::instance->GetShopData(c.uid), nullptr, 0, 1, -1, ShopData::Payment::NONE);
        app->RunSeconds(1.0);
        EXPECT_EQ(player.gold, gold + c.goldGained);
        EXPECT_EQ(player.jewel, c.jewel - c.jewelSpent);
        EXPECT_EQ(player.shopDailyGoldOn, c.freeGoldOnAfter);
        EXPECT_FALSE(lobby->blockObj);
    }
}

}  // namespace
