// One account's packages and passes over several game days in the sample lobby on the embedded back
// end, with the store stand-in and a set clock, tapped as a player taps: the season pass bought and
// upgraded, a claim with equipment, a daily accrued package and its new cycle, a growth track, the
// first-buy bonus refused while the back end is down behind a failed grant, that grant resumed once
// at the next sign-in, and a new season voiding the pass.
#include "backend/Types.h"
#include "data/EquipmentData.h"
#include "events/AttendanceUI.h"
#include "data/MultiString.h"
#include "engine/Application.h"
#include "engine/FindChild.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISystem.h"
#include "lobby/GetItemPopup.h"
#include "lobby/LevelUpPopup.h"
#include "shop/SeasonPassData.h"
#include "shop/ShopResultPopup.h"
#include "shop/ShopUI.h"
#include "shop/packages/AccruePackageProduct.h"
#include "shop/packages/AccruePackageRewardObj.h"
#include "shop/packages/AccruePackageUI.h"
#include "shop/packages/FirstBuyPackageUI.h"
#include "shop/passes/GrowthPackageUI.h"
#include "shop/passes/PassRewardObj.h"
#include "shop/passes/PassRootUI.h"
#include "shop/passes/SeasonPassBuyPopup.h"
#include "shop/passes/SeasonPassItemData.h"
#include "shop/passes/SeasonPassItemObj.h"
#include "shop/passes/SeasonPassUI.h"
#include "tests/passes/PassFixture.h"

#include <algorithm>

namespace {

using engine::DateTime;
using CSType = ServerScriptManager::CSType;

class PackageScenarioTest : public passtest::SeasonLobby {
protected:
    // The lobby of a new entry: the one standing is left first, as the 05:00 reload or a new play
    // leaves it.
    void EnterAt(DateTime now) {
        if (lobby != nullptr) {
            engine::GameObject::DestroyImmediate(lobby->transform().root()->gameObject());
            app->RunFrames(1);
        }
        SetServerTime(now);
        lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        app->RunSeconds(2);
        // What the entry opened over the lobby (a new game day's attendance, the level rewards) is
        // closed first.
        if (lobby->attendanceUI != nullptr && lobby->attendanceUI->IsOpen()) lobby->attendanceUI->UIOff();
        if (lobby->levelUpRewardPopup->IsOpen()) lobby->levelUpRewardPopup->UIOff();
        Confirm();
    }
    void Tap(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        engine::Input::TapPointer(app->ui().WorldToScreen(object->transform().position()));
        app->RunSeconds(2);
    }
    // The items of the last grant confirmed, as the player does.
    void Confirm() {
        if (lobby->getItemPopup->IsOpen()) lobby->getItemPopup->UIOff();
        ShopUI* shop = lobby->shopUI;
        if (shop != nullptr && shop->shopResultPopup->IsOpen()) shop->shopResultPopup->UIOff();
        if (lobby->accruePackageUI->shopResultPopup->IsOpen()) lobby->accruePackageUI->shopResultPopup->UIOff();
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
    AccruePackageProduct* Accrued(int uid) { return lobby->accruePackageUI->dailyProductDic->at(uid); }
    SeasonPassData& Pass() { return *LoginManager::player->seasonPassData; }

    LobbyUI* lobby = nullptr;
};

TEST_F(PackageScenarioTest, AnAccountsPassesAndPackagesOverThreeGameDays) {
    Player& player = *LoginManager::player;
    player.fastPatrolCount = 3;
    player.accrueDailyPackage = 29;
    for (const int stack : {5, 10, 20}) player.accrueDailyRewardGetDic.Set(stack, 1);

    // ---- Day 1: the season pass, then its upgrade ----
    EnterAt(DateTime::Of(2027, 1, 5, 12, 0, 0));
    // Runs have raised the level while the lobby stood.
    player.level = 10;
    EXPECT_TRUE(lobby->packageButtonObjs[0]->activeSelf()) << "the first-buy button waits for a purchase";
    EXPECT_FALSE(lobby->firstBuyPackageRedDotObj->activeSelf());
    Tap(lobby->seasonPassButton->gameObject());
    SeasonPassUI* season = lobby->seasonPassUI;
    ASSERT_TRUE(season->IsOpen());
    Tap(season->buyPassButton);
    Tap(season->buyPopup->BuyButton1);
    EXPECT_EQ(Pass().CheckBuyPass(), 1);
    EXPECT_EQ(player.fastPatrolCount, 5);
    EXPECT_EQ(player.firstCharge, 1) << "the first real-money purchase";
    EXPECT_TRUE(lobby->firstBuyPackageRedDotObj->activeSelf());
    Tap(season->buyPassButton);
    Tap(season->buyPopup->BuyButton2);
    EXPECT_EQ(Pass().CheckBuyPass(), 2);
    EXPECT_EQ(Pass().level, 6);
    EXPECT_EQ(player.fastPatrolCount, 5) << "the upgrade adds no fast patrols";

    // The daily accrued package twice: the stack rises once, and its top step starts a new cycle.
    Tap(engine::FindChild(season->ui, "CloseButton"));
    EXPECT_FALSE(season->IsOpen());
    Tap(engine::FindChild(lobby->gameObject(), "AccruePackageButton"));
    AccruePackageUI* accrued = lobby->accruePackageUI;
    ASSERT_TRUE(accrued->IsOpen());
    Tap(Accrued(2016)->buyButton);
    Confirm();
    Tap(Accrued(2016)->buyButton);
    Confirm();
    EXPECT_EQ(store->purchases, (std::vector<std::string>{"2012", "2014", "2016", "2016"}));
    EXPECT_EQ(player.accrueDailyPackage, 30);
    Tap(accrued->dailyRewardDic.at("accrue_4")->gameObject());
    EXPECT_EQ(player.accrueDailyPackage, 0) << "a new cycle";
    for (const auto& [stack, claimed] : player.accrueDailyRewardGetDic) EXPECT_EQ(claimed, 0) << stack;
    Confirm();
    accrued->UIOff();
    Tap(lobby->seasonPassButton->gameObject());

    // A claim whose equipment grant fails after its pay step: claimed, its sword waiting in the record.
    client.Faults().FailNext(backend::Operation::CONFIRM_PURCHASE, 1, Down());
    Claim(season->seasonPassChargedItemObjDic.at(2));
    EXPECT_TRUE(Pass().getChargedItemCheck[2]);
    EXPECT_EQ(OwnedOnServer("sword2"), 0);
    ASSERT_TRUE(LoginManager::RecordPending());
    Confirm();
    season->UIOff();

    // The back end goes down: the first-buy claim behind the unfinished grant is refused.
    client.Faults().FailNext(backend::Operation::CONFIRM_PURCHASE, 5, Down());
    client.Faults().FailNext(backend::Operation::PAY_FOR_PURCHASE, 5, Down());
    const int gold = player.GetGold();
    Tap(lobby->packageButtonObjs[0]);
    FirstBuyPackageUI* bonus = lobby->firstBuyPackagePopup;
    ASSERT_TRUE(bonus->IsOpen());
    EXPECT_EQ(bonus->buyButtonLabel->text(), MultiString::Text("word_get2"));
    Tap(engine::FindChild(bonus->ui, "BuyButton"));
    EXPECT_EQ(lobby->lastTextPopup, MultiString::Text("message_checkNetwork"));
    EXPECT_EQ(player.firstCharge, 1);
    EXPECT_EQ(player.GetGold(), gold);
    bonus->UIOff();
    client.Faults().Clear();

    // ---- Day 2, the next sign-in: the failed grant is resumed once, then the bonus is claimed ----
    EnterAt(DateTime::Of(2027, 1, 6, 9, 0, 0));
    LoginManager::CheckRetryRandomBox();
    app->RunSeconds(3);
    EXPECT_EQ(OwnedOnServer("sword2"), 1);
    EXPECT_FALSE(LoginManager::RecordPending());
    const int goldBefore = player.GetGold();
    const int jewelsBefore = player.GetJewel();
    Tap(lobby->packageButtonObjs[0]);
    Tap(engine::FindChild(lobby->firstBuyPackagePopup->ui, "BuyButton"));
    app->RunSeconds(2);
    EXPECT_EQ(player.firstCharge, 2);
    EXPECT_EQ(player.GetGold(), goldBefore + 30000);
    EXPECT_EQ(player.GetJewel(), jewelsBefore + 500);
    EXPECT_EQ(OwnedOnServer("sword3"), 2) << "the cycle's step sword and the bonus's";
    EXPECT_EQ(OwnedOnServer("ring2"), 1);
    EXPECT_FALSE(lobby->packageButtonObjs[0]->activeSelf());
    LoginManager::CheckRetryRandomBox();
    app->RunSeconds(3);
    EXPECT_EQ(OwnedOnServer("sword2"), 1) << "the resumed grant made its sword once";
    Confirm();

    // The day's counts rolled over: the accrued package raises the stack again.
    Tap(engine::FindChild(lobby->gameObject(), "AccruePackageButton"));
    Tap(Accrued(2016)->buyButton);
    EXPECT_EQ(player.accrueDailyPackage, 1);
    Confirm();
    lobby->accruePackageUI->UIOff();

    // A growth track bought from the pass screen and its reached reward claimed.
    Tap(lobby->packageButtonObjs[1]);
    PassRootUI* root = lobby->passRootUI;
    ASSERT_TRUE(root->IsOpen());
    Tap(root->tabButtons[PassRootUI::GROWTH1]);
    GrowthPackageUI* growth = root->growthPackageUI;
    Tap(growth->tabs[0].buyButtons[1]);
    EXPECT_EQ(store->purchases.back(), "2008");
    EXPECT_TRUE(player.buyGrowthPacakge2);
    const int stones = player.GetItemNum("abilityStone");
    Tap(growth->tabs[0].cells[2].at(5)->getButton);
    EXPECT_EQ(player.GetItemNum("abilityStone"), stones + 5);
    EXPECT_EQ(*player.getGrowthRewardDic3.Find(5), 1);
    Confirm();
    root->UIOff();

    // Every item made on the back end carried its feature's reason; the resumed grant's as a resume.
    const auto made = [this](CSType reason) { return std::count(reasons.begin(), reasons.end(), static_cast<int>(reason)); };
    EXPECT_EQ(made(CSType::firstBuy), 2);
    EXPECT_EQ(made(CSType::retryRD1), 1) << "the season pass's sword";
    EXPECT_EQ(made(CSType::accruePackage), 4) << "three boxes of the daily package and the cycle's sword";

    // ---- Day 3: a new season voids the pass ----
    auto next = std::make_shared<SeasonPassData>(*LoginManager::nowSeasonPass);
    next->season = 2;
    next->startDate = DateTime::Of(2027, 1, 7, 5, 0, 0);
    next->endDate = DateTime::Of(2027, 3, 1, 4, 59, 59);
    LoginManager::nowSeasonPass = next;
    EnterAt(DateTime::Of(2027, 1, 7, 9, 0, 0));
    EXPECT_EQ(Pass().season, 2);
    EXPECT_EQ(Pass().CheckBuyPass(), 0);
    EXPECT_EQ(Pass().level, 1);
}

}  // namespace
