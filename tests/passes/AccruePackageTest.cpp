// The accrued package screen in the sample lobby on the embedded back end: its three tabs, the
// period countdowns, real-money and rewarded-ad packages with the daily stack rule, the stack's
// gauge and step rewards with their cycles.
#include "shop/packages/AccruePackageUI.h"

#include "data/EquipmentData.h"
#include "events/AchievementData.h"
#include "data/MultiString.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/devices/Devices.h"
#include "engine/devices/LocalPurchaseStore.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "lobby/GetItemPopup.h"
#include "online/AdsManager.h"
#include "online/Dispatcher.h"
#include "online/FallbackRewardedAds.h"
#include "online/PrimaryRewardedAds.h"
#include "online/Timer.h"
#include "shop/AccruePackageRewardData.h"
#include "shop/packages/AccruePackageProduct.h"
#include "shop/packages/AccruePackageProductItem.h"
#include "shop/packages/AccruePackageRewardObj.h"
#include "tests/passes/PassFixture.h"

#include <nlohmann/json.hpp>

namespace {

using engine::DateTime;

// Passes fixed moments to EndsAt, so no lobby or clock is needed. The three ends are worked out
// from the same moment and always lie after it.
TEST(AccruedPeriods, EachCountdownEndsAtItsPeriodsFiveOClock) {
    // A game day starts at 05:00. Tuesday 04:59 therefore ends a minute later, on the same date,
    // while 05:00 sharp already counts to Wednesday. Weeks and months follow the same rule: Monday
    // 04:00 and the 1st at 04:00 still belong to the period before, and December runs on into
    // January of the next year.
    struct Case {
        const char* name;
        DateTime now;
        DateTime daily, weekly, monthly;
    };
    // 2027-01-04 is a Monday.
    const Case cases[] = {
        {"Tuesday 04:59", DateTime::Of(2027, 1, 5, 4, 59, 0), DateTime::Of(2027, 1, 5, 5), DateTime::Of(2027, 1, 11, 5),
         DateTime::Of(2027, 2, 1, 5)},
        {"Tuesday 05:00", DateTime::Of(2027, 1, 5, 5, 0, 0), DateTime::Of(2027, 1, 6, 5), DateTime::Of(2027, 1, 11, 5),
         DateTime::Of(2027, 2, 1, 5)},
        {"Monday 04:00", DateTime::Of(2027, 1, 4, 4, 0, 0), DateTime::Of(2027, 1, 4, 5), DateTime::Of(2027, 1, 4, 5),
         DateTime::Of(2027, 2, 1, 5)},
        {"Monday 06:00", DateTime::Of(2027, 1, 4, 6, 0, 0), DateTime::Of(2027, 1, 5, 5), DateTime::Of(2027, 1, 11, 5),
         DateTime::Of(2027, 2, 1, 5)},
        {"Sunday noon", DateTime::Of(2027, 1, 10, 12, 0, 0), DateTime::Of(2027, 1, 11, 5), DateTime::Of(2027, 1, 11, 5),
         DateTime::Of(2027, 2, 1, 5)},
        {"the 1st before five", DateTime::Of(2027, 2, 1, 4, 0, 0), DateTime::Of(2027, 2, 1, 5), DateTime::Of(2027, 2, 1, 5),
         DateTime::Of(2027, 2, 1, 5)},
        {"December", DateTime::Of(2027, 12, 20, 9, 0, 0), DateTime::Of(2027, 12, 21, 5), DateTime::Of(2027, 12, 27, 5),
         DateTime::Of(2028, 1, 1, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AccruePackageUI::PeriodEnds ends = AccruePackageUI::EndsAt(c.now);
        EXPECT_EQ(ends.daily, c.daily);
        EXPECT_EQ(ends.weekly, c.weekly);
        EXPECT_EQ(ends.monthly, c.monthly);
    }
}

TEST(AccruedStack, EachStepOwnsAnEqualPartOfTheGauge) {
    const std::vector<int> steps = {5, 10, 20, 30};
    struct Case {
        int stack;
        float value;
    };
    // With four steps a part is 0.25, filled in proportion between two thresholds. A stack of 12
    // has passed 5 and 10 and is 2 of 10 on the way to 20: 0.5 + 0.2 x 0.25 = 0.55. From the top
    // threshold on, the value goes past 1: it is four parts plus the way from 20 measured against
    // 10, so 33 gives 1 + 1.3 x 0.25 = 1.325.
    for (const Case& c : {Case{0, 0}, Case{3, 0.15f}, Case{5, 0.25f}, Case{12, 0.55f}, Case{30, 1.25f}, Case{33, 1.325f}}) {
        EXPECT_FLOAT_EQ(AccruePackageUI::GaugeValue(c.stack, steps), c.value) << c.stack;
    }
    EXPECT_FLOAT_EQ(AccruePackageUI::GaugeValue(2, {4}), 0.5f);
    // No steps gives 0, so the empty list is handled before anything is divided by its size.
    EXPECT_FLOAT_EQ(AccruePackageUI::GaugeValue(2, {}), 0);
}

class AccruePackageTest : public passtest::PurchaseLobby {
protected:
    AccruePackageTest() {
        // A fixed seed makes the random draws the same on each run.
        engine::Random::Global().Seed(3);
        // Stands in for the server's script and keeps the reported amounts. Reading with at()
        // throws when an argument is absent, so a call with other names cannot pass as a record.
        backend.RegisterScript("recordBuyJewel", [this](backend::ScriptContext&, const nlohmann::json& args) {
            jewelRecords.push_back({args.at("beforeJewel").get<int>(), args.at("afterJewel").get<int>()});
            return nlohmann::json();
        });
    }

    // Enters the lobby and opens the screen through the lobby's own button, as a player would. It
    // also stores the lobby that TapStep and several checks use, so it has to run before them.
    // Null means that the lobby or the screen is absent, which the tests assert on first.
    AccruePackageUI* Open() {
        lobby = Enter();
        if (lobby == nullptr || lobby->accruePackageUI == nullptr) return nullptr;
        lobby->AccruePackageButtonClick();
        app->RunFrames(1);
        return lobby->accruePackageUI;
    }
    // Sends a real pointer tap at the object's place on the screen, so the input path is tested as
    // well. The two seconds let the purchase or claim behind it finish before the caller checks
    // its effects.
    void Tap(engine::GameObject* object) {
        engine::Input::TapPointer(app->ui().WorldToScreen(object->transform().position()));
        app->RunSeconds(2);
    }
    // Searches the three tabs by uid, passing over a tab whose cells do not exist. The result is
    // null for a uid on no tab, so callers pass only products that are listed.
    AccruePackageProduct* Cell(AccruePackageUI* screen, int uid) {
        for (auto* cells : {&screen->dailyProductDic, &screen->weeklyProductDic, &screen->monthlyProductDic}) {
            if (*cells && (*cells)->count(uid) != 0) return (*cells)->at(uid);
        }
        return nullptr;
    }
    // A product bought by a tap on its buy button, with its result popup closed as the player does.
    void Buy(AccruePackageUI* screen, int uid) {
        Tap(Cell(screen, uid)->buyButton);
        // A tap on a sold-out product opens no result, hence the test before closing.
        if (screen->shopResultPopup->IsOpen()) screen->shopResultPopup->UIOff();
    }
    // Throws for an unknown uid, so a mistyped step ends the test instead of reading as an
    // unclaimed one.
    AccruePackageRewardObj* Step(AccruePackageUI* screen, const char* uid) { return screen->dailyRewardDic.at(uid); }
    void TapStep(AccruePackageRewardObj* step) {
        // The popup of an earlier claim may still be open over the steps and would catch the tap.
        if (lobby->getItemPopup->IsOpen()) lobby->getItemPopup->UIOff();
        Tap(step->gameObject());
    }
    // Counts are kept under the uid written as text, and a product never bought has no entry,
    // which reads as 0.
    int Bought(int uid) {
        const int* n = LoginManager::player->shopPackageBuyDic.Find(std::to_string(uid));
        return n != nullptr ? *n : 0;
    }

    LobbyUI* lobby = nullptr;
    // Jewels before and after, one pair for each report the script receives.
    std::vector<std::pair<int, int>> jewelRecords;
};

TEST_F(AccruePackageTest, TheTabsListTheLimitedPackagesWithTheirCountsAndCountdowns) {
    AccruePackageUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->IsOpen());
    std::vector<int> daily, weekly, monthly;
    for (const ShopData& row : *screen->dailyDataDic) daily.push_back(row.uid);
    for (const ShopData& row : *screen->weeklyDataDic) weekly.push_back(row.uid);
    for (const ShopData& row : *screen->monthlyDataDic) monthly.push_back(row.uid);
    // Only real-money and ad rows with a period, in table order: the monthly jewels and the stage
    // packages (no period) stay out, and so do products of other prices (the daily stone package
    // of the shop's table, 205, sells for gold).
    EXPECT_EQ(daily, (std::vector<int>{2016, 2017}));
    EXPECT_EQ(weekly, (std::vector<int>{202, 2022}));
    EXPECT_EQ(monthly, (std::vector<int>{203, 2026}));
    // The first cell of a tab stands at -420 and the second at 0, so cells are 420 apart; 2022
    // shows that the weekly tab follows the same layout.
    EXPECT_FLOAT_EQ(Cell(screen, 2016)->transform().localPosition().x, -420);
    EXPECT_FLOAT_EQ(Cell(screen, 2017)->transform().localPosition().x, 0);
    EXPECT_FLOAT_EQ(Cell(screen, 2022)->transform().localPosition().x, 0);
    EXPECT_EQ(screen->titleLabel->text(), MultiString::Text("word_shop_dailyPackage_title"));
    EXPECT_TRUE(screen->tabRoots[AccruePackageUI::DAILY]->activeSelf());
    EXPECT_FALSE(screen->tabRoots[AccruePackageUI::WEEKLY]->activeSelf());

    AccruePackageProduct* cash = Cell(screen, 2016);
    // The first number is what may still be bought, the second the limit; one purchase later the
    // same label reads 1 / 2.
    EXPECT_EQ(cash->nameLabel->text(), MultiString::Text("shop_name_2016") + " (2 / 2)");
    EXPECT_EQ(cash->priceLabel->text(), "$0.99");
    EXPECT_FALSE(cash->adBadgeSprite->gameObject()->activeSelf());
    EXPECT_TRUE(cash->badgeObj->activeSelf());
    EXPECT_EQ(cash->badgePercentLabel->text(), "300%");
    // Three item lines: one slot above, two below.
    const engine::Vector3 three[] = {{0, 74, 0}, {-55, -35, 0}, {55, -35, 0}};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cash->itemObjs[static_cast<std::size_t>(i)]->transform().localPosition(), three[i]);
    EXPECT_FALSE(cash->itemObjs[3]->gameObject()->activeSelf());
    AccruePackageProduct* ad = Cell(screen, 2017);
    EXPECT_EQ(ad->priceLabel->text(), "AD");
    EXPECT_EQ(ad->adBadgeSprite->spriteName(), "pack_ad_02");
    EXPECT_TRUE(ad->redDotObj->activeSelf());
    EXPECT_EQ(ad->itemObjs[0]->transform().localPosition(), (engine::Vector3{-55, 16, 0}));

    // EndsAt is covered by its own table above, so this checks that each tab's timer got the end
    // of its own period.
    const AccruePackageUI::PeriodEnds ends = AccruePackageUI::EndsAt(ServerTime());
    EXPECT_EQ(screen->timers[AccruePackageUI::DAILY]->endTime, ends.daily);
    EXPECT_EQ(screen->timers[AccruePackageUI::WEEKLY]->endTime, ends.weekly);
    EXPECT_EQ(screen->timers[AccruePackageUI::MONTHLY]->endTime, ends.monthly);
    // Opening shows the daily tab; this click must change both the visible root and the title.
    screen->MonthlyButtonClick();
    EXPECT_TRUE(screen->tabRoots[AccruePackageUI::MONTHLY]->activeSelf());
    EXPECT_EQ(screen->titleLabel->text(), MultiString::Text("word_shop_monthlyPackage_title"));
}

TEST_F(AccruePackageTest, TheFirstDailyRealMoneyPackageOfAGameDayRaisesTheStack) {
    Player& player = *LoginManager::player;
    AccruePackageUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Amounts are noted before the purchase and compared as differences, so the test does not
    // depend on what the sample player owns.
    const int jewel = player.jewel;
    const int stones = player.GetUpgradeStone(1);
    // A plain tap instead of Buy, because Buy would close the result popup that is checked below.
    Tap(Cell(screen, 2016)->buyButton);
    EXPECT_EQ(store->purchases, std::vector<std::string>{"2016"});
    EXPECT_EQ(player.accrueDailyPackage, 1);
    EXPECT_EQ(Bought(2016), 1);
    EXPECT_EQ(player.jewel, jewel + 100);
    EXPECT_EQ(player.GetUpgradeStone(1), stones + 5);
    ASSERT_TRUE(screen->shopResultPopup->IsOpen()) << "the screen shows: its result popup lists the items";
    // The report must carry the amount before the package and the amount with its 100 jewels
    // added.
    EXPECT_EQ(jewelRecords.back(), std::make_pair(jewel, jewel + 100));
    // The box's item went through the recorded grant under the accrued reason, which it left.
    EXPECT_EQ(Reasons(), std::vector<int>{static_cast<int>(ServerScriptManager::CSType::accruePackage)});
    EXPECT_TRUE(player.retryRandomBoxData == nullptr || player.retryRandomBoxData->itemsList.empty());
    EXPECT_EQ(LoginManager::equipDic.Count(), 1u);
    EXPECT_EQ(screen->stackLabel->text(), "1");
    // One of the 5 needed for the first of four steps: 0.2 x 0.25 = 0.05.
    EXPECT_FLOAT_EQ(screen->stackGauge->value(), 0.05f);
    EXPECT_EQ(Cell(screen, 2016)->nameLabel->text(), MultiString::Text("shop_name_2016") + " (1 / 2)");
    screen->shopResultPopup->UIOff();

    Buy(screen, 2016);
    EXPECT_EQ(Bought(2016), 2);
    EXPECT_EQ(player.accrueDailyPackage, 1) << "once a game day";
    EXPECT_TRUE(Cell(screen, 2016)->soldOutObj->activeSelf());
    // The third tap must end before the store, so the store still counts two purchases.
    Buy(screen, 2016);
    EXPECT_EQ(store->purchases.size(), 2u) << "sold out for the day";

    // The next game day (its 05:00 reloads the lobby, whose screen opens anew): the day's counts
    // rolled over, the screen counts afresh.
    player.shopPackageBuyDic.Set("2016", 0);
    screen->UIOff();
    lobby->AccruePackageButtonClick();
    app->RunFrames(1);
    EXPECT_EQ(screen->dailyBuyCount, 0);
    Buy(screen, 2016);
    EXPECT_EQ(player.accrueDailyPackage, 2);
    // The monthly real-money package never moves the stack.
    screen->MonthlyButtonClick();
    // Bought on its own tab, since a tap needs the cell to be visible. The stack stays at 2
    // although this is real money too.
    Buy(screen, 2026);
    EXPECT_EQ(Bought(2026), 1);
    EXPECT_EQ(player.accrueDailyPackage, 2);
}

TEST_F(AccruePackageTest, AdPackagesComeAfterTheirAdsAndLeaveTheStack) {
    // The reset comes before the store is put back, so that the store these checks read is the one
    // in use. The dispatcher is emptied as well, so that nothing queued by an earlier test runs
    // here.
    engine::Devices::Main().Reset();
    engine::Devices::Main().UseStore(store);
    Dispatcher::instance().Clear();
    auto* ads = engine::GameObject::Create("AdsManager");
    auto* manager = ads->AddComponent<AdsManager>();
    // The manager does not create its two ad sources here; both are assigned before the first
    // frame runs.
    manager->primaryAds = ads->AddComponent<PrimaryRewardedAds>();
    manager->fallbackAds = ads->AddComponent<FallbackRewardedAds>();
    Player& player = *LoginManager::player;
    AccruePackageUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    app->RunFrames(15);
    const int gold = player.gold;
    Buy(screen, 2017);
    // The package is granted after its ad, not on the tap, so this adds time to the two seconds
    // that the tap already runs.
    app->RunSeconds(2);
    EXPECT_EQ(Bought(2017), 1);
    EXPECT_EQ(player.gold, gold + 500);
    EXPECT_EQ(player.accrueDailyPackage, 0) << "an ad package never moves the stack";
    EXPECT_TRUE(store->purchases.empty());
    // Ads removed: the package comes at once, and the badge says so.
    player.removeAdsOn = true;
    // The flag was set on the player directly, so the screen has to be told to refresh its badge.
    screen->CheckRemoveAds();
    EXPECT_EQ(Cell(screen, 2017)->adBadgeSprite->spriteName(), "pack_ad");
    // No extra wait this time, because there is no ad to sit through. The gold check counts from
    // the start: two packages of 500.
    Buy(screen, 2017);
    EXPECT_EQ(Bought(2017), 2);
    EXPECT_EQ(player.gold, gold + 1000);
}

TEST_F(AccruePackageTest, StepsAreClaimedOnceACycleAndTheTopStepStartsTheNext) {
    Player& player = *LoginManager::player;
    // Set before opening, so the screen builds its gauge and dots from it. With thresholds 5, 10,
    // 20 and 30, a stack of 12 reaches the first two steps and not the third.
    player.accrueDailyPackage = 12;
    AccruePackageUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->maxStack, 30);
    EXPECT_FLOAT_EQ(screen->stackGauge->value(), 0.55f);
    EXPECT_TRUE(Step(screen, "accrue_1")->redDotObj->activeSelf());
    EXPECT_TRUE(Step(screen, "accrue_2")->redDotObj->activeSelf());
    EXPECT_FALSE(Step(screen, "accrue_3")->redDotObj->activeSelf());
    EXPECT_FLOAT_EQ(Step(screen, "accrue_3")->transform().localPosition().x, 360);
    EXPECT_TRUE(screen->CheckRedDot());

    const int jewel = player.jewel;
    TapStep(Step(screen, "accrue_1"));
    EXPECT_EQ(player.jewel, jewel + 100);
    EXPECT_TRUE(Step(screen, "accrue_1")->gainObj->activeSelf());
    EXPECT_FALSE(Step(screen, "accrue_1")->redDotObj->activeSelf());
    // The second tap on a claimed step must pay nothing and only show the message.
    TapStep(Step(screen, "accrue_1"));
    EXPECT_EQ(player.jewel, jewel + 100) << "claimed once a cycle";
    EXPECT_EQ(lobby->lastTextPopup, MultiString::Text("message_event_exchangeAll"));
    TapStep(Step(screen, "accrue_3"));
    EXPECT_TRUE(screen->nameInfoObj->activeSelf()) << "a step not reached shows its reward's name";
    EXPECT_EQ(screen->nameInfoLabel->text(), MultiString::Text("item_name_103"));

    // Stack 33 with step 20 unclaimed: claiming the top step starts no cycle.
    player.accrueDailyPackage = 33;
    // Needed after writing the stack directly; it makes the screen take over the new value before
    // the steps are tapped.
    screen->SetStack();
    TapStep(Step(screen, "accrue_2"));
    // The top step is claimed while the third is still open, so the stack must stay at 33: a cycle
    // closes only when no step is left unclaimed.
    TapStep(Step(screen, "accrue_4"));
    EXPECT_EQ(player.accrueDailyPackage, 33);
    EXPECT_EQ(OwnedOnServer("sword3"), 1);
    // The last step claimed: the top threshold comes off, every claim clears.
    const int equipment = static_cast<int>(AchievementData::ClearCondition::GETEQUIPMENT);
    // Readies the achievement counters, so that the starting count below can be read with At.
    player.InitAchievement();
    const int counted = player.achievementDic.At(equipment);
    TapStep(Step(screen, "accrue_3"));
    // The expected rise is the number of equipment pieces the claim put in the lobby's list.
    // Counting them again in the claim itself would double it.
    EXPECT_EQ(player.achievementDic.At(equipment), counted + static_cast<int>(lobby->purchaseEquipList.size()))
        << "the box's equipment counts once, where the grant makes it";
    // The new cycle keeps what was above the top threshold: 33 - 30 = 3, which is 0.6 of the first
    // part, or 0.15 on the gauge.
    EXPECT_EQ(player.accrueDailyPackage, 3);
    for (const auto& [stack, claimed] : player.accrueDailyRewardGetDic) EXPECT_EQ(claimed, 0) << stack;
    // The claims are set to 0 and not removed, so the four entries stay.
    EXPECT_EQ(player.accrueDailyRewardGetDic.Count(), 4u);
    for (const auto& [uid, step] : screen->dailyRewardDic) EXPECT_FALSE(step->gainObj->activeSelf()) << uid;
    EXPECT_FLOAT_EQ(screen->stackGauge->value(), 0.15f);
    EXPECT_EQ(Reasons().size(), 3u) << "the sword and the box's two draws, under the accrued reason";
    for (const int reason : Reasons()) EXPECT_EQ(reason, static_cast<int>(ServerScriptManager::CSType::accruePackage));
}

TEST_F(AccruePackageTest, TheDotWaitsOnTheThreeDottedProductsAndTheSteps) {
    Player& player = *LoginManager::player;
    AccruePackageUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Purchases are written straight to the player, with no tap and no store, so CheckRedDot alone
    // has to work out the dots from the counts.
    player.AddShopPackageBuy("2016", 1);
    player.AddShopPackageBuy("2022", 1);
    EXPECT_TRUE(screen->CheckRedDot()) << "2026 not bought this month";
    EXPECT_TRUE(Cell(screen, 2026)->redDotObj->activeSelf());
    player.AddShopPackageBuy("2026", 1);
    // One purchase of each of 2016, 2022 and 2026 is enough, although 2016 may be bought twice.
    // The ad package 2017 is still not bought and does not keep the screen's dot on.
    EXPECT_FALSE(screen->CheckRedDot());
    EXPECT_FALSE(Cell(screen, 2016)->redDotObj->activeSelf());
    // Exactly the first threshold, so a step counts as reached when the stack equals it.
    player.accrueDailyPackage = 5;
    EXPECT_TRUE(screen->CheckRedDot()) << "a step to claim";
    // The lobby's button shows the screen's dot, and a claim of the last dotted step puts it out.
    lobby->CheckRedDot();
    EXPECT_TRUE(lobby->accruePackageRedDotObj->activeSelf());
    // The lobby's check is not called again after this tap, so the claim itself must refresh the
    // lobby's dot.
    TapStep(Step(screen, "accrue_1"));
    EXPECT_FALSE(lobby->accruePackageRedDotObj->activeSelf());
}

TEST_F(AccruePackageTest, AHeldSlotNamesItsItemAndAFullInventoryRefusesBoxes) {
    Player& player = *LoginManager::player;
    AccruePackageUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    AccruePackageProductItem* slot = Cell(screen, 2016)->itemObjs[0];
    engine::Input::PressPointer(app->ui().WorldToScreen(slot->transform().position()));
    // Held long enough to count as a hold instead of a tap, and released afterwards so that the
    // pointer is free for the tap further down.
    app->RunSeconds(0.7);
    engine::Input::ReleasePointer();
    app->RunFrames(2);
    EXPECT_TRUE(Cell(screen, 2016)->nameInfoObj->activeSelf());
    EXPECT_EQ(Cell(screen, 2016)->nameInfoLabel->text(), MultiString::Text("item_name_jewel"));
    EXPECT_TRUE(store->purchases.empty()) << "a hold buys nothing";
    // A tap on a slot buys, unless the package's box would overfill the inventory.
    const int max = LobbyUI::SettingInt("inventory_equipment_max", 0);
    // Fills the inventory to its limit with local items. Each gets its own instanceId, so that
    // they count as separate pieces.
    for (int i = 0; i < max; ++i) {
        auto item = std::make_shared<EquipmentData>();
        item->uid = "sword1";
        item->instanceId = "full" + std::to_string(i);
        LoginManager::AddEquipment(item);
    }
    // The slot leads to the same purchase as the buy button. Package 2016 holds a box, so the full
    // inventory must stop it before the store is asked, and the stack must not move either.
    Tap(slot->gameObject());
    EXPECT_EQ(lobby->lastTextPopup, MultiString::Text("message_equipment_full"));
    EXPECT_TRUE(store->purchases.empty());
    EXPECT_EQ(player.accrueDailyPackage, 0);
}

}  // namespace
