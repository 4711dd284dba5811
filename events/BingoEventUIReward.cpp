// The bingo board's pay: the line markers and count rewards with their claims, the daily missions
// that pay tickets 1, and the red dots of the screen and its lobby button.
#include "events/BingoEventUI.h"

#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UISprite.h"
#include "events/BingoEventRewardObj.h"
#include "events/EventAchievementData.h"
#include "events/EventBingoCountRewardObj.h"
#include "events/EventBingoMissionPopup.h"
#include "events/EventBingoRewardData.h"
#include "events/EventData.h"
#include "events/EventPanelParts.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"

#include <algorithm>

namespace {

using RewardType = EventBingoRewardData::Type;

// Spacing of the line markers, which start 240 from the centre, so five of them run from -240 to
// 240 in steps of 120.
constexpr float kCellStep = 120;
// These three are the values missionClearDic holds for a mission; ReachedState moves one between
// open and reached, and only ClearMission sets claimed.
constexpr int kOpen = 0;
constexpr int kReached = 1;
constexpr int kClaimed = 2;
// The login condition as an int, because the profile's counter dictionary is keyed by condition
// number.
constexpr int kLogin = static_cast<int>(EventAchievementData::ClearCondition::LOGIN);

bool Holds(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// Builds one marker under rewardRoot and leaves it without reward data. The owner pointer and both
// widgets are set before MakeParts runs; MakeMarkers adds the data later, and only where the table
// has a row for that line.
BingoEventRewardObj* MakeMarker(BingoEventUI& owner, const char* name, engine::Vector3 at) {
    engine::GameObject* object = eventpanel::MakeRowObject(owner.rewardObjPrefab, owner.rewardRoot, name);
    object->name = name;
    object->transform().SetLocalPosition(at);
    auto* marker = object->AddComponent<BingoEventRewardObj>();
    marker->bingoEventUI = &owner;
    marker->iconSprite = lobbyparts::Widget<engine::UISprite>(object, "Icon");
    marker->quantityLabel = lobbyparts::Widget<engine::UILabel>(object, "Quantity", {0, -40, 0});
    marker->MakeParts();
    return marker;
}

// Gives the texts that Claim::kind is documented to hold. The default branch serves DIAGONAL, the
// one kind without its own case.
const char* KindName(BingoEventUI::LineKind kind) {
    switch (kind) {
        case BingoEventUI::LineKind::HORIZONTAL: return "row";
        case BingoEventUI::LineKind::VERTICAL: return "column";
        default: return "diagonal";
    }
}

}  // namespace

// ---- Lines ----

bool BingoEventUI::LineComplete(LineKind kind, int key) const {
    // Row 2 tests cells 6 to 10, and column 2 tests 2, 7, 12, 17 and 22. The range check on the
    // key is needed after the loops: a column key of 6 would test only 6, 11, 16 and 21, and a key
    // above 25 would test nothing, so either could otherwise pass as complete.
    switch (kind) {
        case LineKind::HORIZONTAL:
            for (int n = kLines * (key - 1) + 1; n <= kLines * key; ++n) {
                if (!Marked(n)) return false;
            }
            return key >= 1 && key <= kLines;
        case LineKind::VERTICAL:
            for (int n = key; n <= kCells; n += kLines) {
                if (!Marked(n)) return false;
            }
            return key >= 1 && key <= kLines;
        case LineKind::DIAGONAL:
            // The step is 6, one row down and one cell across. The key is ignored, and the
            // opposite diagonal (5, 9, 13, 17, 21) is no line of this board.
            return Marked(1) && Marked(7) && Marked(13) && Marked(19) && Marked(25);
    }
    return false;
}

// Rows and columns keep a list of claimed keys from 1 to 5, while the diagonal has only a flag, so
// its key is ignored.
bool BingoEventUI::Claimed(LineKind kind, int key) const {
    switch (kind) {
        case LineKind::HORIZONTAL: return Holds(getHorizontalRewardList, key);
        case LineKind::VERTICAL: return Holds(getVerticalRewardList, key);
        case LineKind::DIAGONAL: return getDiagonalReward != 0;
    }
    return false;
}

// Each bool adds 0 or 1, so the result lies between 0 and 11: five rows, five columns and the
// diagonal.
int BingoEventUI::UnclaimedLineCount() const {
    int unclaimed = 0;
    for (int k = 1; k <= kLines; ++k) {
        unclaimed += !Claimed(LineKind::HORIZONTAL, k) && LineComplete(LineKind::HORIZONTAL, k);
        unclaimed += !Claimed(LineKind::VERTICAL, k) && LineComplete(LineKind::VERTICAL, k);
    }
    return unclaimed + (!Claimed(LineKind::DIAGONAL, 1) && LineComplete(LineKind::DIAGONAL, 1));
}

// Claimed lines are counted from the claim lists without testing their cells again, and the
// complete but unclaimed ones are added. Two claimed rows, one claimed column and an unclaimed
// complete diagonal give 3 + 1 = 4. Claiming a line moves it from one part to the other and leaves
// the sum unchanged. This relies on each key being in its list once, since a duplicate would count
// as another line.
int BingoEventUI::CompleteLineCount() const {
    const int claimed = static_cast<int>(getHorizontalRewardList.size() + getVerticalRewardList.size()) +
                        (getDiagonalReward != 0 ? 1 : 0);
    return claimed + UnclaimedLineCount();
}

GrantLines BingoEventUI::RowLines(const EventBingoRewardData& row) {
    GrantLines lines;
    const DBManager* store = DBManager::s_instance();
    for (std::size_t i = 0; i < row.rewardUids.size(); ++i) {
        const std::string& uid = row.rewardUids[i];
        // The uid, quantity and rarity lists run in parallel but may differ in length: a missing
        // quantity counts as 0, and a missing rarity as NONE.
        const int quantity = i < row.rewardQuantitys.size() ? row.rewardQuantitys[i] : 0;
        // Equipment is looked up only for a uid that AddItem did not take, so no uid adds both an
        // item line and an equipment line here.
        if (lines.AddItem(uid, quantity)) continue;
        if (store != nullptr && store->GetEquipmentData(uid) != nullptr) {
            lines.Add(ItemData::ItemType::EQUIPMENT, uid, quantity,
                      i < row.rewardRaritys.size() ? row.rewardRaritys[i] : ItemData::Rarity::NONE);
        }
    }
    return lines;
}

// ---- Rows and markers ----

void BingoEventUI::SetReward() {
    // The saved state is read before the early return below, so it is loaded even when the reward
    // table has no rows for this event.
    ReadSave();
    // Everything is emptied first, so a repeated call rebuilds the rows and does not append the
    // count rewards a second time.
    verticalRewardDic.Clear();
    horizontalRewardDic.Clear();
    bingoCountRewardList.clear();
    bingoRewardList.clear();
    diagonalReward = nullptr;
    const DBManager* store = DBManager::s_instance();
    const auto rows = store != nullptr && eventData != nullptr ? store->GetEventBingoRewardTypeDic(eventData->eventReward) : nullptr;
    if (rows == nullptr) return;
    // Lines are stored under their rewardIndex, which the rest of the class looks up as 1 to 5.
    // Count rewards keep the table's order instead, and that position is the slot they are shown
    // in.
    for (const RewardRow& row : *rows) {
        bingoRewardList.push_back(row);
        switch (row->rewardType) {
            case RewardType::HORIZONTAL: horizontalRewardDic.Set(row->rewardIndex, row); break;
            case RewardType::VERTICAL: verticalRewardDic.Set(row->rewardIndex, row); break;
            case RewardType::DIAGONAL: diagonalReward = row; break;
            case RewardType::BINGO: bingoCountRewardList.push_back(row); break;
            default: break;
        }
    }
}

void BingoEventUI::MakeMarkers() {
    // The old objects are destroyed before the lists are cleared, because those lists hold the
    // pointers needed to reach them.
    for (BingoEventRewardObj* marker : verticalRewardObj) engine::GameObject::Destroy(marker->gameObject());
    for (BingoEventRewardObj* marker : horizontalRewardObj) engine::GameObject::Destroy(marker->gameObject());
    if (diagonalRewardObj != nullptr) engine::GameObject::Destroy(diagonalRewardObj->gameObject());
    verticalRewardObj.clear();
    horizontalRewardObj.clear();
    for (int k = 1; k <= kLines; ++k) {
        // Column 3 lands at x = -240 + 240 = 0 below the board, and row 2 at y = 240 - 120 = 120
        // beside it.
        const float step = kCellStep * static_cast<float>(k - 1);
        BingoEventRewardObj* column = MakeMarker(*this, "ColumnReward", {-240 + step, -360, 0});
        BingoEventRewardObj* row = MakeMarker(*this, "RowReward", {360, 240 - step, 0});
        // The marker gets the zero-based index k - 1, the same form GetBingoReward expects before
        // it adds the one back.
        if (const RewardRow* found = verticalRewardDic.Find(k)) {
            column->SetData(*found, static_cast<int>(RewardType::VERTICAL), k - 1);
            column->Init();
            column->SetGetObj(Claimed(LineKind::VERTICAL, k));
        }
        if (const RewardRow* found = horizontalRewardDic.Find(k)) {
            row->SetData(*found, static_cast<int>(RewardType::HORIZONTAL), k - 1);
            row->Init();
            row->SetGetObj(Claimed(LineKind::HORIZONTAL, k));
        }
        // Both markers are stored even when the table has no row for k, so position k - 1 in each
        // list belongs to line k. CheckRewardState depends on that.
        verticalRewardObj.push_back(column);
        horizontalRewardObj.push_back(row);
    }
    diagonalRewardObj = MakeMarker(*this, "DiagonalReward", {360, -360, 0});
    if (diagonalReward != nullptr) {
        diagonalRewardObj->SetData(diagonalReward, static_cast<int>(RewardType::DIAGONAL), 0);
        diagonalRewardObj->Init();
        diagonalRewardObj->SetGetObj(getDiagonalReward != 0);
    }
    // The count slots are not created here, only filled or hidden, so an unset one is skipped. A
    // board with two count rewards shows slots 0 and 1 and hides the other two.
    for (int i = 0; i < kCountSlots; ++i) {
        EventBingoCountRewardObj* slot = bingoRewardObjs[i];
        if (slot == nullptr) continue;
        const bool shown = i < static_cast<int>(bingoCountRewardList.size());
        slot->gameObject()->SetActive(shown);
        if (!shown) continue;
        slot->SetData(bingoCountRewardList[i]);
        slot->SetGetObj(Holds(getBingoRewardList, i + 1));
    }
}

void BingoEventUI::CheckRewardState() {
    // The two marks exclude each other: a line can be taken only while it is complete and
    // unclaimed, and a claimed line shows as received whatever its cells say.
    const auto lineMarks = [this](BingoEventRewardObj* marker, LineKind kind, int key) {
        if (marker == nullptr) return;
        const bool claimed = Claimed(kind, key);
        marker->SetGetableObj(!claimed && LineComplete(kind, key));
        marker->SetGetObj(claimed);
    };
    for (int k = 1; k <= kLines; ++k) {
        // The size checks let this run before MakeMarkers has filled the lists.
        if (k <= static_cast<int>(horizontalRewardObj.size())) lineMarks(horizontalRewardObj[k - 1], LineKind::HORIZONTAL, k);
        if (k <= static_cast<int>(verticalRewardObj.size())) lineMarks(verticalRewardObj[k - 1], LineKind::VERTICAL, k);
    }
    lineMarks(diagonalRewardObj, LineKind::DIAGONAL, 1);
    const int complete = CompleteLineCount();
    for (std::size_t i = 0; i < bingoCountRewardList.size() && i < bingoRewardObjs.size(); ++i) {
        EventBingoCountRewardObj* slot = bingoRewardObjs[i];
        if (slot == nullptr) continue;
        const EventBingoRewardData& row = *bingoCountRewardList[i];
        // The row's value is the number of complete lines it asks for: with 3 complete lines, a
        // value of 3 is reached and a value of 5 is not.
        const bool reached = complete >= row.value;
        const bool claimed = Holds(getBingoRewardList, row.rewardIndex);
        slot->SetGetObj(reached && claimed);
        slot->SetGetableObj(reached && !claimed);
    }
}

// ---- Claims ----

void BingoEventUI::AfterClaim() {
    // Every finished claim ends here, as does a refused line claim. The board's state is written
    // by SetSaveData before the player data is saved, so that save can include the new mark.
    CheckRewardState();
    CheckRedDot();
    SetSaveData();
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData(true);
}

void BingoEventUI::Pay(Claim paid, std::function<void()> mark) {
    // With no lines to grant there is no answer to wait for, so the mark is set and the claim
    // recorded at once.
    if (paid.lines.Empty() || lobbyUI == nullptr) {
        if (mark) mark();
        claims.push_back(std::move(paid));
        return AfterClaim();
    }
    // Both GetBingoReward and GetBingoCountReward test this wait before they start a claim, which
    // keeps a second click from asking for the same reward while the first is pending.
    claim.Asked();
    // The copy is needed because the callback below moves `paid` away in the same call, and the
    // order in which arguments are evaluated is not fixed. Reading paid.lines there could find
    // emptied lists.
    const GrantLines lines = paid.lines;
    // The line is claimed only once its grant goes ahead: a busy grant record refuses and leaves it.
    lobbyUI->AskRewardItem(ServerScriptManager::CSType::bingo, MultiString::Text("word_get"), lines.types, lines.uids,
                           lines.counts, lines.rarities,
                           [self = engine::Handle<BingoEventUI>(this), paid = std::move(paid), mark = std::move(mark)] {
                               // The answer may come after the board is gone, so the callback
                               // holds a handle instead of `this` and does nothing once that
                               // handle is empty.
                               BingoEventUI* board = self.Get();
                               if (board == nullptr) return;
                               board->claim.Answered();
                               // The mark has to be set before AfterClaim, which redraws the
                               // markers and dots from the claim lists and then saves them.
                               mark();
                               board->claims.push_back(paid);
                               board->AfterClaim();
                           });
}

void BingoEventUI::GetBingoReward(int rewardType, int rewardIndex) {
    if (claim.Waiting()) return;
    const int key = rewardIndex + 1;
    const auto kind = static_cast<RewardType>(rewardType);
    // Any type other than HORIZONTAL or VERTICAL becomes DIAGONAL here. The `known` test below is
    // what stops a BINGO type from claiming the diagonal.
    const LineKind line = kind == RewardType::HORIZONTAL ? LineKind::HORIZONTAL
                          : kind == RewardType::VERTICAL ? LineKind::VERTICAL
                                                         : LineKind::DIAGONAL;
    const RewardRow* row = line == LineKind::HORIZONTAL ? horizontalRewardDic.Find(key)
                           : line == LineKind::VERTICAL ? verticalRewardDic.Find(key)
                                                        : (diagonalReward != nullptr ? &diagonalReward : nullptr);
    const bool known = kind == RewardType::HORIZONTAL || kind == RewardType::VERTICAL || kind == RewardType::DIAGONAL;
    // A refused claim pays nothing, but it still redraws the marks and saves.
    if (!known || row == nullptr || Claimed(line, key) || !LineComplete(line, key)) return AfterClaim();
    // RowLines can open a random box, so it is called once and its result serves both the grant
    // request and the recorded claim. The diagonal is always recorded under key 1, whatever index
    // came in.
    Claim paid{KindName(line), line == LineKind::DIAGONAL ? 1 : key, 0, RowLines(**row)};
    // The callback captures the line and key by value and not the row pointer, because SetReward
    // may clear and refill the dictionaries before the answer arrives.
    Pay(std::move(paid), [self = engine::Handle<BingoEventUI>(this), line, key] {
        BingoEventUI* board = self.Get();
        if (board == nullptr) return;
        switch (line) {
            case LineKind::HORIZONTAL: board->getHorizontalRewardList.push_back(key); break;
            case LineKind::VERTICAL: board->getVerticalRewardList.push_back(key); break;
            case LineKind::DIAGONAL: board->getDiagonalReward = 1; break;
        }
    });
}

void BingoEventUI::GetBingoCountReward(int slot) {
    // The slot is a position in bingoCountRewardList, whereas the claim is remembered under the
    // row's rewardIndex.
    if (claim.Waiting() || slot < 0 || slot >= static_cast<int>(bingoCountRewardList.size())) return;
    const EventBingoRewardData& row = *bingoCountRewardList[slot];
    // The count includes lines already claimed, so taking line rewards does not set this progress
    // back. Unlike a line claim, a refusal here returns without a refresh or a save.
    if (CompleteLineCount() < row.value || Holds(getBingoRewardList, row.rewardIndex)) return;
    Pay({"count", row.rewardIndex, 0, RowLines(row)}, [self = engine::Handle<BingoEventUI>(this), index = row.rewardIndex] {
        if (BingoEventUI* board = self.Get()) board->getBingoRewardList.push_back(index);
    });
}

// ---- Red dots ----

bool BingoEventUI::CheckRedDot() {
    // Without event data the dots stay as they were and the answer is false.
    if (eventData == nullptr) return false;
    bool reached = false;
    for (const auto& [uid, state] : missionClearDic) reached = reached || state == kReached;
    // The mission dot follows the missions alone, while the lobby button also lights for an
    // unclaimed line or a count reward that is due.
    engine::Show(missionRedDot, reached);
    const int complete = CompleteLineCount();
    bool countDue = false;
    for (const RewardRow& row : bingoCountRewardList) {
        countDue = countDue || (row->value <= complete && !Holds(getBingoRewardList, row->rewardIndex));
    }
    const bool lit = reached || UnclaimedLineCount() > 0 || countDue;
    if (lobbyUI != nullptr) lobbyUI->SetEventButtonRedDot(lobbyEventIndex, lit);
    return lit;
}

// ---- Daily missions ----

int BingoEventUI::ReachedState(int uid, int counter, int state) const {
    // A claimed mission keeps its state, so a rising counter cannot make it payable again. The
    // other two are computed afresh: with a target of 10, a counter of 12 gives reached and 9
    // gives open, even if the state was reached before.
    if (state != kOpen && state != kReached) return state;
    const DBManager* store = DBManager::s_instance();
    const auto row = store != nullptr ? store->GetEventAchievementData(uid) : nullptr;
    return row != nullptr && counter >= row->count ? kReached : kOpen;
}

void BingoEventUI::ApplyNotes(const OrderedDic<int, int>& notes) {
    for (const auto& [uid, counter] : notes) {
        missionDic.Set(uid, counter);
        const int* state = missionClearDic.Find(uid);
        // A mission without a stored state starts as open. The old state is read out before Set
        // runs, so the pointer is not used after the dictionary changes.
        missionClearDic.Set(uid, ReachedState(uid, counter, state != nullptr ? *state : kOpen));
    }
}

OrderedDic<int, int> BingoEventUI::NoteCounters(OrderedDic<int, int>& counters, bool dayLogin) {
    // Changes are collected here and not written to missionDic, which is being iterated;
    // ApplyNotes takes them in afterwards. The profile's counters and an open login mission's
    // state are changed directly.
    OrderedDic<int, int> notes;
    const DBManager* store = DBManager::s_instance();
    if (store == nullptr) return notes;
    for (const auto& [uid, counter] : missionDic) {
        const auto row = store->GetEventAchievementData(uid);
        if (row == nullptr) continue;
        const int condition = static_cast<int>(row->clearCondition);
        const bool login = dayLogin && condition == kLogin;
        // The day's login is a fixed 1, not a sum. Setting it before the comparison below lets a
        // mission counter of 0 be noted as 1 in the same pass.
        if (login && counters.Find(kLogin) != nullptr) {
            counters.Set(kLogin, 1);
            if (int* state = missionClearDic.Find(uid); state != nullptr && *state == kOpen) *state = kReached;
        }
        if (const int* value = counters.Find(condition)) {
            // Mission counters only rise here: a saved 3 against a profile counter of 5 is noted
            // as 5, but against 2 it stays at 3.
            if (counter < *value) notes.Set(uid, *value);
        } else {
            // After a restart the profile's counters are rebuilt from the saved mission counters.
            counters.Set(condition, counter);
            // For the login mission the rebuilt value is replaced by 1 at once, and the mission is
            // noted even if its saved counter was 1 already, so CheckMission saves after such a
            // rebuild.
            if (login) {
                counters.Set(kLogin, 1);
                notes.Set(uid, 1);
            }
        }
    }
    return notes;
}

void BingoEventUI::CheckMission() {
    Player* player = LoginManager::player.get();
    const DBManager* store = DBManager::s_instance();
    if (player == nullptr || store == nullptr || eventData == nullptr) return;
    const engine::DateTime now = Player::ServerTime();
    // MinValue stands for a board whose missions were never dealt. Otherwise the server's time
    // decides whether a new game day has begun, and yesterday's counters and states are dropped,
    // claimed ones included.
    if (missionResetDate == engine::DateTime::MinValue() || !TimeServer::IsSameGameDay(missionResetDate, now)) {
        missionResetDate = now;
        missionDic.Clear();
        missionClearDic.Clear();
        player->bingoAchievementDic = std::make_shared<Player::IntDic>();
        Player::IntDic& counters = *player->bingoAchievementDic;
        // The day's missions are the first five rows of the board's mission index.
        if (const auto rows = store->GetEventAchievementIndexData(eventData->eventIndex)) {
            for (std::size_t i = 0; i < rows->size() && i < static_cast<std::size_t>(kDailyMissions); ++i) {
                const EventAchievementData& row = *(*rows)[i];
                const int condition = static_cast<int>(row.clearCondition);
                // Both dictionaries receive the same uids, which the At lookup after the loop
                // relies on.
                missionDic.Set(row.uid, 0);
                missionClearDic.Set(row.uid, kOpen);
                // Counters belong to conditions, not missions, so two missions with the same
                // condition share one entry.
                if (counters.Find(condition) == nullptr) counters.Set(condition, 0);
                // Being here is already the day's login, so this mission starts with a counter of
                // 1 instead of 0.
                if (condition == kLogin) {
                    counters.Set(kLogin, 1);
                    missionDic.Set(row.uid, 1);
                    missionClearDic.Set(row.uid, kReached);
                }
            }
        }
        // The targets have the last word over the states set in the loop: a login counter of 1 is
        // reached when the row's count is 1, and a counter of 0 stays open for any positive count.
        for (const auto& [uid, counter] : missionDic) missionClearDic.Set(uid, ReachedState(uid, counter, missionClearDic.At(uid)));
        SetSaveData();
        if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData(false);
        return;
    }
    // An empty dictionary is enough, since NoteCounters enters each condition it lacks from the
    // mission counters.
    if (player->bingoAchievementDic == nullptr) player->bingoAchievementDic = std::make_shared<Player::IntDic>();
    const OrderedDic<int, int> notes = NoteCounters(*player->bingoAchievementDic, true);
    // Without a raised counter there is nothing to save, so repeated calls on the same day stay
    // cheap.
    if (notes.Empty()) return;
    ApplyNotes(notes);
    SetSaveData();
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData(false);
}

void BingoEventUI::RefreshMission() {
    Player* player = LoginManager::player.get();
    // The counters must exist already, as CheckMission creates them. No day change is tested here,
    // and the login is left out by passing false.
    if (!LoginManager::bingoRefresh || player == nullptr || player->bingoAchievementDic == nullptr) return;
    const OrderedDic<int, int> notes = NoteCounters(*player->bingoAchievementDic, false);
    if (notes.Empty()) return;
    ApplyNotes(notes);
    // The popup is given the states after the notes are applied; before that it would show the old
    // ones.
    SetMission();
    SetSaveData();
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData(false);
}

void BingoEventUI::SetMission() {
    if (!LoginManager::bingoRefresh || missionDic.Empty() || eventBingoMissionPopup == nullptr || eventData == nullptr) return;
    eventBingoMissionPopup->SetMission(eventData->eventName, missionClearDic);
}

void BingoEventUI::ClearMission(int, int uid) {
    int* state = missionClearDic.Find(uid);
    // An unknown or already claimed mission is ignored silently, so a repeated click cannot credit
    // its tickets twice.
    if (state == nullptr || *state == kClaimed) return;
    if (*state == kOpen) {
        if (lobbyUI != nullptr) lobbyUI->ShowTextPopup(MultiString::Text("message_needClear2"), {0, 0, 0}, {0, 100, 0});
        return;
    }
    *state = kClaimed;
    const DBManager* store = DBManager::s_instance();
    const auto row = store != nullptr ? store->GetEventAchievementData(uid) : nullptr;
    const int tickets = row != nullptr ? row->clearCoin : 0;
    // Tickets are added to the board's own count directly, with no grant request, so this claim
    // does not go through Pay or its wait.
    ticket1 += tickets;
    claims.push_back({"mission", uid, tickets, {}});
    // The refreshes and the save come after both the state and the ticket count have changed, so
    // the popup and dots no longer treat the mission as claimable.
    SetMission();
    SetSaveData();
    if (LoginManager::instance != nullptr) LoginManager::instance->DelayedSavePlayerDataCheck(true);
    SetUseButton();
    CheckRedDot();
}

void BingoEventUI::MissionButtonClick() {
    // The popup stays shut while effectOn is set.
    if (effectOn || eventBingoMissionPopup == nullptr) return;
    // The states are handed over before the popup opens, so it does not come up with those of an
    // earlier visit.
    SetMission();
    eventBingoMissionPopup->UIOn();
}
