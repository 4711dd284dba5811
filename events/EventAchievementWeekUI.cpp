/*
 * Runs the seven-day event panel: day tabs with missions, a track of rewards reached with event
 * experience, countdowns, red dots and claims. UIOn unlocks the tabs, then RefreshList builds the
 * rows once from the database, applies the profile's counts, lays out the track and tries to take
 * the first reward within reach. Many methods choose between the profile's current and previous
 * event fields; CheckRedDot stores that choice in the before flag, which claims and reward taking
 * read later. BuyItem checks a reward first and leaves lowering its count to a callback. EventEnd
 * and EventRewardEnd close the two phases.
 */
#include "events/EventAchievementWeekUI.h"

#include "client/AtlasManager.h"
#include "client/TextPopup.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "equipment/EquipmentPopup.h"
#include "events/AchievementData.h"
#include "events/EventAchievementRewardData.h"
#include "events/EventAchievementWeekData.h"
#include "events/EventAchievementWeekObj.h"
#include "events/EventAchievementWeekRewardObj.h"
#include "events/EventAchievementWeekTapButton.h"
#include "events/EventCycleData.h"
#include "events/EventPanelParts.h"
#include "lobby/GetItemListObj.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "online/Timer.h"
#include "profile/Player.h"

#include <cmath>

using engine::DateTime;

namespace {

using Type = EventCycleData::EventType;
using ItemType = ItemData::ItemType;

constexpr int kEventDays = 10;
constexpr int kHeaderIconSize = 128;
constexpr float kMissionStep = 160;
constexpr float kTrackTop = 235;
constexpr float kTrackScale = 0.5489106f;
constexpr int kTrackHeight = 548;
constexpr int kRewardBase = 212;
constexpr int kLineBase = 262;
const engine::Vector3 kExpFlyInGoal = {-579, -294.3f, 0};

bool Week(int type) { return EventCycleData::IsType(type, Type::WEEK); }

bool Ours(int uid) { return uid == EventCycleData::kWeekEventUid; }

// A running seven-day entry of the cycle acts on the profile's current fields.
bool CycleRunsWeek(DateTime now, int fromUid) {
    const EventCycleData* cycle = LoginManager::nowEventCycle.get();
    return cycle != nullptr && cycle->eventUid >= fromUid && Week(cycle->eventType) && cycle->eventEndDate > now;
}

using eventpanel::IconAtlas;
using eventpanel::ItemRow;
using eventpanel::ResetView;

template <typename T>
T* MakeRow(const std::string& prefab, engine::GameObject* grid, const char* name) {
    return engine::TakeOrAdd<T>(eventpanel::MakeRowObject(prefab, grid, name));
}

void SetDepth(Timer* timer, int depth) {
    if (timer == nullptr) return;
    if (auto* label = timer->gameObject()->GetComponent<engine::UILabel>()) label->SetDepth(depth);
}

}  // namespace

// ---- Rules ----

int EventAchievementWeekUI::DayNumber(DateTime now, DateTime end) {
    // Whole days left are rounded down before the subtraction, so the number rises each time a
    // full day runs out. With 9.5 days left this gives 10 - 9 = 1, with 3.2 left 10 - 3 = 7, and
    // at or after the end it stays at 10, which lies past the last tab.
    const double left = (end - now).TotalDays();
    const int whole = left > 0 ? static_cast<int>(std::floor(left)) : 0;
    return kEventDays - whole;
}

// Each reward owns an equal share of the bar, however far apart the costs lie, and inside a share
// the bar grows linearly. The costs must ascend, as the last one not above the total marks the
// reached step. With costs 100, 300 and 600 and a total of 200, one step is reached: 1/3 + 100 /
// (3 * 200) = 0.5. No costs at all gives a full bar.
float EventAchievementWeekUI::TrackBar(int total, int top, const std::vector<int>& costs) {
    if (total >= top || costs.empty()) return 1.0f;
    const int m = static_cast<int>(costs.size());
    int j = -1;
    for (int k = 0; k < m; ++k) {
        if (costs[static_cast<std::size_t>(k)] <= total) j = k;
    }
    // Below the first cost the share starts from zero: a total of 50 towards 100 in three steps
    // gives 50 / (3 * 100), about 0.17.
    const int lower = j >= 0 ? costs[static_cast<std::size_t>(j)] : 0;
    const int upper = j + 1 < m ? costs[static_cast<std::size_t>(j + 1)] : costs[static_cast<std::size_t>(j)];
    // Every cost reached without the top among them: nothing is left to fill.
    if (upper == lower) return 1.0f;
    return static_cast<float>(j + 1) / static_cast<float>(m) +
           static_cast<float>(total - lower) / (static_cast<float>(m) * static_cast<float>(upper - lower));
}

// The current event wins over the previous one, and zero is returned when neither is a week event.
// TotalFor instead trusts its argument and does not look at the event type.
int EventAchievementWeekUI::ShownTotal() {
    const Player* p = LoginManager::player.get();
    if (p == nullptr) return 0;
    if (Week(p->eventType)) return p->eventCoin;
    if (Week(p->beforeEventType)) return p->beforeEventCoin;
    return 0;
}

int EventAchievementWeekUI::TotalFor(bool previous) {
    const Player* p = LoginManager::player.get();
    if (p == nullptr) return 0;
    return previous ? p->beforeEventCoin : p->eventCoin;
}

// ---- Parts ----

void EventAchievementWeekUI::Awake() {
    LobbyPanel::Awake();
    Bind();
}

void EventAchievementWeekUI::Bind() {
    // Many methods call this first, so it must do its work once. Parts that are already assigned
    // are kept; the rest are bound under the root, parents before the children that hang on them.
    if (bound) return;
    bound = true;
    engine::GameObject* root = Root();
    using lobbyparts::Child;
    using lobbyparts::Widget;
    if (titleLabel == nullptr) titleLabel = Widget<engine::UILabel>(root, "Title", {0, 380, 0});
    if (expSprite == nullptr) expSprite = Widget<engine::UISprite>(root, "Exp", {-600, 300, 0});
    if (expLabel == nullptr) expLabel = Widget<engine::UILabel>(expSprite->gameObject(), "Num", {0, -60, 0});
    if (expProgressBar == nullptr) expProgressBar = Widget<engine::UIProgressBar>(root, "ExpBar", {-600, 0, 0});
    if (achievementPanel == nullptr) achievementPanel = Widget<engine::UIScrollView>(root, "Missions", {100, 0, 0});
    if (achievementGrid == nullptr) achievementGrid = Child(achievementPanel->gameObject(), "Grid");
    if (achievementEnd == nullptr) achievementEnd = Child(root, "MissionsEnded", {100, 0, 0});
    if (rewardPanel == nullptr) rewardPanel = Widget<engine::UIScrollView>(root, "Track", {-600, -12, 0});
    if (rewardGrid == nullptr) rewardGrid = Child(rewardPanel->gameObject(), "Grid");
    for (int d = 1; d <= kDays; ++d) {
        if (dayButton[d] != nullptr) continue;
        engine::GameObject* tab = Child(root, "Day" + std::to_string(d), {-300.0f + 130.0f * static_cast<float>(d), 300, 0});
        dayButton[d] = engine::TakeOrAdd<EventAchievementWeekTapButton>(tab);
        dayButton[d]->Init(this, d);
    }
    if (infoObj == nullptr) infoObj = Child(root, "Info");
    if (infoBg == nullptr) infoBg = Widget<engine::UISprite>(infoObj, "BG");
    if (infoIcon == nullptr) infoIcon = Widget<engine::UISprite>(infoObj, "Icon");
    if (infoLabel == nullptr) infoLabel = Widget<engine::UILabel>(infoObj, "Label");
    if (eventRemainTimer == nullptr) {
        eventRemainTimer = Widget<Timer>(root, "EventTimer", {100, 360, 0});
        engine::TakeOrAdd<engine::UILabel>(eventRemainTimer->gameObject());
    }
    if (eventRewardRemainTimer == nullptr) {
        eventRewardRemainTimer = Widget<Timer>(root, "TrackTimer", {100, 360, 0});
        engine::TakeOrAdd<engine::UILabel>(eventRewardRemainTimer->gameObject());
    }
    if (textPopupRoot == nullptr) textPopupRoot = Child(root, "TextPopupRoot");
    infoObj->SetActive(false);
}

// ---- Days and tabs ----

void EventAchievementWeekUI::CheckDayUnlock() {
    const Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    Bind();
    const Player& p = *player;
    const DateTime now = Player::ServerTime();
    DateTime end;
    // The current event is considered before the previous one, and each counts until its reward
    // period ends, not just its missions. When neither applies, the day, the locks and the
    // countdown stay as they were.
    if ((Ours(p.eventUid) && now < p.eventRewardEndDate) || CycleRunsWeek(now, 2)) {
        end = p.eventEndDate;
    } else if (Ours(p.beforeEventUid) && now < p.beforeEventRewardEndDate) {
        end = p.beforeEventEndDate;
    } else {
        return;
    }
    eventRemainTimer->SetEndTime(end);
    day = DayNumber(now, end);
    // On day 3, tabs 1 to 3 open and the rest are locked; from the last tab's day on, all are
    // open.
    for (int d = 1; d <= kDays; ++d) dayButton[d]->SetUnlock(d <= day);
}

void EventAchievementWeekUI::DayTapButtonClick(int tabDay) {
    if (tabDay < 1 || tabDay > kDays || dayButton[tabDay] == nullptr) return;
    SortDayAchievement(tabDay);
    if (achievementPanel != nullptr) achievementPanel->DisableSpring();
    ResetView(achievementPanel, {0, 0, 0}, {0, 0});
}

void EventAchievementWeekUI::SortDayAchievement(int tabDay) {
    Bind();
    for (int d = 1; d <= kDays; ++d) dayButton[d]->SetSelect(false);
    // The day number can run past the last tab near the end of the event, and is capped so the
    // last tab stays selected.
    day = std::min(tabDay, kDays);
    dayButton[day]->SetSelect(true);
    int k = 0;
    // k counts only the shown rows, so they stack without gaps: the third one of the day lands at
    // y -320. Rows of other days are hidden and moved to the origin.
    for (EventAchievementWeekObj* row : eventpanel::ByState<EventAchievementWeekObj>(eventAchievementWeekObjDic)) {
        const bool shown = row->GetDay() == day;
        row->gameObject()->SetActive(shown);
        row->transform().SetLocalPosition(shown ? engine::Vector3{0, -kMissionStep * static_cast<float>(k++), 0}
                                                : engine::Vector3{});
    }
}

// ---- The list and the track ----

void EventAchievementWeekUI::FillHeader() {
    // The profile is used without a check, so the caller has to make sure it is loaded, as
    // RefreshList does.
    const Player& p = *LoginManager::player;
    int index = -1;
    if (Week(p.eventType)) {
        index = p.eventIndex;
    } else if (Week(p.beforeEventType)) {
        index = p.beforeEventIndex;
    }
    expIcon.clear();
    if (index >= 0) {
        const auto item = ItemRow("eventExp" + std::to_string(index));
        expIcon = item != nullptr ? item->iconName : "";
        engine::SetText(titleLabel, MultiString::Text("word_eventAchievementWeek_title_" + std::to_string(index)));
    } else {
        engine::SetText(titleLabel, "");
    }
    expSprite->SetAtlas(IconAtlas());
    expSprite->SetSpriteName(expIcon);
    if (!expIcon.empty()) GetItemListObj::FitIcon(*expSprite, kHeaderIconSize);

    const DateTime now = Player::ServerTime();
    // Missions stay visible until the event's end date, while track rewards have a reward end date
    // of their own; once the missions are over, the ended notice takes the list's place.
    const bool missions = (Ours(p.beforeEventUid) && now < p.beforeEventEndDate) ||
                          (Ours(p.eventUid) && now < p.eventEndDate) || CycleRunsWeek(now, 2);
    engine::Show(achievementPanel, missions);
    engine::Show(achievementEnd, !missions);
    // Bind gives both countdowns the same spot, so their depths are swapped to choose the one in
    // front: the event's while missions run, the track's afterwards.
    SetDepth(eventRemainTimer, missions ? 11 : 7);
    SetDepth(eventRewardRemainTimer, missions ? 7 : 11);
}

engine::GameObject* EventAchievementWeekUI::ExpLine(std::size_t at) {
    while (expLineList.size() <= at) {
        auto* line = MakeRow<engine::UISprite>(expLinePrefab, rewardGrid, "ExpLine");
        expLineList.push_back(line->gameObject());
    }
    return expLineList[at];
}

std::shared_ptr<EventAchievementRewardData> EventAchievementWeekUI::LayOutTrack() {
    const Player& p = *LoginManager::player;
    const bool current = Week(p.eventType);
    const Player::IntDic& table = current ? p.eventRemainRewardDic : p.beforeEventRemainRewardDic;
    const int total = current ? p.eventCoin : Week(p.beforeEventType) ? p.beforeEventCoin : 0;
    std::shared_ptr<EventAchievementRewardData> available;
    // An empty table skips the layout, so the cells and the cost list keep what the last layout
    // gave them.
    if (!table.Empty()) {
        expList.clear();
        const int n = static_cast<int>(table.Count());
        std::size_t i = 0;
        // The costs go into expList in table order, and TrackBar needs them ascending, so that
        // order has to follow the costs. A uid without a cell is skipped and takes no place on the
        // track.
        for (const auto& [uid, left] : table) {
            EventAchievementWeekRewardObj* const* found = eventAchievementWeekRewardObjDic.Find(uid);
            if (found == nullptr) continue;
            EventAchievementWeekRewardObj* widget = *found;
            const auto& row = widget->GetData();
            const int cost = widget->GetCost();
            expList.push_back(cost);
            engine::GameObject* line = ExpLine(i);
            const bool final = cost == maxExp;
            const bool even = i % 2 == 0;
            // Integer division spreads the n entries over the track height. With 8 entries the
            // first step is 548 / 8 = 68, which puts its cell at y 68 - 212 = -144 and its line at
            // 68 - 262 = -194.
            const int step = (static_cast<int>(i) + 1) * kTrackHeight / n;
            // The dearest reward leaves the scrolling track and is shown by a separate cell.
            // SetData must come before SetRemain there, because it resets the count to the full
            // quantity.
            if (final) {
                widget->gameObject()->SetActive(false);
                if (eventAchievementWeekFinalRewardObj != nullptr) {
                    eventAchievementWeekFinalRewardObj->SetData(row);
                    eventAchievementWeekFinalRewardObj->SetRemain(left);
                }
            } else {
                widget->gameObject()->SetActive(true);
                widget->transform().SetLocalPosition({even ? -70.0f : 70.0f, static_cast<float>(step - kRewardBase), 0});
                widget->SetRemain(left);
            }
            // Only the first reward in table order that is affordable and still left is handed
            // back, so one refresh starts at most one take.
            if (available == nullptr && total >= cost && left >= 1) available = row;
            line->transform().SetLocalPosition({even ? -25.0f : 25.0f, static_cast<float>(step - kLineBase), 0});
            line->SetActive(!final);
            ++i;
        }
        for (std::size_t k = i; k < expLineList.size(); ++k) expLineList[k]->SetActive(false);
    }
    engine::SetText(expLabel, std::to_string(total));
    if (expProgressBar != nullptr) expProgressBar->SetValue(TrackBar(total, maxExp, expList));
    return available;
}

void EventAchievementWeekUI::RefreshList() {
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    Bind();
    ResetView(achievementPanel, {0, 0, 0}, {0, 0});
    ResetView(rewardPanel, {0, -12, 0}, {0, -23});
    FillHeader();
    std::shared_ptr<EventAchievementRewardData> available;
    // A panel the lobby has just made builds once whatever the flag says.
    if (LoginManager::eventAchievementWeekRefresh || !built) {
        built = true;
        Player& p = *player;
        const DBManager* store = DBManager::instance;
        // Mission rows are built while the map is empty, and only from the current event. They
        // start at a count of zero until the profile's counters are applied further down.
        if (eventAchievementWeekObjDic.Empty() && Week(p.eventType) && store != nullptr) {
            if (const auto rows = store->GetEventAchievementWeekIndexData(p.eventIndex)) {
                for (const auto& row : *rows) {
                    auto* widget = MakeRow<EventAchievementWeekObj>(achievementObjPrefab, achievementGrid, "EventAchievementWeekObj");
                    widget->eventAchievementWeekUI = this;
                    widget->SetData(row, expIcon);
                    widget->SetCount(0, false);
                    eventAchievementWeekObjDic.Set(row->uid, widget);
                }
            }
        }
        // The cells outlive a refresh, so maxExp is worked out only together with them;
        // LayOutTrack and BuyItem both compare costs with it to recognise the final reward.
        if (eventAchievementWeekRewardObjDic.Empty() && store != nullptr) {
            maxExp = 0;
            const int index = Week(p.eventType) ? p.eventRewardUid : Week(p.beforeEventType) ? p.beforeEventRewardUid : 0;
            if (const auto rows = store->GetEventAchievementRewardIndexData(index)) {
                int i = 0;
                for (const auto& row : *rows) {
                    maxExp = std::max(maxExp, row->cost);
                    auto* widget = MakeRow<EventAchievementWeekRewardObj>(rewardObjPrefab, rewardGrid, "EventAchievementWeekRewardObj");
                    widget->eventAchievementWeekUI = this;
                    widget->transform().SetLocalPosition({0, kTrackTop - 160.0f * static_cast<float>(i++), 0});
                    widget->transform().SetLocalScale({kTrackScale, kTrackScale, 1});
                    widget->SetData(row);
                    eventAchievementWeekRewardObjDic.Set(row->uid, widget);
                }
            }
            if (eventAchievementWeekFinalRewardObj == nullptr) {
                eventAchievementWeekFinalRewardObj =
                    MakeRow<EventAchievementWeekRewardObj>(rewardObjPrefab, Root(), "FinalReward");
                eventAchievementWeekFinalRewardObj->eventAchievementWeekUI = this;
                eventAchievementWeekFinalRewardObj->transform().SetLocalPosition({-600, 330, 0});
            }
        }
        // An empty counter table leaves the rows untouched rather than resetting them to zero.
        // State 1 is the same value CheckRedDot passes over as finished.
        if (Week(p.eventType) && !p.eventAchievementDic.Empty()) {
            for (auto& [uid, row] : eventAchievementWeekObjDic) {
                row->SetCount(p.GetEventAchievementCount(static_cast<int>(row->data->clearCondition)),
                              p.GetEventAchievementState(uid) == 1);
            }
        } else if (Week(p.beforeEventType) && !p.beforeEventAchievementDic.Empty()) {
            for (auto& [uid, row] : eventAchievementWeekObjDic) {
                row->SetCount(p.GetBeforeEventAchievementCount(static_cast<int>(row->data->clearCondition)),
                              p.GetBeforeEventAchievementState(uid) == 1);
            }
        }
        available = LayOutTrack();
        LoginManager::eventAchievementWeekRefresh = false;
    }
    SortDayAchievement(day);
    // Taking waits until the list and the track are in place, since BuyItem updates those cells.
    // It is reached only when the refresh flag or a first build led to a layout.
    if (available != nullptr) BuyItem(*available);
}

// ---- The claim ----

void EventAchievementWeekUI::ClearAchievement(const EventAchievementWeekData& row) {
    Player* player = LoginManager::player.get();
    // The profile's own claim comes last in the test, so it is not tried once the event has ended,
    // and a refusal leaves the jewels, the counters and the save untouched here.
    if (!eventOn || player == nullptr || !player->ClearAchievement(row)) return;
    Player& p = *player;
    LoginManager::AddJewel(row.clearJewel);
    engine::SetText(expLabel, std::to_string(before ? p.beforeEventCoin : p.eventCoin));
    const int allClear = static_cast<int>(EventAchievementData::ClearCondition::ALLCLEAR);
    // Each claim also raises the ALLCLEAR counters of the event and of bingo by one, so missions
    // with that condition advance by claiming others.
    p.AddEventAchievement(allClear, 1);
    p.AddBingoAchievement(allClear, 1);
    if (EventAchievementWeekObj* const* widget = eventAchievementWeekObjDic.Find(row.uid)) (*widget)->SetClear();
    if (row.clearJewel > 0 && lobbyUI != nullptr) {
        lobbyUI->StartJewelRewardEffect();
        lobbyUI->SetPlayerInfo();
    }
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData_Local(Player::ServerTime());
    claims.push_back({"mission", row.uid, row.clearCoin, row.clearJewel, {}});
    ClaimTail(LoginManager::eventAchievementWeekRefresh, "eventExp" + std::to_string(p.eventIndex), kExpFlyInGoal);
}

// ---- Phases and countdowns ----

void EventAchievementWeekUI::CheckTimer() {
    const Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    Bind();
    const Player& p = *player;
    const DateTime now = Player::ServerTime();
    // A running cycle entry can lead here although the profile's reward end has passed, which is
    // why that date is tested again before the exchange countdown is armed. Before the event's end
    // both dates are armed; after it only the exchange one.
    if ((Week(p.eventType) && now < p.eventRewardEndDate) || CycleRunsWeek(now, 1)) {
        eventRewardOn = true;
        if (now < p.eventEndDate) return ArmCountdowns(p.eventEndDate, p.eventRewardEndDate);
        EndEventCountdown();
        if (now < p.eventRewardEndDate) ArmExchange(p.eventRewardEndDate);
    } else if (Week(p.beforeEventType) && now < p.beforeEventRewardEndDate) {
        EndEventCountdown();
        ArmExchange(p.beforeEventRewardEndDate);
    } else {
        EndEventCountdown();
    }
}

void EventAchievementWeekUI::EventEnd() {
    ++eventEnds;
    eventOn = false;
    if (lobbyUI != nullptr) {
        lobbyUI->CheckEvent(false, false);
        lobbyUI->CheckEventRedDot();
    }
    RefreshList();
}

void EventAchievementWeekUI::EventRewardEnd() {
    // The flag is cleared before the lobby check, so BuyItem refuses rewards even when no lobby is
    // attached.
    eventRewardOn = false;
    if (lobbyUI == nullptr) return;
    engine::Show(lobbyUI->eventAchievementWeekButtonObj, false);
    engine::GameObject* first = lobbyUI->eventAchievementButtonObj != nullptr && lobbyUI->eventAchievementButtonObj->activeSelf()
                                    ? lobbyUI->eventAchievementButtonObj
                                    : lobbyUI->eventDungeonButtonObj;
    if (first != nullptr && first->activeSelf()) first->transform().SetLocalPosition({0, 18, 0});
}

// ---- Red dots ----

bool EventAchievementWeekUI::CheckRedDot() {
    const Player* player = LoginManager::player.get();
    const DBManager* store = DBManager::instance;
    if (player == nullptr || store == nullptr) return false;
    Bind();
    const Player& p = *player;
    before = !Ours(p.eventUid);
    const int index = before ? p.beforeEventIndex : p.eventIndex;
    const int uid = before ? p.beforeEventUid : p.eventUid;
    const DateTime end = before ? p.beforeEventEndDate : p.eventEndDate;
    const Player::IntDic& counters = before ? p.beforeEventAchievementDic : p.eventAchievementDic;
    // All dots go out before the early returns below, so an ended event leaves none lit.
    for (int d = 1; d <= kDays; ++d) dayButton[d]->SetRedDotOn(false);
    const DateTime now = Player::ServerTime();
    if (index < 1 || !Ours(uid) || end <= now || counters.Empty()) return false;
    const auto rows = store->GetEventAchievementWeekIndexData(index);
    if (rows == nullptr) return false;
    const int today = DayNumber(now, end);
    bool lit = false;
    for (const auto& row : *rows) {
        const int state = before ? p.GetBeforeEventAchievementState(row->uid) : p.GetEventAchievementState(row->uid);
        const int count = before ? p.GetBeforeEventAchievementCount(static_cast<int>(row->clearCondition))
                                 : p.GetEventAchievementCount(static_cast<int>(row->clearCondition));
        // A dot needs a mission not yet cleared, its count reached and its day open. A day 3
        // mission with 5 of 5 done stays dark on day 2 and lights on day 3.
        if (state == 1 || count < row->count || row->day > today) continue;
        if (row->day >= 1 && row->day <= kDays) dayButton[row->day]->SetRedDotOn(true);
        lit = true;
    }
    return lit;
}

// ---- Opening, closing and messages ----

void EventAchievementWeekUI::UIOn() {
    Bind();
    // The unlock step sets the day that RefreshList sorts by, and SetSelect ignores tabs that are
    // still locked, so it has to run first.
    CheckDayUnlock();
    RefreshList();
    CheckRedDot();
    LobbyPanel::UIOn();
}

void EventAchievementWeekUI::UIOff() {
    eventpanel::EndMessages(textPopupList);
    LobbyPanel::UIOff();
}

void EventAchievementWeekUI::ShowTextPopup(const std::string& message) {
    lastTextPopup = message;
    Bind();
    eventpanel::ShowMessage(textPopupList, textPopupRoot, message);
}

void EventAchievementWeekUI::ShowEquipmentInfo(const std::shared_ptr<EquipmentData>& record) {
    if (record == nullptr) return;
    lastInfo = record->uid;
    auto* popup = equipmentInfoObj != nullptr ? equipmentInfoObj->GetComponent<EquipmentPopup>() : nullptr;
    if (popup == nullptr) {
        if (lobbyUI != nullptr) lobbyUI->ShowEquipmentInfo(record);
        return;
    }
    equipmentInfoObj->SetActive(true);
    popup->SetInfo(record, false);
    popup->UIOn();
}

// The last coordinate is unused and the box goes to z 0. A reward cell at (70, -144) passes (-49,
// -164), and the offsets here put the box at (68.8, -120).
void EventAchievementWeekUI::ShowItemInfo(const std::string& itemUid, int count, float x, float y, float) {
    Bind();
    lastInfo = itemUid;
    const auto item = ItemRow(itemUid);
    infoIcon->SetAtlas(IconAtlas());
    infoIcon->SetSpriteName(item != nullptr ? item->iconName : "");
    infoBg->SetSpriteName(GetItemListObj::FrameSprite(item != nullptr ? item->rarity : ItemData::Rarity::NONE));
    engine::SetText(infoLabel, std::to_string(count));
    infoObj->transform().SetLocalPosition({x + 117.8f, y + 44, 0});
    infoObj->SetActive(true);
}

// ---- Taking a track reward ----

void EventAchievementWeekUI::BuyItem(const EventAchievementRewardData& row) {
    // Random boxes need room for equipment just as equipment itself does, so both are refused
    // while it is full, before the other checks.
    if ((row.rewardType == ItemType::EQUIPMENT || row.rewardType == ItemType::RANDOMBOX) && LobbyUI::EquipmentFull()) {
        if (lobbyUI != nullptr) lobbyUI->ShowTextPopup(MultiString::Text("message_equipment_full"), {0, 0, 0}, {0, 100, 0});
        return;
    }
    if (!eventRewardOn) return ShowTextPopup(MultiString::Text("message_rewardTime_end"));
    Player* player = LoginManager::player.get();
    if (player == nullptr || lobbyUI == nullptr) return;
    // One ask at a time: a second tap before the answer would request the same reward again.
    if (track.Waiting()) return;
    const bool previous = before;
    const Player::IntDic& table = previous ? player->beforeEventRemainRewardDic : player->eventRemainRewardDic;
    const int* left = table.Find(row.uid);
    if (left == nullptr || *left < 1 || TotalFor(previous) < row.cost) return;

    const GrantLines lines = eventpanel::RewardLines(row, false);
    // The count drops only once the grant goes ahead: a refused ask leaves it for the next refresh.
    const auto take = [self = engine::Handle<EventAchievementWeekUI>(this), row, previous, lines] {
        Player* profile = LoginManager::player.get();
        EventAchievementWeekUI* panel = self.Get();
        if (panel != nullptr) panel->track.Answered();
        if (profile == nullptr) return;
        const bool taken =
            previous ? profile->BuyBeforeAchieveEventReward(row, false) : profile->BuyAchieveEventReward(row, false);
        if (!taken) return;
        if (panel == nullptr) return;
        const Player::IntDic& paid = previous ? profile->beforeEventRemainRewardDic : profile->eventRemainRewardDic;
        const int* now = paid.Find(row.uid);
        if (EventAchievementWeekRewardObj* const* widget = panel->eventAchievementWeekRewardObjDic.Find(row.uid)) {
            if (now != nullptr) (*widget)->SetRemain(*now);
        }
        // The final reward has two cells, the hidden one on the track and the separate one, and
        // both need the new count.
        if (panel->eventAchievementWeekFinalRewardObj != nullptr && row.cost == panel->maxExp && now != nullptr) {
            panel->eventAchievementWeekFinalRewardObj->SetRemain(*now);
        }
        panel->claims.push_back({"track", row.uid, row.cost, 0, lines});
    };
    if (lines.Empty()) {
        take();
    } else {
        // Marked before the ask, so that an answer arriving during the call still finds the mark
        // to clear.
        track.Asked();
        lobbyUI->AskRewardItem(ServerScriptManager::CSType::event2, MultiString::Text("word_get"), lines.types, lines.uids,
                               lines.counts, lines.rarities, take);
    }
    // The grant saves what it pays; a reward that grants nothing saves here.
    if (lines.Empty() && LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData(false);
    lobbyUI->CheckEventRedDot();
}
