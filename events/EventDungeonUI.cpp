/*
 * Shows the running dungeon event with its remaining entries and sends the player to the matching
 * dungeon. UIOn takes the event from the login manager's current cycle and hands its index to
 * SetData, which stores it as dungeonType and fills the widgets. GoButtonClick later chooses the
 * destination from that stored type, but reads the event and the used count afresh.
 */
#include "events/EventDungeonUI.h"

#include "client/AtlasManager.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "events/EventCycleData.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "online/LoginManager.h"
#include "online/Timer.h"
#include "profile/Player.h"

#include <algorithm>

namespace {

std::string CountText(int remaining, int limit) {
    return MultiString::Format(MultiString::Text("word_remainCount"),
                               {std::to_string(remaining) + " / " + std::to_string(limit)});
}

// Null when no cycle is loaded or the current one is of another kind. The pointer is borrowed from
// nowEventCycle, so callers fetch it again each time and do not keep it.
const EventCycleData* DungeonEvent() {
    const auto& cycle = LoginManager::nowEventCycle;
    return cycle != nullptr && EventCycleData::IsType(cycle->eventType, EventCycleData::EventType::DUNGEON) ? cycle.get()
                                                                                                             : nullptr;
}

}  // namespace

// The result never goes below 0: a limit of 3 with 5 used gives 0, not -2.
int EventDungeonUI::Remaining(int limit, int used) { return std::max(limit - used, 0); }

void EventDungeonUI::Awake() {
    LobbyPanel::Awake();
    engine::GameObject* root = Root();
    nameLabel = lobbyparts::Widget<engine::UILabel>(root, "Name", {0, 330, 0});
    iconSprite = lobbyparts::Widget<engine::UISprite>(root, "Icon", {0, 80, 0});
    remainLabel = lobbyparts::Widget<engine::UILabel>(root, "Remain", {0, -150, 0});
    eventInfoLabel = lobbyparts::Widget<engine::UILabel>(root, "Info", {0, -220, 0});
    timer = lobbyparts::Widget<Timer>(root, "Timer", {0, 280, 0});
    lobbyparts::Button(root, "GoButton", this, &EventDungeonUI::GoButtonClick, {0, -350, 0});
}

void EventDungeonUI::UIOn() {
    if (const EventCycleData* event = DungeonEvent()) {
        SetData(event->eventIndex);
        if (timer != nullptr) {
            // The end time is set before the timer is switched on, so it starts with this event's
            // end.
            timer->SetEndTime(event->eventEndDate);
            timer->TimerSwitch(true);
        }
    } else {
        // Type 0 is the ended look, used when no dungeon event is running.
        SetData(0);
    }
    LobbyPanel::UIOn();
}

void EventDungeonUI::SetData(int type) {
    dungeonType = type;
    const EventCycleData* event = DungeonEvent();
    // For a dungeon event, eventReward holds the number of entries allowed; without an event the
    // limit is 0.
    const int limit = event != nullptr ? event->eventReward : 0;
    const int used = LoginManager::player != nullptr ? LoginManager::player->dungeonEventCount : 0;
    const int remaining = Remaining(limit, used);
    // Without an atlas manager the plain names "Icon" and "UI" are used.
    const std::string iconAtlas = AtlasManager::instance != nullptr ? AtlasManager::instance->GetIconAtlas() : "Icon";
    const std::string uiAtlas = AtlasManager::instance != nullptr ? AtlasManager::instance->GetUIAtlas() : "UI";
    const auto show = [&](const char* name, const std::string& atlas, const char* sprite, int w, int h, const char* info) {
        engine::SetText(nameLabel, MultiString::Text(name));
        if (iconSprite != nullptr) {
            iconSprite->SetAtlas(atlas);
            iconSprite->SetSpriteName(sprite);
            iconSprite->SetDimensions(w, h);
            // Type 0 hides the icon, so it has to be turned on again here when a later call shows
            // a dungeon.
            iconSprite->gameObject()->SetActive(true);
        }
        engine::SetText(remainLabel, CountText(remaining, limit));
        engine::SetText(eventInfoLabel, MultiString::Text(info));
    };
    switch (type) {
        case 2:
            show("word_title_stoneDungeonEvent", iconAtlas, "randomStone", 280, 309, "message_event_dungeonStone");
            break;
        case 1:
            show("word_title_goldDungeonEvent", uiAtlas, "shop_gold_03", 401, 309, "message_event_dungeonGold");
            break;
        case 0:
            engine::SetText(nameLabel, "End");
            if (iconSprite != nullptr) {
                iconSprite->SetSpriteName("");
                iconSprite->gameObject()->SetActive(false);
            }
            engine::SetText(remainLabel, CountText(0, 0));
            break;
        // An unknown type is still stored in dungeonType, but the widgets keep what they showed
        // before.
        default: break;
    }
}

void EventDungeonUI::GoButtonClick() {
    const EventCycleData* event = DungeonEvent();
    const int used = LoginManager::player != nullptr ? LoginManager::player->dungeonEventCount : 0;
    // With a limit of 3, the button stops leading to the event dungeon once 3 entries are used.
    // The panel then closes, the lobby opens its special dungeon screen and a message gives the
    // reason.
    if (event != nullptr && used >= event->eventReward) {
        UIOff();
        if (lobbyUI != nullptr) {
            lobbyUI->SpecialDungeonButtonClick();
            lobbyUI->ShowTextPopup(MultiString::Text("message_notEnoughEventCount"), {0, 0, 0}, {0, 100, 0});
        }
        return;
    }
    if (lobbyUI == nullptr) return;
    // These numbers match the cases in SetData: 2 is the stone event, reached through the scroll
    // dungeon, and 1 is the gold event. Any other type, including the ended 0, does nothing.
    if (dungeonType == 2) {
        lobbyUI->ScrollDungeonButtonClick();
    } else if (dungeonType == 1) {
        lobbyUI->GoldDungeonButtonClick();
    }
}
