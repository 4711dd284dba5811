/*
 * Walks the rating popup through its two pages and checks when the device's review prompt is
 * launched. Choosing stars and confirming leads either to a second page, for a low rating, or to
 * the prompt and a closed popup, for a high one. The fixture builds the popup by hand and puts a
 * recording prompt into the shared device set. That set and the review information are static, so
 * they are reset before and after each test.
 */
#include "ClientFixture.h"

#include "client/ReviewPopupObj.h"
#include "engine/devices/Devices.h"
#include "engine/devices/LocalReviewPrompt.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"

using engine::GameObject;

namespace {

class ReviewPopupTest : public clienttest::ClientTest {
protected:
    void SetUp() override {
        engine::Devices::Main().Reset();
        prompt = new engine::LocalReviewPrompt();
        // The device set takes ownership of the prompt here. The raw pointer is kept just to read
        // what was launched and must not be deleted or used after the set is reset.
        engine::Devices::Main().review.reset(prompt);
        lobby = GameObject::Create("Lobby")->AddComponent<LobbyUI>();
        GameObject* o = GameObject::Create("ReviewPopup");
        popup = o->AddComponent<ReviewPopupObj>();
        popup->ui = GameObject::Create("UI", o, false);
        popup->reviewUi = GameObject::Create("Rate", popup->ui);
        // The second page starts hidden, as the popup opens on the rating page.
        popup->noreviewUi = GameObject::Create("Thanks", popup->ui, false);
        for (int i = 0; i < 5; ++i) {
            popup->starSprites[i] = GameObject::Create("Star", popup->reviewUi)->AddComponent<engine::UISprite>();
        }
        GameObject* confirm = GameObject::Create("Confirm", popup->reviewUi);
        confirm->AddComponent<engine::UISprite>();
        popup->confirmButton = confirm->AddComponent<engine::UIButton>();
        LoginManager::reviewInfo = 0;
    }
    void TearDown() override {
        LoginManager::reviewInfo = 0;
        engine::Devices::Main().Reset();
    }
    engine::LocalReviewPrompt* prompt = nullptr;
    LobbyUI* lobby = nullptr;
    ReviewPopupObj* popup = nullptr;
};

TEST_F(ReviewPopupTest, FewStarsShowTheSecondPageAndManyAskForTheReview) {
    struct Case {
        const char* name;
        int stars;
        bool open, secondPage, reviewAsked;
    };
    const Case cases[] = {
        {"no star: nothing", 0, true, false, false},
        {"three stars: second page", 3, true, true, false},
        {"four stars: review and close", 4, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompt->launched.clear();
        LoginManager::reviewInfo = 9;
        // All cases share one popup, and a rating outlives closing, so it has to be cleared by
        // hand. The launch record is cleared for the same reason, and the non-zero review
        // information lets the prompt be launched.
        popup->star = 0;
        popup->UIOn();
        EXPECT_EQ(popup->confirmButton->normalSprite(), "common_box_103");
        EXPECT_EQ(lobby->escActionList.size(), 1u);
        if (c.stars == 3) popup->StarClick3();
        if (c.stars == 4) popup->StarClick4();
        // Without a star, confirming does nothing and the popup stays open. Three stars switch the
        // page and keep it open, so its close stays listed; four launch the prompt, close the
        // popup and unlist it.
        popup->ConfirmButtonClick();
        EXPECT_EQ(popup->ui->activeSelf(), c.open);
        EXPECT_EQ(popup->noreviewUi->activeSelf(), c.secondPage);
        EXPECT_EQ(prompt->launched.size(), c.reviewAsked ? 1u : 0u);
        EXPECT_EQ(lobby->escActionList.size(), c.open ? 1u : 0u);
        popup->UIOff();
    }
}

TEST_F(ReviewPopupTest, StarsLightFromTheLeftAndTheRatingIsKeptBetweenOpenings) {
    popup->UIOn();
    popup->StarClick2();
    // A click on star 2 lights indexes 0 and 1 in white and leaves index 2 and those after it
    // black.
    EXPECT_EQ(popup->starSprites[1]->color(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(popup->starSprites[2]->color(), (engine::Color{0, 0, 0, 1}));
    // The button changes from the sprite common_box_103 to common_box_102 once there is a rating
    // to confirm.
    EXPECT_EQ(popup->confirmButton->normalSprite(), "common_box_102");
    popup->UIOff();
    popup->UIOn();  // the rating page again, still rated 2
    EXPECT_TRUE(popup->reviewUi->activeSelf());
    EXPECT_EQ(popup->star, 2);
    // No star is clicked after reopening, so reaching the second page shows that the kept rating
    // of 2 is really used.
    popup->ConfirmButtonClick();
    EXPECT_TRUE(popup->noreviewUi->activeSelf());
}

TEST_F(ReviewPopupTest, WithoutReviewInformationTheReviewOnlyLogs) {
    popup->UIOn();
    popup->StarClick5();
    popup->ConfirmButtonClick();
    // SetUp left the review information at 0, so nothing is launched, yet the popup still closes
    // as after a successful request.
    EXPECT_TRUE(prompt->launched.empty());
    EXPECT_FALSE(popup->ui->activeSelf());
}

}  // namespace
