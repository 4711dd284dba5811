// The shop screen in the sample lobby: its tabs and grids, the product cells, red dots, daily
// offers with their confirmation, and the rules the cells show by.
#include "shop/ShopUI.h"

#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/MultiString.h"
#include "engine/FindChild.h"
#include "engine/devices/Devices.h"
#include "engine/devices/LocalPurchaseStore.h"
#include "engine/Application.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "online/Timer.h"
#include "shop/ShopBuyCheckPopup.h"
#include "shop/ShopProductObj.h"
#include "shop/ShopRandomBoxDropPopup.h"
#include "shop/ShopRandomBoxProductObj.h"
#include "shop/ShopResultPopup.h"
#include "shop/StagePackageProduct.h"
#include "tests/lobby/LobbyFixture.h"

namespace {

using engine::DateTime;
using engine::Vector3;

// Cells count from 1, with a column for each 530 of width and 460 down per row. At 1060 two
// columns fit, so cell 3 opens the second row, while at 1590 it is the third in the first row, at
// x 530. A panel 300 wide would hold no column, so the count is raised to one and cell 2 drops a
// row.
TEST(ShopLayout, WidthGridFollowsThePanelAndTheFixedGridHasThreeColumns) {
    struct Case {
        float width;
        int cell;
        Vector3 at;
    };
    const Case cases[] = {
        {1060, 1, {-530, 0, 0}}, {1060, 2, {0, 0, 0}},    {1060, 3, {-530, -460, 0}},
        {1590, 3, {530, 0, 0}},  {1590, 4, {-530, -460, 0}}, {300, 2, {-530, -460, 0}},  // never fewer than one column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " wide, cell " << c.cell);
        const Vector3 at = ShopUI::WidthGridPlace(c.cell, c.width);
        EXPECT_EQ(at.x, c.at.x);
        EXPECT_EQ(at.y, c.at.y);
    }
    EXPECT_EQ(ShopUI::FixedGridPlace(3).x, 360);
    EXPECT_EQ(ShopUI::FixedGridPlace(4).x, -360);
    EXPECT_EQ(ShopUI::FixedGridPlace(4).y, -360);
}

// DailyPriceOf gives the list price and the price sold at. In slot 3 a rare item lists at 400, and
// 15 percent off gives 340. A key in slot 5 comes back with list price 0 and 120 to pay, so a
// caller has to take the charge from discountPrice and not work it out from price.
TEST(ShopLayout, DailyPricesAndTheTenBoxLabel) {
    struct Case {
        const char* name;
        int slot;
        ItemData::Rarity rarity;
        const char* uid;
        int num;
        int discount;
        int price;
        int sold;
    };
    const Case cases[] = {
        {"slot 3, rare at 15% off", 3, ItemData::Rarity::RARE, "sword1", 1, 15, 400, 340},
        {"slot 3, rare without discount", 3, ItemData::Rarity::RARE, "sword1", 1, 0, 400, 400},
        {"slot 4, uncommon", 4, ItemData::Rarity::UNCOMMON, "armor1", 1, 0, 120, 120},
        {"slot 1, three stones at 10% off", 1, ItemData::Rarity::NONE, "weaponUp", 3, 10, 6000, 5400},
        {"slot 5 sells a hero key at its own price", 5, ItemData::Rarity::NONE, "heroKey", 1, 25, 0, 120},
        {"slot 0 is free", 0, ItemData::Rarity::NONE, "jewel", 30, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto daily = ShopProductObj::DailyPriceOf(c.slot, static_cast<int>(c.rarity), c.uid, c.num, c.discount);
        EXPECT_EQ(daily.price, c.price);
        EXPECT_EQ(daily.discountPrice, c.sold);
    }
    // 300 for each of ten boxes at 10 percent off comes out whole. 15 * 10 * 93 / 100 is 139.5,
    // and the fraction is dropped, which makes the second label 139.
    EXPECT_EQ(ShopRandomBoxProductObj::TenBoxLabelPrice(300, 10), 2700);
    EXPECT_EQ(ShopRandomBoxProductObj::TenBoxLabelPrice(15, 7), 139) << "the label truncates once, the charge twice";
}

// A period ends at 05:00, and 05:00 sharp already belongs to the next one: at 04:59 on the 5th the
// daily reset is the same morning, at 05:00 it is the 6th. A limit of 7 runs to the coming Monday,
// so Tuesday the 5th and Sunday the 10th both give the 11th. A limit of 30 runs to the first of a
// month and rolls the year in December. A limit of 0 has no reset and gives MinValue.
TEST(ShopLayout, ALimitedPackageResetsAtFiveOnItsDayWeekOrMonth) {
    struct Case {
        const char* name;
        int limit;
        DateTime now;
        DateTime reset;
    };
    // 2027-01-04 is a Monday.
    const Case cases[] = {
        {"daily before five", 1, DateTime::Of(2027, 1, 5, 4, 59), DateTime::Of(2027, 1, 5, 5)},
        {"daily at five", 1, DateTime::Of(2027, 1, 5, 5, 0), DateTime::Of(2027, 1, 6, 5)},
        {"weekly on a Tuesday", 7, DateTime::Of(2027, 1, 5, 12), DateTime::Of(2027, 1, 11, 5)},
        {"weekly on a Sunday", 7, DateTime::Of(2027, 1, 10, 12), DateTime::Of(2027, 1, 11, 5)},
        {"weekly on a Monday before five", 7, DateTime::Of(2027, 1, 4, 3), DateTime::Of(2027, 1, 4, 5)},
        {"weekly on a Monday after five", 7, DateTime::Of(2027, 1, 4, 6), DateTime::Of(2027, 1, 11, 5)},
        {"monthly mid-month", 30, DateTime::Of(2027, 1, 15, 12), DateTime::Of(2027, 2, 1, 5)},
        {"monthly on the first before five", 30, DateTime::Of(2027, 2, 1, 4), DateTime::Of(2027, 2, 1, 5)},
        {"monthly in December", 30, DateTime::Of(2027, 12, 20, 12), DateTime::Of(2028, 1, 1, 5)},
        {"no period", 0, DateTime::Of(2027, 1, 5, 12), DateTime::MinValue()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShopProductObj::NextReset(c.limit, c.now).ToString(), c.reset.ToString());
    }
}

// Puts a player into the sample lobby with the shop open. Tests set up the player, the store or
// the dates first and then call Open, so that the shop starts from that state.
class ShopScreenTest : public lobbytest::SampleLobby {
protected:
    // The two daily lists are filled only when they are not six long, one entry for each of slots
    // 0 to 5, so offers prepared beforehand survive. Null means the lobby or its shop did not come
    // up, and callers assert on it before using the pointer.
    ShopUI* Open() {
        Player& player = *LoginManager::player;
        if (player.shopDailyItem.size() != 6) player.InitShopDailyItem();
        if (player.shopDailyBuyItem.size() != 6) player.InitShopDailyBuyItem();
        LobbyUI* lobby = Enter();
        if (lobby == nullptr || lobby->shopUI == nullptr) return nullptr;
        lobby->ShopButtonClick();
        app->RunFrames(1);
        return lobby->shopUI;
    }
    // The finger down at from, moved to to over a few frames, held still and lifted.
    void DragBy(engine::Vector3 from, engine::Vector3 to) {
        const engine::UISystem& ui = app->ui();
        engine::Input::PressPointer(ui.WorldToScreen(from));
        app->RunFrames(1);
        constexpr int kSteps = 10;
        // Each tenth of the way gets a frame of its own, so the UI sees a finger travelling and
        // not a jump.
        for (int i = 1; i <= kSteps; ++i) {
            engine::Input::MovePointer(ui.WorldToScreen(engine::Vector3::Lerp(from, to, static_cast<float>(i) / kSteps)));
            app->RunFrames(1);
        }
        // The finger rests for twenty frames before it lifts, so the release does not come at the
        // speed of the drag.
        app->RunFrames(20);
        engine::Input::ReleasePointer();
        app->RunFrames(1);
    }
    // The shop with daily slot 1 offering three attack stones for gold, 10% off, and gold for them.
    ShopUI* OpenWithAPaidDailyOffer() {
        Player& player = *LoginManager::player;
        player.InitShopDailyItem();
        // This has to follow InitShopDailyItem, which would write over it, and come before Open,
        // which leaves a list of six alone. Three stones list at 6000, so at 10 percent off the
        // offer costs 5400, and 4600 of the 10000 gold is left after one purchase.
        player.shopDailyItem[1] = "MATERIAL_weaponUp_NONE_3_10";
        player.gold = 10000;
        return Open();
    }
};

// Opening builds the box tab, and the set...Tab flags of the others stay false until their button
// is clicked. A further click on a built tab keeps its cells and lays them out again.
TEST_F(ShopScreenTest, OpensOnItsBoxTabAndBuildsEachOtherTabOnItsFirstShowing) {
    ShopUI* shop = Open();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->IsOpen());
    EXPECT_EQ(shop->shownTab, 0);
    EXPECT_TRUE(shop->setRandomBoxTab);
    EXPECT_TRUE(shop->randomBoxListRoot->activeSelf());
    ASSERT_EQ(shop->randomboxProductObjs.size(), 3u);
    EXPECT_EQ(shop->randomboxProductObjs[0]->shopData.uid, 103);
    EXPECT_EQ(shop->randomboxProductObjs[2]->shopData.uid, 101);
    EXPECT_EQ(shop->tabButtons[0]->normalSprite(), "common_box_105");
    EXPECT_FALSE(shop->setGoldTab || shop->setDailyTab || shop->setJewelTab || shop->setPackageTab) << "built on first showing";

    // The width must be set before the click, because the gold cells are placed when the tab is
    // shown. At 1060 two columns fit and the third cell goes to the second row.
    shop->goldListPanel->SetBaseClipRegion({0, 0}, {1060, 700});
    shop->GoldTabButtonClick();
    ASSERT_EQ(shop->goldProductObjList.size(), 3u);
    EXPECT_EQ(shop->goldProductObjList[2]->transform().localPosition().y, -460) << "two columns";
    EXPECT_FALSE(shop->randomBoxListRoot->activeSelf());
    EXPECT_EQ(shop->tabButtons[4]->normalSprite(), "common_box_105");
    EXPECT_EQ(shop->tabButtons[0]->normalSprite(), "common_box_106");
    // A second showing places the same cells with the panel's width now.
    ShopProductObj* first = shop->goldProductObjList[0];
    shop->goldListPanel->SetBaseClipRegion({0, 0}, {1590, 700});
    shop->GoldTabButtonClick();
    EXPECT_EQ(shop->goldProductObjList[0], first);
    EXPECT_EQ(shop->goldProductObjList[2]->transform().localPosition().x, 530);
    EXPECT_EQ(shop->goldProductObjList[2]->transform().localPosition().y, 0);

    shop->DailyTabButtonClick();
    ASSERT_EQ(shop->dailyProductObjList.size(), 6u);
    EXPECT_EQ(shop->dailyProductObjList[2]->shopData.itemId, "2") << "the third cell is slot 2";
    shop->JewelTabButtonClick();
    EXPECT_EQ(shop->jewelProductObjList.size(), 8u);
    shop->PackageTabButtonClick();
    EXPECT_TRUE(shop->setPackageTab);
    for (const auto& [uid, cell] : shop->packageProductObjDic) EXPECT_LT(uid, 5001) << "stage packages sell in their strip";
}

// With the default text gone and no prices listed, the store has nothing to show for a real-money
// product. The two tabs then leave their flags unset, so the next click tries the build again
// instead of keeping cells without prices.
TEST_F(ShopScreenTest, PriceTextsMissingLeaveTheJewelAndPackageTabsToTheNextShowing) {
    auto store = std::make_shared<engine::LocalPurchaseStore>();
    store->defaultPriceText.reset();
    engine::Devices::Main().UseStore(store);
    ShopUI* shop = Open();
    ASSERT_NE(shop, nullptr);
    shop->JewelTabButtonClick();
    shop->PackageTabButtonClick();
    EXPECT_FALSE(shop->setJewelTab);
    EXPECT_FALSE(shop->setPackageTab);
    store->prices["21"] = "$0.99";
    store->prices["2001"] = "$9.99";
    shop->JewelTabButtonClick();
    shop->PackageTabButtonClick();
    EXPECT_TRUE(shop->setJewelTab);
    EXPECT_TRUE(shop->setPackageTab);
    engine::Devices::Main().Reset();
}

TEST_F(ShopScreenTest, RealMoneyCellsShowTheStoresPriceTextOfTheirOwnProduct) {
    auto store = std::make_shared<engine::LocalPurchaseStore>();
    ASSERT_TRUE(store->LoadProductsResource());
    // Without the default text, a product absent from the loaded list has no price to fall back
    // on, so CashPriceText gives a dash and the loop below names the uid.
    store->defaultPriceText.reset();
    engine::Devices::Main().UseStore(store);
    for (const auto& [uid, row] : *DBManager::instance->shopDic) {
        // The discount offer's free step is a negative-price row the store does not sell.
        if (row->GetPrice() == -1 && row->payment == ShopData::Payment::CASH) {
            EXPECT_NE(ShopUI::CashPriceText(*row), "-") << "the store sells product " << uid;
        }
    }
    LoginManager::player->nowStage = 7;
    ShopUI* shop = Open();
    ASSERT_NE(shop, nullptr);
    shop->JewelTabButtonClick();
    shop->PackageTabButtonClick();
    // Looks for the uid among the jewel cells, then the package cells, then in the single stage
    // package cell. A uid found in none gives a text that cannot be mistaken for a price.
    auto label = [shop](int uid) -> std::string {
        for (ShopProductObj* cell : shop->jewelProductObjList) {
            if (cell->shopData.uid == uid) return cell->priceLabel->text();
        }
        for (const auto& [id, cell] : shop->packageProductObjDic) {
            if (id == uid) return cell->priceLabel->text();
        }
        if (shop->stagePackageProduct->shopData.uid == uid) return shop->stagePackageProduct->priceLabel->text();
        return "no cell";
    };
    // Real-money packages sell through the lobby's package screens, not in the package tab.
    struct Case {
        int uid;
        const char* text;
        int purchaseCash;
        bool inTheShop;
    };
    // PurchaseCashAmount is the store price in cents, so $4.99 gives 499 and $99.99 gives 9999.
    // Products 202 and 2005 have both a text and an amount although the shop has no cell for them.
    const Case cases[] = {{21, "$0.99", 99, true},       {23, "$9.99", 999, true},      {26, "$99.99", 9999, true},
                          {202, "$4.99", 499, false},    {2005, "$29.99", 2999, false}, {5001, "$2.99", 299, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uid);
        const auto row = DBManager::instance->GetShopData(c.uid);
        EXPECT_EQ(ShopUI::CashPriceText(*row), c.text);
        EXPECT_EQ(label(c.uid), c.inTheShop ? c.text : "no cell");
        EXPECT_EQ(ShopUI::PurchaseCashAmount(*row), c.purchaseCash);
    }
    EXPECT_EQ(label(205), "5000") << "a gold package shows its price";
    engine::Devices::Main().Reset();
}

TEST_F(ShopScreenTest, TheEquipmentAndSkillBookListsOpenFromButtonsOfTheirOwn) {
    ShopUI* shop = Open();
    ASSERT_NE(shop, nullptr);
    engine::GameObject* tabs = engine::FindChild(shop->gameObject(), "UI/Tabs");
    ASSERT_NE(tabs, nullptr);
    auto* equipment = engine::FindChildComponent<engine::UIButton>(tabs, "EquipmentTabButton");
    auto* books = engine::FindChildComponent<engine::UIButton>(tabs, "SkillBookTabButton");
    ASSERT_NE(equipment, nullptr);
    ASSERT_NE(books, nullptr);
    EXPECT_EQ(shop->tabButtons.size(), 5u) << "not in the tab row";
    equipment->OnClick();
    EXPECT_TRUE(shop->setEquipmentTab);
    EXPECT_TRUE(shop->equipmentListRoot->activeSelf());
    EXPECT_FALSE(shop->randomBoxListRoot->activeSelf());
    EXPECT_EQ(shop->tabButtons[0]->normalSprite(), "common_box_105") << "the tab row keeps its mark";
    // Children count from 0 and grid places from 1, so child 2 is the third cell and sits at x
    // 360, the end of the fixed grid's first row.
    ASSERT_EQ(shop->equipmentListGrid->transform().childCount(), 3);
    const auto* ring = shop->equipmentListGrid->transform().GetChild(2)->gameObject()->GetComponent<ShopProductObj>();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->shopData.itemId, "ring2");
    EXPECT_EQ(ring->transform().localPosition().x, 360);
    EXPECT_EQ(ring->priceLabel->text(), "4500");
    books->OnClick();
    EXPECT_TRUE(shop->setSkillBookTab);
    EXPECT_TRUE(shop->skillBookListRoot->activeSelf());
    EXPECT_FALSE(shop->equipmentListRoot->activeSelf());
    EXPECT_EQ(shop->skillBookListGrid->transform().childCount(), 4);
}

// A player's tap at a button's place lands on it: the place is on the screen and nothing of the
// shop lies over it, on each tab and with the popups a cell opens.
TEST_F(ShopScreenTest, EachButtonTakesATapWhereItShows) {
    // The last step needs an offer that asks for confirmation, so slot 1 is made a paid one; a
    // free claim would be granted at once.
    ShopUI* shop = OpenWithAPaidDailyOffer();
    ASSERT_NE(shop, nullptr);
    const engine::UISystem& ui = engine::Application::Current()->ui();
    // Turns the target's world position into a screen point and asks the UI what a finger would
    // hit there. The point must be inside the screen, with 0 counted in and the width and height
    // counted out. A hit on a part inside a button counts as the button, and a failure names what
    // was hit instead.
    const auto takesTap = [&ui](const engine::GameObject* target) -> testing::AssertionResult {
        if (target == nullptr || !target->activeInHierarchy()) return testing::AssertionFailure() << "not shown";
        const engine::Vector2 at = ui.WorldToScreen(target->transform().position());
        if (at.x < 0 || at.y < 0 || at.x >= static_cast<float>(ui.screenWidth()) || at.y >= static_cast<float>(ui.screenHeight())) {
            return testing::AssertionFailure() << target->name << " off the screen at " << at.x << ", " << at.y;
        }
        const engine::GameObject* hit = ui.Raycast(at);
        if (hit == nullptr || !hit->transform().IsChildOf(&target->transform())) {
            return testing::AssertionFailure() << target->name << " under " << (hit != nullptr ? hit->name : "nothing");
        }
        return testing::AssertionSuccess();
    };
    engine::GameObject* root = shop->gameObject();
    EXPECT_TRUE(takesTap(engine::FindChild(root, "UI/CloseButton")));
    for (const char* tab : {"TabButton0", "TabButton1", "TabButton2", "TabButton3", "TabButton4", "EquipmentTabButton",
                            "SkillBookTabButton"}) {
        EXPECT_TRUE(takesTap(engine::FindChild(root, std::string("UI/Tabs/") + tab)));
    }
    // Two box cells a row: the paid box and the key box (where the first-death tutorial points) show
    // at once, and the third waits below the list's edge until a drag brings it up.
    ShopRandomBoxProductObj* const* boxes = shop->randomboxProductObjs.data();
    for (ShopRandomBoxProductObj* box : {boxes[0], boxes[1]}) {
        EXPECT_TRUE(takesTap(box->oneButtonObj));
        EXPECT_TRUE(takesTap(box->tenButtonObj));
    }
    EXPECT_FALSE(takesTap(boxes[2]->oneButtonObj)) << "clipped below the list";
    const engine::Transform& lists = *shop->randomBoxListRoot->transform().parent();
    const engine::Vector3 from = boxes[0]->oneButtonObj->transform().position();
    // The 450 upward are units of the lists' parent, not world units: the start goes into the
    // parent's local space, is raised there and comes back, so the drag fits the layout whatever
    // scale the UI has.
    DragBy(from, lists.TransformPoint(lists.InverseTransformPoint(from) + engine::Vector3{0, 450, 0}));
    const auto* view = shop->randomBoxListRoot->GetComponent<engine::UIScrollView>();
    ASSERT_NE(view, nullptr);
    // takesTap reads positions as they stand, so the list must have stopped before the third box
    // is probed.
    ASSERT_TRUE(app->RunUntil([view] { return !view->isMoving(); }, 5)) << "the list comes to rest";
    // The drag began on a buy button, so this checks that its release was not taken for a click:
    // no confirmation is open and the lobby is not blocked.
    EXPECT_FALSE(shop->buyCheckPopup->ui->activeSelf() || shop->lobbyUI->blockObj) << "a drag buys nothing";
    EXPECT_TRUE(takesTap(boxes[2]->oneButtonObj));
    EXPECT_TRUE(takesTap(boxes[2]->tenButtonObj));
    // Shown again, the tab starts from its top.
    shop->RandomBoxTabButtonClick();
    EXPECT_TRUE(takesTap(boxes[1]->oneButtonObj));
    // The chance popup stands over the box cells.
    engine::FindChildComponent<engine::UIButton>(shop->randomboxProductObjs[0]->gameObject(), "DropButton")->OnClick();
    EXPECT_TRUE(takesTap(engine::FindChild(shop->shopRandomBoxDropPopup1->ui, "CloseButton")));
    // Left open, the popup would be hit in place of the cells probed next.
    shop->shopRandomBoxDropPopup1->UIOff();
    const auto cells = [](engine::GameObject* grid) {
        std::vector<engine::GameObject*> found;
        for (int i = 0; i < grid->transform().childCount(); ++i) found.push_back(grid->transform().GetChild(i)->gameObject());
        return found;
    };
    shop->SkillBookTabButtonClick();
    for (engine::GameObject* cell : cells(shop->skillBookListGrid)) EXPECT_TRUE(takesTap(cell));
    // The buy confirmation stands over the daily cells.
    shop->DailyTabButtonClick();
    EXPECT_TRUE(takesTap(shop->dailyProductObjList[1]->gameObject()));
    shop->dailyProductObjList[1]->BuyItem();
    ASSERT_TRUE(shop->buyCheckPopup->ui->activeSelf());
    EXPECT_TRUE(takesTap(shop->buyCheckPopup->button1Obj));
}

// Slot 0 is free and can be claimed twice. shopDailyBuyItem counts the claims, and the cell
// follows that count: first claim, second claim, then sold out. A third tap leaves the jewels as
// they were and shows the message for an offer already taken.
TEST_F(ShopScreenTest, DailyJewelsTwiceADayThenTheCellRefuses) {
    Player& player = *LoginManager::player;
    player.removeAdsOn = true;  // the second claim runs without its ad
    ShopUI* shop = Open();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->CheckRedDot());
    EXPECT_TRUE(shop->dailyButtonRedDot->activeSelf());
    shop->DailyTabButtonClick();
    ShopProductObj* jewels = shop->dailyProductObjList[0];
    const auto offer = ShopUI::DailyOfferOf(0);
    ASSERT_NE(offer.item, nullptr);
    const int before = player.GetJewel();
    TapAt(jewels->gameObject());
    EXPECT_EQ(player.GetJewel(), before + offer.num);
    EXPECT_EQ(player.shopDailyBuyItem[0], 1);
    EXPECT_FALSE(shop->lobbyUI->blockObj);
    // The cell is taken from the list again after a claim, so the test holds whether the shop
    // refreshes the cell or puts a new one in its place.
    jewels = shop->dailyProductObjList[0];
    EXPECT_EQ(jewels->dailyBuyNum, 1) << "the cell now shows the second claim";
    TapAt(jewels->gameObject());
    EXPECT_EQ(player.GetJewel(), before + 2 * offer.num);
    EXPECT_TRUE(shop->dailyProductObjList[0]->soldOutObj->activeSelf());
    // CheckRedDot may stay true for something else in the shop, so the two are tested together: it
    // runs first, and the daily dot must not be lit along with a true result.
    EXPECT_FALSE(shop->CheckRedDot() && shop->dailyButtonRedDot->activeSelf());
    TapAt(shop->dailyProductObjList[0]->gameObject());
    EXPECT_EQ(player.GetJewel(), before + 2 * offer.num);
    EXPECT_EQ(shop->lastTextPopup, MultiString::Text("message_growthPackage_alreadyGain"));
}

// A tap on a paid offer stores it in selectItem and opens the confirmation; gold moves when the
// popup's button is pressed. The cancelled round leaves 10000 gold, and the confirmed one takes
// 5400 once, adds three stones and marks the slot bought.
TEST_F(ShopScreenTest, APaidDailyOfferConfirmsFirstAndChargesOnce) {
    Player& player = *LoginManager::player;
    ShopUI* shop = OpenWithAPaidDailyOffer();
    ASSERT_NE(shop, nullptr);
    shop->DailyTabButtonClick();
    ShopProductObj* cell = shop->dailyProductObjList[1];
    EXPECT_EQ(cell->discountPrice, 5400);
    EXPECT_EQ(cell->priceLabel->text(), "5400");
    const int stones = player.GetUpgradeStone(1);
    TapAt(cell->gameObject());
    ASSERT_TRUE(shop->selectItem.has_value());
    EXPECT_TRUE(shop->buyCheckPopup->ui->activeSelf());
    EXPECT_EQ(shop->buyCheckPopup->costLabel->text(), "5400");
    // The back key cancels: nothing is selected, the next back key closes the shop.
    shop->lobbyUI->escActionList.RunFirst();
    EXPECT_FALSE(shop->selectItem.has_value());
    EXPECT_FALSE(shop->buyCheckPopup->ui->activeSelf());
    EXPECT_TRUE(shop->IsOpen());
    EXPECT_EQ(player.gold, 10000);
    TapAt(cell->gameObject());
    shop->buyCheckPopup->Button1Click();
    app->RunFrames(2);
    EXPECT_EQ(player.gold, 4600);
    EXPECT_EQ(player.GetUpgradeStone(1), stones + 3);
    EXPECT_EQ(player.shopDailyBuyItem[1], 1);
    EXPECT_TRUE(cell->soldOutObj->activeSelf());
    EXPECT_TRUE(shop->shopResultPopup->IsOpen());
    // Too little gold: a toast, nothing taken.
    player.shopDailyBuyItem[1] = 0;
    player.gold = 100;
    // The slot's count is back at 0, so it is the gold that refuses the purchase. The offer is
    // selected by hand because the cell already shows as sold out.
    shop->SelectShopItem(cell->shopData, cell->itemData, 0, 3, 5400);
    shop->ConfirmBuy();
    EXPECT_EQ(player.gold, 100);
    EXPECT_EQ(player.shopDailyBuyItem[1], 0);
    EXPECT_EQ(shop->lastTextPopup, MultiString::Text("message_notEnough_gold"));
    EXPECT_FALSE(shop->lobbyUI->blockObj);
}

// Box 101 is free again after the next 05:00, so a claim at 04:59 on the 5th frees it that same
// morning. Box 102, claimed at 05:00 sharp on the 5th, waits for the third morning after, the 8th.
// Both open strictly after the hour: at 05:00:00 a box is still closed, and a second later it is
// free. The package reset differs, as 05:00 sharp already counts as the next period there.
TEST_F(ShopScreenTest, TheBoxTabShowsFreeBoxesByTheFiveOClockRule) {
    Player& player = *LoginManager::player;
    player.buyFreeRandomBoxDate1 = DateTime::Of(2027, 1, 5, 4, 59);
    player.buyFreeRandomBoxDate2 = DateTime::Of(2027, 1, 5, 5, 0);
    ShopUI* shop = Open();
    ASSERT_NE(shop, nullptr);
    ShopRandomBoxProductObj* box102 = shop->randomboxProductObjs[1];
    ShopRandomBoxProductObj* box101 = shop->randomboxProductObjs[2];
    struct Case {
        DateTime now;
        bool free101;
        bool free102;
    };
    const Case cases[] = {
        {DateTime::Of(2027, 1, 5, 5, 0, 0), false, false},  // exactly 05:00 is not past it
        {DateTime::Of(2027, 1, 5, 5, 0, 1), true, false},
        {DateTime::Of(2027, 1, 8, 5, 0, 0), true, false},
        {DateTime::Of(2027, 1, 8, 5, 0, 1), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.ToString());
        // SetFreeTimer works from the server time, so the clock is moved before the boxes look
        // again.
        SetServerTime(c.now);
        box101->SetFreeTimer();
        box102->SetFreeTimer();
        EXPECT_EQ(box101->free, c.free101);
        EXPECT_EQ(box102->free, c.free102);
        EXPECT_EQ(box101->oneButtonReddot->activeSelf(), c.free101);
        EXPECT_EQ(box101->freeTimerObj->activeSelf(), !c.free101);
    }
    // Box 102 is already free in the last case, yet its timer still holds the moment it was freed.
    EXPECT_EQ(box102->freeTimer->endTime.ToString(), DateTime::Of(2027, 1, 8, 5).ToString());
}

}  // namespace
