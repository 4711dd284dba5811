/*
 * Narrows back-end requests down to plain strings, id lists and callbacks, so that callers need no
 * result types. A method fills a request, wraps the success callback in a lambda that picks out
 * the part of the result the caller wants, and passes the failure callback on unchanged. The
 * lambdas capture the callback and not this object, so an answer does not depend on it still
 * existing; the client is held by reference and must outlive it. Success callbacks are called
 * without a test, so they must not be empty.
 */
#include "online/TesterClient.h"

#include "backend/Client.h"

void TesterClient::LoginWithCustomID(const std::string& customId, std::function<void(const std::string&)> onSignedIn,
                                     Failed onFailed) {
    backend::LoginRequest request{titleId, customId, true, {}};
    // The profile is asked for along with the sign-in, though onSignedIn is handed just the player
    // id.
    request.infoRequest.getPlayerProfile = true;
    client.LoginWithCustomID(
        request, [onSignedIn = std::move(onSignedIn)](const backend::LoginResult& result) { onSignedIn(result.playerId); },
        std::move(onFailed));
}

void TesterClient::SetStatistic(const std::string& name, int value, Done onDone, Failed onFailed) {
    // The nested braces make a request whose list holds a single name and value.
    client.UpdatePlayerStatistics({{{name, value}}}, [onDone = std::move(onDone)](const backend::Empty&) { onDone(); },
                                  std::move(onFailed));
}

void TesterClient::SetDisplayName(const std::string& name, Done onDone, Failed onFailed) {
    client.UpdateUserTitleDisplayName(
        name, [onDone = std::move(onDone)](const backend::DisplayNameResult&) { onDone(); }, std::move(onFailed));
}

// The count is an upper limit, so the page may be shorter; an empty board still calls onPage, with
// an empty list.
void TesterClient::LeaderboardPage(const std::string& name, int start, int count, Ids onPage, Failed onFailed) {
    backend::LeaderboardRequest request;
    request.statisticName = name;
    request.startPosition = start;
    request.maxResultsCount = count;
    client.GetLeaderboard(
        request,
        [onPage = std::move(onPage)](const backend::LeaderboardResult& result) {
            std::vector<std::string> ids;
            for (const auto& entry : result.leaderboard) ids.push_back(entry.playerId);
            onPage(ids);
        },
        std::move(onFailed));
}

// The argument must already be JSON text, and the script's result is handed on as it came.
void TesterClient::ExecuteScript(const std::string& name, const std::string& argumentJson,
                                 std::function<void(const std::string&)> onResult, Failed onFailed) {
    client.ExecuteCloudScript(
        {name, argumentJson, true},
        [onResult = std::move(onResult)](const backend::ExecuteScriptResult& result) { onResult(result.functionResult); },
        std::move(onFailed));
}

void TesterClient::PlayersInSegment(const std::string& segmentId, Ids onPlayers, Failed onFailed) {
    client.GetPlayersInSegment(
        segmentId,
        [onPlayers = std::move(onPlayers)](const backend::SegmentResult& result) {
            std::vector<std::string> ids;
            for (const auto& player : result.players) ids.push_back(player.playerId);
            onPlayers(ids);
        },
        std::move(onFailed));
}

// The answer's version data is dropped; onDone just tells that the call succeeded.
void TesterClient::StartNewVersion(const std::string& statistic, Done onDone, Failed onFailed) {
    client.IncrementPlayerStatisticVersion(
        statistic, [onDone = std::move(onDone)](const backend::StatisticVersion&) { onDone(); }, std::move(onFailed));
}
