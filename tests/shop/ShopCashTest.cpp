// Real-money products in the sample lobby: the store's purchase, the receipt the back end checks,
// and the completion that runs once for each verified purchase of the product asked for.
#include "shop/ShopUI.h"

#include "data/DBManager.h"
#include "engine/devices/Devices.h"
#include "engine/devices/LocalPurchaseStore.h"
#include "events/AchievementData.h"
#include "shop/ShopData.h"
#include "tests/lobby/LobbyFixture.h"

namespace {

// Sells cash products in the lobby's shop against a local store and checks what the player ends up
// with. One store object is both the device's store and the back end's receipt verifier, so
// receipts are checked by the store that sold them. The first test buys through BuyItem, then
// hands CashAnswered prepared results to try the receipt check apart from the purchase; the second
// reads only the price label. The destructor resets the global devices, or the store would stay in
// use for later tests.
class ShopCashTest : public lobbytest::OnlineLobby {
protected:
    ShopCashTest() {
        store = std::make_shared<engine::LocalPurchaseStore>();
        store->prices["11"] = "$0.99";
        store->prices["12"] = "$4.99";
        engine::Devices::Main().UseStore(store);
        backend.SetReceiptVerifier(store);
    }
    ~ShopCashTest() override { engine::Devices::Main().Reset(); }

    std::shared_ptr<engine::LocalPurchaseStore> store;
};

// The steps build on each other's jewels and receipts, so their order matters. From J jewels the
// first purchase adds 100 + 100, the second 100 + 10, which gives J + 310.
TEST_F(ShopCashTest, AJewelProductGrantsItsFirstBonusOnceAndOnlyForAVerifiedReceipt) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    ShopUI* shop = lobby->shopUI;
    ASSERT_NE(shop, nullptr);
    const auto product = DBManager::instance->GetShopData(11);  // 100 jewels, 10 more after the first
    ASSERT_NE(product, nullptr);
    Player& player = *LoginManager::player;
    const int jewel = player.GetJewel();
    constexpr int purchaseCash = static_cast<int>(AchievementData::ClearCondition::PURCHASECASH);
    player.achievementDic.Set(purchaseCash, 0);  // as an achievement counting it holds it

    shop->BuyItem(*product, nullptr, 0, 1, -1, ShopData::Payment::NONE);
    app->RunSeconds(2.0);
    EXPECT_EQ(player.GetJewel(), jewel + 200) << "the first purchase doubles";
    EXPECT_EQ(player.firstCharge, 1);
    EXPECT_FALSE(lobby->blockObj);
    EXPECT_EQ(*player.achievementDic.Find(purchaseCash), 99) << "the product's price in hundredths";

    shop->BuyItem(*product, nullptr, 0, 1, -1, ShopData::Payment::NONE);
    app->RunSeconds(2.0);
    EXPECT_EQ(player.GetJewel(), jewel + 310) << "then the quantity and the bonus";
    EXPECT_EQ(player.firstCharge, 1) << "the first-buy bonus stays to claim";
    EXPECT_EQ(*player.achievementDic.Find(purchaseCash), 198) << "the same amount each time";

    // Receipts a second time, of another product or from no store purchase complete nothing.
    engine::PurchaseStore::Result other;
    // Bought straight from the store, past BuyItem, so the test holds the results itself and can
    // pass them to CashAnswered when and how it likes.
    store->Purchase("12", [&](const engine::PurchaseStore::Result& r) { other = r; });
    engine::PurchaseStore::Result first;
    store->Purchase("11", [&](const engine::PurchaseStore::Result& r) { first = r; });
    app->RunFrames(2);
    ASSERT_TRUE(first.success);
    int completedFirst = 0;
    shop->CashAnswered(*product, first, [&] { ++completedFirst; }, {});
    app->RunSeconds(2.0);
    EXPECT_EQ(completedFirst, 1) << "a new verified receipt completes";
    // Read after the accepted receipt, so the refusals below are measured from the balance it
    // left.
    const int afterOne = player.GetJewel();
    struct Case {
        const char* name;
        engine::PurchaseStore::Result answer;
    };
    // Only the product id is changed to the one asked for; the receipt is still the one bought for
    // product 12.
    engine::PurchaseStore::Result mismatched = other;
    mismatched.productId = "11";
    engine::PurchaseStore::Result forged = first;
    forged.receipt = R"({"Store":"LocalStore","ProductId":"11","TransactionId":"local-99"})";
    forged.transactionId = "local-99";
    const Case cases[] = {
        {"the same receipt again", first},
        {"another product's receipt", mismatched},
        {"a receipt the store never issued", forged},
    };
    // The first case is a repeat only because the same result was completed above. Each refusal
    // must call the second callback exactly once, leave the jewels alone and lift the block.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int refused = 0;
        int completed = 0;
        shop->CashAnswered(*product, c.answer, [&] { ++completed; }, [&] { ++refused; });
        app->RunSeconds(2.0);
        EXPECT_EQ(completed, 0);
        EXPECT_EQ(refused, 1);
        EXPECT_EQ(player.GetJewel(), afterOne);
        EXPECT_FALSE(lobby->blockObj);
    }

    store->completes = false;
    shop->BuyItem(*product, nullptr, 0, 1, -1, ShopData::Payment::NONE);
    app->RunSeconds(2.0);
    EXPECT_EQ(player.GetJewel(), afterOne) << "a cancelled purchase grants nothing";
    EXPECT_FALSE(lobby->blockObj);
}

TEST_F(ShopCashTest, APriceLabelShowsTheStoresTextOrADashUntilItHasOne) {
    ShopData known;
    known.uid = 11;
    ShopData unknown;
    unknown.uid = 77;
    // Without a default text, product 77, which has no entry in the store's prices, has nothing to
    // show and falls back to the dash.
    store->defaultPriceText.reset();
    EXPECT_EQ(ShopUI::CashPriceText(known), "$0.99");
    EXPECT_EQ(ShopUI::CashPriceText(unknown), "-");
}

}  // namespace
