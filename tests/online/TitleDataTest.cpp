/*
 * Checks how LoginManager turns title data and news into the current season pass, events,
 * tournament, special box and posts, and when the answers let a sign-in go on. The schedule tests
 * put split rows into a static array and call the matching check against a fixed clock. The title
 * data tests load the sample seed into the embedded back end, sign in, fetch the server time and
 * then let LoadEventSchedule read everything, retries included. The results are static members of
 * LoginManager, so both fixtures reset them before and after a test.
 */
#include "online/LoginManager.h"

#include "OnlineFixture.h"
#include "backend/Operation.h"
#include "events/EventCycleData.h"
#include "events/EventData.h"
#include "events/PostData.h"
#include "modes/NowTournamentSeason.h"
#include "modes/TournamentData.h"
#include "online/TimeServer.h"
#include "shop/SBoxScheduleData.h"
#include "shop/SeasonPassData.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using engine::DateTime;
using Gate = LoginManager::VersionGate;

// Static members outlive a fixture. The callbacks capture locals of a test by reference and the
// client belongs to a fixture, so both must be dropped before the next test. The schedule arrays
// and the version are not touched here: a test that calls a check fills its array first, and one
// that changes the version puts it back itself.
void ResetTitleState() {
    LoginManager::nowSeasonPass.reset();
    LoginManager::nowTournamentSeason.reset();
    LoginManager::nowTournament.reset();
    LoginManager::nowEventCycle.reset();
    LoginManager::eventCycleList.clear();
    LoginManager::eventDic.Clear();
    LoginManager::endEventDic.Clear();
    LoginManager::sBoxScheduleData.reset();
    LoginManager::resetSeason = 0;
    LoginManager::postList.clear();
    LoginManager::loadServerTime = LoginManager::loadTitleData = false;
    LoginManager::versionGate = Gate::ADMIT;
    LoginManager::onServerDataLoaded = nullptr;
    LoginManager::onVersionGateClosed = nullptr;
    // Reset so that failures counted in one test do not lengthen the waits of the next.
    LoginManager::titleDataBackoff.Reset();
    LoginManager::titleNewsBackoff.Reset();
    LoginManager::client = nullptr;
}

// The schedules against a clock that reads 2027-01-05 12:00:00.
class ScheduleTest : public ::testing::Test {
protected:
    static DateTime Now() { return DateTime::Of(2027, 1, 5, 12, 0, 0); }
    ScheduleTest() {
        ResetTitleState();
        clock = engine::GameObject::Create("TimeServer")->AddComponent<TimeServer>();
        clock->local = true;
        DateTime::SetDeviceClock(Now());
    }
    // A destructor body runs before the members are destroyed, so the shared schedule objects are
    // released while the application still exists.
    ~ScheduleTest() override { ResetTitleState(); }

    // Splits a row text at its slashes. An empty text gives no fields, and a slash at the very end
    // adds no empty last field, because getline finds nothing after it.
    static std::vector<std::string> Fields(const std::string& text) {
        std::vector<std::string> out;
        std::stringstream in(text);
        for (std::string part; std::getline(in, part, '/');) out.push_back(part);
        return out;
    }

    engine::Application app;
    TimeServer* clock = nullptr;
};

TEST(VersionGate, AdmitsOnlyListedVersionsAndReadsDowntimeFromTheFirstEntry) {
    struct Case {
        const char* versionAll;
        Gate gate;
    };
    // The first entry alone announces downtime: -1 there closes the gate even though 27 is listed,
    // while -1 later is just another entry. An underscore starts a note, so 26/27_note lists 27
    // but 26_27 lists only 26. An entry that is no number is passed over, and an empty list admits
    // nobody.
    const Case cases[] = {
        {"26/27_note", Gate::ADMIT},   {"26/28", Gate::OLD_VERSION}, {"-1/27", Gate::MAINTENANCE},
        {"27/-1", Gate::ADMIT},        {"27", Gate::ADMIT},          {"", Gate::OLD_VERSION},
        {"26_27", Gate::OLD_VERSION},  {"x/27", Gate::ADMIT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.versionAll);
        EXPECT_EQ(LoginManager::CheckVersion(c.versionAll, 27), c.gate);
    }
}

TEST_F(ScheduleTest, ARowRunsFromItsStartToItsEndBothIncluded) {
    struct Case {
        const char* name;
        const char* row;
        bool current;
    };
    // The clock stands at 12:00:00, so the cases sit on the boundary second and one second outside
    // it at either end.
    const Case cases[] = {
        {"ends now to the second", "0/5/2027_1_1_0_0_0/2027_1_5_12_0_0", true},
        {"starts now", "0/5/2027_1_5_12_0_0/2027_2_1_0_0_0", true},
        {"starts a second later", "0/5/2027_1_5_12_0_1/2027_2_1_0_0_0", false},
        {"ended a second ago", "0/5/2027_1_1_0_0_0/2027_1_5_11_59_59", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The check can leave an earlier pass standing, so without this a case that expects none
        // might see the pass of the case before it.
        LoginManager::nowSeasonPass.reset();
        LoginManager::seasonPasssScheduleArray = Fields(c.row);
        LoginManager::CheckSeasonPassSchedule();
        EXPECT_EQ(LoginManager::nowSeasonPass != nullptr, c.current);
    }
}

TEST_F(ScheduleTest, SeasonPassTakesTheFirstCurrentRowAndKeepsTheOldOneForSeasonZero) {
    // The array begins with one field for resetSeason; after it come rows of three fields: season,
    // start and end.
    LoginManager::seasonPasssScheduleArray = Fields("1/5/2027_1_1_5_0_0/2027_2_1_4_59_59");
    LoginManager::CheckSeasonPassSchedule();
    EXPECT_EQ(LoginManager::resetSeason, 1);
    ASSERT_NE(LoginManager::nowSeasonPass, nullptr);
    EXPECT_EQ(LoginManager::nowSeasonPass->season, 5);
    EXPECT_EQ(LoginManager::nowSeasonPass->endDate, DateTime::Of(2027, 2, 1, 4, 59, 59));

    // Two rows follow the leading 0, seasons 0 and 6, and both are current. The scan meets season
    // 0 first, so season 6 is not reached and the pass from the call above stays. Only the leading
    // field is still taken over, which turns resetSeason from 1 to 0.
    LoginManager::seasonPasssScheduleArray = Fields("0/0/2027_1_1_5_0_0/2027_2_1_4_59_59/6/2027_1_1_5_0_0/2027_2_1_0_0_0");
    LoginManager::CheckSeasonPassSchedule();
    EXPECT_EQ(LoginManager::resetSeason, 0);
    EXPECT_EQ(LoginManager::nowSeasonPass->season, 5) << "a current season 0 stops the scan and changes nothing";
}

// A row has seven fields: the uid first, the reward fifth, then start and end. The scan adds rows
// to the list as it goes and stops once it has added the current one, so the row order decides
// what the list holds.
TEST_F(ScheduleTest, CycleEventsListEveryRowUpToTheCurrentOne) {
    const std::string past = "1/11/1/1/100/2026_12_1_5_0_0/2026_12_31_4_59_59";
    const std::string now = "2/12/2/1/200/2027_1_1_5_0_0/2027_1_11_4_59_59";
    const std::string later = "3/13/3/1/300/2027_1_11_5_0_0/2027_1_25_4_59_59";
    LoginManager::cycleEventScheduleArray = Fields(past + "/" + now + "/" + later);
    LoginManager::CheckCycleEventSchedule();
    EXPECT_EQ(LoginManager::eventCycleList.size(), 2u);
    ASSERT_NE(LoginManager::nowEventCycle, nullptr);
    EXPECT_EQ(LoginManager::nowEventCycle->eventUid, 2);
    EXPECT_EQ(LoginManager::nowEventCycle->eventReward, 200);

    // With no current row the scan reaches the end and lists all three rows. The size of 3, not 5,
    // shows that the list is rebuilt on each call. The current event becomes a placeholder with
    // uid -1 instead of null, so readers must test the uid.
    LoginManager::cycleEventScheduleArray = Fields(past + "/" + later + "/" + later);
    LoginManager::CheckCycleEventSchedule();
    EXPECT_EQ(LoginManager::eventCycleList.size(), 3u);
    EXPECT_EQ(LoginManager::nowEventCycle->eventUid, -1);
    EXPECT_EQ(LoginManager::nowEventCycle->eventStartDate, DateTime::MinValue());
}

TEST_F(ScheduleTest, EventsSplitIntoRunningAndEnded) {
    // Six fields, one short of a full row because the end date is absent. Such a row is left out
    // of both maps.
    LoginManager::eventScheduleArray = Fields("1/1/1/1/1/2026_12_1_5_0_0");
    LoginManager::CheckEventSchedule();
    EXPECT_EQ(LoginManager::eventDic.Count(), 0u);
    EXPECT_EQ(LoginManager::endEventDic.Count(), 0u);

    // Against 5 January the first row ended on 8 December, the second runs until 18 January and
    // the third starts in February.
    LoginManager::eventScheduleArray =
        Fields("1/1/1/1/1/2026_12_1_5_0_0/2026_12_8_4_59_59/2/2/1/1/1/2027_1_1_5_0_0/2027_1_18_4_59_59/"
               "3/3/1/1/1/2027_2_1_5_0_0/2027_2_8_4_59_59");
    LoginManager::CheckEventSchedule();
    EXPECT_TRUE(LoginManager::eventDic.ContainsKey(2));
    EXPECT_EQ(LoginManager::eventDic.Count(), 1u);
    EXPECT_TRUE(LoginManager::endEventDic.ContainsKey(1));
    EXPECT_EQ(LoginManager::endEventDic.Count(), 1u) << "rows still to come are in neither map";
}

TEST_F(ScheduleTest, TheSpecialBoxRunsOnlyWithinItsRow) {
    // A lone dash has too few fields for a row, so no box is set and the pointer stays null.
    LoginManager::sBoxScheduleArray = Fields("-");
    LoginManager::CheckSBoxSchedule();
    EXPECT_EQ(LoginManager::sBoxScheduleData, nullptr);

    // The catalogs share one field and are split at the underscore, so BoxA_BoxB gives two names;
    // the key is the field after them.
    LoginManager::sBoxScheduleArray = Fields("sbox1/1/2027_1_1_5_0_0/2027_1_8_4_59_59/BoxA_BoxB/k7/-");
    LoginManager::CheckSBoxSchedule();
    ASSERT_NE(LoginManager::sBoxScheduleData, nullptr);
    EXPECT_EQ(LoginManager::sBoxScheduleData->boxUid, "sbox1");
    EXPECT_EQ(LoginManager::sBoxScheduleData->catalogArray, (std::vector<std::string>{"BoxA", "BoxB"}));
    EXPECT_EQ(LoginManager::sBoxScheduleData->key, "k7");
}

TEST_F(ScheduleTest, TournamentsAndTheirSeason) {
    // This row ended in December. Unlike the season pass, a tournament that is not current still
    // leaves an object, with season -1 and an empty boss.
    LoginManager::tournamentScheduleArray = Fields("1/2026_12_1_5_0_0/2026_12_8_4_59_59/1/20301/301/1_2/-");
    LoginManager::CheckTournamentSchedule();
    ASSERT_NE(LoginManager::nowTournament, nullptr);
    EXPECT_EQ(LoginManager::nowTournament->season, -1);
    EXPECT_EQ(LoginManager::nowTournament->boss, "");

    // Fields joined by underscores become lists. In the map list 9 reads as 1 while 1 and 3 are
    // kept, so 1_9_3 gives 1, 1, 3. This row also lacks the closing field of the one above and is
    // still read.
    LoginManager::tournamentScheduleArray = Fields("4/2027_1_4_5_0_0/2027_1_11_4_59_59/12/20301/301_302/1_9_3");
    LoginManager::CheckTournamentSchedule();
    EXPECT_EQ(LoginManager::nowTournament->season, 4);
    EXPECT_EQ(LoginManager::nowTournament->stage, 12);
    EXPECT_EQ(LoginManager::nowTournament->midBoss, (std::vector<std::string>{"301", "302"}));
    EXPECT_EQ(LoginManager::nowTournament->map, (std::vector<int>{1, 1, 3}));

    // Season, week and the end flag, the latter written as the word TRUE.
    LoginManager::nowTournamentSeasonArray = Fields("3/2/TRUE");
    LoginManager::CheckNowTournamentSeason();
    ASSERT_NE(LoginManager::nowTournamentSeason, nullptr);
    EXPECT_EQ(LoginManager::nowTournamentSeason->season, 3);
    EXPECT_EQ(LoginManager::nowTournamentSeason->week, 2);
    EXPECT_TRUE(LoginManager::nowTournamentSeason->end);
}

TEST_F(ScheduleTest, ATournamentRowIsCurrentFromItsStartToItsEndBothIncluded) {
    struct Case {
        const char* name;
        const char* start;
        const char* end;
        int season;
    };
    const Case cases[] = {
        {"starts now", "2027_1_5_12_0_0", "2027_2_1_0_0_0", 7},
        {"ends now", "2027_1_1_0_0_0", "2027_1_5_12_0_0", 7},
        {"ended a second ago", "2027_1_1_0_0_0", "2027_1_5_11_59_59", -1},
        {"starts in a second", "2027_1_5_12_0_1", "2027_2_1_0_0_0", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginManager::tournamentScheduleArray = Fields(std::string("7/") + c.start + "/" + c.end + "/1/20301/301/1/-");
        LoginManager::CheckTournamentSchedule();
        // The object exists in both outcomes, so season is what tells them apart: 7 from the row,
        // or -1.
        ASSERT_NE(LoginManager::nowTournament, nullptr);
        EXPECT_EQ(LoginManager::nowTournament->season, c.season);
    }
}

TEST_F(ScheduleTest, ARowThatDoesNotReadIsNeverTaken) {
    // The dates cover the clock, so it is the unreadable season that keeps the row out.
    LoginManager::tournamentScheduleArray = Fields("x/2027_1_4_5_0_0/2027_1_11_4_59_59/12/20301/301/1");
    LoginManager::CheckTournamentSchedule();
    EXPECT_EQ(LoginManager::nowTournament->season, -1);
    // January has no 32nd, so the start date does not read and the row is skipped although its
    // season is valid.
    LoginManager::seasonPasssScheduleArray = Fields("0/7/2027_1_32_5_0_0/2027_2_1_4_59_59");
    LoginManager::CheckSeasonPassSchedule();
    EXPECT_EQ(LoginManager::nowSeasonPass, nullptr);
}

// The gate needs two flags, one from the clock and one from the title data. Either answer sets its
// flag and asks the gate, which passes when both are set and clears them again.
TEST_F(ScheduleTest, ThePostLoginGatePassesOnceWhicheverAnswerComesFirst) {
    struct Case {
        const char* name;
        bool clockFirst;
    };
    for (const Case c : {Case{"clock first", true}, Case{"title data first", false}}) {
        SCOPED_TRACE(c.name);
        int passed = 0;
        // Set anew for each order, because the callback refers to the counter of this loop pass.
        LoginManager::onServerDataLoaded = [&] { ++passed; };
        const auto clockIn = [] {
            LoginManager::loadServerTime = true;
            LoginManager::CheckLoadServerData();
        };
        if (c.clockFirst) clockIn();
        EXPECT_EQ(passed, 0);
        LoginManager::FinishLoadTitleData();
        if (!c.clockFirst) {
            EXPECT_EQ(passed, 0);
            clockIn();
        }
        // Both flags were cleared when the gate passed, so asking again must not run the callback
        // a second time.
        LoginManager::CheckLoadServerData();
        EXPECT_EQ(passed, 1);
        EXPECT_FALSE(LoginManager::loadServerTime);
        EXPECT_FALSE(LoginManager::loadTitleData);
    }
}

// The sample title data and news on the embedded back end.
class TitleDataTest : public onlinetest::OnlineTest {
protected:
    // The order matters. The reset clears LoginManager's client, so it comes before the client is
    // set; the seed must be loaded before the sign-in; and the server time is fetched last,
    // because the schedules are judged against it.
    TitleDataTest() {
        ResetTitleState();
        std::ifstream seed(std::string(RUNSLASH_SOURCE_DIR) + "/Resources/Backend/seed.json");
        std::stringstream text;
        text << seed.rdbuf();
        // EXPECT rather than ASSERT, since the fatal form returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(backend.LoadSeed(text.str()).Ok());
        clock = engine::GameObject::Create("TimeServer")->AddComponent<TimeServer>();
        clock->SetClient(&client);
        LoginManager::client = &client;
        SignIn();
        bool fetched = false;
        clock->LoadServerTimeFirst([&] { fetched = true; });
        app.RunUntil([&] { return fetched; }, 5.0);
    }
    ~TitleDataTest() override { ResetTitleState(); }
    TimeServer* clock = nullptr;
};

TEST_F(TitleDataTest, TheSampleTitleDataAdmitThisBuildAndFillTheSchedules) {
    int passed = 0;
    LoginManager::onServerDataLoaded = [&] { ++passed; };
    // Set by hand, so that the title data are the one answer the gate still waits for.
    LoginManager::loadServerTime = true;
    // Two failures for the title data and one for the news, so both reads must retry on their own.
    client.Faults().FailNext(backend::Operation::GET_TITLE_DATA, 2,
                             backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "down"));
    client.Faults().FailNext(backend::Operation::GET_TITLE_NEWS, 1,
                             backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "down"));
    LoginManager::LoadEventSchedule();
    // Half a second is shorter than the first wait, and the ten seconds below cover the waits
    // after both failures.
    app.RunSeconds(0.5);
    EXPECT_EQ(passed, 0) << "a failed read waits before it asks again";
    app.RunSeconds(10.0);
    EXPECT_EQ(passed, 1);
    // Matches the two title data failures; the failed news read does not add to this message.
    EXPECT_EQ(CountLogsContaining("LoadEventSchedule fail"), 2);
    EXPECT_EQ(LoginManager::versionGate, Gate::ADMIT);
    ASSERT_NE(LoginManager::nowSeasonPass, nullptr);
    EXPECT_EQ(LoginManager::nowSeasonPass->season, 1);
    EXPECT_EQ(LoginManager::nowTournament->season, 1);
    EXPECT_EQ(LoginManager::nowEventCycle->eventUid, 2) << "the cycle's uids start above the seven-day event's";
    EXPECT_TRUE(LoginManager::eventDic.ContainsKey(1));
    // The sample's special box runs on box 103 with its four catalogs, the pick-up one last.
    ASSERT_NE(LoginManager::sBoxScheduleData, nullptr);
    EXPECT_EQ(LoginManager::sBoxScheduleData->boxUid, "103");
    EXPECT_EQ(LoginManager::sBoxScheduleData->catalogArray.size(), 4u);
    EXPECT_EQ(LoginManager::sBoxScheduleData->key, "sRankKey");
    ASSERT_EQ(LoginManager::postList.size(), 6u) << "every sample news reads";
    // Looked up by uid, so the test does not depend on the order of the posts.
    const auto welcome = std::find_if(LoginManager::postList.begin(), LoginManager::postList.end(),
                                      [](const auto& post) { return post->uid == "news_welcome"; });
    ASSERT_NE(welcome, LoginManager::postList.end());
    EXPECT_EQ((*welcome)->type, 2);
    EXPECT_EQ((*welcome)->startDate, DateTime::Of(2027, 1, 1, 5, 0, 0)) << "the body's start replaces the news time";
    EXPECT_EQ((*welcome)->rewardString, "jewel/0/100");
}

TEST_F(TitleDataTest, AnOldVersionAppliesNoScheduleAndStopsTheSignIn) {
    int passed = 0;
    LoginManager::onServerDataLoaded = [&] { ++passed; };
    LoginManager::loadServerTime = true;
    // The sample does not list 28, so the gate treats this client as an old version although its
    // number is high.
    LoginManager::version = 28;
    LoginManager::LoadEventSchedule();
    app.RunSeconds(1.0);
    // Put back before the checks, because the fixture's reset does not restore the version and
    // later tests would sign in with 28.
    LoginManager::version = LoginManager::kDataVersion;
    EXPECT_EQ(LoginManager::versionGate, Gate::OLD_VERSION);
    EXPECT_EQ(passed, 0);
    // Still null, so the version is judged before any schedule from the same answer is applied.
    EXPECT_EQ(LoginManager::nowSeasonPass, nullptr);
}

}  // namespace
