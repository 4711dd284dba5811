// The top bar's stamina refill popup over the sample pack (3 jewel refills a day at 50/100/150 for
// 20 stamina, 2 ad refills for 10): prices, counters, refusals and the ad refill.
#include "tests/lobby/LobbyFixture.h"

#include "client/TextPopup.h"
#include "data/MultiString.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/PlayerInfoUI.h"
#include "lobby/StaminaPopup.h"

#include <gtest/gtest.h>

namespace {

using lobbytest::SampleLobby;

// Fixture that enters the lobby and opens the popup the way a player does, from the top bar. Tests
// set the player's counters before calling Open.
class StaminaRefill : public SampleLobby {
protected:
    StaminaPopup* Open() {
        LobbyUI* lobby = Enter();
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value; a
        // null result is left for the caller to assert on.
        EXPECT_NE(lobby, nullptr);
        StaminaPopup* popup = lobby != nullptr ? lobby->playerInfoUI->staminaPopup : nullptr;
        EXPECT_NE(popup, nullptr);
        if (popup != nullptr) lobby->playerInfoUI->StaminaClick();
        return popup;
    }
    // The text of the toast the popup showed last.
    static std::string LastToast(const StaminaPopup& popup) {
        // A popup that has shown no toast gives an empty string, so a comparison with a message
        // fails cleanly.
        return popup.textPopupList.empty() || popup.textPopupList.back()->bodyLabel == nullptr
                   ? std::string()
                   : popup.textPopupList.back()->bodyLabel->text();
    }
};

TEST_F(StaminaRefill, EachJewelRefillCostsTheNextPriceUntilTheDayIsSoldOut) {
    Player& player = *LoginManager::player;
    // This counts the refills still left today, not those bought: three purchases bring it to 0.
    player.buyStaminaJewelCount = 3;
    player.AddJewel(1000);
    player.stamina = 0;
    StaminaPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    int jewels = player.GetJewel();
    for (const int price : {50, 100, 150}) {
        SCOPED_TRACE(price);
        // A refill closes the popup, so it is opened again to show the next price.
        popup->UIOn();
        EXPECT_EQ(popup->jewelPriceLabel->text(), std::to_string(price));
        EXPECT_EQ(popup->buyJewelButton->spriteName(), "common_box_102");
        popup->BuyStaminaJewel();
        jewels -= price;
        EXPECT_EQ(player.GetJewel(), jewels);
        EXPECT_FALSE(popup->IsOpen()) << "a refill closes the popup";
    }
    // Three refills of 20 on top of 0.
    EXPECT_EQ(player.stamina, 60);
    popup->UIOn();
    EXPECT_EQ(popup->jewelPriceLabel->text(), "150") << "past the list the last price shows";
    EXPECT_EQ(popup->buyJewelButton->spriteName(), "common_box_103");
    // Refused although jewels are left: the balance stays as it was and the sold-out message
    // appears.
    popup->BuyStaminaJewel();
    EXPECT_EQ(player.GetJewel(), jewels);
    EXPECT_EQ(LastToast(*popup), MultiString::Text("message_soldout_daily"));
}

// The day's refills are used up here as well, yet the message is about jewels, so that check comes
// before the sold-out one. A refusal leaves the popup open.
TEST_F(StaminaRefill, TooFewJewelsIsSaidFirst) {
    Player& player = *LoginManager::player;
    player.buyStaminaJewelCount = 0;
    StaminaPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->BuyStaminaJewel();
    EXPECT_EQ(LastToast(*popup), MultiString::Text("message_notEnough_jewel"));
    EXPECT_TRUE(popup->IsOpen());
}

// Checks the two static functions alone, without a lobby. Used refills are the daily count less
// those left, and they index the price list: 3 - 1 = 2 gives the third price, 150. An index past
// the end takes the last price, and 2 - 5 is raised to 0, which gives 50.
TEST(StaminaRefillPrice, ASavedCountAboveTheDailyCountPricesTheFirstRefill) {
    struct Case {
        const char* name;
        int buyCount;
        int left;
        int used;
        int price;
    };
    const Case cases[] = {
        {"none bought", 3, 3, 0, 50},
        {"two bought", 3, 1, 2, 150},
        {"all bought", 3, 0, 3, 150},
        {"the setting lowered below the saved count", 2, 5, 0, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int used = StaminaPopup::UsedJewelRefills(c.buyCount, c.left);
        EXPECT_EQ(used, c.used);
        EXPECT_EQ(StaminaPopup::JewelPrice("50/100/150", used), c.price);
    }
}

// With removeAdsOn set the stamina is there right after the call, with no frame run in between: 5
// + 10 = 15. The single ad refill is then used up, so the second attempt is refused.
TEST_F(StaminaRefill, WithRemoveAdsTheAdRefillGrantsAtOnce) {
    Player& player = *LoginManager::player;
    player.removeAdsOn = true;
    player.buyStaminaAdsCount = 1;
    player.stamina = 5;
    StaminaPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->adSprite->spriteName(), "pack_ad");
    popup->BuyStaminaAds();
    EXPECT_EQ(player.stamina, 15);
    EXPECT_EQ(player.buyStaminaAdsCount, 0);
    EXPECT_FALSE(popup->IsOpen());
    popup->UIOn();
    EXPECT_EQ(popup->buyAdsButton->spriteName(), "common_box_103");
    popup->BuyStaminaAds();
    EXPECT_EQ(player.stamina, 15);
    EXPECT_EQ(LastToast(*popup), MultiString::Text("message_soldout_daily"));
}

// The refused start returns false and keeps its reason in lastRefusal, and no scene change is
// requested.
TEST_F(StaminaRefill, TooLittleStaminaToPlayOpensTheRefillPopup) {
    Player& player = *LoginManager::player;
    player.stamina = 0;
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    EXPECT_FALSE(lobby->PlayButtonClick());
    EXPECT_EQ(LobbyUI::lastRefusal, "message_notEnoughStamina");
    EXPECT_TRUE(lobby->playerInfoUI->staminaPopup->IsOpen());
    EXPECT_TRUE(LoadingSceneController::nextScene.empty());
}

}  // namespace
