// The lobby's package buttons and offers over the sample pack: the button layout, the one-time
// discount offer, the monthly package's daily jewels and its offer.
#include "tests/lobby/LobbyFixture.h"

#include "data/MultiString.h"
#include "engine/devices/Devices.h"
#include "engine/devices/LocalPurchaseStore.h"
#include "engine/ui/UIBoxCollider.h"
#include "lobby/GetItemPopup.h"
#include "shop/packages/DiscountFreePackageUI.h"
#include "shop/packages/MonthlyAmountPackageUI.h"

#include <gtest/gtest.h>

namespace {

using lobbytest::SampleLobby;
using engine::DateTime;
using engine::Vector3;

// Sets the shared static player first and then enters the sample lobby, whose entry checks decide
// which package buttons show, which offers open and which daily jewels are paid. What entry reads
// must therefore be written before Enter(), while a change made afterwards counts only once the
// matching check is called again. The table tests tear the lobby down after each case, because
// player, settings and devices live outside it and carry over unless a case rewrites them.
class LobbyPackage : public SampleLobby {
protected:
    // Devices::Main() is shared by the whole process, so a purchase store put in by one test would
    // otherwise still serve the next.
    ~LobbyPackage() override { engine::Devices::Main().Reset(); }
    void UnlockSeasonPass() {
        auto& unlocks = LoginManager::player->unlockList;
        // resize() fills only the entries it adds, so flags already set stay, and the index
        // written next is sure to exist.
        unlocks.resize(Player::kUnlockCount, false);
        unlocks[static_cast<std::size_t>(Player::UnlockContents::SEASONPASS)] = true;
    }
    std::vector<Vector3> ShownPlaces(const LobbyUI& lobby) {
        std::vector<Vector3> places;
        // Reads activeSelf, not activeInHierarchy, so a button switched on under a hidden tab is
        // still listed. The places come in the order of packageButtonObjs.
        for (const engine::GameObject* button : lobby.packageButtonObjs) {
            if (button->activeSelf()) places.push_back(button->transform().localPosition());
        }
        return places;
    }
};

TEST_F(LobbyPackage, ShownButtonsStandInColumnsOfFour) {
    Player& player = *LoginManager::player;
    // At -1 the piggy bank's button stays out of both lists below; the next test sets 0 to bring
    // it in.
    player.piggyBankLevel = -1;
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    EXPECT_FALSE(lobby->packageTabObj->activeSelf()) << "no package shows before the season pass unlock";
    for (const engine::GameObject* button : lobby->packageButtonObjs) EXPECT_FALSE(button->activeInHierarchy());
    EXPECT_EQ(ShownPlaces(*lobby), (std::vector<Vector3>{{0, 0, 0}, {0, -116, 0}, {0, -232, 0}}))
        << "without the season pass unlock only the template's 1, 2 and 4, in the hidden tab";
    UnlockSeasonPass();
    lobby->CheckLobbyPackage();
    // Shown buttons close up without gaps: the one at position i stands at (134 * (i / 4), -116 *
    // (i % 4)). The fourth, i = 3, gives (0, -348), and the fifth, i = 4, starts the second column
    // at (134, 0).
    EXPECT_EQ(ShownPlaces(*lobby), (std::vector<Vector3>{{0, 0, 0}, {0, -116, 0}, {0, -232, 0}, {0, -348, 0}, {134, 0, 0}}))
        << "first purchase, 1, 2, 4 and remove ads";
}

// All eight shown, the second column included, every button lies whole on the reference screen.
TEST_F(LobbyPackage, EveryPackageButtonLiesOnTheScreen) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    Player& player = *LoginManager::player;
    UnlockSeasonPass();
    player.firstCharge = 0;
    player.piggyBankLevel = 0;
    player.removeAdsOn = false;
    player.bonusDic.Set("startBonus", "startBonus//" + TimeServer::GetDateTimeString(engine::DateTime::MinValue()));
    // A level above 0 with a start date one day back makes a running offer, so its button shows
    // without the stage 11 start.
    player.disCountFreePackageLevel = 2;
    player.disCountFreePackageStartDate = ServerTime().AddDays(-1);
    lobby->SetUnlockButton();
    lobby->CheckLobbyPackage();
    app->RunFrames(1);
    ASSERT_EQ(ShownPlaces(*lobby).size(), 8u);
    const engine::UISystem& ui = app->ui();
    for (std::size_t i = 0; i < lobby->packageButtonObjs.size(); ++i) {
        SCOPED_TRACE("button " + std::to_string(i));
        const engine::GameObject* button = lobby->packageButtonObjs[i];
        EXPECT_TRUE(button->activeInHierarchy());
        const auto* box = button->GetComponent<engine::UIBoxCollider>();
        ASSERT_NE(box, nullptr);
        // Half the size to either side of the collider's centre gives its four corners. They are
        // measured in the button's own space, hence TransformPoint before the change to pixels.
        for (const float x : {-0.5f, 0.5f}) {
            for (const float y : {-0.5f, 0.5f}) {
                const Vector3 corner = box->center + Vector3{box->size.x * x, box->size.y * y, 0};
                const engine::Vector2 pixel = ui.WorldToScreen(button->transform().TransformPoint(corner));
                EXPECT_TRUE(pixel.x >= 0 && pixel.x <= static_cast<float>(ui.screenWidth()) && pixel.y >= 0 &&
                            pixel.y <= static_cast<float>(ui.screenHeight()))
                    << "corner at " << pixel.x << ", " << pixel.y;
            }
        }
    }
}

TEST_F(LobbyPackage, TheDiscountOfferStartsOnceAtStage11) {
    struct Case {
        const char* name;
        int nowStage;
        int level;
        bool starts;
    };
    // Only stage 11 together with level 0 starts the offer. Stage 12 does not make up for a missed
    // start, and the level 6 left by an ended offer blocks a second one.
    const Case cases[] = {{"stage 10", 10, 0, false},
                          {"stage 11", 11, 0, true},
                          {"stage 12", 12, 0, false},
                          {"stage 11 again after the offer ended", 11, 6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player& player = *LoginManager::player;
        player.disCountFreePackageLevel = c.level;
        player.nowStage = c.nowStage;
        LobbyUI* lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        // A start moves the level from 0 to 1; otherwise the level stays as the case set it, 6
        // included.
        EXPECT_EQ(player.disCountFreePackageLevel, c.starts ? 1 : c.level);
        EXPECT_EQ(lobby->packageButtonObjs[7]->activeSelf(), c.starts);
        EXPECT_EQ(lobby->discountFreePackageUI->IsOpen(), c.starts);
        // The whole tree has to go before the next case: a lobby still standing would stay
        // LobbyUI::instance, and the newly entered one would give way to it.
        engine::GameObject::DestroyImmediate(lobby->transform().root()->gameObject());
        app->RunFrames(1);
    }
}

TEST_F(LobbyPackage, TheMonthlyPackagePaysItsJewelsOncePerGameDay) {
    Player& player = *LoginManager::player;
    player.monthlyAmountOn = true;
    player.monthlyAmountEndDate = ServerTime().AddDays(20);
    // One full day back lies in an earlier game day at whatever hour the test runs, so the payment
    // is due.
    player.monthlyAmountGetDate = ServerTime().AddDays(-1);
    const int jewels = player.GetJewel();
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(player.GetJewel(), jewels + 100) << "the second line of the sample's monthly package";
    EXPECT_EQ(lobby->getItemPopup->Title(), MultiString::Text("word_shop_monthlyAmountPackage"));
    EXPECT_EQ(lobby->getItemPopup->itemCount, 1);
    EXPECT_LT((ServerTime() - player.monthlyAmountGetDate).TotalSeconds(), 1.0);
    // Entry has stamped monthlyAmountGetDate, so a second check on the same game day must find
    // nothing due.
    lobby->CheckLobbyPackage();
    EXPECT_EQ(player.GetJewel(), jewels + 100);
}

TEST_F(LobbyPackage, TheMonthlyOfferShowsOncePerGameDayWhenDue) {
    struct Case {
        const char* name;
        bool owned;
        int daysLeft;
        int nowStage;
        bool priced;
        bool offered;
    };
    // A non-owner must be past stage 10, an owner must have at most 7 days left, and neither sees
    // the offer until the store has a price.
    const Case cases[] = {
        {"a non-owner above stage 10", false, 0, 11, true, true},
        {"a non-owner at stage 10", false, 0, 10, true, false},
        {"an owner in the last 7 days", true, 7, 1, true, true},
        {"an owner with 8 days left", true, 8, 1, true, false},
        {"no price known yet", false, 0, 11, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = std::make_shared<engine::LocalPurchaseStore>();
        if (!c.priced) store->defaultPriceText.reset();
        // The offer is checked during entry, so the store must be in place before Enter().
        engine::Devices::Main().UseStore(store);
        // The setting outlives the lobby of the previous case, so its once-a-day mark is rewritten
        // here.
        engine::SettingsStore::Main().SetString("PackagePopup", "");
        Player& player = *LoginManager::player;
        player.monthlyAmountOn = c.owned;
        player.monthlyAmountEndDate = ServerTime().AddDays(c.daysLeft);
        // With today's jewels counted as fetched, the daily payment stays out of the owner cases.
        player.monthlyAmountGetDate = ServerTime();
        player.nowStage = c.nowStage;
        LobbyUI* lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        EXPECT_EQ(lobby->monthlyPackagePopup->IsOpen(), c.offered);
        // Closed by hand first, so that an open popup after the second check could only mean a
        // second offer.
        lobby->monthlyPackagePopup->UIOff();
        lobby->CheckPackagePopup();
        EXPECT_FALSE(lobby->monthlyPackagePopup->IsOpen()) << "not twice in one game day";
        engine::GameObject::DestroyImmediate(lobby->transform().root()->gameObject());
        app->RunFrames(1);
    }
}

}  // namespace
