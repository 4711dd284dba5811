/*
 * Builds an event's attendance calendar and pays its days strictly in order. CreateItemList reads
 * the claim count and the last claim time from the profile's joined-event lists, then lays out one
 * cell per row. GetReward checks the date and the equipment space, then asks the lobby to grant
 * the day at rewardIndex. Its callback moves rewardIndex on, writes both values back to the
 * profile and saves. Event data has to be set before CreateItemList can do anything, because the
 * row set's name and the profile position both come from it.
 */
#include "events/EventAttendanceUI.h"

#include "client/TextPopup.h"
#include "data/DBManager.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "events/AttendanceData.h"
#include "events/AttendanceItemObj.h"
#include "events/AttendanceUI.h"
#include "events/EventData.h"
#include "events/GrantLines.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"

#include <algorithm>

namespace {

constexpr float kLineStep = -210;
constexpr float kLineStepIndex0 = -245;
constexpr float kPopupSeconds = 1.0f;

std::shared_ptr<RowList<AttendanceData>> Rows(const std::string& name) {
    const DBManager* store = DBManager::s_instance();
    return store != nullptr ? store->GetAttendanceTypeData(name) : nullptr;
}

}  // namespace

int EventAttendanceUI::TitleMonth(engine::DateTime now) {
    // January needs its own case because Month() - 1 would give 0: 1 January 04:59 gives 12, and
    // 05:00 gives 1.
    if (now.Day() == 1 && now.Hour() < 5) return now.Month() == 1 ? 12 : now.Month() - 1;
    return now.Month();
}

// A title written for the month wins, so March first looks for "word_event_attendance_title_3". If
// it is not found, or there is no string table instance, the general title is formatted with the
// month's name.
std::string EventAttendanceUI::Title(engine::DateTime now) {
    const std::string month = std::to_string(TitleMonth(now));
    bool found = false;
    std::string title;
    if (MultiString::instance != nullptr) title = MultiString::instance->GetString("word_event_attendance_title_" + month, found);
    if (found) return title;
    return MultiString::Format(MultiString::Text("word_event_attendance_title"), {MultiString::Text("word_month_" + month)});
}

void EventAttendanceUI::Awake() {
    LobbyPanel::Awake();
    engine::GameObject* root = Root();
    titleLabel1 = lobbyparts::Widget<engine::UILabel>(root, "Title1", {0, 400, 0});
    titleLabel2 = lobbyparts::Widget<engine::UILabel>(root, "Title2", {0, 360, 0});
    inputDaysUI = lobbyparts::Child(root, "InputDays");
    attendanceListRoot = lobbyparts::Child(inputDaysUI, "List", {0, 250, 0});
    inputDaysUI2 = lobbyparts::Child(root, "InputDays2");
    attendanceListRoot2 = lobbyparts::Child(inputDaysUI2, "List", {0, 250, 0});
    textPopupRoot = lobbyparts::Child(root, "TextPopupRoot");
}

void EventAttendanceUI::Init() { CreateItemList(); }

void EventAttendanceUI::UIOn() { LobbyPanel::UIOn(); }

void EventAttendanceUI::UIOff() {
    for (TextPopup* popup : textPopupList) {
        // Only popups still showing are ended; idle ones in the pool are skipped.
        if (popup != nullptr && popup->gameObject()->activeSelf()) popup->TweenEnd();
    }
    LobbyPanel::UIOff();
}

// Event index 2 reads the rows named "EVENT2".
std::string EventAttendanceUI::RowsName() const {
    return eventData != nullptr ? "EVENT" + std::to_string(eventData->eventIndex) : "";
}

// The position found here also indexes joinEventData1 (claim count) and joinEventData2 (last claim
// time), so the three lists must keep the same order. It is -1 without a player, without event
// data or when the event was not joined, and callers must test for that before indexing.
int EventAttendanceUI::JoinedAt() const {
    const Player* player = LoginManager::player.get();
    if (player == nullptr || eventData == nullptr) return -1;
    const auto it = std::find(player->joinEventUid.begin(), player->joinEventUid.end(), eventData->eventUid);
    return it == player->joinEventUid.end() ? -1 : static_cast<int>(it - player->joinEventUid.begin());
}

void EventAttendanceUI::SetRedDot(bool on) {
    if (lobbyUI != nullptr) lobbyUI->SetEventButtonRedDot(lobbyEventIndex, on);
}

void EventAttendanceUI::CreateItemList() {
    // The cells are built once; a later call returns here, so the list never gets a second set.
    if (create || eventData == nullptr) return;
    create = true;
    const auto rows = Rows(RowsName());
    const int joined = JoinedAt();
    if (rows == nullptr || joined < 0) return;
    const Player& player = *LoginManager::player;
    rewardIndex = 0;
    // std::stoi throws on text that is not a number or does not fit an int, and the count then
    // falls back to 0. A negative count is raised to 0 because rewardIndex is used as a vector
    // index.
    try {
        if (static_cast<std::size_t>(joined) < player.joinEventData1.size()) {
            rewardIndex = std::max(0, std::stoi(player.joinEventData1[joined]));
        }
    } catch (const std::exception&) {
        rewardIndex = 0;
    }
    // A missing or unreadable date leaves MinValue as the last claim.
    lastGetRewardDate = engine::DateTime::MinValue();
    if (static_cast<std::size_t>(joined) < player.joinEventData2.size()) {
        lastGetRewardDate = TimeServer::GetDateTimeByString(player.joinEventData2[joined]).value_or(engine::DateTime::MinValue());
    }
    const std::string title = Title(Player::ServerTime());
    engine::SetText(titleLabel1, title);
    engine::SetText(titleLabel2, title);
    // Event index 0 has its own layout: a separate root, prefab and line step. Only one of the two
    // roots is shown.
    const bool first = eventData->eventIndex == 0;
    engine::Show(inputDaysUI, !first);
    engine::Show(inputDaysUI2, first);
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const auto& row = (*rows)[i];
        AttendanceItemObj* cell = AttendanceUI::MakeCell(first ? attendanceItemPrefab2 : attendanceItemPrefab,
                                                         first ? attendanceListRoot2 : attendanceListRoot);
        cell->eventAttendanceUI = this;
        cell->transform().SetLocalPosition(AttendanceUI::GridPlace(static_cast<int>(i), first ? kLineStepIndex0 : kLineStep));
        cell->SetData(row);
        // With rewardIndex 3, cells 0 to 2 are shown as claimed and cell 3 is the next to pay.
        cell->SetClear(static_cast<int>(i) < rewardIndex);
        const bool highlighted = row->background == 2;
        cell->SetBGSprite(highlighted ? "common_box_100" : "common_box_104");
        cell->SetBackLight(highlighted);
        attendanceItemObjList.push_back(cell);
    }
    // Once every day is claimed, rewardIndex equals the list size and there is no next cell to
    // mark.
    if (rewardIndex < static_cast<int>(attendanceItemObjList.size())) {
        const bool due = AttendanceUI::Due(lastGetRewardDate, Player::ServerTime());
        attendanceItemObjList[rewardIndex]->SetGetableObj(due);
        SetRedDot(due);
    }
}

// The day paid is the one at rewardIndex, whichever cell was tapped; the passed row only helps
// choose the refusal message. While an earlier request is unanswered, further calls do nothing, so
// one day cannot be asked for twice.
void EventAttendanceUI::GetReward(const AttendanceData& row) {
    Player* player = LoginManager::player.get();
    if (player == nullptr || eventData == nullptr || claim.Waiting()) return;
    lastClaimDay = 0;
    if (!AttendanceUI::Due(lastGetRewardDate, Player::ServerTime())) {
        ShowTextPopup(MultiString::Text(AttendanceUI::RefusalCode(row.day, rewardIndex)));
        return;
    }
    const auto rows = Rows(RowsName());
    if (rows == nullptr || rewardIndex >= static_cast<int>(rows->size())) return;
    const AttendanceData& day = *(*rows)[rewardIndex];
    // Room is checked before the request, so a refusal leaves the count and date unchanged and the
    // day can be claimed later.
    if (AttendanceUI::NeedsRoom(day) && LobbyUI::EquipmentFull()) {
        if (lobbyUI != nullptr) lobbyUI->ShowTextPopup(MultiString::Text("message_equipment_full"), {0, 0, 0}, {0, 100, 0});
        return;
    }
    // The callback may run after this method has returned, so it holds a handle to the screen and
    // tests it instead of capturing this. The day number is copied because day is a reference
    // reached through a local pointer.
    auto mark = [self = engine::Handle<EventAttendanceUI>(this), dayNumber = day.day] {
        Player* profile = LoginManager::player.get();
        EventAttendanceUI* screen = self.Get();
        if (profile == nullptr || screen == nullptr) return;
        screen->claim.Answered();
        // The cell is updated before the increment, while rewardIndex still points at the paid
        // day: index 4 marks cell 4, then becomes 5, and "5" is stored.
        if (screen->rewardIndex < static_cast<int>(screen->attendanceItemObjList.size())) {
            screen->attendanceItemObjList[screen->rewardIndex]->SetClear(true);
            screen->attendanceItemObjList[screen->rewardIndex]->SetGetableObj(false);
        }
        ++screen->rewardIndex;
        screen->lastGetRewardDate = Player::ServerTime();
        // The position is looked up again rather than reused, since the profile's lists can change
        // while the request is pending. Both lists are checked before either is written, so count
        // and date change together.
        const int joined = screen->JoinedAt();
        if (joined >= 0 && static_cast<std::size_t>(joined) < profile->joinEventData1.size() &&
            static_cast<std::size_t>(joined) < profile->joinEventData2.size()) {
            profile->joinEventData2[joined] = TimeServer::GetDateTimeString(screen->lastGetRewardDate);
            profile->joinEventData1[joined] = std::to_string(screen->rewardIndex);
        }
        if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData();
        screen->lastClaimDay = dayNumber;
        screen->SetRedDot(false);
    };
    // A day of type NONE has nothing to grant, so it is marked without a request and the calendar
    // still moves on.
    if (day.rewardType == ItemData::ItemType::NONE || lobbyUI == nullptr) {
        mark();
        return;
    }
    AttendanceUI::PlaySound(day);
    const GrantLines lines = AttendanceUI::DayLines(day);
    // The wait starts before the request, so an answer that arrives during the call still ends it.
    claim.Asked();
    lobbyUI->AskRewardItem(ServerScriptManager::CSType::attendance, MultiString::Text("word_get"), lines.types,
                           lines.uids, lines.counts, lines.rarities, mark, true);
}

void EventAttendanceUI::ShowTextPopup(const std::string& text) {
    lastTextPopup = text;
    TextPopup::ShowFromPool(textPopupList, textPopupRoot != nullptr ? textPopupRoot : gameObject(), text, {0, 0, 0},
                            {0, 100, 0}, kPopupSeconds);
}
