// The local notifications the lobby leaves when the game quits in it.
#include "lobby/LobbyUI.h"

#include "data/MultiString.h"
#include "engine/devices/Devices.h"
#include "events/EventCycleData.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

namespace {

using Notification = engine::NotificationScheduler::Notification;
using SmallIcon = engine::NotificationScheduler::SmallIcon;

// The event reminder's hour of the day by language: the evening for French, German and Spanish,
// midnight for English, noon otherwise.
int ReminderHour(int language) {
    if (language >= 6 && language <= 8) return 21;
    if (language == 2) return 0;
    return 12;
}

}  // namespace

// The night wraps past midnight, hence the "or": 21:00 and 07:59 are night, 08:00 and 20:59 are
// not.
bool LobbyUI::CheckNightTime(engine::DateTime time) { return time.Hour() >= 21 || time.Hour() < 8; }

void LobbyUI::OnApplicationQuit() {
    const Player* player = LoginManager::player.get();
    auto& scheduler = engine::Devices::Main().notifications;
    // Only the registered lobby instance schedules, so a second LobbyUI object does not leave the
    // same notifications again.
    if (instance != this || player == nullptr || scheduler == nullptr || !LoginManager::pushOn) return;
    const engine::DateTime now = Player::ServerTime();
    const auto schedule = [&](engine::DateTime at, const char* code, SmallIcon icon) {
        // A notification due at night is dropped, not moved to the morning. The reminder hours 21
        // and 0 both count as night, so those languages get the event reminder only with
        // pushNightOn.
        if (!LoginManager::pushNightOn && CheckNightTime(at)) return;
        Notification notification;
        notification.title = MultiString::Text("word_gameTitle");
        notification.text = MultiString::Text(code);
        notification.delaySeconds = (at - now).TotalSeconds();
        notification.smallIconColor = {0, 0.6f, 1, 1};
        notification.smallIcon = icon;
        scheduler->Schedule(notification);
    };
    if (player->stamina < player->maxStamina) {
        // Counts from the start of the recovery, not from now: at 5 minutes a point and 20 of 30
        // stamina, the notification is due 50 minutes after that start.
        const int minutes = SettingInt("stamina_recoverTime", 0) * (player->maxStamina - player->stamina);
        schedule(player->staminaRecoverStartTime.AddMinutes(minutes), "message_push_maxStamina", SmallIcon::BELL);
    }
    const engine::DateTime patrolFull = player->patrolStartTime.AddHours(SettingInt("patrol_maxHour", 0));
    // A patrol that is already full gets no notification.
    if (patrolFull > now) schedule(patrolFull, "message_push_maxPatrol", SmallIcon::BELL);
    if (player->eventUid > 0 && (EventCycleData::IsType(player->eventType, EventCycleData::EventType::COIN) ||
                                 EventCycleData::IsType(player->eventType, EventCycleData::EventType::WEEK))) {
        // Midnight of the end date, one day back, plus the hour: an event ending on the 10th at
        // 15:00 is announced on the 9th at 12:00 when the hour is 12.
        const engine::DateTime reminder =
            player->eventEndDate.Date().AddDays(-1).AddHours(ReminderHour(LoginManager::language));
        if (reminder > now) schedule(reminder, "message_event_endPush", SmallIcon::CLOCK);
    }
}
