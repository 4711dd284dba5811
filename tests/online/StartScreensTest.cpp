/*
 * Takes a player through the login choice and the terms consent, with taps on the widgets and
 * direct calls for the page buttons. A login button starts the sign-in, engine time runs until it
 * has ended, and the outcome is read from LoginManager's static state, the stored settings and the
 * panels. The consent tests first go through SignInToTheTerms, which leaves a guest in front of
 * the open consent panel. The engine's local device services record permission requests and opened
 * pages, so the tests can count them.
 */
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/devices/LocalNetwork.h"
#include "engine/devices/LocalNotificationPermission.h"
#include "engine/devices/LocalUrlOpener.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "online/AgreementUI.h"
#include "online/LoginUI.h"
#include "profile/Player.h"
#include "tests/online/AccountFixture.h"

namespace {

// The login choice and the terms consent as the player meets them: shown by the sign-in, pressed
// with taps on the screen.
class StartScreensTest : public onlinetest::AccountTest {
protected:
    // The base fixture has already built the scene when this runs, so start can be read here. The
    // handler only counts; the consent panel opens besides, as SignInToTheTerms checks both.
    StartScreensTest() {
        loginUI = start->loginUI;
        agreementUI = start->agreementUI;
        LoginManager::onShowAgreement = [this] { ++agreements; };
    }
    ~StartScreensTest() override { engine::Platform::Reset(); }

    // A guest's first sign-in, up to the consent panel.
    void SignInToTheTerms() {
        start->LoginStart();
        Tap(loginUI->guestLoginButton);
        app.RunSeconds(8.0);
        // A failed ASSERT leaves this helper only, and the calling test goes on with its next
        // line.
        ASSERT_EQ(agreements, 1);
        ASSERT_TRUE(agreementUI->ui->activeSelf());
    }

    LoginUI* loginUI = nullptr;
    AgreementUI* agreementUI = nullptr;
};

TEST_F(StartScreensTest, TheLoginChoiceOffersTheGamesAccountAndSignsInAGuestOnlyOnline) {
    start->LoginStart();
    ASSERT_TRUE(loginUI->ui->activeSelf());
    EXPECT_TRUE(loginUI->googleLoginButton->gameObject()->activeSelf());
    EXPECT_FALSE(loginUI->iosLoginButton->gameObject()->activeSelf());

    // The offline attempt comes first and the online one reuses the same panel, which shows that a
    // refused tap leaves the choice usable.
    SetOnline(false);
    Tap(loginUI->guestLoginButton);
    PopupObj* notice = loginUI->networdCheckPopup;
    ASSERT_TRUE(onlinetest::Showing(notice));
    // The labels are compared with text keys, not with translated sentences.
    EXPECT_EQ(notice->bodyLabel->text(), "message_checkNetwork");
    EXPECT_EQ(notice->titleLabel->text(), "word_notice");
    EXPECT_EQ(notice->button1TextLabel->text(), "word_confirm");
    EXPECT_TRUE(loginUI->ui->activeSelf()) << "the panel stays";
    // Three seconds give a sign-in that had started in spite of the notice time to show itself.
    app.RunSeconds(3.0);
    EXPECT_TRUE(LoginManager::accountId.empty());
    Tap(notice->button1Obj);
    EXPECT_FALSE(onlinetest::Showing(notice)) << "its confirm closes it";

    SetOnline(true);
    Tap(loginUI->guestLoginButton);
    EXPECT_FALSE(loginUI->ui->activeSelf());
    app.RunSeconds(8.0);
    EXPECT_FALSE(LoginManager::accountId.empty());
    // The last login kind is 1 for a guest; the games account in the next test gives 2.
    EXPECT_EQ(LastLogin(), 1);
}

TEST_F(StartScreensTest, TheGamesAccountButtonMayCreateTheAccount) {
    start->LoginStart();
    Tap(loginUI->googleLoginButton);
    EXPECT_FALSE(loginUI->ui->activeSelf());
    app.RunSeconds(8.0);
    EXPECT_TRUE(LoginManager::newlyCreated);
    EXPECT_EQ(LoginManager::player->linkedAccountId, games->email);
    EXPECT_EQ(LastLogin(), 2);
}

TEST_F(StartScreensTest, TheConsentNeedsTermsAndPrivacyAndAsksThePermissionOnlyForPush) {
    SignInToTheTerms();
    // The local implementation is needed for its list of requests, which the general device
    // interface is cast to reach.
    auto* permissions = dynamic_cast<engine::LocalNotificationPermission*>(engine::Devices::Main().permissions.get());
    struct Case {
        const char* name;
        bool on[4];
        bool agreed;
        int push, night;
        size_t permissionRequests;
    };
    // The toggles stand in the order terms, privacy, push, night push. A stored value of -1 means
    // the key was never written: without the privacy consent the press saves nothing, while a full
    // consent saves 0 for a push left off. Night push alone saves 0 and 1 and asks for no
    // permission.
    const Case cases[] = {
        {"terms only", {true, false, false, false}, false, -1, -1, 0},
        {"terms and privacy, no push", {true, true, false, false}, true, 0, 0, 0},
        {"night push without push", {true, true, false, true}, true, 0, 1, 0},
        {"push", {true, true, true, false}, true, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one player and panel, so the traces of the row before are wiped.
        // Otherwise the agreed terms and the scene name "Game" from the second row would satisfy
        // the third without any press.
        Settings().DeleteKey("agree_push");
        Settings().DeleteKey("agree_push_night");
        permissions->requests.clear();
        LoginManager::player->SetAgreeTerms(0);
        LoadingSceneController::nextScene.clear();
        agreementUI->UIOn();
        for (int i = 0; i < 4; ++i) {
            // Each toggle is checked just before its own tap, so this also shows that tapping an
            // earlier one did not turn it on.
            EXPECT_FALSE(agreementUI->toggles[i]->value()) << "opened again with every toggle off";
            if (c.on[i]) Tap(agreementUI->toggles[i]);
        }
        // The button's picture has to follow the toggles before it is pressed.
        EXPECT_EQ(agreementUI->agreeButton->normalSprite(), c.agreed ? "common_box_102" : "common_box_103");
        Tap(agreementUI->agreeButton);
        app.RunSeconds(1.5);
        EXPECT_EQ(agreementUI->ui->activeSelf(), !c.agreed);
        EXPECT_EQ(LoginManager::player->GetAgreeTerms(), c.agreed ? 1 : 0);
        EXPECT_EQ(Settings().GetInt("agree_push", -1), c.push);
        EXPECT_EQ(Settings().GetInt("agree_push_night", -1), c.night);
        EXPECT_EQ(permissions->requests.size(), c.permissionRequests);
        EXPECT_EQ(LoadingSceneController::nextScene, c.agreed ? "Game" : "");
    }
}

TEST_F(StartScreensTest, AgreeAllTurnsEveryToggleOn) {
    SignInToTheTerms();
    Tap(agreementUI->agreeAllButton);
    for (engine::UIToggle* toggle : agreementUI->toggles) EXPECT_TRUE(toggle->value());
    // The consent already counts as given here, before the agree button is tapped.
    EXPECT_TRUE(agreementUI->agree);
    Tap(agreementUI->agreeButton);
    EXPECT_EQ(Settings().GetInt("agree_push"), 1);
    EXPECT_EQ(Settings().GetInt("agree_push_night"), 1);
}

TEST_F(StartScreensTest, KoreanPagesNeedAKoreanDeviceAndTheKoreanGameLanguage) {
    auto* urls = dynamic_cast<engine::LocalUrlOpener*>(engine::Devices::Main().urls.get());
    struct Case {
        const char* name;
        engine::Platform::Language system;
        int language;
        bool korean;
    };
    // The second and third rows each drop one of the two conditions, and either loss is enough to
    // get the other page.
    const Case cases[] = {
        {"Korean device, Korean game", engine::Platform::Language::KOREAN, 1, true},
        {"Korean device, English game", engine::Platform::Language::KOREAN, 2, false},
        {"English device, Korean game", engine::Platform::Language::ENGLISH, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Platform::SetSystemLanguage(c.system);
        Settings().SetInt("language", c.language);
        urls->opened.clear();
        agreementUI->TermButton();
        agreementUI->PrivacyButton();
        ASSERT_EQ(urls->opened.size(), 2u);
        // PageAddress takes the privacy page as its first flag and the Korean one as its second.
        EXPECT_EQ(urls->opened[0], AgreementUI::PageAddress(false, c.korean));
        EXPECT_EQ(urls->opened[1], AgreementUI::PageAddress(true, c.korean));
    }
    // Were the two addresses equal, the rows above would pass whichever page was opened.
    EXPECT_NE(AgreementUI::PageAddress(false, true), AgreementUI::PageAddress(false, false));
    Settings().SetString("termsUrl", "https://terms.example/other");
    EXPECT_EQ(AgreementUI::PageAddress(false, false), "https://terms.example/other") << "a setting of the build";
}

}  // namespace
