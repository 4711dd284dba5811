// The event switch: the profile's current and previous event against the server's cycle, the
// lobby's fixed event buttons, the next-event timer and the seven-day button's fly-in; and the
// refreshes the profile's counters ask of the lobby.
#include "lobby/LobbyUI.h"

#include "client/AtlasManager.h"
#include "data/DBManager.h"
#include "data/InvenItemData.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UISprite.h"
#include "equipment/InventoryUI.h"
#include "events/AchievementData.h"
#include "events/AttendanceUI.h"
#include "events/BingoEventUI.h"
#include "events/EventAchievementData.h"
#include "events/EventAchievementUI.h"
#include "events/EventAchievementWeekUI.h"
#include "events/EventCycleData.h"
#include "events/MainQuestUI.h"
#include "lobby/GetItemListObj.h"
#include "online/LoginManager.h"
#include "online/Timer.h"
#include "profile/Player.h"

#include <algorithm>
#include <string>

using engine::DateTime;

namespace {

using Type = EventCycleData::EventType;

// Days after an event's end during which its rewards stay open: an end on the 10th at 05:00 gives
// a reward end on the 13th at 05:00.
constexpr int kExchangeDays = 3;
constexpr int kWeekEventDays = 10;
constexpr int kWeekEventIndex = 1;
constexpr int kWeekEventReward = 3;
// The hour at which WeekEventEnd lets one game day turn into the next.
constexpr int kDayStartHour = 5;
constexpr int kTabIconSize = 128;
constexpr int kDungeonIconSize = 100;
// The first column of the event tab: the top slot, the one below it, and the step between slots.
constexpr float kFirstSlotY = 18;
constexpr float kSecondSlotY = -100;
// Must equal the distance between the two slots above: 18 - 118 = -100. CheckEvent uses the second
// slot in some branches and computes the slot from the step in another, and both have to land in
// the same place.
constexpr float kSlotStep = 118;
constexpr float kFlyInGrowSpeed = 6;
constexpr float kFlyInHomeSpeed = 7;
constexpr float kFlyInHoldSeconds = 0.6f;

bool Is(int type, Type kind) { return EventCycleData::IsType(type, kind); }

// A button that isn't bound counts as hidden, so it takes up no slot when the positions are worked
// out.
bool Shows(const engine::GameObject* object) { return object != nullptr && object->activeSelf(); }

void Show(engine::GameObject* object, bool on) {
    if (object != nullptr) object->SetActive(on);
}

// Slots differ only in height; x and z are reset to 0.
void Place(engine::GameObject* object, float y) {
    if (object != nullptr) object->transform().SetLocalPosition({0, y, 0});
}

void SetIcon(engine::UISprite* sprite, const std::string& atlas, const std::string& name, int size) {
    if (sprite == nullptr) return;
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName(name);
    GetItemListObj::FitIcon(*sprite, size);
}

// The plain atlas names serve as the fallback while there is no AtlasManager.
std::string IconAtlas() { return AtlasManager::instance != nullptr ? AtlasManager::instance->GetIconAtlas() : "Icon"; }
std::string UIAtlas() { return AtlasManager::instance != nullptr ? AtlasManager::instance->GetUIAtlas() : "UI"; }

// The item's icon, empty when the item table has no such item.
void SetItemIcon(engine::UISprite* sprite, const std::string& item, int size) {
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(item) : nullptr;
    SetIcon(sprite, IconAtlas(), row != nullptr ? row->iconName : "", size);
}

// The uid becomes -1 and not 0, because CheckEvent starts the seven-day event for a profile at 0.
// At -1 the profile is also below every running cycle's uid, which lets it join the next event.
void RetireCurrent(Player& p) {
    p.eventUid = -1;
    p.eventType = p.eventName = p.eventIndex = p.eventRewardUid = 0;
    p.eventStartDate = p.eventEndDate = p.eventRewardEndDate = DateTime::MinValue();
}

// Sets the reward uid to 0, not -1, so the tests for -1 in CheckEvent don't stop a retired record.
// What does is the MinValue reward end, which is never after now.
void RetireBefore(Player& p) {
    p.beforeEventUid = -1;
    p.beforeEventType = p.beforeEventName = p.beforeEventIndex = p.beforeEventRewardUid = 0;
    p.beforeEventStartDate = p.beforeEventEndDate = p.beforeEventRewardEndDate = DateTime::MinValue();
}

// Step one of the switch: the current and previous record follow their cycle rows. The running
// test is the cycle reading's own (start and end included), so that a record and the reading never
// disagree at the end's second.
void RefreshFromCycle(Player& p, DateTime now) {
    for (const auto& row : LoginManager::eventCycleList) {
        if (row == nullptr) continue;
        if (p.eventUid == row->eventUid) {
            if (row->eventStartDate <= now && now <= row->eventEndDate) {
                p.eventName = row->eventName;
                p.eventType = row->eventType;
                p.eventIndex = row->eventIndex;
                p.eventRewardUid = row->eventReward;
                p.eventStartDate = row->eventStartDate;
                p.eventEndDate = row->eventEndDate;
                p.eventRewardEndDate = row->eventEndDate.AddDays(kExchangeDays);
            } else {
                // A coin or week event whose rewards are still open is kept as the previous
                // record. With an end on the 10th and rewards open to the 13th, an entry on the
                // 11th moves it, while one on the 14th drops it.
                if ((Is(p.eventType, Type::COIN) || Is(p.eventType, Type::WEEK)) && p.eventRewardEndDate > now) {
                    p.SetBeforeEventData();
                }
                // Has to follow the move above, since it wipes the very fields that are to be
                // kept.
                RetireCurrent(p);
            }
        } else if (p.beforeEventUid == row->eventUid) {
            // The previous event is past its end already, so only its reward period counts here.
            // Its fields are read again from the row, so a changed end date in the cycle list also
            // moves the reward end.
            if (row->eventEndDate.AddDays(kExchangeDays) > now) {
                p.beforeEventName = row->eventName;
                p.beforeEventType = row->eventType;
                p.beforeEventIndex = row->eventIndex;
                p.beforeEventRewardUid = row->eventReward;
                p.beforeEventStartDate = row->eventStartDate;
                p.beforeEventEndDate = row->eventEndDate;
                p.beforeEventRewardEndDate = row->eventEndDate.AddDays(kExchangeDays);
            } else {
                RetireBefore(p);
            }
        }
    }
}

// 05:00 of the calendar day ten days on, nine when the game day began yesterday: the tenth game
// day's end, the current one counted.
DateTime WeekEventEnd(DateTime now) {
    // At 06:00 on the 10th the result is the 20th at 05:00. At 03:00 on the 10th the game day is
    // still that of the 9th, so nine days are added and the result is the 19th at 05:00.
    const int days = now.Hour() < kDayStartHour ? kWeekEventDays - 1 : kWeekEventDays;
    return now.Date().AddDays(days).AddHours(kDayStartHour);
}

// Returns a copy of the rows, or an empty list when the table gave none, so the profile's Init
// methods always get a list.
template <typename Rows>
Rows RowsOr(const std::shared_ptr<Rows>& rows) {
    return rows != nullptr ? *rows : Rows{};
}

void StartEvent(Player& p, int missionIndex, int rewardIndex) {
    // The event panels rebuild their rows for the new event.
    LoginManager::eventAchievementRefresh = LoginManager::eventAchievementWeekRefresh = true;
    const DBManager* store = DBManager::instance;
    // The old event's state is cleared first, then missions and rewards are built from their own
    // tables. The two indexes are independent: the seven-day event uses mission index 1 with
    // reward index 3.
    p.InitEventAchievement();
    p.InitEventAchievementStateDic(
        store != nullptr ? RowsOr(store->GetEventAchievementIndexData(missionIndex)) : RowList<EventAchievementData>{});
    p.InitEventAchievementRewardDic(store != nullptr ? RowsOr(store->GetEventAchievementRewardIndexData(rewardIndex))
                                                     : RowList<EventAchievementRewardData>{});
}

void SaveLocal(DateTime now) {
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData_Local(now);
}

// A reading with a uid below 1, such as -1, means that no event is running.
bool CycleRuns() { return LoginManager::nowEventCycle != nullptr && LoginManager::nowEventCycle->eventUid >= 1; }

// CycleRuns must come first: it also rules out a null reading, which the type test would
// dereference.
bool DungeonEventRuns() { return CycleRuns() && Is(LoginManager::nowEventCycle->eventType, Type::DUNGEON); }

bool DungeonsUnlocked() { return LobbyUI::ContentUnlocked(static_cast<int>(Player::UnlockContents::SPECIALDUNGEON)); }

}  // namespace

// ---- The profile's refreshes ----

void LobbyUI::AchievementChanged() {
    // While the lobby is inactive the counters may change without a refresh; the full CheckRedDot
    // brings the dots up to date later.
    if (isActiveAndEnabled()) CheckAchievementRedDot();
}

void LobbyUI::EventAchievementChanged() {
    if (isActiveAndEnabled()) CheckEventRedDot();
}

void LobbyUI::MainQuestChanged() {
    if (mainQuestUI != nullptr) mainQuestUI->SetMainQuest();
}

void LobbyUI::BingoChanged() {
    if (isActiveAndEnabled() && bingoEventUI != nullptr) bingoEventUI->RefreshMission();
}

void LobbyUI::CheckEquipRarity() {
    if (inventoryUI != nullptr) inventoryUI->CheckEquipRarityAchievement();
}

// ---- The switch ----

bool LobbyUI::CheckEvent(bool firstEnd, bool checkUnlock) {
    // Settles which event the profile is in, which event buttons show and where. It refreshes the
    // stored records, then branches on the current uid: the seven-day event running, not yet
    // started (0), or anything else. It returns false only when the fly-in was started, because
    // that coroutine then runs CheckAfterEvent itself.
    Player* player = LoginManager::player.get();
    if (player == nullptr) return true;
    Player& p = *player;
    // The cycle read at sign-in may be stale: an entry after its event's end would retire the
    // event and then join it again, empty, from the old reading.
    LoginManager::CheckCycleEventSchedule();
    const DateTime now = Player::ServerTime();
    // Held: a panel's end action run inside the switch may read the cycle again.
    const std::shared_ptr<EventCycleData> reading = LoginManager::nowEventCycle;
    const EventCycleData& cycle = *reading;
    EventSwitch run;

    // With an empty cycle list there is nothing to compare against, so the stored records stand as
    // they are.
    if (!LoginManager::eventCycleList.empty()) RefreshFromCycle(p, now);
    // Catches a record that starts in the future, for instance after the clock went back, even
    // when no cycle row carries its uid.
    if (p.eventUid > 0 && p.eventStartDate > now) RetireCurrent(p);

    // The icon follows the cycle's index: 2 for the stone, 1 for the gold, and an empty sprite
    // name for any other.
    const auto dungeonIcon = [&] {
        if (cycle.eventIndex == 2) {
            SetIcon(eventDungeonButtonSprite, IconAtlas(), "randomStone", kDungeonIconSize);
        } else if (cycle.eventIndex == 1) {
            SetIcon(eventDungeonButtonSprite, UIAtlas(), "shop_gold_03", kDungeonIconSize);
        } else {
            SetIcon(eventDungeonButtonSprite, IconAtlas(), "", kDungeonIconSize);
        }
    };
    const auto weekIcon = [&](int index) {
        SetItemIcon(eventAchievementWeekButtonSprite, "eventExp" + std::to_string(index), kTabIconSize);
        Show(eventAchievementWeekButtonObj, true);
    };
    const auto coinIcon = [&](int name) {
        SetItemIcon(eventAchievementButtonSprite, "eventCoin" + std::to_string(name), kTabIconSize);
        Show(eventAchievementButtonObj, true);
    };
    // Looks at the week button at the moment of the call, so weekIcon has to run first when both
    // are to show. Otherwise both buttons would land in the top slot.
    const auto coinSlot = [&] { return Shows(eventAchievementWeekButtonObj) ? kSecondSlotY : kFirstSlotY; };

    int fixed = 0;
    if (p.eventUid == EventCycleData::kWeekEventUid) {
        // The seven-day event is over, rewards included. Setting the uid to -1 before the nested
        // call sends that call to the last branch, so it can't come back here, and the seven-day
        // event doesn't start a second time.
        if (now >= p.eventRewardEndDate) {
            p.eventUid = -1;
            Show(eventAchievementWeekButtonObj, false);
            return CheckEvent(true, false);
        }
        weekIcon(p.eventIndex);
        if (now > p.eventEndDate) {
            // The record is handed over while the uid still names the seven-day event; the -1 that
            // follows keeps the nested call out of this branch.
            p.SetBeforeEventData();
            p.eventUid = -1;
            CheckEvent(true, false);
        }
        if (eventAchievementWeekUI != nullptr) eventAchievementWeekUI->CheckTimer();
        if (DungeonEventRuns() && DungeonsUnlocked()) {
            Place(eventDungeonButtonObj, coinSlot());
            Show(eventDungeonButtonObj, true);
            dungeonIcon();
            fixed = 2;
        } else {
            Show(eventDungeonButtonObj, false);
            fixed = 1;
        }
    } else if (p.eventUid == 0) {
        // A profile at uid 0 begins the seven-day event, whatever the server's cycle is running.
        // From the next entry on, the stored uid leads to the branch above.
        StartEvent(p, kWeekEventIndex, kWeekEventReward);
        p.eventUid = EventCycleData::kWeekEventUid;
        p.eventType = static_cast<int>(Type::WEEK);
        p.eventName = 1;
        p.eventIndex = kWeekEventIndex;
        p.eventRewardUid = kWeekEventReward;
        p.eventStartDate = now;
        // Both dates are the same, so this event has no reward days after its end, unlike the
        // cycle's coin events.
        p.eventEndDate = p.eventRewardEndDate = WeekEventEnd(now);
        p.CheckNewAchievementEventUpdate();
        if (eventAchievementWeekUI != nullptr) eventAchievementWeekUI->CheckTimer();
        // Saved as soon as the record is filled, so a restart during the fly-in doesn't begin the
        // event again.
        SaveLocal(now);
        weekIcon(p.eventIndex);
        const bool dungeon = DungeonEventRuns() && DungeonsUnlocked();
        if (dungeon) {
            Place(eventDungeonButtonObj, kSecondSlotY);
            dungeonIcon();
        }
        Show(eventDungeonButtonObj, dungeon);
        // The fly-in needs the caller's consent and a button to move. This path leaves before the
        // common end of the method, so it has to add its own entry to eventSwitches.
        if (checkUnlock && eventAchievementWeekButtonObj != nullptr) {
            run.flyIn = true;
            run.weekButton = true;
            run.dungeonButton = dungeon;
            run.eventUid = p.eventUid;
            run.eventEndDate = p.eventEndDate;
            run.beforeEventUid = p.beforeEventUid;
            run.beforeEventRewardEndDate = p.beforeEventRewardEndDate;
            eventSwitches.push_back(run);
            StartCoroutine(EventAchievementWeekUnlock());
            return false;
        }
        fixed = 1;
    } else {
        if (p.eventUid == -2) p.eventUid = -1;
        if (!CycleRuns()) {
            // With no event running, the previous event's rewards can still be open. A retired
            // record gets past the first test with its reward uid of 0 and is stopped by its date.
            if (p.beforeEventRewardUid != -1 && p.beforeEventRewardEndDate > now) {
                const DBManager* store = DBManager::instance;
                // The profile has a single reward dictionary, so it is filled again with the rows
                // of the event whose rewards are being exchanged.
                p.InitEventAchievementRewardDic(store != nullptr
                                                    ? RowsOr(store->GetEventAchievementRewardIndexData(p.beforeEventRewardUid))
                                                    : RowList<EventAchievementRewardData>{});
                if (p.beforeEventUid == EventCycleData::kWeekEventUid) {
                    weekIcon(p.beforeEventIndex);
                } else {
                    coinIcon(p.beforeEventName);
                }
                Show(eventDungeonButtonObj, false);
                fixed = 1;
            } else {
                Show(eventAchievementButtonObj, false);
                Show(eventDungeonButtonObj, false);
            }
        } else if (firstEnd && !Is(cycle.eventType, Type::DUNGEON) &&
                   !(Is(cycle.eventType, Type::COIN) && cycle.eventEndDate > now)) {
            // Only what runs on is handled after the seven-day event's end.
        } else if (Is(cycle.eventType, Type::COIN)) {
            coinIcon(cycle.eventName);
            // Placed after weekIcon or its absence is settled: the second slot if the week button
            // shows, the top one otherwise.
            Place(eventAchievementButtonObj, coinSlot());
            Show(eventDungeonButtonObj, false);
            p.eventName = cycle.eventName;
            p.eventIndex = cycle.eventIndex;
            p.eventStartDate = cycle.eventStartDate;
            p.eventEndDate = cycle.eventEndDate;
            // True only on the first entry into this event. The uid is then set to the cycle's, so
            // later entries keep the progress and just refresh the dates.
            if (p.eventUid < cycle.eventUid) {
                StartEvent(p, cycle.eventIndex, cycle.eventReward);
                p.eventUid = cycle.eventUid;
                p.eventName = cycle.eventName;
                p.eventIndex = cycle.eventIndex;
                p.eventType = cycle.eventType;
                CheckEquipRarity();
                // The new event's missions start empty, so progress made earlier is reported
                // again. With nowStage at 5, four stages count as cleared.
                const int cleared = p.nowStage - 1;
                p.UpdateAchievement(static_cast<int>(AchievementData::ClearCondition::CLEARSTAGE), cleared);
                p.UpdateMainQuestCount(static_cast<int>(AchievementData::ClearCondition::CLEARSTAGE), cleared);
                // The roll-over after the switch counts LOGIN only at a game day's first entry.
                if (p.lastLoginTime >= Player::GameDayStart(now)) {
                    // Say the day's first entry was at 09:00 and the event starts at noon. At
                    // 13:00 the roll-over has already run for that day, so the login is added
                    // here. On a day's first entry CheckAttendance adds it instead, and it isn't
                    // counted twice.
                    p.AddEventAchievement(static_cast<int>(EventAchievementData::ClearCondition::LOGIN), 1);
                }
                SaveLocal(now);
            }
            p.eventRewardUid = cycle.eventReward;
            p.eventRewardEndDate = cycle.eventEndDate.AddDays(kExchangeDays);
            if (eventAchievementUI != nullptr) eventAchievementUI->CheckTimer();
            fixed = 1;
        } else if (Is(cycle.eventType, Type::DUNGEON)) {
            const bool unlocked = DungeonsUnlocked();
            // A locked player doesn't join, and the uid stays behind the cycle's. The first entry
            // after the unlock therefore still passes this test.
            if (unlocked && p.eventUid < cycle.eventUid) {
                // A retired record has MinValue as its reward end, so it counts as run out and its
                // event progress is cleared. With rewards still open the progress is kept.
                if (p.eventRewardUid == -1 || p.eventRewardEndDate < now) {
                    p.InitEventAchievement();
                } else if (Is(p.eventType, Type::COIN)) {
                    // The running coin exchange moves to the previous record.
                    p.SetBeforeEventData();
                }
                p.eventStartDate = cycle.eventStartDate;
                p.eventEndDate = cycle.eventEndDate;
                p.eventUid = cycle.eventUid;
                p.eventIndex = cycle.eventIndex;
                p.eventType = cycle.eventType;
                SaveLocal(now);
            }
            Show(eventDungeonButtonObj, unlocked);
            // Coin rewards left from the previous event keep their button beside the dungeon's.
            const bool coin =
                p.beforeEventRewardUid != -1 && Is(p.beforeEventType, Type::COIN) && p.beforeEventRewardEndDate > now;
            if (coin) {
                coinIcon(p.beforeEventName);
                if (eventAchievementUI != nullptr) eventAchievementUI->CheckTimer();
            } else {
                Show(eventAchievementButtonObj, false);
            }
            // Read after the coin button has been shown or hidden. With none, one or two buttons
            // above it, the dungeon button stands at 18, -100 or -218.
            const int above = (Shows(eventAchievementButtonObj) ? 1 : 0) + (Shows(eventAchievementWeekButtonObj) ? 1 : 0);
            Place(eventDungeonButtonObj, kFirstSlotY - kSlotStep * static_cast<float>(above));
            dungeonIcon();
            fixed = (coin ? 1 : 0) + (unlocked ? 1 : 0);
        }
    }

    if (cycle.eventUid == -1 && !LoginManager::eventCycleList.empty()) {
        std::shared_ptr<EventCycleData> next;
        // Finds the earliest event still to come; the list needn't be sorted. Rows that start
        // exactly now are passed over, since they are no longer ahead.
        for (const auto& row : LoginManager::eventCycleList) {
            if (row == nullptr || row->eventStartDate <= now) continue;
            if (next == nullptr || row->eventStartDate < next->eventStartDate) next = row;
        }
        if (next != nullptr && nextEventTimer != nullptr) {
            nextEventTimer->SetEndTime(next->eventStartDate);
            // The timer can outlast the lobby, so the action holds a handle and does nothing once
            // the object is gone.
            nextEventTimer->SetEndAction([self = engine::Handle<LobbyUI>(this)] {
                if (LobbyUI* lobby = self.Get()) lobby->NextEventTimerAction();
            });
            nextEventTimer->TimerSwitch(true);
            run.nextEventTimer = true;
            run.nextEventStart = next->eventStartDate;
        }
    }
    eventTabFixedButtons = fixed;
    BuildEventTab(fixed);

    // Noted last, after the buttons and the records have their final state. A nested call adds its
    // own entry before the outer one.
    run.eventUid = p.eventUid;
    run.eventEndDate = p.eventEndDate;
    run.beforeEventUid = p.beforeEventUid;
    run.beforeEventRewardEndDate = p.beforeEventRewardEndDate;
    run.coinButton = Shows(eventAchievementButtonObj);
    run.weekButton = Shows(eventAchievementWeekButtonObj);
    run.dungeonButton = Shows(eventDungeonButtonObj);
    run.fixedButtons = fixed;
    eventSwitches.push_back(run);
    return true;
}

// When the next event begins, the switch runs again with neither flag, so it is a normal pass and
// no fly-in starts.
void LobbyUI::NextEventTimerAction() { CheckEvent(false, false); }

void LobbyUI::EventAchievementWeekButtonClick() {
    if (eventAchievementWeekUI != nullptr) eventAchievementWeekUI->UIOn();
}

// Plays the start of the seven-day event: the button appears enlarged away from its slot, then
// shrinks into it. Expects the week button to be bound, which CheckEvent tests before starting it.
// The block object stays active until the end.
engine::Routine LobbyUI::EventAchievementWeekUnlock() {
    Show(clearBlockObj, true);
    engine::Transform& button = eventAchievementWeekButtonObj->transform();
    // The negative of the tab's own offset, so the button begins where that offset is cancelled
    // out and not at its slot.
    const engine::Vector3 start =
        eventTabObj != nullptr ? -eventTabObj->transform().localPosition() : engine::Vector3{};
    const engine::Vector3 goal = button.localPosition();
    button.SetLocalPosition(start);
    for (float t = 0; t < 1;) {
        t += engine::Time::deltaTime() * kFlyInGrowSpeed;
        // t can run past 1, so it is capped. Steps of 0.3 give scales of 1.6, 2.2 and 2.8, and the
        // fourth, at 1.2, gives exactly 3.
        const float scale = 1 + 2 * std::min(t, 1.0f);
        button.SetLocalScale({scale, scale, 1});
        co_await engine::WaitForSeconds(engine::Time::deltaTime());
    }
    co_await engine::WaitForSeconds(kFlyInHoldSeconds);
    for (float u = 0; u < 1;) {
        u += engine::Time::deltaTime() * kFlyInHomeSpeed;
        // The cap makes the last pass end at k = 1, which puts the button exactly on its goal at
        // scale 1, however long the frame was.
        const float k = std::min(u, 1.0f);
        button.SetLocalPosition(start + (goal - start) * k);
        const float scale = 3 - 2 * k;
        button.SetLocalScale({scale, scale, 1});
        co_await engine::WaitForSeconds(engine::Time::deltaTime());
    }
    co_await engine::WaitForSeconds(kFlyInHoldSeconds);
    // Input is released before the checks, which may open panels of their own.
    Show(clearBlockObj, false);
    eventTabFixedButtons = 1;
    CheckAfterEvent();
}

// The steps that follow a finished switch, each noted in checkChain before it runs. The order
// matters: the roll-over changes what the dots report and may open the attendance panel, which the
// last step looks at.
void LobbyUI::CheckAfterEvent() {
    checkChain.push_back("attendance");
    CheckAttendance();
    checkChain.push_back("redDot");
    CheckRedDot();
    checkChain.push_back("lobbyPackage");
    CheckLobbyPackage();
    // An attendance panel the roll-over opened runs the offer itself when it closes.
    if (attendanceUI == nullptr || !attendanceUI->IsOpen()) {
        checkChain.push_back("packagePopup");
        CheckPackagePopup();
    }
}
