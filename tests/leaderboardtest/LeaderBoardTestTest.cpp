// The developers' board harness over an in-memory back end in the engine's frame loop.
#include "backend/EmbeddedBackend.h"
#include "backend/EmbeddedClient.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "online/TesterClient.h"
#include "tools/leaderboardtest/LeaderBoardTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The harness component runs in a real frame loop, with one in-memory back end behind two separate
// clients: one for the made-up players, one for the tester. Its log lines are collected in order,
// so a case can check what was reported as well as what changed on the back end. The harness has
// no tester identity until SignInTester sets one, and cases that need administrative calls must
// sign in first. Work is spread over frames and timers, so results are read only after running the
// application.
class Harness : public ::testing::Test {
protected:
    Harness() {
        harness = engine::GameObject::Create("LeaderBoardTest")->AddComponent<LeaderBoardTest>();
        harness->players = &players;
        harness->log = [this](const std::string& line) { lines.push_back(line); };
    }

    // Signs the tester in; with `granted` the back end counts the account as a tester.
    void SignInTester(bool granted) {
        // Either outcome sets the flag, so a refused login ends the wait at once instead of using
        // up the five seconds.
        bool done = false;
        admin.LoginWithCustomID(
            "Operator",
            [&](const std::string& id) {
                // The tester right is given by back-end player id, which is known only once the
                // login answers.
                if (granted) backend.SetTesterPlayerIds({id});
                done = true;
            },
            [&](const backend::ErrorReport&) { done = true; });
        app.RunUntil([&] { return done; }, 5);
        harness->admin = &admin;
        harness->testerId = "Operator";
    }

    // Accounts with descending scores on a board.
    std::vector<std::string> Board(const std::string& name, int count) {
        // The ids come back best score first: scores fall by one from 1000, so 45 accounts hold
        // 1000 down to 956.
        std::vector<std::string> ids;
        for (int i = 0; i < count; ++i) {
            const auto login = backend.Login(backend::IdentityKind::CUSTOM,
                                              {backend.Settings().titleId, name + std::to_string(i), true, {}});
            EXPECT_TRUE(login.Ok());
            EXPECT_TRUE(backend.AdminSetStatistic(login.Value().playerId, name, 1000 - i).Ok());
            ids.push_back(login.Value().playerId);
        }
        return ids;
    }

    // The whole line must match, so "Success" is not found inside "addTierPlayer success".
    bool Logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

    // Members are built in this order and destroyed in reverse: the back end must precede its
    // clients, and each client the TesterClient that refers to it. All of them exist before the
    // constructor body creates the harness object.
    engine::Application app;
    backend::EmbeddedBackend backend{":memory:"};
    backend::EmbeddedClient playerClient{backend};
    backend::EmbeddedClient adminClient{backend};
    TesterClient players{playerClient, backend.Settings().titleId};
    TesterClient admin{adminClient, backend.Settings().titleId};
    LeaderBoardTest* harness = nullptr;
    std::vector<std::string> lines;
};

TEST_F(Harness, FortyFiveSilverEntriesSortInPagesOfTwentyAndTheScoreBoardsStartNewVersions) {
    SignInTester(true);
    Board("Silver1", 45);
    harness->GetAllLeaderboardData();
    // This one call runs the whole chain of reading, sorting and resetting; resetDone marks its
    // end.
    app.RunUntil([&] { return harness->resetDone; }, 10);
    EXPECT_TRUE(harness->sortingDone);
    // The three lists must share out all 45 entries: 15 promoted, 20 staying and 10 dropped.
    // Reading them takes three pages of 20, 20 and 5.
    EXPECT_EQ(harness->silverPromoteId.size(), 15u);
    EXPECT_EQ(harness->silverDropId.size(), 10u);
    EXPECT_EQ(harness->silverStayId.size(), 20u);
    ASSERT_TRUE(harness->resetDone);
    for (const char* board : {"Bronze1", "Silver1", "Gold1"}) {
        SCOPED_TRACE(board);
        backend::LeaderboardRequest request;
        request.statisticName = board;
        // The flag starts false and no error callback is given, so a failed read counts as a
        // failure, not as an empty board.
        bool empty = false;
        adminClient.GetLeaderboard(request, [&](const backend::LeaderboardResult& r) { empty = r.leaderboard.empty(); }, {});
        app.RunFrames(2);
        EXPECT_TRUE(empty);
    }
}

TEST_F(Harness, TwentyThreeIdsAreSentInBatchesOfTenTenAndThreeTwoSecondsApart) {
    SignInTester(true);
    // The list is filled by hand, so the batching is tested without any board or sorting.
    for (int i = 0; i < 23; ++i) harness->silverStayId.push_back("id" + std::to_string(i));
    harness->StartMoving();
    app.RunFrames(1);
    ASSERT_EQ(harness->sent.size(), 1u);
    // The first batch goes at once. At 1.9 seconds the second must still wait; 0.2 more makes 2.1
    // and passes the two-second gap.
    app.RunSeconds(1.9);
    EXPECT_EQ(harness->sent.size(), 1u);
    app.RunSeconds(0.2);
    EXPECT_EQ(harness->sent.size(), 2u);
    app.RunUntil([&] { return harness->movingDone; }, 10);
    ASSERT_EQ(harness->sent.size(), 3u);
    const std::size_t sizes[] = {10, 10, 3};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(harness->sent[i].first, "Silver1");
        EXPECT_EQ(harness->sent[i].second.size(), sizes[i]);
    }
    EXPECT_TRUE(harness->silverStayId.empty());
}

TEST_F(Harness, AMaxIndexBelowOneStillMakesTheFirstAccountAndNoFurther) {
    // The limit lies below the first account's number, 1. The account is still made and index
    // moves to 2, and the further six seconds give a second one time to appear if the limit
    // failed.
    harness->maxIndex = 0;
    harness->Login();
    app.RunUntil([&] { return harness->index > 1; }, 10);
    app.RunSeconds(6);
    EXPECT_EQ(harness->index, 2);
    EXPECT_TRUE(Logged("Successfully submitted high score"));
    // With the third field false a login does not create an account, so it shows whether one
    // exists: "Tester1" does, "Tester2" does not.
    const auto first = backend.Login(backend::IdentityKind::CUSTOM, {backend.Settings().titleId, "Tester1", false, {}});
    EXPECT_TRUE(first.Ok());
    EXPECT_FALSE(backend.Login(backend::IdentityKind::CUSTOM, {backend.Settings().titleId, "Tester2", false, {}}).Ok());
}

TEST_F(Harness, TheAdministrativeCallsNeedATesterIdentityAndTheBackEndsTesterRight) {
    harness->GetLeaderBoardData();
    harness->LeaderboardTestButton2();
    EXPECT_TRUE(Logged("segment: no tester identity is set"));
    EXPECT_TRUE(Logged("splitTest: no tester identity is set"));
    lines.clear();
    // Signed in, but not a tester of the back end: refused there.
    SignInTester(false);
    harness->GetLeaderBoardData();
    harness->UpdateLeaderboard("Gold1", {"someone"});
    app.RunFrames(3);
    EXPECT_FALSE(Logged("Success"));
    EXPECT_FALSE(Logged("addTierPlayer success"));
    // Two refused calls leave exactly two lines, one each, and neither reports success.
    EXPECT_EQ(lines.size(), 2u);
    lines.clear();
    // The same "Operator" account signs in again, this time with the right, so only the right
    // differs from the refused try.
    backend.SetTesterPlayerIds({});
    SignInTester(true);
    harness->GetLeaderBoardData();
    app.RunFrames(3);
    EXPECT_TRUE(Logged("Success"));
}

}  // namespace
