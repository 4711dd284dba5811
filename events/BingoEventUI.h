#pragma once
#include "engine/DateTime.h"
#include "engine/Routine.h"
#include "lobby/LobbyPanel.h"
#include "data/OrderedDic.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

class BingoEventObj;
class EventData;

// The bingo event screen: a board of 25 numbered cells marked with tickets. A ticket 1 draws a
// cell at random (a cell already marked gives a ticket 2 instead); three tickets 2 pick any unmarked
// cell. Its marks, tickets, missions and claims live in the board's three join-record strings.
// The line and count rewards and the daily missions are not built yet.
class BingoEventUI : public LobbyPanel {
public:
    static constexpr int kCells = 25;
    enum class LineKind { HORIZONTAL, VERTICAL, DIAGONAL };
    struct Line {
        LineKind kind;
        int key;
    };

    std::shared_ptr<EventData> eventData;
    // The position of the board's button in the lobby's event buttons.
    int lobbyEventIndex = 0;
    std::vector<BingoEventObj*> bingoEventObjList;
    std::vector<int> bingoRemainIndexList;
    bool creatBoard = false;
    std::vector<int> selectNumberList;
    std::vector<int> getHorizontalRewardList;
    std::vector<int> getVerticalRewardList;
    int getDiagonalReward = 0;
    std::vector<int> getBingoRewardList;
    OrderedDic<int, int> missionDic;
    OrderedDic<int, int> missionClearDic;
    engine::DateTime missionResetDate;
    engine::DateTime startDate;
    engine::DateTime endDate;
    int ticket1 = 0;
    int ticket2 = 0;
    bool selectModeOn = false;
    bool effectOn = false;
    engine::UILabel* titleLabel = nullptr;
    engine::UILabel* explainLabel = nullptr;
    engine::UILabel* ticketLabel1 = nullptr;
    engine::UILabel* ticketLabel2 = nullptr;
    engine::UISprite* ticketSprite1 = nullptr;
    engine::UISprite* ticketSprite2 = nullptr;
    engine::GameObject* boardRoot = nullptr;
    engine::UIButton* useButton1 = nullptr;
    engine::UIButton* useButton2 = nullptr;
    // The last draw: the cell it landed on and whether it was marked already.
    int lastDraw = -1;
    bool lastOverlap = false;

    void Awake() override;
    void Init() override;
    void UIOn() override;
    void UIOff() override;
    void SetBoard();
    void SetUseButton();
    void UseButtonClick1();
    void UseButtonClick2();
    void BingoObjClick(int index);
    engine::Routine SelectEffect(int last, bool overlap);
    void SetSaveData();
    void CheckMission() {}
    void RefreshMission() {}
    void SetEventData(std::shared_ptr<EventData> data) { eventData = std::move(data); }
    const std::shared_ptr<EventData>& GetEventData() const { return eventData; }
    void SetLobbyEventIndex(int index) { lobbyEventIndex = index; }
    int GetLobbyEventIndex() const { return lobbyEventIndex; }

    bool Marked(int number) const;
    // The lines the marked numbers complete: rows 1 to 5, columns 1 to 5, the one diagonal.
    static std::vector<Line> CompletedLines(const std::vector<int>& marks);
    // The three join-record strings of this board's state.
    std::string SaveString1() const;
    std::string SaveString2() const;
    std::string SaveString3() const;

private:
    void ReadSave();
    int JoinedAt() const;
    void Highlights(bool on);
    void SaveProfile();
};
