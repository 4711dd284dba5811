#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TesterClient;

// The developers' harness for the tournament boards: numbered "Tester" accounts with a test
// statistic, the segment queries, the weekly sorting of the Bronze, Silver and Gold score boards
// into promote, stay and drop lists, the moves through "addTierPlayer" and the resets of the score
// statistics. The accounts it numbers are ordinary; its administrative calls go through a session
// signed in with the tester identity, which comes from a setting that has no default.
class LeaderBoardTest : public engine::Component {
public:
    // Test accounts sign in here, one after another.
    TesterClient* players = nullptr;
    // The tester session; without it the administrative calls are refused.
    TesterClient* admin = nullptr;
    std::string testerId;
    std::string playerId;
    int index = 1;
    int maxIndex = 0;
    std::vector<std::string> bronzePromoteId, bronzeStayId, bronzeDropId;
    std::vector<std::string> silverPromoteId, silverStayId, silverDropId;
    std::vector<std::string> goldPromoteId, goldStayId, goldDropId;
    int startPosition = 0;
    int maxResultsCount = 20;
    // The back end's segments the two queries read.
    std::string segmentId = "AllPlayers";
    std::string groupSegmentId = "AllPlayers";
    // Where the harness reports; the engine's log by default.
    std::function<void(const std::string&)> log;
    // The batches of the moving pass, as sent: board name and ids.
    std::vector<std::pair<std::string, std::vector<std::string>>> sent;
    // Set when a pass or chain has finished.
    bool sortingDone = false;
    bool resetDone = false;
    bool movingDone = false;

    void Login();
    engine::Routine Login_CustomID();
    void AddScore();
    void NextLogin();
    void SetDisplayName();
    void GetLeaderBoardData();
    void LeaderboardTestButton() { GetLeaderBoardData(); }
    void SetPlayerGroup();
    void LeaderboardTestButton2();
    void GetAllLeaderboardData();
    void ResetAllLeaderboard();
    void StartMoving();
    engine::Routine UpdateAllLeaderboardData();
    void UpdateLeaderboard(const std::string& leaderboardName, const std::vector<std::string>& ids);

private:
    struct Tier {
        const char* board;
        std::vector<std::string>* promote;
        std::vector<std::string>* stay;
        std::vector<std::string>* drop;
    };
    void ReadPage(std::size_t tier);
    bool AdminReady(const char* what);
    void Log(const std::string& line);
};
