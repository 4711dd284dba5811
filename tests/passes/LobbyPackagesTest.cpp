// The lobby's package buttons, the shop's package buy popup, the discount offer and the first-buy
// bonus in the sample lobby on the embedded back end, tapped where a player taps.
#include "shop/packages/LobbyPackageButton.h"

#include "backend/Types.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/MultiString.h"
#include "engine/FindChild.h"
#include "engine/Input.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISystem.h"
#include "equipment/InvenItemInfoObj.h"
#include "lobby/GetItemPopup.h"
#include "online/Timer.h"
#include "shop/PackageData.h"
#include "shop/ShopProductObj.h"
#include "shop/ShopResultPopup.h"
#include "shop/ShopUI.h"
#include "shop/packages/DiscountFreePackageUI.h"
#include "shop/packages/FirstBuyPackageUI.h"
#include "shop/packages/LobbyPackagePopup.h"
#include "shop/packages/MonthlyAmountPackageUI.h"
#include "shop/packages/PiggyBankPackageUI.h"
#include "shop/passes/GrowthPackageUI.h"
#include "shop/passes/HuntingPassUI.h"
#include "shop/passes/PassRootUI.h"
#include "shop/passes/StagePassUI.h"
#include "tests/passes/PassFixture.h"

namespace {

using engine::DateTime;

// Fixture for the tests below. Open builds the lobby through Enter and keeps it in lobby, which
// Button and the tests read, so Open must run before them. Player state and the server time are
// set before Open, so that the lobby is built with them. Tap then drives the interface, and
// FillInventory, Owned and Bought set up or read the player data held by LoginManager.
class LobbyPackagesTest : public passtest::PurchaseLobby {
protected:
    LobbyUI* Open() {
        lobby = Enter();
        return lobby;
    }
    // Sends the tap to the object's place on the screen and not to the object itself, so whatever
    // lies on top there receives it. The two seconds run afterwards let popups and purchase chains
    // finish, and they also advance the countdowns: a test that starts near a deadline must count
    // them in.
    void Tap(engine::GameObject* object) {
        engine::Input::TapPointer(app->ui().WorldToScreen(object->transform().position()));
        app->RunSeconds(2);
    }
    // Needs an open lobby. The at() call throws on an index past the list instead of reading
    // beyond it.
    engine::GameObject* Button(std::size_t index) const { return lobby->packageButtonObjs.at(index); }
    // Replaces the held equipment with the given number of pieces. They share one uid but each has
    // its own instanceId, so they stay separate entries. Because it clears first, a test can call
    // it again with a smaller number, as the step from max to max - 1 does.
    void FillInventory(int owned) {
        LoginManager::equipDic.Clear();
        for (int i = 0; i < owned; ++i) {
            auto item = std::make_shared<EquipmentData>();
            item->uid = "sword1";
            item->instanceId = "owned" + std::to_string(i);
            LoginManager::AddEquipment(item);
        }
    }
    // Counts pieces in LoginManager's own dictionary by uid, each match adding 1. What the back
    // end holds is a separate question, which OwnedOnServer answers in the tests that break the
    // chain.
    int Owned(const std::string& uid) const {
        int n = 0;
        for (const auto& [id, item] : LoginManager::equipDic) n += item->uid == uid;
        return n;
    }
    // The dictionary is keyed by the product number as text, so 205 is looked up as "205". A
    // product without an entry counts as bought 0 times.
    static int Bought(int uid) {
        const int* n = LoginManager::player->shopPackageBuyDic.Find(std::to_string(uid));
        return n != nullptr ? *n : 0;
    }

    LobbyUI* lobby = nullptr;
};

// ---- The package buttons ----

TEST_F(LobbyPackagesTest, EachPackageButtonOpensTheScreenOfItsNumber) {
    // Set before Open, so that the lobby is already built with the bank at its first level.
    LoginManager::player->piggyBankLevel = 0;
    ASSERT_NE(Open(), nullptr);
    // The two functions read lobby when they are called, not when the table is built, so they
    // follow whatever lobby the fixture holds then.
    struct Case {
        const char* name;
        std::size_t button;
        std::function<bool()> open;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"first buy", 0, [this] { return lobby->firstBuyPackagePopup->IsOpen(); }, [this] { lobby->firstBuyPackagePopup->UIOff(); }},
        {"passes", 1, [this] { return lobby->passRootUI->IsOpen(); }, [this] { lobby->passRootUI->UIOff(); }},
        {"monthly", 2, [this] { return lobby->monthlyPackagePopup->IsOpen(); }, [this] { lobby->monthlyPackagePopup->UIOff(); }},
        {"piggy bank", 3, [this] { return lobby->piggyBankPackagePopup->IsOpen(); },
         [this] { lobby->piggyBankPackagePopup->UIOff(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Checked before the tap, so that a hidden button stops the test here and is not mistaken
        // for a screen that failed to open.
        ASSERT_TRUE(Button(c.button)->activeInHierarchy());
        Tap(Button(c.button));
        EXPECT_TRUE(c.open());
        // Each screen is closed before the next turn, because an open one could lie over the
        // button that is tapped next.
        c.close();
    }
    // The passes open on the stage pass page whatever was shown last.
    PassRootUI* root = lobby->passRootUI;
    root->UIOn();
    root->GrowthPackageButtonClick();
    root->UIOff();
    Tap(Button(1));
    EXPECT_TRUE(root->stagePassUI->IsOpen());
    EXPECT_FALSE(root->growthPackageUI->IsOpen());
    EXPECT_FALSE(root->huntingPassUI->IsOpen());
    root->UIOff();
    // A number without a screen opens nothing.
    const std::size_t closes = lobby->escActionList.size();
    // The click handler is called directly with the number. The length of escActionList serves as
    // the witness: an opened screen would register its close action there, so an equal length
    // means nothing came up.
    lobby->lobbyPackageTab->PackageButtonClick(5);
    EXPECT_EQ(lobby->escActionList.size(), closes);
}

// ---- The package buy popup ----

TEST_F(LobbyPackagesTest, TheBuyPopupListsAPackagesLinesInOneCentredRow) {
    ASSERT_NE(Open(), nullptr);
    lobby->ShopButtonClick();
    app->RunFrames(1);
    LobbyPackagePopup* popup = lobby->shopUI->lobbyPackagePopup;
    ASSERT_NE(popup, nullptr);
    // Every Init in this test uses this same shop row. Only the package's lines change, so the
    // differences in layout come from them alone.
    const auto row = DBManager::instance->GetShopData(205);
    const auto lines = [](std::initializer_list<const char*> uids) {
        PackageData package;
        for (const char* uid : uids) package.itemUidListDic.push_back({uid, 2, 0});
        return package;
    };
    // Collects the x of the active cells in list order. Cells left over from a longer package stay
    // in the list but are inactive, so they are skipped.
    const auto shown = [popup] {
        std::vector<float> places;
        for (const LobbyPackageProduct* cell : popup->lobbyPackageProductList) {
            if (cell->gameObject()->activeSelf()) places.push_back(cell->transform().localPosition().x);
        }
        return places;
    };
    // Cells stand 200 apart around x = 0, so the first of n lies at -100 * (n - 1): -300 for four,
    // -100 for two and 0 for one.
    popup->Init(*row, lines({"gold", "jewel", "weaponUp", "heroKey"}));
    EXPECT_EQ(shown(), (std::vector<float>{-300, -100, 100, 300}));
    // Five lines make the list grow to five cells. The two-line package that follows shows two of
    // them and hides three, which is why the size stays 5 while two places are reported.
    popup->Init(*row, lines({"gold", "jewel", "weaponUp", "heroKey", "rareKey"}));
    popup->Init(*row, lines({"gold", "jewel"}));
    EXPECT_EQ(popup->lobbyPackageProductList.size(), 5u) << "cells are reused";
    EXPECT_EQ(shown(), (std::vector<float>{-100, 100}));
    popup->Init(*row, lines({"gold"}));
    EXPECT_EQ(shown(), (std::vector<float>{0}));

    // Patrol lines show what the patrol yields now, stones at least one.
    Player& player = *LoginManager::player;
    // A precondition of the check below: with a yield of 0 an hour, the 1 shown for the stone line
    // can come only from the minimum and not from the patrol.
    ASSERT_EQ(player.GetPatrolRandomUpStonePerHour(1), 0);
    PackageData patrol;
    patrol.itemUidListDic = {{"randomUp_patrol", 1, 0}, {"gold_patrol", 2, 0}};
    popup->Init(*row, patrol);
    EXPECT_EQ(popup->lobbyPackageProductList[0]->shownNum, 1);
    // The gold line has a count of 2, so it shows two hours of the current patrol gold.
    EXPECT_EQ(popup->lobbyPackageProductList[1]->shownNum, 2 * player.GetPatrolGoldPerHour());

    // A tapped cell names its item over it.
    popup->Init(*row, lines({"gold", "jewel"}));
    // Init only fills the cells; the popup must be on before a tap can reach them. Cell 1 belongs
    // to the second line, the jewel.
    popup->UIOn();
    Tap(popup->lobbyPackageProductList[1]->gameObject());
    EXPECT_TRUE(popup->nameInfoObj->activeSelf());
    EXPECT_EQ(popup->nameInfoLabel->text(), MultiString::Text("item_name_jewel"));
}

TEST_F(LobbyPackagesTest, AShopPackageCellOpensThePopupWhoseButtonBuysIt) {
    Player& player = *LoginManager::player;
    // Enough for the price of 5000, and a known start for the sum checked after the purchase.
    player.gold = 20000;
    ASSERT_NE(Open(), nullptr);
    lobby->ShopButtonClick();
    app->RunFrames(1);
    ShopUI* shop = lobby->shopUI;
    shop->PackageTabButtonClick();
    ShopProductObj* cell = nullptr;
    // Goes through the whole dictionary and keeps the entry for 205. The pointer stays null if the
    // tab made no such cell, which the assertion below catches.
    for (const auto& [uid, made] : shop->packageProductObjDic) cell = uid == 205 ? made : cell;
    ASSERT_NE(cell, nullptr);
    // The shop's list cells lie under its background for the pointer: the cell's tap is its own.
    cell->BuyItem();
    LobbyPackagePopup* popup = shop->lobbyPackagePopup;
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->titleLabel->text(), MultiString::Text("shop_name_205"));
    EXPECT_EQ(popup->priceLabel->text(), "5000") << "a gold package shows its gold price";
    EXPECT_EQ(Bought(205), 0) << "the tap only shows the contents";
    Tap(popup->buyButtonObj);
    EXPECT_EQ(Bought(205), 1);
    // The price leaves 15000, and the package adds one hour of patrol gold on top. The yield is
    // read from the player and not written as a number, so the check follows the patrol settings.
    EXPECT_EQ(player.gold, 20000 - 5000 + player.GetPatrolGoldPerHour());
    EXPECT_FALSE(popup->IsOpen()) << "a grant without equipment closes it";
    EXPECT_TRUE(shop->shopResultPopup->IsOpen());
}

TEST_F(LobbyPackagesTest, AFullInventoryRefusesAPackageThatMakesEquipment) {
    ASSERT_NE(Open(), nullptr);
    lobby->ShopButtonClick();
    app->RunFrames(1);
    ShopUI* shop = lobby->shopUI;
    LobbyPackagePopup* popup = shop->lobbyPackagePopup;
    const auto starter = DBManager::instance->GetShopData(201);  // a box line among its items
    // The popup is filled directly from the shop row and its package, without going through a shop
    // cell.
    popup->Init(*starter, *DBManager::instance->GetPackageData(starter->itemId));
    popup->UIOn();
    const int max = LobbyUI::SettingInt("inventory_equipment_max", 0);
    // With exactly the maximum owned, one more piece does not fit, so the buy must be refused.
    FillInventory(max);
    popup->BuyButtonClick();
    app->RunSeconds(2);
    EXPECT_EQ(shop->lastTextPopup, MultiString::Text("message_equipment_full"));
    // The refusal comes before the store is asked: no payment is started for a package that cannot
    // be delivered. The popup stays open, so the same button can be used again once there is room.
    EXPECT_TRUE(store->purchases.empty());
    EXPECT_TRUE(popup->IsOpen());
    // One free place is enough for the check to pass, so the same click now reaches the store,
    // which records the product number as text.
    FillInventory(max - 1);
    popup->BuyButtonClick();
    app->RunSeconds(3);
    EXPECT_EQ(store->purchases, std::vector<std::string>{"201"});
    EXPECT_EQ(Bought(201), 1);
}

// ---- The discount offer ----

class DiscountOfferTest : public LobbyPackagesTest {
protected:
    // Loads the store's products, whose prices the popup shows, such as "$19.99". EXPECT is used
    // because GoogleTest's ASSERT macros return from the function and so cannot be used in a
    // constructor.
    DiscountOfferTest() { EXPECT_TRUE(store->LoadProductsResource()); }
    // An offer stored at step `stored`, started at `start`, opened from its lobby button at `now`.
    DiscountFreePackageUI* OpenAt(int stored, DateTime start, DateTime now) {
        Player& player = *LoginManager::player;
        player.disCountFreePackageLevel = stored;
        player.disCountFreePackageStartDate = start;
        SetServerTime(now);
        if (Open() == nullptr) return nullptr;
        Tap(Button(7));
        return lobby->discountFreePackageUI;
    }
    static std::string Price(const DiscountFreePackageUI& popup) { return popup.priceLabel->text(); }
};

TEST_F(DiscountOfferTest, TheStepFallsAtTheStartsHourOfTheNextDay) {
    // The opening comes ten seconds before the offer has run a full day, so step 1 still holds.
    // The tap uses two of those seconds, and the ten run further down cross 14:30:00.
    DiscountFreePackageUI* popup = OpenAt(1, DateTime::Of(2027, 1, 4, 14, 30, 0), DateTime::Of(2027, 1, 5, 14, 29, 50));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->level, 1);
    EXPECT_EQ(Price(*popup), "$19.99");
    EXPECT_FALSE(popup->basePriceObj->activeSelf());
    // With no base price above it, the price stands at y = 0. Once the discount shows, it moves
    // down to -20 to leave room.
    EXPECT_EQ(popup->priceObj->transform().localPosition().y, 0);
    EXPECT_TRUE(popup->discountTimer->gameObject()->activeSelf());
    EXPECT_EQ(popup->discountTimer->endTime, DateTime::Of(2027, 1, 5, 14, 30, 0));
    app->RunSeconds(10);
    EXPECT_EQ(popup->level, 2);
    EXPECT_EQ(LoginManager::player->disCountFreePackageLevel, 2) << "stored once it rose";
    EXPECT_EQ(Price(*popup), "$14.99");
    EXPECT_TRUE(popup->basePriceObj->activeSelf());
    EXPECT_EQ(popup->basePriceLabel->text(), "$19.99") << "the undiscounted price above it";
    EXPECT_EQ(popup->priceObj->transform().localPosition().y, -20);
    // The countdown moves on by one day and keeps the start's time of day, 14:30.
    EXPECT_EQ(popup->discountTimer->endTime, DateTime::Of(2027, 1, 6, 14, 30, 0));
}

TEST_F(DiscountOfferTest, AFirstOpeningThreeDaysLateShowsStepOneAMomentThenStepFour) {
    // From 2 January 9:00 to 5 January 12:00 three full days have passed, and the step is the
    // number of full days plus one: 3 + 1 = 4.
    DiscountFreePackageUI* popup = OpenAt(1, DateTime::Of(2027, 1, 2, 9, 0, 0), DateTime::Of(2027, 1, 5, 12, 0, 0));
    ASSERT_NE(popup, nullptr);
    // The tap's two seconds ran the stale countdown out already: step 1 was shown first.
    EXPECT_EQ(popup->level, 4);
    EXPECT_EQ(LoginManager::player->disCountFreePackageLevel, 4);
    EXPECT_EQ(Price(*popup), "$4.99");
    popup->UIOff();
    // Reopened, the step stays.
    popup->UIOn();
    EXPECT_EQ(popup->level, 4);
}

TEST_F(DiscountOfferTest, DayFiveIsFreeAndTakenAtOnce) {
    // Four full days have passed since 1 January 9:00, which gives step 5, the same as the stored
    // one. The step therefore does not change while the popup opens.
    DiscountFreePackageUI* popup = OpenAt(5, DateTime::Of(2027, 1, 1, 9, 0, 0), DateTime::Of(2027, 1, 5, 12, 0, 0));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Price(*popup), MultiString::Text("word_free"));
    EXPECT_FALSE(popup->discountTimer->gameObject()->activeSelf());
    Player& player = *LoginManager::player;
    // Jewels and keys are read after the popup has opened and before the tap, so the differences
    // below come from the purchase alone.
    const int jewel = player.GetJewel();
    const int keys = player.GetItemNum("heroKey");
    Tap(engine::FindChild(popup->ui, "BuyButton"));
    EXPECT_TRUE(store->purchases.empty()) << "no payment";
    // The free step is still counted as a purchase of its own product, 2044, although the store
    // was not asked to pay.
    EXPECT_EQ(Bought(2044), 1);
    EXPECT_EQ(player.GetJewel(), jewel + 1000);
    EXPECT_EQ(player.GetItemNum("heroKey"), keys + 2);
    EXPECT_EQ(player.disCountFreePackageLevel, DiscountFreePackageUI::kEnded);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(Button(7)->activeSelf());
    EXPECT_EQ(lobby->shopUI->shopResultPopup->itemCount, 3) << "the result lists the package's lines";
}

TEST_F(DiscountOfferTest, ASoldStepBuysItsOwnProductAndEndsTheOffer) {
    // One full day and three hours have passed, so step 2 is both the stored step and the one the
    // dates give.
    DiscountFreePackageUI* popup = OpenAt(2, DateTime::Of(2027, 1, 4, 9, 0, 0), DateTime::Of(2027, 1, 5, 12, 0, 0));
    ASSERT_NE(popup, nullptr);
    Player& player = *LoginManager::player;
    const int jewel = player.GetJewel();
    Tap(engine::FindChild(popup->ui, "BuyButton"));
    // Each step sells its own product: step 2 is 2041 here, step 3 is 2042 in the refused purchase
    // below, and the free step 5 is 2044.
    EXPECT_EQ(store->purchases, std::vector<std::string>{"2041"});
    EXPECT_EQ(Bought(2041), 1);
    EXPECT_EQ(player.GetJewel(), jewel + 1000);
    EXPECT_EQ(player.disCountFreePackageLevel, DiscountFreePackageUI::kEnded);
    // A paid purchase takes firstCharge from 0 to 1, which makes the first-buy bonus ready to
    // claim.
    EXPECT_EQ(player.firstCharge, 1);
    EXPECT_FALSE(Button(7)->activeSelf());
    // A store that refuses leaves the offer where it was.
    player.disCountFreePackageLevel = 3;
    popup->level = 3;
    store->completes = false;
    popup->UIOn();
    Tap(engine::FindChild(popup->ui, "BuyButton"));
    // The store is set to complete again before the checks, so the refusal covers just the one
    // tap.
    store->completes = true;
    EXPECT_EQ(player.disCountFreePackageLevel, 3);
    // 2042 is the product of step 3. A count of 0 shows that the refused payment granted nothing.
    EXPECT_EQ(Bought(2042), 0);
}

// A step's result shows over the lobby, where the player took it, and its confirm closes it.
TEST_F(DiscountOfferTest, AStepsResultShowsOverTheLobbyWhereItWasTaken) {
    struct Case {
        const char* name;
        int stored;
        DateTime start;
    };
    const Case cases[] = {{"the free fifth day", 5, DateTime::Of(2027, 1, 1, 9, 0, 0)},
                          {"a sold step", 2, DateTime::Of(2027, 1, 4, 9, 0, 0)}};
    // OpenAt sets the step, start and clock anew on every turn, so a case does not depend on how
    // the one before it left the offer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DiscountFreePackageUI* popup = OpenAt(c.stored, c.start, DateTime::Of(2027, 1, 5, 12, 0, 0));
        ASSERT_NE(popup, nullptr);
        Tap(engine::FindChild(popup->ui, "BuyButton"));
        ShopResultPopup* result = lobby->shopUI->shopResultPopup;
        // The result popup is reached through the shop, but the shop itself must stay closed: the
        // result has to show without it.
        EXPECT_FALSE(lobby->shopUI->IsOpen());
        ASSERT_TRUE(result->IsOpen()) << "shown in the lobby";
        EXPECT_EQ(result->itemCount, 3);
        const engine::GameObject* confirm = result->confirmButtonObj;
        // The topmost object at the button's own place must be the button. If something covered
        // it, the result would count as open while a player could not confirm it.
        EXPECT_EQ(app->ui().Raycast(app->ui().WorldToScreen(confirm->transform().position())), confirm);
        Tap(result->confirmButtonObj);
        EXPECT_FALSE(result->IsOpen());
        // The whole lobby goes before the next turn builds its own, so that two lobbies never
        // stand over each other. Pointers taken from the old one, lobby included, must not be used
        // until Open sets it again.
        engine::GameObject::DestroyImmediate(lobby->transform().root()->gameObject());
        app->RunFrames(1);
    }
}

TEST_F(DiscountOfferTest, PastItsFifthDayTheOfferShowsNoPriceAndSellsNothing) {
    // The free step stored, its day long past: the offer ends at the first opening.
    DiscountFreePackageUI* popup = OpenAt(5, DateTime::Of(2026, 12, 30, 9, 0, 0), DateTime::Of(2027, 1, 5, 12, 0, 0));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->level, 7);
    EXPECT_EQ(LoginManager::player->disCountFreePackageLevel, 7);
    EXPECT_FALSE(popup->priceObj->activeSelf());
    EXPECT_FALSE(popup->basePriceObj->activeSelf());
    EXPECT_FALSE(popup->discountTimer->gameObject()->activeSelf());
    // The handler is called directly, so the check covers the handler itself and not just what the
    // popup shows.
    popup->BuyButtonClick();
    app->RunSeconds(2);
    EXPECT_EQ(Bought(2044), 0);
    // Has the lobby decide again which package buttons to show, now that the stored step is past
    // the offer.
    lobby->CheckLobbyPackage();
    EXPECT_FALSE(Button(7)->activeSelf());
}

// ---- The first-buy bonus ----

class FirstBuyTest : public LobbyPackagesTest {
protected:
    // firstCharge is 0 before any purchase, 1 while the bonus waits and 2 once it is claimed. At 2
    // the lobby hides button 0, so there is nothing to tap and the popup is returned unopened.
    FirstBuyPackageUI* OpenPopup(int firstCharge) {
        LoginManager::player->firstCharge = firstCharge;
        if (Open() == nullptr) return nullptr;
        if (firstCharge != 2) Tap(Button(0));
        return lobby->firstBuyPackagePopup;
    }
    // One button serves both states: it leads to the shop at 0 and claims the bonus at 1.
    engine::GameObject* ClaimButton(FirstBuyPackageUI* popup) { return engine::FindChild(popup->ui, "BuyButton"); }
};

TEST_F(FirstBuyTest, BeforeAnyPurchaseTheButtonLeadsToTheJewelShop) {
    FirstBuyPackageUI* popup = OpenPopup(0);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->buyButtonLabel->text(), MultiString::Text("word_goToShop"));
    EXPECT_FALSE(lobby->firstBuyPackageRedDotObj->activeSelf());
    // The cells: equipment line 0, then the gold and jewel lines with their counts.
    EXPECT_TRUE(popup->rewardObjs[0]->equipment);
    EXPECT_EQ(popup->rewardObjs[0]->equipmentData->uid, "sword3");
    EXPECT_EQ(popup->rewardObjs[1]->itemObj->dropNumLabel->text(), "30000");
    EXPECT_EQ(popup->rewardObjs[2]->itemObj->dropNumLabel->text(), "500");
    Tap(ClaimButton(popup));
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_TRUE(lobby->shopUI->IsOpen());
    EXPECT_EQ(lobby->shopUI->shownTab, 3) << "the jewel tab";
    EXPECT_EQ(LoginManager::player->firstCharge, 0);
}

TEST_F(FirstBuyTest, TheClaimGrantsTheBonusOnceWithItsEquipmentInOneGrant) {
    Player& player = *LoginManager::player;
    // Gold and jewels are read before the lobby opens, so the sums below also show that entering
    // it changes neither.
    const int gold = player.GetGold();
    const int jewel = player.GetJewel();
    FirstBuyPackageUI* popup = OpenPopup(1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->buyButtonLabel->text(), MultiString::Text("word_get2"));
    EXPECT_TRUE(lobby->firstBuyPackageRedDotObj->activeSelf());
    Tap(ClaimButton(popup));
    // Together with the two seconds inside Tap this gives the whole grant four seconds to finish.
    app->RunSeconds(2);
    EXPECT_EQ(player.firstCharge, 2);
    EXPECT_EQ(player.GetGold(), gold + 30000);
    EXPECT_EQ(player.GetJewel(), jewel + 500);
    EXPECT_EQ(Owned("sword3"), 1);
    EXPECT_EQ(Owned("ring2"), 1);
    // Two equal entries, one for each piece of equipment, both made under the first-buy reason.
    EXPECT_EQ(Reasons(), std::vector<int>(2, static_cast<int>(ServerScriptManager::CSType::firstBuy)));
    // A finished grant leaves nothing to retry: there is either no record or one without items.
    EXPECT_TRUE(player.retryRandomBoxData == nullptr || player.retryRandomBoxData->itemsList.empty());
    EXPECT_TRUE(lobby->getItemPopup->IsOpen());
    EXPECT_EQ(lobby->getItemPopup->Title(), MultiString::Text("word_get"));
    // Four rewards in one popup: the gold, the jewels, the sword and the ring.
    EXPECT_EQ(lobby->getItemPopup->itemCount, 4);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(Button(0)->activeSelf()) << "the first-buy button goes";
    EXPECT_FALSE(lobby->firstBuyPackageRedDotObj->activeSelf());
    // With the bonus claimed the button does nothing.
    popup->UIOn();
    popup->BuyButtonClick();
    app->RunSeconds(2);
    EXPECT_EQ(player.GetGold(), gold + 30000);
    EXPECT_EQ(Owned("sword3"), 1);
}

TEST_F(FirstBuyTest, AFullInventoryRefusesTheClaimAndKeepsIt) {
    Player& player = *LoginManager::player;
    FirstBuyPackageUI* popup = OpenPopup(1);
    ASSERT_NE(popup, nullptr);
    const int gold = player.GetGold();
    // Filled after the popup is open, so the refusal has to come from a check made at the claim
    // and not from one made at the opening.
    FillInventory(LobbyUI::SettingInt("inventory_equipment_max", 0));
    Tap(ClaimButton(popup));
    EXPECT_EQ(lobby->lastTextPopup, MultiString::Text("message_equipment_full"));
    // The state stays at 1, so the bonus can still be claimed once there is room.
    EXPECT_EQ(player.firstCharge, 1);
    EXPECT_EQ(player.GetGold(), gold);
    EXPECT_TRUE(popup->IsOpen());
}

TEST_F(FirstBuyTest, AChainFailedAfterPayKeepsTheBonusForTheNextSignIn) {
    Player& player = *LoginManager::player;
    FirstBuyPackageUI* popup = OpenPopup(1);
    ASSERT_NE(popup, nullptr);
    const int gold = player.GetGold();
    // One failure is set for the confirming step. The payment before it goes through, which is why
    // the gold arrives and firstCharge reaches 2 while the equipment does not.
    client.Faults().FailNext(backend::Operation::CONFIRM_PURCHASE, 1, Down());
    Tap(ClaimButton(popup));
    app->RunSeconds(2);
    EXPECT_EQ(player.firstCharge, 2);
    EXPECT_EQ(player.GetGold(), gold + 30000);
    // Asked of the back end, because the point is whether the piece was really made there.
    EXPECT_EQ(OwnedOnServer("sword3"), 0);
    ASSERT_NE(player.retryRandomBoxData, nullptr);
    EXPECT_EQ(player.retryRandomBoxData->itemsList.size(), 2u) << "both lines wait in the record";
    EXPECT_EQ(player.retryRandomBoxData->csType, static_cast<int>(ServerScriptManager::CSType::firstBuy));
    // Runs the retry that a sign-in would make. It finishes both lines from the record; the second
    // call below finds nothing left to make, so the count stays at 1.
    LoginManager::CheckRetryRandomBox();
    app->RunSeconds(3);
    EXPECT_EQ(OwnedOnServer("sword3"), 1);
    EXPECT_EQ(OwnedOnServer("ring2"), 1);
    LoginManager::CheckRetryRandomBox();
    app->RunSeconds(3);
    EXPECT_EQ(OwnedOnServer("sword3"), 1) << "and never again";
}

TEST_F(FirstBuyTest, WithTheBackEndDownAClaimBehindAnUnfinishedGrantIsRefused) {
    Player& player = *LoginManager::player;
    FirstBuyPackageUI* popup = OpenPopup(1);
    ASSERT_NE(popup, nullptr);
    // A grant left unfinished by an earlier failure holds the record.
    client.Faults().FailNext(backend::Operation::CONFIRM_PURCHASE, 1, Down());
    // Starts another grant, for one sword2, under the shop package reason. Its single confirm
    // failure leaves it recorded as pending, which the assertion below makes sure of before the
    // claim is tried.
    LoginManager::RunRecordedGrant([] {
        LoginManager::StartPurchase(ServerScriptManager::CSType::shopPackage, {{"sword2", 1, 3}}, 0, 0);
    });
    app->RunSeconds(2);
    ASSERT_TRUE(LoginManager::RecordPending());
    // Confirming and paying are both set to fail five times, so the pending grant cannot be
    // finished when the claim is tapped.
    client.Faults().FailNext(backend::Operation::CONFIRM_PURCHASE, 5, Down());
    client.Faults().FailNext(backend::Operation::PAY_FOR_PURCHASE, 5, Down());
    const int gold = player.GetGold();
    Tap(ClaimButton(popup));
    app->RunSeconds(2);
    EXPECT_EQ(lobby->lastTextPopup, MultiString::Text("message_checkNetwork"));
    // The claim is refused before anything is paid out: state, gold and button are as they were,
    // so the bonus can be claimed later.
    EXPECT_EQ(player.firstCharge, 1);
    EXPECT_EQ(player.GetGold(), gold);
    EXPECT_TRUE(Button(0)->activeSelf());
    // Drops the failures that were not used up, so they cannot affect calls made after the test's
    // last check.
    client.Faults().Clear();
}

}  // namespace
