// The patrol panel over the sample lobby on the embedded back end: the per-interval rewards of the
// patrol stage, banking from the saved start, and the collect with its remainder draws.
#include "tests/lobby/LobbyFixture.h"

#include "client/TextPopup.h"
#include "data/GameSettingData.h"
#include "data/MultiString.h"
#include "engine/FindChild.h"
#include "engine/Random.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "modes/FastPatrolUI.h"
#include "modes/PatrolRewardObj.h"
#include "online/AdsManager.h"
#include "online/FallbackRewardedAds.h"
#include "online/PrimaryRewardedAds.h"
#include "engine/devices/Devices.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "client/SpriteAnimation_UI.h"
#include "equipment/InvenCharacterObj.h"
#include "modes/PatrolTimer.h"
#include "modes/PatrolUI.h"
#include "shop/SeasonPassData.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using engine::TimeSpan;

// Each test starts from an open lobby with a known patrol stage and a PatrolUI already set up.
// Tests then move the saved start with StartedAgo, drive the panel or its fast patrol, and compare
// the player's totals before and after. Most cases rest on two bases: scroll chance counts in
// thousandths, equipment chance in hundred-thousandths.
class Patrol : public lobbytest::OnlineLobby {
protected:
    // The stage row is edited before the lobby is entered and Init runs last, because Init works
    // out the per-interval rewards from the stage and the settings. A test that changes either one
    // afterwards has to call Init again to see the effect.
    Patrol() {
        // A local ad network whose ads load and pay.
        engine::Devices::Main().Reset();
        auto* object = engine::GameObject::Create("AdsManager");
        ads = object->AddComponent<AdsManager>();
        // AdsManager gets both networks by direct assignment here, so an ad patrol in a test can
        // load and pay without a real network.
        ads->primaryAds = object->AddComponent<PrimaryRewardedAds>();
        ads->fallbackAds = object->AddComponent<FallbackRewardedAds>();
        // The patrol stage of the examples: 50 thousandths an interval of 10 minutes.
        auto stage = DBManager::instance->GetStageData(static_cast<int>(StageData::MapType::STAGE), 1);
        stage->clearGold = 120;
        stage->clearExp = 30;
        stage->scrollDropNum = 3;
        stage->equipDrop = 10;
        lobby = Enter();
        patrol = lobby->patrolUI;
        patrol->Init();
    }
    void Setting(const char* key, const std::string& value) { DBManager::instance->GetGameSettingData(key)->value = value; }
    Player& player() { return *LoginManager::player; }
    // Moves the saved start back instead of moving the clock, so the elapsed time is exactly `ago`
    // when the panel reads it. The bank in savePatrolCount is left as it was, and a test that
    // needs fresh banking resets it.
    void StartedAgo(TimeSpan ago) { player().patrolStartTime = ServerTime() - ago; }
    // Sums the six stone types, so a test can check how many stones were paid without knowing
    // which types they were.
    int Stones() const {
        int stones = 0;
        for (int type = 1; type <= 6; ++type) stones += LoginManager::player->GetUpgradeStone(type);
        return stones;
    }
    // The newest popup is at the back of the list. With no popup yet the result is an empty
    // string, so a comparison with a message fails instead of reading past the list.
    std::string LastToast() const {
        return lobby->textPopupList.empty() ? std::string() : lobby->textPopupList.back()->bodyLabel->text();
    }

    AdsManager* ads = nullptr;
    LobbyUI* lobby = nullptr;
    PatrolUI* patrol = nullptr;
};

// At 50 thousandths, 120 gold gives 6 an interval and 30 experience gives 1.5, cut to 1. The
// chances stay scaled: 3 x 50 = 150 and 10 x 50 = 500. An hour holds six 10-minute intervals, so
// it shows 36 gold and 6 experience; experience is cut before it is multiplied, or it would be 9.
TEST_F(Patrol, TheStageGivesItsShareAnIntervalAndAnHour) {
    EXPECT_DOUBLE_EQ(patrol->rewardGold, 6);
    EXPECT_EQ(patrol->rewardExp, 1);
    EXPECT_EQ(patrol->scrollChance, 150);
    EXPECT_EQ(patrol->equipmentChance, 500);
    EXPECT_EQ(patrol->GoldPerHour(), 36);
    EXPECT_EQ(patrol->ExpPerHour(), 6);
    EXPECT_EQ(patrol->goldPerHourLabel->text(), MultiString::Format(MultiString::Text("word_perHour"), {"36"}));

    Setting("patrol_intervalMinute", "0");
    patrol->Init();
    EXPECT_EQ(patrol->GoldPerHour(), 0) << "an interval below 1 earns nothing";
    EXPECT_EQ(patrol->ExpPerHour(), 0);

    Setting("patrol_intervalMinute", "10");
    // Stage 99 lies past the end of the chapter table, so PatrolStage has to fall back to the last
    // row instead of returning null.
    player().nowStage = 99;
    patrol->Init();
    const auto last = PatrolUI::PatrolStage();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->stage, static_cast<int>(DBManager::instance->GetStageDataDic(0)->Count()))
        << "past the last chapter stage the last one pays";
}

// Elapsed time is capped at maxHour, cut to whole minutes and divided by the interval, rounding
// down. So 95 minutes give 9, 29.99 minutes count as 29 and give 2, and 20 hours are held to 720
// minutes and give 72. An interval of 0 and a negative time both give 0 rather than a division by
// zero or a negative count.
TEST_F(Patrol, IntervalsCountWholeMinutesUpToTheCap) {
    struct Case {
        const char* name;
        double minutes;
        int maxHour, interval;
        int intervals;
    };
    const Case cases[] = {
        {"30 minutes", 30, 12, 10, 3},          {"95 minutes", 95, 12, 10, 9},    {"a fraction short", 29.99, 12, 10, 2},
        {"20 hours, 12 counted", 1200, 12, 10, 72}, {"interval 0", 95, 12, 0, 0}, {"a clock behind", -30, 12, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PatrolUI::Intervals(TimeSpan::FromMinutes(c.minutes), c.maxHour, c.interval), c.intervals);
    }
}

// Banking happens in UIOn and only when the interval count is above savePatrolCount. The reward
// cells show gold, experience, equipment and scrolls in that order; the last two are ranges from
// the banked whole number to one more, since the remainder is still to be drawn at the collect.
TEST_F(Patrol, OpeningBanksTheIntervalsOnlyWhileTheyRise) {
    StartedAgo(TimeSpan::FromMinutes(95));
    patrol->UIOn();
    EXPECT_EQ(player().savePatrolCount, 9);
    EXPECT_EQ(player().savePatrolScroll, 1) << "9 x 150 / 1000";
    EXPECT_EQ(player().savePatrolEquipment, 0) << "9 x 500 / 100000";
    ASSERT_EQ(patrol->patrolRewardObjs.size(), 4u);
    EXPECT_EQ(patrol->patrolRewardObjs[0]->numLabel->text(), "54");
    EXPECT_EQ(patrol->patrolRewardObjs[1]->numLabel->text(), "9");
    EXPECT_EQ(patrol->patrolRewardObjs[2]->numLabel->text(), "0~1");
    EXPECT_EQ(patrol->patrolRewardObjs[3]->numLabel->text(), "1~2");
    patrol->UIOff();

    // The 5 is a marker that differs from the computed 1. If reopening at 9 intervals banked
    // again, it would be overwritten.
    player().savePatrolScroll = 5;
    patrol->UIOn();
    EXPECT_EQ(player().savePatrolScroll, 5) << "the same interval count banks nothing new";

    // Five minutes are less than one interval, so there is nothing to show and every reward cell
    // is hidden.
    StartedAgo(TimeSpan::FromMinutes(5));
    player().savePatrolCount = 0;
    patrol->UIOn();
    for (PatrolRewardObj* cell : patrol->patrolRewardObjs) EXPECT_FALSE(cell->gameObject()->activeSelf());
}

// Gold and experience follow the interval count, scrolls come from the bank, and what is left over
// of scrolls and equipment becomes one chance draw each. The collect then sets the start to now
// and clears the bank, so the same time can't be paid twice.
TEST_F(Patrol, ACollectPaysTheIntervalsWithTheRemainderDrawsAndRestarts) {
    struct Case {
        const char* name;
        double minutes;
        bool pass;
        int bankedScrolls;
        int gold, exp, scrolls;  // scrolls before the remainder draw
        int scrollRemainder, pieceRemainder;
    };
    // For 95 minutes, 9 x 150 = 1350 gives 1 scroll and a remainder of 350, and 9 x 500 = 4500 of
    // 100000 gives a piece chance of 45 in 1000. The pass multiplies by 1.1 and rounds down: 54
    // gold becomes 59, 9.9 experience becomes 9, 1485 leaves 485, and 49.5 becomes 49.
    const Case cases[] = {
        {"95 minutes", 95, false, -1, 54, 9, 1, 350, 45},
        // 16 hours at most: 96 intervals, though only 12 hours were banked.
        {"20 hours", 1200, false, -1, 576, 96, 10, 400, 480},
        {"the season pass", 95, true, 7, 59, 9, 7, 485, 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (player().seasonPassData == nullptr) player().seasonPassData = std::make_shared<SeasonPassData>();
        player().seasonPassData->season = 1;
        player().seasonPassData->buyPass = c.pass ? 1 : 0;
        player().seasonPassData->buyPassSeason = 1;
        // UIOn banks only when the count rises, so the bank starts from 0 in each case.
        player().savePatrolCount = 0;
        StartedAgo(TimeSpan::FromMinutes(c.minutes));
        patrol->UIOn();
        // Written after UIOn, which would otherwise bank its own figure over it. The collect must
        // pay these 7 scrolls and not work the number out again from the intervals; -1 keeps what
        // UIOn banked.
        if (c.bankedScrolls >= 0) player().savePatrolScroll = c.bankedScrolls;
        const int gold = player().GetGold();
        const int exp = player().exp;
        const int stones = Stones();
        const std::size_t owned = LoginManager::equipDic.Count();
        // The mirror generator has the same seed as the global one and predicts both draws. This
        // holds only while the collect draws the scroll first and the piece second, over 0 to
        // 1000, with no other global draw before them. A new draw ahead of these in the collect
        // would break the prediction.
        engine::Random::Global().Seed(11);
        engine::Random mirror(11);
        const bool extraScroll = mirror.Range(0, 1000) < c.scrollRemainder;
        const bool piece = mirror.Range(0, 1000) < c.pieceRemainder;
        ASSERT_TRUE(patrol->GetButtonClick());
        EXPECT_EQ(player().GetGold() - gold, c.gold);
        EXPECT_EQ(player().exp - exp, c.exp);
        EXPECT_EQ(Stones() - stones, c.scrolls + (extraScroll ? 1 : 0));
        EXPECT_LT((ServerTime() - player().patrolStartTime).TotalSeconds(), 1) << "the patrol restarts";
        EXPECT_EQ(player().savePatrolCount, 0);
        EXPECT_EQ(player().savePatrolScroll, 0);
        // Gold, experience and stones are checked right after the click, but the equipment count
        // only after some frames have run.
        app->RunFrames(12);
        EXPECT_EQ(LoginManager::equipDic.Count() - owned, piece ? 1u : 0u);
        EXPECT_TRUE(patrol->getAllEquipment);
        patrol->UIOff();
    }
}

// Both refusals return false, show their own message and leave gold alone. The first has no full
// interval yet. The second has 48 intervals, but a banked piece of equipment finds no room.
TEST_F(Patrol, NothingToCollectOrAFullInventoryPaysNothing) {
    StartedAgo(TimeSpan::FromMinutes(5));
    patrol->UIOn();
    const int gold = player().GetGold();
    EXPECT_FALSE(patrol->GetButtonClick());
    EXPECT_EQ(LastToast(), MultiString::Text("message_patrol_minTime"));

    StartedAgo(TimeSpan::FromHours(8));
    patrol->UIOn();
    // Set by hand because 48 x 500 / 100000 rounds down to 0 pieces. The inventory limit is then
    // lowered to the number already owned, which makes the inventory exactly full.
    player().savePatrolEquipment = 1;
    Setting("inventory_equipment_max", std::to_string(LoginManager::equipDic.Count()));
    EXPECT_FALSE(patrol->GetButtonClick());
    EXPECT_EQ(LastToast(), MultiString::Text("message_equipment_full"));
    EXPECT_EQ(player().GetGold(), gold);
    EXPECT_EQ(player().savePatrolEquipment, 1) << "the patrol keeps running";
}

// 11.9 hours are 714 minutes, just short of the 720 of the 12-hour cap, so the dot stays off; at
// exactly 12 hours it lights. CheckRedDot returns the state and also switches the button's dot.
TEST_F(Patrol, TheCollectDotLightsOnceTheCapIsReached) {
    StartedAgo(TimeSpan::FromHours(11.9));
    EXPECT_FALSE(patrol->CheckRedDot());
    StartedAgo(TimeSpan::FromHours(12));
    EXPECT_TRUE(patrol->CheckRedDot());
    EXPECT_TRUE(patrol->getButtonRedDot->activeSelf());
}

// Twelve intervals give 72 gold, 12 experience and 12 x 150 / 1000 = 1.8 scrolls. With the pass
// they are 79.2, 13.2 and 1.98, each cut to a whole number. The scrolls stay at 1 in both cases
// because a fast patrol makes no remainder draw.
TEST_F(Patrol, AFastPatrolPaysTwoHoursAtOnceWithThePassFactorAndNoRemainder) {
    struct Case {
        const char* name;
        bool pass;
        int gold, exp, scrolls;
    };
    // 2 hours of 10-minute intervals: 12.
    const Case cases[] = {{"plain", false, 72, 12, 1}, {"with the season pass", true, 79, 13, 1}};
    FastPatrolUI* fast = patrol->fastPatrolUI;
    ASSERT_NE(fast, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player().seasonPassData->season = 1;
        player().seasonPassData->buyPass = c.pass ? 1 : 0;
        player().seasonPassData->buyPassSeason = 1;
        player().fastPatrolCount = 1;
        player().stamina = 30;
        // A running patrol of 40 minutes is kept aside, so the check at the end shows that a fast
        // patrol neither collects nor restarts it.
        const engine::DateTime start = player().patrolStartTime = ServerTime() - TimeSpan::FromMinutes(40);
        const int gold = player().GetGold();
        const int exp = player().exp;
        const int stones = Stones();
        patrol->FastPatrolButtonClick();
        EXPECT_EQ(fast->patrolRewardObjs[0]->numLabel->text(), std::to_string(c.gold)) << "the preview has the factor";
        engine::FindChildComponent<engine::UIButton>(fast->ui, "GetButton2")->OnClick();
        EXPECT_EQ(player().GetGold() - gold, c.gold);
        EXPECT_EQ(player().exp - exp, c.exp);
        EXPECT_EQ(Stones() - stones, c.scrolls);
        EXPECT_EQ(player().stamina, 25);
        EXPECT_EQ(player().fastPatrolCount, 0);
        EXPECT_EQ(player().patrolStartTime, start) << "the running patrol is not touched";
        fast->UIOff();
    }
}

TEST_F(Patrol, FastPatrolsBySpentStaminaAndByAdStopAtTheirAllowances) {
    FastPatrolUI* fast = patrol->fastPatrolUI;
    patrol->FastPatrolButtonClick();
    player().fastPatrolCount = 1;
    // One below the price of 5 stamina, with an entry still left, so stamina alone is the cause of
    // the refusal.
    player().stamina = 4;
    const int gold = player().GetGold();
    fast->GetButton2Click();
    EXPECT_EQ(LastToast(), MultiString::Text("message_notEnoughStamina"));
    EXPECT_FALSE(fast->IsOpen()) << "the popup closes for the stamina popup";
    EXPECT_EQ(player().GetGold(), gold);

    // A watched ad pays when its reward arrives and takes one ad patrol.
    app->RunFrames(15);
    player().fastPatrolAdsCount = 2;
    patrol->FastPatrolButtonClick();
    EXPECT_TRUE(fast->CheckRedDot());
    fast->GetButton1Click();
    app->RunFrames(30);
    EXPECT_EQ(player().GetGold() - gold, 72);
    EXPECT_EQ(player().fastPatrolAdsCount, 1);

    // Remove-ads pays at once and still takes one.
    player().removeAdsOn = true;
    // No frames run between this click and the gold check, unlike the watched ad above, so the
    // payment has to happen within the call. It brings the total to 2 x 72 = 144 and uses the last
    // ad patrol; the next click is refused with a message.
    fast->GetButton1Click();
    EXPECT_EQ(player().GetGold() - gold, 144);
    EXPECT_EQ(player().fastPatrolAdsCount, 0);
    EXPECT_FALSE(fast->CheckRedDot());
    fast->GetButton1Click();
    EXPECT_EQ(LastToast(), MultiString::Text("message_soldout_daily"));
    EXPECT_EQ(player().GetGold() - gold, 144);
}

}  // namespace

namespace {

class PatrolScreen : public Patrol {};

// Times are cut to whole units: 5.5 minutes show as 5 minutes 30 seconds, and from an hour on the
// seconds give way to hours. At 720 minutes the maximum text replaces the running time.
TEST_F(PatrolScreen, TheTimerShowsTheTimePatrolledUpToTheCap) {
    struct Case {
        const char* name;
        double minutes;
        std::string shown;
    };
    // Builds the expected text from the same MultiString entries as the panel, so the cases hold
    // in whatever language is set.
    const auto part = [](const char* code, int value) {
        return MultiString::Format(MultiString::Text(code), {std::to_string(value)});
    };
    const Case cases[] = {
        {"in the first hour: minutes and seconds", 5.5, part("word_minute", 5) + " " + part("word_second", 30)},
        {"then hours and minutes", 135, part("word_hours", 2) + " " + part("word_minute", 15)},
        {"at the cap", 12 * 60, MultiString::Format(MultiString::Text("word_patrol_maxTime"), {"12"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartedAgo(TimeSpan::FromMinutes(c.minutes));
        patrol->UIOn();
        app->RunFrames(1);
        EXPECT_EQ(patrol->patrolTimer->timerLabel->text(), c.shown);
        patrol->UIOff();
    }
}

TEST_F(PatrolScreen, TheCharacterCutsDownTheEnemyThatWalksUpWhileTheScreenIsOpen) {
    StartedAgo(TimeSpan::FromMinutes(10));
    patrol->UIOn();
    app->RunFrames(1);
    const engine::Animator& animator = *patrol->patrolCharacter->animator;
    EXPECT_TRUE(patrol->patrolCharacter->gameObject()->activeSelf());
    EXPECT_EQ(animator.currentState().name, "Idle");
    EXPECT_FLOAT_EQ(animator.GetFloat("NormalAttackSpeed2"), PatrolUI::kAttackSpeed);
    const float start = patrol->patrolEnemyAnimation->transform().localPosition().x;
    EXPECT_LT(start, 700) << "walking in";
    // 800 units at 400 a second, then the cut.
    app->RunSeconds(2.05);
    EXPECT_EQ(animator.currentState().name, "Attack1");
    app->RunSeconds(0.2);
    EXPECT_FALSE(patrol->patrolEnemyAnimation->gameObject()->activeSelf());
    EXPECT_TRUE(patrol->patrolDeadEffect->gameObject()->activeSelf());
    app->RunSeconds(2);
    EXPECT_TRUE(patrol->patrolEnemyAnimation->gameObject()->activeSelf()) << "the next enemy";

    // Closing has to stop the routine as well as hide both figures, since a routine left running
    // could bring the next enemy back behind a closed panel.
    patrol->UIOff();
    EXPECT_FALSE(engine::RoutineRunning(patrol->patrolAnimaionCoroutine));
    EXPECT_FALSE(patrol->patrolCharacter->gameObject()->activeSelf());
    EXPECT_FALSE(patrol->patrolEnemyAnimation->gameObject()->activeSelf());
}

TEST_F(PatrolScreen, ACollectSendsGoldAndExperienceFlyingToTheTopBar) {
    StartedAgo(TimeSpan::FromMinutes(95));
    patrol->UIOn();
    // Both counters keep running for the whole lobby, so the checks compare against their values
    // before the collect: one gold burst, and 7 gold plus 7 experience icons.
    const int bursts = lobby->goldRewards;
    const int icons = lobby->rewardIconsMade;
    ASSERT_TRUE(patrol->GetButtonClick());
    app->RunSeconds(0.5);
    EXPECT_EQ(lobby->goldRewards, bursts + 1);
    EXPECT_EQ(lobby->rewardIconsMade, icons + 14) << "seven of each";
}

}  // namespace

namespace {

class PatrolClock : public Patrol {};

// Here the server clock moves and the saved start stays, the reverse of StartedAgo, and the panel
// is opened and collected through its buttons. Nine intervals at 6 gold pay 54.
TEST_F(PatrolClock, APatrolIsCollectedAfterTheClockMoves95Minutes) {
    player().patrolStartTime = ServerTime();
    player().savePatrolCount = player().savePatrolScroll = player().savePatrolEquipment = 0;
    SetServerTime(ServerTime() + TimeSpan::FromMinutes(95));
    app->RunFrames(1);
    lobby->PatrolButtonClick();
    ASSERT_TRUE(patrol->IsOpen());
    EXPECT_EQ(player().savePatrolCount, 9) << "banked as the panel opens";
    const int gold = player().GetGold();
    auto* collect = engine::FindChildComponent<engine::UIButton>(patrol->ui, "GetButton");
    ASSERT_NE(collect, nullptr);
    collect->OnClick();
    EXPECT_EQ(player().GetGold() - gold, 54);
    EXPECT_LT((ServerTime() - player().patrolStartTime).TotalSeconds(), 1) << "a new patrol starts";
}

}  // namespace
