// The bingo board over the sample pack: the save strings read and written, the lines, draws with
// their overlaps and the full board, the pick of three tickets 2, the line and count rewards with
// their claims, the daily missions paying tickets 1 and the red dots.
#include "tests/lobby/LobbyFixture.h"

#include "data/MultiString.h"
#include "engine/Application.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISystem.h"
#include "events/BingoEventObj.h"
#include "events/BingoEventRewardObj.h"
#include "events/BingoEventUI.h"
#include "events/EventAchievementData.h"
#include "events/EventBingoCountRewardObj.h"
#include "events/EventBingoMissionObj.h"
#include "events/EventBingoMissionPopup.h"
#include "events/EventBingoRewardData.h"
#include "events/EventData.h"
#include "lobby/LobbyEventButton.h"
#include "lobby/LobbyEventTab.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::DateTime;
using Kind = BingoEventUI::LineKind;
// The achievement dictionaries are keyed by plain ints, so the conditions are cast once here.
constexpr int kLogin = static_cast<int>(EventAchievementData::ClearCondition::LOGIN);
constexpr int kKill = static_cast<int>(EventAchievementData::ClearCondition::KILLENEMY);

class Bingo : public lobbytest::OnlineLobby {
protected:
    // The event is registered before a test enters the lobby, which needs it to build the board's
    // tab. Its window reaches 20 days ahead, so a test can move the clock on by a day and still
    // find the event open.
    Bingo() {
        LoginManager::player->eventUid = -1;
        LoginManager::eventDic.Set(101, lobbytest::SampleBoard(ServerTime().AddDays(-1), ServerTime().AddDays(20)));
    }
    ~Bingo() override {
        LoginManager::eventDic.Clear();
        // The claims' equipment would stay owned into the next test.
        LoginManager::equipDic.Clear();
    }
    // The board as the tab builds it, from the join record's three strings.
    BingoEventUI* Board(const std::string& marks, const std::string& tickets, const std::string& claims) {
        // The lobby is entered first, because the search below expects the join record of event
        // 101 to exist by then.
        lobby = Enter();
        EXPECT_NE(lobby, nullptr);
        Player& player = *LoginManager::player;
        // The join lists run in parallel: the position of uid 101 in joinEventUid is also the
        // position of its three strings in the data lists.
        const auto at = std::find(player.joinEventUid.begin(), player.joinEventUid.end(), 101) - player.joinEventUid.begin();
        player.joinEventData1[at] = marks;
        player.joinEventData2[at] = tickets;
        player.joinEventData3[at] = claims;
        BingoEventUI* board = lobby->bingoEventUI;
        // Init reads the strings again, so it has to follow the writes above. UIOn then shows the
        // board in that state.
        board->Init();
        board->UIOn();
        return board;
    }
    // Field 0 holds the marked numbers, field 1 the tickets, reset time and missions, and field 2
    // the claimed rewards. This reads the player's record and not the board, so it shows what was
    // really saved.
    std::string Saved(int field) const {
        const Player& player = *LoginManager::player;
        const auto at = std::find(player.joinEventUid.begin(), player.joinEventUid.end(), 101) - player.joinEventUid.begin();
        const std::vector<std::string>* lists[] = {&player.joinEventData1, &player.joinEventData2, &player.joinEventData3};
        return (*lists[field])[at];
    }
    Player& player() { return *LoginManager::player; }
    bool TabDot(const BingoEventUI& board) const {
        return lobby->eventButtonList.at(static_cast<std::size_t>(board.lobbyEventIndex))->redDotObj->activeSelf();
    }
    static std::vector<int> MissionUids(const BingoEventUI& board) {
        std::vector<int> uids;
        for (const auto& [uid, counter] : board.missionDic) uids.push_back(uid);
        return uids;
    }
    // A grant record that a failed confirmation left: it holds the next equipment grant.
    void HoldTheGrantRecord() {
        // The fault is armed before the grant is asked for, so that grant's own confirmation is
        // the one to fail.
        client.Faults().FailNext(backend::Operation::CONFIRM_PURCHASE, 1, Down());
        lobby->GetRewardItem(ServerScriptManager::CSType::post, "Got", {ItemData::ItemType::EQUIPMENT}, {"sword1"}, {1},
                             {ItemData::Rarity::RARE});
        app->RunSeconds(2.0);
        // An ASSERT in a helper ends the helper and not the test that called it; the test is
        // marked as failed but runs on.
        ASSERT_TRUE(LoginManager::RecordPending());
    }
    // Builds the marks part of a save string from a range with both ends included, leaving out one
    // number if asked. Marks(1, 4, 3) gives "1_2_4". Cell numbers start at 1, so the default skip
    // of 0 leaves out nothing.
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
    // Index 6 is the second cell of the second row. With five columns 120 apart and the middle
    // cell at the origin, that is one step left and one step up.
    EXPECT_EQ(board->bingoEventObjList[6]->transform().localPosition(), (engine::Vector3{-120, 120, 0}));
    EXPECT_EQ(board->bingoEventObjList[24]->numberLabel->text(), "25");

    // Marks stay in the order they were drawn. The second string is both tickets, the reset time
    // and then uid, count and state for each mission. The third is rows, columns, diagonal and
    // count rewards, so "1_3/2//1" means rows 1 and 3, column 2, no diagonal and the reward for
    // one line. The empty part has to survive, or the count reward would be read as the diagonal.
    board = Board("13_2_25", "0_4/2027_1_5_5_0_0/501_1_2_502_0_0", "1_3/2//1");
    EXPECT_EQ(board->selectNumberList, (std::vector<int>{13, 2, 25}));
    EXPECT_EQ(board->ticket2, 4);
    EXPECT_EQ(board->missionResetDate, DateTime::Of(2027, 1, 5, 5, 0, 0));
    EXPECT_EQ(board->getHorizontalRewardList, (std::vector<int>{1, 3}));
    EXPECT_EQ(board->getVerticalRewardList, (std::vector<int>{2}));
    EXPECT_EQ(board->getDiagonalReward, 0);
    EXPECT_EQ(board->getBingoRewardList, (std::vector<int>{1}));
    EXPECT_EQ(board->bingoRemainIndexList.size(), 22u);
    // Cell numbers run one above list indexes, so the mark 13 lights index 12. The same step of
    // one applies wherever a test passes an index to BingoObjClick.
    EXPECT_TRUE(board->bingoEventObjList[12]->activeObj->activeSelf());
    board->SetSaveData();
    EXPECT_EQ(Saved(0), "13_2_25");
    EXPECT_EQ(Saved(1), "0_4/2027_1_5_5_0_0/501_1_2_502_0_0");
    EXPECT_EQ(Saved(2), "1_3/2//1");
}

// The board's pieces come from the pack's templates, each with a face above the screen's backdrop,
// which takes the taps around them.
TEST_F(Bingo, AFingerOnEachPieceOfTheBoardAndOfItsMissionListReachesThatPiece) {
    BingoEventUI* board = Board("", "", "");
    // A hit on a child counts as well, since a piece's face may be an object below it. The lambda
    // returns nothing, which lets it use ASSERT before it follows the hit pointer.
    const auto check = [this](const std::vector<engine::GameObject*>& pieces) {
        for (const engine::GameObject* piece : pieces) {
            SCOPED_TRACE(piece->name);
            const engine::GameObject* hit = app->ui().Raycast(app->ui().WorldToScreen(piece->transform().position()));
            ASSERT_NE(hit, nullptr);
            EXPECT_TRUE(hit == piece || hit->transform().IsChildOf(&piece->transform())) << hit->name;
        }
    };
    std::vector<engine::GameObject*> pieces;
    for (BingoEventObj* cell : board->bingoEventObjList) pieces.push_back(cell->gameObject());
    for (const auto* markers : {&board->horizontalRewardObj, &board->verticalRewardObj}) {
        for (BingoEventRewardObj* marker : *markers) pieces.push_back(marker->gameObject());
    }
    pieces.push_back(board->diagonalRewardObj->gameObject());
    for (EventBingoCountRewardObj* slot : board->bingoRewardObjs) pieces.push_back(slot->gameObject());
    for (engine::UIButton* button : {board->useButton1, board->useButton2, board->missionButton}) {
        pieces.push_back(button->gameObject());
    }
    // The board's pieces are checked before the mission list opens and are then dropped, so the
    // second check covers only the five claim buttons of the list.
    check(pieces);
    board->MissionButtonClick();
    pieces.clear();
    for (EventBingoMissionObj* row : board->eventBingoMissionPopup->missionObjList) {
        pieces.push_back(row->clearButton->gameObject());
    }
    ASSERT_EQ(pieces.size(), 5u);
    check(pieces);
}

TEST(BingoLines, RowsColumnsAndTheOneDiagonal) {
    struct Case {
        const char* name;
        std::vector<int> marks;
        std::vector<std::pair<Kind, int>> lines;
    };
    // Numbers run row by row, five to a row. The diagonal goes in steps of 6 from 1 to 25; the one
    // in steps of 4 from 5 to 21 is no line. Row 2 and column 3 share cell 8, so nine marks
    // complete both. The comparison is ordered, so rows must be reported before columns.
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
    // With 24 cells marked only 25 is new, so overlaps are likely but not certain. The draw is
    // random, and the loop therefore accepts either result and checks that the state agrees with
    // it.
    BingoEventUI* board = Board(Marks(1, 24), "3_0//", "");
    for (int draw = 0; draw < 3; ++draw) {
        SCOPED_TRACE(draw);
        const auto marks = board->selectNumberList;
        const int tickets2 = board->ticket2;
        board->UseButtonClick1();
        EXPECT_TRUE(board->effectOn);
        // A second press and a close during the effect must both be ignored. The effect is given
        // 3.5 seconds to end before the result is read.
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
            // lastDraw is an index while the list holds cell numbers, hence the added one.
            EXPECT_EQ(board->selectNumberList.back(), board->lastDraw + 1);
            EXPECT_TRUE(board->bingoEventObjList[board->lastDraw]->activeObj->activeSelf());
        }
        EXPECT_EQ(Saved(0), board->SaveString1());
        // Once the board is full a further press keeps its ticket and draws nothing, so another
        // turn of the loop would find no effect running.
        if (board->bingoRemainIndexList.empty()) break;
    }
    // The sum holds wherever the loop stopped. A new mark on the first draw leaves 2 + (25 - 24) +
    // 0 = 3; two overlaps and then a mark give 0 + 1 + 2 = 3.
    EXPECT_EQ(board->ticket1 + static_cast<int>(board->selectNumberList.size()) - 24 + board->ticket2, 3)
        << "each ticket 1 gave a mark or a ticket 2";
}

TEST_F(Bingo, AFullBoardKeepsTheTicketAndSaysSo) {
    BingoEventUI* board = Board(Marks(1, 25), "0_0//", "");
    // The ticket check comes before the full-board check: without a ticket the press is silent
    // even though the board is full. Only with a ticket in hand does the message appear.
    board->UseButtonClick1();
    EXPECT_EQ(lobby->lastTextPopup, "") << "no ticket, nothing at all";
    board->ticket1 = 1;
    board->UseButtonClick1();
    EXPECT_EQ(lobby->lastTextPopup, MultiString::Text("message_bingo_alreadyAllClear"));
    EXPECT_EQ(board->ticket1, 1);
    // The button keeps its 103 look although a ticket is held, since a full board leaves nothing
    // to draw.
    EXPECT_EQ(board->useButton1->normalSprite(), "common_box_103");
}

TEST_F(Bingo, ThreeTickets2PickAnyUnmarkedCell) {
    BingoEventUI* board = Board("13", "0_5//", "");
    EXPECT_EQ(board->useButton2->normalSprite(), "common_box_102");
    // The first press only enters the choosing mode. The three tickets are taken when a cell is
    // picked, which is why a cancel leaves all five.
    board->UseButtonClick2();
    EXPECT_TRUE(board->selectModeOn);
    EXPECT_TRUE(board->bingoEventObjList[0]->selectObj->activeSelf());
    EXPECT_FALSE(board->bingoEventObjList[12]->selectObj->activeSelf()) << "a marked cell is no choice";
    board->UseButtonClick2();
    EXPECT_FALSE(board->selectModeOn) << "a second press cancels";
    EXPECT_EQ(board->ticket2, 5);
    board->UseButtonClick2();
    // BingoObjClick takes an index: 12 is the marked cell 13, and 6 is the free cell 7 that gets
    // picked.
    board->BingoObjClick(12);
    EXPECT_TRUE(board->selectModeOn) << "a marked cell is ignored";
    board->BingoObjClick(6);
    EXPECT_FALSE(board->selectModeOn);
    EXPECT_EQ(board->ticket2, 2);
    EXPECT_EQ(board->selectNumberList, (std::vector<int>{13, 7}));
    // Five tickets less three leave two, too few for another pick, so the button changes from 102
    // to 103.
    EXPECT_EQ(board->useButton2->normalSprite(), "common_box_103");
    EXPECT_FALSE(board->bingoEventObjList[0]->selectObj->activeSelf());
    EXPECT_EQ(Saved(0), "13_7");
    EXPECT_EQ(Saved(1).substr(0, 4), "0_2/");
}

TEST_F(Bingo, ARowAndAColumnCompletedAtOnceAreClaimedThroughTheirMarkers) {
    BingoEventUI* board = Board("6_7_8_9_10_3_13_18_23", "0_0//", "");
    EXPECT_EQ(board->UnclaimedLineCount(), 2);
    EXPECT_TRUE(board->CheckRedDot());
    EXPECT_TRUE(TabDot(*board)) << "the board's lobby button shows the dot";
    // Marker lists are indexed from 0 while lines are keyed from 1, so index 1 is row 2 and index
    // 2 is column 3. The save strings hold the keys.
    BingoEventRewardObj* row = board->horizontalRewardObj[1];
    BingoEventRewardObj* column = board->verticalRewardObj[2];
    EXPECT_TRUE(row->getableObj->activeSelf());
    EXPECT_TRUE(column->getableObj->activeSelf());
    EXPECT_FALSE(board->horizontalRewardObj[0]->getableObj->activeSelf());
    // Gold and the number of grants are read before the first claim, so that the second tap on the
    // same row can be shown to add nothing.
    const int gold = player().GetGold();
    const int shown = lobby->grantsShown;
    row->RewardClick();
    EXPECT_EQ(board->getHorizontalRewardList, std::vector<int>{2});
    EXPECT_EQ(player().GetGold(), gold + 1000);
    EXPECT_EQ(lobby->grantsShown, shown + 1);
    EXPECT_TRUE(row->getObj->activeSelf());
    EXPECT_FALSE(row->getableObj->activeSelf());
    EXPECT_EQ(Saved(2), "2///");
    ASSERT_FALSE(board->claims.empty());
    EXPECT_EQ(board->claims.back().kind, "row");
    EXPECT_EQ(board->claims.back().lines.uids, (std::vector<std::string>{"gold", "jewel"}));
    row->RewardClick();
    EXPECT_EQ(lobby->grantsShown, shown + 1) << "a claimed line shows its bubble and pays nothing";
    EXPECT_TRUE(row->infoObj->activeSelf());
    column->RewardClick();
    EXPECT_EQ(Saved(2), "2/3//");
    // Both lines are paid; the count rewards of one and two lines are still to take.
    EXPECT_EQ(board->UnclaimedLineCount(), 0);
    EXPECT_TRUE(board->bingoRewardObjs[1]->getableObj->activeSelf());
    EXPECT_TRUE(TabDot(*board));
}

TEST_F(Bingo, ALineNotCompleteTellsItsRewardAndPaysNothing) {
    // Row 1 lacks only cell 5. Its marker answers a tap with the reward bubble, and neither the
    // claimed list nor the grants change.
    BingoEventUI* board = Board("1_2_3_4", "0_0//", "");
    BingoEventRewardObj* row = board->horizontalRewardObj[0];
    const int shown = lobby->grantsShown;
    row->RewardClick();
    EXPECT_TRUE(row->infoObj->activeSelf());
    EXPECT_EQ(row->infoLabel->text(), MultiString::Text("item_name_gold"));
    EXPECT_TRUE(board->getHorizontalRewardList.empty());
    EXPECT_EQ(lobby->grantsShown, shown);
}

TEST_F(Bingo, ACountRewardOpensWithItsNumberOfLines) {
    // Rows 1 and 2 complete, row 3 one cell short; three tickets 2 pick that cell.
    BingoEventUI* board = Board(Marks(1, 14), "0_3//", "1_2///");
    ASSERT_EQ(board->bingoCountRewardList.size(), 4u);
    EventBingoCountRewardObj* three = board->bingoRewardObjs[2];
    // The slot at index 2 must be the reward for three lines, because everything below depends on
    // that pairing.
    ASSERT_EQ(three->data->value, 3);
    EXPECT_EQ(three->bingoLabel->text(), MultiString::Format(MultiString::Text("word_bingo_count"), {"3"}));
    EXPECT_FALSE(three->getableObj->activeSelf());
    EXPECT_FALSE(three->getObj->activeSelf());
    // The argument is the slot's index and not its number of lines, while the claimed list stores
    // the number: slot 2 is saved as 3.
    board->GetBingoCountReward(2);
    EXPECT_TRUE(board->getBingoRewardList.empty()) << "two lines do not reach three";
    EXPECT_TRUE(board->bingoRewardObjs[1]->getableObj->activeSelf());
    board->UseButtonClick2();
    // Index 14 is cell 15, the last one of row 3 (11 to 15). No column or diagonal is complete
    // with it, so the count goes from two to exactly three.
    board->BingoObjClick(14);
    EXPECT_EQ(board->CompleteLineCount(), 3);
    EXPECT_TRUE(three->getableObj->activeSelf());
    three->RewardClick();
    app->RunSeconds(2.0);
    EXPECT_EQ(board->getBingoRewardList, std::vector<int>{3});
    EXPECT_TRUE(three->getObj->activeSelf());
    ASSERT_FALSE(board->claims.empty());
    const GrantLines& lines = board->claims.back().lines;
    ASSERT_EQ(lines.types.size(), 2u);
    EXPECT_EQ(lines.types[0], ItemData::ItemType::EQUIPMENT) << "the box opened into one equipment";
    EXPECT_EQ(lines.counts[0], 1);
    // Row 3 is complete but its own reward has not been taken, so the rows part still reads "1_2".
    // Count rewards depend on completed lines, not on claimed ones.
    EXPECT_EQ(Saved(2), "1_2///3");
}

TEST_F(Bingo, RewardRowsBecomeTheGrantsLines) {
    Board("", "", "");
    struct Case {
        const char* name;
        const char* uids;
        const char* quantities;
        const char* rarities;
        std::vector<ItemData::ItemType> types;
        std::vector<int> counts;
    };
    using T = ItemData::ItemType;
    // The three strings are parallel lists split at the slash. An unknown uid has to drop its
    // quantity and rarity along with it: "nothing/rareKey" with "1/2" must leave one line of 2,
    // not of 1. A box becomes the equipment it opened into, counted once whatever its quantity.
    const Case cases[] = {
        {"a box of three opens once", "103", "3", "4", {T::EQUIPMENT}, {1}},
        {"items keep their counts", "gold/jewel", "1000/10", "1/3", {T::MONEY, T::MONEY}, {1000, 10}},
        {"equipment takes the row's rarity", "sword1", "2", "5", {T::EQUIPMENT}, {2}},
        {"an unknown uid is left out", "nothing/rareKey", "1/2", "1/3", {T::CONSUMABLE}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventBingoRewardData row;
        row.rewardUidString = c.uids;
        row.rewardQuantityString = c.quantities;
        row.rewardRarityString = c.rarities;
        // SetArrayData splits the strings into the lists, so it must run after all three are set
        // and before RowLines reads the row.
        row.SetArrayData();
        const GrantLines lines = BingoEventUI::RowLines(row);
        EXPECT_EQ(lines.types, c.types);
        EXPECT_EQ(lines.counts, c.counts);
        if (std::string(c.uids) == "sword1") {
            EXPECT_EQ(lines.rarities, std::vector<ItemData::Rarity>{ItemData::Rarity::LEGEND});
        }
    }
    // A quantity of gold_patrol is a number of hours and is shown multiplied by the player's
    // hourly rate; other items show their quantity as it is.
    EXPECT_EQ(BingoEventRewardObj::ShownQuantity("gold_patrol", 2), 2 * player().GetPatrolGoldPerHour());
    EXPECT_EQ(BingoEventRewardObj::ShownQuantity("jewel", 2), 2);
}

TEST_F(Bingo, ANewGameDayDealsFiveMissionsAndTheirTicketsAreClaimedOnce) {
    BingoEventUI* board = Board("", "", "");
    EXPECT_EQ(MissionUids(*board), (std::vector<int>{19, 20, 21, 22, 23})) << "the first five rows of the index";
    // A mission's state is 0 while open, 1 once its target is reached and 2 after its claim.
    // Entering the lobby already counts as the login, so mission 19 starts at 1.
    EXPECT_EQ(board->missionClearDic.At(19), 1) << "the day's login is reached";
    for (int uid : {20, 21, 22, 23}) EXPECT_EQ(board->missionClearDic.At(uid), 0) << uid;
    ASSERT_NE(player().bingoAchievementDic, nullptr);
    EXPECT_EQ(player().bingoAchievementDic->At(kLogin), 1);
    EXPECT_EQ(player().bingoAchievementDic->At(kKill), 0);
    EXPECT_TRUE(board->missionRedDot->activeSelf());
    EXPECT_TRUE(TabDot(*board));
    // Each mission is saved as uid, count and state: 19_1_1 is the login, counted once and reached
    // but not yet claimed.
    EXPECT_EQ(Saved(1), "0_0/" + TimeServer::GetDateTimeString(board->missionResetDate) + "/19_1_1_20_0_0_21_0_0_22_0_0_23_0_0");

    // Through the mission list, as a player claims them.
    board->MissionButtonClick();
    EventBingoMissionPopup* list = board->eventBingoMissionPopup;
    ASSERT_TRUE(list->IsOpen());
    ASSERT_EQ(list->missionObjList.size(), 5u);
    EventBingoMissionObj* login = list->missionObjList[0];
    EXPECT_EQ(login->progressLabel->text(), "1 / 1");
    EXPECT_EQ(login->clearButton->normalSprite(), "common_box_102");
    EXPECT_TRUE(login->redDotObj->activeSelf());
    login->ClearButtonClick();
    EXPECT_EQ(board->ticket1, 1);
    EXPECT_EQ(board->ticketLabel1->text(), "1 / 1");
    EXPECT_EQ(board->missionClearDic.At(19), 2);
    EXPECT_FALSE(login->clearButton->gameObject()->activeSelf());
    EXPECT_FALSE(board->missionRedDot->activeSelf());
    login->ClearButtonClick();
    EXPECT_EQ(board->ticket1, 1) << "a claimed mission pays once";
    // Row 1 is mission 20, which has no kills yet, so the press is answered with a message and
    // pays no ticket.
    list->missionObjList[1]->ClearButtonClick();
    EXPECT_EQ(lobby->lastTextPopup, MultiString::Text("message_needClear2"));
    EXPECT_EQ(board->ticket1, 1);

    // A report from the game reaches the list while the lobby shows.
    player().AddBingoAchievement(kKill, 30);
    // The 30 kills equal the target, which is enough to turn the state from 0 to 1. The report
    // updates the counts and the list at once, but the mission button's dot waits for CheckRedDot.
    EXPECT_EQ(board->missionDic.At(20), 30);
    EXPECT_EQ(board->missionClearDic.At(20), 1);
    EXPECT_EQ(list->missionObjList[1]->progressLabel->text(), "30 / 30");
    lobby->CheckRedDot();
    EXPECT_TRUE(board->missionRedDot->activeSelf()) << "at the lobby's next look at its dots";

    // The next game day deals afresh; tickets stay.
    SetServerTime(ServerTime().AddDays(1));
    board->CheckMission();
    // Mission 19 goes from claimed back to reached, since the fresh deal counts the new day's
    // login. The kill counter returns to 0, so yesterday's kills do not help today's mission.
    EXPECT_EQ(board->missionClearDic.At(19), 1);
    EXPECT_EQ(board->missionClearDic.At(20), 0);
    EXPECT_EQ(player().bingoAchievementDic->At(kKill), 0);
    EXPECT_EQ(board->ticket1, 1);
}

TEST_F(Bingo, AfterARestartTheCountersContinueFromTheSavedMissions) {
    // The reset time is set to now, so the saved missions belong to the current game day. An older
    // time would have them dealt afresh and the saved counts lost.
    const std::string today = TimeServer::GetDateTimeString(ServerTime());
    BingoEventUI* board = Board("", "0_0/" + today + "/19_1_2_20_12_0_21_0_0_22_0_0_23_0_0", "");
    // A restart: the profile's counters are not saved.
    player().bingoAchievementDic = nullptr;
    // With no dictionary present, Init has to rebuild the counters from the save string: 20_12_0
    // gives 12 kills. The 18 added below then reach 30; had the counter restarted at 0, the
    // mission would stay open.
    board->Init();
    ASSERT_NE(player().bingoAchievementDic, nullptr);
    EXPECT_EQ(player().bingoAchievementDic->At(kKill), 12);
    EXPECT_EQ(player().bingoAchievementDic->At(kLogin), 1);
    EXPECT_EQ(board->missionClearDic.At(19), 2) << "claimed stays claimed";
    player().AddBingoAchievement(kKill, 18);
    EXPECT_EQ(board->missionDic.At(20), 30);
    EXPECT_EQ(board->missionClearDic.At(20), 1);
}

TEST_F(Bingo, ALineClaimWaitsForABusyGrantRecordAndASecondTapAsksNothingMore) {
    BingoEventUI* board = Board("1_7_13_19_25", "0_0//", "");
    HoldTheGrantRecord();
    // These are read after the record is held, so the differences below come from the diagonal's
    // claim alone.
    const int jewels = player().GetJewel();
    const int shown = lobby->grantsShown;
    const std::size_t claimed = board->claims.size();
    board->diagonalRewardObj->RewardClick();
    board->diagonalRewardObj->RewardClick();
    // Both taps have returned and nothing is claimed yet. The mark is set when the waiting grant
    // goes ahead, so one that fails cannot leave a line claimed but unpaid.
    EXPECT_EQ(board->getDiagonalReward, 0) << "claimed only once the grant goes ahead";
    app->RunSeconds(3.0);
    EXPECT_EQ(board->getDiagonalReward, 1);
    EXPECT_EQ(player().GetJewel(), jewels + 50);
    EXPECT_EQ(lobby->grantsShown, shown + 1);
    EXPECT_EQ(board->claims.size(), claimed + 1);
    EXPECT_EQ(Saved(2), "//1/");
}

TEST_F(Bingo, ALineClaimTheGrantRefusesStaysClaimable) {
    BingoEventUI* board = Board("1_7_13_19_25", "0_0//", "");
    HoldTheGrantRecord();
    // The helper's single fault is already used up. Five more keep the confirmation failing
    // through the retries in the two seconds below, so the claim is refused and not just delayed.
    client.Faults().FailNext(backend::Operation::CONFIRM_PURCHASE, 5, Down());
    const int jewels = player().GetJewel();
    board->diagonalRewardObj->RewardClick();
    app->RunSeconds(2.0);
    EXPECT_EQ(lobby->lastTextPopup, MultiString::Text("message_checkNetwork"));
    // The line must look untouched in the board, on its marker and in the save string, so the
    // player can tap again once the network is back.
    EXPECT_EQ(board->getDiagonalReward, 0);
    EXPECT_TRUE(board->diagonalRewardObj->getableObj->activeSelf());
    EXPECT_EQ(player().GetJewel(), jewels);
    EXPECT_EQ(Saved(2), "///");
    // The remaining faults are lifted before the empty grant request, which then has two seconds
    // to run. This lets the held record settle, so it does not block the equipment grants of a
    // later test.
    client.Faults().Clear();
    LoginManager::AskGrant({}, {});
    app->RunSeconds(2.0);
}

}  // namespace
