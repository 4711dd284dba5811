/*
 * Runs three asynchronous jobs against the tournament boards. Login signs in numbered accounts one
 * after another, each submitting a score before the next begins. GetAllLeaderboardData reads three
 * boards page by page into the lists and then starts new versions of them. StartMoving empties
 * lists in timed batches, so it needs a finished sorting pass to have filled them. In the first
 * two jobs a step starts from the previous one's success callback, so an error ends the chain
 * where it stands. Callbacks hold a Handle because the component may be gone when an answer
 * arrives.
 */
#include "tools/leaderboardtest/LeaderBoardTest.h"

#include "backend/ErrorReport.h"
#include "engine/Log.h"
#include "online/TesterClient.h"

#include <nlohmann/json.hpp>

#include <array>

namespace {

constexpr float kLoginDelaySeconds = 5;
constexpr float kBatchDelaySeconds = 2;
constexpr std::size_t kBatch = 10;
constexpr int kGroupSize = 50;
// Places of a page that move up, and from which they move down.
constexpr std::size_t kPromoted = 5;
// With a page of 20, places 0 to 4 move up, 5 to 14 stay and 15 to 19 move down.
constexpr std::size_t kDroppedFrom = 15;

}  // namespace

void LeaderBoardTest::Log(const std::string& line) {
    if (log) log(line);
    else engine::Log::Info(line);
}

bool LeaderBoardTest::AdminReady(const char* what) {
    if (admin != nullptr && !testerId.empty()) return true;
    Log(std::string(what) + ": no tester identity is set");
    return false;
}

void LeaderBoardTest::Login() { StartCoroutine(Login_CustomID()); }

engine::Routine LeaderBoardTest::Login_CustomID() {
    co_await engine::WaitForSeconds(kLoginDelaySeconds);
    if (players == nullptr) co_return;
    engine::Handle<LeaderBoardTest> self(this);
    players->LoginWithCustomID(
        "Tester" + std::to_string(index),
        [self](const std::string& id) {
            if (LeaderBoardTest* test = self.Get()) {
                test->playerId = id;
                test->AddScore();
            }
        },
        [self](const backend::ErrorReport& error) {
            if (LeaderBoardTest* test = self.Get()) test->Log("Login failed: " + error.GenerateErrorReport());
        });
}

// Raises index only on success: after a failure the chain stops, and a new Login takes the same
// account again.
void LeaderBoardTest::AddScore() {
    engine::Handle<LeaderBoardTest> self(this);
    // The back end keeps no tags: the group the account would carry is only reported.
    Log("group tester" + std::to_string(index / kGroupSize));
    players->SetStatistic(
        "TournamentTest", 1,
        [self] {
            if (LeaderBoardTest* test = self.Get()) {
                test->Log("Successfully submitted high score");
                ++test->index;
                test->NextLogin();
            }
        },
        [self](const backend::ErrorReport& error) {
            if (LeaderBoardTest* test = self.Get()) test->Log(error.GenerateErrorReport());
        });
}

// The index already names the next account here. With maxIndex at its default of 0 the chain ends
// after one account.
void LeaderBoardTest::NextLogin() {
    if (index <= maxIndex) StartCoroutine(Login_CustomID());
}

// Joins the sign-in chain through AddScore, so a successful rename can also raise index and start
// the next login.
void LeaderBoardTest::SetDisplayName() {
    engine::Handle<LeaderBoardTest> self(this);
    players->SetDisplayName(
        "Tester" + std::to_string(index),
        [self] {
            if (LeaderBoardTest* test = self.Get()) {
                test->Log("The player's TitleDisplayName updated success");
                test->AddScore();
            }
        },
        [self](const backend::ErrorReport&) {
            if (LeaderBoardTest* test = self.Get()) test->Log("The player's TitleDisplayName updated fail");
        });
}

void LeaderBoardTest::GetLeaderBoardData() {
    if (!AdminReady("segment")) return;
    engine::Handle<LeaderBoardTest> self(this);
    admin->PlayersInSegment(
        segmentId,
        [self](const std::vector<std::string>&) {
            if (LeaderBoardTest* test = self.Get()) test->Log("Success");
        },
        [self](const backend::ErrorReport& error) {
            if (LeaderBoardTest* test = self.Get()) test->Log("Fail: " + error.GenerateErrorReport());
        });
}

void LeaderBoardTest::SetPlayerGroup() {
    if (!AdminReady("segment")) return;
    admin->PlayersInSegment(groupSegmentId, [](const std::vector<std::string>&) {}, [](const backend::ErrorReport&) {});
}

void LeaderBoardTest::LeaderboardTestButton2() {
    if (!AdminReady("splitTest")) return;
    engine::Handle<LeaderBoardTest> self(this);
    admin->ExecuteScript(
        "splitTest", R"({"testString":"aa/bb/cc/dd"})",
        [self](const std::string&) {
            if (LeaderBoardTest* test = self.Get()) test->Log("success");
        },
        [self](const backend::ErrorReport& error) {
            if (LeaderBoardTest* test = self.Get()) test->Log(error.GenerateErrorReport());
        });
}

void LeaderBoardTest::GetAllLeaderboardData() {
    // Emptied first, or a second run would add the same players twice.
    for (auto* list : {&bronzePromoteId, &bronzeStayId, &bronzeDropId, &silverPromoteId, &silverStayId, &silverDropId,
                       &goldPromoteId, &goldStayId, &goldDropId}) {
        list->clear();
    }
    startPosition = 0;
    sortingDone = false;
    ReadPage(0);
}

void LeaderBoardTest::ReadPage(std::size_t tier) {
    const std::array<Tier, 3> tiers{{{"Bronze1", &bronzePromoteId, &bronzeStayId, &bronzeStayId},
                                     {"Silver1", &silverPromoteId, &silverStayId, &silverDropId},
                                     {"Gold1", &goldPromoteId, &goldStayId, &goldDropId}}};
    if (tier >= tiers.size()) {
        sortingDone = true;
        return ResetAllLeaderboard();
    }
    // Reading works with either session, the tester's being preferred; the reset that follows
    // insists on the admin session.
    TesterClient* reader = admin != nullptr ? admin : players;
    if (reader == nullptr) return;
    engine::Handle<LeaderBoardTest> self(this);
    // The callback needs its own copy, as the array is gone when the answer comes. The pointers
    // lead into this component, so they are used only after the handle has been resolved.
    const Tier t = tiers[tier];
    reader->LeaderboardPage(
        t.board, startPosition, maxResultsCount,
        [self, t, tier](const std::vector<std::string>& ids) {
            LeaderBoardTest* test = self.Get();
            if (test == nullptr) return;
            // The count starts over on each page: with pages of 20, place 25 of a board, counted
            // from 0, is place 5 of the second page and stays.
            for (std::size_t i = 0; i < ids.size(); ++i) {
                // Bronze drops no one: its low places stay.
                std::vector<std::string>* list = i < kPromoted ? t.promote : i >= kDroppedFrom ? t.drop : t.stay;
                list->push_back(ids[i]);
            }
            test->startPosition += test->maxResultsCount;
            // A full page leads to the next one.
            if (ids.size() > 19) return test->ReadPage(tier);
            // The boards share startPosition, so it has to return to 0 before the next one is
            // read.
            test->startPosition = 0;
            test->ReadPage(tier + 1);
        },
        [self, t](const backend::ErrorReport& error) {
            // Nothing but logging happens here: the chain ends, sortingDone stays false and no
            // board is reset after an incomplete read.
            if (LeaderBoardTest* test = self.Get()) test->Log(std::string(t.board) + ": " + error.GenerateErrorReport());
        });
}

void LeaderBoardTest::ResetAllLeaderboard() {
    resetDone = false;
    if (!AdminReady("reset")) return;
    engine::Handle<LeaderBoardTest> self(this);
    auto failed = [self](const backend::ErrorReport& error) {
        if (LeaderBoardTest* test = self.Get()) test->Log("reset: " + error.GenerateErrorReport());
    };
    // Nested so that Silver1 waits for Bronze1 and Gold1 for Silver1; resetDone becomes true only
    // if all three succeed. An error leaves the boards further in untouched.
    admin->StartNewVersion(
        "Bronze1",
        [self, failed] {
            LeaderBoardTest* test = self.Get();
            if (test == nullptr) return;
            test->admin->StartNewVersion(
                "Silver1",
                [self, failed] {
                    LeaderBoardTest* test = self.Get();
                    if (test == nullptr) return;
                    test->admin->StartNewVersion(
                        "Gold1",
                        [self] {
                            if (LeaderBoardTest* test = self.Get()) test->resetDone = true;
                        },
                        failed);
                },
                failed);
        },
        failed);
}

void LeaderBoardTest::StartMoving() { StartCoroutine(UpdateAllLeaderboardData()); }

engine::Routine LeaderBoardTest::UpdateAllLeaderboardData() {
    movingDone = false;
    // Pairs a list with the board its players go to: silverDropId goes to Bronze1, while a stay
    // list returns to its own board.
    const std::array<std::pair<std::vector<std::string>*, const char*>, 7> moves{{
        {&goldStayId, "Gold1"},
        {&goldDropId, "Silver1"},
        {&silverPromoteId, "Gold1"},
        {&silverStayId, "Silver1"},
        {&silverDropId, "Bronze1"},
        {&bronzePromoteId, "Silver1"},
        {&bronzeStayId, "Bronze1"},
    }};
    for (const auto& [list, board] : moves) {
        while (!list->empty()) {
            // A list of 23 goes out as 10, 10 and 3. The ids are copied before the erase destroys
            // them, and the pause follows each batch, including the last.
            const std::size_t n = std::min(kBatch, list->size());
            std::vector<std::string> batch(list->begin(), list->begin() + static_cast<std::ptrdiff_t>(n));
            list->erase(list->begin(), list->begin() + static_cast<std::ptrdiff_t>(n));
            UpdateLeaderboard(board, batch);
            co_await engine::WaitForSeconds(kBatchDelaySeconds);
        }
    }
    // True once the last batch has been handed over; answers may still be on their way.
    movingDone = true;
}

void LeaderBoardTest::UpdateLeaderboard(const std::string& leaderboardName, const std::vector<std::string>& ids) {
    // Recorded before the check, so sent also lists batches that AdminReady then refuses.
    sent.emplace_back(leaderboardName, ids);
    if (!AdminReady("addTierPlayer")) return;
    // The inner dump turns the ids into a string that holds a JSON array, so playerIds reaches the
    // script as text and not as an array.
    const nlohmann::json args{{"leaderboardName", leaderboardName}, {"playerIds", nlohmann::json(ids).dump()}};
    engine::Handle<LeaderBoardTest> self(this);
    admin->ExecuteScript(
        "addTierPlayer", args.dump(),
        [self](const std::string&) {
            if (LeaderBoardTest* test = self.Get()) test->Log("addTierPlayer success");
        },
        [self](const backend::ErrorReport& error) {
            if (LeaderBoardTest* test = self.Get()) test->Log("addTierPlayer: " + error.GenerateErrorReport());
        });
}
