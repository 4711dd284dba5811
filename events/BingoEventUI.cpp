/*
 * Runs a five by five bingo board for one event: the first ticket draws a random cell, three of
 * the second buy a cell of the player's choice, and the state is kept as text in the player's
 * event record. selectNumberList holds marked numbers counted from 1, bingoRemainIndexList holds
 * unmarked indexes counted from 0, and the two must change together. A draw settles and saves its
 * result at once, then a coroutine plays it out. effectOn and selectModeOn keep that effect and a
 * pick from overlapping.
 */
#include "events/BingoEventUI.h"

#include "client/SoundManager.h"
#include "data/Cell.h"
#include "data/DBManager.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "equipment/InvenItemInfoObj.h"
#include "events/BingoEventObj.h"
#include "events/BingoEventRewardObj.h"
#include "events/EventBingoCountRewardObj.h"
#include "events/EventBingoMissionPopup.h"
#include "events/EventData.h"
#include "events/EventPanelParts.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "online/LoginManager.h"
#include "online/TimeServer.h"
#include "online/Timer.h"
#include "profile/Player.h"

#include <algorithm>

namespace {

constexpr float kCellStep = 120;
// 14 steps of 0.12 seconds let the light wander for about 1.7 seconds before it lands.
constexpr int kSpins = 14;
constexpr float kSpinSeconds = 0.12f;
constexpr float kShowSeconds = 1.0f;
constexpr int kSpinSound = 178;
constexpr int kLandSound = 179;
// The same price is written out in the "/ 3" labels and in the ticket2 > 2 test of SetUseButton,
// so a new price has to change there too.
constexpr int kPickCost = 3;
constexpr float kCountSlotStep = 160;
constexpr int kButtonDepth = 3;

void Sound(int number) {
    if (SoundManager::instance != nullptr) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, number);
}

// {3, 17, 8} becomes "3_17_8", which Numbers reads back in the same order.
std::string Join(const std::vector<int>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += '_';
        text += std::to_string(values[i]);
    }
    return text;
}

// Every non-empty "_" part that reads as a whole number.
std::vector<int> Numbers(const std::string& text) {
    // Parts that cannot be read are dropped and the rest close up, so a position in the result
    // need not match the position in the text.
    std::vector<int> numbers;
    if (text.empty()) return numbers;
    for (const std::string& part : Cell::Split(text, '_')) {
        if (part.empty()) continue;
        try {
            numbers.push_back(Cell::ParseInt(part));
        } catch (const std::exception&) {
        }
    }
    return numbers;
}

// Lets a save with fewer parts be read as though the rest were blank.
std::string Field(const std::vector<std::string>& fields, std::size_t at) { return at < fields.size() ? fields[at] : ""; }

}  // namespace

std::vector<BingoEventUI::Line> BingoEventUI::CompletedLines(const std::vector<int>& marks) {
    const auto has = [&](int n) { return std::find(marks.begin(), marks.end(), n) != marks.end(); };
    std::vector<Line> lines;
    // Row k covers 5(k-1)+1 to 5k, so row 2 is 6 to 10; column 2 below is 2, 7, 12, 17 and 22.
    // Only the diagonal from 1 to 25 counts. The order of the marks does not matter.
    for (int k = 1; k <= 5; ++k) {
        bool row = true;
        for (int n = 5 * (k - 1) + 1; n <= 5 * k; ++n) row = row && has(n);
        if (row) lines.push_back({LineKind::HORIZONTAL, k});
    }
    for (int k = 1; k <= 5; ++k) {
        bool column = true;
        for (int n = k; n <= kCells; n += 5) column = column && has(n);
        if (column) lines.push_back({LineKind::VERTICAL, k});
    }
    if (has(1) && has(7) && has(13) && has(19) && has(25)) lines.push_back({LineKind::DIAGONAL, 1});
    return lines;
}

// Takes the printed number, not the index, so callers holding an index pass index + 1.
bool BingoEventUI::Marked(int number) const {
    return std::find(selectNumberList.begin(), selectNumberList.end(), number) != selectNumberList.end();
}

void BingoEventUI::Awake() {
    LobbyPanel::Awake();
    engine::GameObject* root = Root();
    titleLabel = lobbyparts::Widget<engine::UILabel>(root, "Title", {0, 420, 0});
    explainLabel = lobbyparts::Widget<engine::UILabel>(root, "Explain", {0, 370, 0});
    boardRoot = lobbyparts::Child(root, "Board", {-200, 0, 0});
    ticketLabel1 = lobbyparts::Widget<engine::UILabel>(root, "Ticket1/Label", {500, 100, 0});
    ticketLabel2 = lobbyparts::Widget<engine::UILabel>(root, "Ticket2/Label", {500, -100, 0});
    ticketSprite1 = lobbyparts::Widget<engine::UISprite>(root, "Ticket1Icon", {420, 100, 0});
    ticketSprite2 = lobbyparts::Widget<engine::UISprite>(root, "Ticket2Icon", {420, -100, 0});
    useButton1 = lobbyparts::Button(root, "UseButton1", this, &BingoEventUI::UseButtonClick1, {500, 20, 0});
    useButton2 = lobbyparts::Button(root, "UseButton2", this, &BingoEventUI::UseButtonClick2, {500, -180, 0});
    rewardRoot = lobbyparts::Child(root, "Rewards", {-200, 0, 0});
    bingoRewardRoot = lobbyparts::Child(root, "CountRewards", {700, 200, 0});
    eventTimer = lobbyparts::Widget<Timer>(root, "EventTimer", {0, 330, 0});
    engine::TakeOrAdd<engine::UILabel>(eventTimer->gameObject());
    missionButton = lobbyparts::Button(root, "MissionButton", this, &BingoEventUI::MissionButtonClick, {500, -300, 0});
    missionRedDot = lobbyparts::Child(missionButton->gameObject(), "RedDot", {60, 30, 0});
    missionRedDot->SetActive(false);
    // The buttons' faces, above the screen's backdrop, which takes the taps around them.
    for (const char* name : {"UseButton1", "UseButton2", "MissionButton"}) {
        auto* face = lobbyparts::Widget<engine::UISprite>(root, name);
        face->SetAtlas("UI");
        face->SetSpriteName("common_box_102");
        face->SetDimensions(180, 80);
        face->SetDepth(kButtonDepth);
    }
    // The slots are made once, hidden, and stacked downwards 160 apart: slot 2 sits at y = -320.
    for (int i = 0; i < kCountSlots; ++i) {
        engine::GameObject* object = eventpanel::MakeRowObject(countRewardObjPrefab, bingoRewardRoot, "CountReward");
        object->transform().SetLocalPosition({0, -kCountSlotStep * static_cast<float>(i), 0});
        auto* slot = object->AddComponent<EventBingoCountRewardObj>();
        slot->rewardObj = object->AddComponent<InvenItemInfoObj>();
        slot->bingoLabel = lobbyparts::Widget<engine::UILabel>(object, "BingoLabel", {0, -70, 0});
        slot->MakeParts();
        slot->bingoEventUI = this;
        slot->index = i;
        object->SetActive(false);
        bingoRewardObjs[i] = slot;
    }
    engine::GameObject* popup = lobbyparts::Child(root, "MissionPopup");
    eventBingoMissionPopup = engine::TakeOrAdd<EventBingoMissionPopup>(popup);
    eventBingoMissionPopup->bingoEventUI = this;
}

void BingoEventUI::Init() {
    // Lowering this flag is what allows SetBoard to replace the cells of an earlier event.
    creatBoard = false;
    selectNumberList.clear();
    getHorizontalRewardList.clear();
    getVerticalRewardList.clear();
    getBingoRewardList.clear();
    getDiagonalReward = 0;
    missionDic.Clear();
    missionClearDic.Clear();
    ticket1 = ticket2 = 0;
    selectModeOn = effectOn = false;
    missionResetDate = engine::DateTime::MinValue();
    // The test follows the clearing, so without an event the panel holds no state from the
    // previous one.
    if (eventData == nullptr) return;
    const std::string name = std::to_string(eventData->eventName);
    engine::SetText(titleLabel, MultiString::Text("word_eventBingo_title_" + name));
    engine::SetText(explainLabel, MultiString::Format(MultiString::Text("message_bingo_rule"), {"1", "3"}));
    startDate = eventData->eventStartDate;
    endDate = eventData->eventEndDate;
    eventpanel::Arm(eventTimer, endDate, {});
    // The order matters: SetBoard paints from the marked numbers and fills the list of remaining
    // cells, and SetUseButton then reads that list to choose the button faces.
    SetReward();
    SetBoard();
    CheckMission();
    SetMission();
    SetUseButton();
    CheckRewardState();
}

// The position found here serves as the index into all the player's parallel joinEvent lists; -1
// means that this event has no record yet.
int BingoEventUI::JoinedAt() const {
    const Player* player = LoginManager::player.get();
    if (player == nullptr || eventData == nullptr) return -1;
    const auto it = std::find(player->joinEventUid.begin(), player->joinEventUid.end(), eventData->eventUid);
    return it == player->joinEventUid.end() ? -1 : static_cast<int>(it - player->joinEventUid.begin());
}

void BingoEventUI::ReadSave() {
    const int at = JoinedAt();
    // Without a record the members keep their current values, which after Init are the cleared
    // ones.
    if (at < 0) return;
    const Player& player = *LoginManager::player;
    // A data list shorter than the uid list reads as blank instead of being indexed past its end.
    const auto entry = [at](const std::vector<std::string>& list) {
        return static_cast<std::size_t>(at) < list.size() ? list[at] : std::string();
    };
    selectNumberList = Numbers(entry(player.joinEventData1));
    if (const DBManager* store = DBManager::s_instance()) {
        const std::string name = std::to_string(eventData->eventName);
        const auto one = store->GetInvenItemData("bingoTicketIcon" + name);
        const auto two = store->GetInvenItemData("bingoTicket2Icon" + name);
        if (one != nullptr && ticketSprite1 != nullptr) ticketSprite1->SetSpriteName(one->iconName);
        if (two != nullptr && ticketSprite2 != nullptr) ticketSprite2->SetSpriteName(two->iconName);
    }
    // The second text has three parts split by "/": tickets, mission reset date, missions. Tickets
    // of "2_1" give ticket1 = 2 and ticket2 = 1.
    const std::vector<std::string> second = Cell::Split(entry(player.joinEventData2));
    const std::vector<int> tickets = Numbers(Field(second, 0));
    const std::vector<std::string> ticketParts = Cell::Split(Field(second, 0), '_');
    if (!ticketParts.empty() && !ticketParts[0].empty() && !tickets.empty()) ticket1 = tickets[0];
    if (ticketParts.size() > 1 && !ticketParts[1].empty() && tickets.size() > 1) ticket2 = tickets[1];
    if (const std::string date = Field(second, 1); !date.empty()) {
        // A date that cannot be read becomes the minimum value, the same as after Init.
        missionResetDate = TimeServer::GetDateTimeByString(date).value_or(engine::DateTime::MinValue());
    }
    const std::vector<int> missions = Numbers(Field(second, 2));
    // Missions come in threes of uid, counter and state: "101_4_0" is mission 101 with counter 4
    // and state 0. An incomplete group at the end is ignored, so seven numbers give two missions.
    for (std::size_t i = 0; i + 2 < missions.size(); i += 3) {
        missionDic.Set(missions[i], missions[i + 1]);
        // The stored state is not taken as it stands; ReachedState settles it from the uid, the
        // counter and that state.
        missionClearDic.Set(missions[i], ReachedState(missions[i], missions[i + 1], missions[i + 2]));
    }
    const std::string third = entry(player.joinEventData3);
    if (third.empty()) return;
    // "1_3/2//5" reads as rows 1 and 3 claimed, column 2 claimed, the diagonal open and count
    // reward 5 claimed.
    const std::vector<std::string> claims = Cell::Split(third);
    getHorizontalRewardList = Numbers(Field(claims, 0));
    getVerticalRewardList = Numbers(Field(claims, 1));
    if (const std::vector<int> diagonal = Numbers(Field(claims, 2)); !diagonal.empty()) getDiagonalReward = diagonal[0];
    getBingoRewardList = Numbers(Field(claims, 3));
}

void BingoEventUI::SetBoard() {
    // Repeated calls keep the existing cells; only Init opens the way for a new set.
    if (creatBoard) return;
    creatBoard = true;
    // An earlier set goes: one board shows the current state.
    for (BingoEventObj* cell : bingoEventObjList) engine::GameObject::Destroy(cell->gameObject());
    bingoEventObjList.clear();
    bingoRemainIndexList.clear();
    for (int index = 0; index < kCells; ++index) {
        engine::GameObject* object = eventpanel::MakeRowObject(bingoObjPrefab, boardRoot, "BingoEventObj");
        object->transform().SetLocalPosition({static_cast<float>(index % 5) * kCellStep - 240,
                                              240 - static_cast<float>(index / 5) * kCellStep, 0});
        auto* cell = object->AddComponent<BingoEventObj>();
        cell->bingoEventUI = this;
        cell->numberLabel = lobbyparts::Widget<engine::UILabel>(object, "Number");
        cell->activeObj = lobbyparts::Child(object, "Active");
        cell->selectObj = lobbyparts::Child(object, "Select");
        cell->selectObj->SetActive(false);
        engine::TakeOrAdd<engine::UIButton>(object)->onClick.Add(engine::Action::Of(cell, &BingoEventObj::ClickObj));
        cell->SetIndex(index);
        cell->SetNumber();
        cell->activeObj->SetActive(false);
        cell->SetActiveObj(Marked(index + 1));
        // Marks restored from the save raise the counter in SetActiveObj, so it is set back to
        // leave only pops from later play.
        cell->pops = 0;
        if (!Marked(index + 1)) bingoRemainIndexList.push_back(index);
        bingoEventObjList.push_back(cell);
    }
    MakeMarkers();
}

// Changes the numbers and faces only. The buttons still take taps, and the click handlers do their
// own tests.
void BingoEventUI::SetUseButton() {
    engine::SetText(ticketLabel1, std::to_string(ticket1) + " / 1");
    engine::SetText(ticketLabel2, std::to_string(ticket2) + " / 3");
    const bool open = !bingoRemainIndexList.empty();
    if (useButton1 != nullptr) useButton1->SetNormalSprite(open && ticket1 > 0 ? "common_box_102" : "common_box_103");
    if (useButton2 != nullptr) useButton2->SetNormalSprite(open && ticket2 > 2 ? "common_box_102" : "common_box_103");
}

void BingoEventUI::Highlights(bool on) {
    // Switching on lights just the cells that can still be picked, while switching off clears
    // every cell, marked or not.
    for (BingoEventObj* cell : bingoEventObjList) cell->SetSelectMode(on && !Marked(cell->number));
}

void BingoEventUI::SaveProfile() {
    // The state is written into the player's lists first; saving before that would store the
    // previous texts.
    SetSaveData();
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData(false);
}

void BingoEventUI::UseButtonClick1() {
    // SelectEffect indexes the cell list without tests, so a full board is required before a
    // ticket is spent.
    if (selectModeOn || effectOn || ticket1 <= 0 || bingoEventObjList.size() != kCells) return;
    if (bingoRemainIndexList.empty()) {
        if (lobbyUI != nullptr) lobbyUI->ShowTextPopup(MultiString::Text("message_bingo_alreadyAllClear"), {0, 0, 0}, {0, 100, 0});
        return;
    }
    --ticket1;
    // The draw covers the whole board, marked cells included, and a marked one pays a second
    // ticket instead. With 20 of 25 cells marked, about four draws in five end that way.
    const int n = engine::Random::Global().Range(0, kCells);
    const bool overlap = Marked(n + 1);
    if (overlap) {
        ++ticket2;
    } else {
        selectNumberList.push_back(n + 1);
        bingoRemainIndexList.erase(std::remove(bingoRemainIndexList.begin(), bingoRemainIndexList.end(), n),
                                   bingoRemainIndexList.end());
    }
    lastDraw = n;
    lastOverlap = overlap;
    // The overlap result is passed along because the drawn number is in selectNumberList by now in
    // either case, so the coroutine could not work it out again.
    StartCoroutine(SelectEffect(n, overlap));
    SetMission();
    SaveProfile();
    // Only the count is refreshed here; the button faces wait for SetUseButton at the end of the
    // effect.
    engine::SetText(ticketLabel1, std::to_string(ticket1) + " / 1");
}

engine::Routine BingoEventUI::SelectEffect(int last, bool overlap) {
    effectOn = true;
    // -1 means no cell is lit yet, so the first step has nothing to switch off.
    int h = -1;
    for (int spin = 0; spin < kSpins; ++spin) {
        // Drawn again while it equals the lit cell, so the light visibly moves on every step.
        int k = engine::Random::Global().Range(0, kCells);
        while (k == h) k = engine::Random::Global().Range(0, kCells);
        if (h >= 0) bingoEventObjList[h]->SetSelectMode(false);
        bingoEventObjList[k]->SetSelectMode(true);
        Sound(kSpinSound);
        h = k;
        co_await engine::WaitForSeconds(kSpinSeconds);
    }
    co_await engine::WaitForSeconds(engine::Time::deltaTime());
    if (h >= 0) bingoEventObjList[h]->SetSelectMode(false);
    Sound(kLandSound);
    bingoEventObjList[last]->SetSelectMode(true);
    co_await engine::WaitForSeconds(kShowSeconds);
    bingoEventObjList[last]->SetSelectMode(false);
    co_await engine::WaitForSeconds(kSpinSeconds);
    // On an overlap the mark is already showing, so this adds no pop. A newly drawn cell appears
    // marked only now, though it was saved before the spin.
    bingoEventObjList[last]->SetActiveObj(true);
    CheckRewardState();
    CheckRedDot();
    SetUseButton();
    // Lowered after the rewards, red dot and buttons are refreshed, so draws, picks and closing
    // stay blocked until the screen matches the state.
    effectOn = false;
    if (overlap && lobbyUI != nullptr) {
        // Runs on the lobby, because this panel can be closed from here on.
        lobbyUI->StartCoroutine(lobbyUI->GetEventCoin({636, -320, 0}, "event_icon_bingo1_2", 1));
    }
}

void BingoEventUI::UseButtonClick2() {
    if (effectOn) return;
    if (bingoRemainIndexList.empty()) {
        if (lobbyUI != nullptr) lobbyUI->ShowTextPopup(MultiString::Text("message_bingo_alreadyAllClear"), {0, 0, 0}, {0, 100, 0});
        return;
    }
    // A second tap leaves pick mode free of charge: tickets are taken in BingoObjClick, not when
    // the mode opens.
    if (selectModeOn) {
        selectModeOn = false;
        Highlights(false);
        return;
    }
    if (ticket2 < kPickCost) return;
    selectModeOn = true;
    Highlights(true);
}

void BingoEventUI::BingoObjClick(int index) {
    // Outside pick mode a tap on a cell does nothing. Within it, a tap on a marked cell leaves the
    // mode on and spends nothing.
    if (!selectModeOn || index < 0 || index >= kCells || Marked(index + 1)) return;
    selectModeOn = false;
    // UseButtonClick2 asked for at least three tickets before it opened the mode; five become two
    // here.
    ticket2 -= kPickCost;
    selectNumberList.push_back(index + 1);
    // The cell shows its mark at once, without the spin of a draw.
    bingoEventObjList[index]->SetActiveObj(true);
    Sound(kLandSound);
    bingoRemainIndexList.erase(std::remove(bingoRemainIndexList.begin(), bingoRemainIndexList.end(), index),
                               bingoRemainIndexList.end());
    engine::SetText(ticketLabel2, std::to_string(ticket2) + " / 3");
    SetMission();
    SaveProfile();
    Highlights(false);
    CheckRewardState();
    CheckRedDot();
    SetUseButton();
}

std::string BingoEventUI::SaveString1() const { return Join(selectNumberList); }

std::string BingoEventUI::SaveString2() const {
    std::vector<int> missions;
    for (const auto& [uid, counter] : missionDic) {
        // A mission that has a counter but no state entry is written with state 0, which keeps the
        // groups of three whole.
        const int* state = missionClearDic.Find(uid);
        missions.insert(missions.end(), {uid, counter, state != nullptr ? *state : 0});
    }
    // The separators and the order of the parts must stay as ReadSave expects them.
    return std::to_string(ticket1) + "_" + std::to_string(ticket2) + "/" + TimeServer::GetDateTimeString(missionResetDate) +
           "/" + Join(missions);
}

std::string BingoEventUI::SaveString3() const {
    // The slashes are written even around empty lists, so each part keeps its place: rows 1 and 3
    // alone give "1_3///". An unclaimed diagonal is left blank and reads back as 0.
    return Join(getHorizontalRewardList) + "/" + Join(getVerticalRewardList) + "/" +
           (getDiagonalReward != 0 ? std::to_string(getDiagonalReward) : "") + "/" + Join(getBingoRewardList);
}

void BingoEventUI::SetSaveData() {
    Player* player = LoginManager::player.get();
    if (player == nullptr || eventData == nullptr) return;
    const int at = JoinedAt();
    // An existing record is overwritten in place, which leaves its event fields and dates as they
    // were.
    if (at >= 0 && static_cast<std::size_t>(at) < player->joinEventData3.size()) {
        player->joinEventData1[at] = SaveString1();
        player->joinEventData2[at] = SaveString2();
        player->joinEventData3[at] = SaveString3();
        return;
    }
    // A running board without a record gets one, so its marks are not lost.
    player->joinEventUid.push_back(eventData->eventUid);
    // Each parallel list grows by one entry here. Leaving one out would shift the entries of
    // events added later against their uids.
    player->joinEventName.push_back(eventData->eventName);
    player->joinEventType.push_back(eventData->eventType);
    player->joinEventIndex.push_back(eventData->eventIndex);
    player->joinEventData1.push_back(SaveString1());
    player->joinEventData2.push_back(SaveString2());
    player->joinEventData3.push_back(SaveString3());
    player->joinEventStartDate.push_back(startDate);
    player->joinEventEndDate.push_back(endDate);
}

void BingoEventUI::UIOn() {
    // The panel opens outside pick mode, and the missions are refreshed before it shows.
    selectModeOn = false;
    SetMission();
    LobbyPanel::UIOn();
}

void BingoEventUI::UIOff() {
    // Closing is refused while a draw plays, so the coroutine reaches its end and clears effectOn.
    if (effectOn) return;
    if (selectModeOn) {
        selectModeOn = false;
        Highlights(false);
    }
    // The mission popup is closed before the panel that holds it.
    if (eventBingoMissionPopup != nullptr && eventBingoMissionPopup->IsOpen()) eventBingoMissionPopup->UIOff();
    LobbyPanel::UIOff();
}
