// Packages and stage packages in the sample lobby on the embedded back end: the item lines by kind,
// the equipment through the recorded grant under its change reason, the purchase counts and the
// stage package strip.
#include "shop/ShopUI.h"

#include "data/DBManager.h"
#include "engine/Random.h"
#include "engine/devices/Devices.h"
#include "engine/devices/LocalPurchaseStore.h"
#include "shop/ShopProductObj.h"
#include "shop/ShopResultPopup.h"
#include "shop/ShopResultPopupItemObj.h"
#include "shop/StagePackageProduct.h"
#include "shop/packages/LobbyPackagePopup.h"
#include "tests/lobby/LobbyFixture.h"

#include <nlohmann/json.hpp>

namespace {

// Checks how the shop grants packages, from the merging of result lines to purchases made through
// the lobby. Equal items add up only at equal rarity: the second A at rarity 5 joins the first,
// while the A at rarity 4 opens a third line. The package tests run on a local store and a
// back-end script that records the reason sent for each uploaded item. They cover a gold package
// up to its purchase limit, a money package with equipment and the strip of stage packages.
TEST(ShopLines, EqualItemsAtEqualRarityMerge) {
    std::vector<ConfirmPurchaseData> lines;
    for (const ConfirmPurchaseData& line : {ConfirmPurchaseData{"A", 1, 5}, ConfirmPurchaseData{"B", 1, 5},
                                            ConfirmPurchaseData{"A", 1, 5}, ConfirmPurchaseData{"A", 2, 4}}) {
        ShopUI::MergeLine(lines, line);
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].uid, "A");
    EXPECT_EQ(lines[0].num, 2);
    EXPECT_EQ(lines[1].uid, "B");
    EXPECT_EQ(lines[2].num, 2);
    EXPECT_EQ(lines[2].rarity, 4);
}

// The fixture seeds the global random generator, so box and stone draws repeat from run to run,
// and uses one store for both selling and checking receipts. It also resets the global devices at
// the end, so the store doesn't outlive the test.
class ShopPackageTest : public lobbytest::OnlineLobby {
protected:
    ShopPackageTest() {
        engine::Random::Global().Seed(11);
        store = std::make_shared<engine::LocalPurchaseStore>();
        engine::Devices::Main().UseStore(store);
        backend.SetReceiptVerifier(store);
        // Stands in for the upload of item data. It counts calls and items separately: three items
        // in one call give dataCalls 1 and three reasons. The list arrives as JSON text inside the
        // arguments, hence the second parse.
        backend.RegisterScript("itemListCustomDataUpdate_type", [this](backend::ScriptContext&, const nlohmann::json& args) {
            ++dataCalls;
            const auto list = nlohmann::json::parse(args.at("listData").get<std::string>());
            for (std::size_t i = 0; i < list.size(); ++i) reasons.push_back(args.at("csType").get<int>());
            return nlohmann::json();
        });
    }
    ~ShopPackageTest() override { engine::Devices::Main().Reset(); }

    // Returns null instead of asserting, since GoogleTest's fatal assertions need a function
    // returning void; each test asserts the result itself.
    ShopUI* Open() {
        LobbyUI* lobby = Enter();
        if (lobby == nullptr || lobby->shopUI == nullptr) return nullptr;
        lobby->ShopButtonClick();
        app->RunFrames(1);
        return lobby->shopUI;
    }
    // The dictionary is keyed by item, not by uid, so the counts of all entries with this uid are
    // summed.
    int Entry(const ShopUI& shop, const std::string& uid) const {
        int n = 0;
        for (const auto& [item, count] : shop.packageGetItemDic) n += item->uid == uid ? count : 0;
        return n;
    }

    std::shared_ptr<engine::LocalPurchaseStore> store;
    std::vector<int> reasons;
    int dataCalls = 0;
};

TEST_F(ShopPackageTest, AGoldPackageGrantsItsLinesCountsItselfAndLeavesTheListWhenSoldOut) {
    Player& player = *LoginManager::player;
    player.gold = 20000;
    ShopUI* shop = Open();
    ASSERT_NE(shop, nullptr);
    shop->PackageTabButtonClick();
    ShopProductObj* cell = nullptr;
    for (const auto& [uid, made] : shop->packageProductObjDic) cell = uid == 205 ? made : cell;
    ASSERT_NE(cell, nullptr);
    const int stones = player.GetUpgradeStone(1);
    // The cell's tap lists the package in the buy popup, whose button buys it.
    TapAt(cell->gameObject());
    shop->lobbyPackagePopup->BuyButtonClick();
    app->RunFrames(2);
    // 3 attack stones, at least one patrol stone, and an hour of patrol gold.
    EXPECT_GE(player.GetUpgradeStone(1), stones + 3);
    EXPECT_EQ(player.gold, 20000 - 5000 + player.GetPatrolGoldPerHour());
    // A lower bound, because the patrol stones are drawn at random and may add to the same kind.
    EXPECT_GE(Entry(*shop, "weaponUp"), 3);
    EXPECT_EQ(Entry(*shop, "randomUp_patrol"), 0) << "the patrol stones show as the stones drawn";
    EXPECT_EQ(Entry(*shop, "gold_patrol"), player.GetPatrolGoldPerHour());
    EXPECT_EQ(*player.shopPackageBuyDic.Find("205"), 1);
    EXPECT_TRUE(shop->shopResultPopup->IsOpen());
    EXPECT_FALSE(shop->lobbyUI->blockObj);
    shop->shopResultPopup->effectOn = false;
    shop->shopResultPopup->UIOff();
    // The second purchase is still affordable, as at least 15,000 gold is left for a price of
    // 5000, and it brings the count to the package's limit of 2.
    TapAt(cell->gameObject());
    shop->lobbyPackagePopup->BuyButtonClick();
    app->RunFrames(2);
    EXPECT_EQ(*player.shopPackageBuyDic.Find("205"), 2);
    EXPECT_FALSE(cell->gameObject()->activeSelf()) << "bought up to its quantity";
    // Too little gold: nothing taken, nothing counted.
    player.shopPackageBuyDic.Set("205", 0);
    // With the count back at 0 the limit can't be what refuses the purchase, only the 100 gold
    // against a price of 5000. BuyItem is called directly because the cell is hidden by now.
    player.gold = 100;
    shop->BuyItem(cell->shopData, nullptr, 0, 1, -1, ShopData::Payment::NONE);
    app->RunFrames(2);
    EXPECT_EQ(player.gold, 100);
    EXPECT_EQ(*player.shopPackageBuyDic.Find("205"), 0);
}

TEST_F(ShopPackageTest, AMoneyPackageMakesItsEquipmentAndItsBoxDrawUnderReasonShopPackage) {
    Player& player = *LoginManager::player;
    ShopUI* shop = Open();
    ASSERT_NE(shop, nullptr);
    const auto starter = DBManager::instance->GetShopData(201);  // gold, jewels, box 103 and two items
    ASSERT_NE(starter, nullptr);
    const int jewel = player.GetJewel();
    const std::size_t owned = LoginManager::equipDic.Count();
    shop->BuyItem(*starter, nullptr, 0, 1, -1, ShopData::Payment::NONE);
    app->RunSeconds(3.0);
    EXPECT_EQ(player.GetJewel(), jewel + 300);
    // One item from the box draw and the two listed ones.
    EXPECT_EQ(LoginManager::equipDic.Count(), owned + 3);
    EXPECT_EQ(reasons, std::vector<int>(3, static_cast<int>(ServerScriptManager::CSType::shopPackage)));
    EXPECT_EQ(dataCalls, 1) << "one upload for the package's items";
    EXPECT_EQ(player.firstCharge, 1);
    EXPECT_FALSE(shop->shopResultPopup->IsOpen()) << "a package with equipment shows no result";
    EXPECT_EQ(*player.shopPackageBuyDic.Find("201"), 1);
    EXPECT_FALSE(shop->lobbyUI->blockObj);
}

TEST_F(ShopPackageTest, StagePackagesPassedAreOfferedAndGrantedOnce) {
    Player& player = *LoginManager::player;
    // Set before the lobby and shop are opened, since the stage decides which packages are
    // offered.
    player.nowStage = 7;
    ShopUI* shop = Open();
    ASSERT_NE(shop, nullptr);
    shop->PackageTabButtonClick();
    StagePackageProduct* strip = shop->stagePackageProduct;
    ASSERT_EQ(strip->stagePackageList.size(), 2u) << "stages 3 and 6 are below stage 7";
    EXPECT_TRUE(shop->stagePackageRoot->activeSelf());
    EXPECT_EQ(shop->normalPackageRoot->transform().localPosition().y, -540);
    EXPECT_FALSE(strip->leftButton->activeSelf());
    EXPECT_TRUE(strip->rightButton->activeSelf());
    // With two packages each arrow shows only where there is a neighbour: the first has none to
    // the left, the second none to the right. Going there and back returns to the stage 3 package,
    // which the purchase below relies on.
    TapAt(strip->rightButton);
    EXPECT_TRUE(strip->leftButton->activeSelf());
    EXPECT_FALSE(strip->rightButton->activeSelf());
    TapAt(strip->leftButton);
    EXPECT_FALSE(strip->leftButton->activeSelf());
    EXPECT_EQ(strip->shopData.uid, 5001);

    const int jewel = player.GetJewel();
    const int gold = player.gold;
    TapAt(strip->buyButton);
    app->RunSeconds(3.0);
    EXPECT_EQ(player.GetJewel(), jewel + 300);
    EXPECT_EQ(player.gold, gold + 15000);
    // Stage packages are counted under their stage number, unlike the other packages, which are
    // counted under their uid as text.
    EXPECT_EQ(*player.buyStagePackageDic.Find(3), 1);
    EXPECT_EQ(reasons, std::vector<int>{static_cast<int>(ServerScriptManager::CSType::stagePackage)});
    // The bought package leaves the strip, so only the one for stage 6 remains and stage 3 can't
    // be bought there again.
    ASSERT_EQ(strip->stagePackageList.size(), 1u);
    EXPECT_EQ(strip->stagePackageList[0].stage, 6);
}

}  // namespace
