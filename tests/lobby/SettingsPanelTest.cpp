// The settings panel over the sample lobby: the stored switches, taps, what a close writes and
// sends, the link reward, the language panel, the links and the developer panel.
#include "tests/lobby/LobbyFixture.h"

#include "client/SoundManager.h"
#include "data/MultiString.h"
#include "engine/Platform.h"
#include "engine/devices/Devices.h"
#include "engine/devices/LocalClipboard.h"
#include "engine/devices/LocalForumKit.h"
#include "engine/devices/LocalUrlOpener.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "lobby/LanguageUI.h"
#include "lobby/OptionSwitch.h"
#include "lobby/OptionUI.h"
#include "online/ExceptionLogCheck.h"

#include <gtest/gtest.h>

namespace {

using lobbytest::OnlineLobby;
using lobbytest::SampleLobby;

// The order is shared: Working, Copies, Knobs and the expected vectors in the tests all list
// sound, music, vibration, push and night push at these same indexes. The panel's SwitchClick
// counts from 1 instead, so push is index 3 here but switch 4 there.
constexpr const char* kKeys[5] = {"seOn", "bgmOn", "vibrateOn", "agree_push", "agree_push_night"};

// Fixture for the offline panel tests. A switch's state exists in several places: the panel's
// working values, the login manager's copies, the knob on screen and the settings store. The
// helpers read the first three as vectors in one order, so a test can compare a whole set at once
// and see which place lags behind.
class SettingsPanel : public SampleLobby {
protected:
    SettingsPanel() {
        // The tests read SoundManager::instance directly, so one has to exist; it is created only
        // when no earlier one is there.
        if (SoundManager::instance == nullptr) engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    }
    OptionUI* Panel() {
        // Enter may give no lobby. The null is passed on and the tests assert on it before using
        // the panel.
        LobbyUI* lobby = Enter();
        return lobby != nullptr ? lobby->optionUI : nullptr;
    }
    static std::vector<bool> Working(const OptionUI& panel) {
        return {panel.seOn, panel.bgmOn, panel.vibrateOn, panel.pushOn, panel.pushNightOn};
    }
    static std::vector<bool> Copies() {
        return {LoginManager::seOn, LoginManager::bgmOn, LoginManager::vibrateOn, LoginManager::pushOn,
                LoginManager::pushNightOn};
    }
    static std::vector<bool> Knobs(const OptionUI& panel) {
        std::vector<bool> on;
        for (const OptionSwitch* s : panel.optionSwitchs) on.push_back(s->KnobOn());
        return on;
    }
    // Lets the knob finish its slide, during which a further tap on the switch is ignored. The
    // limit of 120 frames makes a switch that does not settle end in a failed check and not in an
    // endless loop.
    void RunUntilStill(const OptionSwitch& s) {
        for (int frame = 0; frame < 120 && s.switchMove; ++frame) app->RunFrames(1);
    }
};

// Shows the reading rule for stored values: a missing key means on, 1 means on, and another number
// such as 0 or 2 means off.
TEST_F(SettingsPanel, TheStoredSwitchesStartThePanelAndItsCopies) {
    struct Case {
        const char* name;
        // Only the keys that differ from a fresh install; the unlisted ones stay deleted and so
        // read as on.
        std::vector<std::pair<const char*, int>> stored;
        std::vector<bool> on;
    };
    const Case cases[] = {
        {"a fresh install: all on", {}, {true, true, true, true, true}},
        {"2 is not 1: off", {{"seOn", 2}}, {false, true, true, true, true}},
        {"each off", {{"bgmOn", 0}, {"vibrateOn", 0}, {"agree_push", 0}, {"agree_push_night", 0}},
         {true, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SettingsStore& settings = engine::SettingsStore::Main();
        // All five keys go first, otherwise a 0 stored by one case would still be there in the
        // next.
        for (const char* key : kKeys) settings.DeleteKey(key);
        for (const auto& [key, value] : c.stored) settings.SetInt(key, value);
        // A new panel is built for each case, since the stored values are read when the panel
        // starts.
        OptionUI* panel = engine::GameObject::Create("OptionUI")->AddComponent<OptionUI>();
        EXPECT_EQ(Working(*panel), c.on);
        EXPECT_EQ(Copies(), c.on) << "the login manager's copies are set at the panel's start";
        EXPECT_EQ(Knobs(*panel), c.on);
        engine::GameObject::Destroy(panel->gameObject());
    }
}

// Separates what a tap changes at once from what waits for the close. Sound and music reach the
// sound manager with the tap, while the store is written, and the login manager's copies are
// updated, in UIOff.
TEST_F(SettingsPanel, TapsFlipAtOnceForSoundAndTheCloseWritesEverySwitch) {
    OptionUI* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->optionSwitchs.size(), 5u);
    EXPECT_EQ(panel->languageLabel->text(), MultiString::Text("word_option_english"));
    panel->UIOn();
    OptionSwitch& music = *panel->optionSwitchs[1];
    music.SwitchClick();
    EXPECT_FALSE(SoundManager::instance->bgmOn) << "music stops at once";
    // The default of 1 makes a missing key and a stored 1 look alike; either way the 0 from the
    // tap has not been written yet.
    EXPECT_EQ(engine::SettingsStore::Main().GetInt("bgmOn", 1), 1) << "stored only at the close";
    // Tapped again with no frame in between, so the slide is still under way. Had this tap
    // counted, bgmOn would be back to true.
    music.SwitchClick();
    EXPECT_FALSE(panel->bgmOn) << "a second tap waits for the slide";
    RunUntilStill(music);
    EXPECT_FALSE(music.KnobOn());
    OptionSwitch& vibration = *panel->optionSwitchs[2];
    vibration.SwitchClick();
    RunUntilStill(vibration);
    EXPECT_TRUE(LoginManager::vibrateOn) << "vibration follows at the close";
    panel->optionSwitchs[0]->SwitchClick();
    EXPECT_FALSE(SoundManager::instance->seOn);
    // The switches are numbered 1 to 5, so 6 is refused with false and changes nothing.
    EXPECT_FALSE(panel->SwitchClick(6)) << "no such switch";
    panel->UIOff();
    EXPECT_FALSE(panel->IsOpen());
    // Sound, music and vibration were each turned off once, and the two push switches were not
    // touched. These are stored as 1 all the same, because the close writes every key.
    const std::vector<int> stored{0, 0, 0, 1, 1};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(kKeys[i]);
        // The default of -1 tells a key that was not written apart from one written as 0.
        EXPECT_EQ(engine::SettingsStore::Main().GetInt(kKeys[i], -1), stored[i]);
    }
    EXPECT_EQ(Copies(), (std::vector<bool>{false, false, false, true, true}));
}

// Languages are numbered from 1. A pick takes effect both on confirm and on leaving with the back
// key, but the lobby is reloaded only when the pick differs from the language in use.
TEST_F(SettingsPanel, TheLanguagePanelAppliesAPickOnConfirmOrCloseAndReloadsTheLobby) {
    struct Case {
        const char* name;
        int pick;  // 0 none
        bool confirm;
        bool reloads;
    };
    const Case cases[] = {
        {"picked and confirmed", 1, true, true},
        {"picked and closed with the back key", 3, false, true},
        {"the current language", 2, true, false},
        {"nothing picked", 0, false, false},
    };
    OptionUI* panel = Panel();
    ASSERT_NE(panel, nullptr);
    LanguageUI* language = panel->languageUI;
    ASSERT_NE(language, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from language 2 in both places, the store and the login manager's
        // copy, since the case before may have changed them.
        engine::SettingsStore::Main().SetInt("language", 2);
        LoginManager::language = 2;
        // Cleared so that a "Lobby" found below can only come from this case.
        LoadingSceneController::nextScene.clear();
        panel->UIOn();
        panel->LanguageButtonClick();
        EXPECT_TRUE(language->IsOpen());
        EXPECT_EQ(language->langButtons[1]->normalSprite(), "common_box_109") << "the stored language is marked";
        // Button indexes start at 0 and picks at 1, so pick 3 runs langButtons[2]. Pick 0 touches
        // no button.
        if (c.pick > 0) language->langButtons[c.pick - 1]->onClick.Execute();
        if (c.confirm) {
            language->ChangeButtonClick();
        } else {
            // Plays the back key by running the first entry of the lobby's escape list, which is
            // the language panel's while that is open on top.
            LobbyUI::instance->escActionList.RunFirst();
        }
        // A pick of 3 closed with the back key expects 3; no pick, or the pick of the current
        // language, expects the starting 2.
        const int now = c.reloads ? c.pick : 2;
        EXPECT_EQ(LoginManager::language, now);
        EXPECT_EQ(engine::SettingsStore::Main().GetInt("language", 0), now);
        EXPECT_EQ(LoadingSceneController::nextScene, c.reloads ? "Lobby" : "");
        if (language->IsOpen()) language->UIOff();
        panel->UIOff();
        // The pending pick would otherwise carry over, and the "nothing picked" case would no
        // longer begin without one.
        language->tempLang = 0;
    }
    EXPECT_STREQ(OptionUI::LanguageNameCode(9), "");
    EXPECT_STREQ(OptionUI::LanguageNameCode(4), "word_option_SimplifiedCN");
}

// Outside Korean the links and the mail go to the URL opener; with Korean set they go to the forum
// kit. The local devices record what was opened, and the test reads those records.
TEST_F(SettingsPanel, TheLinksGoToTheirPagesAndTheFeedbackMailCarriesTheDevice) {
    OptionUI* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // The cast is unchecked and relies on the device set holding the local URL opener.
    auto& urls = static_cast<engine::LocalUrlOpener&>(*engine::Devices::Main().urls);
    urls.opened.clear();
    panel->TermButton();
    panel->PrivacyButton();
    panel->FeedbackButtonClick();
    ASSERT_EQ(urls.opened.size(), 3u);
    EXPECT_EQ(urls.opened[0], "https://runslash.example/terms");
    EXPECT_EQ(urls.opened[1], "https://runslash.example/privacy");
    const std::string& mail = urls.opened[2];
    // rfind with start position 0 can match only at the very beginning, so this is a starts-with
    // test.
    EXPECT_EQ(mail.rfind("mailto:support@runslash.example?subject=", 0), 0u) << mail;
    // The mail text is percent-encoded: %20 stands for a space and %3A for the colon, so this is
    // "Device Model : Headless Device".
    EXPECT_NE(mail.find("Device%20Model%20%3A%20Headless%20Device"), std::string::npos) << mail;
    EXPECT_NE(mail.find("Player%20ID%20%3A%20P1"), std::string::npos) << mail;
    EXPECT_EQ(mail.find(' '), std::string::npos);
    // A space becomes %20 and not a plus sign, a real plus becomes %2B, and the line break becomes
    // %0A.
    EXPECT_EQ(OptionUI::EscapeURL("a b+c\n"), "a%20b%2Bc%0A");

    // Both the system language and the stored language are set to Korean, and the forum ids are
    // stored before the buttons are pressed again.
    engine::Platform::SetSystemLanguage(engine::Platform::Language::KOREAN);
    engine::SettingsStore::Main().SetInt("language", 1);
    engine::SettingsStore::Main().SetString("forumTermsPostId", "77");
    engine::SettingsStore::Main().SetString("forumFeedbackBoardId", "5");
    panel->TermButton();
    panel->FeedbackButtonClick();
    const auto& forum = static_cast<engine::LocalForumKit&>(*engine::Devices::Main().forum);
    EXPECT_EQ(forum.postsOpened, std::vector<std::string>{"77"});
    EXPECT_EQ(forum.boardsOpened, std::vector<std::string>{"5"});
    EXPECT_EQ(urls.opened.size(), 3u) << "the Korean pages are the forum's";
    // The language override is global to the platform, so it is taken back here for the tests that
    // follow.
    engine::Platform::Reset();

    panel->IdCopyButton();
    EXPECT_EQ(engine::Devices::Main().clipboard->GetText(), "P1");
}

TEST_F(SettingsPanel, TheLogViewJoinsTheCollectedErrors) {
    OptionUI* panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto* log = engine::GameObject::Create("ExceptionLogCheck")->AddComponent<ExceptionLogCheck>();
    panel->logLabel->SetText("before");
    panel->LogOn();
    EXPECT_EQ(panel->logLabel->text(), "before") << "an empty list leaves the label";
    log->errorList = {"bad", "stack"};
    panel->LogOn();
    EXPECT_TRUE(panel->logObj->activeSelf());
    // The dashes stand on a line of their own between two entries, with none after the last.
    EXPECT_EQ(panel->logLabel->text(), "bad\n-------------\nstack");
    panel->CopyLog();
    EXPECT_EQ(engine::Devices::Main().clipboard->GetText(), "bad\n-------------\nstack");
    panel->LogOff();
    EXPECT_FALSE(panel->logObj->activeSelf());
}

#ifdef RUNSLASH_DEBUG_TOOLS
// Built only with RUNSLASH_DEBUG_TOOLS defined. It clicks the steppers past their ends to show
// that they stop there and do not wrap around.
TEST_F(SettingsPanel, TheDeveloperPanelStartsTestStagesAndStepsItsChoices) {
    OptionUI* panel = Panel();
    ASSERT_NE(panel, nullptr);
    panel->TestButtonClick();
    EXPECT_TRUE(panel->testUI->activeSelf());
    panel->TutorialButtonClick();
    EXPECT_EQ(LoadingSceneController::nextScene, "Game");
    EXPECT_EQ(LoginManager::tutorialName, "stage_1");
    EXPECT_TRUE(LoginManager::tutorialRetry);
    // The tutorial button left its choice in statics of the login manager, where a later test that
    // starts a stage would find it.
    LoginManager::tutorialRetry = false;
    LoginManager::tutorialName.clear();
    panel->MoveSpeedButtonClick();
    EXPECT_EQ(LoginManager::moveSpeedTest, 8);
    EXPECT_EQ(panel->moveSpeedLabel->text(), "Speed : 8");
    panel->MoveSpeedButtonClick();
    EXPECT_EQ(LoginManager::moveSpeedTest, 10);
    // Nine clicks are more than the list has entries, so the value must come to rest at 5.
    for (int i = 0; i < 9; ++i) panel->DailyBuffRightButton();
    EXPECT_EQ(panel->dailyBuff, 5) << "up to the list's length";
    panel->DailyDebuffLeftButton();
    EXPECT_EQ(panel->dailyDebuff, 0);
    panel->StageLeftButton();
    EXPECT_EQ(panel->selectStage, 1) << "no test stage 0";
    panel->TestUIOff();
    EXPECT_FALSE(panel->testUI->activeSelf());
}
#endif

// The push statistic on the embedded back end, read back from it.
class SettingsPush : public OnlineLobby {};

// What counts is the state at the close compared with the one before, not the number of taps.
// Three taps on push end at off and send 0, while two taps end where they began and send nothing.
// Night push off with push still on sends 1.
TEST_F(SettingsPush, ThePushStatisticIsSentOnlyWhenTheClosedValueChanged) {
    struct Case {
        const char* name;
        std::vector<int> taps;  // switch numbers, in order
        int statistic;          // 7 = not sent
    };
    const Case cases[] = {
        {"nothing changed", {}, 7},
        {"off, on and off again before closing", {4, 4, 4}, 0},
        {"night push off", {5}, 1},
        {"off and on again", {4, 4}, 7},
    };
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    OptionUI* panel = lobby->optionUI;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 7 is a marker outside the values sent here, so reading it back proves that no update
        // arrived.
        SetStatistic("Push", 7);
        // The login manager's copies and the panel's working values start equal, so only the taps
        // of this case can make a difference.
        LoginManager::pushOn = LoginManager::pushNightOn = panel->pushOn = panel->pushNightOn = true;
        panel->UIOn();
        // Goes straight to the panel by switch number, so repeated taps count without waiting for
        // a knob to slide.
        for (const int tap : c.taps) panel->SwitchClick(tap);
        panel->UIOff();
        // Leaves a few frames for the update to reach the back end before it is read.
        app->RunFrames(3);
        EXPECT_EQ(Statistic("Push"), c.statistic);
    }
}

// firstLink carries the state of the reward: at 1 it waits to be collected and the mark shows, at
// 2 it has been paid. The same button collects it once and afterwards only reports that the
// account is linked.
TEST_F(SettingsPush, TheLinkRewardIsPaidOnceForALinkedAccount) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    Player& player = *LoginManager::player;
    player.linkedAccountId = "player@games.example";
    player.firstLink = 1;
    OptionUI* panel = lobby->optionUI;
    panel->UIOn();
    EXPECT_EQ(panel->googleLabel->text(), "player@games.example");
    EXPECT_TRUE(panel->linkRewardMark->activeSelf());
    const int jewels = player.GetJewel();
    panel->GoogleButtonClick();
    EXPECT_EQ(player.firstLink, 2);
    EXPECT_GT(player.GetJewel(), jewels) << "the sample's link_reward_jewel";
    EXPECT_FALSE(panel->linkRewardMark->activeSelf());
    EXPECT_FALSE(panel->linkRedDotObj->activeSelf());
    // The lobby must accept input again once the reward has been granted.
    EXPECT_FALSE(lobby->blockObj);
    const int paid = player.GetJewel();
    panel->GoogleButtonClick();
    EXPECT_EQ(player.GetJewel(), paid);
    EXPECT_EQ(lobby->lastTextPopup, MultiString::Text("message_alreadyLinked"));
}

}  // namespace
