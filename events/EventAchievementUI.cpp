/*
 * Runs the coin event panel: it builds the mission and exchange rows from the database, fills them
 * from the player's progress, and carries out claims and purchases. UIOn refreshes the lists and
 * then sets the countdowns for the event's phase. The player holds one set of fields for the
 * current event and another for the previous one, and much of the code here is choosing between
 * them. RefreshList renews the header on each call with a player, but touches the rows only on the
 * first build or when the shared eventAchievementRefresh flag is up, so code that changes progress
 * has to raise that flag first.
 */
#include "events/EventAchievementUI.h"

#include "client/TextPopup.h"
#include "data/DBManager.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "events/AchievementData.h"
#include "events/EventAchievementData.h"
#include "events/EventAchievementObj.h"
#include "events/EventAchievementRewardData.h"
#include "events/EventAchievementRewardObj.h"
#include "events/EventCycleData.h"
#include "events/EventPanelParts.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "online/Timer.h"
#include "profile/Player.h"

#include <vector>

using engine::DateTime;

namespace {

using Type = EventCycleData::EventType;
using ItemType = ItemData::ItemType;

constexpr float kRowTop = 235;
constexpr float kRowStep = 160;
const engine::Vector3 kCoinFlyInGoal = {0, 323.3f, 0};

// Rows run downward from the top: row 0 sits at y 235, row 1 at 75, row 2 at -85.
engine::Vector3 RowAt(int k) { return {0, kRowTop - kRowStep * static_cast<float>(k), 0}; }

bool Coin(int type) { return EventCycleData::IsType(type, Type::COIN); }

// False also when there is no cycle at all, which sends the callers on to the previous event.
bool CycleIsCoin() { return LoginManager::nowEventCycle != nullptr && Coin(LoginManager::nowEventCycle->eventType); }

using eventpanel::ItemRow;

template <typename T>
T* MakeRow(const std::string& prefab, engine::GameObject* grid, const char* name) {
    return engine::TakeOrAdd<T>(eventpanel::MakeRowObject(prefab, grid, name));
}

void ResetView(engine::UIScrollView* view) { eventpanel::ResetView(view, {0, -12, 0}, {0, -23}); }

}  // namespace

int EventAchievementUI::Balance() {
    const Player* p = LoginManager::player.get();
    if (p == nullptr) return 0;
    // The current coin event wins even when it holds 0 coins; the previous balance is not added.
    // FillHeader picks in the same order, so the icon and this balance belong to the same event.
    if (Coin(p->eventType)) return p->eventCoin;
    if (Coin(p->beforeEventType)) return p->beforeEventCoin;
    return 0;
}

// ---- Parts ----

void EventAchievementUI::Awake() {
    LobbyPanel::Awake();
    Bind();
}

void EventAchievementUI::Bind() {
    // Runs once and fills only the parts still null, so assigned ones are kept. The coin sprite,
    // scroll views and info box must come before the children attached to them.
    if (bound) return;
    bound = true;
    engine::GameObject* root = Root();
    using lobbyparts::Child;
    using lobbyparts::Widget;
    if (titleLabel == nullptr) titleLabel = Widget<engine::UILabel>(root, "Title", {0, 380, 0});
    if (coinSprite == nullptr) coinSprite = Widget<engine::UISprite>(root, "Coin", {500, 380, 0});
    if (coinLabel == nullptr) coinLabel = Widget<engine::UILabel>(coinSprite->gameObject(), "Num", {80, 0, 0});
    if (achievementPanel == nullptr) achievementPanel = Widget<engine::UIScrollView>(root, "Missions", {-400, -12, 0});
    if (achievementGrid == nullptr) achievementGrid = Child(achievementPanel->gameObject(), "Grid");
    if (achievementEnd == nullptr) achievementEnd = Child(root, "MissionsEnded", {-400, 0, 0});
    if (rewardPanel == nullptr) rewardPanel = Widget<engine::UIScrollView>(root, "Exchange", {400, -12, 0});
    if (rewardGrid == nullptr) rewardGrid = Child(rewardPanel->gameObject(), "Grid");
    if (infoObj == nullptr) infoObj = Child(root, "Info");
    if (infoBg == nullptr) infoBg = Widget<engine::UISprite>(infoObj, "BG");
    if (infoLabel == nullptr) infoLabel = Widget<engine::UILabel>(infoObj, "Label");
    if (eventRemainTimer == nullptr) {
        eventRemainTimer = Widget<Timer>(root, "EventTimer", {-400, 320, 0});
        engine::TakeOrAdd<engine::UILabel>(eventRemainTimer->gameObject());
    }
    if (eventRewardRemainTimer == nullptr) {
        eventRewardRemainTimer = Widget<Timer>(root, "ExchangeTimer", {400, 320, 0});
        engine::TakeOrAdd<engine::UILabel>(eventRewardRemainTimer->gameObject());
    }
    if (textPopupRoot == nullptr) textPopupRoot = Child(root, "TextPopupRoot");
    // The info box stays hidden until ShowItemInfo places it and turns it on.
    infoObj->SetActive(false);
}

// ---- Lists ----

void EventAchievementUI::FillHeader() {
    // The player is used without a check here, so the caller must have made sure there is one, as
    // RefreshList does.
    const Player& p = *LoginManager::player;
    // -1 stands for no coin event, which leaves 0 usable as an event name. In that case beforeOn
    // keeps its last value.
    int name = -1;
    if (Coin(p.eventType)) {
        name = p.eventName;
        beforeOn = false;
    } else if (Coin(p.beforeEventType)) {
        name = p.beforeEventName;
        beforeOn = true;
    }
    if (name < 0) {
        coinIcon.clear();
        engine::SetText(titleLabel, "");
    } else {
        // The name number forms both keys: 3 gives the item "eventCoin3" and the title
        // "word_eventAchievement_title_3". An item that is not found leaves the icon name empty.
        const auto coin = ItemRow("eventCoin" + std::to_string(name));
        coinIcon = coin != nullptr ? coin->iconName : "";
        engine::SetText(titleLabel, MultiString::Text("word_eventAchievement_title_" + std::to_string(name)));
    }
    coinSprite->SetSpriteName(coinIcon);

    const DateTime now = Player::ServerTime();
    const EventCycleData* cycle = LoginManager::nowEventCycle.get();
    // One open window among the three is enough to show the missions: the previous event's, the
    // player's current one, or the running cycle's. The comparisons are strict, so a window is
    // already closed at the exact end time.
    const bool missions = (Coin(p.beforeEventType) && now < p.beforeEventEndDate) ||
                          (Coin(p.eventType) && now < p.eventEndDate) ||
                          (cycle != nullptr && cycle->eventUid >= 1 && Coin(cycle->eventType) && cycle->eventEndDate > now);
    engine::Show(achievementPanel, missions);
    engine::Show(achievementEnd, !missions);
}

void EventAchievementUI::BuildRows() {
    const Player& p = *LoginManager::player;
    const DBManager* store = DBManager::instance;
    if (store == nullptr) return;
    // Rows are made only while their dictionary is empty, so later refreshes reuse the widgets. If
    // the database gives no rows, the dictionary stays empty and the next build tries again.
    if (eventAchievementObjDic.Empty()) {
        // The running cycle decides which event's index is used, and 0 is asked for when neither
        // event is a coin event.
        const int index = CycleIsCoin() ? p.eventIndex : Coin(p.beforeEventType) ? p.beforeEventIndex : 0;
        if (const auto rows = store->GetEventAchievementIndexData(index)) {
            int i = 0;
            for (const auto& row : *rows) {
                auto* widget = MakeRow<EventAchievementObj>(achievementObjPrefab, achievementGrid, "EventAchievementObj");
                widget->eventAchievementUI = this;
                widget->transform().SetLocalPosition(RowAt(i++));
                widget->SetData(row, coinIcon);
                // Starts the row at zero progress and unclaimed; RefreshList then writes the real
                // values if the player has an achievement table for the event.
                widget->SetCount(0, false);
                eventAchievementObjDic.Set(row->uid, widget);
            }
        }
    }
    if (eventAchievementRewardObjDic.Empty()) {
        // The exchange list has its own key, the reward uid, separate from the mission index used
        // above.
        const int index = CycleIsCoin() ? p.eventRewardUid : Coin(p.beforeEventType) ? p.beforeEventRewardUid : 0;
        if (const auto rows = store->GetEventAchievementRewardIndexData(index)) {
            int i = 0;
            for (const auto& row : *rows) {
                auto* widget = MakeRow<EventAchievementRewardObj>(rewardObjPrefab, rewardGrid, "EventAchievementRewardObj");
                widget->eventAchievementUI = this;
                widget->transform().SetLocalPosition(RowAt(i++));
                widget->SetData(row, coinIcon);
                eventAchievementRewardObjDic.Set(row->uid, widget);
            }
        }
    }
}

void EventAchievementUI::OrderMissions() {
    int k = 0;
    // Only positions change here: the rows take the slots from the top in the sequence ByState
    // returns them.
    for (EventAchievementObj* row : eventpanel::ByState<EventAchievementObj>(eventAchievementObjDic)) {
        row->transform().SetLocalPosition(RowAt(k++));
    }
}

void EventAchievementUI::RefreshList() {
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    Bind();
    // Comes before the flag check because the mission window closes with time alone, without any
    // change in progress. It also sets the coinIcon that BuildRows hands to new rows.
    FillHeader();
    // A panel the lobby has just made builds once whatever the flag says.
    if (!LoginManager::eventAchievementRefresh && built) return;
    built = true;
    Player& p = *player;
    BuildRows();

    const bool cycleCoin = CycleIsCoin();
    // Progress is counted per clear condition but claimed per mission uid, so two missions with
    // the same condition share a count while each has its own state. State 1 means claimed.
    if (cycleCoin && !p.eventAchievementDic.Empty()) {
        for (auto& [uid, row] : eventAchievementObjDic) {
            row->SetCount(p.GetEventAchievementCount(static_cast<int>(row->data->clearCondition)),
                          p.GetEventAchievementState(uid) == 1);
        }
    } else if (!cycleCoin && Coin(p.beforeEventType) && !p.beforeEventAchievementDic.Empty()) {
        for (auto& [uid, row] : eventAchievementObjDic) {
            row->SetCount(p.GetBeforeEventAchievementCount(static_cast<int>(row->data->clearCondition)),
                          p.GetBeforeEventAchievementState(uid) == 1);
        }
    }

    // This value stands when neither branch below applies; for a previous coin event it is
    // replaced by that event's coins.
    engine::SetText(coinLabel, std::to_string(p.eventCoin));
    // Uids without a widget are skipped, and a widget whose uid is not in the table keeps the full
    // stock that SetData gave it.
    const auto remainFrom = [&](const Player::IntDic& table) {
        for (const auto& [uid, left] : table) {
            if (EventAchievementRewardObj* const* row = eventAchievementRewardObjDic.Find(uid)) (*row)->SetRemain(left);
        }
    };
    if (cycleCoin) {
        remainFrom(p.eventRemainRewardDic);
        engine::SetText(coinLabel, std::to_string(p.eventCoin));
    } else if (Coin(p.beforeEventType)) {
        remainFrom(p.beforeEventRemainRewardDic);
        engine::SetText(coinLabel, std::to_string(p.beforeEventCoin));
    }
    // Lowered once the rows hold the new values, so the next refresh stops after the header until
    // something raises the flag again.
    LoginManager::eventAchievementRefresh = false;
    OrderMissions();
}

// ---- The claim ----

void EventAchievementUI::ClearAchievement(const EventAchievementData& row) {
    Player* player = LoginManager::player.get();
    // Nothing on the panel changes unless the event is on and the player object accepts the claim.
    if (!eventOn || player == nullptr || !player->ClearAchievement(row)) return;
    Player& p = *player;
    engine::SetText(coinLabel, std::to_string(p.eventCoin));
    // A claim also counts as one step towards the ALLCLEAR condition, in both the event and the
    // bingo. Both steps are added before the local save so that it includes them.
    const int allClear = static_cast<int>(EventAchievementData::ClearCondition::ALLCLEAR);
    p.AddEventAchievement(allClear, 1);
    p.AddBingoAchievement(allClear, 1);
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData_Local(Player::ServerTime());
    if (EventAchievementObj* const* widget = eventAchievementObjDic.Find(row.uid)) (*widget)->SetClear();
    // The counts have not changed here, but the balance has: an entry costing 100 becomes
    // affordable when a claim lifts 90 coins to 110, and SetRemain is what redraws its button and
    // red dot.
    for (const auto& [uid, left] : p.eventRemainRewardDic) {
        if (EventAchievementRewardObj* const* exchange = eventAchievementRewardObjDic.Find(uid)) (*exchange)->SetRemain(left);
    }
    claims.push_back({"mission", row.uid, row.clearCoin, {}});
    ClaimTail(LoginManager::eventAchievementRefresh, "eventCoin" + std::to_string(p.eventName), kCoinFlyInGoal);
}

// ---- Phases and countdowns ----

void EventAchievementUI::CheckTimer() {
    const Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    Bind();
    const Player& p = *player;
    const DateTime now = Player::ServerTime();
    // With an event end on day 10 and an exchange end on day 13, day 9 arms both countdowns, and
    // day 11 ends the first and arms the exchange alone. From day 13 on neither branch runs.
    const auto phase = [&](DateTime end, DateTime exchangeEnd) {
        if (end > now) {
            ArmCountdowns(end, exchangeEnd);
        } else if (exchangeEnd > now) {
            EndEventCountdown();
            ArmExchange(exchangeEnd);
        }
    };
    // The current event is preferred, and the previous one is considered only when the current one
    // has no uid or is not a coin event.
    if (p.eventUid >= 1 && Coin(p.eventType)) {
        phase(p.eventEndDate, p.eventRewardEndDate);
    } else if (p.beforeEventUid >= 1 && Coin(p.beforeEventType)) {
        phase(p.beforeEventEndDate, p.beforeEventRewardEndDate);
    } else {
        EndEventCountdown();
    }
}

void EventAchievementUI::EventEnd() {
    ++eventEnds;
    // Cleared first, so that ClearAchievement refuses claims from here on. The player's event data
    // is then handled before the schedule is checked.
    eventOn = false;
    if (Player* p = LoginManager::player.get()) p->SetBeforeEventData();
    LoginManager::CheckCycleEventSchedule();
    if (lobbyUI != nullptr) {
        lobbyUI->CheckEvent(false, false);
        lobbyUI->CheckEventRedDot();
    }
    // Comes last so that the header reflects the changed player and cycle, even when the refresh
    // flag is down.
    RefreshList();
}

void EventAchievementUI::EventRewardEnd() {
    // With this off, BuyItem answers a press with the message that the exchange time is over.
    eventRewardOn = false;
    if (lobbyUI != nullptr) lobbyUI->CheckEvent(false, false);
}

// ---- The red dot ----

bool EventAchievementUI::CheckRedDot() {
    const Player* player = LoginManager::player.get();
    const DBManager* store = DBManager::instance;
    if (player == nullptr || store == nullptr) return false;
    const Player& p = *player;
    // Works from the player and the database instead of the widgets, so it can answer before the
    // panel has been built. The previous event never lights the dot, since its missions are not
    // looked at here.
    if (p.eventIndex < 1 || !CycleIsCoin() || p.eventEndDate <= Player::ServerTime() || p.eventAchievementDic.Empty()) {
        return false;
    }
    const auto rows = store->GetEventAchievementIndexData(p.eventIndex);
    if (rows == nullptr) return false;
    for (const auto& row : *rows) {
        // A mission needing 10 lights the dot at a count of 10 while unclaimed; a count of 9 or a
        // claimed state does not.
        if (p.GetEventAchievementState(row->uid) != 1 &&
            p.GetEventAchievementCount(static_cast<int>(row->clearCondition)) >= row->count) {
            return true;
        }
    }
    return false;
}

// ---- Opening, closing and messages ----

void EventAchievementUI::UIOn() {
    // The scroll views reset below have to exist first, and the panel may be opened before Awake
    // has run.
    Bind();
    ResetView(achievementPanel);
    ResetView(rewardPanel);
    RefreshList();
    CheckTimer();
    LobbyPanel::UIOn();
}

void EventAchievementUI::UIOff() {
    eventpanel::EndMessages(textPopupList);
    LobbyPanel::UIOff();
}

void EventAchievementUI::ShowTextPopup(const std::string& message) {
    lastTextPopup = message;
    Bind();
    eventpanel::ShowMessage(textPopupList, textPopupRoot, message);
}

void EventAchievementUI::ShowItemInfo(const std::string& text, float x, float y, float) {
    Bind();
    engine::SetText(infoLabel, text);
    if (infoBg != nullptr && infoLabel != nullptr) {
        // The label's text is set before this, because the background takes its width from it: a
        // label 150 wide gives a background of 200. The height is kept.
        infoBg->SetDimensions(static_cast<int>(infoLabel->width()) + 50, infoBg->height());
    }
    // The row's y is relative to its list, so the scroll view's own y is added. A row at 75 in a
    // view at -12 puts the box at 75 - 12 - 81 = -18. The incoming z is ignored.
    const float viewY = rewardPanel != nullptr ? rewardPanel->transform().localPosition().y : 0;
    infoObj->transform().SetLocalPosition({x + 117.8f, y + viewY - 81, 0});
    infoObj->SetActive(true);
}

// ---- The exchange ----

void EventAchievementUI::BuyItem(const EventAchievementRewardData& row) {
    if (!eventRewardOn) return ShowTextPopup(MultiString::Text("message_rewardTime_end"));
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    // A second press while a grant is still unanswered is dropped, so the same entry is not asked
    // for twice.
    if (exchange.Waiting()) return;
    // Kept as a local copy, because a refresh may switch the panel to another event before the
    // answer arrives, and the payment must come from the event the press was made on.
    const bool before = beforeOn;
    const Player::IntDic& table = before ? player->beforeEventRemainRewardDic : player->eventRemainRewardDic;
    const int coins = before ? player->beforeEventCoin : player->eventCoin;
    const int* left = table.Find(row.uid);
    // A uid that is not in the table counts as none left.
    if (left == nullptr || *left < 1 || coins < row.cost) return;

    const GrantLines lines = eventpanel::RewardLines(row, true);
    // A random box goes through the grant even when its lines are empty.
    const bool grant = row.rewardType == ItemType::RANDOMBOX || !lines.Empty();
    // Coins and the count are taken only once the grant goes ahead: a refused ask leaves them.
    const auto take = [self = engine::Handle<EventAchievementUI>(this), row, before, lines] {
        Player* profile = LoginManager::player.get();
        EventAchievementUI* panel = self.Get();
        // The wait ends before the other checks, because a missing player or a refused purchase
        // would otherwise leave later presses blocked.
        if (panel != nullptr) panel->exchange.Answered();
        if (profile == nullptr) return;
        const bool taken = before ? profile->BuyBeforeAchieveEventReward(row, true) : profile->BuyAchieveEventReward(row, true);
        if (!taken) return;
        if (panel == nullptr) return;
        const Player::IntDic& paid = before ? profile->beforeEventRemainRewardDic : profile->eventRemainRewardDic;
        engine::SetText(panel->coinLabel, std::to_string(before ? profile->beforeEventCoin : profile->eventCoin));
        for (const auto& [uid, count] : paid) {
            if (EventAchievementRewardObj* const* widget = panel->eventAchievementRewardObjDic.Find(uid)) {
                (*widget)->SetRemain(count);
            }
        }
        panel->claims.push_back({"exchange", row.uid, row.cost, lines});
    };
    // Without a lobby nothing is asked for and nothing is charged.
    if (lobbyUI == nullptr) return;
    if (!grant) {
        take();
    } else {
        // Marked before asking, since the answer may come during the call; marking afterwards
        // would then leave the panel waiting with no answer to come.
        exchange.Asked();
        lobbyUI->AskRewardItem(ServerScriptManager::CSType::event1, MultiString::Text("word_exchange"), lines.types,
                               lines.uids, lines.counts, lines.rarities, take);
    }
    // The grant saves what it pays; an exchange that grants nothing saves here.
    if (!grant && LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData(false);
    // Raised so that the refresh below gets past its early return. If the grant is still pending,
    // the rows show the old counts, and the callback updates them itself once the purchase is
    // taken.
    LoginManager::eventAchievementRefresh = true;
    RefreshList();
    lobbyUI->CheckEventRedDot();
}
