// Random boxes in the sample lobby on the embedded back end: the ceiling counters, one and ten
// draws through the box animation and the result popup, free boxes, keys, and every way a draw
// can fail once the box has opened.
#include "shop/ShopUI.h"

#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/GameSettingData.h"
#include "data/MultiString.h"
#include "engine/FindChild.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/devices/Devices.h"
#include "engine/ui/UISprite.h"
#include "equipment/EquipmentPopup.h"
#include "equipment/InvenItemInfoObj.h"
#include "online/AdsManager.h"
#include "online/Dispatcher.h"
#include "online/FallbackRewardedAds.h"
#include "online/PrimaryRewardedAds.h"
#include "shop/RandomBoxAnimation.h"
#include "shop/RandomBoxData.h"
#include "shop/RandomBoxItemInfoObj.h"
#include "shop/SBoxScheduleData.h"
#include "shop/ShopProductObj.h"
#include "shop/ShopRandomBoxDropPopup.h"
#include "shop/ShopRandomBoxItemListPopup.h"
#include "shop/ShopRandomBoxProductObj.h"
#include "shop/ShopResultPopup.h"
#include "shop/ShopResultPopupItemObj.h"
#include "tests/lobby/LobbyFixture.h"

#include <nlohmann/json.hpp>

namespace {

using backend::Operation;

// Box 103 draws from catalogs "equipNormal", "equipGood" and "equipRelic" (relics only); the
// special schedule's pick-up catalog "pickUp1" holds sword4 and sword3.
class ShopRandomBoxTest : public lobbytest::OnlineLobby {
protected:
    // Draws take their numbers from the global generator, so a fixed seed makes a run repeat the
    // same items and a failure can be reproduced.
    ShopRandomBoxTest() { engine::Random::Global().Seed(7); }
    ~ShopRandomBoxTest() override {
        // Both members are static and outlive the test. A schedule left here would turn box 103
        // into the special box for the next test, and the hook captures this fixture, so it must
        // not stay set once the fixture is gone.
        LoginManager::sBoxScheduleData = nullptr;
        ShopUI::onRandomBoxDraw = nullptr;
    }

    // Enters the lobby, opens the shop through its button and then hooks the draw report into
    // `draws`. A null result means the lobby or its shop did not come up, so callers assert on it
    // before they use the shop.
    ShopUI* Open() {
        LobbyUI* lobby = Enter();
        if (lobby == nullptr || lobby->shopUI == nullptr) return nullptr;
        lobby->ShopButtonClick();
        app->RunFrames(1);
        ShopUI::onRandomBoxDraw = [this](int box, const std::vector<ConfirmPurchaseData>& items) {
            draws.push_back({box, items});
        };
        return lobby->shopUI;
    }
    static std::shared_ptr<SBoxScheduleData> Special() {
        auto schedule = std::make_shared<SBoxScheduleData>();
        schedule->boxUid = "103";
        schedule->sBoxNum = "1";
        schedule->endDate = engine::DateTime::Of(2030, 1, 1);
        // The order carries meaning: the base catalog, then the one for ceiling 1, the one for
        // ceiling 2 and last the pick-ups. The first three equal box 103's own list, so the fourth
        // entry is what makes the box special.
        schedule->catalogArray = {"equipNormal", "equipGood", "equipRelic", "pickUp1"};
        schedule->key = "sRankKey";
        return schedule;
    }
    // Runs the box through its clips and taps it until it closes.
    void WatchTheBoxOpen(ShopUI& shop, int taps) {
        for (int i = 0; i < taps; ++i) {
            app->RunSeconds(2.0);
            ASSERT_TRUE(shop.randomBoxEffect->IsShowing()) << "tap " << i;
            EXPECT_FALSE(shop.randomBoxEffect->effectOn);
            shop.randomBoxEffect->BoxTap();
        }
        app->RunFrames(1);
    }
    // The key is down for one frame and up for the next. Without the second frame, two calls in a
    // row could look like one held key and close a single window.
    void PressBack() {
        engine::Input::PressKey(engine::KeyCode::Escape);
        app->RunFrames(1);
        engine::Input::ReleaseKey(engine::KeyCode::Escape);
        app->RunFrames(1);
    }
    // Counts units, not lines, because one line can stand for several of the same item: lines with
    // num 3 and 1 give 4.
    int Items(const std::vector<ConfirmPurchaseData>& lines) {
        int n = 0;
        for (const auto& line : lines) n += line.num;
        return n;
    }
    // Every item the account holds on the back end.
    int ServerItems() {
        int n = 0;
        client.GetUserInventory([&](const backend::InventoryResult& r) { n = static_cast<int>(r.inventory.size()); }, {});
        app->RunFrames(2);
        return n;
    }
    // The change reasons the item data uploads name, one per item; the data itself is not kept.
    std::vector<int> RecordReasons() {
        // Registering under this name puts the recorder in place of the upload script, so it has
        // to happen before the purchase under test. `listData` is JSON text inside the JSON
        // arguments and needs its own parse; the reasons gather in the member as uploads arrive,
        // after this call has returned.
        backend.RegisterScript("itemListCustomDataUpdate_type", [this](backend::ScriptContext&, const nlohmann::json& args) {
            const auto list = nlohmann::json::parse(args.at("listData").get<std::string>());
            for (std::size_t i = 0; i < list.size(); ++i) reasons.push_back(args.at("csType").get<int>());
            return nlohmann::json();
        });
        return {};
    }
    std::vector<int> reasons;

    // One report of the shop's draw hook: the box number and the lines it gave.
    struct Draw {
        int box;
        std::vector<ConfirmPurchaseData> items;
    };
    // A ten-draw adds one entry whose items total 10, not ten entries. An empty list after a
    // purchase means that no draw was reported, which is how the failure tests use it.
    std::vector<Draw> draws;
};

// Calls the draw directly on the player's counters, without the shop's screens or a purchase, so
// each case sees the effect of exactly one draw.
TEST_F(ShopRandomBoxTest, TheCeilingCountersPickTheCatalogAndWhatComesOutResetsThem) {
    struct Case {
        const char* name;
        const char* box;
        bool special;
        // The counters as they stand before the draw; 9 means that the draw under test is the
        // tenth.
        int c1, c2, c3;
        const char* catalog;
        int after1, after2, after3;  // -1: no entry
    };
    // In the first row the stored 9 makes this the tenth draw: it takes "equipGood", counter 1
    // returns to 0, counter 2 goes from no entry to 1, and counter 3 gets no entry without a
    // schedule. In the fifth row ceilings 1 and 3 are both reached, the third wins, and 9, 20 and
    // 99 all become 0.
    const Case cases[] = {
        {"the tenth draw reaches ceiling 1", "103", false, 9, 0, 0, "equipGood", 0, 1, -1},
        {"counters 9 and 49: ceiling 2 first, its relic resets 1 too", "103", false, 9, 49, 0, "equipRelic", 0, 0, -1},
        {"ceiling 2 alone", "103", false, 3, 49, 0, "equipRelic", 0, 0, -1},
        {"one catalog never counts", "101", false, 0, 0, 0, "equipNormal", -1, -1, -1},
        {"the special box's hundredth draw: its pick-up resets all", "103", true, 9, 20, 99, "pickUp1", 0, 0, 0},
        {"the special box counts its third counter", "103", true, 9, 0, 10, "equipGood", 0, 1, 11},
    };
    ASSERT_NE(Enter(), nullptr);
    Player& player = *LoginManager::player;
    const auto schedule = Special();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Most cases use the same player and box 103, so counts left by one draw would shift the
        // ceilings of the next.
        for (auto* dic : {&player.useRandomBoxCountDic1, &player.useRandomBoxCountDic2, &player.useRandomBoxCountDic3}) dic->Clear();
        // A zero is left out, not stored, because a missing entry is a state of its own here: a
        // stored 0 in counter 3 would be read back as 0 where the ordinary box expects -1.
        if (c.c1 > 0) player.useRandomBoxCountDic1.Set(c.box, c.c1);
        if (c.c2 > 0) player.useRandomBoxCountDic2.Set(c.box, c.c2);
        if (c.c3 > 0) player.useRandomBoxCountDic3.Set(c.box, c.c3);
        const auto box = DBManager::instance->GetRandomBoxData(c.box);
        ASSERT_NE(box, nullptr);
        // A null schedule makes it an ordinary draw from the box's own catalogs, even for box 103.
        const ShopUI::Drawn drawn = ShopUI::DrawOne(player, *box, c.special ? schedule.get() : nullptr);
        EXPECT_EQ(drawn.catalog, c.catalog);
        ASSERT_NE(drawn.item, nullptr);
        EXPECT_TRUE(DBManager::instance->CheckRandomBoxCatalogListItem(c.catalog, drawn.item->uid));
        // Keeps "never counted" (-1) apart from "reset" (0), which a plain lookup with a default
        // of zero would merge.
        auto count = [&](const Player::CountDic& dic) {
            const int* n = dic.Find(c.box);
            return n != nullptr ? *n : -1;
        };
        EXPECT_EQ(count(player.useRandomBoxCountDic1), c.after1);
        EXPECT_EQ(count(player.useRandomBoxCountDic2), c.after2);
        EXPECT_EQ(count(player.useRandomBoxCountDic3), c.after3);
        // The row is shared by later lookups of the same uid. A rarity written to it by one draw
        // would show up in other draws and in the item list.
        EXPECT_EQ(DBManager::instance->GetEquipmentData(drawn.item->uid)->GetRarity(), ItemData::Rarity::NONE)
            << "the table row keeps its rarity";
    }
}

TEST_F(ShopRandomBoxTest, TheChancePopupSharesTheNormalWeightsByRarity) {
    ASSERT_NE(Enter(), nullptr);
    // `weight` is the row's share within its catalog; the four numbers after it split that share
    // among the rarities.
    auto row = [](const char* item, int weight, int common, int uncommon, int rare, int hero) {
        auto r = std::make_shared<RandomBoxCatalogData>();
        r->itemUid = item;
        r->probability = weight;
        r->commonProbability = common;
        r->uncommonProbability = uncommon;
        r->rareProbability = rare;
        r->heroProbability = hero;
        return r;
    };
    // Two relics of weight 5, two ordinary rows of 40 and 50 with rarity weights 40/30/20/10.
    const ShopRandomBoxDropPopup::Rows base{row("sword3", 5, 0, 0, 0, 100), row("armor3", 5, 0, 0, 0, 100),
                                            row("sword1", 40, 40, 30, 20, 10), row("sword2", 50, 40, 30, 20, 10)};
    // The weights add up to 100: the relics hold 10, and the other 90 are split 40/30/20/10, which
    // gives common 36, uncommon 27, rare 18 and hero 9.
    const auto c = ShopRandomBoxDropPopup::Count(base, nullptr);
    struct Case {
        const char* kind;
        double percent;
        const char* text;
    };
    // The first five texts add up to 100 percent. The last two rows check the format alone: one
    // decimal where there is a fraction, none for a whole number.
    const Case cases[] = {
        {"relic", c.RelicPercent(), "10"},           {"hero", c.RarityPercent(c.hero), "9"},
        {"rare", c.RarityPercent(c.rare), "18"},     {"uncommon", c.RarityPercent(c.uncommon), "27"},
        {"common", c.RarityPercent(c.common), "36"}, {"pick-up", c.PickUpPercent(), "0"},
        {"a third", 100.0 / 3, "33.3"},              {"twelve", 12.0, "12"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        EXPECT_EQ(ShopRandomBoxDropPopup::PercentText(k.percent), k.text);
    }
    EXPECT_EQ(c.relicNames.size(), 2u);
    EXPECT_EQ(c.heroNames.size(), 2u) << "a relic is not among the ordinary kinds";
    // A pick-up relic that the base catalog holds counts as a pick-up, not as a relic.
    const ShopRandomBoxDropPopup::Rows pickUp{row("sword3", 1, 0, 0, 0, 1)};
    // The weight of "sword3" in the base catalog, 5, moves from the relics to the pick-ups,
    // leaving 5 for "armor3". The pick-up row's own weight of 1 does not enter the sum, so the
    // share is 5 of 100.
    const auto special = ShopRandomBoxDropPopup::Count(base, &pickUp);
    EXPECT_EQ(special.pickUp, 5);
    EXPECT_EQ(special.relic, 5);
    EXPECT_EQ(ShopRandomBoxDropPopup::PercentText(special.PickUpPercent()), "5");
}

// The sample catalogs: "equipNormal" twelve ordinary rows with all four rarity weights,
// "equipRelic" six relics, "pickUp1" sword4 (hero) and the relic sword3, "bonusBox" no equipment.
TEST_F(ShopRandomBoxTest, TheItemListLaysOutPickUpsRelicsAndOrdinaryItemsBySection) {
    struct Case {
        const char* name;
        std::vector<std::string> catalogs;
        int pickUps, relics, ordinary;
        float relicHeaderY, normalHeaderY, dragHeight;
    };
    // Twelve ordinary rows with four rarities each give the 48 icons. In the third case one of the
    // six relics, "sword3", is already a pick-up, so five remain. The pick-up section moves the
    // relic header down by 268, from 295 to 27; with no relics the normal header follows 114 below
    // the relic header.
    const Case cases[] = {
        {"an ordinary box: each row once per rarity", {"equipNormal", "equipGood", "equipRelic"}, 0, 0, 48, 295, 181, 1080},
        {"the special box's pick-ups above", {"equipNormal", "equipGood", "equipRelic", "pickUp1"}, 2, 0, 48, 27, -87, 1260},
        {"a pick-up relic leaves the relics", {"equipRelic", "equipGood", "equipRelic", "pickUp1"}, 2, 5, 0, 27, -241, 540},
        {"a row that is no equipment: nothing", {"bonusBox"}, 0, 0, 0, 295, 181, 0},
    };
    ShopUI* shop = Open();
    ASSERT_NE(shop, nullptr);
    ShopRandomBoxItemListPopup* list = shop->shopRandomBoxItemListPopup;
    ASSERT_NE(list, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RandomBoxData box;
        box.randomCatalog = c.catalogs;
        // The same popup is filled again for each case, so the counts below also show that no
        // icons of the previous case are still listed, for example after the 48 of the second
        // case.
        list->SetData(box, "title");
        const auto pickUps = list->Shown(list->pickUpRoot);
        const auto relics = list->Shown(list->sRoot);
        const auto ordinary = list->Shown(list->normalRoot);
        ASSERT_EQ(static_cast<int>(pickUps.size()), c.pickUps);
        ASSERT_EQ(static_cast<int>(relics.size()), c.relics);
        ASSERT_EQ(static_cast<int>(ordinary.size()), c.ordinary);
        // Zero marks the case with nothing to lay out; its check ends with the three counts.
        if (c.dragHeight == 0) continue;
        EXPECT_EQ(list->pickUpRoot->activeSelf(), c.pickUps > 0);
        EXPECT_EQ(list->sRoot->activeSelf(), c.relics > 0);
        EXPECT_FLOAT_EQ(list->sTextObj->transform().localPosition().y, c.relicHeaderY);
        // A section's icons start 114 below its header, whether or not the section has any.
        EXPECT_FLOAT_EQ(list->sRoot->transform().localPosition().y, c.relicHeaderY - 114);
        EXPECT_FLOAT_EQ(list->normalTextObj->transform().localPosition().y, c.normalHeaderY);
        EXPECT_FLOAT_EQ(list->normalRoot->transform().localPosition().y, c.normalHeaderY - 114);
        EXPECT_EQ(list->dragCollider->height(), static_cast<int>(c.dragHeight));
        for (const RandomBoxItemInfoObj* icon : pickUps) EXPECT_EQ(icon->rarity, static_cast<int>(ItemData::Rarity::HERO));
        for (const RandomBoxItemInfoObj* icon : relics) EXPECT_NE(icon->data->uid, "sword3") << "listed with the pick-ups";
        if (c.ordinary == 48) {
            // Seven to a row: the eighth icon starts the second row.
            EXPECT_EQ(ordinary[6]->transform().localPosition(), (engine::Vector3{420, 0, 0}));
            // Columns are 150 apart and start at -480, so icon 6 sits at -480 + 6 * 150 = 420 and
            // icon 7 returns to -480, one row of 150 lower.
            EXPECT_EQ(ordinary[7]->transform().localPosition(), (engine::Vector3{-480, -150, 0}));
            // The icons are grouped by rarity with the highest first, not by item. With twelve
            // rows a group has twelve icons, so index 12 is the first rare one and 47 the last
            // common one.
            EXPECT_EQ(ordinary[0]->rarity, static_cast<int>(ItemData::Rarity::HERO));
            EXPECT_EQ(ordinary[12]->rarity, static_cast<int>(ItemData::Rarity::RARE));
            EXPECT_EQ(ordinary[47]->rarity, static_cast<int>(ItemData::Rarity::COMMON));
            // The icon's data carries the rarity it is listed under, while the table row of an
            // item listed four times must stay without one, as the check after the loop shows for
            // "sword1".
            EXPECT_EQ(ordinary[47]->data->GetRarity(), ItemData::Rarity::COMMON);
        }
    }
    EXPECT_EQ(DBManager::instance->GetEquipmentData("sword1")->GetRarity(), ItemData::Rarity::NONE) << "rows keep theirs";
}

TEST_F(ShopRandomBoxTest, TheBoxCellsItemListOpensAnIconAsEquipmentInformation) {
    ShopUI* shop = Open();
    ASSERT_NE(shop, nullptr);
    ShopRandomBoxItemListPopup* list = shop->shopRandomBoxItemListPopup;
    // The first cell is box 103 for jewels; the second and third are the free boxes 102 and 101.
    ShopRandomBoxProductObj* paid = shop->randomboxProductObjs[0];
    paid->InfoButtonClick();
    ASSERT_TRUE(list->IsOpen());
    EXPECT_EQ(list->titleLabel->text(), MultiString::Text("shop_name_103"));
    EXPECT_TRUE(list->Shown(list->pickUpRoot).empty());
    // Index 20 falls in the second group of twelve, so the icon has a rarity other than the first
    // one listed. `at` throws if the list is shorter.
    RandomBoxItemInfoObj* icon = list->Shown(list->normalRoot).at(20);
    EXPECT_TRUE(icon->invenItemInfoObj->info);
    icon->ItemClick();
    ASSERT_TRUE(shop->equipmentPopup->gameObject()->activeSelf());
    ASSERT_NE(shop->equipmentPopup->equipData, nullptr);
    EXPECT_EQ(shop->equipmentPopup->equipData->uid, icon->data->uid);
    // The rarity comes from the tapped icon and has to reach the popup with it, since the table
    // row has none to fall back on.
    EXPECT_EQ(static_cast<int>(shop->equipmentPopup->equipData->GetRarity()), icon->rarity);
    EXPECT_EQ(engine::FindChild(shop->equipmentPopup->gameObject(), "EquipButton"), nullptr) << "nothing to do with it";
    PressBack();
    EXPECT_FALSE(shop->equipmentPopup->gameObject()->activeSelf()) << "the back key closes the information first";
    EXPECT_TRUE(list->IsOpen());
    PressBack();
    EXPECT_FALSE(list->IsOpen());
    EXPECT_TRUE(shop->IsOpen());

    // The special box lists its schedule's catalogs under its number.
    LoginManager::sBoxScheduleData = Special();
    // The cell was set up before the schedule existed, so it is initialised again with its own
    // shop data to become the special box.
    paid->Init(paid->shopData);
    paid->InfoButtonClick();
    EXPECT_EQ(list->titleLabel->text(), MultiString::Text("word_randomBox") + "1");
    EXPECT_EQ(list->Shown(list->pickUpRoot).size(), 2u);
    // The schedule lists four catalogs. Three here means they were not written into the box's
    // table row, where they would remain after the schedule ended.
    EXPECT_EQ(paid->randomBoxData->randomCatalog.size(), 3u) << "the box row keeps its own catalogs";
}

TEST_F(ShopRandomBoxTest, OneBoxForJewelsOpensOnTheMadeItemAndChargesAfterIt) {
    Player& player = *LoginManager::player;
    player.jewel = 1000;
    ShopUI* shop = Open();
    ASSERT_NE(shop, nullptr);
    ShopRandomBoxProductObj* paid = shop->randomboxProductObjs[0];
    // Ten boxes at 300 make 3000, and the 10% discount leaves 2700.
    EXPECT_EQ(paid->tenPriceLabel->text(), "2700");
    EXPECT_EQ(paid->tenBeforePriceLabel->text(), "3000");
    paid->DropButtonClick1();
    EXPECT_TRUE(shop->shopRandomBoxDropPopup1->ui->activeSelf());
    EXPECT_TRUE(shop->shopRandomBoxDropPopup1->explainObj->activeSelf()) << "its catalog has hero weights";
    shop->shopRandomBoxDropPopup1->UIOff();
    // Taken just before the purchase, so the difference afterwards is what this one draw made.
    const int owned = ServerItems();
    paid->BuyOneButton();
    ASSERT_NE(shop->randomBoxEffect, nullptr);
    EXPECT_TRUE(shop->randomBoxEffect->IsShowing());
    // While the box shows, the lobby's escape lock is set; it has to be released on closing, which
    // the last line of the test checks.
    EXPECT_TRUE(shop->lobbyUI->escapeLock);
    // Long enough for the back end's answers and the opening clip, so that the draw is reported
    // and the box stands still waiting for a tap.
    app->RunSeconds(3.0);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].box, 103);
    EXPECT_EQ(Items(draws[0].items), 1);
    EXPECT_EQ(player.jewel, 700);
    EXPECT_EQ(ServerItems(), owned + 1);
    EXPECT_FALSE(shop->randomBoxLock);
    EXPECT_FALSE(shop->randomBoxEffect->effectOn) << "opened and shown";
    shop->UIOff();
    EXPECT_TRUE(shop->IsOpen()) << "the shop stays while the box shows";
    // With a single item there is nothing further to show, so the first tap closes the box.
    shop->randomBoxEffect->BoxTap();
    EXPECT_FALSE(shop->randomBoxEffect->IsShowing());
    EXPECT_FALSE(shop->lobbyUI->escapeLock);
}

TEST_F(ShopRandomBoxTest, TenBoxesStepThroughTheAnimationAndTheResultPopupWithReasonRandomBox) {
    Player& player = *LoginManager::player;
    player.jewel = 3000;
    ShopUI* shop = Open();
    ASSERT_NE(shop, nullptr);
    // Has to come before the purchase, because the uploads are part of the draw's own chain and
    // have run by the time it is reported.
    RecordReasons();
    const int owned = ServerItems();
    shop->randomboxProductObjs[0]->BuyTenButton();
    app->RunSeconds(3.0);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(Items(draws[0].items), 10);
    EXPECT_EQ(player.jewel, 300) << "3000 less the ten-box discount of 10%";
    EXPECT_EQ(ServerItems(), owned + 10);
    EXPECT_EQ(reasons, std::vector<int>(10, static_cast<int>(ServerScriptManager::CSType::randomBox)));
    EXPECT_TRUE(shop->shopResultPopup->IsOpen());
    EXPECT_EQ(shop->shopResultPopup->itemCount, 10);
    EXPECT_TRUE(shop->randomBoxEffect->skipButton->activeSelf());
    // The popup is already open behind the box, but its items stay hidden so that they do not give
    // away what the box has yet to show.
    for (ShopResultPopupItemObj* item : shop->shopResultPopup->ShownItems()) EXPECT_FALSE(item->gameObject()->activeSelf());
    // Nine taps show the other nine items; the tenth closes the box and the popup reveals.
    for (int i = 1; i < 10; ++i) {
        app->RunSeconds(2.0);
        shop->randomBoxEffect->BoxTap();
        // The first item is shown without a tap, so the counter is one behind the number of items
        // seen: after the ninth tap it is 9 and the tenth item is on screen.
        EXPECT_EQ(shop->randomBoxOpenCount, i);
    }
    app->RunSeconds(2.0);
    shop->randomBoxEffect->BoxTap();
    EXPECT_FALSE(shop->randomBoxEffect->IsShowing());
    shop->shopResultPopup->UIOff();
    EXPECT_TRUE(shop->shopResultPopup->IsOpen()) << "not while the reveal runs";
    app->RunSeconds(2.0);
    for (ShopResultPopupItemObj* item : shop->shopResultPopup->ShownItems()) EXPECT_TRUE(item->gameObject()->activeSelf());
    shop->shopResultPopup->UIOff();
    EXPECT_FALSE(shop->shopResultPopup->IsOpen());
}

TEST_F(ShopRandomBoxTest, AFreeBoxAfterItsAdStampsItsDayOnlyWhenTheItemWasMade) {
    Player& player = *LoginManager::player;
    // With ads removed the draw follows the press directly, so this test sets up no ad networks.
    player.removeAdsOn = true;
    ShopUI* shop = Open();
    ASSERT_NE(shop, nullptr);
    ShopRandomBoxProductObj* free101 = shop->randomboxProductObjs[2];
    ASSERT_TRUE(free101->free);
    // A single box is granted through this operation. One failure is queued, so the first press
    // meets it and the second goes through.
    client.Faults().FailNext(Operation::PURCHASE_ITEM, 1, Down());
    free101->BuyOneButton();
    app->RunSeconds(3.0);
    EXPECT_TRUE(draws.empty());
    // The minimum date stands for a free box not yet taken. Stamping it before the item was made
    // would cost the player the day's box.
    EXPECT_EQ(player.buyFreeRandomBoxDate1, engine::DateTime::MinValue()) << "a failed draw keeps the free box";
    EXPECT_FALSE(shop->randomBoxEffect->IsShowing()) << "the box closes with the failure";
    // The locks must be released on failure as well, or the second press below could not draw.
    EXPECT_FALSE(shop->randomBoxLock);
    EXPECT_FALSE(shop->lobbyUI->escapeLock);
    free101->BuyOneButton();
    app->RunSeconds(3.0);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].box, 101);
    EXPECT_NE(player.buyFreeRandomBoxDate1, engine::DateTime::MinValue());
    EXPECT_FALSE(free101->free);
}

// The local ad networks play the rewarded ads: the free box and today's free gold after theirs.
TEST_F(ShopRandomBoxTest, TheFreeBoxAndTheFreeGoldComeAfterTheirAds) {
    // The devices and the dispatcher are shared by the whole process, so state and queued calls
    // from earlier tests are dropped before the ad networks are created.
    engine::Devices::Main().Reset();
    Dispatcher::instance().Clear();
    auto* ads = engine::GameObject::Create("AdsManager");
    auto* manager = ads->AddComponent<AdsManager>();
    manager->primaryAds = ads->AddComponent<PrimaryRewardedAds>();
    manager->fallbackAds = ads->AddComponent<FallbackRewardedAds>();
    Player& player = *LoginManager::player;
    player.InitShopDailyBuyItem();
    ShopUI* shop = Open();
    ASSERT_NE(shop, nullptr);
    // The ads need some frames to load; the press below relies on one being ready.
    app->RunFrames(15);
    ShopRandomBoxProductObj* free102 = shop->randomboxProductObjs[1];
    ASSERT_TRUE(free102->free);
    free102->BuyOneButton();
    // Covers the whole chain: the ad plays, its reward starts the draw, and the back end makes the
    // item.
    app->RunSeconds(4.0);
    ASSERT_EQ(draws.size(), 1u) << "the ad's reward draws the box";
    EXPECT_EQ(draws[0].box, 102);
    EXPECT_NE(player.buyFreeRandomBoxDate2, engine::DateTime::MinValue());
    EXPECT_FALSE(free102->free);
    EXPECT_FALSE(shop->lobbyUI->blockObj);

    // The drawn box is tapped away before the gold tab's cell can take a tap.
    ASSERT_NE(shop->randomBoxEffect, nullptr);
    // The number of taps needed depends on whether a clip is still running, so the loop taps until
    // the box is gone. The limit of five turns a box that does not close into a failed check
    // instead of an endless loop.
    for (int tap = 0; tap < 5 && shop->randomBoxEffect->IsShowing(); ++tap) {
        shop->randomBoxEffect->BoxTap();
        app->RunSeconds(1.0);
    }
    EXPECT_FALSE(shop->randomBoxEffect->IsShowing());
    shop->GoldTabButtonClick();
    // Read after the box draw, so that the comparison covers the gold offer alone.
    const int gold = player.gold;
    ASSERT_TRUE(player.shopDailyGoldOn);
    TapAt(shop->goldProductObjList[0]->gameObject());
    app->RunSeconds(2.0);
    EXPECT_EQ(player.gold, gold + ShopUI::GoldAmount(1));
    EXPECT_FALSE(player.shopDailyGoldOn);
    EXPECT_FALSE(shop->goldProductObjList[0]->redDotObj->activeSelf());
    EXPECT_FALSE(shop->lobbyUI->blockObj);
    engine::Devices::Main().Reset();
}

TEST_F(ShopRandomBoxTest, ATenDrawWaitsForARunningChainBeforeItCountsOrCharges) {
    Player& player = *LoginManager::player;
    player.jewel = 3000;
    ShopUI* shop = Open();
    ASSERT_NE(shop, nullptr);
    // The empty grant does nothing and does not report its end, so the chain counts as running
    // until `RecordedGrantEnded` is called below.
    LoginManager::RunRecordedGrant([] {});  // another grant's chain, still running
    shop->randomboxProductObjs[0]->BuyTenButton();
    app->RunSeconds(3.0);
    EXPECT_TRUE(draws.empty());
    EXPECT_EQ(player.jewel, 3000);
    EXPECT_EQ(player.useRandomBoxCountDic1.Find("103"), nullptr) << "no ceiling moved yet";
    EXPECT_TRUE(shop->randomBoxEffect->IsShowing()) << "the box waits ready";
    // Ends the other grant, after which the waiting ten-draw runs without a second press.
    LoginManager::RecordedGrantEnded();
    app->RunSeconds(3.0);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(Items(draws[0].items), 10);
    EXPECT_EQ(player.jewel, 300);
}

// Price 15 at 7 % off: the label takes the discount off each box (139), the charge off the total (140).
TEST_F(ShopRandomBoxTest, TenBoxesAreChargedTheDiscountOfTheirTotal) {
    // Puts the old value back when the test leaves its scope, including the early return of a
    // failed ASSERT. The setting row is shared, and a 7 left in it would break the 2700 that other
    // tests expect.
    struct Discount {
        std::shared_ptr<GameSettingData> row = DBManager::instance->GetGameSettingData("randomBox_discount_ten");
        std::string kept = row->value;
        ~Discount() { row->value = kept; }
    } discount;
    discount.row->value = "7";
    Player& player = *LoginManager::player;
    player.jewel = 1000;
    ShopUI* shop = Open();
    ASSERT_NE(shop, nullptr);
    ShopRandomBoxProductObj* cell = shop->randomboxProductObjs[0];
    // The price is changed on a copy, which is then handed to the cell.
    ShopData cheap = cell->shopData;
    cheap.SetPrice(15);
    cell->Init(cheap);
    // Seven percent off 150 is 139.5, so the two ways of rounding part here: 139 on the label and
    // 140 charged below. A round price such as 300 would not show the difference.
    EXPECT_EQ(cell->tenPriceLabel->text(), "139");
    cell->BuyTenButton();
    app->RunSeconds(3.0);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(player.jewel, 1000 - 140);
}

TEST_F(ShopRandomBoxTest, RefusalsAfterTheBoxOpenedCloseItAndTakeNothing) {
    Player& player = *LoginManager::player;
    ShopUI* shop = Open();
    ASSERT_NE(shop, nullptr);
    ShopRandomBoxProductObj* paid = shop->randomboxProductObjs[0];
    // Too few jewels for one box: the buy entry refuses after the box came up.
    player.jewel = 10;
    // The box comes up before the price of 300 is checked against the 10 jewels, so the refusal
    // has to undo the animation, the lock and the input block.
    paid->BuyOneButton();
    app->RunSeconds(2.0);
    EXPECT_FALSE(shop->randomBoxEffect->IsShowing());
    EXPECT_FALSE(shop->randomBoxLock);
    EXPECT_FALSE(shop->lobbyUI->blockObj);
    EXPECT_EQ(shop->lastTextPopup, MultiString::Text("message_notEnough_jewel"));
    shop->UIOff();
    // The shop refuses to close while a box shows, so a successful close also proves that nothing
    // of the refused draw is left.
    EXPECT_FALSE(shop->IsOpen()) << "the shop closes again";
    shop->UIOn();

    // A ten-draw whose chain fails after its pay step: nothing is charged now, the popup closes
    // unrevealed, and the next sign-in confirms it once.
    player.jewel = 3000;
    // Lets the order be paid for and fails its confirmation, which leaves a record in
    // `retryRandomBoxData` from which it can be finished later.
    client.Faults().FailNext(Operation::CONFIRM_PURCHASE, 1, Down());
    paid->BuyTenButton();
    app->RunSeconds(3.0);
    EXPECT_TRUE(draws.empty());
    EXPECT_EQ(player.jewel, 3000);
    EXPECT_FALSE(shop->shopResultPopup->IsOpen());
    EXPECT_FALSE(shop->randomBoxEffect->IsShowing());
    ASSERT_NE(player.retryRandomBoxData, nullptr);
    const int owned = ServerItems();
    // The retry runs as a recorded grant of its own, so it takes its turn in the same chain as the
    // purchases. It finishes the recorded order and draws no new one: 3000 - 2700 leaves 300.
    LoginManager::RunRecordedGrant([] { LoginManager::RetryPurchase(); });
    app->RunSeconds(3.0);
    EXPECT_EQ(player.jewel, 300) << "charged once, at the confirmation";
    EXPECT_EQ(ServerItems(), owned + 10);
    // The record is used up by the first retry, so this one finds nothing to confirm.
    LoginManager::RunRecordedGrant([] { LoginManager::RetryPurchase(); });
    app->RunSeconds(3.0);
    EXPECT_EQ(player.jewel, 300) << "and never again";

    // The back end down: the record's resume fails first, the ten-draw is refused uncharged.
    player.jewel = 6000;
    // Leaves an unconfirmed order behind again; the next ten-draw has to resume it before it can
    // start its own.
    client.Faults().FailNext(Operation::CONFIRM_PURCHASE, 1, Down());
    paid->BuyTenButton();
    app->RunSeconds(3.0);
    // Read after the first failure, so the check below covers the second press alone.
    const int jewel = player.jewel;
    // Five failures of each step, more than one press should use, keep both the resume and a new
    // order from getting through.
    client.Faults().FailNext(Operation::CONFIRM_PURCHASE, 5, Down());
    client.Faults().FailNext(Operation::PAY_FOR_PURCHASE, 5, Down());
    paid->BuyTenButton();
    app->RunSeconds(3.0);
    EXPECT_EQ(player.jewel, jewel);
    EXPECT_EQ(shop->lastTextPopup, MultiString::Text("message_checkNetwork"));
    EXPECT_FALSE(shop->randomBoxEffect->IsShowing());
    // Drops the failures that were queued but not met, so they cannot hit calls made after this
    // point.
    client.Faults().Clear();
}

}  // namespace
