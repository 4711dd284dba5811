/*
 * Counts down to the next stamina point and grants the points whose time has passed. CheckTimer or
 * TimerOn supplies the start time and delay; while timerOn is set, Update has SetTimerLabel
 * compare that start with the server time. Working from times and not from frames lets one pass
 * make up for a long gap. The advanced start time is written back to the player.
 */
#include "lobby/StaminaRecoverTimer.h"

#include "data/DBManager.h"
#include "data/GameSettingData.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "lobby/LobbyUI.h"
#include "lobby/PlayerInfoUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

#include <fmt/format.h>

namespace {

int StaminaMax() { return LobbyUI::SettingInt("stamina_max", 0); }

}  // namespace

void StaminaRecoverTimer::Update() {
    if (timerOn) SetTimerLabel();
}

// Runs the timer only below the stamina maximum and otherwise hides its object. Starting doesn't
// activate the object again; that is left to other code.
void StaminaRecoverTimer::CheckTimer(bool on, engine::DateTime startTime, int delayMinutes) {
    const Player* player = LoginManager::player.get();
    if (on && player != nullptr && player->stamina < StaminaMax()) {
        recoverStartTime = startTime;
        recoverDelay = delayMinutes;
        timerOn = true;
        return;
    }
    timerOn = false;
    gameObject()->SetActive(false);
}

// Unlike CheckTimer, this neither looks at the maximum nor touches the object's active state.
void StaminaRecoverTimer::TimerOn(bool on, engine::DateTime startTime, int delayMinutes) {
    timerOn = on;
    if (!on) return;
    recoverStartTime = startTime;
    recoverDelay = delayMinutes;
}

void StaminaRecoverTimer::SetTimerLabel() {
    Player* player = LoginManager::player.get();
    // The delay is a divisor below, so zero has to stop here.
    if (player == nullptr || recoverDelay <= 0) return;
    const engine::DateTime now = Player::ServerTime();
    engine::TimeSpan elapsed = now - recoverStartTime;
    if (elapsed.TotalMinutes() >= recoverDelay) {
        const int max = StaminaMax();
        // With a delay of 5 and 12.5 minutes elapsed, 2 periods are granted and the start moves on
        // by 10 minutes; the 2.5 minutes left over count towards the next point.
        const auto periods = static_cast<int64_t>(elapsed.TotalMinutes()) / recoverDelay;
        const engine::DateTime nextStart = recoverStartTime.AddMinutes(static_cast<double>(periods * recoverDelay));
        if (player->stamina + periods < max) {
            player->AddStamina(static_cast<int>(periods));
            player->staminaRecoverStartTime = nextStart;
        } else {
            // Adds just the missing points, so stamina already above the maximum is kept. The
            // leftover time is dropped and the start becomes now.
            if (player->stamina < max) player->AddStamina(max - player->stamina);
            player->staminaRecoverStartTime = now;
        }
        if (LobbyUI::instance != nullptr && LobbyUI::instance->playerInfoUI != nullptr) {
            LobbyUI::instance->playerInfoUI->SetStaminaLabel();
        } else {
            // With no top bar to refresh, the timer takes the new start itself; keeping the old
            // one would grant the same periods again on the next update.
            recoverStartTime = player->staminaRecoverStartTime;
        }
        if (player->stamina >= max) {
            timerOn = false;
            gameObject()->SetActive(false);
            if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData_Local(now);
            return;
        }
        elapsed = now - nextStart;
    }
    if (timerLabel != nullptr) timerLabel->SetText(RemainText(elapsed, recoverDelay));
}

std::string StaminaRecoverTimer::RemainText(engine::TimeSpan elapsed, int delayMinutes) {
    // Whole minutes of the whole time elapsed, so a period above an hour counts its hours too.
    const auto minutes = static_cast<int64_t>(elapsed.TotalMinutes());
    const int seconds = elapsed.Seconds();
    // Started seconds borrow a minute. With a delay of 5, 1:20 elapsed leaves 5 - 1 - 1 = 3
    // minutes and 40 seconds, while exactly 1:00 leaves "04 : 00" and not "03 : 60".
    const int64_t minutesLeft = delayMinutes - minutes - (seconds > 0 ? 1 : 0);
    const int secondsLeft = seconds > 0 ? 60 - seconds : 0;
    return fmt::format("{:02} : {:02}", minutesLeft, secondsLeft);
}
