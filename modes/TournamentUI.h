#pragma once
#include "lobby/LobbyPanel.h"
#include "modes/TournamentRankInfo.h"
#include "modes/TournamentRankingObj.h"
#include "profile/Player.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace backend {
struct LeaderboardEntry;
}
namespace engine {
class UILabel;
class UISprite;
class UIReuseGrid;
class UIScrollView;
}  // namespace engine
class Timer;
class TournamentRewardPopup;

// The weekly tournament panel: season, tier, the week and season countdowns, the boss, the week's
// score and best runs, the group's ranking with the player's own row, the rewards and the play
// button. The ranking is loaded from the tier's player and bot boards at most once in 30 minutes
// of game time; opening pays every unpaid weekly placement.
class TournamentUI : public LobbyPanel {
public:
    // The boards, score statistics and entry counts of a tier's group.
    struct GroupBoards {
        const char* playerBoard;
        const char* playerScore;
        int players;
        const char* botBoard;
        const char* botScore;
        int bots;
    };
    static GroupBoards BoardsOf(int tier);
    // Game seconds between two loads of the group.
    static constexpr float kReloadSeconds = 1800;

    // ---- Ranking ----
    std::vector<TournamentRankInfo> rankInfoList;
    std::optional<TournamentRankData> myData;
    TournamentRankingObj* myRankingObj = nullptr;
    engine::UIReuseGrid* rankingReuseGrid = nullptr;
    engine::UIScrollView* rankingReuseScrollView = nullptr;
    // The row template; none in the sample pack, whose rows are made in code.
    std::string rankPrefab = "UI/TournamentRankingObj";
    // The rows the list shows now, in list order.
    std::vector<TournamentRankingObj*> rows;
    engine::GameObject* blockObj = nullptr;
    bool create = false;
    bool loading = false;
    float lastLoadTime = 0;

    // ---- Screen ----
    TournamentRewardPopup* tournamentRewardPopup = nullptr;
    engine::UISprite* bossSprite = nullptr;
    engine::UISprite* bossSubSprite = nullptr;
    engine::UILabel* seasonLabel = nullptr;
    engine::UILabel* seasonEndLabel = nullptr;
    Timer* seasonEndTimer = nullptr;
    engine::UILabel* resetLabel = nullptr;
    Timer* resetTimer = nullptr;
    engine::UISprite* tierIconSprite = nullptr;
    engine::UILabel* tierLabel = nullptr;
    engine::UILabel* scoreLabel = nullptr;
    engine::GameObject* scorePopupObj = nullptr;
    std::array<engine::UILabel*, 5> scoreLabels{};
    engine::UISprite* playButton = nullptr;
    engine::UISprite* playButtonCostBG = nullptr;
    engine::GameObject* playButtonRedDot = nullptr;
    engine::GameObject* costObj = nullptr;
    engine::GameObject* freeCostObj = nullptr;
    engine::UILabel* freeCountLabel = nullptr;
    engine::GameObject* rewardRedDot = nullptr;
    engine::GameObject* helpUI = nullptr;
    engine::GameObject* beforeJoinObj = nullptr;
    // The highest tier among this season's placements, from the last payment pass.
    int maxTier = 0;

    // A weekly placement the opening paid, for the driver.
    static inline std::function<void(const Player::TournamentRewardData&)> onPlacementPaid;

    // Takes or makes its parts (also before its first activation).
    void Awake() override;
    void MakeParts();
    void Init() override;
    void UIOn() override;
    // Refused while the ranking loads.
    void UIOff() override;
    bool CheckRedDot() override;

    void SetTimer();
    void SetInfo();
    void SetScore();
    void SetPlayButton();
    void PlayButtonClick();
    void RewardButtonClick();
    void ScoreButtonClick();
    void ScoreUIOff();
    void HelpUIOn();
    void HelpUIOff();

    // ---- Ranking (TournamentUIRanking.cpp) ----
    void CreateRankingList();
    // Before the first entry with a lower score, else at the end.
    void AddRankInfoListSortScore(const TournamentRankInfo& info);
    // The rows from rankInfoList, finding the player's own; nothing when it is empty.
    void SetList();
    void SetMyData();
    // The player's rows after a new icon, frame or nickname.
    void SetMyRankIcon();
    // A board entry as loaded: its score is the named statistic's value at that version, else 0.
    static TournamentRankInfo InfoOf(const backend::LeaderboardEntry& entry, const std::string& scoreName,
                                     unsigned version, bool bot);
    // Icon and frame keys of an avatar text, with the defaults for empty parts.
    static std::pair<std::string, std::string> AvatarKeys(const std::string& avatar);

    // ---- Rewards (TournamentUIReward.cpp) ----
    // Claim states for the season row's season.
    void SetReward();
    // Pays every unpaid placement in one grant.
    void CheckReward();
    // The lobby's tournament panel; none outside the lobby or before it is made.
    static TournamentUI* LobbyTournament();

private:
    void RefreshRows();
    void FinishLoad(bool keepCreate);
    // One board of the group: its score versions, then its page; the bots after the players.
    void LoadBoard(const GroupBoards& boards, int start, bool bots);
    void ShowBoss(const std::string& uid);
    bool FreeEntryOpen() const;
    bool partsMade = false;
};
