#pragma once
#include <functional>
#include <string>
#include <vector>

namespace backend {
class Client;
struct ErrorReport;
}  // namespace backend

// The back-end calls of the developers' leaderboard harness over one client (one session): sign-in
// by custom id, statistics, display names, leaderboard pages, scripts and, for a tester session,
// segment queries and new statistic versions. Answers arrive on the main thread.
class TesterClient {
public:
    using Done = std::function<void()>;
    using Failed = std::function<void(const backend::ErrorReport&)>;
    using Ids = std::function<void(const std::vector<std::string>&)>;

    TesterClient(backend::Client& client, std::string titleId) : client(client), titleId(std::move(titleId)) {}

    // Creates the account when missing; answers its back-end id.
    void LoginWithCustomID(const std::string& customId, std::function<void(const std::string&)> onSignedIn,
                           Failed onFailed);
    void SetStatistic(const std::string& name, int value, Done onDone, Failed onFailed);
    void SetDisplayName(const std::string& name, Done onDone, Failed onFailed);
    // The ids of a board's page in board order.
    void LeaderboardPage(const std::string& name, int start, int count, Ids onPage, Failed onFailed);
    void ExecuteScript(const std::string& name, const std::string& argumentJson,
                       std::function<void(const std::string&)> onResult, Failed onFailed);
    void PlayersInSegment(const std::string& segmentId, Ids onPlayers, Failed onFailed);
    void StartNewVersion(const std::string& statistic, Done onDone, Failed onFailed);

private:
    backend::Client& client;
    std::string titleId;
};
