/*
 * Exercises the rules a player profile keeps: time boundaries, limits and resets, attendance,
 * currencies, quests, levels, abilities, stages, piggy bank, timers, the daily shop and the season
 * pass. A typical test fills rows in the shared store, writes fields of one profile directly,
 * moves the clock with SetTime where time matters, calls a method and reads the fields back.
 * LoginManager's static state points at that same profile, so its wrappers and the direct calls
 * change one object. Table-driven loops reuse the profile too: some refill every field they depend
 * on for each row, while others rely on what the row before left behind, so rows and blocks can't
 * be reordered freely.
 */
#include "ProfileFixture.h"

#include "events/AttendanceData.h"
#include "events/EventAchievementData.h"
#include "events/EventAchievementRewardData.h"
#include "events/EventAchievementWeekData.h"
#include "events/EventCycleData.h"
#include "shop/ShopData.h"

#include <functional>
#include <limits>

namespace profiletest {
namespace {

using engine::DateTime;

// Adds a ready profile and builders for shop, attendance and level rows to the base fixture.
// GoogleTest constructs a fresh object for each TEST_F, so the members below start anew every
// time.
class RulesTest : public ProfileTest {
protected:
    // Runs before each test body. The profile has to be handed to LoginManager as well, or its
    // static wrappers would not act on the profile the assertions read. The two settings are
    // defaults that later checks count on: a 10-minute interval gives six patrol rewards an hour,
    // and a fast patrol costs 5 stamina.
    RulesTest() {
        player = NewProfile();
        LoginManager::player = player;
        Setting("patrol_intervalMinute", "10");
        Setting("patrol_fastStaminaCost", "5");
    }

    // Adds one package under its uid and keeps the rows already there, so repeated calls build up
    // a table. In this suite the limit stands for the reset period: 1, 7 and 30 roll over, 0 does
    // not.
    void AddShopRow(int uid, int limit) {
        if (store->shopDic == nullptr) store->shopDic = std::make_shared<RowDic<int, ShopData>>();
        auto row = std::make_shared<ShopData>();
        row->uid = uid;
        row->limit = limit;
        store->shopDic->Set(uid, row);
    }

    // Appends days 1 to `days`, in order, to the list filed under the enum's name as text. A
    // second call for the same type would append the same days again, so call it once per type.
    void AddAttendanceDays(AttendanceData::AttendanceType type, int days) {
        if (store->attendanceTypeDic == nullptr) {
            store->attendanceTypeDic = std::make_shared<ListIndex<std::string, AttendanceData>>();
        }
        for (int day = 1; day <= days; ++day) {
            auto row = std::make_shared<AttendanceData>();
            row->type = type;
            row->day = day;
            ListOf(*store->attendanceTypeDic, EnumName(type)).push_back(row);
        }
    }

    // Replaces the whole level table, so nothing from an earlier call survives. Position i becomes
    // level i + 1, and its number is the experience needed to leave that level: {100, 100, 0}
    // makes levels 1 to 3, with 0 on the last level because no level follows.
    void SetLevelRows(const std::vector<int>& exps) {
        store->playerLevelDic = std::make_shared<RowDic<int, PlayerLevelData>>();
        for (std::size_t i = 0; i < exps.size(); ++i) {
            auto row = std::make_shared<PlayerLevelData>();
            row->level = static_cast<int>(i) + 1;
            row->exp = exps[i];
            row->atkUp = 2;
            row->hpUp = 10;
            // The four reward lists run in parallel: one index across type, uid, quantity and
            // rarity describes one reward. The second slot is a NONE reward with quantity 1, there
            // to show that collecting skips it by type and not by quantity.
            row->rewardType = {ItemData::ItemType::MONEY, ItemData::ItemType::NONE};
            row->rewardUid = {"jewel", "none"};
            // The quantity is ten times the level, so a collected list shows which levels paid: 40
            // can only come from level 4.
            row->rewardQuantity = {10 * (static_cast<int>(i) + 1), 1};
            row->rewardRarity = {ItemData::Rarity::NONE, ItemData::Rarity::NONE};
            store->playerLevelDic->Set(row->level, row);
        }
    }

    std::shared_ptr<Player> player;
};

// The rule behind the rows is that a week turns when some Monday 05:00 lies after `earlier` and no
// later than `now`. Both edges are covered: arriving at exactly 05:00 counts, while starting at
// exactly 05:00 does not count that same moment again.
TEST_F(RulesTest, TheMondayWeekBoundary) {
    struct Case {
        const char* name;
        DateTime earlier;
        DateTime now;
        bool expected;
    };
    // 2026-03-08 is a Sunday, 2026-03-09 a Monday.
    const Case cases[] = {
        {"Sunday night to Monday 04:30", DateTime::Of(2026, 3, 8, 23), DateTime::Of(2026, 3, 9, 4, 30), false},
        {"Sunday night to Monday 05:00", DateTime::Of(2026, 3, 8, 23), DateTime::Of(2026, 3, 9, 5), true},
        {"Monday 04:00 to Monday 06:00", DateTime::Of(2026, 3, 9, 4), DateTime::Of(2026, 3, 9, 6), true},
        {"Monday 06:00 to Sunday of the same week", DateTime::Of(2026, 3, 9, 6), DateTime::Of(2026, 3, 15, 23), false},
        {"Tuesday to Thursday of the next week", DateTime::Of(2026, 3, 10, 10), DateTime::Of(2026, 3, 19, 10), true},
        {"Monday 04:00 to Wednesday", DateTime::Of(2026, 3, 9, 4), DateTime::Of(2026, 3, 11, 10), true},
        {"Tuesday to Wednesday", DateTime::Of(2026, 3, 10, 10), DateTime::Of(2026, 3, 11, 10), false},
        {"Sunday 23:00 to Monday 04:59", DateTime::Of(2026, 3, 8, 23), DateTime::Of(2026, 3, 9, 4, 59), false},
        {"Wednesday to the next Tuesday", DateTime::Of(2026, 3, 11, 10), DateTime::Of(2026, 3, 17, 10), true},
        {"Wednesday 10:00 to the next Wednesday 09:00", DateTime::Of(2026, 3, 11, 10), DateTime::Of(2026, 3, 18, 9),
         true},
        {"Monday 04:00 to the next Monday 03:00", DateTime::Of(2026, 3, 9, 4), DateTime::Of(2026, 3, 16, 3), true},
        {"Monday 05:00 to the next Monday 04:59", DateTime::Of(2026, 3, 9, 5), DateTime::Of(2026, 3, 16, 4, 59),
         false},
        {"Monday 05:00 to the next Monday 05:00", DateTime::Of(2026, 3, 9, 5), DateTime::Of(2026, 3, 16, 5), true},
    };
    // Comparing weekdays or counting whole days would not be enough. Wednesday 10:00 to the next
    // Wednesday 09:00 is less than seven days and ends on the same weekday, yet it crosses Monday
    // the 16th at 05:00.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Player::CheckWeekBoundary(c.earlier, c.now), c.expected);
    }
}

// The same half-open rule applied to days: a new game day needs a 05:00 after `earlier` and up to
// `now`. The 10th at 10:00 to the 11th at 04:00 changes the date but passes no 05:00, while 04:59
// to 05:00 on one date does.
TEST_F(RulesTest, TheFiveOClockGameDay) {
    struct Case {
        const char* name;
        DateTime earlier;
        DateTime now;
        bool expected;
    };
    const Case cases[] = {
        {"same date across 05:00", DateTime::Of(2026, 3, 10, 4, 59), DateTime::Of(2026, 3, 10, 5), true},
        {"same date after 05:00", DateTime::Of(2026, 3, 10, 5), DateTime::Of(2026, 3, 10, 23), false},
        {"next date before 05:00", DateTime::Of(2026, 3, 10, 10), DateTime::Of(2026, 3, 11, 4), false},
        {"next date from before 05:00", DateTime::Of(2026, 3, 10, 3), DateTime::Of(2026, 3, 11, 4), true},
        {"two dates later", DateTime::Of(2026, 3, 10, 10), DateTime::Of(2026, 3, 12, 1), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Player::CheckNewGameDay(c.earlier, c.now), c.expected);
    }
    // Before 05:00 the game day still belongs to the previous date, so 03:00 on the 10th maps back
    // to the 9th at 05:00. The hour itself already opens the new day.
    EXPECT_EQ(Player::GameDayStart(DateTime::Of(2026, 3, 10, 3)), DateTime::Of(2026, 3, 9, 5));
    EXPECT_EQ(Player::GameDayStart(DateTime::Of(2026, 3, 10, 5)), DateTime::Of(2026, 3, 10, 5));
}

// Checks that bought counts return to 0 when the period given by the row's limit has turned, and
// that packages without a period keep theirs.
TEST_F(RulesTest, PackageLimitsRollOverByTheirPeriod) {
    AddShopRow(1, 1);
    AddShopRow(7, 7);
    AddShopRow(30, 30);
    AddShopRow(99, 0);
    struct Case {
        const char* name;
        DateTime reset;
        DateTime now;
        std::array<int, 4> expected;  // limits 1, 7, 30, none
    };
    // The month follows the game day and not the calendar: 1 April 03:00 still belongs to 31
    // March, so 06:00 that morning opens a new month. Both April rows leave the weekly count at 5,
    // since 31 March 2026 is a Tuesday and no Monday falls in between.
    const Case cases[] = {
        {"31st 10:00 to 1st 04:00 is the same game day", DateTime::Of(2026, 3, 31, 10), DateTime::Of(2026, 4, 1, 4),
         {5, 5, 5, 5}},
        {"31st 10:00 to 1st 06:00 turns day and month", DateTime::Of(2026, 3, 31, 10), DateTime::Of(2026, 4, 1, 6),
         {0, 5, 0, 5}},
        {"1st 03:00 to 1st 06:00 is day one of the month", DateTime::Of(2026, 4, 1, 3), DateTime::Of(2026, 4, 1, 6),
         {0, 5, 0, 5}},
        {"Sunday to Monday 06:00 turns the week", DateTime::Of(2026, 3, 8, 10), DateTime::Of(2026, 3, 9, 6),
         {0, 0, 5, 5}},
        {"Wednesday to the next Wednesday's morning turns the week", DateTime::Of(2026, 3, 11, 10),
         DateTime::Of(2026, 3, 18, 9), {0, 0, 5, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counts are refilled for each row because the row before may have zeroed them.
        for (const char* uid : {"1", "7", "30", "99"}) player->shopPackageBuyDic.Set(uid, 5);
        // A key that can't be read as a package uid must neither stop the reset nor be reset
        // itself.
        player->shopPackageBuyDic.Set("notanumber", 5);
        player->shopPackageResetTime = c.reset;
        SetTime(c.now);
        player->ResetPackageBuy();
        EXPECT_EQ(player->shopPackageBuyDic.At("1"), c.expected[0]);
        EXPECT_EQ(player->shopPackageBuyDic.At("7"), c.expected[1]);
        EXPECT_EQ(player->shopPackageBuyDic.At("30"), c.expected[2]);
        EXPECT_EQ(player->shopPackageBuyDic.At("99"), c.expected[3]);
        EXPECT_EQ(player->shopPackageBuyDic.At("notanumber"), 5);
        // A turned week or month implies a turned game day, so the daily column tells whether
        // anything rolled over. The stored reset time moves to now only in that case; otherwise it
        // has to stay, or later boundaries would be measured from the wrong moment.
        const bool rolled = c.expected[0] == 0;
        EXPECT_EQ(player->shopPackageResetTime, rolled ? c.now : c.reset);
    }
}

// Daily counters fall to 0 on both calls, whereas weekly ones wait for a Monday 05:00 after
// weeklyCheckDate. Lifetime achievement counters are left alone.
TEST_F(RulesTest, DailyResetsAndTheWeeklyQuestReset) {
    player->dailyDic.Set(1, 4);
    player->weeklyDic.Set(1, 4);
    player->achievementDic.Set(1, 4);
    player->weeklyCheckDate = DateTime::Of(2026, 3, 9, 6);  // Monday after 05:00
    SetTime(DateTime::Of(2026, 3, 11, 6));
    player->ResetAchievement();
    EXPECT_EQ(player->dailyDic.At(1), 0);
    EXPECT_EQ(player->weeklyDic.At(1), 4) << "no Monday 05:00 passed";
    EXPECT_EQ(player->achievementDic.At(1), 4);
    // Exactly Monday 05:00, the earliest moment at which the week counts as turned. The check date
    // then moves to this moment, so the same Monday can't clear the weekly counters twice.
    SetTime(DateTime::Of(2026, 3, 16, 5));
    player->ResetAchievement();
    EXPECT_EQ(player->weeklyDic.At(1), 0);
    EXPECT_EQ(player->weeklyCheckDate, DateTime::Of(2026, 3, 16, 5));

    // Five fast patrols are the base and a bought pass adds two, but just while buyPassSeason
    // equals the running season. With season 4 and a pass from season 3 the count is 5; once both
    // are 4 it is 7.
    player->GetSeasonPassData().season = 4;
    player->GetSeasonPassData().buyPass = 1;
    player->GetSeasonPassData().buyPassSeason = 3;
    player->ResetFastPatrol();
    EXPECT_EQ(player->fastPatrolCount, 5) << "a pass of an earlier season gives no bonus";
    player->GetSeasonPassData().buyPassSeason = 4;
    player->ResetFastPatrol();
    EXPECT_EQ(player->fastPatrolCount, 7);
}

// Decides for each state whether the running cycle goes on or a new one begins, and of which type.
// A restart stamps the start time with now and clears the number of checked days; a running cycle
// keeps both.
TEST_F(RulesTest, AttendanceCycles) {
    using Type = AttendanceData::AttendanceType;
    AddAttendanceDays(Type::NEW, 7);
    AddAttendanceDays(Type::NORMAL, 7);
    AddAttendanceDays(Type::RETURN, 7);
    struct Case {
        const char* name;
        Type type;
        DateTime start;
        int checked;
        DateTime lastCheck;
        DateTime now;
        Type expected;
        bool restarted;
    };
    // A cycle begun on 1 March still runs on the 14th and is over on the 15th, even with 5 of 7
    // days claimed. Claiming all 7 ends it earlier. The RETURN row has 58 days between its last
    // check on 2 January and 1 March, while the last row has a gap of four days and therefore
    // restarts as NORMAL.
    const Case cases[] = {
        {"a new profile starts NEW", Type::NONE, DateTime::MinValue(), 0, DateTime::MinValue(),
         DateTime::Of(2026, 3, 1, 6), Type::NEW, true},
        {"5 of 7 on the 14th goes on", Type::NORMAL, DateTime::Of(2026, 3, 1, 6), 5, DateTime::Of(2026, 3, 13, 6),
         DateTime::Of(2026, 3, 14, 7), Type::NORMAL, false},
        {"5 of 7 on the 15th restarts", Type::NORMAL, DateTime::Of(2026, 3, 1, 6), 5, DateTime::Of(2026, 3, 13, 6),
         DateTime::Of(2026, 3, 15, 7), Type::NORMAL, true},
        {"all 7 claimed restarts at once", Type::NORMAL, DateTime::Of(2026, 3, 1, 6), 7, DateTime::Of(2026, 3, 7, 6),
         DateTime::Of(2026, 3, 8, 6), Type::NORMAL, true},
        {"28 days without a claim is a return", Type::NORMAL, DateTime::Of(2026, 1, 1, 6), 2,
         DateTime::Of(2026, 1, 2, 6), DateTime::Of(2026, 3, 1, 6), Type::RETURN, true},
        // The window of a cycle begun on 1 January ends on the 14th; a check on 14 February
        // falls on the same day of the month but not the same date.
        {"the same day of another month is not inside the window", Type::NORMAL, DateTime::Of(2026, 1, 1, 6), 2,
         DateTime::Of(2026, 2, 10, 6), DateTime::Of(2026, 2, 14, 6), Type::NORMAL, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every field that CheckAttendance is judged by is overwritten here, which makes these
        // rows independent of each other.
        player->attendanceType = static_cast<int>(c.type);
        player->attendanceStartTime = c.start;
        player->attendanceCheck = c.checked;
        player->attendanceCheckTime = c.lastCheck;
        SetTime(c.now);
        player->CheckAttendance();
        EXPECT_EQ(player->attendanceType, static_cast<int>(c.expected));
        EXPECT_EQ(player->attendanceStartTime, c.restarted ? c.now : c.start);
        EXPECT_EQ(player->attendanceCheck, c.restarted ? 0 : c.checked);
    }
}

// Gold stops at two billion and may go below zero; jewels stop at both ends of int. Several rows
// would overflow if the sum were formed in plain int.
TEST_F(RulesTest, CurrenciesStayInRange) {
    LoginManager::nowEventCycle = std::make_shared<EventCycleData>();
    LoginManager::nowEventCycle->eventType = 1;
    struct GoldCase {
        int gold;
        int add;
        int expected;
    };
    // 1,000,000,000 + 2,000,000,000 is beyond int, so the limit has to be applied before the
    // result is narrowed. The last row shows that gold has no floor at zero: 100 - 300 gives -200.
    for (const auto& c : std::vector<GoldCase>{{1'999'999'800, 500, 2'000'000'000},
                                               {1'000'000'000, 2'000'000'000, 2'000'000'000},
                                               {100, -300, -200}}) {
        SCOPED_TRACE(c.gold);
        player->gold = c.gold;
        player->AddGold(c.add);
        EXPECT_EQ(player->gold, c.expected);
    }
    struct JewelCase {
        int jewel;
        int add;
        int expected;
    };
    const int max = std::numeric_limits<int>::max();
    const int min = std::numeric_limits<int>::min();
    // The last row adds the smallest int, whose positive counterpart doesn't fit in an int. Since
    // spending is reported as a positive amount, this is the input where a simple negation would
    // overflow.
    for (const auto& c : std::vector<JewelCase>{{10, 5, 15}, {max - 1, 5, max}, {min + 1, -5, min}, {0, min, min}}) {
        SCOPED_TRACE(c.jewel);
        player->jewel = c.jewel;
        player->AddJewel(c.add);
        EXPECT_EQ(player->jewel, c.expected);
    }
    const int useJewel = static_cast<int>(EventAchievementData::ClearCondition::USEJEWEL);
    // The negative rows above are spending too and may have reached the event counters, so these
    // are emptied before exact numbers are compared.
    player->eventAchievementDic.Clear();
    player->AddJewel(-50);
    EXPECT_EQ(player->GetEventAchievementCount(useJewel), 50);
    player->AddJewel(50);
    EXPECT_EQ(player->GetEventAchievementCount(useJewel), 50) << "a gain reports nothing";
}

// The recovery timer restarts when a spend takes stamina from the maximum or more to below it. 30
// to 25 crosses that line, 40 to 35 stays above it, and 20 to 15 was already below, where a
// restart would throw away recovery time already earned.
TEST_F(RulesTest, StaminaRecoveryStartsWhenStaminaFirstDropsBelowTheMaximum) {
    struct Case {
        int stamina;
        bool restarts;
    };
    for (const auto& c : std::vector<Case>{{30, true}, {40, false}, {20, false}}) {
        SCOPED_TRACE(c.stamina);
        player->stamina = c.stamina;
        // An old, recognizable time: if it is still there afterwards, the timer was not restarted.
        player->staminaRecoverStartTime = DateTime::Of(2026, 1, 1);
        EXPECT_TRUE(player->UseStamina(5));
        EXPECT_EQ(player->stamina, c.stamina - 5);
        EXPECT_EQ(player->staminaRecoverStartTime, c.restarts ? Now() : DateTime::Of(2026, 1, 1));
    }
    // A refused spend must not count as progress either, so the daily counter under key 6 has to
    // stay at 0.
    player->stamina = 4;
    player->dailyDic.Set(6, 0);
    EXPECT_FALSE(player->UseStamina(5));
    EXPECT_EQ(player->dailyDic.At(6), 0);
}

// Event counters accept reports for event 1 whatever the server's cycle says, but not for event 7
// while the cycle has type 2. A dropped report must not raise the refresh flag.
TEST_F(RulesTest, EventReportsFollowTheGuard) {
    const int stamina = 6;
    LoginManager::nowEventCycle = std::make_shared<EventCycleData>();
    player->eventUid = 1;
    player->AddEventAchievement(stamina, 5);
    // Update brings the counter to the given value where Add sums: after 5, an update with 9
    // leaves 9 and not 14.
    player->UpdateEventAchievement(stamina, 9);
    EXPECT_EQ(player->GetEventAchievementCount(stamina), 9) << "the first seven-day event always counts";
    player->eventUid = 7;
    LoginManager::nowEventCycle->eventType = 2;
    // The accepted reports above may have raised the flag, so it is lowered first; otherwise the
    // check below would prove nothing.
    LoginManager::eventAchievementRefresh = false;
    player->AddEventAchievement(stamina, 5);
    EXPECT_EQ(player->GetEventAchievementCount(stamina), 9);
    EXPECT_FALSE(LoginManager::eventAchievementRefresh);

    // UpdateAchievement doesn't lower a counter. With 5 stored, a report of 3 leaves the value and
    // the refresh flag as they were.
    for (auto* table : {&player->dailyDic, &player->weeklyDic, &player->achievementDic}) table->Set(17, 5);
    LoginManager::achievementRefresh = false;
    player->UpdateAchievement(17, 3);
    EXPECT_EQ(player->dailyDic.At(17), 5);
    EXPECT_FALSE(LoginManager::achievementRefresh);
    EXPECT_FALSE(player->ClearAchievement(10001, 4)) << "main quests are not claimed here";
}

// Follows claims through the quest lists, event missions, coin exchanges, the saved previous event
// and the main quest chain. The blocks share one balance and one set of counters, so each number
// checked below depends on the steps before it.
TEST_F(RulesTest, QuestClaimsEventClaimsAndRewardExchanges) {
    using Category = AchievementData::Category;
    player->dailyStateDic.Set(1, 0);
    player->weeklyStateDic.Set(11, 0);
    struct Claim {
        const char* name;
        int uid;
        Category category;
        bool taken;
    };
    // State 0 means open and 1 claimed, and a uid is looked up in the list of its category only.
    // Order matters: the second row is refused because the first has just claimed the same uid.
    const Claim claims[] = {
        {"an open daily row", 1, Category::DAILY, true},
        {"the same row again", 1, Category::DAILY, false},
        {"a daily uid in the weekly list", 1, Category::WEEKLY, false},
        {"an open weekly row", 11, Category::WEEKLY, true},
        {"a row no list holds", 99, Category::ACHIEVEMENT, false},
        {"main quests", 10001, Category::MAIN, false},
    };
    for (const auto& c : claims) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(player->ClearAchievement(c.uid, static_cast<int>(c.category)), c.taken);
    }
    EXPECT_EQ(player->dailyStateDic.At(1), 1);

    // Event missions credit their coins once their counter reaches the count.
    player->eventUid = 1;
    player->eventCoin = 0;
    // Two kinds of mission go through overloads of ClearAchievement. Their coins, 30 and 10, add
    // up to the 40 checked after both claims.
    EventAchievementData mission;
    mission.uid = 501;
    mission.clearCondition = EventAchievementData::ClearCondition::USESTAMINA;
    mission.count = 5;
    mission.clearCoin = 30;
    EventAchievementWeekData day;
    day.uid = 601;
    day.clearCondition = EventAchievementData::ClearCondition::LOGIN;
    day.count = 1;
    day.clearCoin = 10;
    const int stamina = static_cast<int>(mission.clearCondition);
    EXPECT_FALSE(player->ClearAchievement(mission)) << "no counter yet";
    player->SetEventAchievement(stamina, 4);
    EXPECT_FALSE(player->ClearAchievement(mission)) << "below the count";
    // 4 + 1 reaches the required 5 exactly, and meeting the count is enough.
    player->AddEventAchievement(stamina, 1);
    EXPECT_TRUE(player->ClearAchievement(mission));
    EXPECT_EQ(player->GetEventAchievementState(501), 1);
    // The counter goes on to 15 after the claim, so what refuses the second one is the stored
    // state and not the progress. The 15 is read again further down from the saved event.
    player->AddEventAchievement(stamina, 10);
    EXPECT_FALSE(player->ClearAchievement(mission)) << "claimed once";
    player->SetEventAchievement(static_cast<int>(day.clearCondition), 1);
    EXPECT_TRUE(player->ClearAchievement(day));
    EXPECT_EQ(player->eventCoin, 40);
    // Coins carry the uid of their event; those for event 99 are dropped while event 1 is running.
    player->AddEventCoin(99, 100);
    EXPECT_EQ(player->eventCoin, 40) << "coins of another event";
    player->AddEventCoin(1, 5);
    EXPECT_EQ(player->eventCoin, 45);

    // Exchanges: a quantity left and enough coins, which only a paid exchange spends.
    EventAchievementRewardData reward;
    reward.uid = 701;
    reward.cost = 25;
    player->eventRemainRewardDic.Set(701, 2);
    struct Exchange {
        const char* name;
        bool useCoin;
        bool taken;
        int left;
        int coins;
    };
    // From 45 coins and a quantity of 2, the free exchange takes one item and leaves 45, then the
    // paid one takes the last and leaves 45 - 25 = 20. The rows have to run in this order.
    const Exchange exchanges[] = {
        {"a free exchange still needs the coins", false, true, 1, 45},
        {"a paid exchange spends them", true, true, 0, 20},
        {"none left", true, false, 0, 20},
    };
    for (const auto& c : exchanges) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(player->BuyAchieveEventReward(reward, c.useCoin), c.taken);
        EXPECT_EQ(player->eventRemainRewardDic.At(701), c.left);
        EXPECT_EQ(player->eventCoin, c.coins);
    }
    // Restocked, so that the shortage of coins is the one remaining reason for a refusal, even
    // with a free exchange.
    player->eventRemainRewardDic.Set(701, 3);
    EXPECT_FALSE(player->BuyAchieveEventReward(reward, false)) << "20 coins are fewer than 25";
    EXPECT_FALSE(player->BuyAchieveEventReward(EventAchievementRewardData{}, false)) << "a reward without a quantity";

    // The previous event keeps its own copy to exchange from.
    player->eventCoin = 60;
    // Saves the running event with 60 coins, 3 items and a counter of 15. Everything in the
    // running event is then zeroed to show that the saved values are a copy and not a view: the
    // exchange leaves 2 items and 60 - 25 = 35 coins there.
    player->SetBeforeEventData();
    player->eventRemainRewardDic.Set(701, 0);
    player->eventCoin = 0;
    player->SetEventAchievement(stamina, 0);
    EXPECT_EQ(player->GetBeforeEventAchievementCount(stamina), 15);
    EXPECT_TRUE(player->BuyBeforeAchieveEventReward(reward, true));
    EXPECT_EQ(player->beforeEventRemainRewardDic.At(701), 2);
    EXPECT_EQ(player->beforeEventCoin, 35);
    EXPECT_FALSE(player->BuyAchieveEventReward(reward, true));

    // The main quest chain: a claim needs the progress, then moves to the linked row.
    auto first = store->GetAchievementData(10001);
    // The quest is reshaped in the table before the cursor is set and SetMainQuest is called, so
    // the progress that follows is measured against spending 100 gold.
    first->clearCondition = AchievementData::ClearCondition::USEGOLD;
    first->clearNum = 100;
    first->linked = 10002;
    store->GetAchievementData(10002)->clearCondition = AchievementData::ClearCondition::LOGIN;
    player->nowMainQuest = 10001;
    player->nowMainQuestCount = 0;
    player->SetMainQuest();
    // 99 of 100 is refused, and one more makes the claim succeed. The claim moves the cursor to
    // the linked row and replaces the progress with that quest's own starting value.
    player->AddMainQuestCount(static_cast<int>(AchievementData::ClearCondition::USEGOLD), 99);
    EXPECT_FALSE(player->ClearMainQuest());
    player->AddMainQuestCount(static_cast<int>(AchievementData::ClearCondition::USEGOLD), 1);
    EXPECT_TRUE(player->ClearMainQuest());
    EXPECT_EQ(player->nowMainQuest, 10002);
    EXPECT_EQ(player->nowMainQuestCount, 1) << "a login quest starts at 1";
}

// One call to a LoginManager wrapper has to change the balance and also feed every counter that
// follows the currency. The same condition number serves as key in the event, bingo, daily and
// achievement tables.
TEST_F(RulesTest, TheGoldAndJewelWrappersCountProgress) {
    using Condition = EventAchievementData::ClearCondition;
    const int useGold = static_cast<int>(Condition::USEGOLD);
    const int getGold = static_cast<int>(Condition::GETGOLD);
    const int getJewel = static_cast<int>(Condition::GETJEWEL);
    const int useJewel = static_cast<int>(Condition::USEJEWEL);
    // The first seven-day event counts without a server event; the bingo missions count these.
    player->eventUid = 1;
    player->bingoAchievementDic = std::make_shared<Player::IntDic>();
    // Each bingo condition gets an entry at zero first, so that the exact counts read back below
    // come from the wrapper calls alone.
    for (const int condition : {useGold, getGold, getJewel, useJewel}) player->bingoAchievementDic->Set(condition, 0);
    auto quest = store->GetAchievementData(10001);
    quest->clearCondition = AchievementData::ClearCondition::USEGOLD;
    player->nowMainQuest = 10001;
    player->nowMainQuestCount = 0;
    player->SetMainQuest();
    // Taken before spending because a profile may start with daily progress; the check is then on
    // the increase of 300.
    const int daily = player->dailyDic.At(useGold);

    player->gold = 1000;
    LoginManager::UseGold(300);
    EXPECT_EQ(player->GetGold(), 700);
    EXPECT_EQ(player->GetEventAchievementCount(useGold), 300);
    EXPECT_EQ(player->bingoAchievementDic->At(useGold), 300);
    EXPECT_EQ(player->dailyDic.At(useGold), daily + 300);
    EXPECT_EQ(player->achievementDic.At(useGold), 300);
    EXPECT_EQ(player->nowMainQuestCount, 300);

    struct Gain {
        const char* name;
        int start;
        int add;
        int after;
        int counted;
    };
    // What is counted is the amount requested and not what fitted: at 1,999,999,990 a gain of 100
    // adds just 10 gold before the limit but counts 100. Zero and negative amounts count no gain.
    const Gain gains[] = {
        {"a gain counts", 0, 100, 100, 100},
        {"nothing counts no gain", 100, 0, 100, 0},
        {"a negative amount changes gold only", 100, -40, 60, 0},
        {"gold stops at two billion", 1999999990, 100, 2000000000, 100},
    };
    for (const auto& c : gains) {
        SCOPED_TRACE(c.name);
        player->gold = c.start;
        player->SetEventAchievement(getGold, 0);
        player->bingoAchievementDic->Set(getGold, 0);
        // The two callbacks add different weights, so one number tells them apart: 1 means one
        // success and no failure, 10 a failure alone, and 11 both.
        int ran = 0;
        LoginManager::AddGold(c.add, [&] { ++ran; }, [&] { ran += 10; });
        EXPECT_EQ(player->GetGold(), c.after);
        EXPECT_EQ(player->GetEventAchievementCount(getGold), c.counted);
        EXPECT_EQ(player->bingoAchievementDic->At(getGold), c.counted);
        EXPECT_EQ(ran, 1) << "the success action once, the failure never";
    }

    player->jewel = 0;
    // Gains and spending are counted separately: 50 gained less 20 spent leaves 30 jewels, yet the
    // gain counter stays at 50.
    LoginManager::AddJewel(50);
    LoginManager::UseJewel(20);
    EXPECT_EQ(player->GetJewel(), 30);
    EXPECT_EQ(player->GetEventAchievementCount(getJewel), 50);
    EXPECT_EQ(player->GetEventAchievementCount(useJewel), 20);
    EXPECT_EQ(player->bingoAchievementDic->At(getJewel), 50) << "spending counts no gain";
    EXPECT_EQ(player->bingoAchievementDic->At(useJewel), 20);
}

// One large gain may pass several levels. From level 3 with 90, adding 200 gives 290; 100 goes to
// leave level 3 and 150 to leave level 4, which ends at level 5 with 40 left.
TEST_F(RulesTest, MultiLevelGainPaysEveryLevelAndReportsOnce) {
    SetLevelRows({100, 100, 100, 150, 200, 0});
    player->level = 3;
    player->exp = 90;
    // Level stats are worked out for level 3 first, so that the later difference covers just the
    // gained levels.
    player->SetLevelStat();
    const float atkBefore = player->levelAtk;
    player->AddExp(200, false, false);
    EXPECT_EQ(player->level, 3) << "no level-up without the check";
    // beforeLevel marks the last level whose rewards are settled. Everything above it up to the
    // current level is still owed, and LevelUpCheck brings the two together again.
    player->beforeLevel = 3;
    player->LevelUpCheck(false);
    EXPECT_EQ(player->level, 5);
    EXPECT_EQ(player->exp, 40);
    EXPECT_EQ(player->maxExp, 200);
    EXPECT_EQ(player->beforeLevel, 5);
    EXPECT_EQ(player->achievementDic.At(17), 5);
    EXPECT_FLOAT_EQ(player->levelAtk, atkBefore + 4) << "two levels' attack count at once";
    const float atkNow = player->levelAtk;
    // Stats added during a level-up and stats summed afresh from the table must agree; if they
    // didn't, a player's attack would change on the next load.
    player->SetLevelStat();
    EXPECT_FLOAT_EQ(player->levelAtk, atkNow) << "a reload gives the same sum";

    player->level = 3;
    player->exp = 90;
    player->AddExp(200, false, false);
    const auto rewards = player->CollectLevelUpRewards();
    // Raising the level by hand leaves levels 4 and 5 owed. They pay 10 x 4 = 40 and 10 x 5 = 50
    // jewels, and the NONE slots add no entries.
    player->level = 5;
    const auto paid = player->CollectLevelUpRewards();
    EXPECT_EQ(paid.itemNumList, (std::vector<int>{40, 50})) << "levels 4 and 5 in level order, NONE skipped";
}

// A requirement of 0 means that no level follows, not that the next one is free. 50 + 60 passes
// the 100 of level 2 and stops at level 3, and further experience leaves the level where it is.
TEST_F(RulesTest, TheLastLevelGainPaysAndReports) {
    SetLevelRows({100, 100, 0});
    player->level = 2;
    player->exp = 50;
    // Cleared so that the 3 read later must come from this gain.
    player->achievementDic.Set(17, 0);
    player->AddExp(60, true, false);
    EXPECT_EQ(player->level, 3);
    EXPECT_EQ(player->maxExp, 0);
    EXPECT_EQ(player->beforeLevel, 3);
    EXPECT_EQ(player->achievementDic.At(17), 3) << "the top level is reported like any other";
    player->AddExp(10, true, false);
    EXPECT_EQ(player->level, 3);
    EXPECT_EQ(player->maxExp, 0);
}

// With rewards delayed, the level and its achievement move at once while beforeLevel stays behind
// as the record of what is owed. 250 experience passes levels 1 and 2, so the rewards of levels 2
// and 3 wait until DelayedLevelUpReward settles them and leaves nothing to collect.
TEST_F(RulesTest, DelayedLevelRewardsWait) {
    SetLevelRows({100, 100, 100, 100, 100});
    player->level = 1;
    player->exp = 0;
    player->AddExp(250, true, true);
    EXPECT_EQ(player->level, 3);
    EXPECT_EQ(player->beforeLevel, 1);
    EXPECT_EQ(player->achievementDic.At(17), 3);
    player->DelayedLevelUpReward();
    EXPECT_EQ(player->beforeLevel, 3);
    EXPECT_TRUE(player->CollectLevelUpRewards().typeList.empty());
}

// Each part is cut to a whole number before adding: 5.9 and 2.9 give 5 + 2 = 7, whereas cutting
// the sum of 8.8 would give 8.
TEST_F(RulesTest, BaseStatsTruncateEachTerm) {
    auto character = player->GetCharacter(1);
    ASSERT_NE(character, nullptr);
    character->critical = 5.9f;
    player->abilityCritical = 2.9f;
    player->SetBaseCri();
    EXPECT_EQ(player->baseCri, 7);
}

// The cursor is made of level, order and upgrade count. It walks the orders of a level and then
// goes to the next level, while a row with order 0 stays outside this walk and is reached through
// the special ability.
TEST_F(RulesTest, AbilityCursorMoves) {
    AddAbility(1, 1, 1, AbilityData::Option::ATKUP, 12, 2);
    AddAbility(2, 1, 2, AbilityData::Option::REVIVAL, 1, 1);
    AddAbility(3, 2, 1, AbilityData::Option::HPUP, 3, 1);
    AddAbility(4, 2, 0, AbilityData::Option::HPUP, 100, 1);
    store->abilityDic->At(1)->upgradeGold = 10;
    player->level = 2;
    player->gold = 30;
    struct Step {
        bool ok;
        int level, order, upgrade;
    };
    // Row 1 takes two upgrades, so the first call fills half of it and the second moves on to
    // order 2. Rows 2 and 3 take one each. At the end the cursor rests on the finished row with
    // upgrade 1, and the next call is refused without moving it.
    const Step steps[] = {{true, 1, 1, 1}, {true, 1, 2, 0}, {true, 2, 1, 0}, {true, 2, 1, 1}, {false, 2, 1, 1}};
    int finished = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.level << "," << s.order << "," << s.upgrade);
        EXPECT_EQ(player->UpgradeAbility([&] { ++finished; }), s.ok);
        EXPECT_EQ(player->abilityLevel, s.level);
        EXPECT_EQ(player->abilityOrder, s.order);
        EXPECT_EQ(player->abilityUpgrade, s.upgrade);
    }
    // The callback runs for successful upgrades alone, four out of five calls. Gold pays for the
    // two upgrades of row 1, 30 - 2 x 10 = 10, and those same two give 2 x 12 = 24 attack.
    EXPECT_EQ(finished, 4);
    EXPECT_EQ(player->gold, 10);
    EXPECT_FLOAT_EQ(player->abilityAtk, 24);
    EXPECT_EQ(player->abilityRevival, 1);

    player->GetAbilityStone(100);
    // Looks for the next level above the given one that has an order 0 row. Level 2 holds the one
    // such row, so 0 leads to 2; from 2 or beyond the answer is 0, meaning none.
    EXPECT_EQ(player->CheckNextSpecialLevel(0), 2);
    EXPECT_TRUE(player->UpgradeSpecialAbility());
    EXPECT_EQ(player->abilitySpecialLevel, 2);
    EXPECT_EQ(player->CheckNextSpecialLevel(2), 0);
    EXPECT_EQ(player->CheckNextSpecialLevel(80), 0);

    // A reload rebuilds the same stats from the cursor.
    const float atk = player->abilityAtk;
    const float hp = player->abilityHp;
    // Only the level and the saved ability text are carried over, so the stats must be derivable
    // from these two. Both are set before SetAbilityInfo, which needs them to rebuild the sums.
    Player reloaded;
    reloaded.level = 2;
    reloaded.abilityString = player->GetAbilityNewString();
    reloaded.SetAbilityInfo();
    EXPECT_FLOAT_EQ(reloaded.abilityAtk, atk);
    EXPECT_FLOAT_EQ(reloaded.abilityHp, hp);
    EXPECT_EQ(reloaded.abilityRevival, player->abilityRevival);
}

// The chapter passed in is the number reached within the stage. A boss counts as one more chapter
// after the maps, so stage 1 is finished at 4 and stage 2 at 3; moving on resets the cleared count
// to 0.
TEST_F(RulesTest, ChapterClearsWithAndWithoutABoss) {
    struct Case {
        const char* name;
        int stage;
        int clearBefore;
        int chapter;
        int stageAfter;
        int clearAfter;
        bool next;
    };
    // Stage 1 has 3 maps and a boss; stage 2 has 3 maps and none; stage 3 is the last.
    const Case cases[] = {
        {"all maps of a boss stage are not enough", 1, 2, 3, 1, 3, false},
        {"maps and boss finish it", 1, 2, 4, 2, 0, true},
        {"a stage without a boss finishes at its maps", 2, 0, 3, 3, 0, true},
        {"fewer chapters than cleared change nothing", 1, 3, 2, 1, 3, false},
        {"the last stage stays", 3, 0, 5, 3, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player->nowStage = c.stage;
        player->nowStageClear = c.clearBefore;
        // Lowered for each row because an earlier row may have raised it, and a stale flag would
        // look like another step to the next stage.
        player->checkNextStage = false;
        player->ClearChapter(c.stage, c.chapter);
        EXPECT_EQ(player->nowStage, c.stageAfter);
        EXPECT_EQ(player->nowStageClear, c.clearAfter);
        EXPECT_EQ(player->checkNextStage, c.next);
    }
    // Replaying an earlier stage must not pull the player back from stage 3. A reward can be
    // claimed if its stage is already passed, but not if its chapter lies ahead or its uid is
    // unknown.
    player->nowStage = 3;
    player->nowStageClear = 0;
    player->ClearChapter(1, 1);
    EXPECT_EQ(player->nowStage, 3) << "an earlier stage only marks rewards";
    EXPECT_TRUE(player->ClearChapterReward(3)) << "a reward of a passed stage";
    EXPECT_FALSE(player->ClearChapterReward(5)) << "stage 3 chapter 1 not reached yet";
    EXPECT_FALSE(player->ClearChapterReward(999));
    // A coupon code is accepted once; the false on the second call is what marks it as used.
    EXPECT_TRUE(player->AddUseCoupon("A"));
    EXPECT_FALSE(player->AddUseCoupon("A"));
    // The higher number comes first on purpose: unlocking 10 after 11 has to work even though the
    // list already reaches past it.
    player->UnlockContent(11);
    player->UnlockContent(10);
    EXPECT_TRUE(player->unlockList[10]);
}

// Walks through one piggy bank's life: filling, on offer, expired and followed by the next level,
// started over, and bought out. Later blocks reuse the stack of 10 filled here.
TEST_F(RulesTest, PiggyBankTransitions) {
    player->piggyBankStackMax = {10, 20, 30};
    player->piggyBankBuyCheck = {false, false, false};
    // 8 of 10: five more fill the level.
    player->piggyBankLevel = 0;
    player->piggyBankStack = 8;
    // 8 + 5 would be 13, but the stack stops at the level's maximum of 10. Reaching it stamps the
    // start of the offer and raises the flag for a new one.
    player->AddPiggyBank(5);
    EXPECT_EQ(player->piggyBankStack, 10);
    EXPECT_EQ(player->piggyBankStartDate, Now());
    EXPECT_TRUE(LoginManager::startNewPiggyBank);

    // Full, stamped 2 days ago: on offer.
    player->piggyBankStartDate = Now().AddDays(-2);
    player->AddPiggyBank(3);
    EXPECT_EQ(player->piggyBankStack, 10);
    EXPECT_TRUE(player->CheckPiggyBankOn());

    // Full, unbought, 4 days old, bought 3 days ago: the next level with the stack kept.
    player->piggyBankStartDate = Now().AddDays(-4);
    player->piggyBankPurchaseDate = Now().AddDays(-3);
    // CheckPiggyBankOn doesn't just answer, it also carries out the change when an offer has
    // expired. Callers must expect level, stack and dates to differ afterwards.
    EXPECT_FALSE(player->CheckPiggyBankOn());
    EXPECT_EQ(player->piggyBankLevel, 1);
    EXPECT_EQ(player->piggyBankStack, 10);
    EXPECT_EQ(player->piggyBankStartDate, Now());

    // The same with the last purchase 15 days ago: everything starts over.
    player->piggyBankLevel = 0;
    player->piggyBankStartDate = Now().AddDays(-4);
    // The age of the last purchase picks the branch: 3 days led to the next level with the stack
    // kept, while 15 days leads back to level 0 with an empty stack and a purchase date set to
    // 05:00, the hour at which a game day starts.
    player->piggyBankPurchaseDate = Now().AddDays(-15);
    EXPECT_FALSE(player->CheckPiggyBankOn());
    EXPECT_EQ(player->piggyBankLevel, 0);
    EXPECT_EQ(player->piggyBankStack, 0);
    EXPECT_EQ(player->piggyBankPurchaseDate, DateTime::Of(2026, 3, 10, 5));

    player->piggyBankBuyCheck = {true, true, false};
    player->piggyBankLevel = 2;
    // Buying the last of the three levels leaves -1 as the level, which is outside the valid range
    // and marks that none is running.
    player->BuyPiggyBank(2);
    EXPECT_EQ(player->piggyBankLevel, -1);
    EXPECT_EQ(player->piggyBankStack, 0);

    // With 5 accrued, a reward up to 5 can be taken once; 3 is refused the second time and 6 is
    // not reached yet.
    player->accrueDailyPackage = 5;
    EXPECT_TRUE(player->AddAccrueDailyRewardGetDic(3));
    EXPECT_FALSE(player->AddAccrueDailyRewardGetDic(3));
    EXPECT_FALSE(player->AddAccrueDailyRewardGetDic(6));
}

TEST_F(RulesTest, FreeBoxTimersAndPatrolFormulas) {
    struct Case {
        const char* name;
        DateTime taken;
        DateTime readyAfter;
        bool box2;
    };
    // Box 1 opens after the first 05:00 following the last use, box 2 two days after that. This
    // makes the hour of taking matter: 04:30 waits half an hour for box 1, 05:30 nearly a full
    // day.
    const Case cases[] = {
        {"box 1 at 04:30", DateTime::Of(2026, 3, 10, 4, 30), DateTime::Of(2026, 3, 10, 5), false},
        {"box 1 at 05:30", DateTime::Of(2026, 3, 10, 5, 30), DateTime::Of(2026, 3, 11, 5), false},
        {"box 2 at 04:30", DateTime::Of(2026, 3, 10, 4, 30), DateTime::Of(2026, 3, 12, 5), true},
        {"box 2 at 05:30", DateTime::Of(2026, 3, 10, 5, 30), DateTime::Of(2026, 3, 13, 5), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (c.box2 ? player->buyFreeRandomBoxDate2 : player->buyFreeRandomBoxDate1) = c.taken;
        // Picks the method matching the box whose date was just set, so both boxes run through the
        // same two checks around the opening moment.
        auto ready = [&] { return c.box2 ? player->UseBuyRandomBox2Ads() : player->UseBuyRandomBox1Ads(); };
        SetTime(c.readyAfter);
        EXPECT_FALSE(ready()) << "not at the moment itself";
        SetTime(c.readyAfter.AddSeconds(1));
        EXPECT_TRUE(ready());
    }

    struct Patrol {
        int interval;
        int goldPerHour;
    };
    Setting("patrol_rewardPercent", "500");
    store->GetStageData(1)->clearGold = 150;
    store->GetStageData(1)->scrollDropNum = 3;
    player->nowStage = 1;
    // The reward per interval is 150 x 500 / 1000 = 75 gold. Ten minutes fit six times into an
    // hour, giving 450; seven fit 60 / 7 = 8 whole times, giving 600. An interval of 0 has to give
    // 0 instead of dividing by it.
    for (const auto& p : std::vector<Patrol>{{10, 450}, {7, 600}, {0, 0}}) {
        SCOPED_TRACE(p.interval);
        Setting("patrol_intervalMinute", std::to_string(p.interval));
        EXPECT_EQ(player->GetPatrolGoldPerHour(), p.goldPerHour);
    }
    Setting("patrol_intervalMinute", "10");
    EXPECT_EQ(player->GetPatrolRandomUpStonePerHour(2), 18);
    // With no scroll drops the explicit argument gives 0, while the call without one still gives
    // 1.
    store->GetStageData(1)->scrollDropNum = 0;
    EXPECT_EQ(player->GetPatrolRandomUpStonePerHour(1), 0);
    EXPECT_EQ(player->GetPatrolRandomUpStonePerHour(), 1);
    player->nowStage = 99;
    EXPECT_EQ(player->GetPatrolGoldPerHour(), static_cast<int>(500.0 * store->GetStageData(3)->clearGold / 1000 * 6))
        << "a stage past the last uses the last";

    player->fastPatrolCount = 1;
    // One less than the fast patrol's cost of 5 set in the constructor. The refused attempt must
    // not use up the remaining patrol.
    player->stamina = 4;
    EXPECT_FALSE(player->UseFastPatrolCount());
    EXPECT_EQ(player->fastPatrolCount, 1);
    player->dailyDungeonClear = 1;
    // Reading the reward also advances it, so two calls in a row give 1 and then 2; don't call it
    // just to look.
    EXPECT_EQ(player->GetDailyDungeonReward(), 1);
    EXPECT_EQ(player->GetDailyDungeonReward(), 2);
}

// Fixes the number and order of the random draws behind the shop. An added, dropped or swapped
// draw shifts all later offers, even when each offer alone would still be valid.
TEST_F(RulesTest, DailyShopRollDrawsInOrder) {
    auto roll = [&](uint64_t seed) {
        // The global generator is seeded right before the roll, since any draw in between would
        // shift the results.
        engine::Random::Global().Seed(seed);
        player->InitShopDailyItem();
        return player->shopDailyItem;
    };
    const auto first = roll(11);
    EXPECT_EQ(first, roll(11)) << "the same seed rolls the same shop";
    ASSERT_EQ(first.size(), 6u);
    // An offer is stored as text: type, uid, rarity, quantity and discount, joined by underscores.
    // The first one is fixed and takes no draw.
    EXPECT_EQ(first[0], "MONEY_jewel_NONE_100_0");

    // The draws in their order: kind and discount of offers 1 and 2 (row 2's single discount
    // spends no draw), equipment, rarity and discount of offers 3 and 4, the product of offer 5.
    engine::Random draws(11);
    const char* kinds[] = {"weaponUp", "armorUp", "gloveUp", "bootsUp", "ringUp", "necklaceUp"};
    // A second generator with the same seed repeats the draws step by step. Each statement
    // advances it, so these lines must keep their order. The upper bound is exclusive: Range(0, 6)
    // covers the six kinds.
    const std::string kind1 = kinds[draws.Range(0, 6)];
    const std::string kind2 = kinds[draws.Range(0, 6)];
    const int discount2 = std::vector<int>{20, 30}[static_cast<std::size_t>(draws.Range(0, 2))];
    const std::string equip3 = std::vector<std::string>{"sword1", "armor1"}[static_cast<std::size_t>(draws.Range(0, 2))];
    const std::string rarity3 = std::vector<std::string>{"RARE", "HERO"}[static_cast<std::size_t>(draws.Range(0, 2))];
    const int discount3 = std::vector<int>{40, 50}[static_cast<std::size_t>(draws.Range(0, 2))];
    // With "patrol_rewardPercent" 10 and stage 1's scroll drop number 5: 800 and 1600, one each.
    EXPECT_EQ(first[1], "MATERIAL_" + kind1 + "_NONE_1_10");
    EXPECT_EQ(first[2], "MATERIAL_" + kind2 + "_NONE_1_" + std::to_string(discount2));
    EXPECT_EQ(first[3], "EQUIPMENT_" + equip3 + "_" + rarity3 + "_1_" + std::to_string(discount3));
    const std::string equip4 = std::vector<std::string>{"sword1", "armor1"}[static_cast<std::size_t>(draws.Range(0, 2))];
    // Offer 4 has one possible rarity and one discount, so both results are discarded, but the
    // draws have to be made to keep the product of offer 5 in step.
    draws.Range(0, 1);
    draws.Range(0, 1);
    EXPECT_EQ(first[4], "EQUIPMENT_" + equip4 + "_LEGEND_1_60");
    const int product = draws.Range(0, 2);
    EXPECT_EQ(first[5], product == 0 ? "MONEY_stamina_NONE_50_25" : "MATERIAL_abilityStone_NONE_3_25");

    // An old profile read before its stage is known rolls with the first stage.
    player->nowStage = 0;
    // Stage 0 has no stage row of its own, and the roll must cope with that instead of failing.
    EXPECT_NO_THROW(roll(3));
    player->nowStage = 3;
    // Stage 3 now drops 20 scrolls against 5 in stage 1, which turns 800 and 1600 into 3200 and
    // 6400. Whole thousands give the quantities 3 and 6.
    store->GetStageData(3)->scrollDropNum = 20;
    const auto big = roll(5);
    EXPECT_NE(big[1].find("_NONE_3_"), std::string::npos);
    EXPECT_NE(big[2].find("_NONE_6_"), std::string::npos);
}

}  // namespace
}  // namespace profiletest

namespace profiletest {
namespace {

using engine::DateTime;

// Needs the base fixture but not the profile of RulesTest, because SeasonPassData is built and
// changed directly here.
class SeasonPassTest : public ProfileTest {};

TEST_F(SeasonPassTest, ExpLevelsAndSeasons) {
    struct Case {
        int level, exp, add, maxLevel;
        int expectedLevel, expectedExp;
    };
    // A level takes 100 experience. 250 from level 5 gives level 7 with 50 left, and 90 + 10 fills
    // level 29 exactly, leaving 0. At the maximum level experience goes on piling up: 150 stays
    // 150 instead of becoming a level.
    for (const auto& c : std::vector<Case>{{5, 0, 250, 30, 7, 50}, {30, 0, 150, 30, 30, 150}, {29, 90, 10, 30, 30, 0}}) {
        SCOPED_TRACE(c.add);
        SeasonPassData pass;
        pass.Init("");
        pass.level = c.level;
        pass.exp = c.exp;
        pass.maxLevel = c.maxLevel;
        pass.AddExp(c.add);
        EXPECT_EQ(pass.level, c.expectedLevel);
        EXPECT_EQ(pass.exp, c.expectedExp);
    }

    SeasonPassData pass;
    // The saved form separates its fields with slashes and the parts within a field with
    // underscores. The season ends on 10 March at 12:00, the moment the test clock shows, so the
    // end itself is already outside the season.
    pass.Init("3/2026_3_1_0_0_0/2026_3_10_12_0_0/9/40/2026_3_5_0_0_0/True_False/False_True/1_1_1_1_1_1/2_2_2_2_2_2/3_2");
    EXPECT_EQ(pass.CheckBuyPass(), 2);
    EXPECT_FALSE(pass.CheckSeasonOn()) << "off at the exact end moment";
    SeasonPassData next;
    next.season = 4;
    next.startDate = DateTime::Of(2026, 3, 11);
    next.endDate = DateTime::Of(2026, 4, 11);
    // A new season resets level, claimed items and daily quest counts but keeps the purchase
    // record. CheckBuyPass compares that record's season with the running one, which is why it
    // gives 0 while buyPass still holds 2.
    pass.StartSeason(next);
    EXPECT_EQ(pass.level, 1);
    EXPECT_EQ(pass.CheckBuyPass(), 0) << "a pass of season 3 does not count in season 4";
    EXPECT_EQ(pass.buyPass, 2);
    EXPECT_TRUE(pass.getFreeItemCheck.empty());
    EXPECT_TRUE(pass.CheckSeasonOn());
    EXPECT_EQ(pass.dailyQuestCount, (std::array<int, 6>{}));

    // Claim flags are indexed by level, so a maximum of 35 needs 36 entries, from 0 to 35. Growing
    // the list must keep the flag already set for level 3.
    pass.InitGetItemCheck(30);
    pass.GetItem(3, true);
    pass.GetItemNumCheck(35);
    EXPECT_EQ(pass.getFreeItemCheck.size(), 36u);
    EXPECT_TRUE(pass.getFreeItemCheck[3]);
    // A lower maximum changes maxLevel but leaves the list at its length, so no claim record is
    // lost.
    pass.GetItemNumCheck(25);
    EXPECT_EQ(pass.getFreeItemCheck.size(), 36u);
    EXPECT_EQ(pass.maxLevel, 25);
}

}  // namespace
}  // namespace profiletest
