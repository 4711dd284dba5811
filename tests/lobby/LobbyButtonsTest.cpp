// The lobby's content buttons, dots, mode panel and reward fly-ins, on the lobby the game builds
// from its template over the sample pack.
#include "tests/lobby/LobbyFixture.h"

#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/MultiString.h"
#include "engine/FindChild.h"
#include "engine/Platform.h"
#include "engine/devices/Devices.h"
#include "engine/devices/LocalForumKit.h"
#include "engine/devices/LocalReviewPrompt.h"
#include "engine/devices/LocalUrlOpener.h"
#include "engine/anim/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "client/ReviewPopupObj.h"
#include "events/InvenPostData.h"
#include "events/PostData.h"
#include "events/StartBonusUI.h"
#include "online/Timer.h"
#include "lobby/GetLobbyItemEffect.h"
#include "lobby/ModeUI.h"
#include "lobby/OptionUI.h"
#include "lobby/PlayerInfoUI.h"
#include "modes/PatrolUI.h"
#include "modes/SpecialDungeonUI.h"
#include "modes/InfiniteModeUI.h"
#include "modes/TournamentUI.h"
#include "shop/packages/RemoveAdsUI.h"
#include "shop/SeasonPassData.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using lobbytest::SampleLobby;
using Content = Player::UnlockContents;

// Checks what the lobby shows and opens as the player's profile changes. A test puts values into
// LoginManager's static state, enters the lobby, and after a later change calls the matching
// refresh method, such as SetUnlockButton or CheckPostRedDot, before reading the objects again.
// Buttons are run through their click handlers and the back key through the first entry of
// escActionList. LoginManager outlives a fixture, so the mail lists are emptied on both sides of a
// test, and some tests put back other values themselves.
class LobbyButtons : public SampleLobby {
protected:
    LobbyButtons() {
        LoginManager::postList.clear();
        LoginManager::invenPostList.Clear();
    }
    ~LobbyButtons() override {
        LoginManager::postList.clear();
        LoginManager::invenPostList.Clear();
    }

    // The resize gives the list a slot for each content before it is indexed, so a profile with a
    // shorter list is not written past its end. Slots added this way start locked and the existing
    // ones keep their value.
    static void Unlock(Content content, bool on = true) {
        auto& list = LoginManager::player->unlockList;
        list.resize(Player::kUnlockCount, false);
        list[static_cast<std::size_t>(content)] = on;
    }

    // A dot the lobby does not have counts as unlit, so the checks need no null test of their own.
    static bool Lit(const engine::GameObject* dot) { return dot != nullptr && dot->activeSelf(); }

    // Active state is not looked at, so icons that have landed and hidden themselves are still in
    // the list. The burst test relies on this when it compares counts.
    std::vector<GetLobbyItemEffect*> Icons(const LobbyUI& lobby) const {
        std::vector<GetLobbyItemEffect*> icons;
        for (engine::Transform* child : lobby.rewardEffectRoot->transform().Children()) {
            if (auto* icon = child->gameObject()->GetComponent<GetLobbyItemEffect>()) icons.push_back(icon);
        }
        return icons;
    }
};

TEST_F(LobbyButtons, LockedContentsHideTheirButtonsAndHardModeMovesTheRow) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(lobby->abilityButton, nullptr);
    // Locked runs first, so the second pass checks that a row already laid out moves. Both objects
    // shift 70 to the left: the chapter reward from -70 to -140 and the patrol button from 70 to
    // 0.
    for (const bool hard : {false, true}) {
        SCOPED_TRACE(hard ? "hard mode unlocked" : "all locked");
        Unlock(Content::HARDMODE, hard);
        lobby->SetUnlockButton();
        // The ability button stays hidden in both passes, because Unlock changes the hard mode
        // slot and no other.
        EXPECT_FALSE(lobby->abilityButton->gameObject()->activeSelf());
        EXPECT_FALSE(lobby->abilityButton->interactable());
        EXPECT_EQ(lobby->hardModeButton->gameObject()->activeSelf(), hard);
        EXPECT_FLOAT_EQ(lobby->chapterRewardObj->transform().localPosition().x, hard ? -140.0f : -70.0f);
        EXPECT_FLOAT_EQ(lobby->patrolButton->transform().localPosition().x, hard ? 0.0f : 70.0f);
        EXPECT_FALSE(lobby->packageTabObj->activeSelf()) << "the package tab waits for the season pass";
    }
}

TEST_F(LobbyButtons, TheAttendanceAndSettingsDotsFollowTheProfile) {
    Player& player = *LoginManager::player;
    // One minute before 05:00, so the stamp still belongs to the previous game day.
    player.attendanceCheckTime = DateTime::Of(2027, 1, 5, 4, 59, 0);
    player.firstLink = 0;
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    EXPECT_TRUE(Lit(lobby->attendanceRedDotObj)) << "a game day began at 05:00";
    EXPECT_TRUE(Lit(lobby->optionRedDotObj)) << "the settings were never opened";
    // Both causes are removed before the one refresh: the stamp moves into the current game day,
    // and the settings panel is opened, after which firstLink reads 1.
    player.attendanceCheckTime = ServerTime();
    lobby->optionUI->UIOn();
    lobby->CheckRedDot();
    EXPECT_FALSE(Lit(lobby->attendanceRedDotObj)) << "today's attendance is stamped";
    EXPECT_FALSE(Lit(lobby->optionRedDotObj)) << "opening the settings clears it for good";
    EXPECT_EQ(player.firstLink, 1);
}

TEST_F(LobbyButtons, TheMailDotCountsUnreadMailInItsWindow) {
    // Window edges in the table lie one or two whole days from this noon, so the time the lobby
    // takes to run cannot tip a case over an edge.
    const DateTime now = DateTime::Of(2027, 1, 5, 12, 0, 0);
    struct Case {
        const char* name;
        DateTime start;
        DateTime end;
        bool read;
        bool lit;
    };
    const Case cases[] = {
        {"open and unread", now.AddDays(-1), now.AddDays(1), false, true},
        {"starts tomorrow", now.AddDays(1), now.AddDays(2), false, false},
        {"ended", now.AddDays(-2), now.AddDays(-1), false, false},
        {"read", now.AddDays(-1), now.AddDays(1), true, false},
    };
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto post = std::make_shared<PostData>();
        post->uid = "news1";
        post->startDate = c.start;
        post->endDate = c.end;
        // The list is replaced and the read marks are cleared, so a case sees exactly one mail.
        // All cases share the id news1, and a mark left behind would make the next one count as
        // read.
        LoginManager::postList = {post};
        LoginManager::player->readPostDic.Clear();
        if (c.read) LoginManager::player->readPostDic.Set("news1", 1);
        lobby->CheckPostRedDot();
        EXPECT_EQ(Lit(lobby->postRedDotObj), c.lit);
    }
    // With the news gone, the inventory mail is the one thing left that can light the dot.
    LoginManager::postList.clear();
    auto mail = std::make_shared<InvenPostData>();
    mail->instanceId = "mail1";
    LoginManager::invenPostList.Set("mail1", mail);
    lobby->CheckPostRedDot();
    EXPECT_TRUE(Lit(lobby->postRedDotObj)) << "an inventory mail without an end date, unread";
    // Read marks of both kinds of mail live in the same dictionary: news under its uid, inventory
    // mail under its instanceId.
    LoginManager::player->readPostDic.Set("mail1", 1);
    lobby->CheckPostRedDot();
    EXPECT_FALSE(Lit(lobby->postRedDotObj));
}

TEST_F(LobbyButtons, TheFirstPurchaseDotAndTheArenaDotWaitForTheirUnlock) {
    Player& player = *LoginManager::player;
    // Value 1 lights the dot and 2 puts it out. The first is set before Enter, so it is already
    // drawn on entry; the second is set on a standing lobby and needs CheckPackageRedDot.
    player.firstCharge = 1;
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    EXPECT_TRUE(Lit(lobby->firstBuyPackageRedDotObj));
    player.firstCharge = 2;
    lobby->CheckPackageRedDot();
    EXPECT_FALSE(Lit(lobby->firstBuyPackageRedDotObj)) << "the bonus was taken";
    EXPECT_FALSE(Lit(lobby->arenaRedDotObj)) << "the tournament is locked";
}

TEST_F(LobbyButtons, TheStartBonusCountsDownUnlessItsSecondPartIsEmptyAndOpensOnceDue) {
    struct Case {
        const char* name;
        const char* second;
        int hoursToEnd;
        bool counting;
        bool opens;
    };
    // The record is three parts joined by slashes, the last being the end time. "0/1/" with an end
    // five hours ahead counts down; "0//" with the same end neither counts nor opens; "0//" with
    // an end one hour ago opens the panel, so the empty second part stops the countdown but not
    // the opening.
    const Case cases[] = {
        {"running", "1", 5, true, false},
        {"empty second part", "", 5, false, false},
        {"due, empty second part", "", -1, false, true},
    };
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(lobby->startBonusTimer, nullptr);
    // The button stands in the package tab, which shows once the season pass is unlocked.
    auto& unlocks = LoginManager::player->unlockList;
    unlocks.resize(Player::kUnlockCount, false);
    unlocks[static_cast<std::size_t>(Player::UnlockContents::SEASONPASS)] = true;
    lobby->SetUnlockButton();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closed before each case, so that IsOpen tells what this call of CheckLobbyPackage did
        // and not what entering the lobby or the case before left open.
        lobby->startBonusUI->UIOff();
        const std::string end = TimeServer::GetDateTimeString(ServerTime().AddHours(c.hoursToEnd));
        LoginManager::player->bonusDic.Set("startBonus", std::string("0/") + c.second + "/" + end);
        lobby->CheckLobbyPackage();
        EXPECT_EQ(lobby->startBonusTimer->gameObject()->activeSelf(), c.counting);
        EXPECT_EQ(lobby->startBonusUI->IsOpen(), c.opens);
        if (c.counting) {
            // Two frames let the timer write its label. The expected text is worked out from the
            // timer's own end time at the moment of comparison, not from the five hours of the
            // table.
            app->RunFrames(2);
            const auto* label = lobby->startBonusTimer->gameObject()->GetComponent<engine::UILabel>();
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), Timer::RemainText(lobby->startBonusTimer->endTime - ServerTime()))
                << "the button's label shows the time left";
        }
    }
}

TEST_F(LobbyButtons, TheModePanelShowsTheDistanceAndTheTournamentOnceUnlocked) {
    struct Case {
        int distance;
        const char* shown;
    };
    // Up to 99999 the number is shown in full; from 100000 on it is shown in thousands, so 123456
    // becomes 123K.
    for (const Case& c : {Case{0, "0"}, Case{99999, "99999"}, Case{100000, "100K"}, Case{123456, "123K"}}) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(ModeUI::DistanceText(c.distance), c.shown);
    }
    Player& player = *LoginManager::player;
    player.infiniteModeDistance = 123456;
    player.tournamentTier = 3;
    player.tournamentLastSaveScore = 4200;
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    ModeUI* mode = lobby->modeUI;
    ASSERT_NE(mode, nullptr);
    lobby->InfiniteModeButtonClick();
    EXPECT_TRUE(mode->IsOpen());
    EXPECT_EQ(mode->infiniteDistanceLabel->text(), "123K");
    EXPECT_TRUE(mode->tournamentLockObj->activeSelf()) << "the tournament is locked";
    // The panel is closed and opened again after the unlock, so the second opening has to show the
    // tier and score that the first one kept behind the lock.
    mode->UIOff();
    Unlock(Content::TOURNAMENT);
    lobby->InfiniteModeButtonClick();
    EXPECT_FALSE(mode->tournamentLockObj->activeSelf());
    EXPECT_EQ(mode->tournamentTierSprite->spriteName(), "tier_icon_gold");
    EXPECT_EQ(mode->tournamentScoreLabel->text(), "4200");
    mode->TounamentModeButtonClick();
    EXPECT_TRUE(lobby->tournamentUI->IsOpen());
    // The mode panel stays open beneath the tournament panel, so it takes two back actions to
    // leave both.
    lobby->escActionList.RunFirst();
    lobby->escActionList.RunFirst();
    EXPECT_FALSE(mode->IsOpen()) << "the back key closes the tournament panel, then the mode panel";
}

TEST_F(LobbyButtons, ABurstMakesItsIconsOneAFrameAndEachFliesToItsCounter) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    struct Case {
        const char* name;
        std::function<engine::Routine(LobbyUI&)> burst;
        int icons;
    };
    // A count of 0 differs between the bursts: GetKeyReward takes it literally and makes no icon,
    // while GetEventCoin falls back to 7, the size of the gold burst. A count above 0 is the
    // number of icons in both.
    const Case cases[] = {
        {"gold", [](LobbyUI& l) { return l.GetGoldReward(); }, 7},
        {"keys, three", [](LobbyUI& l) { return l.GetKeyReward("ui_item_gold", 3); }, 3},
        {"keys, none", [](LobbyUI& l) { return l.GetKeyReward("ui_item_gold", 0); }, 0},
        {"event coins, count 0", [](LobbyUI& l) { return l.GetEventCoin({10, 20, 0}, "ui_item_gold", 0); }, 7},
        {"event coins, two", [](LobbyUI& l) { return l.GetEventCoin({10, 20, 0}, "ui_item_gold", 2); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Icons of earlier cases stay under the effect root, so both counts are compared as
        // differences. With 3 icons from one burst and 2 from the next, the list grows by 2 and
        // does not start over.
        const std::size_t before = Icons(*lobby).size();
        const int made = lobby->rewardIconsMade;
        lobby->StartCoroutine(c.burst(*lobby));
        // Icons come one a frame and the largest burst here has 7, so 30 frames are enough for
        // each case to finish making them.
        app->RunFrames(30);
        EXPECT_EQ(lobby->rewardIconsMade - made, c.icons);
        EXPECT_EQ(Icons(*lobby).size() - before, static_cast<std::size_t>(c.icons)) << "hidden icons are not reused";
    }
    // The gold counter's place as the top bar stands when an icon is made.
    PlayerInfoUI* bar = lobby->playerInfoUI;
    // The goal is the sum of three nested local positions: the bar, its money group and the gold
    // counter in it. Moving any of these in the template moves the target with it.
    const engine::Vector3 goal = lobby->RewardGoal(LobbyUI::RewardKind::GOLD);
    const engine::Vector3 expected = bar->transform().localPosition() + bar->moneyObj->transform().localPosition() +
                                     bar->goldObj->transform().localPosition();
    EXPECT_FLOAT_EQ(goal.x, expected.x);
    EXPECT_FLOAT_EQ(goal.y, expected.y);
    EXPECT_FLOAT_EQ(goal.z, 0.0f);
    // Lowering the bar by 50 must lower the goal by 50, which holds as long as RewardGoal reads
    // the positions on each call and does not keep them from the lobby's start.
    bar->transform().SetLocalPosition(bar->transform().localPosition() + engine::Vector3{0, -50, 0});
    EXPECT_FLOAT_EQ(lobby->RewardGoal(LobbyUI::RewardKind::GOLD).y, expected.y - 50);
}

TEST_F(LobbyButtons, AnIconPopsInThenFliesAndHides) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    lobby->StartCoroutine(lobby->GetJewelReward());
    // The first icon exists after two frames and is still early in its course, so both ends of its
    // tweens can be read.
    app->RunFrames(2);
    const auto icons = Icons(*lobby);
    ASSERT_FALSE(icons.empty());
    GetLobbyItemEffect* icon = icons.front();
    const engine::Vector3 goal = lobby->RewardGoal(LobbyUI::RewardKind::JEWEL);
    EXPECT_FLOAT_EQ(icon->tweenPosition->to.x, goal.x);
    EXPECT_FLOAT_EQ(icon->tweenPosition->to.y, goal.y);
    // The flight starts from a scattered spot, at most 200 from the centre on either axis, and
    // ends at the jewel counter.
    const engine::Vector3 spot = icon->tweenPosition->from;
    EXPECT_LE(std::abs(spot.x), 200.0f);
    EXPECT_LE(std::abs(spot.y), 200.0f);
    // The picture has a tween of its own inside the icon, starting at the negated spot. An icon
    // placed at x 120 starts its picture at -120, and the two add up to 0, the centre.
    EXPECT_FLOAT_EQ(icon->startTweenPosition->from.x, -spot.x) << "the picture starts at the burst's centre";
    // The longer side is checked because the shorter one depends on the picture's proportions.
    const int longer = std::max(icon->iconSprite->width(), icon->iconSprite->height());
    EXPECT_EQ(longer, 100);
    // The icon is hidden and not destroyed, which is why the pointer can still be read after the
    // flight.
    app->RunFrames(120);
    EXPECT_FALSE(icon->gameObject()->activeSelf()) << "hidden once it has arrived";
}

}  // namespace

namespace {

TEST_F(LobbyButtons, TheSpecialDungeonPanelStartsItsDungeonsAndThePatrolPanelOpensItsFastPatrol) {
    struct Case {
        const char* button;
        int stageMode;
    };
    const Case cases[] = {{"GoldButton", 2}, {"ScrollButton", 3}};
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(lobby->specialDungeonUI, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        lobby->SpecialDungeonButtonClick();
        EXPECT_TRUE(lobby->specialDungeonUI->IsOpen());
        // The scene name is static. Without clearing it, the second dungeon would pass on the
        // "Game" that the first one left.
        LoadingSceneController::nextScene.clear();
        auto* button = engine::FindChildComponent<engine::UIButton>(lobby->specialDungeonUI->ui, c.button);
        ASSERT_NE(button, nullptr);
        button->onClick.Execute();
        EXPECT_EQ(LoadingSceneController::nextScene, "Game") << LobbyUI::lastRefusal;
        EXPECT_EQ(static_cast<int>(LoginManager::stageMode), c.stageMode);
        // Closed by hand, because starting a dungeon here records the next scene while this lobby
        // stays in place for the next case.
        lobby->specialDungeonUI->UIOff();
    }
    ASSERT_NE(lobby->patrolUI, nullptr);
    lobby->PatrolButtonClick();
    EXPECT_TRUE(lobby->patrolUI->IsOpen());
    ASSERT_NE(lobby->patrolUI->fastPatrolUI, nullptr);
    auto* fast = engine::FindChildComponent<engine::UIButton>(lobby->patrolUI->ui, "FastPatrolButton");
    ASSERT_NE(fast, nullptr);
    fast->onClick.Execute();
    EXPECT_TRUE(lobby->patrolUI->fastPatrolUI->IsOpen());
    // The fast patrol panel opened last, so its back action runs first and the patrol panel
    // beneath stays open.
    lobby->escActionList.RunFirst();
    EXPECT_FALSE(lobby->patrolUI->fastPatrolUI->IsOpen()) << "the back key closes the newest first";
    EXPECT_TRUE(lobby->patrolUI->IsOpen());
}

TEST_F(LobbyButtons, TheCommunityButtonOpensTheForumInKoreanElseTheSocialPage) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(lobby->communityButtonObj, nullptr);
    EXPECT_EQ(lobby->communityButtonObj->GetComponent<engine::UISprite>()->spriteName(), lobby->webSprite[1]);
    // The casts are unchecked, so they hold as long as the main device set carries the local kits.
    auto& urls = static_cast<engine::LocalUrlOpener&>(*engine::Devices::Main().urls);
    auto& forum = static_cast<engine::LocalForumKit&>(*engine::Devices::Main().forum);
    urls.opened.clear();
    // The forum kit keeps a running count, so the later check compares against this starting
    // value.
    const int homes = forum.homeOpened;
    auto* button = lobby->communityButtonObj->GetComponent<engine::UIButton>();
    ASSERT_NE(button, nullptr);
    button->onClick.Execute();
    EXPECT_EQ(urls.opened, std::vector<std::string>{"https://runslash.example/community"});
    // Both the system language and the saved language setting change while the lobby stands. The
    // same button then opens the forum, so the choice is made at the click and not when the lobby
    // is built.
    engine::Platform::SetSystemLanguage(engine::Platform::Language::KOREAN);
    engine::SettingsStore::Main().SetInt("language", 1);
    button->onClick.Execute();
    // The platform language is process-wide, so it is put back before the checks and cannot reach
    // later tests.
    engine::Platform::Reset();
    EXPECT_EQ(forum.homeOpened, homes + 1);
    // Still the one address from the first click: the Korean click went to the forum alone.
    EXPECT_EQ(urls.opened.size(), 1u);
}

#ifdef RUNSLASH_DEBUG_TOOLS
TEST_F(LobbyButtons, TheDeveloperButtonsPickATestCharacterAndOpenTheBetaForm) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    auto* second = engine::FindChildComponent<engine::UIButton>(lobby->gameObject(), "DeveloperButtons/TestButton2");
    ASSERT_NE(second, nullptr);
    second->onClick.Execute();
    EXPECT_EQ(LoginManager::testSelectedCharacter, 2);
    EXPECT_EQ(lobby->testBuffButtonLabel->text(), "2");
    // The picked character is static and would otherwise carry over into the next test.
    LoginManager::testSelectedCharacter = 0;
    auto& urls = static_cast<engine::LocalUrlOpener&>(*engine::Devices::Main().urls);
    urls.opened.clear();
    // The address is stored after the lobby was built, so the button has to look it up when it is
    // clicked.
    engine::SettingsStore::Main().SetString("betaFeedbackUrl", "https://forms.example/beta");
    engine::FindChildComponent<engine::UIButton>(lobby->gameObject(), "DeveloperButtons/BetaButton")->onClick.Execute();
    EXPECT_EQ(urls.opened, std::vector<std::string>{"https://forms.example/beta"});
}
#endif

// After the achievement panel the pass button counts up to the profile's pass: ten points a frame
// through the levels gained, then one a frame into the level reached.
TEST_F(LobbyButtons, TheSeasonPassButtonClimbsToTheProfilesPassAfterAPause) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    SeasonPassData& pass = *LoginManager::player->seasonPassData;
    // The starting point is level 1 with 0 of 30 points. SetSeasonPassButton puts it on the button
    // directly, and the climb begins from there.
    pass.level = 1;
    pass.exp = 0;
    pass.maxExp = 30;
    lobby->SetSeasonPassButton();
    // The profile jumps to its new state at once. The button keeps showing the old one until the
    // effect has worked through the difference.
    pass.level = 3;
    pass.exp = 4;
    lobby->SeasonPassExpAddEffectOn();
    app->RunSeconds(0.5);
    EXPECT_EQ(lobby->seasonPassButtonLevel, 1) << "it waits 0.8 s";
    EXPECT_EQ(lobby->seasonExpLabel->text(), "0 / 30");
    // This makes 0.9 s in all, 0.1 s past the pause. At ten points a frame a level of 30 points
    // takes three frames, so the first level has been gained by now.
    app->RunSeconds(0.4);
    EXPECT_EQ(lobby->seasonLevelLabel->text(), "3") << "a level gained shows the profile's level";
    // Leaves time for the remaining level and then the last 4 points, which take one frame each.
    app->RunSeconds(1.0);
    EXPECT_EQ(lobby->seasonPassButtonLevel, 3);
    EXPECT_EQ(lobby->seasonPassButtonExp, 4);
    EXPECT_EQ(lobby->seasonExpLabel->text(), "4 / 30");
}

// A run that asks for a rating opens the star popup once per profile; five stars lead to the
// platform's review prompt.
TEST_F(LobbyButtons, TheRatingPopupOpensOnceAfterARunAsksAndFiveStarsAskTheStoreForAReview) {
    // The device set takes ownership through reset. The raw pointer is kept to read the launches,
    // which has to happen before Reset at the end of the test.
    auto* prompt = new engine::LocalReviewPrompt();
    engine::Devices::Main().review.reset(prompt);
    LoginManager::reviewInfo = 9;
    // Two flags share a name: the profile's says whether the popup was already offered, and
    // LoginManager's is the request left by a run. Both are set before Enter because entering the
    // lobby opens the popup, marks the profile and drops the request.
    LoginManager::player->reviewOn = 0;
    LoginManager::reviewOn = true;
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(lobby->reviewPopup, nullptr);
    EXPECT_TRUE(lobby->reviewPopup->ui->activeSelf());
    EXPECT_EQ(LoginManager::player->reviewOn, 1) << "offered once";
    EXPECT_FALSE(LoginManager::reviewOn);
    // An ASSERT returns from the lambda alone, which is why the lambda returns nothing. A missing
    // button is reported and the test then goes on.
    const auto tap = [&](const char* path) {
        auto* button = engine::FindChildComponent<engine::UIButton>(lobby->reviewPopup->gameObject(), path);
        ASSERT_NE(button, nullptr) << path;
        button->onClick.Execute();
    };
    tap("UI/Rate/Star5");
    tap("UI/Rate/Confirm");
    EXPECT_EQ(prompt->launched.size(), 1u);
    EXPECT_FALSE(lobby->reviewPopup->ui->activeSelf());
    // Closing through Confirm must also take the popup's back action off the list, or the next
    // back key would be spent on a popup already closed.
    EXPECT_EQ(lobby->escActionList.size(), 0u);
    LoginManager::reviewInfo = 0;
    engine::Devices::Main().Reset();
}

TEST_F(LobbyButtons, TheRemoveAdsButtonOpensItsPanelUntilTheOptionIsOwned) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(lobby->removeAdsUI, nullptr);
    auto* button = engine::FindChildComponent<engine::UIButton>(lobby->gameObject(), "PackageTab/Package5");
    ASSERT_NE(button, nullptr);
    button->onClick.Execute();
    EXPECT_TRUE(lobby->removeAdsUI->IsOpen());
    lobby->escActionList.RunFirst();
    EXPECT_FALSE(lobby->removeAdsUI->IsOpen());
    // Ownership changes after the lobby was built, and the same button then answers with a text
    // popup, so the option is checked at the click.
    LoginManager::player->removeAdsOn = true;
    button->onClick.Execute();
    EXPECT_FALSE(lobby->removeAdsUI->IsOpen());
    EXPECT_EQ(lobby->lastTextPopup, MultiString::Text("message_alreadyBuyRemoveAds"));
}

// A reward list's equipment shows in the lobby's own detail popup, which has no actions on it.
TEST_F(LobbyButtons, TheItemInformationPopupShowsARecordNotOwnedAndTheBackKeyClosesIt) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(lobby->equipmentInfoObj, nullptr);
    EXPECT_FALSE(lobby->equipmentInfoObj->activeSelf());
    // A null record leaves the popup closed.
    lobby->ShowEquipmentInfo(nullptr);
    EXPECT_FALSE(lobby->equipmentInfoObj->activeSelf());

    // The record below is built from this data row and is not added to the player's inventory, so
    // the popup has to draw its text from the record it is given.
    const auto row = DBManager::instance->GetEquipmentData("sword1");
    ASSERT_NE(row, nullptr);
    auto record = std::make_shared<EquipmentData>();
    record->SetData(*row);
    record->SetRarity(ItemData::Rarity::HERO);
    record->SetUpgradeRarityByData();
    record->SetStat();
    record->SetLevel(1);
    lobby->ShowEquipmentInfo(record);
    EXPECT_TRUE(lobby->equipmentInfoObj->activeSelf());
    const auto* name = engine::FindChildComponent<engine::UILabel>(lobby->equipmentInfoObj, "Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), MultiString::Text(row->name));
    for (const char* action : {"UpgradeButton", "EquipButton", "ResetButton", "TransferButton"}) {
        EXPECT_EQ(engine::FindChild(lobby->equipmentInfoObj, action), nullptr) << action;
    }
    // Opening the popup put its own action on the back list, and running that hides it again.
    lobby->escActionList.RunFirst();
    EXPECT_FALSE(lobby->equipmentInfoObj->activeSelf());
}

}  // namespace
