#pragma once
#include "data/OrderedDic.h"
#include "engine/DateTime.h"
#include "engine/Routine.h"
#include "events/GrantLines.h"
#include "lobby/GrantWait.h"
#include "lobby/LobbyPanel.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

class BingoEventObj;
class BingoEventRewardObj;
class EventBingoCountRewardObj;
class EventBingoMissionPopup;
class EventBingoRewardData;
class EventData;
class Timer;

// The bingo event screen: a board of 25 numbered cells marked with tickets. A ticket 1 draws a
// cell at random (a cell already marked gives a ticket 2 instead); three tickets 2 pick any unmarked
// cell. Complete rows, columns and the diagonal pay their rewards, and so does the number of
// complete lines; five daily missions pay tickets 1. Its marks, tickets, missions and claims live in
// the board's three join-record strings.
class BingoEventUI : public LobbyPanel {
public:
    static constexpr int kCells = 25;
    static constexpr int kLines = 5;
    static constexpr int kCountSlots = 4;
    static constexpr int kDailyMissions = 5;
    using RewardRow = std::shared_ptr<EventBingoRewardData>;
    enum class LineKind { HORIZONTAL, VERTICAL, DIAGONAL };
    struct Line {
        LineKind kind;
        int key;
    };

    std::shared_ptr<EventData> eventData;
    std::string bingoObjPrefab = "UI/BingoEventObj";
    std::string rewardObjPrefab = "UI/BingoEventRewardObj";
    std::string countRewardObjPrefab = "UI/EventBingoCountRewardObj";
    // The position of the board's button in the lobby's event buttons.
    int lobbyEventIndex = 0;
    std::vector<BingoEventObj*> bingoEventObjList;
    std::vector<int> bingoRemainIndexList;
    std::vector<BingoEventRewardObj*> verticalRewardObj;
    std::vector<BingoEventRewardObj*> horizontalRewardObj;
    BingoEventRewardObj* diagonalRewardObj = nullptr;
    std::array<EventBingoCountRewardObj*, kCountSlots> bingoRewardObjs{};
    OrderedDic<int, RewardRow> verticalRewardDic;
    OrderedDic<int, RewardRow> horizontalRewardDic;
    RewardRow diagonalReward;
    std::vector<RewardRow> bingoCountRewardList;
    std::vector<RewardRow> bingoRewardList;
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
    engine::GameObject* rewardRoot = nullptr;
    engine::GameObject* bingoRewardRoot = nullptr;
    engine::UIButton* useButton1 = nullptr;
    engine::UIButton* useButton2 = nullptr;
    engine::UIButton* missionButton = nullptr;
    engine::GameObject* missionRedDot = nullptr;
    Timer* eventTimer = nullptr;
    EventBingoMissionPopup* eventBingoMissionPopup = nullptr;
    // The last draw: the cell it landed on and whether it was marked already.
    int lastDraw = -1;
    bool lastOverlap = false;

    // What a claim paid, for the screens and the driver.
    struct Claim {
        // "row", "column", "diagonal", "count" or "mission".
        std::string kind;
        // The line's key, the count reward's index or the mission's uid.
        int key = 0;
        int tickets = 0;
        GrantLines lines;
    };
    std::vector<Claim> claims;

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
    void SetReward();
    void CheckRewardState();
    // The mission dot and the board's lobby button's dot; answers whether the button's is lit.
    bool CheckRedDot() override;
    void GetBingoReward(int rewardType, int rewardIndex);
    void GetBingoCountReward(int slot);
    void CheckMission();
    void RefreshMission();
    void SetMission();
    void ClearMission(int objIndex, int uid);
    void MissionButtonClick();
    void SetEventData(std::shared_ptr<EventData> data) { eventData = std::move(data); }
    const std::shared_ptr<EventData>& GetEventData() const { return eventData; }
    void SetLobbyEventIndex(int index) { lobbyEventIndex = index; }
    int GetLobbyEventIndex() const { return lobbyEventIndex; }

    bool Marked(int number) const;
    // The lines the marked numbers complete: rows 1 to 5, columns 1 to 5, the one diagonal.
    static std::vector<Line> CompletedLines(const std::vector<int>& marks);
    // The complete lines, claimed or not, and those not claimed yet.
    int CompleteLineCount() const;
    int UnclaimedLineCount() const;
    // A reward row's grant: a random box opens into one equipment, another item keeps its type and
    // rarity, an equipment row takes the row's rarity; other uids are left out.
    static GrantLines RowLines(const EventBingoRewardData& row);
    // The three join-record strings of this board's state.
    std::string SaveString1() const;
    std::string SaveString2() const;
    std::string SaveString3() const;

private:
    void ReadSave();
    int JoinedAt() const;
    void Highlights(bool on);
    void SaveProfile();
    void MakeMarkers();
    bool LineComplete(LineKind kind, int key) const;
    bool Claimed(LineKind kind, int key) const;
    // A mission state of 0 or 1 from its counter against its target; a claimed one stays.
    int ReachedState(int uid, int counter, int state) const;
    // The missions whose counter the profile's counters passed, with the counter to take; a
    // condition the counters lack enters them with the mission's counter. With `dayLogin` the day's
    // login also counts (a restart's rebuilt counters hold it).
    OrderedDic<int, int> NoteCounters(OrderedDic<int, int>& counters, bool dayLogin);
    // Takes the noted counters into the missions.
    void ApplyNotes(const OrderedDic<int, int>& notes);
    // Grants a claim's lines once its mark went ahead; a claim without lines only refreshes and saves.
    void Pay(Claim claim, std::function<void()> mark);
    void AfterClaim();
    GrantWait claim;
};
