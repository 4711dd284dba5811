// The bingo board over the sample pack: the save strings read and written, the lines, draws with
// their overlaps and the full board, and the pick of three tickets 2.
#include "tests/lobby/LobbyFixture.h"

#include "data/MultiString.h"
#include "engine/ui/UIButton.h"
#include "events/BingoEventObj.h"
#include "events/BingoEventUI.h"
#include "events/EventData.h"
#include "lobby/LobbyEventTab.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::DateTime;
using Kind = BingoEventUI::LineKind;

class Bingo : public lobbytest::OnlineLobby {
protected:
    Bingo() {
        LoginManager::player->eventUid = -1;
        auto event = std::make_shared<EventData>();
        event->eventUid = 101;
        event->eventName = 1;
        event->eventType = 4;
        event->eventIndex = 1;
        event->eventStartDate = ServerTime().AddDays(-1);
        event->eventEndDate = ServerTime().AddDays(20);
        LoginManager::eventDic.Set(101, event);
    }
    ~Bingo() override { LoginManager::eventDic.Clear(); }
    // The board as the tab builds it, from the join record's three strings.
    BingoEventUI* Board(const std::string& marks, const std::string& tickets, const std::string& claims) {
        lobby = Enter();
        EXPECT_NE(lobby, nullptr);
        Player& player = *LoginManager::player;
        const auto at = std::find(player.joinEventUid.begin(), player.joinEventUid.end(), 101) - player.joinEventUid.begin();
        player.joinEventData1[at] = marks;
        player.joinEventData2[at] = tickets;
        player.joinEventData3[at] = claims;
        BingoEventUI* board = lobby->bingoEventUI;
        board->Init();
        board->UIOn();
        return board;
    }
    std::string Saved(int field) const {
        const Player& player = *LoginManager::player;
        const auto at = std::find(player.joinEventUid.begin(), player.joinEventUid.end(), 101) - player.joinEventUid.begin();
        const std::vector<std::string>* lists[] = {&player.joinEventData1, &player.joinEventData2, &player.joinEventData3};
        return (*lists[field])[at];
    }
    static std::string Marks(int from, int to, int skip = 0) {
        std::string text;
        for (int n = from; n <= to; ++n) {
            if (n == skip) continue;
            if (!text.empty()) text += '_';
            text += std::to_string(n);
        }
        return text;
    }
    LobbyUI* lobby = nullptr;
};

TEST_F(Bingo, AFreshRecordShowsAnEmptyBoardAndTheSaveStringsRoundTrip) {
    BingoEventUI* board = Board("", "", "");
    EXPECT_TRUE(board->selectNumberList.empty());
    EXPECT_EQ(board->ticket1, 0);
    EXPECT_EQ(board->ticket2, 0);
    EXPECT_EQ(board->bingoRemainIndexList.size(), 25u);
    ASSERT_EQ(board->bingoEventObjList.size(), 25u);
    EXPECT_EQ(board->bingoEventObjList[6]->transform().localPosition(), (engine::Vector3{-120, 120, 0}));
    EXPECT_EQ(board->bingoEventObjList[24]->numberLabel->text(), "25");

    board = Board("13_2_25", "0_4/2027_1_5_5_0_0/501_1_2_502_0_0", "1_3/2//1");
    EXPECT_EQ(board->selectNumberList, (std::vector<int>{13, 2, 25}));
    EXPECT_EQ(board->ticket2, 4);
    EXPECT_EQ(board->missionResetDate, DateTime::Of(2027, 1, 5, 5, 0, 0));
    EXPECT_EQ(board->getHorizontalRewardList, (std::vector<int>{1, 3}));
    EXPECT_EQ(board->getVerticalRewardList, (std::vector<int>{2}));
    EXPECT_EQ(board->getDiagonalReward, 0);
    EXPECT_EQ(board->getBingoRewardList, (std::vector<int>{1}));
    EXPECT_EQ(board->bingoRemainIndexList.size(), 22u);
    EXPECT_TRUE(board->bingoEventObjList[12]->activeObj->activeSelf());
    board->SetSaveData();
    EXPECT_EQ(Saved(0), "13_2_25");
    EXPECT_EQ(Saved(1), "0_4/2027_1_5_5_0_0/501_1_2_502_0_0");
    EXPECT_EQ(Saved(2), "1_3/2//1");
}

TEST(BingoLines, RowsColumnsAndTheOneDiagonal) {
    struct Case {
        const char* name;
        std::vector<int> marks;
        std::vector<std::pair<Kind, int>> lines;
    };
    const Case cases[] = {
        {"the diagonal", {1, 7, 13, 19, 25}, {{Kind::DIAGONAL, 1}}},
        {"no second diagonal", {5, 9, 13, 17, 21}, {}},
        {"row 2 and column 3", {6, 7, 8, 9, 10, 3, 13, 18, 23}, {{Kind::HORIZONTAL, 2}, {Kind::VERTICAL, 3}}},
        {"four of a row", {1, 2, 3, 4}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<Kind, int>> lines;
        for (const auto& line : BingoEventUI::CompletedLines(c.marks)) lines.emplace_back(line.kind, line.key);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(Bingo, ADrawMarksANewCellOrTurnsAnOverlapIntoATicket2AndSaves) {
    BingoEventUI* board = Board(Marks(1, 24), "3_0//", "");
    for (int draw = 0; draw < 3; ++draw) {
        SCOPED_TRACE(draw);
        const auto marks = board->selectNumberList;
        const int tickets2 = board->ticket2;
        board->UseButtonClick1();
        EXPECT_TRUE(board->effectOn);
        board->UseButtonClick1();
        board->UIOff();
        EXPECT_TRUE(board->IsOpen()) << "the draw effect holds the screen";
        app->RunSeconds(3.5);
        EXPECT_FALSE(board->effectOn);
        if (board->lastOverlap) {
            EXPECT_EQ(board->selectNumberList, marks);
            EXPECT_EQ(board->ticket2, tickets2 + 1);
        } else {
            EXPECT_EQ(board->selectNumberList.size(), marks.size() + 1);
            EXPECT_EQ(board->selectNumberList.back(), board->lastDraw + 1);
            EXPECT_TRUE(board->bingoEventObjList[board->lastDraw]->activeObj->activeSelf());
        }
        EXPECT_EQ(Saved(0), board->SaveString1());
        if (board->bingoRemainIndexList.empty()) break;
    }
    EXPECT_EQ(board->ticket1 + static_cast<int>(board->selectNumberList.size()) - 24 + board->ticket2, 3)
        << "each ticket 1 gave a mark or a ticket 2";
}

TEST_F(Bingo, AFullBoardKeepsTheTicketAndSaysSo) {
    BingoEventUI* board = Board(Marks(1, 25), "0_0//", "");
    board->UseButtonClick1();
    EXPECT_EQ(lobby->lastTextPopup, "") << "no ticket, nothing at all";
    board->ticket1 = 1;
    board->UseButtonClick1();
    EXPECT_EQ(lobby->lastTextPopup, MultiString::Text("message_bingo_alreadyAllClear"));
    EXPECT_EQ(board->ticket1, 1);
    EXPECT_EQ(board->useButton1->normalSprite(), "common_box_103");
}

TEST_F(Bingo, ThreeTickets2PickAnyUnmarkedCell) {
    BingoEventUI* board = Board("13", "0_5//", "");
    EXPECT_EQ(board->useButton2->normalSprite(), "common_box_102");
    board->UseButtonClick2();
    EXPECT_TRUE(board->selectModeOn);
    EXPECT_TRUE(board->bingoEventObjList[0]->selectObj->activeSelf());
    EXPECT_FALSE(board->bingoEventObjList[12]->selectObj->activeSelf()) << "a marked cell is no choice";
    board->UseButtonClick2();
    EXPECT_FALSE(board->selectModeOn) << "a second press cancels";
    EXPECT_EQ(board->ticket2, 5);
    board->UseButtonClick2();
    board->BingoObjClick(12);
    EXPECT_TRUE(board->selectModeOn) << "a marked cell is ignored";
    board->BingoObjClick(6);
    EXPECT_FALSE(board->selectModeOn);
    EXPECT_EQ(board->ticket2, 2);
    EXPECT_EQ(board->selectNumberList, (std::vector<int>{13, 7}));
    EXPECT_EQ(board->useButton2->normalSprite(), "common_box_103");
    EXPECT_FALSE(board->bingoEventObjList[0]->selectObj->activeSelf());
    EXPECT_EQ(Saved(0), "13_7");
    EXPECT_EQ(Saved(1).substr(0, 4), "0_2/");
}

}  // namespace
