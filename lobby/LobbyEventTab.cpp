/*
 * Builds the lobby's buttons for running events and keeps the player's record of joined events in
 * step. Build replaces the old buttons, joins bingo and attendance events not yet recorded, and
 * hands each event to its panel; with no events listed it settles ended bingo boards through the
 * lobby's reward call. A tap comes back as an event type through EventButtonClick, which opens the
 * matching panel. The joined events live in parallel lists on the player, where one index means
 * one event, so Join and SettleEndedBoards must treat all of them alike.
 */
#include "lobby/LobbyEventTab.h"

#include "data/Cell.h"
#include "data/DBManager.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UISprite.h"
#include "events/BingoEventUI.h"
#include "events/EventAchievementUI.h"
#include "events/EventAchievementWeekUI.h"
#include "events/EventAttendanceUI.h"
#include "events/EventData.h"
#include "events/EventDungeonUI.h"
#include "lobby/GetItemListObj.h"
#include "lobby/LobbyEventButton.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"

#include <algorithm>

namespace {

constexpr int kBingo = 4;
constexpr int kAttendance = 5;
constexpr int kBingoIconSize = 100;
constexpr int kAttendanceIconSize = 128;
constexpr int kGoldPerTicket = 1000;
// Key of the login entry in the player's bingo achievements.
constexpr int kLogin = 1;

bool Joined(const Player& player, int uid) {
    return std::find(player.joinEventUid.begin(), player.joinEventUid.end(), uid) != player.joinEventUid.end();
}

LobbyEventButton* MakeButton(engine::GameObject* tab, LobbyEventTab* owner) {
    engine::GameObject* object = engine::GameObject::Create("EventButton", tab);
    object->transform().SetLocalScale(engine::Vector3::One());
    auto* button = object->AddComponent<LobbyEventButton>();
    button->lobbyEventTab = owner;
    auto* icon = lobbyparts::Widget<engine::UISprite>(object, "Icon");
    icon->SetAtlas("Icon");
    icon->SetDimensions(100, 100);
    button->iconSprite = icon;
    button->redDotObj = lobbyparts::Child(object, "RedDot", {40, 40, 0});
    button->redDotObj->SetActive(false);
    auto* tap = engine::TakeOrAdd<engine::UIButton>(object);
    // The tap area is larger than the 100 by 100 icon, so a tap just beside the picture still
    // counts.
    engine::TakeOrAdd<engine::UIBoxCollider>(object)->size = {120, 110, 0};
    tap->onClick.Add(engine::Action::Of(button, &LobbyEventButton::ButtonClick));
    return button;
}

// The picture is named before the fit, so the sizing is done on the new icon.
void FitIcon(engine::UISprite* sprite, const std::string& name, int size) {
    if (sprite == nullptr) return;
    sprite->SetSpriteName(name);
    GetItemListObj::FitIcon(*sprite, size);
}

}  // namespace

// Only the first entry of the text is read, and it must hold two numbers joined by an underscore:
// "3_2" gives (3 + 2) * 1000 = 5000. Empty text, another number of parts or a part that does not
// parse pays 0.
int LobbyEventTab::EndedBoardGold(const std::string& ticketText) {
    const std::string first = Cell::Split(ticketText).front();
    const std::vector<std::string> tickets = Cell::Split(first, '_');
    if (first.empty() || tickets.size() != 2) return 0;
    try {
        return (Cell::ParseInt(tickets[0]) + Cell::ParseInt(tickets[1])) * kGoldPerTicket;
    } catch (const std::exception&) {
        return 0;
    }
}

// Adds one entry to each of the nine lists, even where the value is empty; skipping one would
// shift later events against their data. The player must exist, which Build checks before calling.
void LobbyEventTab::Join(const EventData& event, const std::string& data1, const std::string& data2) {
    Player& player = *LoginManager::player;
    player.joinEventUid.push_back(event.eventUid);
    player.joinEventName.push_back(event.eventName);
    player.joinEventType.push_back(event.eventType);
    player.joinEventIndex.push_back(event.eventIndex);
    player.joinEventData1.push_back(data1);
    player.joinEventData2.push_back(data2);
    player.joinEventData3.push_back("");
    player.joinEventStartDate.push_back(event.eventStartDate);
    player.joinEventEndDate.push_back(event.eventEndDate);
}

void LobbyEventTab::Build(int fixedButtons) {
    for (LobbyEventButton* button : lobbyUI->eventButtonList) {
        if (button == nullptr) continue;
        // Hidden as well as destroyed, so the old button is out of sight even if its destruction
        // takes effect later.
        button->gameObject()->SetActive(false);
        engine::GameObject::Destroy(button->gameObject());
    }
    lobbyUI->eventButtonList.clear();
    Player* player = LoginManager::player.get();
    // The old buttons are gone by now, so a lobby without a player shows no event buttons.
    if (player == nullptr) return;
    const engine::DateTime now = Player::ServerTime();
    const DBManager* store = DBManager::s_instance();
    // Counts only the events that get a button, so skipped ones leave no gap in the row.
    int k = 0;
    for (const auto& [uid, event] : LoginManager::eventDic) {
        // The start time belongs to the event and the end time does not: at the exact end the
        // button is no longer made.
        if (event == nullptr || !(event->eventStartDate <= now && now < event->eventEndDate)) continue;
        LobbyEventButton* button = MakeButton(gameObject(), this);
        // Event buttons follow the fixed ones: with two fixed buttons the first event takes
        // position 2, the next position 3.
        button->transform().SetLocalPosition(LobbyUI::GetEventIconPosition(fixedButtons + k));
        // The button carries the type, because EventButtonClick chooses the panel by type.
        button->eventUid = event->eventType;
        button->index = k;
        lobbyUI->eventButtonList.push_back(button);
        if (event->eventType == kBingo) {
            const std::string icon = "bingoEventIcon" + std::to_string(event->eventName);
            // The bingo icon name is looked up in the item table, and without a row the icon stays
            // unset; the attendance icon below uses its built name directly.
            if (const auto row = store != nullptr ? store->GetInvenItemData(icon) : nullptr) {
                FitIcon(button->iconSprite, row->iconName, kBingoIconSize);
            }
            // The event is joined before the panel's Init, so the player's entry exists by the
            // time the panel sets itself up.
            if (!Joined(*player, event->eventUid)) Join(*event, "", "");
            if (BingoEventUI* bingo = lobbyUI->bingoEventUI) {
                bingo->eventData = event;
                bingo->Init();
                bingo->lobbyEventIndex = k;
                // A board first shown later in the day still gets the day's login, which the
                // roll-over counted only at the first entry.
                const int* login = player->bingoAchievementDic != nullptr ? player->bingoAchievementDic->Find(kLogin) : nullptr;
                // Only a login count still at 0 is raised, so a rebuild after it has moved adds
                // nothing. The last login must also fall on the current game day.
                if (TimeServer::IsSameGameDay(player->lastLoginTime, now) && login != nullptr && *login == 0) {
                    player->AddBingoAchievement(kLogin, 1);
                    bingo->CheckMission();
                }
            }
        } else if (event->eventType == kAttendance) {
            FitIcon(button->iconSprite, "attendanceEventIcon" + std::to_string(event->eventName), kAttendanceIconSize);
            if (!Joined(*player, event->eventUid)) {
                // A new attendance entry starts with a count text of "0" and the earliest possible
                // date in place of a last date.
                Join(*event, "0", TimeServer::GetDateTimeString(engine::DateTime::MinValue()));
            }
            if (EventAttendanceUI* attendance = lobbyUI->eventAttendanceUI) {
                attendance->eventData = event;
                attendance->lobbyEventIndex = k;
                attendance->Init();
            }
        }
        ++k;
    }
    // The test is on the whole dictionary, not on the buttons made: a listed event outside its
    // time window still holds the settling back.
    if (LoginManager::eventDic.Count() == 0) SettleEndedBoards();
}

// Pays each ended bingo board once by removing the player's entry for it. A board the player never
// joined is passed over, and settledGold sums what this run pays.
void LobbyEventTab::SettleEndedBoards() {
    settledGold = 0;
    Player& player = *LoginManager::player;
    const engine::DateTime now = Player::ServerTime();
    for (const auto& [uid, event] : LoginManager::endEventDic) {
        if (event == nullptr || event->eventType != kBingo || !(event->eventEndDate < now)) continue;
        const auto it = std::find(player.joinEventUid.begin(), player.joinEventUid.end(), event->eventUid);
        if (it == player.joinEventUid.end()) continue;
        const std::size_t p = static_cast<std::size_t>(it - player.joinEventUid.begin());
        // The gold is worked out before the erasing below, which removes the ticket text it is
        // read from.
        const int gold = p < player.joinEventData2.size() ? EndedBoardGold(player.joinEventData2[p]) : 0;
        const auto erase = [p](auto& list) {
            // Each list is checked on its own, so one shorter than the others is left as it is
            // instead of being erased past its end.
            if (p < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(p));
        };
        erase(player.joinEventUid);
        erase(player.joinEventName);
        erase(player.joinEventType);
        erase(player.joinEventIndex);
        erase(player.joinEventData1);
        erase(player.joinEventData2);
        erase(player.joinEventData3);
        erase(player.joinEventStartDate);
        erase(player.joinEventEndDate);
        // A board without payable tickets is still removed from the player's lists, just with no
        // reward shown.
        if (gold < 1) continue;
        settledGold += gold;
        const DBManager* store = DBManager::s_instance();
        const auto row = store != nullptr ? store->GetInvenItemData("gold") : nullptr;
        // Gold creates no equipment: this pay-out is never refused.
        lobbyUI->GetRewardItem(ServerScriptManager::CSType::bingo, MultiString::Text("word_get"),
                               {row != nullptr ? row->itemType : ItemData::ItemType::MONEY}, {"gold"}, {gold},
                               {row != nullptr ? row->rarity : ItemData::Rarity::COMMON});
    }
}

// Types 1 and 2 go through the lobby's own click handlers, while 3 to 5 open their panel directly
// if it is linked. Any other type does nothing.
void LobbyEventTab::EventButtonClick(int type) {
    switch (type) {
        case 1: lobbyUI->EventAchievementButtonClick(); break;
        case 2: lobbyUI->EventDungeonButtonClick(); break;
        case 3:
            if (lobbyUI->eventAchievementWeekUI != nullptr) lobbyUI->eventAchievementWeekUI->UIOn();
            break;
        case 4:
            if (lobbyUI->bingoEventUI != nullptr) lobbyUI->bingoEventUI->UIOn();
            break;
        case 5:
            if (lobbyUI->eventAttendanceUI != nullptr) lobbyUI->eventAttendanceUI->UIOn();
            break;
        default: break;
    }
}
