// The infinite-mode ranking over the sample lobby: the leaderboard's answer turned into rows (shared
// ranks of equal neighbours, avatar sprites, names), the recycling list that shows them through a
// few row views, and the player's own row.
#include "tests/lobby/LobbyFixture.h"

#include "backend/Types.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIReuseCell.h"
#include "engine/ui/UIReuseGrid.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "modes/InfiniteModeRankUI.h"
#include "modes/InfiniteModeUI.h"

#include <gtest/gtest.h>

namespace {

// Builds one leaderboard line. The position counts from 0 and also forms the player id, which the
// rows fall back on when there is no name. Without an avatar the whole profile stays unset, which
// is a different case from a profile with an empty avatar text.
backend::LeaderboardEntry Entry(int position, int score, std::optional<std::string> name = "Runner",
                                std::optional<std::string> avatar = std::nullopt) {
    backend::LeaderboardEntry entry;
    entry.playerId = "id" + std::to_string(position);
    entry.displayName = std::move(name);
    entry.position = position;
    entry.statValue = score;
    if (avatar) {
        entry.profile.emplace();
        entry.profile->avatarUrl = std::move(avatar);
    }
    return entry;
}

// Positions follow the order of the list and the scores are not sorted, so a test can give an
// order that a real board would not.
backend::LeaderboardResult Answer(const std::vector<int>& scores) {
    backend::LeaderboardResult result;
    for (std::size_t i = 0; i < scores.size(); ++i) result.leaderboard.push_back(Entry(static_cast<int>(i), scores[i]));
    return result;
}

class InfiniteRanking : public lobbytest::SampleLobby {
protected:
    // Goes the way a player does, through the infinite panel and its rank button, and returns the
    // ranking screen that the lobby holds.
    InfiniteModeRankUI& Ranking() {
        lobby = Enter();
        EXPECT_NE(lobby, nullptr);
        lobby->infiniteModeUI->UIOn();
        lobby->infiniteModeUI->RankButtonClick();
        return *InfiniteModeUI::LobbyRanking();
    }
    LobbyUI* lobby = nullptr;
};

TEST_F(InfiniteRanking, EqualNeighboursShareTheirRank) {
    InfiniteModeRankUI& ranking = Ranking();
    struct Case {
        std::vector<int> scores;
        std::vector<int> ranks;
    };
    // A row that equals the one before it takes the same rank, and the next different score goes
    // back to its own place: 900, 900, 700 gives 1, 1, 3. Only neighbours are compared, so in 800,
    // 700, 800 the last is 3 and not 1.
    const Case cases[] = {
        {{900, 900, 700, 700, 500}, {1, 1, 3, 3, 5}},
        {{800, 700, 800}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        ranking.rankList.clear();  // as a load begins
        ranking.FinishLoadRank(Answer(c.scores));
        // The row views are read after a frame has passed, giving the list time to fill them from
        // the new entries.
        app->RunFrames(1);
        ASSERT_EQ(ranking.rankList.size(), c.ranks.size());
        const auto rows = ranking.ShownRows();
        ASSERT_EQ(rows.size(), c.ranks.size());
        for (std::size_t i = 0; i < c.ranks.size(); ++i) {
            EXPECT_EQ(ranking.rankList[i].rank, c.ranks[i]) << i;
            EXPECT_EQ(rows[i]->rankLabel->text(), std::to_string(c.ranks[i])) << i;
            EXPECT_EQ(rows[i]->scoreLabel->text(), std::to_string(c.scores[i])) << i;
        }
        EXPECT_TRUE(rows[0]->rankBGSprite->gameObject()->activeSelf());
        EXPECT_EQ(rows[0]->rankBGSprite->spriteName(), "ranking_icon_01");
        EXPECT_FALSE(ranking.loadingObj->activeSelf());
        EXPECT_FALSE(ranking.checkNetworkObj->activeSelf());
    }
}

TEST_F(InfiniteRanking, RowsShowTheirAvatarAndNameOrTheDefaults) {
    InfiniteModeRankUI& ranking = Ranking();
    backend::LeaderboardResult answer;
    // The avatar text is an icon and a frame parted by a slash. The three entries cover an icon
    // with an empty frame, no profile at all, and a slash with both halves empty; each missing
    // half takes its default. A missing name and an empty one both show the player id.
    answer.leaderboard = {Entry(0, 900, "Ann", "profileIcon2/"), Entry(1, 800, std::nullopt), Entry(2, 700, "", "/")};
    ranking.FinishLoadRank(answer);
    app->RunFrames(1);
    const auto rows = ranking.ShownRows();
    ASSERT_EQ(rows.size(), 3u);
    struct Shown {
        const char* icon;
        const char* frame;
        const char* name;
    };
    const Shown shown[] = {{"profileIcon2", "profileIconFrame1", "Ann"},
                           {"profileIcon1", "profileIconFrame1", "id1"},
                           {"profileIcon1", "profileIconFrame1", "id2"}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i]->iconSprite->spriteName(), shown[i].icon) << i;
        EXPECT_EQ(rows[i]->frameSprite->spriteName(), shown[i].frame) << i;
        EXPECT_EQ(rows[i]->nickNameLabel->text(), shown[i].name) << i;
    }

    // The own row keeps its leaderboard place, unshared.
    backend::LeaderboardResult mine;
    // Position 1 counts from 0, so the label reads 2.
    mine.leaderboard = {Entry(1, 900)};
    ranking.FinishLoadMyRank(mine);
    EXPECT_EQ(ranking.myRankObj->rankLabel->text(), "2");
}

TEST_F(InfiniteRanking, AHundredEntriesShowThroughAFewRowViews) {
    InfiniteModeRankUI& ranking = Ranking();
    std::vector<int> scores;
    // The scores fall by 10 each time, so no two are equal and every rank is simply the index plus
    // 1, which the last check of this test relies on.
    for (int i = 0; i < 100; ++i) scores.push_back(10000 - 10 * i);
    ranking.FinishLoadRank(Answer(scores));
    app->RunFrames(1);
    EXPECT_EQ(ranking.rankListGrid->items().size(), 100u);
    const std::size_t views = ranking.rankListGrid->cells().size();
    EXPECT_LE(views, 8u) << "the rows in view and one more";
    EXPECT_EQ(ranking.ShownRows().front()->rankLabel->text(), "1");

    // Scrolled ten rows down, the same views show the eleventh entry on.
    ranking.rankListScrollView->MoveRelative({0, 1100, 0});
    app->RunFrames(2);
    // The number of views must not grow with scrolling: the existing ones are given new entries
    // instead of more being created.
    EXPECT_EQ(ranking.rankListGrid->cells().size(), views);
    const auto rows = ranking.ShownRows();
    ASSERT_FALSE(rows.empty());
    // Either index is accepted, since the row at the upper edge may still count as shown.
    EXPECT_GE(rows.front()->cellData->Index, 9);
    EXPECT_LE(rows.front()->cellData->Index, 10);
    // Compares the label with the entry now bound to the view, so a reused view that kept its old
    // text would fail.
    EXPECT_EQ(rows.front()->rankLabel->text(), std::to_string(rows.front()->cellData->Index + 1));
}

TEST_F(InfiniteRanking, AnEmptyBoardShowsNoListNoticeOrLoading) {
    InfiniteModeRankUI& ranking = Ranking();
    // An answer without entries is still a successful load: the loading sign goes away and the
    // network notice stays hidden, unlike after FailLoadRank.
    ranking.FinishLoadRank({});
    EXPECT_TRUE(ranking.ShownRows().empty());
    EXPECT_FALSE(ranking.loadingObj->activeSelf());
    EXPECT_FALSE(ranking.checkNetworkObj->activeSelf());
    ranking.FailLoadRank();
    EXPECT_TRUE(ranking.checkNetworkObj->activeSelf()) << "a failed load says so";
}

}  // namespace
