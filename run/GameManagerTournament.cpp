// Tournament scoring: the damage the player deals, shown during the run and filed at its end.
#include "run/GameManager.h"

#include "modes/TournamentData.h"
#include "online/LoginManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"
#include "run/GameInfoUI.h"
#include "run/GameUI.h"

#include <algorithm>
#include <numeric>

namespace {
// The week's best runs that count.
constexpr std::size_t kBestScores = 5;
}  // namespace

void GameManager::AddTournamentBossScore(int add) {
    tournamentBossScore += add;
    SetTournamentScoreUI();
}

void GameManager::AddTournamentEnemyScore(int add) {
    tournamentEnemyScore += add;
    SetTournamentScoreUI();
}

void GameManager::AddTournamentMidBossScore(int add) {
    tournamentMidBossScore += add;
    SetTournamentScoreUI();
}

void GameManager::SetTournamentScoreUI() {
    if (GameUI::instance != nullptr && GameUI::instance->gameInfoUI != nullptr) {
        GameUI::instance->gameInfoUI->SetTournamentScoreLabel(GetTournamentResultScore());
    }
}

void GameManager::FileTournamentScore(std::vector<int>& bestScores, int score) {
    const auto at = std::find_if(bestScores.begin(), bestScores.end(), [score](int best) { return best < score; });
    bestScores.insert(at, score);
    if (bestScores.size() > kBestScores) bestScores.resize(kBestScores);
}

void GameManager::RecordTournamentScore() {
    Player* player = LoginManager::player.get();
    if (player == nullptr || TimeServer::instance == nullptr) return;
    if (TournamentData::InCalculationWindow(TimeServer::instance->GetServerTime())) return;
    FileTournamentScore(player->tournamentScoreList, GetTournamentResultScore());
    const int total = std::accumulate(player->tournamentScoreList.begin(), player->tournamentScoreList.end(), 0);
    if (player->tournamentLastSaveScore >= total) return;
    // Counted as sent only once the leaderboard took it, so a failed post is sent again at the
    // next tournament run's end.
    LoginManager::AddTournamentScore(total, [total] {
        Player* sent = LoginManager::player.get();
        if (sent == nullptr) return;
        sent->tournamentLastSaveScore = total;
        if (LoginManager::instance != nullptr && TimeServer::instance != nullptr) {
            LoginManager::instance->SaveTornamentData_Server(TimeServer::instance->GetServerTime(), false, false, false,
                                                             false);
        }
    });
}
