// One account's packages and passes over three game days in the sample lobby on the embedded back
// end, with the store stand-in, the ad stand-ins and a set clock, tapped as a player taps. Day 1:
// the season pass and its upgrade, the daily accrued package and its new cycle, an ad package after
// its ad, the monthly package, a season pass claim whose grant fails after pay, and the first-buy
// bonus refused while the back end is down. Day 2: the next start's sign-in resumes the failed grant
// once, the monthly jewels, the first-buy bonus, a season pass box claimed, a growth track, and a
// piggy bank filled by runs and bought. Day 3: a new season voids the pass, remove-ads with its
// boxes, the ad package without an ad, and a new device that finds every purchase kept.
#include "backend/Types.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/Application.h"
#include "engine/FindChild.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/devices/Devices.h"
#include "engine/devices/LocalPrimaryAdNetwork.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "events/AttendanceUI.h"
#include "lobby/GetItemListObj.h"
#include "lobby/GetItemPopup.h"
#include "lobby/LevelUpPopup.h"
#include "lobby/PlayerInfoUI.h"
#include "modes/FastPatrolUI.h"
#include "modes/PatrolUI.h"
#include "online/AdsManager.h"
#include "online/Dispatcher.h"
#include "online/FallbackRewardedAds.h"
#include "online/PrimaryRewardedAds.h"
#include "shop/SeasonPassData.h"
#include "shop/ShopResultPopup.h"
#include "shop/ShopUI.h"
#include "shop/packages/AccruePackageProduct.h"
#include "shop/packages/AccruePackageRewardObj.h"
#include "shop/packages/AccruePackageUI.h"
#include "shop/packages/FirstBuyPackageUI.h"
#include "shop/packages/LobbyPackageButton.h"
#include "shop/packages/MonthlyAmountPackageUI.h"
#include "shop/packages/PiggyBankPackageUI.h"
#include "shop/packages/RemoveAdsUI.h"
#include "shop/passes/GrowthPackageUI.h"
#include "shop/passes/PassRewardObj.h"
#include "shop/passes/PassRootUI.h"
#include "shop/passes/SeasonPassBuyPopup.h"
#include "shop/passes/SeasonPassItemData.h"
#include "shop/passes/SeasonPassItemObj.h"
#include "shop/passes/SeasonPassLevelObj.h"
#include "shop/passes/SeasonPassUI.h"
#include "tests/passes/PassFixture.h"
#include "tests/profile/UserData.h"

#include <algorithm>

namespace {

using engine::DateTime;
using CSType = ServerScriptManager::CSType;

class PackageScenarioTest : public passtest::SeasonLobby {
protected:
    PackageScenarioTest() {
        // The ad payouts an earlier test left undelivered are not this account's.
        Dispatcher::instance().Clear();
        auto* ads = engine::GameObject::Create("AdsManager");
        auto* manager = ads->AddComponent<AdsManager>();
        manager->primaryAds = ads->AddComponent<PrimaryRewardedAds>();
        manager->fallbackAds = ads->AddComponent<FallbackRewardedAds>();
        EXPECT_TRUE(store->LoadProductsResource());
        Player& player = *LoginManager::player;
        // An account some levels on, their rewards paid.
        player.level = player.beforeLevel = 10;
        player.fastPatrolCount = 3;
        player.accrueDailyPackage = 29;
        for (const int stack : {5, 10, 20}) player.accrueDailyRewardGetDic.Set(stack, 1);
        // Runs before the story filled the piggy bank to 95 of its 100 maps.
        BankAsLoaded(95);
        // The sign-in's profile load, as for an account whose server copy this session fills: the
        // saves reach the back end, so a next sign-in can read the profile from it.
        account->inUse.set = true;
        account->server = {};
        account->server.set = true;
        account->SavePlayerData(false, {}, {}, true);
        app->RunFrames(2);
    }

    // Day 1: the passes, the accrued and monthly packages, and the back end going down.
    void DayOne();
    // Day 2: the next start's sign-in resuming the failed grant, the monthly jewels, the bonus, a box
    // claim, a growth track and a piggy bank filled by runs.
    void DayTwo();
    // Day 3: a new season, remove-ads, the ad package without its ad, and a new device.
    void DayThree();

    // The lobby of a new entry, the one standing left first, as the 05:00 reload or a new play
    // leaves it. What the entry opened over the lobby (a new game day's attendance, the level
    // rewards) is closed first; the items-received popup is the test's to read.
    void EnterAt(DateTime now) {
        LeaveLobby();
        SetServerTime(now);
        lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        app->RunSeconds(2);
        if (lobby->attendanceUI != nullptr && lobby->attendanceUI->IsOpen()) lobby->attendanceUI->UIOff();
        if (lobby->levelUpRewardPopup->IsOpen()) lobby->levelUpRewardPopup->UIOff();
    }
    // The app stops (whatever ran in memory is gone) and the next start signs in: the owned items
    // as the back end has them, the profile (the local save and the back end's copy merged, or the
    // back end's alone on a new device), then the sign-in's check of the grants left unfinished.
    void SignInAgain(bool newDevice = false) {
        LeaveLobby();
        LoginManager::recordedGrantRunning = false;
        LoginManager::waitingGrants.clear();
        if (newDevice) engine::Files::Delete(*LoginManager::LocalSaveFileName(LoginManager::accountId));
        std::vector<backend::ItemInstance> items;
        client.GetUserInventory([&](const backend::InventoryResult& r) { items = r.inventory; }, {});
        const auto data = profiletest::ReadUserData(client, *app);
        LoginManager::player.reset();
        LoginManager::equipDic.Clear();
        account->LoadPlayerInventory(items);
        ASSERT_TRUE(account->LoadPlayerData(data));
        LoginManager::CheckRetryRandomBox();
        app->RunSeconds(3);
    }
    void LeaveLobby() {
        if (lobby == nullptr) return;
        engine::GameObject::DestroyImmediate(lobby->transform().root()->gameObject());
        lobby = nullptr;
        app->RunFrames(1);
    }
    void Tap(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        engine::Input::TapPointer(app->ui().WorldToScreen(object->transform().position()));
        app->RunSeconds(2);
    }
    // A panel closed by its close button.
    void Close(LobbyPanel* panel) {
        Tap(engine::FindChild(panel->ui, "CloseButton"));
        EXPECT_FALSE(panel->IsOpen());
    }
    // The items of the last grant confirmed, as the player does.
    void Confirm() {
        if (GetItemPopup* received = lobby->getItemPopup; received->IsOpen()) {
            for (int frame = 0; frame < 300 && !received->confirmButtonObj->activeInHierarchy(); ++frame) {
                app->RunFrames(1);
            }
            Tap(received->confirmButtonObj);
            EXPECT_FALSE(received->IsOpen()) << "its confirm button closes the items-received popup";
        }
        for (ShopResultPopup* result : {lobby->shopUI->shopResultPopup, lobby->accruePackageUI->shopResultPopup}) {
            if (!result->IsOpen()) continue;
            Tap(result->confirmButtonObj);
            EXPECT_FALSE(result->IsOpen()) << "its confirm button closes the result popup";
        }
    }
    // The items-received popup's cells as "icon xcount"; none while it is closed.
    std::vector<std::string> Received() const {
        std::vector<std::string> cells;
        const GetItemPopup& popup = *lobby->getItemPopup;
        for (int i = 0; popup.IsOpen() && i < popup.itemCount; ++i) {
            const GetItemListObj* cell = popup.getItemList.at(static_cast<std::size_t>(i));
            cells.push_back(cell->iconSprite->spriteName() + " x" + cell->quantityLabel->text());
        }
        return cells;
    }
    static std::string Jewels(int count) {
        return DBManager::instance->GetInvenItemData("jewel")->iconName + " x" + std::to_string(count);
    }
    // The top bar counts up to the profile's gold and jewels.
    void ExpectTopBar() {
        app->RunSeconds(2);
        EXPECT_EQ(lobby->playerInfoUI->jewelLabel->text(), std::to_string(LoginManager::player->GetJewel()));
        EXPECT_EQ(lobby->playerInfoUI->goldLabel->text(), std::to_string(LoginManager::player->GetGold()));
    }
    // A season pass cell claimed on its release, its track scrolled to it first.
    void Claim(SeasonPassItemObj* cell) {
        Confirm();
        cell->seasonPassUI->getMinLevel = cell->level;
        cell->seasonPassUI->ShowNowLevel();
        engine::Input::PressPointer(app->ui().WorldToScreen(cell->getButton->transform().position()));
        app->RunFrames(1);
        engine::Input::ReleasePointer();
        app->RunSeconds(2);
    }
    // The rarities of the owned items of a row.
    static std::vector<int> Rarities(const std::string& uid) {
        std::vector<int> rarities;
        for (const auto& [id, item] : LoginManager::equipDic) {
            if (item->uid == uid) rarities.push_back(static_cast<int>(item->rarity));
        }
        return rarities;
    }
    AccruePackageProduct* Accrued(int uid) { return lobby->accruePackageUI->dailyProductDic->at(uid); }
    SeasonPassData& Pass() { return *LoginManager::player->seasonPassData; }
    int Made(CSType reason) {
        const std::vector<int> made = Reasons();
        return static_cast<int>(std::count(made.begin(), made.end(), static_cast<int>(reason)));
    }
    std::size_t AdsShown() const {
        return dynamic_cast<engine::LocalPrimaryAdNetwork&>(*engine::Devices::Main().primaryAds).shown.size();
    }

    LobbyUI* lobby = nullptr;
};

void PackageScenarioTest::DayOne() {
    Player& player = *LoginManager::player;
    EnterAt(DateTime::Of(2027, 1, 5, 12, 0, 0));
    EXPECT_FALSE(lobby->getItemPopup->IsOpen());
    EXPECT_TRUE(lobby->packageButtonObjs[0]->activeSelf()) << "the first-buy button waits for a purchase";
    EXPECT_FALSE(lobby->firstBuyPackageRedDotObj->activeSelf());

    // The season pass, then its upgrade.
    Tap(lobby->seasonPassButton->gameObject());
    SeasonPassUI* season = lobby->seasonPassUI;
    ASSERT_TRUE(season->IsOpen());
    EXPECT_TRUE(season->unchargedBGSprite->gameObject()->activeSelf()) << "the charged track waits for a pass";
    Tap(season->buyPassButton);
    Tap(season->buyPopup->BuyButton1);
    EXPECT_EQ(Pass().CheckBuyPass(), 1);
    EXPECT_EQ(player.fastPatrolCount, 5);
    EXPECT_FALSE(season->unchargedBGSprite->gameObject()->activeSelf());
    EXPECT_EQ(player.firstCharge, 1) << "the first real-money purchase";
    EXPECT_TRUE(lobby->firstBuyPackageRedDotObj->activeSelf());
    Tap(season->buyPassButton);
    EXPECT_EQ(season->buyPopup->BuyButton1Label->text(), MultiString::Text("word_active"));
    Tap(season->buyPopup->BuyButton2);
    EXPECT_EQ(Pass().CheckBuyPass(), 2);
    EXPECT_EQ(Pass().level, 6);
    EXPECT_EQ(season->levelLabel->text(), "6");
    EXPECT_EQ(player.fastPatrolCount, 5) << "the upgrade adds no fast patrols";
    Close(season);
    // The patrol's fast patrol popup counts the two the pass gave.
    Tap(lobby->patrolButton->gameObject());
    ASSERT_TRUE(lobby->patrolUI->IsOpen());
    Tap(engine::FindChild(lobby->patrolUI->ui, "FastPatrolButton"));
    FastPatrolUI* fast = lobby->patrolUI->fastPatrolUI;
    ASSERT_TRUE(fast->IsOpen());
    EXPECT_EQ(fast->remainCountLabel->text(), MultiString::Format(MultiString::Text("word_remainCount"), {"5"}));
    Close(fast);
    Close(lobby->patrolUI);

    // The daily accrued package twice: the stack rises once, and its top step starts a new cycle.
    Tap(engine::FindChild(lobby->gameObject(), "AccruePackageButton"));
    AccruePackageUI* accrued = lobby->accruePackageUI;
    ASSERT_TRUE(accrued->IsOpen());
    Tap(Accrued(2016)->buyButton);
    Confirm();
    Tap(Accrued(2016)->buyButton);
    Confirm();
    EXPECT_EQ(player.accrueDailyPackage, 30);
    EXPECT_EQ(accrued->stackLabel->text(), "30");
    EXPECT_TRUE(Accrued(2016)->soldOutObj->activeSelf()) << "two a day";
    AccruePackageRewardObj* top = accrued->dailyRewardDic.at("accrue_4");
    EXPECT_TRUE(top->redDotObj->activeSelf());
    Tap(top->gameObject());
    EXPECT_EQ(player.accrueDailyPackage, 0) << "a new cycle";
    for (const auto& [stack, claimed] : player.accrueDailyRewardGetDic) EXPECT_EQ(claimed, 0) << stack;
    EXPECT_EQ(accrued->stackLabel->text(), "0");
    EXPECT_FALSE(top->redDotObj->activeSelf());
    Confirm();

    // The daily ad package comes after its ad.
    EXPECT_EQ(Accrued(2017)->adBadgeSprite->spriteName(), "pack_ad_02");
    const int gold = player.GetGold();
    Tap(Accrued(2017)->buyButton);
    EXPECT_EQ(AdsShown(), 1u);
    EXPECT_EQ(player.GetGold(), gold + 500);
    Confirm();
    Close(accrued);

    // The monthly package from its lobby button: both jewel lines at once, today's daily ones with it.
    Tap(lobby->packageButtonObjs[2]);
    MonthlyAmountPackageUI* monthly = lobby->monthlyPackagePopup;
    ASSERT_TRUE(monthly->IsOpen());
    EXPECT_EQ(monthly->onLabel->text(), MultiString::Text("word_inactive"));
    EXPECT_EQ(monthly->priceLabel->text(), "$4.99");
    const int jewels = player.GetJewel();
    Tap(monthly->buyButtonObj);
    EXPECT_EQ(store->purchases, (std::vector<std::string>{"2012", "2014", "2016", "2016", "2001"}));
    EXPECT_TRUE(player.monthlyAmountOn);
    EXPECT_EQ(player.monthlyAmountEndDate, DateTime::Of(2027, 2, 4, 5));
    EXPECT_EQ(player.GetJewel(), jewels + 400);
    EXPECT_EQ(lobby->getItemPopup->Title(), MultiString::Text("word_get"));
    EXPECT_EQ(Received(), std::vector<std::string>{Jewels(400)});
    EXPECT_EQ(monthly->onLabel->text(), MultiString::Text("word_active"));
    EXPECT_FALSE(monthly->buyButtonObj->activeSelf()) << "no renewal before its last 7 days";
    Confirm();
    ExpectTopBar();
    Close(monthly);

    // A claim whose equipment grant fails after its pay step: claimed, its sword waiting in the record.
    Tap(lobby->seasonPassButton->gameObject());
    client.Faults().FailNext(backend::Operation::CONFIRM_PURCHASE, 1, Down());
    SeasonPassItemObj* sword = season->seasonPassChargedItemObjDic.at(2);
    Claim(sword);
    EXPECT_TRUE(Pass().getChargedItemCheck[2]);
    EXPECT_TRUE(sword->checkObj->activeSelf());
    EXPECT_FALSE(season->blockObj->activeSelf()) << "the block lifts when the chain answers";
    EXPECT_EQ(OwnedOnServer("sword2"), 0);
    ASSERT_TRUE(LoginManager::RecordPending());
    Confirm();
    Close(season);

    // The back end goes down: the first-buy claim behind the unfinished grant is refused.
    client.Faults().FailNext(backend::Operation::CONFIRM_PURCHASE, 5, Down());
    client.Faults().FailNext(backend::Operation::PAY_FOR_PURCHASE, 5, Down());
    const int goldBefore = player.GetGold();
    Tap(lobby->packageButtonObjs[0]);
    FirstBuyPackageUI* bonus = lobby->firstBuyPackagePopup;
    ASSERT_TRUE(bonus->IsOpen());
    EXPECT_EQ(bonus->buyButtonLabel->text(), MultiString::Text("word_get2"));
    Tap(engine::FindChild(bonus->ui, "BuyButton"));
    EXPECT_EQ(lobby->lastTextPopup, MultiString::Text("message_checkNetwork"));
    EXPECT_EQ(player.firstCharge, 1);
    EXPECT_EQ(player.GetGold(), goldBefore);
    EXPECT_TRUE(bonus->IsOpen());
    EXPECT_TRUE(lobby->firstBuyPackageRedDotObj->activeSelf()) << "the bonus still waits";
    Close(bonus);
    client.Faults().Clear();
}

void PackageScenarioTest::DayTwo() {
    // The next start of the game: its sign-in resumes the failed grant, which makes the sword.
    SetServerTime(DateTime::Of(2027, 1, 6, 9, 0, 0));
    SignInAgain();
    EXPECT_EQ(OwnedOnServer("sword2"), 1);
    EXPECT_EQ(Rarities("sword2"), std::vector<int>{3}) << "the claim's rarity";
    EXPECT_FALSE(LoginManager::RecordPending());
    Player& player = *LoginManager::player;
    EXPECT_EQ(player.firstCharge, 1) << "the bonus still waits";
    int jewels = player.GetJewel();
    // The entry of the new game day pays the monthly package's daily jewels.
    EnterAt(DateTime::Of(2027, 1, 6, 9, 0, 0));
    EXPECT_EQ(player.GetJewel(), jewels + 100);
    EXPECT_EQ(lobby->getItemPopup->Title(), MultiString::Text("word_shop_monthlyAmountPackage"));
    EXPECT_EQ(Received(), std::vector<std::string>{Jewels(100)});
    Confirm();
    ExpectTopBar();

    // The bonus is claimed.
    const int gold = player.GetGold();
    jewels = player.GetJewel();
    Tap(lobby->packageButtonObjs[0]);
    Tap(engine::FindChild(lobby->firstBuyPackagePopup->ui, "BuyButton"));
    app->RunSeconds(2);
    EXPECT_EQ(player.firstCharge, 2);
    EXPECT_EQ(player.GetGold(), gold + 30000);
    EXPECT_EQ(player.GetJewel(), jewels + 500);
    EXPECT_EQ(Received().size(), 4u) << "gold, jewels and the two items";
    EXPECT_EQ(OwnedOnServer("sword3"), 2) << "the cycle's step sword and the bonus's";
    EXPECT_EQ(OwnedOnServer("ring2"), 1);
    EXPECT_FALSE(lobby->packageButtonObjs[0]->activeSelf());
    EXPECT_FALSE(lobby->firstBuyPackageRedDotObj->activeSelf());
    Confirm();

    // The bonus's jewels buy the season pass up to level 10, whose free box is claimed: its
    // equipment made on the back end under the season pass's reason.
    Tap(lobby->seasonPassButton->gameObject());
    SeasonPassUI* season = lobby->seasonPassUI;
    ASSERT_TRUE(season->IsOpen());
    jewels = player.GetJewel();
    for (int level = 7; level <= 10; ++level) {
        SeasonPassLevelObj* marker = season->seasonPassLevelObjDic.at(level);
        ASSERT_TRUE(marker->levelUpButtonObj->activeSelf()) << level;
        EXPECT_EQ(marker->levelUpCostLabel->text(), "100");
        season->getMinLevel = level;
        season->ShowNowLevel();
        Tap(marker->levelUpButtonObj);
    }
    EXPECT_EQ(Pass().level, 10);
    EXPECT_EQ(season->levelLabel->text(), "10");
    EXPECT_EQ(player.GetJewel(), jewels - 400);
    const std::size_t owned = LoginManager::equipDic.Count();
    SeasonPassItemObj* box = season->seasonPassFreeItemObjDic.at(10);
    EXPECT_TRUE(box->RedDot());
    Claim(box);
    EXPECT_TRUE(Pass().getFreeItemCheck[10]);
    EXPECT_TRUE(box->checkObj->activeSelf());
    EXPECT_EQ(LoginManager::equipDic.Count(), owned + 1);
    EXPECT_EQ(Made(CSType::seasonPass), 1);
    EXPECT_EQ(Received().size(), 1u);
    Confirm();
    Close(season);

    // The day's counts rolled over: the accrued package raises the stack again.
    Tap(engine::FindChild(lobby->gameObject(), "AccruePackageButton"));
    Tap(Accrued(2016)->buyButton);
    EXPECT_EQ(player.accrueDailyPackage, 1);
    EXPECT_EQ(lobby->accruePackageUI->stackLabel->text(), "1");
    Confirm();
    Close(lobby->accruePackageUI);

    // A growth track bought from the pass screen and its reached reward claimed.
    Tap(lobby->packageButtonObjs[1]);
    PassRootUI* root = lobby->passRootUI;
    ASSERT_TRUE(root->IsOpen());
    Tap(root->tabButtons[PassRootUI::GROWTH1]);
    GrowthPackageUI* growth = root->growthPackageUI;
    Tap(growth->tabs[0].buyButtons[1]);
    EXPECT_EQ(store->purchases.back(), "2008");
    EXPECT_TRUE(player.buyGrowthPacakge2);
    EXPECT_FALSE(growth->tabs[0].buyButtons[1]->activeSelf());
    EXPECT_FALSE(growth->tabs[0].unchargedBGSprites[1]->gameObject()->activeSelf()) << "the track opens";
    const int stones = player.GetItemNum("abilityStone");
    PassRewardObj* reached = growth->tabs[0].cells[2].at(5);
    Tap(reached->getButton);
    EXPECT_EQ(player.GetItemNum("abilityStone"), stones + 5);
    EXPECT_EQ(*player.getGrowthRewardDic3.Find(5), 1);
    EXPECT_TRUE(reached->checkObj->activeSelf());
    Confirm();
    Close(root);

    // Two chapter runs of three maps each: the second one fills the piggy bank.
    LeaveLobby();
    for (int played = 0; played < 2; ++played) {
        const auto result = WinChapterRun(3);
        ASSERT_TRUE(result.has_value());
        EXPECT_TRUE(result->piggyBankAdded);
    }
    EXPECT_EQ(player.piggyBankStack, 100);
    // The lobby the runs return to opens the full bank, and pays no second monthly jewels today.
    jewels = player.GetJewel();
    EnterAt(DateTime::Of(2027, 1, 6, 11, 0, 0));
    EXPECT_EQ(player.GetJewel(), jewels);
    EXPECT_FALSE(lobby->getItemPopup->IsOpen());
    PiggyBankPackageUI* piggy = lobby->piggyBankPackagePopup;
    ASSERT_TRUE(piggy->IsOpen()) << "a bank that has just filled opens at the entry";
    EXPECT_TRUE(lobby->piggyBankRedDotObj->activeSelf());
    Close(piggy);

    // Bought from its lobby button.
    Tap(lobby->packageButtonObjs[3]);
    ASSERT_TRUE(piggy->IsOpen());
    EXPECT_EQ(piggy->titleLabel->text(), MultiString::Text("word_shop_piggyBank") + " 1");
    EXPECT_EQ(piggy->nowLabel->text(), "50");
    EXPECT_FLOAT_EQ(piggy->bankGauge->value(), 1);
    EXPECT_EQ(piggy->priceLabel->text(), "$2.99");
    jewels = player.GetJewel();
    Tap(piggy->buyButtonObj);
    EXPECT_EQ(store->purchases.back(), "2009");
    EXPECT_EQ(player.GetJewel(), jewels + 50);
    EXPECT_EQ(player.piggyBankLevel, 1);
    EXPECT_EQ(player.piggyBankStack, 0);
    EXPECT_FALSE(piggy->IsOpen());
    EXPECT_FALSE(lobby->piggyBankRedDotObj->activeSelf());
    EXPECT_EQ(lobby->packageButtonObjs[3]->GetComponent<LobbyPackageButton>()->iconSprite->spriteName(),
              "lobby_sub_pack_pig_silver");
    ExpectTopBar();

    // Every item made on the back end carried its feature's reason; the resumed grant's as a resume.
    EXPECT_EQ(Made(CSType::firstBuy), 2);
    EXPECT_EQ(Made(CSType::retryRD1), 1) << "the season pass's sword";
    EXPECT_EQ(Made(CSType::accruePackage), 4) << "three boxes of the daily package and the cycle's sword";
}

void PackageScenarioTest::DayThree() {
    // The schedule's next season starts at the day's 05:00.
    auto next = std::make_shared<SeasonPassData>(*LoginManager::nowSeasonPass);
    next->season = 2;
    next->startDate = DateTime::Of(2027, 1, 7, 5, 0, 0);
    next->endDate = DateTime::Of(2027, 3, 1, 4, 59, 59);
    LoginManager::nowSeasonPass = next;
    SetServerTime(DateTime::Of(2027, 1, 7, 9, 0, 0));
    SignInAgain();
    EXPECT_EQ(OwnedOnServer("sword2"), 1) << "the resumed grant made its sword once";
    Player& player = *LoginManager::player;
    const int jewels = player.GetJewel();
    EnterAt(DateTime::Of(2027, 1, 7, 9, 0, 0));
    EXPECT_EQ(player.GetJewel(), jewels + 100) << "the monthly package's third day";
    EXPECT_EQ(Received(), std::vector<std::string>{Jewels(100)});
    Confirm();

    // The new season voids the pass.
    EXPECT_EQ(Pass().season, 2);
    EXPECT_EQ(Pass().CheckBuyPass(), 0);
    EXPECT_EQ(Pass().level, 1);
    Tap(lobby->seasonPassButton->gameObject());
    SeasonPassUI* season = lobby->seasonPassUI;
    ASSERT_TRUE(season->IsOpen());
    EXPECT_EQ(season->levelLabel->text(), "1");
    EXPECT_TRUE(season->unchargedBGSprite->gameObject()->activeSelf());
    EXPECT_TRUE(season->seasonPassChargedItemObjDic.at(1)->Locked());
    Close(season);

    // Remove-ads from its lobby button: the ads go, and its package's box is made on the back end
    // under the shop package's reason.
    ASSERT_TRUE(lobby->packageButtonObjs[5]->activeSelf());
    Tap(lobby->packageButtonObjs[5]);
    RemoveAdsUI* removeAds = lobby->removeAdsUI;
    ASSERT_TRUE(removeAds->IsOpen());
    EXPECT_EQ(removeAds->priceLabel->text(), "$3.99");
    EXPECT_EQ(removeAds->durationLabel->text(), "Duration: " + MultiString::Text("word_permanent"));
    const int before = player.GetJewel();
    const std::size_t owned = LoginManager::equipDic.Count();
    Tap(removeAds->buyButtonObj);
    EXPECT_EQ(store->purchases.back(), "2015");
    EXPECT_TRUE(player.removeAdsOn);
    EXPECT_EQ(player.GetJewel(), before + 300);
    EXPECT_EQ(Made(CSType::shopPackage), 1);
    EXPECT_EQ(LoginManager::equipDic.Count(), owned + 1);
    EXPECT_FALSE(LoginManager::RecordPending());
    EXPECT_FALSE(removeAds->IsOpen());
    EXPECT_FALSE(lobby->packageButtonObjs[5]->activeSelf()) << "bought for good";
    ExpectTopBar();

    // The daily ad package now comes at once, without an ad.
    Tap(engine::FindChild(lobby->gameObject(), "AccruePackageButton"));
    EXPECT_EQ(Accrued(2017)->adBadgeSprite->spriteName(), "pack_ad");
    const int gold = player.GetGold();
    Tap(Accrued(2017)->buyButton);
    EXPECT_EQ(player.GetGold(), gold + 500);
    EXPECT_EQ(AdsShown(), 1u) << "only day 1's";
    Confirm();
    Close(lobby->accruePackageUI);

    // A new device signs in from the back end's copy alone: every purchase of the three days is kept.
    const int jewelsKept = player.GetJewel();
    const int goldKept = player.GetGold();
    const std::size_t itemsKept = LoginManager::equipDic.Count();
    SignInAgain(true);
    EXPECT_EQ(LoginManager::equipDic.Count(), itemsKept) << "every item made, with its data";
    EXPECT_TRUE(LoginManager::lessDataEquipDic.Empty());
    Player& again = *LoginManager::player;
    EXPECT_TRUE(again.removeAdsOn);
    EXPECT_TRUE(again.monthlyAmountOn);
    EXPECT_EQ(again.monthlyAmountEndDate, DateTime::Of(2027, 2, 4, 5));
    EXPECT_EQ(again.monthlyAmountGetDate, DateTime::Of(2027, 1, 7, 9, 0, 0));
    EXPECT_EQ(again.piggyBankLevel, 1);
    EXPECT_EQ(again.firstCharge, 2);
    EXPECT_EQ(again.accrueDailyPackage, 1);
    EXPECT_TRUE(again.buyGrowthPacakge2);
    EXPECT_EQ(again.seasonPassData->season, 2);
    EXPECT_EQ(again.GetJewel(), jewelsKept);
    EXPECT_EQ(again.GetGold(), goldKept);
}

// Each day's test plays the days before it first: the account is the one they left.
TEST_F(PackageScenarioTest, DayOneBuysThePassesAndPackagesThenTheBackEndGoesDown) { DayOne(); }

TEST_F(PackageScenarioTest, DayTwoResumesTheGrantOnceAndBuysAPiggyBankFilledByRuns) {
    DayOne();
    if (HasFatalFailure()) return;
    DayTwo();
}

TEST_F(PackageScenarioTest, DayThreeStartsANewSeasonRemovesTheAdsAndKeepsEveryPurchase) {
    DayOne();
    if (HasFatalFailure()) return;
    DayTwo();
    if (HasFatalFailure()) return;
    DayThree();
}

}  // namespace
