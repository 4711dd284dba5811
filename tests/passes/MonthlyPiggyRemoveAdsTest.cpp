// The lobby's monthly package, piggy bank and remove-ads popups in the sample lobby on the embedded
// back end with the store stand-in: the monthly subscription's end dates, its jewels at purchase
// and on later game days, the piggy bank's gauge, a bank filled by runs and bought, and remove-ads
// with its package's boxes.
#include "data/DBManager.h"
#include "data/GameSettingData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "events/AttendanceUI.h"
#include "lobby/GetItemPopup.h"
#include "online/Timer.h"
#include "shop/PackageData.h"
#include "shop/packages/LobbyPackageButton.h"
#include "shop/packages/MonthlyAmountPackageUI.h"
#include "shop/packages/PiggyBankPackageUI.h"
#include "shop/packages/RemoveAdsUI.h"
#include "tests/passes/PassFixture.h"

#include <nlohmann/json.hpp>

namespace {

using engine::DateTime;

// The game day begins at 5:00. A new subscription ends at 5:00 thirty days after the current game
// day: 10 January 3:00 still belongs to the 9th and gives 8 February, while 10:00 on the same date
// gives 9 February. A renewal adds thirty days to the running end.
TEST(MonthlyEndDate, ANewSubscriptionEndsThirtyGameDaysOnAndARenewalThirtyDaysLater) {
    // `end` is the stored end before the purchase, `now` the moment of buying and `after` the
    // expected new end. DateTime::MinValue() stands for no subscription so far.
    struct Case {
        const char* name;
        DateTime end;
        DateTime now;
        DateTime after;
    };
    // The third and last cases mark the border between the two rules. An end on 1 January is past,
    // so the count starts from now; an end at 5:00 with the purchase at 4:00 still has an hour to
    // run, so it is extended.
    const Case cases[] = {
        {"first, before five", DateTime::MinValue(), DateTime::Of(2027, 1, 10, 3, 0, 0), DateTime::Of(2027, 2, 8, 5)},
        {"first, after five", DateTime::MinValue(), DateTime::Of(2027, 1, 10, 10, 0, 0), DateTime::Of(2027, 2, 9, 5)},
        {"one that ended starts anew", DateTime::Of(2027, 1, 1, 5), DateTime::Of(2027, 1, 10, 10, 0, 0),
         DateTime::Of(2027, 2, 9, 5)},
        {"a renewal keeps its time of day", DateTime::Of(2027, 1, 15, 7, 30, 0), DateTime::Of(2027, 1, 10, 10, 0, 0),
         DateTime::Of(2027, 2, 14, 7, 30, 0)},
        {"a renewal on its last morning", DateTime::Of(2027, 1, 10, 5), DateTime::Of(2027, 1, 10, 4, 0, 0),
         DateTime::Of(2027, 2, 9, 5)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MonthlyAmountPackageUI::EndDateAfterPurchase(c.end, c.now), c.after) << c.name;
    }
}

// The fill is the stack divided by the level's size, and the label reads min + ratio * (max -
// min), with min the reward of the level before, or 0 at level 0. Level 1 at 100 of 200 gives 0.5,
// so 50 + 0.5 * 100 = 100.
TEST(PiggyBankGauge, TheFillReadsAsJewelsBetweenThePreviousLevelsRewardAndThisOnes) {
    const std::vector<int> sizes = {100, 200, 400};
    const std::vector<int> rewards = {50, 150, 300};
    struct Case {
        const char* name;
        int level, stack;
        int min, max, now;
        float fill, markerX;
    };
    // The marker lies at -318 + 612 * fill, so 0.3 gives -134.4. Past the size the fill is held at
    // 1 while the number goes on: 150 of 100 reads 75 although the maximum is 50. A level beyond
    // the lists has a full gauge with maximum and number 0.
    const Case cases[] = {
        {"level 1 at 100 of 200", 1, 100, 50, 150, 100, 0.5f, -12},
        {"level 0 starts at none", 0, 30, 0, 50, 15, 0.3f, -134.4f},
        {"level 2 empty", 2, 0, 150, 300, 150, 0, -318},
        {"past its size", 0, 150, 0, 50, 75, 1, 294},
        {"a level without a size", 3, 5, 300, 0, 0, 1, 294},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PiggyBankPackageUI::Gauge gauge = PiggyBankPackageUI::GaugeAt(c.level, c.stack, sizes, rewards);
        EXPECT_EQ(gauge.min, c.min);
        EXPECT_EQ(gauge.max, c.max);
        EXPECT_EQ(gauge.now, c.now);
        EXPECT_FLOAT_EQ(gauge.fill, c.fill);
        EXPECT_NEAR(PiggyBankPackageUI::MarkerAt(gauge.fill).x, c.markerX, 1e-3);
    }
}

// Fixture for the popup tests. Reenter replaces the lobby while the player data in LoginManager
// carries over, so a test can move the clock, enter again and see what the entry itself pays or
// offers. Jewel purchases reported to the back end are collected in jewelRecords.
class PackagePopups : public passtest::PurchaseLobby {
protected:
    PackagePopups() {
        // A fixed seed makes the random draws repeat from run to run.
        engine::Random::Global().Seed(3);
        EXPECT_TRUE(store->LoadProductsResource());
        // Stands in for the back end's script. It keeps the product and the jewel counts before
        // and after, and at() throws if the call lacks one of these arguments.
        backend.RegisterScript("recordBuyJewel", [this](backend::ScriptContext&, const nlohmann::json& args) {
            jewelRecords.push_back({args.at("key").get<int>(), args.at("beforeJewel").get<int>(), args.at("afterJewel").get<int>()});
            return nlohmann::json();
        });
    }

    // The field order matters, since the tests build records by position. The defaulted comparison
    // lets whole lists be compared in one check, so an extra or missing call fails too.
    struct JewelRecord {
        int product, before, after;
        bool operator==(const JewelRecord&) const = default;
    };

    // The lobby as a new entry builds it, the one before it gone.
    LobbyUI* Reenter() {
        if (lobby != nullptr) {
            engine::GameObject::DestroyImmediate(lobby->transform().root()->gameObject());
            app->RunFrames(1);
        }
        lobby = Enter();
        app->RunSeconds(1);
        // A new game day's attendance stands first; the player closes it.
        if (lobby != nullptr && lobby->attendanceUI != nullptr && lobby->attendanceUI->IsOpen()) {
            lobby->attendanceUI->UIOff();
            // Gives whatever the entry shows after the attendance time to come up.
            app->RunSeconds(1);
        }
        return lobby;
    }
    void Tap(engine::GameObject* object) {
        engine::Input::TapPointer(app->ui().WorldToScreen(object->transform().position()));
        app->RunSeconds(2);
    }
    // May be called whether or not the popup is showing, so tests use it before a tap without
    // checking first.
    void CloseItemPopup() {
        if (lobby->getItemPopup->IsOpen()) lobby->getItemPopup->UIOff();
    }
    static std::string Text(const engine::UILabel* label) { return label != nullptr ? label->text() : "<none>"; }

    LobbyUI* lobby = nullptr;
    std::vector<JewelRecord> jewelRecords;
};

TEST_F(PackagePopups, TheMonthlyPackagePaysAtOnceThenEachLaterGameDayUntilItsEnd) {
    Player& player = *LoginManager::player;
    // The offer at the entry needs a stage past 10, so 11 is the first that qualifies.
    player.nowStage = 11;
    SetServerTime(DateTime::Of(2027, 1, 10, 10, 0, 0));
    ASSERT_NE(Reenter(), nullptr);
    MonthlyAmountPackageUI* popup = lobby->monthlyPackagePopup;
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen()) << "offered at the entry: no subscription and past stage 10";
    EXPECT_EQ(Text(popup->onLabel), MultiString::Text("word_inactive"));
    EXPECT_EQ(popup->onBgSprite->spriteName(), "common_box_350");
    EXPECT_EQ(Text(popup->rewardLabel1), "300");
    EXPECT_EQ(Text(popup->rewardLabel2), "100");
    EXPECT_EQ(Text(popup->durationLabel), "Duration: 30d");
    EXPECT_EQ(Text(popup->priceLabel), "$4.99");
    EXPECT_TRUE(popup->buyButtonObj->activeSelf());
    EXPECT_FALSE(popup->timer->gameObject()->activeSelf());

    // Read after the entry and before the purchase. All later sums count from this one value.
    const int jewels = player.GetJewel();
    Tap(popup->buyButtonObj);
    EXPECT_EQ(store->purchases, std::vector<std::string>{"2001"});
    EXPECT_TRUE(player.monthlyAmountOn);
    // The purchase at 10:00 falls in the game day of 10 January; thirty days on is 9 February at
    // 5:00.
    EXPECT_EQ(player.monthlyAmountEndDate, DateTime::Of(2027, 2, 9, 5));
    // 300 for the purchase and 100 for the day make 400.
    EXPECT_EQ(player.GetJewel(), jewels + 400) << "both lines at once: today's daily jewels come with it";
    EXPECT_EQ(jewelRecords, (std::vector<JewelRecord>{{2001, jewels, jewels + 400}}));
    ASSERT_TRUE(lobby->getItemPopup->IsOpen());
    EXPECT_EQ(lobby->getItemPopup->Title(), MultiString::Text("word_get"));
    // Both lines are jewels, so the popup shows them as a single item.
    EXPECT_EQ(lobby->getItemPopup->itemCount, 1);
    EXPECT_EQ(Text(popup->onLabel), MultiString::Text("word_active"));
    EXPECT_EQ(popup->onBgSprite->spriteName(), "common_box_351");
    EXPECT_FALSE(popup->buyButtonObj->activeSelf()) << "30 days left: no renewal yet";
    EXPECT_TRUE(popup->timer->gameObject()->activeSelf());
    EXPECT_EQ(popup->timer->endTime, player.monthlyAmountEndDate);
    // Called directly, because the button is hidden. The handler must refuse on its own.
    popup->BuyButtonClick();
    EXPECT_EQ(store->purchases.size(), 1u) << "the hidden button's click buys nothing";

    // The same game day pays nothing more; the next one pays the daily jewels.
    SetServerTime(DateTime::Of(2027, 1, 11, 4, 30, 0));
    ASSERT_NE(Reenter(), nullptr);
    EXPECT_EQ(player.GetJewel(), jewels + 400);
    SetServerTime(DateTime::Of(2027, 1, 11, 6, 0, 0));
    ASSERT_NE(Reenter(), nullptr);
    EXPECT_EQ(player.GetJewel(), jewels + 500);
    EXPECT_EQ(lobby->getItemPopup->Title(), MultiString::Text("word_shop_monthlyAmountPackage"));
    CloseItemPopup();

    // In its last 7 days the entry offers the renewal, which adds 30 days to the end.
    SetServerTime(DateTime::Of(2027, 2, 3, 10, 0, 0));
    ASSERT_NE(Reenter(), nullptr);
    // Just 100 more, although more than three weeks went by without an entry: days that were not
    // visited are not made up for.
    EXPECT_EQ(player.GetJewel(), jewels + 600);
    ASSERT_TRUE(lobby->monthlyPackagePopup->IsOpen());
    // The daily jewels' popup is closed first, so that it cannot take the tap meant for the buy
    // button.
    CloseItemPopup();
    ASSERT_TRUE(lobby->monthlyPackagePopup->buyButtonObj->activeSelf());
    Tap(lobby->monthlyPackagePopup->buyButtonObj);
    // 9 February plus thirty days is 11 March, as February 2027 has 28 days.
    EXPECT_EQ(player.monthlyAmountEndDate, DateTime::Of(2027, 3, 11, 5));
    // The renewal pays 300 + 100 again, although this day's 100 was already paid at the entry: 600
    // + 400 = 1000.
    EXPECT_EQ(player.GetJewel(), jewels + 1000);

    // A lobby rebuilt past the end pays no day beyond it.
    CloseItemPopup();
    // One second past the end is enough: the entry pays nothing and switches the subscription off.
    SetServerTime(DateTime::Of(2027, 3, 11, 5, 0, 1));
    ASSERT_NE(Reenter(), nullptr);
    EXPECT_EQ(player.GetJewel(), jewels + 1000);
    EXPECT_FALSE(player.monthlyAmountOn);
}

TEST_F(PackagePopups, APiggyBankFilledByRunsOpensAtTheEntryAndIsBoughtForItsJewels) {
    Player& player = *LoginManager::player;
    // Leaves the bank five short of the first level's size of 100. At one for each map, the first
    // run brings it to 98 and the second would reach 101, which is held at 100.
    BankAsLoaded(95);
    // Two chapter runs clear three maps each: the second one fills the bank.
    for (int played = 0; played < 2; ++played) {
        const auto result = WinChapterRun(3);
        ASSERT_TRUE(result.has_value());
        EXPECT_TRUE(result->piggyBankAdded);
        // The flag rises just with the run that fills the bank, so it is false after the first and
        // true after the second.
        EXPECT_EQ(LoginManager::startNewPiggyBank, played == 1);
    }
    EXPECT_EQ(player.piggyBankStack, 100) << "held at the level's size";
    ASSERT_NE(Reenter(), nullptr);
    PiggyBankPackageUI* popup = lobby->piggyBankPackagePopup;
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen()) << "a bank that has just filled opens at the entry";
    // Opening the popup uses the flag up, so the same full bank does not count as newly filled
    // again.
    EXPECT_FALSE(LoginManager::startNewPiggyBank);
    EXPECT_EQ(Text(popup->titleLabel), MultiString::Text("word_shop_piggyBank") + " 1");
    EXPECT_EQ(Text(popup->minLabel), "0");
    EXPECT_EQ(Text(popup->maxLabel), "50");
    EXPECT_EQ(Text(popup->nowLabel), "50");
    EXPECT_FLOAT_EQ(popup->bankGauge->value(), 1);
    EXPECT_EQ(popup->iconSprite->spriteName(), "pack_pig_bronze");
    EXPECT_EQ(Text(popup->priceLabel), "$2.99");
    EXPECT_TRUE(popup->buyButtonObj->activeSelf());
    EXPECT_TRUE(popup->remainTimer->gameObject()->activeSelf());
    // A full bank is on sale for three days from its start date. The countdown is hidden while the
    // bank is still filling, as the second level shows below.
    EXPECT_EQ(popup->remainTimer->endTime, player.piggyBankStartDate.AddDays(3));
    EXPECT_TRUE(lobby->piggyBankRedDotObj->activeSelf());

    const int jewels = player.GetJewel();
    Tap(popup->buyButtonObj);
    EXPECT_EQ(store->purchases, std::vector<std::string>{"2009"});
    EXPECT_EQ(player.GetJewel(), jewels + 50);
    EXPECT_EQ(jewelRecords, (std::vector<JewelRecord>{{2009, jewels, jewels + 50}}));
    // Buying moves on to the next level with an empty stack and marks the first of the three
    // levels as bought.
    EXPECT_EQ(player.piggyBankLevel, 1);
    EXPECT_EQ(player.piggyBankStack, 0);
    EXPECT_EQ(player.piggyBankBuyCheck, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(lobby->piggyBankRedDotObj->activeSelf());
    auto* button = lobby->packageButtonObjs[3]->GetComponent<LobbyPackageButton>();
    // The lobby's button changes its icon to the new level at once, without a new entry.
    EXPECT_EQ(button->iconSprite->spriteName(), "lobby_sub_pack_pig_silver");

    // The next level fills from the first one's jewels: half way it shows no buy button.
    player.piggyBankStack = 100;
    popup->UIOn();
    EXPECT_EQ(Text(popup->titleLabel), MultiString::Text("word_shop_piggyBank") + " 2");
    EXPECT_EQ(Text(popup->minLabel), "50");
    EXPECT_EQ(Text(popup->maxLabel), "150");
    EXPECT_EQ(Text(popup->nowLabel), "100");
    EXPECT_FLOAT_EQ(popup->bankGauge->value(), 0.5f);
    EXPECT_NEAR(popup->nowObj->transform().localPosition().x, -12, 1e-3);
    EXPECT_EQ(popup->iconSprite->spriteName(), "pack_pig_silver");
    EXPECT_EQ(Text(popup->priceLabel), "$4.99");
    EXPECT_FALSE(popup->buyButtonObj->activeSelf());
    EXPECT_FALSE(popup->remainTimer->gameObject()->activeSelf());
    // The button is hidden, so the handler is called directly. Its own check must keep a
    // half-filled bank from being sold.
    popup->BuyButtonClick();
    EXPECT_EQ(store->purchases.size(), 1u) << "a bank not full is not sold";
}

TEST_F(PackagePopups, RemoveAdsTurnsTheAdsOffAndGrantsItsPackageItsBoxesMadeOnTheBackEnd) {
    // `reasons` holds one entry for each box draw expected on the back end, and `markX` is where
    // the remove-ads mark stands beside the reward cell, or alone.
    struct Case {
        const char* name;
        const char* lines;  // nullptr: the sample's
        const char* patrolPercent;
        int jewels, gold;
        std::vector<int> reasons;
        float markX;
    };
    const int shopPackage = static_cast<int>(ServerScriptManager::CSType::shopPackage);
    // In the last case the patrol percentage is 0, but an hour still counts as 1 gold, so
    // "gold_patrol/3" grants 3.
    const Case cases[] = {
        {"the sample package: 300 jewels and a box", nullptr, "50", 300, 0, {shopPackage}, -112},
        {"a package without lines", "-", "50", 0, 0, {}, 0},
        {"patrol gold where the patrol pays none: 1 an hour", "gold_patrol/3", "0", 0, 3, {}, -112},
    };
    const auto package = DBManager::instance->GetPackageData("removeAds");
    ASSERT_NE(package, nullptr);
    // The package is shared data that the loop changes in place. This copy serves the first case
    // and is put back after the last.
    const auto sample = package->itemUidListDic;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player& player = *LoginManager::player;
        player.removeAdsOn = false;
        package->itemUidListDic = c.lines != nullptr ? ConfirmPurchaseData::ParseItemPairs(c.lines) : sample;
        DBManager::instance->GetGameSettingData("patrol_rewardPercent")->value = c.patrolPercent;
        // Purchases, jewel records, reasons and equipment are emptied on each turn, so every case
        // compares just what it caused itself.
        store->purchases.clear();
        jewelRecords.clear();
        ForgetReasons();
        LoginManager::equipDic.Clear();
        ASSERT_NE(Reenter(), nullptr);
        EXPECT_TRUE(lobby->packageButtonObjs[5]->activeSelf());
        lobby->RemoveAdsButtonClick();
        RemoveAdsUI* popup = lobby->removeAdsUI;
        ASSERT_TRUE(popup->IsOpen());
        EXPECT_EQ(Text(popup->durationLabel), "Duration: " + MultiString::Text("word_permanent"));
        EXPECT_EQ(Text(popup->priceLabel), "$3.99");
        // With a reward cell the mark and the cell stand at -112 and 112; without one the mark is
        // centred at 0.
        EXPECT_EQ(popup->adsRewardObj->transform().localPosition(), (engine::Vector3{c.markX, 18, 0}));
        const bool cell = !package->itemUidListDic.empty();
        EXPECT_EQ(popup->rewardObj1->activeSelf(), cell);
        if (cell) {
            // The popup has one cell here, filled from the package's first line with its plain
            // count: the patrol case shows 3.
            const ConfirmPurchaseData& first = package->itemUidListDic.front();
            EXPECT_EQ(popup->rewardObj1->transform().localPosition(), (engine::Vector3{112, 18, 0}));
            EXPECT_EQ(Text(popup->rewardLabel1), std::to_string(first.num));
            EXPECT_EQ(popup->rewardIconSprite1->spriteName(), DBManager::instance->GetInvenItemData(first.uid)->iconName);
        }

        const int jewels = player.GetJewel();
        const int gold = player.GetGold();
        Tap(popup->buyButtonObj);
        EXPECT_EQ(store->purchases, std::vector<std::string>{"2015"});
        EXPECT_TRUE(player.removeAdsOn);
        EXPECT_EQ(player.GetJewel(), jewels + c.jewels);
        EXPECT_EQ(player.GetGold(), gold + c.gold);
        // The record is made even when no jewels are granted; its before and after counts are then
        // equal.
        EXPECT_EQ(jewelRecords, (std::vector<JewelRecord>{{2015, jewels, jewels + c.jewels}}));
        // The box's draw is made on the back end under the package reason, and its record is done.
        EXPECT_EQ(Reasons(), c.reasons);
        // Each draw yields one piece of equipment, and the dictionary was emptied before, so the
        // two counts must agree.
        EXPECT_EQ(LoginManager::equipDic.Count(), c.reasons.size());
        EXPECT_TRUE(player.retryRandomBoxData == nullptr || player.retryRandomBoxData->itemsList.empty());
        EXPECT_FALSE(popup->IsOpen());
        EXPECT_FALSE(lobby->packageButtonObjs[5]->activeSelf());
        // The button is gone after the purchase, so the click is made directly to show that the
        // handler does not open the popup either.
        lobby->RemoveAdsButtonClick();
        EXPECT_FALSE(popup->IsOpen()) << "bought once for good";
    }
    package->itemUidListDic = sample;
}

}  // namespace
