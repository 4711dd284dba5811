/*
 * Runs the two countdowns of an event panel and supplies the helpers that build its rows, messages
 * and grants. Arming sets a phase's flag and hands its timer an action that leads back to the
 * panel's virtual end methods. The event phase passes through EventCountdownEnded, whose armed
 * flag lets EventEnd run once per arming; the exchange phase calls EventRewardEnd directly.
 */
#include "events/EventPanelParts.h"

#include "client/AtlasManager.h"
#include "client/TextPopup.h"
#include "data/DBManager.h"
#include "data/InvenItemData.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "events/EventAchievementRewardData.h"
#include "events/GrantLines.h"
#include "lobby/LobbyUI.h"
#include "online/Timer.h"

void EventPanel::ArmCountdowns(engine::DateTime end, engine::DateTime exchangeEnd) {
    eventOn = true;
    eventEndArmed = true;
    // The action holds a handle instead of a bare this, and does nothing once the handle no longer
    // yields a panel.
    const engine::Handle<EventPanel> self(this);
    eventpanel::Arm(eventRemainTimer, end, [self] {
        if (EventPanel* panel = self.Get()) panel->EventCountdownEnded();
    });
    ArmExchange(exchangeEnd);
}

void EventPanel::ArmExchange(engine::DateTime exchangeEnd) {
    eventRewardOn = true;
    const engine::Handle<EventPanel> self(this);
    eventpanel::Arm(eventRewardRemainTimer, exchangeEnd, [self] {
        if (EventPanel* panel = self.Get()) panel->EventRewardEnd();
    });
}

void EventPanel::EndEventCountdown() {
    eventOn = false;
    // Disarmed before TimerEnd, so an end action run by that call stops at the check in
    // EventCountdownEnded.
    eventEndArmed = false;
    eventRemainTimer->TimerEnd();
}

void EventPanel::EventCountdownEnded() {
    if (!eventEndArmed) return;
    // Cleared before EventEnd, so a second end arriving while it runs is ignored.
    eventEndArmed = false;
    EventEnd();
}

void EventPanel::ClaimTail(bool& refreshFlag, const std::string& currencyItem, engine::Vector3 goal) {
    // The flag goes up before RefreshList so that the rebuild sees it. Without a lobby the rows
    // are still rebuilt, and only the dot and the flying icon are skipped.
    refreshFlag = true;
    RefreshList();
    if (lobbyUI == nullptr) return;
    lobbyUI->CheckEventRedDot();
    if (const auto item = eventpanel::ItemRow(currencyItem)) {
        lobbyUI->StartCoroutine(lobbyUI->GetEventCoin(goal, item->iconName, 0));
    }
}

namespace eventpanel {

namespace {

constexpr float kReusedMessageSeconds = 1;
constexpr float kNewMessageSeconds = 1.5f;

}  // namespace

std::shared_ptr<InvenItemData> ItemRow(const std::string& uid) {
    return DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(uid) : nullptr;
}

std::string IconAtlas() { return AtlasManager::instance != nullptr ? AtlasManager::instance->GetIconAtlas() : "Icon"; }

void ResetView(engine::UIScrollView* view, engine::Vector3 at, engine::Vector2 clip) {
    if (view == nullptr) return;
    view->transform().SetLocalPosition(at);
    if (auto* panel = view->gameObject()->GetComponent<engine::UIPanel>()) panel->SetClipOffset(clip);
}

engine::GameObject* MakeRowObject(const std::string& prefab, engine::GameObject* grid, const char* name) {
    engine::Application* app = engine::Application::Current();
    engine::GameObject* object =
        app != nullptr && app->templates().Contains(prefab) ? app->templates().Instantiate(prefab, grid) : nullptr;
    // Covers a missing application, an unknown template and an instantiation that yields nothing,
    // so callers get a row object either way.
    if (object == nullptr) object = engine::GameObject::Create(name, grid);
    object->transform().SetLocalScale(engine::Vector3::One());
    return object;
}

void ShowMessage(std::vector<TextPopup*>& pool, engine::GameObject* root, const std::string& message) {
    bool reused = false;
    // The duration is an argument of ShowFromPool, so whether a hidden popup is there to be reused
    // is worked out before the call.
    for (const TextPopup* popup : pool) reused = reused || (popup != nullptr && !popup->gameObject()->activeSelf());
    TextPopup::ShowFromPool(pool, root, message, {0, 0, 0}, {0, 100, 0}, reused ? kReusedMessageSeconds : kNewMessageSeconds);
}

void EndMessages(std::vector<TextPopup*>& pool) {
    for (TextPopup* popup : pool) {
        if (popup != nullptr && popup->gameObject()->activeSelf()) popup->TweenEnd();
    }
}

void Arm(Timer* timer, engine::DateTime end, std::function<void()> action) {
    // The end time and action are in place before the timer is switched on, so it never starts
    // with those of an earlier arming.
    timer->SetEndTime(end);
    timer->SetEndAction(std::move(action));
    timer->TimerSwitch(true);
}

GrantLines RewardLines(const EventAchievementRewardData& row, bool itemRarity) {
    GrantLines lines;
    if (row.rewardType == ItemData::ItemType::RANDOMBOX) {
        // Each unit is its own draw: a quantity of 3 can give three different pieces. A failed
        // draw adds no line, so the result may be shorter than the quantity.
        for (int n = 0; n < row.rewardQuantity; ++n) lines.DrawFromBox(row.rewardUid);
    } else if (row.rewardType != ItemData::ItemType::NONE) {
        const auto item = itemRarity ? ItemRow(row.rewardUid) : nullptr;
        // With itemRarity set but no item row found, the reward row's own rarity is used.
        lines.Add(row.rewardType, row.rewardUid, row.rewardQuantity, item != nullptr ? item->rarity : row.rewardRarity);
    }
    return lines;
}

}  // namespace eventpanel
