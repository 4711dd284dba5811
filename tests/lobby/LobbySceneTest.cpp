// The lobby built from its template over the sample pack: its panels, its entry checks, the back
// key, the 05:00 reload and the top bar, as a player meets them.
#include "tests/lobby/LobbyFixture.h"

#include "client/PopupObj.h"
#include "engine/FindChild.h"
#include "engine/Input.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "equipment/InventoryUI.h"
#include "events/AttendanceUI.h"
#include "lobby/LobbyPanel.h"
#include "lobby/OptionUI.h"
#include "lobby/PlayerInfoUI.h"
#include "lobby/StaminaRecoverTimer.h"
#include "modes/HardModeUI.h"
#include "modes/StageSelectUI.h"
#include "online/Timer.h"
#include "profile/SaveText.h"
#include "shop/packages/DiscountFreePackageUI.h"
#include "shop/ShopUI.h"
#include "shop/passes/PassRootUI.h"
#include "shop/passes/SeasonPassUI.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using lobbytest::SampleLobby;
using engine::DateTime;

// Enters the lobby on a prepared player and clock, then reads the results from its public fields:
// the chain of checks that ran, the roll-over's record, the list of panels the back key closes,
// and the labels. Player, tutorial flags and settings are static or global, so they are set before
// entry and put back where a later step depends on them. The rules for the reset time, the game
// day, the stage shown, the count-up step and the countdown text are static functions and are
// tested without a lobby. Time and input move on only as the tests run frames.
class LobbyScene : public SampleLobby {
protected:
    // One frame with the key down and one with it up, so that the next call counts as a new press
    // and not as the same one held.
    void PressBack() {
        engine::Input::PressKey(engine::KeyCode::Escape);
        app->RunFrames(1);
        engine::Input::ReleaseKey(engine::KeyCode::Escape);
        app->RunFrames(1);
    }
};

TEST_F(LobbyScene, EntryMakesEveryPanelClosed) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    const std::vector<std::pair<const char*, LobbyPanel*>> panels{
        {"shop", lobby->shopUI},         {"season pass", lobby->seasonPassUI}, {"pass root", lobby->passRootUI},
        {"attendance", lobby->attendanceUI}, {"inventory", lobby->inventoryUI},  {"hard mode", lobby->hardStageUI},
        {"discount package", lobby->discountFreePackageUI}};
    // Every panel must exist already at entry, since the other tests use these pointers without
    // checking them again.
    for (const auto& [name, panel] : panels) {
        SCOPED_TRACE(name);
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->IsOpen());
    }
    EXPECT_NE(lobby->passRootUI->stagePassUI, nullptr);
    EXPECT_NE(lobby->passRootUI->huntingPassUI, nullptr);
    EXPECT_NE(lobby->optionUI, nullptr);
    EXPECT_FALSE(lobby->rollOver.newDay) << "the last login was earlier the same game day";
    // Compares the whole list, so a check that is missing, added or moved fails here. The chain is
    // the one for an entry without a running tutorial.
    EXPECT_EQ(lobby->checkChain, (std::vector<std::string>{"unlock", "seasonPass", "levelUp", "event", "attendance",
                                                           "redDot", "lobbyPackage", "packagePopup", "infiniteRank",
                                                           "tournamentStart", "postTimer"}));
}

TEST_F(LobbyScene, TheReloadIsArmedForTheNext0500) {
    struct Case {
        const char* name;
        DateTime now;
        DateTime reload;
    };
    // The reset is 05:00 of the same day only while the clock stands before it. 05:00 itself
    // already belongs to the next reset; otherwise a lobby entered at that moment would be armed
    // to reload at once.
    const Case cases[] = {
        {"04:59 reloads the same day", DateTime::Of(2027, 1, 6, 4, 59, 0), DateTime::Of(2027, 1, 6, 5, 0, 0)},
        {"05:00 reloads the next day", DateTime::Of(2027, 1, 6, 5, 0, 0), DateTime::Of(2027, 1, 7, 5, 0, 0)},
        {"23:00 reloads the next day", DateTime::Of(2027, 1, 6, 23, 0, 0), DateTime::Of(2027, 1, 7, 5, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LobbyUI::NextReset(c.now), c.reload);
    }
}

TEST_F(LobbyScene, At0500TheNoticeShowsAndTheStartSceneReloadsWithoutANewSignIn) {
    // Two seconds before the reset, and set before entry because entry arms the timer.
    SetServerTime(DateTime::Of(2027, 1, 6, 4, 59, 58));
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->resetTimer->endTime, DateTime::Of(2027, 1, 6, 5, 0, 0));
    // The reset falls due after 2 of these 3 seconds, so the notice has been up for about 1. The 2
    // seconds run further down take it past its full 2.
    app->RunSeconds(3.0);
    EXPECT_TRUE(lobby->resetPopup->activeSelf()) << "the notice shows before the reload";
    EXPECT_TRUE(LoadingSceneController::nextScene.empty()) << "the notice shows for 2 seconds first";
    app->RunSeconds(2.0);
    EXPECT_EQ(LoadingSceneController::nextScene, "Start");
    EXPECT_TRUE(LoginManager::restart) << "the start scene resumes the account without a sign-in";
}

TEST_F(LobbyScene, TheBackKeyClosesTheNewestPanelThenAsksToQuit) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    lobby->attendanceUI->UIOff();
    // The list must start empty for the count of 2 below to stand for the shop and the options
    // alone.
    ASSERT_TRUE(lobby->escActionList.empty());
    lobby->shopUI->UIOn();
    lobby->optionUI->UIOn();
    // Opening the shop again neither adds a second entry nor moves it to the newest place: the
    // options still close first below. A second entry would cost the player an extra press.
    lobby->shopUI->UIOn();
    EXPECT_EQ(lobby->escActionList.size(), 2u) << "a panel opened twice is listed once";

    PressBack();
    EXPECT_FALSE(lobby->optionUI->IsOpen()) << "the newest first";
    EXPECT_TRUE(lobby->shopUI->IsOpen());
    PressBack();
    EXPECT_FALSE(lobby->shopUI->IsOpen());

    PressBack();
    // The confirmation is made when first asked for, so the pointer is checked only after the
    // press that asks.
    ASSERT_NE(lobby->quitPopup, nullptr);
    EXPECT_TRUE(lobby->quitPopup->ui->activeSelf()) << "nothing open: the quit confirmation";
    EXPECT_EQ(lobby->quitPopup->bodyLabel->text(), MultiString::Text("message_gameQuit"));
    // While the confirmation is up, the back key takes it down again and does not count as a yes.
    PressBack();
    EXPECT_FALSE(lobby->quitPopup->ui->activeSelf()) << "pressed again, it closes";
    EXPECT_FALSE(app->quitRequested());
}

TEST_F(LobbyScene, TheBackKeyDoesNothingUnderATutorialOrTheEscapeLock) {
    struct Case {
        const char* name;
        bool tutorial;
        bool lock;
    };
    const Case cases[] = {{"a tutorial runs", true, false}, {"the escape lock", false, true}};
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lobby->shopUI->UIOn();
        // Set after the shop is open, so the press finds a panel that it would close without the
        // flag.
        LoginManager::tutorialOn = c.tutorial;
        lobby->escapeLock = c.lock;
        PressBack();
        EXPECT_TRUE(lobby->shopUI->IsOpen());
        // tutorialOn is static, and both flags would hold on into the next case, where each has to
        // be tested alone.
        LoginManager::tutorialOn = false;
        lobby->escapeLock = false;
        lobby->shopUI->UIOff();
    }
    // Still null after both cases: a blocked press does not fall through to the quit confirmation
    // either.
    EXPECT_EQ(lobby->quitPopup, nullptr);
}

TEST_F(LobbyScene, ASecondControllerGoesAtOnce) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    lobby->shopUI->UIOn();
    // The pointer is not used again, because the component may already be destroyed once the frame
    // below has run.
    auto* second = engine::GameObject::Create("Second")->AddComponent<LobbyUI>();
    (void)second;
    app->RunFrames(1);
    EXPECT_EQ(LobbyUI::instance, lobby);
    // The shop opened before the second controller came is still listed, so the back key would
    // still close it.
    EXPECT_EQ(lobby->escActionList.size(), 1u) << "the first keeps its back-key list";
}

TEST_F(LobbyScene, ALeftRunningTutorialRunsOnlyTheTutorialCheck) {
    // Must be set before entry, which chooses between the full chain and the single tutorial
    // check. As the roll-over does not run on this path, the new day's work is left undone.
    LoginManager::tutorialOn = true;
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->checkChain, std::vector<std::string>{"tutorial"});
    EXPECT_FALSE(lobby->rollOver.ran);
    EXPECT_EQ(lobby->playerInfoUI->goldLabel->text(), "0") << "the top bar is still drawn";
}

TEST_F(LobbyScene, TheRollOverRunsOncePerGameDay) {
    // 04:30 is before 05:00, so this login still belongs to the game day of 4 January.
    LoginManager::player->lastLoginTime = DateTime::Of(2027, 1, 5, 4, 30, 0);
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    EXPECT_TRUE(lobby->rollOver.newDay);
    EXPECT_TRUE(lobby->rollOver.attendanceOpened);
    EXPECT_TRUE(lobby->attendanceUI->IsOpen());
    EXPECT_LT((ServerTime() - LoginManager::player->lastLoginTime).TotalSeconds(), 1.0) << "stamped at entry";
    // The record describes the latest check and is not a running total: newDay goes back to false
    // although the first check had set it. Entry has already stamped the login time, which is what
    // makes this a repeat.
    lobby->CheckAttendance();
    EXPECT_FALSE(lobby->rollOver.newDay) << "a second entry of the same game day";
    EXPECT_EQ(lobby->rollOver.checkedSaves, 1) << "only the piggy bank's save";
}

// Replacements of the save file: its temporary file stands beside it when the hook runs.
std::filesystem::path saveFolder;
// Kept at namespace scope because the hook below is a lambda without captures. The test sets both
// variables afresh before it installs the hook.
int saveFileWrites = 0;

TEST_F(LobbyScene, ANewDaysEntryWritesTheSaveFileOnceWithEverythingTheRollOverChanged) {
    LoginManager::player->lastLoginTime = DateTime::Of(2027, 1, 4, 12, 0, 0);
    saveFolder = folder;
    saveFileWrites = 0;
    // Installed before entry, since the writes to be counted happen during it.
    engine::Files::SetBeforeReplace([] {
        for (const auto& entry : std::filesystem::directory_iterator(saveFolder)) {
            // starts_with gives a bool, so each matching temporary file adds 1 and every other
            // file in the folder adds 0.
            saveFileWrites += entry.path().filename().string().starts_with("Data_P1.bin.tmp-");
        }
    });
    LobbyUI* lobby = Enter();
    // Removed before the first ASSERT: a failed one returns from the test and would leave the hook
    // in place for the tests that follow.
    engine::Files::SetBeforeReplace(nullptr);
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(lobby->rollOver.newDay);
    // Three saves are asked for, of the local and checked kinds together, yet the file is replaced
    // once: the requests of one entry end in a single write.
    EXPECT_EQ(lobby->rollOver.localSaves + lobby->rollOver.checkedSaves, 3) << "the saves the roll-over asks for";
    EXPECT_EQ(saveFileWrites, 1);
    const auto file = account->ReadLocalSaveFile();
    ASSERT_TRUE(file.has_value());
    // The search text stops before the closing quote, so it fixes how the stored value begins and
    // leaves open whether more follows.
    EXPECT_NE(file->data2.find("\"lastLoginTime\":\"" + SaveText::DateText(LoginManager::player->lastLoginTime)),
              std::string::npos)
        << file->data2;
    // The file must equal what the player would serialize now. A change made by the roll-over
    // after the write would show up as a difference here.
    EXPECT_EQ(file->data2, LoginManager::player->GetPlayerDataNewString()) << "the attendance and daily resets saved";
}

TEST_F(LobbyScene, AClockMovedBackOnlyRestampsTheLastLogin) {
    // Later than the fixture's clock, as if the device had been set back since the last login.
    LoginManager::player->lastLoginTime = DateTime::Of(2027, 1, 9, 12, 0, 0);
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    EXPECT_TRUE(lobby->rollOver.clockBack);
    EXPECT_FALSE(lobby->rollOver.newDay);
    // A clock set back earns no new day. The one local save keeps the corrected stamp; left as it
    // was, the last login would stay ahead of the clock.
    EXPECT_EQ(lobby->rollOver.checkedSaves, 0);
    EXPECT_EQ(lobby->rollOver.localSaves, 1);
    EXPECT_LT((ServerTime() - LoginManager::player->lastLoginTime).TotalSeconds(), 1.0) << "stamped at entry";
}

TEST(LobbyDay, ANewGameDayBeginsAt0500) {
    struct Case {
        const char* name;
        DateTime last;
        DateTime now;
        bool newDay;
    };
    // Take 5 hours off both times and compare the dates. 23:00 on the 5th becomes 18:00 and 04:30
    // on the 6th becomes 23:30, both on the 5th, so the day is the same. 03:00 on the 5th becomes
    // 22:00 on the 4th, so the day is new. A date of MinValue must count as a new day too.
    const Case cases[] = {
        {"23:00 then 04:30 next day", DateTime::Of(2027, 1, 5, 23, 0, 0), DateTime::Of(2027, 1, 6, 4, 30, 0), false},
        {"03:00 then 04:30 next day", DateTime::Of(2027, 1, 5, 3, 0, 0), DateTime::Of(2027, 1, 6, 4, 30, 0), true},
        {"04:59 then 05:00", DateTime::Of(2027, 1, 5, 4, 59, 0), DateTime::Of(2027, 1, 5, 5, 0, 0), true},
        {"05:00 then 23:59", DateTime::Of(2027, 1, 5, 5, 0, 0), DateTime::Of(2027, 1, 5, 23, 59, 0), false},
        {"two days on", DateTime::Of(2027, 1, 5, 12, 0, 0), DateTime::Of(2027, 1, 7, 4, 0, 0), true},
        {"never logged in", DateTime::MinValue(), DateTime::Of(2027, 1, 5, 12, 0, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LobbyUI::NewGameDay(c.last, c.now), c.newDay);
    }
}

TEST_F(LobbyScene, TheProgressLabelCountsABossMapOnlyForAStageWithABoss) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    // The sample's stages have five maps; stage 3 ends at its boss, 1, 2 and 6 have none.
    struct Case {
        int stage;
        int total;
    };
    // A stage without a boss counts its 5 maps, while stage 3 counts 5 + 1 = 6. The total shows on
    // both sides of the slash because the stage is cleared.
    for (const Case c : {Case{1, 5}, Case{2, 5}, Case{3, 6}, Case{6, 5}}) {
        SCOPED_TRACE(c.stage);
        // One stage further on makes the tested stage a cleared one, which is why its label shows
        // full progress.
        LoginManager::player->nowStage = c.stage + 1;
        lobby->SetStageClearMapLabel(c.stage);
        const std::string total = std::to_string(c.total);
        EXPECT_EQ(lobby->stageClearMapLabel->text(), MultiString::Text("word_processivity") + " : " + total + " / " + total);
    }
}

TEST_F(LobbyScene, TheStageShownIsTheLastPlayedWithinTheChapterStages) {
    struct Case {
        const char* name;
        int nowStage;
        int lastPlayed;  // 0: none kept
        bool checkNext;
        int shown;
    };
    const int last = DBManager::instance->GetStageNum();
    // The kept stage wins over the current one unless a clear was just made. Then the current
    // stage is shown: 3 in the third case, not 1 + 1 = 2. The result is held between 1 and the
    // last chapter stage, so 0 gives 1 and last + 4 gives last.
    const Case cases[] = {
        {"none kept: the current stage", 2, 0, false, 2},
        {"an earlier stage played last", 3, 1, false, 1},
        {"after a clear: the next stage", 3, 1, true, 3},
        {"a new profile at stage 0", 0, 0, false, 1},
        {"past the chapter stages", last + 4, 0, false, last},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the stage kept by the case before; without this the cases marked 0 would find
        // one.
        engine::SettingsStore::Main().DeleteAll();
        // The key ends in the player's id, so accounts on one device keep separate choices.
        if (c.lastPlayed > 0) engine::SettingsStore::Main().SetInt("lastPlayStage" + LoginManager::GetPlayerId(), c.lastPlayed);
        LoginManager::player->nowStage = c.nowStage;
        LoginManager::player->checkNextStage = c.checkNext;
        EXPECT_EQ(LobbyUI::RestoredStage(), c.shown);
        // The flag is used up by the call, so one clear moves the shown stage on only once.
        EXPECT_FALSE(LoginManager::player->checkNextStage);
    }
}

TEST_F(LobbyScene, TheArrowsStepThroughTheChapterStagesWithoutStoringTheChoice) {
    LoginManager::player->nowStage = 3;
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    auto* left = engine::FindChildComponent<engine::UIButton>(lobby->gameObject(), "StageLeftButton");
    auto* right = engine::FindChildComponent<engine::UIButton>(lobby->gameObject(), "StageRightButton");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    const std::string progress = lobby->stageClearMapLabel->text();
    // From stage 3, two taps reach 1 and the third must change nothing.
    for (int tap = 0; tap < 3; ++tap) left->onClick.Execute();
    EXPECT_EQ(lobby->GetSelectStage(), 1) << "no stage below 1";
    EXPECT_EQ(lobby->stageButtonLabel->text(), "1");
    const int last = DBManager::instance->GetStageNum();
    // From stage 1, last - 1 taps reach the end, so last + 2 leaves three that must have no
    // effect.
    for (int tap = 0; tap < last + 2; ++tap) right->onClick.Execute();
    EXPECT_EQ(lobby->GetSelectStage(), last) << "no stage past the chapter stages";
    // The fallback is 0, so reading 3 shows that a stage is stored and that none of the arrow taps
    // replaced it.
    EXPECT_EQ(engine::SettingsStore::Main().GetInt("lastPlayStage" + LoginManager::GetPlayerId(), 0), 3)
        << "the choice kept is the one played";
    // The arrows change the selected stage and its button, but the progress text keeps what it
    // showed at entry.
    EXPECT_EQ(lobby->stageClearMapLabel->text(), progress);

    auto* stageButton = engine::FindChildComponent<engine::UIButton>(lobby->gameObject(), "StageButton");
    ASSERT_NE(stageButton, nullptr);
    stageButton->onClick.Execute();
    ASSERT_NE(lobby->stageSelectUI, nullptr);
    EXPECT_TRUE(lobby->stageSelectUI->IsOpen());
}

TEST_F(LobbyScene, TheTutorialRetryToggleIsUsableOnceTheStagesTutorialIsCleared) {
    struct Case {
        const char* name;
        bool cleared;
        bool retry;
        bool usable;
        const char* label;
    };
    const Case cases[] = {
        {"not cleared yet: shown on, not usable", false, false, false, "On"},
        {"cleared, retry off", true, false, true, "Off"},
        {"cleared, retry on", true, true, true, "On"},
    };
    // No sample chapter stage names a tutorial; stage 2 names the first stage's here.
    const auto row = DBManager::instance->GetStageData(2);
    ASSERT_NE(row, nullptr);
    // Puts the row and the static retry flag back in its destructor, which also runs when a failed
    // ASSERT leaves the test early. The old name is copied into it before the row is changed.
    struct Restore {
        std::shared_ptr<StageData> row;
        std::string tutorial;
        ~Restore() {
            row->tutorial = tutorial;
            LoginManager::tutorialRetry = false;
        }
    } restore{row, row->tutorial};
    row->tutorial = "stage_1";
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(lobby->tutorialCheckButton, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginManager::player->tutorialClearDic.Clear();
        if (c.cleared) LoginManager::player->tutorialClearDic.Set("stage_1", {1, true});
        LoginManager::tutorialRetry = c.retry;
        // Stepping away and back makes the lobby draw the toggle anew from this case's data. From
        // stage 1 or 2 the pair ends on 2, since the left arrow stops at 1.
        lobby->StageLeftButton();
        lobby->StageRightButton();
        ASSERT_EQ(lobby->GetSelectStage(), 2);
        EXPECT_FALSE(lobby->tutorialCheckObj->activeSelf()) << "the arrows hide the toggle";
        EXPECT_EQ(lobby->tutorialCheckButton->interactable(), c.usable);
        EXPECT_EQ(lobby->tutorialCheckButtonLabel->text(), c.label);
    }
    // The last case left retry on, so this press has to turn it off. Another case added after it
    // would change what is expected here.
    lobby->tutorialCheckButton->onClick.Execute();
    EXPECT_FALSE(LoginManager::tutorialRetry);
    EXPECT_EQ(lobby->tutorialCheckButtonLabel->text(), "Off");
}

// ---- The top bar ----

TEST_F(LobbyScene, TheTopBarOpensTheLevelPanelAndTheShopOnTheCurrencysTab) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    PlayerInfoUI& bar = *lobby->playerInfoUI;
    // An ASSERT inside a lambda returns from the lambda alone: a missing button fails the test,
    // but the lines after the tap still run.
    const auto tap = [&](const char* path) {
        auto* button = engine::FindChildComponent<engine::UIButton>(bar.gameObject(), path);
        ASSERT_NE(button, nullptr) << path;
        button->onClick.Execute();
    };
    ASSERT_NE(bar.levelInfoObj, nullptr);
    tap("Level");
    EXPECT_TRUE(bar.levelInfoObj->activeSelf());
    engine::Input::TapPointer({10, 10});
    app->RunFrames(2);
    EXPECT_FALSE(bar.levelInfoObj->activeSelf()) << "a press closes it";

    ASSERT_NE(lobby->shopUI, nullptr);
    tap("Money/Jewel");
    EXPECT_TRUE(lobby->shopUI->IsOpen());
    EXPECT_EQ(lobby->shopUI->shownTab, 3) << "the jewel tab";
    // Closed in between, so that the open shop found below is the work of the gold button and not
    // left over from the jewels.
    lobby->shopUI->UIOff();
    tap("Money/Gold");
    EXPECT_TRUE(lobby->shopUI->IsOpen());
    EXPECT_EQ(lobby->shopUI->shownTab, 4) << "the gold tab";

#ifdef RUNSLASH_DEBUG_TOOLS
    // Built only when RUNSLASH_DEBUG_TOOLS is defined; one press of the test button gives 5
    // experience.
    const int exp = LoginManager::player->exp;
    bar.TestExpUPButton();
    EXPECT_EQ(LoginManager::player->exp, exp + 5);
#endif
}

TEST_F(LobbyScene, StaminaCatchesUpWholePeriodsAndCarriesThePartOver) {
    Player& player = *LoginManager::player;
    const int delay = 5;  // the sample's "stamina_recoverTime", in minutes
    player.stamina = 27;
    // 13 minutes ago: two whole periods of 5 give 2 stamina, 27 + 2 = 29, and the 3 minutes left
    // over count towards the next one. Restarting the period at the present time would lose them.
    player.staminaRecoverStartTime = ServerTime().AddMinutes(-(2 * delay + 3));
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(player.stamina, 29);
    // Compared in whole seconds, because the clock may move on between the entry and this line.
    EXPECT_EQ(player.staminaRecoverStartTime.Ticks() / engine::TimeSpan::kTicksPerSecond,
              ServerTime().AddMinutes(-3).Ticks() / engine::TimeSpan::kTicksPerSecond);
    EXPECT_EQ(lobby->playerInfoUI->staminaLabel->text(), "29 / 30");
    // 29 is still below the maximum of 30, so the countdown goes on.
    EXPECT_TRUE(lobby->playerInfoUI->staminaTimer->gameObject()->activeSelf());
}

TEST_F(LobbyScene, StaminaReachingTheMaximumStopsTheCountdown) {
    Player& player = *LoginManager::player;
    player.stamina = 29;
    // Two days are 576 periods of 5 minutes, but only one point fits, so the result must stop at
    // 30.
    player.staminaRecoverStartTime = ServerTime().AddDays(-2);
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(player.stamina, 30);
    EXPECT_FALSE(lobby->playerInfoUI->staminaTimer->timerOn);
    EXPECT_FALSE(lobby->playerInfoUI->staminaTimer->gameObject()->activeSelf());
}

TEST(StaminaCountdown, ShowsTheTimeLeftOfThePeriodHoursIncluded) {
    struct Case {
        const char* name;
        int delay;
        engine::TimeSpan elapsed;
        const char* shown;
    };
    // The time left is the delay minus the time gone, with hours kept as minutes. Of 300 minutes,
    // 12 gone leaves 288. 7400 of 18000 seconds gone leaves 10600, which is 176 minutes and 40
    // seconds.
    const Case cases[] = {
        {"a fresh 5-minute period", 5, engine::TimeSpan::FromSeconds(0), "05 : 00"},
        {"3 min 20 s into 5", 5, engine::TimeSpan::FromSeconds(200), "01 : 40"},
        {"12 minutes into 300", 300, engine::TimeSpan::FromMinutes(12), "288 : 00"},
        {"2 h 3 min 20 s into 300", 300, engine::TimeSpan::FromSeconds(2 * 3600 + 200), "176 : 40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StaminaRecoverTimer::RemainText(c.elapsed, c.delay), c.shown);
    }
}

TEST_F(LobbyScene, GoldCountsUpOneLeadingDigitAFrame) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    PlayerInfoUI* bar = lobby->playerInfoUI;
    EXPECT_EQ(bar->goldLabel->text(), "0") << "the first value shows at once";
    LoginManager::player->AddGold(12345);
    bar->SetGoldLabel();
    std::vector<std::string> shown;
    // Seven steps reach the target; the spare frames show that the label then stays there. Texts
    // that repeat are noted once, so they do not lengthen the list.
    for (int frame = 0; frame < 12; ++frame) {
        app->RunFrames(1);
        if (shown.empty() || shown.back() != bar->goldLabel->text()) shown.push_back(bar->goldLabel->text());
    }
    // The step is worked out again from what remains each frame: 12345 gives 10000, 2345 and 1345
    // give 1000, 345 down to 145 give 100. The last 45 is less than the floor of 100, so the label
    // lands on the target and does not pass it.
    EXPECT_EQ(shown, (std::vector<std::string>{"10000", "11000", "12000", "12100", "12200", "12300", "12345"}));
}

TEST(CountUp, TheStepIsOneUnitOfTheLeadingDigitAtLeastTheFloor) {
    struct Case {
        const char* name;
        int64_t difference;
        int64_t floor;
        int64_t step;
    };
    // The step is the largest power of ten within the size of the difference, and not less than
    // the floor. It is positive for a loss as well, so -2300 gives 1000. It can exceed the
    // difference, as 45 gives 100, so whoever applies it must stop at the target.
    const Case cases[] = {{"12,345 gold", 12345, 100, 10000}, {"45 gold", 45, 100, 100},
                          {"57 jewels", 57, 10, 10},        {"7 jewels", 7, 10, 10},
                          {"a loss of 2,300", -2300, 100, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlayerInfoUI::CountStep(c.difference, c.floor), c.step);
    }
}

TEST_F(LobbyScene, TheExperienceLabelShowsOneDecimalOrMax) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    Player& player = *LoginManager::player;
    // 1 of 3 is 33.33 percent, cut to one decimal.
    player.exp = 1;
    player.maxExp = 3;
    lobby->playerInfoUI->SetLevelInfo();
    EXPECT_EQ(lobby->playerInfoUI->expLabel->text(), "33.3 %");
    // A maximum of 0 means there is no next level to fill, and dividing by it would give no usable
    // percentage, so a word is shown.
    player.maxExp = 0;
    lobby->playerInfoUI->SetLevelInfo();
    EXPECT_EQ(lobby->playerInfoUI->expLabel->text(), "Max");
}

// A refused start shows the player a sentence of the text table, never a raw word.
TEST_F(LobbyScene, ARefusedStartShowsATextOfTheTable) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    // Emptied first, so the text compared below can only come from this refusal.
    lobby->lastTextPopup.clear();
    EXPECT_FALSE(lobby->HardPlayButtonClick(99));
    EXPECT_EQ(lobby->lastTextPopup, "This stage cannot be started.");
}

}  // namespace
