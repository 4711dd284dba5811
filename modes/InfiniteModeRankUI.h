#pragma once
#include "engine/Component.h"
#include "modes/InfiniteModeRankObj.h"

#include <string>
#include <utility>
#include <vector>

namespace backend {
struct LeaderboardResult;
}  // namespace backend

namespace engine {
class UIReuseGrid;
class UIScrollView;
}  // namespace engine

// The infinite-mode ranking: the leaderboard's top entries as rows and the player's own row.
class InfiniteModeRankUI : public engine::Component {
public:
    static constexpr const char* kLeaderboard = "InfiniteScore";
    static constexpr int kListSize = 100;

    engine::GameObject* ui = nullptr;
    // The row template; rows are made in code when the content has none.
    std::string rankPrefab = "UI/InfiniteModeRankObj";
    engine::GameObject* checkNetworkObj = nullptr;
    engine::GameObject* loadingObj = nullptr;
    engine::UIScrollView* rankListScrollView = nullptr;
    // The recycling list: a record per loaded row, a few row views.
    engine::UIReuseGrid* rankListGrid = nullptr;
    InfiniteModeRankObj* myRankObj = nullptr;
    bool loadRankCheck = false;
    bool loadMyRankCheck = false;
    std::vector<InfiniteModeRankData> rankList;

    // Takes or makes its parts (also before its first activation).
    void Awake() override;
    void MakeParts();
    void Init();
    void UIOn();
    void UIOff();
    void LoadRank();
    void LoadMyRank();
    void FinishLoadRank(const backend::LeaderboardResult& result);
    void FailLoadRank();
    void FinishLoadMyRank(const backend::LeaderboardResult& result);
    void FailLoadMyRank();
    // The rows again from rankList; nothing when it is empty.
    void SetList();
    // The row views that show a record, in list order.
    std::vector<InfiniteModeRankObj*> ShownRows() const;
    // The player's rows after a new icon, frame or nickname.
    void SetMyRankIcon();
    // The icon and frame sprites an avatar text names, the defaults for a missing part.
    static std::pair<std::string, std::string> AvatarSprites(const std::string& avatar);

private:
    engine::GameObject* MakeRow(engine::GameObject* grid) const;
    bool partsMade = false;
};
