// A player's visit to the shop of the sample lobby, on the embedded back end with the store and ad
// stand-ins and a set clock, every act through the buttons a player presses: box draws through
// the animation and the result popup, a free box after its ad, the daily jewels twice, a package
// with equipment, a stage package, and a ten-box draw cut off after its pay step, which the next
// sign-in's check confirms.
#include "shop/ShopUI.h"

#include "data/DBManager.h"
#include "engine/FindChild.h"
#include "events/AchievementData.h"
#include "engine/Random.h"
#include "engine/devices/Devices.h"
#include "engine/devices/LocalPurchaseStore.h"
#include "engine/ui/UIButton.h"
#include "online/AdsManager.h"
#include "online/Dispatcher.h"
#include "online/FallbackRewardedAds.h"
#include "online/PrimaryRewardedAds.h"
#include "shop/RandomBoxAnimation.h"
#include "shop/ShopProductObj.h"
#include "shop/ShopRandomBoxProductObj.h"
#include "shop/ShopResultPopup.h"
#include "shop/ShopResultPopupItemObj.h"
#include "shop/StagePackageProduct.h"
#include "tests/lobby/LobbyFixture.h"

#include <nlohmann/json.hpp>

namespace {

using backend::Operation;
using CSType = ServerScriptManager::CSType;

class ShopScenario : public lobbytest::OnlineLobby {
protected:
    ShopScenario() {
        engine::Random::Global().Seed(5);
        engine::Devices::Main().Reset();
        Dispatcher::instance().Clear();
        store = std::make_shared<engine::LocalPurchaseStore>();
        EXPECT_TRUE(store->LoadProductsResource());
        engine::Devices::Main().UseStore(store);
        backend.SetReceiptVerifier(store);
        auto* ads = engine::GameObject::Create("AdsManager");
        auto* manager = ads->AddComponent<AdsManager>();
        manager->primaryAds = ads->AddComponent<PrimaryRewardedAds>();
        manager->fallbackAds = ads->AddComponent<FallbackRewardedAds>();
        ShopUI::onRandomBoxDraw = [this](int box, const std::vector<ConfirmPurchaseData>& items) {
            int n = 0;
            for (const auto& line : items) n += line.num;
            draws.emplace_back(box, n);
        };
    }
    ~ShopScenario() override {
        ShopUI::onRandomBoxDraw = nullptr;
        engine::Devices::Main().Reset();
    }

    // A press of a button, as the player's tap reaches it.
    void Press(engine::UIButton* button) {
        ASSERT_NE(button, nullptr);
        button->OnClick();
        app->RunFrames(1);
    }
    void Press(engine::GameObject* root, const char* path) {
        auto* button = engine::FindChildComponent<engine::UIButton>(root, path);
        ASSERT_NE(button, nullptr) << path;
        Press(button);
    }
    void Press(const engine::Component* cell) { Press(cell->gameObject()->GetComponent<engine::UIButton>()); }
    // The box through its clips, tapped on each item until it closes.
    void TapTheBoxOpen(ShopUI& shop, int items) {
        for (int i = 0; i < items; ++i) {
            app->RunSeconds(2.0);
            ASSERT_TRUE(shop.randomBoxEffect->IsShowing()) << "item " << i;
            Press(shop.randomBoxEffect->gameObject(), "UI/BoxButton");
        }
        app->RunFrames(1);
        EXPECT_FALSE(shop.randomBoxEffect->IsShowing());
    }
    // Items whose data the back end wrote through the list update, by change reason.
    std::map<int, int> ItemsByReason() {
        std::map<int, int> items;
        for (const auto& [function, argument] : backend.AdminScriptRecords(client.PlayerId())) {
            if (function != "itemListCustomDataUpdate_type") continue;
            const auto args = nlohmann::json::parse(argument);
            items[args.at("csType").get<int>()] +=
                static_cast<int>(nlohmann::json::parse(args.at("listData").get<std::string>()).size());
        }
        return items;
    }
    // Equipment on the back end, and how many of it carry their rarity as data.
    std::pair<int, int> ServerEquipment() {
        std::pair<int, int> counted;
        client.GetUserInventory(
            [&](const backend::InventoryResult& r) {
                for (const auto& item : r.inventory) {
                    if (DBManager::instance->GetEquipmentData(item.itemId) == nullptr) continue;
                    ++counted.first;
                    counted.second += item.customData.count("itemRarity") > 0 ? 1 : 0;
                }
            },
            {});
        app->RunFrames(2);
        return counted;
    }
    static int Reason(CSType type) { return static_cast<int>(type); }

    std::shared_ptr<engine::LocalPurchaseStore> store;
    std::vector<std::pair<int, int>> draws;  // box and items
};

TEST_F(ShopScenario, AVisitToTheShopDrawsBuysAndResumesItsCutOffDraw) {
    Player& player = *LoginManager::player;
    player.jewel = 6000;
    player.nowStage = 7;
    player.InitShopDailyItem();
    player.InitShopDailyBuyItem();
    constexpr int purchaseCash = static_cast<int>(AchievementData::ClearCondition::PURCHASECASH);
    player.achievementDic.Set(purchaseCash, 0);  // as an achievement counting it holds it
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    app->RunFrames(15);  // the ads load
    Press(lobby->shopButton);
    ShopUI* shop = lobby->shopUI;
    ASSERT_TRUE(shop->IsOpen());
    ASSERT_EQ(shop->shownTab, 0) << "the shop opens on its boxes";
    engine::GameObject* tabs = engine::FindChild(shop->gameObject(), "UI/Tabs");
    ASSERT_NE(tabs, nullptr);
    ShopRandomBoxProductObj* paid = shop->randomboxProductObjs[0];

    // One box for 300 jewels: the box comes up, opens on the item the back end made, and a tap
    // closes it; a one-item grant writes its data without a change reason.
    const auto [before, beforeWithData] = ServerEquipment();
    Press(paid->gameObject(), "OneButton");
    EXPECT_TRUE(shop->randomBoxEffect->IsShowing());
    app->RunSeconds(1.0);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws.back(), std::make_pair(103, 1));
    EXPECT_EQ(player.jewel, 5700);
    TapTheBoxOpen(*shop, 1);
    auto [owned, withData] = ServerEquipment();
    EXPECT_EQ(owned, before + 1);
    EXPECT_EQ(withData, beforeWithData + 1);

    // Ten boxes for 2700: the result popup waits unrevealed while each item is shown.
    Press(paid->gameObject(), "TenButton");
    app->RunSeconds(1.0);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws.back(), std::make_pair(103, 10));
    EXPECT_EQ(player.jewel, 3000);
    EXPECT_TRUE(shop->shopResultPopup->IsOpen());
    TapTheBoxOpen(*shop, 10);
    app->RunSeconds(2.0);
    for (ShopResultPopupItemObj* item : shop->shopResultPopup->ShownItems()) EXPECT_TRUE(item->gameObject()->activeSelf());
    Press(shop->shopResultPopup->gameObject(), "UI/ConfirmButton");
    EXPECT_FALSE(shop->shopResultPopup->IsOpen());
    EXPECT_EQ(ItemsByReason()[Reason(CSType::randomBox)], 10);
    std::tie(owned, withData) = ServerEquipment();
    EXPECT_EQ(owned, before + 11);
    EXPECT_EQ(withData, beforeWithData + 11);

    // Box 102 once free, after its ad.
    ShopRandomBoxProductObj* free102 = shop->randomboxProductObjs[1];
    ASSERT_TRUE(free102->free);
    Press(free102->gameObject(), "OneButton");
    app->RunSeconds(4.0);
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws.back(), std::make_pair(102, 1));
    EXPECT_NE(player.buyFreeRandomBoxDate2, engine::DateTime::MinValue()) << "its day stamped once drawn";
    TapTheBoxOpen(*shop, 1);
    EXPECT_FALSE(free102->free);

    // The daily jewels twice: free, then after the jewel ad; then sold out.
    Press(tabs, "TabButton1");
    const auto offer = ShopUI::DailyOfferOf(0);
    const int jewel = player.GetJewel();
    Press(shop->dailyProductObjList[0]);
    EXPECT_EQ(player.GetJewel(), jewel + offer.num);
    Press(shop->dailyProductObjList[0]);
    app->RunSeconds(4.0);
    EXPECT_EQ(player.GetJewel(), jewel + 2 * offer.num);
    EXPECT_EQ(player.shopDailyBuyItem[0], 2);
    EXPECT_TRUE(shop->dailyProductObjList[0]->soldOutObj->activeSelf());

    // The starter package for real money, as the lobby's package screens hand it to the shop: its
    // equipment made under reason shopPackage once the store's receipt was verified.
    Press(tabs, "TabButton2");
    const auto starter = DBManager::instance->GetShopData(201);
    ASSERT_NE(starter, nullptr);
    EXPECT_EQ(ShopUI::CashPriceText(*starter), "$2.99");
    shop->BuyItem(*starter, nullptr, 0, 1, -1, ShopData::Payment::NONE);
    app->RunSeconds(3.0);
    EXPECT_EQ(store->purchases, std::vector<std::string>{"201"});
    EXPECT_EQ(ItemsByReason()[Reason(CSType::shopPackage)], 3);
    EXPECT_EQ(*player.shopPackageBuyDic.Find("201"), 1);
    EXPECT_EQ(player.firstCharge, 1);
    EXPECT_EQ(*player.achievementDic.Find(purchaseCash), 299) << "the price text's hundredths";

    // The stage package of stage 3, passed: granted once, the strip moves on to stage 6.
    StagePackageProduct* strip = shop->stagePackageProduct;
    ASSERT_EQ(strip->shopData.uid, 5001);
    EXPECT_EQ(strip->priceLabel->text(), "$2.99");
    Press(strip->gameObject(), "BuyButton");
    app->RunSeconds(3.0);
    EXPECT_EQ(*player.buyStagePackageDic.Find(3), 1);
    EXPECT_EQ(ItemsByReason()[Reason(CSType::stagePackage)], 1);
    ASSERT_EQ(strip->stagePackageList.size(), 1u);
    if (shop->shopResultPopup->IsOpen()) {
        app->RunSeconds(2.0);
        Press(shop->shopResultPopup->gameObject(), "UI/ConfirmButton");
    }

    // Ten boxes cut off after the pay step: nothing charged or shown, the popup closed unrevealed;
    // the next sign-in's check confirms the order once and charges it once.
    Press(tabs, "TabButton0");
    const int jewelsBefore = player.jewel;
    client.Faults().FailNext(Operation::CONFIRM_PURCHASE, 1, Down());
    Press(paid->gameObject(), "TenButton");
    app->RunSeconds(3.0);
    EXPECT_EQ(draws.size(), 3u) << "nothing drawn was made";
    EXPECT_EQ(player.jewel, jewelsBefore);
    EXPECT_FALSE(shop->shopResultPopup->IsOpen());
    EXPECT_FALSE(shop->randomBoxEffect->IsShowing());
    EXPECT_FALSE(lobby->blockObj);
    ASSERT_NE(player.retryRandomBoxData, nullptr);
    std::tie(owned, withData) = ServerEquipment();
    LoginManager::CheckRetryRandomBox();
    app->RunSeconds(3.0);
    EXPECT_EQ(player.jewel, jewelsBefore - 2700);
    EXPECT_FALSE(LoginManager::RecordPending());
    EXPECT_EQ(ServerEquipment().first, owned + 10);
    EXPECT_EQ(ItemsByReason()[Reason(CSType::retryRD1)], 10);
    LoginManager::CheckRetryRandomBox();
    app->RunSeconds(3.0);
    EXPECT_EQ(player.jewel, jewelsBefore - 2700) << "and never again";
    EXPECT_EQ(ServerEquipment().first, owned + 10);

    Press(shop->gameObject(), "UI/CloseButton");
    EXPECT_FALSE(shop->IsOpen());
}

}  // namespace
