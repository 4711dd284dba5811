#pragma once
#include "lobby/LobbyPanel.h"
#include "modes/TournamentRankingObj.h"

#include <optional>
#include <string>
#include <vector>

// One loaded entry of the player's tournament group.
struct TournamentRankInfo {
    std::string id;
    std::string name;
    int score = 0;
    bool bot = false;
    std::string icon;
    std::string frame;
};

// The tournament panel: its opening and closing, and the group's ranking with the player's own
// row. Loading the group from the leaderboards is not here yet.
class TournamentUI : public LobbyPanel {
public:
    std::vector<TournamentRankInfo> rankInfoList;
    std::optional<TournamentRankData> myData;
    TournamentRankingObj* myRankingObj = nullptr;
    engine::GameObject* rankingReuseGrid = nullptr;
    // The row template; none in the sample pack, whose rows are made in code.
    std::string rankPrefab = "UI/TournamentRankingObj";
    // The list's records and the rows that show them, in list order.
    std::vector<TournamentRankCell> cells;
    std::vector<TournamentRankingObj*> rows;

    // Takes or makes its ranking parts (also before its first activation).
    void Awake() override;
    void MakeParts();
    // Before the first entry with a lower score, else at the end.
    void AddRankInfoListSortScore(const TournamentRankInfo& info);
    // The rows from rankInfoList, finding the player's own; nothing when it is empty.
    void SetList();
    void SetMyData();
    // The player's rows after a new icon, frame or nickname.
    void SetMyRankIcon();
    // The lobby's tournament panel; none outside the lobby or before it is made.
    static TournamentUI* LobbyTournament();

private:
    void RefreshRows();
    bool partsMade = false;
};
